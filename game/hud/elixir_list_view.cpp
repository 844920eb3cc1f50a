// Building and drawing the elixir list.
#include "game/hud/elixir_list_view.h"

#include <algorithm>

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
using Engine::Render::WithAlpha;
using Engine::Ui::ImageType;
using Engine::Ui::Label;

// Builds the chooser's fixed parts once and leaves them hidden, then lets Draw show them and
// remake the rows from the intro record. Row adds one elixir's nodes and records its handle in
// _made, which the next Draw uses to remove it. Presses go out through the HUD's Boost with an id:
// the close id or "elixir:" plus the elixir's own. Closing does not hide anything here; the list
// goes away when Draw gets a record without choices.
ElixirListView::ElixirListView(CombatHud& hud, Node& parent) : _hud(hud) {
    const UiSkin& sk = hud.Sk();
    _root = &Kit::Rect("Elixirs", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    _root->AddImage().Color = {0.02f, 0.015f, 0.02f, 0.8f};
    Kit::PressStill(*_root, [this] { _hud.Boost("elixir_close"); });
    _plate = &hud.Img("Plate", *_root, "plate", {0, 0}, {Width, 900}, ImageType::Sliced);
    _plate->Image->PixelsPerUnitMultiplier = 1.5f;
    // Presses on the plate climb to the backdrop, which closes the list.
    _plate->HitTarget = true;
    Label& title = hud.Text("Title", *_plate, sk.Title, 64, UiSkin::GoldLight, {0, 0}, {RowWidth, 80});
    title.Text = std::string(Loc::T("Eliksir przed walką"));
    Kit::CombatBorder(title, 0.22f, UiSkin::Soot);
    Anchor(*_plate->Children().back(), -74);
    _without = &hud.Text("Without", *_plate, sk.Body, 30, UiSkin::CreamDim, {0, 0}, {RowWidth, 44});
    Anchor(*_plate->Children().back(), -150);
    _rows = &Kit::Rect("Rows", *_plate, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -Top}, {RowWidth, 0});
    _close = &hud.WordButton("Close", *_plate, std::string(Loc::T("Zamknij")), {0, 0}, {320, 96},
                             UiSkin::Cream, [this] { _hud.Boost("elixir_close"); });
    // Hung from the plate's bottom edge, so the button follows when Draw changes the plate's
    // height.
    _close->AnchorMin = _close->AnchorMax = {0.5f, 0};
    _close->Pos = {0, 84};
    _root->Active = false;
}

// Both anchors are set to one point, so the rectangle's size stays its own. Nodes from the Text
// helper start anchored at the plate's middle and need this to keep their distance from its top.
void ElixirListView::Anchor(Node& rect, float y) {
    rect.AnchorMin = rect.AnchorMax = {0.5f, 1};
    rect.Pivot = {0.5f, 0.5f};
    rect.Pos = {0, y};
}

void ElixirListView::Draw(const HudIntro& r, float fit) {
    _root->Active = r.ElixirChoices.has_value();
    if (!_root->Active) {
        return;
    }
    // Rows are remade on each visible draw; without this the old ones would stay under the new.
    for (const auto& handle : _made) {
        _hud.Tree().Destroy(handle);
    }
    _made.clear();
    _without->Text = r.ElixirWithout.str();
    const auto& choices = *r.ElixirChoices;
    for (size_t i = 0; i < choices.size(); ++i) {
        // Row centres step down from the top of the rows' node: -68, -204, -340.
        Row(choices[i], -RowHeight * static_cast<float>(i) - RowHeight / 2);
    }
    // Three rows need 136 * 3 + 216 + 150 = 774; an empty list still leaves 366 for the title and
    // button.
    const float height = RowHeight * static_cast<float>(choices.size()) + Top + Bottom;
    _plate->Size = {Width, height};
    const float room = _root->RectSize().y - Reach;
    // The plate shrinks to the tightest limit but never grows: with room for 600 and a height of
    // 774 the scale is at most about 0.78. No room at all, as before a layout, falls back to 1.
    const float scale = room > 0 ? std::min({1.0f, fit, room / height}) : 1.0f;
    _plate->Scale = {scale, scale};
}

void ElixirListView::Row(const HudElixir& e, float y) {
    const UiSkin& sk = _hud.Sk();
    Node& row =
        Kit::Rect("Row_" + e.Id.str(), *_rows, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {RowWidth, 128});
    if (e.Chosen) {
        _hud.Img("Band", row, "", {0, 0}, {840, 124}).Image->Color = WithAlpha(UiSkin::Heal, 0.05f);
    }
    _hud.Img("Rule", row, "", {0, -66}, {780, 2}).Image->Color = WithAlpha(UiSkin::Gold, 0.25f);
    Node& back = _hud.Img("Back", row, "slot_round", {-356, 0}, {96, 96});
    _hud.Img("Icon", back, Kit::ElixirSprite(e.Id.str()), {0, 0}, {76, 76});
    _hud.Img("Ring", back, "roundel", {0, 0}, {102, 102}).Image->Color =
        e.Helps || e.Chosen ? UiSkin::GoldLight : WithAlpha(UiSkin::Gold, 0.6f);
    Label& name = _hud.Text("Name", row, sk.Title, 40,
                            e.Chosen ? UiSkin::Heal : (e.Helps ? UiSkin::GoldLight : UiSkin::Cream),
                            {-86, 24}, {400, 52});
    name.Style.Align = Engine::Text::HAlign::Left;
    name.Text = e.Name.str();
    Label& against = _hud.Text("Against", row, sk.Body, 28, UiSkin::CreamDim, {-86, -26}, {400, 40});
    against.Style.Align = Engine::Text::HAlign::Left;
    against.Text = Loc::F("na {0}", e.Against.str());
    Label& chance =
        _hud.Text("Chance", row, sk.Body, 32, e.Helps ? UiSkin::Heal : UiSkin::Cream, {280, 34}, {260, 44});
    chance.Text = e.Chance.str();
    // Copied for the press handler, which runs later, when the record behind e may have been
    // replaced.
    const bool canAct = e.CanAct;
    const std::string id = e.Id.str();
    Node& act =
        _hud.WordButton("Act", row, e.Button.str(), {280, -24}, {260, 72}, UiSkin::Cream, [this, canAct, id] {
            if (canAct) {
                _hud.Boost("elixir:" + id);
            }
        });
    Node& word = *act.Child("Word");
    word.Size = {230, 48};
    word.Label->Style.AutoSize = false;
    word.Label->Style.Size = 30;
    // An elixir that cannot be used keeps its button, dimmed, and the handler above ignores the
    // press.
    if (!canAct) {
        act.Image->Color = {1, 1, 1, 0.45f};
        word.Label->Color.a = 0.5f;
    }
    _made.push_back(row.Handle());
}

} // namespace Taluma::Game::Hud
