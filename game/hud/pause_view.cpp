// Building and drawing the pause menu.
#include "game/hud/pause_view.h"

#include "core/text/loc.h"
#include "engine/text/rich_text.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;

// Builds the pause menu once, hidden, and afterwards only toggles it and swaps its texts. Toggle
// is the single place that changes the open flag and the root's visibility together, and both
// buttons go through it. Render closes the menu when a result arrives and redraws the note, rules
// and height only when the rift changes.
PauseView::PauseView(CombatHud& hud, Node& parent) {
    const UiSkin& sk = hud.Sk();
    // The safe area and 300 more left and right, 600 above and below.
    _root = &Kit::Rect("PauseMenu", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {600, 1200});
    _root->AddImage().Color = {0.02f, 0.015f, 0.02f, 0.5f};
    _root->AddHandlers(); // the backdrop swallows presses
    _panelRect = &hud.Img("Panel", *_root, "plate", {0, 60}, {700, 520}, Engine::Ui::ImageType::Sliced);
    _panelRect->Image->PixelsPerUnitMultiplier = 1.8f;
    // An empty node hung 260 below the panel's top edge, the middle of the 520 panel. Its children
    // keep their distance from the top when Render makes the panel taller.
    Node& top = Kit::Rect("Top", *_panelRect, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -260}, {0, 0});
    hud.Text("Title", top, sk.Title, 72, UiSkin::Cream, {0, 160}, {620, 90}).Text =
        std::string(Loc::T("Walka trwa"));
    _note = &hud.Text("Note", top, sk.Label, 30, UiSkin::CreamDim, {0, 92}, {620, 40});
    hud.LacquerButton("Back", top, std::string(Loc::T("Wróć do walki")), {0, -20}, {480, 116},
                      [this] { Toggle(); });
    hud.WordButton("Leave", top, std::string(Loc::T("Opuść walkę")), {0, -160}, {480, 116}, UiSkin::Danger,
                   [this, &hud] {
                       // Closed first, so that the menu is not left open over whatever leaving
                       // brings.
                       if (_open) {
                           Toggle();
                       }
                       hud.Leave();
                   });
    _rules = &hud.Text("Rules", top, sk.Body, 30, UiSkin::Cream, {0, -330}, {600, 180});
    _rules->Style.Rich = true;
    _rules->Style.Wrap = true;
    _rules->Style.Vertical = Engine::Text::VAlign::Top;
    _rules->Style.LineSpacing = -10;
    _root->Active = false;
}

void PauseView::Toggle() {
    _open = !_open;
    _root->Active = _open;
    if (_open) {
        _root->SetAsLastSibling();
    }
}

std::string PauseView::Line(const HudRule* rule) {
    if (!rule) {
        return "";
    }
    return Engine::Text::Colored(Kit::UpperHexOf(Kit::RuleTint(rule->Boon)), rule->Name.str() + ".") + " " +
           rule->Text.str();
}

void PauseView::Render(const HudState& s) {
    if (_open && s.Result) {
        Toggle();
    }
    // Rifts are compared by pointer. _drawn lets the first call through, since a null rift would
    // otherwise match the initial _shown and leave the note blank.
    if (_drawn && s.Rift == _shown) {
        return;
    }
    _shown = s.Rift;
    _drawn = true;
    _note->Text = s.Rift ? std::string(Loc::T("Wyjście kończy próbę: płacą tylko zabici"))
                         : std::string(Loc::T("Wyjście to porażka bez nagród"));
    _panelRect->Child("Top")->Child("Rules")->Active = s.Rift != nullptr;
    _panelRect->Size = {700, s.Rift ? 740.0f : 520.0f};
    if (s.Rift) {
        // Either rule may be null; Line then gives an empty string and the line break stays.
        _rules->Text = Line(s.Rift->Curse.get()) + "\n" + Line(s.Rift->Boon.get());
    }
}

} // namespace Taluma::Game::Hud
