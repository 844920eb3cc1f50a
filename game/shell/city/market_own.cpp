// The market's own side: the sell and mine lists, the head line, starting a sale, collecting,
// withdrawing, the cards of own and sold offers, the notices after the price form, and the
// pushed sale notice.
#include <algorithm>

#include "core/rules/game/market.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tree.h"
#include "game/service/locked_words.h"
#include "game/service/server_game.h"
#include "game/shell/city/market_text.h"
#include "game/shell/city/market_view.h"
#include "game/shell/city/sell_form.h"

namespace Taluma::Game::Shell {

namespace Market = Core::Game::Market;
namespace Loc = Core::Loc;
using Core::Game::CharacterState;
using Core::Game::ErrorCode;
using Core::Game::ListingState;
using Core::Game::MarketListing;
using Core::Items::ItemState;

// Draws a row for each item that could be sold and returns the text for an empty list, or an empty
// string when there are rows. y is passed by reference so the rows share one running position. A
// server must be present, as its clock is read without a test.
std::string MarketView::DrawSell(const CharacterState& c, float& y) {
    const int64_t now = Server()->ServerNowMs();
    const Core::Net::MarketStatusMsg* status = _status ? &*_status : nullptr;
    _headText.Label->Text = MarketText::HeadLine(1, status, now);
    _headButton->Active = false;
    const auto candidates = MarketText::SellCandidates(c);
    const auto gains = Core::Items::Gear::Gains(c);
    // True when the gear comparison lists this uid as a gain. The row is then marked, so the
    // player sees that the item may be worth keeping.
    auto better = [&](int32_t uid) {
        return std::any_of(gains.begin(), gains.end(), [uid](const auto& g) { return g.first == uid; });
    };
    const bool room = MarketText::Held(status) < MarketText::MaxListings(status);
    for (const ItemState* item : candidates) {
        const ErrorCode code = Market::CanOffer(c, item);
        const bool up = better(item->Uid);
        // The handlers run long after this draw, so they hold their own copy of the item instead
        // of a pointer into the character.
        const ItemState copy = *item;
        Node& row = Row(*item, c, up, y, MarketText::Line(*item, MarketText::KindWord(item)),
                        MarketText::SellNote(code, up), [this, copy, code] { Sell(copy, code); });
        // An item that can't be offered keeps its row, dimmed and without a button. Tapping the
        // row still reaches Sell with the code, which tells the reason.
        if (code != ErrorCode::None) {
            row.Opacity = 0.6f;
            continue;
        }
        Node& list = Ctx().Kit->Primary("List", row, Frame::Center, {336, 0}, {200, 84}, Loc::T("Wystaw"),
                                        [this, copy] { Sell(copy, ErrorCode::None); });
        // With no room for another offer only this button is disabled. The row itself still leads
        // to Sell, which explains that the market places are full.
        ShellKit::Enable(list, room);
    }
    return candidates.empty()
               ? Loc::T("Torba jest pusta. Łup z walk i skrzyni trafia do torby, a stąd na rynek.").str()
               : std::string();
}

// Draws the player's running and ended offers, then the recent sales. Before the first status has
// arrived there is nothing to draw, and the text for that case is returned at once.
std::string MarketView::DrawMine(const CharacterState& c, float& y) {
    const int64_t now = Server()->ServerNowMs();
    const Core::Net::MarketStatusMsg* status = _status ? &*_status : nullptr;
    _headText.Label->Text = MarketText::HeadLine(2, status, now);
    // The collect button appears only when something is waiting to be fetched.
    _headButton->Active = MarketText::Waiting(status, now) > 0;
    if (!status)
        return MarketText::MineEmpty(nullptr);
    for (const MarketListing& l : status->Mine) {
        if (!l.Item)
            continue;
        const bool live = Market::Live(l, now);
        // Copied for the handlers, because a later reply replaces _status and the listings in it.
        const MarketListing offer = l;
        Node& row = Row(*l.Item, c, false, y, MarketText::Line(*l.Item, MarketText::KindWord(&*l.Item)),
                        MarketText::MineNote(l, now), [this, offer] { MineCard(offer); });
        // Only a live offer can be withdrawn from its row. An ended one shows a faded price, and
        // its item is fetched through the card.
        if (live) {
            Price(row, l.Price, Frame::Ink(), "", 34);
            Ctx().Kit->Secondary("Withdraw", row, Frame::Center, {336, -30}, {190, 62}, Loc::T("Zdejmij"),
                                 [this, offer] { Withdraw(offer); });
        } else {
            Price(row, l.Price, CityPage::Alpha(Frame::Ink(), 0.68f), "", 0);
        }
    }
    if (!status->Sold.empty()) {
        CityPage::Text head =
            CityPage::Words(Ctx(), "Sold", *_list, Ctx().Skin->Label, 30, Kit::UiSkin::CreamDim, Frame::Top,
                            {0, -(y + 30)}, {960, 40}, Engine::Text::HAlign::Left);
        head.Label->Text = Loc::T("Ostatnio sprzedane");
        _rows.push_back(head.Box->Handle());
        // The heading is centred 30 below y and takes up 60: at y = 400 it sits at -430 and the
        // first sold row starts from 460.
        y += 60;
        for (const MarketListing& l : status->Sold) {
            if (!l.Item)
                continue;
            const MarketListing offer = l;
            Node& row = Row(*l.Item, c, false, y, MarketText::Line(*l.Item, MarketText::Ago(now - l.SoldMs)),
                            MarketText::SoldNote(l), [this, offer] { SoldCard(offer); });
            Price(row, l.Price, Frame::Ink(), "", 0);
        }
    }
    return MarketText::MineEmpty(status);
}

// Last gate before the price form. The callers pass the rule check's result as code, so only the
// number of offers is tested here.
void MarketView::Sell(const ItemState& item, ErrorCode code) {
    if (code != ErrorCode::None) {
        Ctx().Deny(Service::ServerGame::SayMarket(code));
        return;
    }
    const Core::Net::MarketStatusMsg* status = _status ? &*_status : nullptr;
    // Without a status the limit isn't known yet, and the form opens anyway.
    if (!status || MarketText::Held(status) < MarketText::MaxListings(status)) {
        _form->Open(item);
        return;
    }
    // The message takes the number of waiting items into account, as they too may be holding
    // places.
    Ctx().Deny(MarketText::FullWords(MarketText::Waiting(status, Server() ? Server()->ServerNowMs() : 0)));
}

// Starts a sale from a bare uid, so unlike a tap on the sell list it must check the unlock, the
// character, the item and the offer rule itself.
void MarketView::SellFromBag(int32_t uid) {
    Service::ServerGame* server = Server();
    if (!server || !server->MarketUnlocked()) {
        Ctx().Deny(Service::LockedWords::MarketLockedWords());
        return;
    }
    const auto c = server->Character();
    const ItemState* item = c ? Core::Items::Inventory::Find(*c, uid) : nullptr;
    const ErrorCode code = c ? Market::CanOffer(*c, item) : ErrorCode::ItemNotFound;
    if (code != ErrorCode::None || !item) {
        // Covers a missing item even if the rule gave no error: None is replaced by ItemNotFound,
        // so the player still gets a reason.
        Ctx().Deny(Service::ServerGame::SayMarket(code != ErrorCode::None ? code : ErrorCode::ItemNotFound));
        return;
    }
    Sell(*item, ErrorCode::None);
}

// Asks the server for the market's state and stores the reply. With quiet set, the reply isn't
// announced as a collection and a refusal goes unmentioned.
void MarketView::Collect(bool quiet) {
    Service::ServerGame* server = Server();
    if (!server)
        return;
    std::weak_ptr<int> alive = _alive;
    server->MarketOpen(
        [this, alive, quiet](const Core::Net::MarketStatusMsg& reply) {
            if (alive.expired())
                return;
            // Worked out before _status is overwritten. The first status ever received is
            // therefore not announced, only those that follow it.
            const bool announce = _status.has_value() && !quiet;
            _status = reply;
            _drawnFor.reset();
            const int64_t now = Server() ? Server()->ServerNowMs() : 0;
            const MarketText::Report r =
                MarketText::Collected(reply, announce, MarketText::Waiting(&*_status, now));
            if (!r.Deny.empty())
                Ctx().Deny(r.Deny);
            if (!r.Toast.empty()) {
                Ctx().Toast(r.Toast);
                Ctx().Sound(r.Sound);
            }
        },
        [this, alive, quiet](const std::string& text) {
            if (alive.expired() || quiet)
                return;
            Ctx().Deny(text);
        });
}

void MarketView::Withdraw(const MarketListing& offer) {
    Service::ServerGame* server = Server();
    if (_busy || !server)
        return;
    _busy = true;
    std::weak_ptr<int> alive = _alive;
    // Copied before the request, since the toast in the reply names the item after the offer is
    // off the list.
    const ItemState item = offer.Item ? *offer.Item : ItemState{};
    server->WithdrawListing(
        offer.Id,
        [this, alive, item](const Core::Net::MarketStatusMsg& reply) {
            if (alive.expired())
                return;
            _status = reply;
            _busy = false;
            // The request may have come from the offer's own card, which would go on showing an
            // offer that no longer stands.
            Ctx().Nav->CloseItem();
            Ctx().Toast(MarketText::Withdrawn(item, reply.Returned));
            Ctx().Sound("equip");
            _drawnFor.reset();
        },
        [this, alive](const std::string& text) {
            if (alive.expired())
                return;
            Refused(text);
        });
}

// Opens the item card for an own offer. A live one can be repriced or withdrawn; an ended one can
// only be taken back, and only with room in the bag.
void MarketView::MineCard(const MarketListing& offer) {
    Service::ServerGame* server = Server();
    if (!server || !offer.Item)
        return;
    const int64_t now = server->ServerNowMs();
    ItemCardRequest r;
    r.Mode = ItemCardMode::Listing;
    r.Item = offer.Item;
    r.Listing = offer;
    ForeignItem f;
    if (Market::Live(offer, now)) {
        const std::string price =
            Loc::F("Cena {0} · na konto {1} (podatek {2})", Loc::Grouped(offer.Price),
                   Loc::Grouped(Market::Proceeds(offer.Price)), Loc::Grouped(Market::Tax(offer.Price)));
        f.Lines = Loc::F("Twoja oferta · {0}\n{1}", MarketText::Left(offer.ExpiresMs - now), price);
        f.Word = Loc::T("Zmień cenę").str();
        f.Enabled = true;
        f.Act = [this, offer] { _form->Reprice(offer); };
        f.Word2 = Loc::T("Zdejmij").str();
        f.Act2 = [this, offer] { Withdraw(offer); };
    } else {
        const auto c = server->Character();
        // A missing character counts as no room, which disables the button and adds the warning
        // line.
        const bool room = c && Market::Room(*c, server->Premium());
        f.Lines = offer.State == ListingState::Withdrawn
                      ? Loc::T("Zdjęta z rynku: czeka na miejsce w torbie.").str()
                      : Loc::T("Wygasła bez kupca: czeka na miejsce w torbie.").str();
        if (!room)
            f.Lines += "\n<color=#" + std::string(Frame::BadHex) + ">" +
                       Loc::T("Torba jest pełna: zrób w niej miejsce.") + "</color>";
        f.Word = Loc::T("Odbierz").str();
        f.Enabled = room;
        // The room is checked again at the tap, because the bag may have filled while the card was
        // open. The card closes before Collect asks for the items, and a refusal will be shown.
        f.Act = [this] {
            Service::ServerGame* s = Server();
            const auto now = s ? s->Character() : nullptr;
            if (now && Market::Room(*now, s->Premium())) {
                Ctx().Nav->CloseItem();
                Collect(false);
            } else {
                Ctx().Deny(Loc::T("Torba jest pełna: zrób w niej miejsce, a przedmiot wróci."));
            }
        };
    }
    r.Foreign = std::move(f);
    Ctx().Nav->ShowItem(r);
}

// The card of a finished sale carries text only, with no actions: what was paid, what reached the
// account and the tax taken.
void MarketView::SoldCard(const MarketListing& offer) {
    Service::ServerGame* server = Server();
    if (!server || !offer.Item)
        return;
    ItemCardRequest r;
    r.Mode = ItemCardMode::Listing;
    r.Item = offer.Item;
    r.Listing = offer;
    ForeignItem f;
    f.Lines = Loc::F("Sprzedany {0} za {1}", MarketText::Ago(server->ServerNowMs() - offer.SoldMs),
                     Loc::Grouped(offer.Price)) +
              "\n" +
              Loc::F("<color=#{0}>Na konto +{1}</color> (podatek {2})", Frame::GoodHex,
                     Loc::Grouped(Market::Proceeds(offer.Price)), Loc::Grouped(Market::Tax(offer.Price)));
    r.Foreign = std::move(f);
    Ctx().Nav->ShowItem(r);
}

// Takes over the status that came with the new offer, so the lists show it without another
// request.
void MarketView::Listed(const Core::Net::MarketStatusMsg& status, const ItemState& item, int64_t price) {
    _status = status;
    Ctx().Toast(MarketText::Listed(item, price));
    Ctx().Sound("coins");
    _drawnFor.reset();
}

void MarketView::Repriced(const Core::Net::MarketStatusMsg& status, const MarketListing& offer,
                          int64_t price) {
    _status = status;
    // The open card still shows the old price. The new one arrives as a separate argument because
    // offer is the listing as it was before the change.
    Ctx().Nav->CloseItem();
    Ctx().Toast(MarketText::Repriced(offer.Item ? *offer.Item : ItemState{}, price));
    Ctx().Sound("coins");
    _drawnFor.reset();
}

void MarketView::FormRefused() {
    // Fetches a fresh status after the form's request was refused, quietly so that this second
    // request adds no refusal of its own.
    Collect(true);
}

// The pushed notice holds no market status, so _status stays as it is and Changed() is called
// instead. A notice that yields no text is dropped before either the toast or that call.
void MarketView::Sold(const Core::Net::MarketSoldMsg& m) {
    const std::string toast = MarketText::SoldNotice(m);
    if (toast.empty())
        return;
    Ctx().Toast(toast);
    Ctx().Sound("coins");
    Changed();
}

} // namespace Taluma::Game::Shell
