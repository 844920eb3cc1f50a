// Laying out, placing and fading the tooltip.
#include "game/hud/tip_view.h"

#include <algorithm>

#include "game/kit/polish_text.h"

namespace Taluma::Game::Hud {

// Builds one hidden tooltip that every held element shares. Show fills and sizes the plate, Place
// sets it by the element, and Hide merely drops the handle; the fade itself is left to Tick.
// Because the element is held as a handle, Tick also fades the tip out when the handle yields null
// or the element goes inactive.
TipView::TipView(CombatHud& hud, Node& parent) {
    const UiSkin& sk = hud.Sk();
    _root = &Kit::Rect("Tip", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    _root->SubtreeHits = false;
    _plate = &hud.Img("Plate", *_root, "plate", {0, 0}, {Width, 200}, Engine::Ui::ImageType::Sliced);
    _plate->Image->PixelsPerUnitMultiplier = 1.6f;
    _title = &hud.Text("Title", *_plate, sk.Title, 40, UiSkin::GoldLight, {0, 0}, {588, 50});
    Kit::CombatBorder(*_title, 0.2f, UiSkin::Soot);
    _text = &hud.Text("Text", *_plate, sk.Body, 30, UiSkin::Cream, {0, 0}, {588, 100});
    _text->Style.Wrap = true;
    _text->Style.Align = Engine::Text::HAlign::Left;
    _text->Style.Vertical = Engine::Text::VAlign::Top;
    _text->Style.Rich = true;
    _text->Style.LineSpacing = -10;
    _root->Active = false;
    _root->Opacity = 0;
}

void TipView::Show(Node& from, const std::string& title, const std::string& text) {
    _from = from.Handle();
    _root->Active = true;
    _root->SetAsLastSibling();
    _title->Text = title;
    _text->Text = text;
    Node& body = *_plate->Child("Text");
    body.Active = !text.empty();
    // Measured after the text is set. The 110 is two pads of 26 plus 58 for the title: a body 100
    // high gives a plate of 210.
    const float a = text.empty() ? 0 : _text->PreferredHeight(588);
    const float height = a == 0 ? 102 : a + 110;
    _plate->Size = {Width, height};
    const float b = height / 2 - Pad;
    _plate->Child("Title")->Pos = {0, b - 25};
    body.Size = {588, a};
    body.Pos = {0, b - 58 - a / 2};
    Place(height);
    _in = 0;
}

void TipView::Place(float height) {
    Node* from = _from.Get();
    if (!from) {
        return;
    }
    const Engine::Render::Rect2 r = from->LocalRect();
    const glm::vec2 lo = from->ConvertTo(*_root, r.Min);
    const glm::vec2 hi = from->ConvertTo(*_root, r.Max);
    const Engine::Render::Rect2 root = _root->LocalRect();
    // 336 is half the plate's width plus a margin of 16.
    const float x = std::clamp((lo.x + hi.x) / 2, root.Min.x + 336, root.Max.x - 336);
    float y = std::max(lo.y, hi.y) + 24 + height / 2;
    // Too little room above, so the plate goes below the element.
    if (y + height / 2 > root.Max.y - 16) {
        y = std::min(lo.y, hi.y) - 24 - height / 2;
    }
    _plate->Pos = {x, y};
}

void TipView::Hide(Node& from) {
    // Letting go of one element must not close a tip that another has since opened.
    if (_from == from.Handle()) {
        _from = {};
    }
}

void TipView::Tick(float dt) {
    Node* from = _from.Get();
    const float target = (from && from->ActiveInTree()) ? 1.0f : 0.0f;
    _in = target > _in ? std::min(target, _in + 8 * dt) : std::max(target, _in - 8 * dt);
    _root->Opacity = _in;
    // Testing the target keeps a tip just shown active through a frame with zero dt.
    if (_in <= 0 && target <= 0) {
        _root->Active = false;
    }
}

} // namespace Taluma::Game::Hud
