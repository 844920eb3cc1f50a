// The sell form: building the card, preparing it for an item or an offer, drawing the price's
// consequences, stepping, suggesting and sending.
#include "game/shell/city/sell_form.h"

#include <cmath>

#include "core/rules/game/market.h"
#include "core/rules/items/legendary_db.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/service/server_game.h"
#include "game/shell/city/market_text.h"
#include "game/shell/city/market_view.h"
#include "game/shell/city/sell_price.h"

namespace Taluma::Game::Shell {

namespace Market = Core::Game::Market;
namespace Loc = Core::Loc;
using CityPage::Alpha;
using Core::Items::ItemState;
using Core::Net::MarketPricesMsg;
using Engine::Text::HAlign;
using Kit::UiSkin;

namespace {
Engine::Ui::TextInput* InputIn(Node& node, Node*& holder) {
    if (node.Input) {
        holder = &node;
        return node.Input.get();
    }
    for (Node* ch : node.Children())
        if (Engine::Ui::TextInput* t = InputIn(*ch, holder))
            return t;
    return nullptr;
}
} // namespace

SellForm::SellForm(ShellContext& ctx, MarketView& market) : _ctx(ctx), _market(market) {
    ShellKit& kit = *ctx.Kit;
    Node& root = kit.Full("MarketForm", *ctx.Layers.Shell);
    root.AddImage().Color = {0.02f, 0.015f, 0.02f, 0.82f};
    ShellKit::Tap(root, [this] { Close(); });
    _root = &root;

    Node& card = kit.Pic("Card", root, "ledger", Frame::Top, {0, -CardTop}, {Width, 900}, true);
    card.Pivot = Frame::Top;
    ShellKit::KeepTaps(card);
    _card = &card;
    _glow = &kit.Pic("Glow", card, "", Frame::Top, {-305, -130}, {210, 210});
    kit.Pic("Ring", card, "slot_ring", Frame::Top, {-305, -130}, {156, 156});
    _icon = &kit.Pic("Icon", card, "", Frame::Top, {-305, -130}, {112, 112});
    _name = CityPage::Words(ctx, "Name", card, ctx.Skin->Title, 50, Frame::Ink(), Frame::Top, {85, -104},
                            {490, 66}, HAlign::Left);
    _name.Label->Style.AutoSize = true;
    _name.Label->Style.MinSize = 34;
    _name.Label->Style.MaxSize = 50;
    _kind = CityPage::Words(ctx, "Kind", card, ctx.Skin->Label, 30, Frame::Ink(), Frame::Top, {85, -156},
                            {490, 38}, HAlign::Left);
    _traits = CityPage::Words(ctx, "Traits", card, ctx.Skin->Body, 30, Frame::Ink(), Frame::Top, {0, -226},
                              {Inner, 40}, HAlign::Left);
    _traits.Label->Style.Wrap = true;
    _traits.Label->Style.Vertical = Engine::Text::VAlign::Top;

    Node& below = kit.Box("Below", card, Frame::Top, {0, -292}, {Width, 600});
    below.Pivot = Frame::Top;
    _below = &below;
    Node& rule = kit.Pic("Rule", below, "", Frame::Top, {0, -2}, {Inner, 3});
    rule.Image->Color = Alpha(Frame::Ink(), 0.35f);
    _label = CityPage::Words(ctx, "PriceLabel", below, ctx.Skin->Label, 30, Alpha(Frame::Ink(), 0.75f),
                             Frame::Top, {0, -46}, {Inner, 40}, HAlign::Left);
    kit.Secondary("Less", below, Frame::Top, {-300, -128}, {170, 96}, "\u221210%", [this] { Step(-1); });
    Node& input = kit.Input("Price", below, {0, -128}, {400, 96}, Loc::T("wpisz cenę"), 10);
    input.Anchor(Frame::Top);
    _price = InputIn(input, _input);
    if (_price) {
        _price->DigitsOnly = true;
        _typed = _price->Changed.Subscribe([this](const std::string&) {
            _confirm.Disarm();
            Draw();
        });
        // The digits stand in the middle in the number font, where "Shown" puts the grouped
        // price when the input is not being edited.
        Engine::Ui::TextInputLook look = _price->Look();
        look.Font = ctx.Skin->Number;
        look.Size = 48;
        look.Centered = true;
        _price->Restyle(*_input, look);
    }
    _shown = CityPage::Words(ctx, "Shown", below, ctx.Skin->Number, 48, UiSkin::Cream, Frame::Top, {0, -128},
                             {352, 80});
    kit.Secondary("More", below, Frame::Top, {300, -128}, {170, 96}, "+10%", [this] { Step(1); });
    _prices = CityPage::Words(ctx, "Prices", below, ctx.Skin->Body, 30, Frame::Ink(), Frame::Top, {0, -234},
                              {Inner, 80}, HAlign::Left);
    _prices.Label->Style.Wrap = true;
    _prices.Label->Style.Vertical = Engine::Text::VAlign::Top;
    _suggest = &kit.Secondary("Suggest", below, Frame::Top, {240, -300}, {300, 68}, Loc::T("Sugerowana"),
                              [this] { Suggest(); });
    _proceeds = CityPage::Words(ctx, "Proceeds", below, ctx.Skin->Body, 34, Frame::Ink(), Frame::Top,
                                {-150, -300}, {480, 50}, HAlign::Left);
    // A price of millions would run under the suggest button: the line shrinks to stay beside it.
    _proceeds.Label->Style.AutoSize = true;
    _proceeds.Label->Style.MinSize = 24;
    _proceeds.Label->Style.MaxSize = 34;
    _warning = CityPage::Words(ctx, "Warning", below, ctx.Skin->Body, 30, Frame::Bad(), Frame::Top, {0, -368},
                               {Inner, 44}, HAlign::Left);
    _warning.Label->Style.Wrap = true;
    kit.Secondary("Cancel", below, Frame::Top, {-196, -466}, {360, 104}, Loc::T("Anuluj"),
                  [this] { Close(); });
    _list = &kit.Primary("List", below, Frame::Top, {196, -466}, {360, 108},
                         Loc::F("Wystaw na {0} h", Market::ListingHours), [this] { List(); });
    _how = CityPage::Words(ctx, "How", below, ctx.Skin->Body, 28, Alpha(Frame::Ink(), 0.68f), Frame::Top,
                           {0, -560}, {Inner, 68});
    _how.Label->Style.Wrap = true;
    root.Active = false;
}

bool SellForm::Visible() const {
    return _root->Active;
}

int64_t SellForm::Price() const {
    return _price ? SellPrice::Parse(_price->Text()) : 0;
}

const std::string& SellForm::Typed() const {
    static const std::string none;
    return _price ? _price->Text() : none;
}

void SellForm::Type(const std::string& text) {
    if (!_price)
        return;
    _price->SetText(text);
    _price->Changed.Raise(_price->Text());
}

bool SellForm::Confirming() const {
    return _confirm.Armed(_ctx.Now());
}

void SellForm::SetPrice(int64_t price) {
    if (_price)
        _price->SetText(std::to_string(price));
}

void SellForm::Begin(const ItemState& item) {
    ++_opening;
    _item = item;
    _known.reset();
    _busy = false;
    _confirm.Disarm();
    const int rarity = std::clamp(static_cast<int>(item.Rarity), 0, 4);
    _icon->AddImage().Sprite = _ctx.Skin->Get(item.Base.str());
    _icon->Image->PreserveAspect = true;
    CityPage::Glow(*_glow, rarity);
    _name.Set(MarketText::NameOf(item), Frame::RarityInk(rarity));
    _kind.Label->Text = SellPrice::KindLine(item);
    _traits.Label->Text = SellPrice::Traits(item);
    const float h = std::ceil(_traits.Label->PreferredHeight(Inner));
    _traits.Box->Size = {Inner, h};
    _traits.Box->Pos = {0, -(226 + h / 2)};
    _below->Pos = {0, -(h + 252)};
    _card->Size = {Width, h + 252 + 640};
    _root->Active = true;
    _root->SetAsLastSibling();
    if (_ctx.Layers.ToastLayer)
        _ctx.Layers.ToastLayer->SetAsLastSibling();
    _open = 0;
    Tick(0);
    _ctx.Sound("card");
}

void SellForm::Open(const ItemState& item) {
    _listing.reset();
    Begin(item);
    _label.Label->Text = Loc::T("Cena za przedmiot");
    _how.Label->Text =
        Loc::F("Przedmiot zejdzie z torby. Po {0} h bez kupca wróci, a zdjąć ofertę możesz w każdej "
               "chwili.",
               Market::ListingHours);
    if (_price)
        _price->SetText("");
    Draw();
    Service::ServerGame* server = _ctx.Server ? _ctx.Server() : nullptr;
    if (!server)
        return;
    const uint64_t opening = _opening;
    std::weak_ptr<int> alive = _alive;
    server->MarketPrices(
        item.Uid, 0,
        [this, alive, opening](const Core::Net::MarketPricesMsg& reply) {
            if (alive.expired() || !Visible() || opening != _opening)
                return;
            _known = reply;
            // Typed digits win over a late suggestion.
            const int64_t s = Market::Suggested(&*_known);
            if (s > 0 && _price && _price->Text().empty())
                SetPrice(s);
            Draw();
        },
        [](const std::string&) {});
}

void SellForm::Reprice(const Core::Game::MarketListing& offer) {
    if (!offer.Item)
        return;
    _listing = offer;
    Begin(*offer.Item);
    _label.Label->Text = Loc::F("Nowa cena (teraz {0})", Loc::Grouped(offer.Price));
    Service::ServerGame* server = _ctx.Server ? _ctx.Server() : nullptr;
    const int64_t left = server ? offer.ExpiresMs - server->ServerNowMs() : 0;
    _how.Label->Text = Loc::F("Oferta zostaje na rynku tak długo, jak miała: {0}.", MarketText::Left(left));
    SetPrice(offer.Price);
    Draw();
    if (!server)
        return;
    const uint64_t opening = _opening;
    std::weak_ptr<int> alive = _alive;
    server->MarketPrices(
        0, offer.Id,
        [this, alive, opening](const Core::Net::MarketPricesMsg& reply) {
            if (alive.expired() || !Visible() || opening != _opening)
                return;
            _known = reply;
            Draw();
        },
        [](const std::string&) {});
}

void SellForm::Close() {
    _root->Active = false;
    _item.reset();
    _listing.reset();
}

void SellForm::Draw() {
    if (!_item)
        return;
    const int64_t price = Price();
    const MarketPricesMsg* known = _known ? &*_known : nullptr;
    _shown.Label->Text = price > 0 ? Loc::Grouped(price) : std::string();
    _prices.Label->Text = SellPrice::PricesText(known);
    ShellKit::Enable(*_suggest, Market::Suggested(known) > 0);
    _proceeds.Label->Text = SellPrice::Proceeds(price);
    const bool confirming = Confirming();
    const SellPrice::Warning w = SellPrice::WarningOf(price, _item->Rarity, known, confirming);
    _warning.Label->Text = w.Text;
    _warning.Show(w.Shown);
    if (Label* word = ShellKit::WordOf(*_list))
        word->Text = SellPrice::SendWord(confirming, price, _listing.has_value());
    ShellKit::Enable(*_list,
                     SellPrice::SendOn(price, _busy, _listing.has_value(), _listing ? _listing->Price : 0));
}

void SellForm::Tick(double dt) {
    if (!Visible())
        return;
    if (_open < 1)
        _open = std::min(1.0f, _open + static_cast<float>(dt / Frame::CardSeconds));
    const float alpha = 1 - (1 - _open) * (1 - _open);
    _root->Opacity = alpha;
    const float s = 0.96f + 0.04f * alpha;
    _card->Scale = {s, s};
    const bool editing = _price && _price->Focused();
    if (Node* text = _input ? _input->Find("Text") : nullptr)
        text->Opacity = editing ? 1.0f : 0.0f;
    _shown.Show(!editing && Price() > 0);
    if (_confirm.Expired(_ctx.Now()))
        Draw();
}

void SellForm::Step(int dir) {
    if (!_item)
        return;
    SetPrice(SellPrice::Step(Price(), dir, _known ? &*_known : nullptr));
    _confirm.Disarm();
    Draw();
}

void SellForm::Suggest() {
    const int64_t s = Market::Suggested(_known ? &*_known : nullptr);
    if (s <= 0) {
        _ctx.Deny(Loc::T("Nie ma jeszcze podobnych sprzedaży ani ofert: cenę ustalasz Ty."));
        return;
    }
    SetPrice(s);
    _confirm.Disarm();
    Draw();
}

void SellForm::List() {
    if (!_item || _busy)
        return;
    const int64_t price = Price();
    if (!SellPrice::InRange(price)) {
        _ctx.Deny(Service::ServerGame::SayMarket(Core::Game::ErrorCode::BadRequest));
        return;
    }
    if (_listing && price == _listing->Price) {
        _ctx.Deny(Loc::T("To ta sama cena: wpisz inną."));
        return;
    }
    if (SellPrice::Asks(price, _item->Rarity, _known ? &*_known : nullptr) && !_confirm.Tap(_ctx.Now())) {
        Draw();
        return;
    }
    Service::ServerGame* server = _ctx.Server ? _ctx.Server() : nullptr;
    if (!server)
        return;
    _busy = true;
    _confirm.Disarm();
    Draw();
    std::weak_ptr<int> alive = _alive;
    auto refused = [this, alive](const std::string& text) {
        if (alive.expired())
            return;
        _busy = false;
        Draw();
        _ctx.Deny(text);
        _market.FormRefused();
    };
    if (_listing) {
        const Core::Game::MarketListing offer = *_listing;
        server->RepriceListing(
            offer.Id, price,
            [this, alive, offer, price](const Core::Net::MarketStatusMsg& status) {
                if (alive.expired())
                    return;
                _busy = false;
                Close();
                _market.Repriced(status, offer, price);
            },
            refused);
    } else {
        const ItemState item = *_item;
        server->ListItem(
            item.Uid, price,
            [this, alive, item, price](const Core::Net::MarketStatusMsg& status) {
                if (alive.expired())
                    return;
                _busy = false;
                Close();
                _market.Listed(status, item, price);
            },
            refused);
    }
}

} // namespace Taluma::Game::Shell
