// The City tab: picture, signs, header and the shops' looks.
#include "game/shell/frame/city_tab.h"

#include <cmath>

#include "core/rules/game/alchemy.h"
#include "core/rules/game/market.h"
#include "core/rules/items/forge.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/service/safe_prefs.h"

namespace Taluma::Game::Shell {

namespace {

namespace Loc = Core::Texts::Loc;
using Kit::UiSkin;

// The picture keeps its own aspect; without one the screen's 9:16 stands in.
constexpr float Aspect = 9.0f / 16.0f;
// The words stand on the board's middle; a closed shop's emblem steps aside for its seal.
constexpr float OpenX = 5;
constexpr float ClosedX = -25;

struct ShopTexts {
    const char* Open;
    const char* Closed;
};
// Indexed by the ShopPage value, so the rows must keep the enum's order: smith, alchemist, market.
// That differs from the order of CityTab::Shops.
constexpr std::array<ShopTexts, 3> Soon = {{
    {"ulepszanie", "po etapie 1-5"},
    {"eliksiry", "po etapie 1-20"},
    {"handel", "po etapie 1-10"},
}};

// Matches the untranslated name from the Shops table, so renaming a shop there without changing it
// here turns its sign into one that only toasts. The result -1 means the sign has no screen.
int PageOf(std::string_view shop) {
    if (shop == "Kowal") {
        return static_cast<int>(ShopPage::Smith);
    }
    if (shop == "Alchemik") {
        return static_cast<int>(ShopPage::Alchemist);
    }
    if (shop == "Rynek") {
        return static_cast<int>(ShopPage::Market);
    }
    return -1;
}

bool Unlocked(ShopPage page, const Core::Game::CharacterState& c) {
    switch (page) {
    case ShopPage::Smith:
        return Core::Items::Forge::Unlocked(c);
    case ShopPage::Alchemist:
        return Core::Game::Alchemy::Unlocked(c);
    case ShopPage::Market:
        return Core::Game::Market::Unlocked(c);
    }
    return false;
}

} // namespace

// Builds the signs from the Shops table and keeps handles only to what later calls change: each
// swinging box goes to _boards, and the shops with a page also fill a Status for RedrawFrame. The
// texts and seals get their open or closed look there, not here.
CityTab::CityTab(const ShellKit& kit, Node& cityLayer, Node& safe, const Actions& actions) {
    Node& picture = kit.Full("Picture", cityLayer);
    picture.AddImage().Sprite = kit.Skin().Get(Frame::CityRoom);
    ShellKit::Cover(picture, Aspect);
    for (const Shop& shop : Shops) {
        const float side = shop.FromRight ? -1.0f : 1.0f;
        // The side sign mirrors the layout. A left sign puts its words at -25 and its seal at -25
        // + 100 = 75; a right sign has them at 25 and -75.
        const float x0 = ClosedX * side;
        // The hook point is measured down from the picture's top while anchors count up from the
        // bottom, hence the 1 - y. As a fraction of the picture, it stays on the same spot at any
        // size.
        Node& sign = kit.Box(shop.Name, picture,
                             {shop.At.x / Frame::MapPicture.x, 1 - shop.At.y / Frame::MapPicture.y}, {0, 0},
                             {340, 351});
        Node& swing = kit.Box("Swing", sign, Frame::Center, {0, 42}, {340, 351});
        // The pivot lies 0.12 of the height above the middle, about 42 of 351, which matches the
        // box's offset of 42. The sign thus turns about a point above its centre, as if hung.
        swing.Pivot = {0.5f, 0.62f};
        _boards.push_back(swing.Handle());
        Node& board = kit.Pic("Board", swing, "sign_board", Frame::Center, {0, 0}, {340, 351});
        board.Image->PreserveAspect = false;
        if (shop.FromRight) {
            // Only the board is flipped. The emblem, words and seal are children of the swinging
            // box, not of the board, so they are not mirrored.
            board.Scale.x = -1;
        }
        Node& emblem = kit.Pic("Emblem", swing, shop.Emblem, Frame::Center, {x0, -48}, {96, 96});
        emblem.Image->Color = {1, 1, 1, 0.92f};
        Label& name = kit.Text("Name", swing, kit.Skin().Title, 38, UiSkin::Cream, Frame::Center, {x0, -114},
                               CityTab::NameBox);
        name.Text = Loc::T(shop.Name);
        name.Style.AutoSize = true;
        name.Style.MinSize = 32;
        name.Style.MaxSize = 38;
        Kit::Outline(name, 0.22f, UiSkin::Soot);
        Label& soon = kit.Text("Soon", swing, kit.Skin().Label, 26, UiSkin::CreamDim, Frame::Center,
                               {x0, -147}, CityTab::SoonBox);
        soon.Text = Loc::T("wkrótce");
        soon.Style.AutoSize = true;
        soon.Style.MinSize = 21;
        soon.Style.MaxSize = 26;
        // Beside the emblem: lower down, in our fonts, it covered the closed words.
        Node& seal = kit.Pic("Seal", swing, "wax_stamp", Frame::Center, {x0 + 100 * side, -40}, {64, 64});
        seal.Rotation = -14 * side;

        const int page = PageOf(shop.Name);
        if (page >= 0) {
            Status& s = _shops[static_cast<size_t>(page)];
            s.Soon = swing.Child("Soon")->Handle();
            s.Seal = seal.Handle();
            s.Sign = board.Handle();
            s.Words = {emblem.Handle(), swing.Child("Name")->Handle(), s.Soon};
            s.Side = side;
            // The callback and page number are captured by value, since the press comes long after
            // this loop and the actions reference are gone.
            Kit::Press(board, [open = actions.Open, page] {
                if (open) {
                    open(static_cast<ShopPage>(page));
                }
            });
        } else {
            const std::string toast = shop.Toast ? shop.Toast : "";
            Kit::Press(board, [say = actions.Toast, toast] {
                if (say) {
                    say(Loc::T(toast));
                }
            });
        }
    }

    Node& ui = kit.Full("CityUi", safe);
    _cityUi = ui.Handle();
    Node& header = kit.Box("CityHeader", ui, Frame::Top, {0, -272}, {1080, 160});
    Node& ribbon = kit.Pic("Ribbon", header, "ribbon_light", Frame::Center, {0, 0}, {640, 166});
    Label& title = kit.Text("Name", ribbon, kit.Skin().Title, 56, Frame::Ink(), Frame::Center,
                            ShellKit::OnRibbon(166), {480, 66});
    title.Text = Loc::T("Plac Latarni");
}

// A shop counts as open only when the service is online, has a character and the rules unlock it;
// offline, all three show their seals. The badge lights when at least one open shop has no
// seen-mark.
bool CityTab::RedrawFrame(Service::IGameService* game) {
    const auto c = game ? game->Character() : nullptr;
    const bool online = game != nullptr && game->Online();
    bool badge = false;
    for (size_t i = 0; i < _shops.size(); ++i) {
        const auto page = static_cast<ShopPage>(i);
        Status& s = _shops[i];
        const bool open = online && c && Unlocked(page, *c);
        if (Node* soon = s.Soon.Get()) {
            soon->Label->Text = Loc::T(open ? Soon[i].Open : Soon[i].Closed);
            soon->Label->Color = open ? UiSkin::GoldLight : UiSkin::CreamDim;
        }
        if (Node* seal = s.Seal.Get()) {
            seal->Active = !open;
        }
        for (const auto& word : s.Words) {
            if (Node* n = word.Get()) {
                // Open words stand at 5 and closed ones at -25 on a left sign, with the signs
                // reversed on a right one. Setting the place outright, not moving by a step, keeps
                // repeated redraws from drifting.
                n->Pos.x = (open ? OpenX : ClosedX) * s.Side;
            }
        }
        if (!c) {
            continue;
        }
        // The character's id is part of the key, so each character has marks of its own.
        const std::string key = SeenKey(page) + std::to_string(c->Id);
        // Clearing the mark of a locked shop makes its later opening light the badge. This needs
        // online: offline, open is false whatever the shop's real state, and clearing then would
        // bring back badges already seen.
        if (online && !open) {
            Service::SafePrefs::SetInt(key, 0);
        }
        const bool seen = Service::SafePrefs::GetInt(key, 0) == 1;
        badge = badge || (open && !seen);
    }
    return badge;
}

void CityTab::Swing(double time) {
    for (size_t i = 0; i < _boards.size(); ++i) {
        if (Node* board = _boards[i].Get()) {
            // Each board runs 1.7 radians ahead of the one before, so they do not swing in step.
            // The angle stays within 1.1 degrees and repeats about every 4.8 s.
            board->Rotation =
                static_cast<float>(std::sin(1.7 * static_cast<double>(i) + 1.3 * time) * SignSwing);
        }
    }
}

const char* CityTab::SeenKey(ShopPage page) {
    switch (page) {
    case ShopPage::Smith:
        return SmithSeenKey;
    case ShopPage::Alchemist:
        return AlchemistSeenKey;
    case ShopPage::Market:
        return MarketSeenKey;
    }
    return SmithSeenKey;
}

// Writes the 1 that RedrawFrame looks for under the same key, so the badge changes at the next
// redraw. Without a service or a character nothing is stored.
void CityTab::Seen(ShopPage page, Service::IGameService* game) {
    const auto c = game ? game->Character() : nullptr;
    if (c) {
        Service::SafePrefs::SetInt(SeenKey(page) + std::to_string(c->Id), 1);
    }
}

Node* CityTab::Sign(ShopPage page) const {
    return _shops[static_cast<size_t>(page)].Sign.Get();
}

} // namespace Taluma::Game::Shell
