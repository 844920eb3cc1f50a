// The tab row: three buttons and their badges.
#include "game/shell/frame/tab_row.h"

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Shell {

namespace {
using Engine::Render::WithAlpha;
using Kit::UiSkin;
// Builds the three tabs once and from then on only recolours, lifts and badges them through stored
// handles. The constructor's words and icons, Names and the five handle arrays are all indexed by
// the value of ShellTab, so their order has to follow that enum. Style sets both the open and the
// resting look on each call, so it needs no memory of the tab open before. Style and Badge skip
// nodes that are gone, while Tab expects its node to exist.
constexpr Color Rest{0.6f, 0.56f, 0.53f, 1};
} // namespace

TabRow::TabRow(const ShellKit& kit, Node& safe, std::function<void(ShellTab)> open) {
    const std::array<const char*, 3> words = {"Postać", "Mapa", "Miasto"};
    const std::array<const char*, 3> icons = {"tab_character", "tab_map", "tab_city"};
    for (size_t k = 0; k < 3; ++k) {
        Node& tab = kit.Pic(Names[k], safe, "label_tab", Frame::Bottom,
                            {Spacing * static_cast<float>(k) - Spacing, RestY}, {344, 172}, true);
        const auto which = static_cast<ShellTab>(k);
        // Both captures are copies, as the press handler outlives the constructor's parameters and
        // the loop.
        Kit::Press(tab, [open, which] {
            if (open) {
                open(which);
            }
        });
        Node& glow = kit.Box("Glow", tab, Frame::Center, {0, 24}, {170, 170});
        auto& g = glow.AddImage();
        g.Sprite = ShellKit::DotSprite();
        g.Color = WithAlpha(UiSkin::TealGlow, 0.28f);
        Node& icon = kit.Pic("Icon", tab, icons[k], Frame::Center, {0, 24}, {104, 104});
        Label& word =
            kit.Text("Word", tab, kit.Skin().Title, 42, UiSkin::Cream, Frame::Center, {0, -52}, {300, 50});
        word.Text = Core::Texts::Loc::T(words[k]);
        Kit::Outline(word, 0.2f, UiSkin::Soot);
        _tabs[k] = tab.Handle();
        _glows[k] = glow.Handle();
        _icons[k] = icon.Handle();
        _words[k] = tab.Child("Word")->Handle();
    }
    for (size_t k = 0; k < 3; ++k) {
        Node& badge = kit.Pic("Badge", *_tabs[k].Get(), "level_seal", Frame::Center, {128, 56}, {70, 70});
        Label& text =
            kit.Text("Text", badge, kit.Skin().Number, 30, UiSkin::Cream, Frame::Center, {0, 2}, {60, 40});
        // The Character tab's badge gets its text from Badge. The other two hold a fixed mark,
        // which stays because Badge leaves the text alone when given an empty one.
        text.Text = k == 0 ? "" : "!";
        Kit::Outline(text, 0.2f, UiSkin::Soot);
        badge.Active = false;
        _badges[k] = badge.Handle();
    }
}

void TabRow::Style(ShellTab open) {
    for (size_t k = 0; k < 3; ++k) {
        Node* tab = _tabs[k].Get();
        if (tab == nullptr) {
            continue;
        }
        const bool on = k == Index(open);
        tab->Image->Color = on ? Color{1, 1, 1, 1} : Rest;
        // Set outright and not added to, so repeated calls do not move a tab further: the open one
        // sits 14 units above the others.
        tab->Pos.y = on ? OpenY : RestY;
        if (Node* icon = _icons[k].Get()) {
            icon->Image->Color = on ? Color{1, 1, 1, 1} : WithAlpha(UiSkin::CreamDim, 0.75f);
        }
        if (Node* word = _words[k].Get()) {
            word->Label->Color = on ? UiSkin::GoldLight : UiSkin::CreamDim;
        }
        if (Node* glow = _glows[k].Get()) {
            glow->Active = on;
        }
    }
}

void TabRow::Badge(ShellTab tab, bool shown, const std::string& text) {
    Node* badge = _badges[Index(tab)].Get();
    if (badge == nullptr) {
        return;
    }
    badge->Active = shown;
    if (!text.empty()) {
        badge->Child("Text")->Label->Text = text;
    }
}

bool TabRow::BadgeShown(ShellTab tab) const {
    Node* badge = _badges[Index(tab)].Get();
    return badge != nullptr && badge->Active;
}

} // namespace Taluma::Game::Shell
