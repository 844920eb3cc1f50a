// Building and drawing the dodge lesson.
#include "game/hud/lesson_view.h"

#include <algorithm>
#include <cmath>

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "game/hud/action_views.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
using Engine::Render::WithAlpha;

namespace {
// Fades the lesson's darkness, halo, arrow and note in and out, and keeps two fade values between
// frames: one for the darkness, one for the rest. The constructor builds the nodes hidden, and
// Render then drives them from the lesson state. Held shows both layers; praise shows only the
// note, so the darkness drains while the note stays. A null lesson fades everything out with the
// last text still on the note.
float Toward(float v, float target, float step) {
    return target > v ? std::min(target, v + step) : std::max(target, v - step);
}
} // namespace

LessonView::LessonView(CombatHud& hud, Node& bottom, SealView& seal, glm::vec2 sealAt, float sealSize)
    : _seal(seal), _sealAt(sealAt), _sealSize(sealSize) {
    const UiSkin& sk = hud.Sk();
    // Reaches 300 beyond the layer left and right, 600 below and 3000 above.
    _dim =
        &Kit::Rect("LessonDark", bottom, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (3000 - 600) / 2.0f}, {600, 3600});
    _dimImage = &_dim->AddImage();
    _dimImage->Color = {0.02f, 0.015f, 0.02f, 0};
    _dim->AddHandlers(); // catches presses behind it
    _dim->Active = false;
    _haloNode = &hud.Img("LessonHalo", bottom, "roundel", sealAt, {1.3f * sealSize, 1.3f * sealSize});
    _halo = _haloNode->Image.get();
    _halo->Color = {0, 0, 0, 0};
    _arrow = &hud.Img("LessonArrow", bottom, "chevron_up", {sealAt.x, sealAt.y + 0.72f * sealSize}, {74, 74});
    _arrow->Rotation = 180;
    _arrow->Image->Color = UiSkin::TealGlow;
    _note = &hud.Img("LessonNote", bottom, "plate", {0, 780}, {660, 170}, Engine::Ui::ImageType::Sliced);
    _note->Image->PixelsPerUnitMultiplier = 1.6f;
    _note->SubtreeHits = false;
    _title = &hud.Text("Title", *_note, sk.Title, 50, UiSkin::GoldLight, {0, 36}, {600, 60});
    Kit::CombatBorder(*_title, 0.22f, UiSkin::Soot);
    _text = &hud.Text("Text", *_note, sk.Body, 32, UiSkin::Cream, {0, -26}, {600, 80});
    _text->Style.Wrap = true;
    _text->Style.LineSpacing = -14;
    Show(false);
}

void LessonView::Show(bool on) {
    _haloNode->Active = on;
    _arrow->Active = on;
    _note->Active = on;
}

void LessonView::Render(const HudLesson* l, float dt, float t) {
    const bool held = l && l->Held;
    const bool praise = l && !l->Held && l->Praise > 0;
    if (!held) {
        // Cleared whenever the hold ends, so the next hold raises the nodes again.
        _fronted = false;
    } else if (!_fronted) {
        // The order matters: each call puts its node above those raised before, so the darkness
        // must go first and the seal and its pointers after it.
        _dim->SetAsLastSibling();
        _seal.ToFront();
        _haloNode->SetAsLastSibling();
        _arrow->SetAsLastSibling();
        _note->SetAsLastSibling();
        _fronted = true;
    }
    // Five units a second: a full fade takes 0.2 s, and Toward stops exactly at the target.
    _dark = Toward(_dark, held ? 1.0f : 0.0f, 5 * dt);
    _dim->Active = _dark > 0;
    _dimImage->Color = {0.02f, 0.015f, 0.02f, 0.62f * _dark};
    _shown = Toward(_shown, held || praise ? 1.0f : 0.0f, 5 * dt);
    Show(_shown > 0);
    if (_shown <= 0) {
        // Forgotten only once faded out, so a later praise writes its text anew.
        _praising = false;
        return;
    }
    if (held) {
        _praising = false;
        _title->Text = std::string(Loc::T("Mocny cios!"));
        _title->Color = UiSkin::GoldLight;
        _text->Text = std::string(Loc::T("Dotknij Uniku teraz: cios chybi."));
    } else if (praise && !_praising) {
        _praising = true;
        _title->Text = std::string(Loc::T("Właśnie tak!"));
        _title->Color = UiSkin::Heal;
        _text->Text = std::string(
            Loc::T("Gdy pierścień wokół Uniku zrobi się turkusowy, dotknij go: mocny cios chybi."));
    }
    _note->Opacity = _shown;
    const float bob = held ? 12 * std::sin(6 * t) : 0.0f;
    _arrow->Pos = {_sealAt.x, _sealAt.y + 0.72f * _sealSize + bob};
    // Praise shares the note's fade but has nothing to point at, so the arrow turns transparent.
    _arrow->Image->Color = WithAlpha(UiSkin::TealGlow, held ? _shown : 0.0f);
    // Runs from 0 to 1, which takes the halo's alpha from 0.35 to 0.8 and its scale from 1 to
    // 1.06.
    const float d = 0.5f + 0.5f * std::sin(5 * t);
    if (held) {
        _halo->Color = WithAlpha(UiSkin::TealGlow, (0.35f + 0.45f * d) * _shown);
        _haloNode->Scale = glm::vec2{1 + 0.06f * d};
    } else {
        _halo->Color = {0, 0, 0, 0};
        _haloNode->Scale = {1, 1};
    }
}

} // namespace Taluma::Game::Hud
