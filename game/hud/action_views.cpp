// Building and drawing the skill cards, the dodge seal and the potion slots.
#include "game/hud/action_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/rules/combat/glossary.h"
#include "core/text/loc.h"
#include "engine/render/color.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
using Engine::Render::Clamp01;
using Engine::Render::Lerp;
using Engine::Render::WithAlpha;
using Engine::Ui::FillMethod;
using Engine::Ui::ImageType;

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// A pie that hides what is left: radial from the top over the whole turn.
void Radial(Engine::Ui::Image& im, bool clockwise) {
    im.Type = ImageType::Filled;
    im.Fill = FillMethod::Radial;
    im.FillOrigin = 2;
    im.Clockwise = clockwise;
    im.FillAmount = 0;
}

// Whole seconds rounded up.
std::string Ceil(float seconds) {
    // Rounding up keeps a running cooldown from showing 0: 0.2 gives 1 and 2.1 gives 3.
    return Loc::Number(std::ceil(seconds), "0");
}
} // namespace

CardView::CardView(CombatHud& hud, Node& parent, const std::string& name, std::string_view sprite,
                   glm::vec2 pos, glm::vec2 size, bool ultimate)
    : _hud(hud), _ultimate(ultimate) {
    // Made before the frame, so it lies behind it, and a tenth larger, so it shows as a rim around
    // the card.
    _glow = &hud.Img(name + "Glow", parent, sprite, pos, size * 1.1f);
    _glow->Image->Color = {1, 1, 1, 0};
    Frame = &hud.Img(name, parent, sprite, pos, size);
    const UiSkin& sk = hud.Sk();
    _icon = ultimate ? &hud.Img("Icon", *Frame, "skill_hex_shot", {0, -4}, {104, 104})
                     : &hud.Img("Icon", *Frame, "skill_hex_shot", {0, 14}, {96, 96});
    // Added after the icon and before the countdown, so it darkens the picture but not the digits.
    _shade = &hud.Img("Shade", *Frame, sprite, {0, 0}, size);
    auto& shade = *_shade->Image;
    shade.Color = {0.03f, 0.02f, 0.02f, 0.68f};
    shade.PreserveAspect = true;
    // The ultimate's shade drains vertically as it charges; the other cards use a pie for the
    // cooldown.
    if (ultimate) {
        shade.Type = ImageType::Filled;
        shade.Fill = FillMethod::Vertical;
        shade.FillOrigin = 1;
        shade.FillAmount = 0;
    } else {
        Radial(shade, false);
    }
    _cd = &hud.Text("Cooldown", *Frame, sk.Number, 52, UiSkin::Cream, {0, 14}, {size.x, 70});
    Kit::CombatBorder(*_cd, 0.32f, UiSkin::Soot);
    if (ultimate) {
        _cost = &hud.Text("Cost", *Frame, sk.Number, 30, UiSkin::Teal, {0, 34 - size.y / 2}, {size.x, 40});
    } else {
        // Render and BadgeShown find this badge by its name, so the name has to stay the same in
        // all three places.
        _cost = &hud.Badge("CostBadge", *Frame, {0, 34 - size.y / 2}, 48, UiSkin::Teal);
    }
    _guard = &hud.Img("GuardBack", *Frame, "slot_round", {size.x / 2 - 26, size.y / 2 - 26}, {50, 50});
    _guard->Image->Color = UiSkin::Soot;
    hud.Img("Guard", *_guard, CombatHud::GuardSprite, {0, 0}, {38, 38}).Image->Color = UiSkin::Steel;
    _guard->Active = false;
}

void CardView::Render(const HudSkill& skill, float zeal, float clock, float dt, bool garda) {
    // A skill without an icon stands for an empty slot: the frame is faded, the icon hidden and
    // the card can't become ready.
    const bool empty = skill.Icon.empty();
    Frame->Image->Color = {1, 1, 1, empty ? 0.35f : 1.0f};
    _icon->Active = !empty;
    if (!empty) {
        auto& sprite = _icon->Image->Sprite;
        // The skin is asked for a sprite only when the name differs from the one shown, not on
        // every frame.
        if (!sprite || sprite->Name != skill.Icon.str()) {
            sprite = _hud.Sk().Get(skill.Icon.str());
        }
    }
    const bool blocked = empty || skill.Cooldown > 0;
    bool ready = false;
    bool shortZeal = false;
    auto& shade = *_shade->Image;
    if (_ultimate) {
        // The shade covers the part still to be charged: a charge of 0.25 leaves 0.75 covered, and
        // a full one clears the card.
        shade.FillAmount = 1 - Clamp01(skill.Charge);
        ready = !empty && skill.Charge >= 1;
        _cd->Text = skill.Cooldown > 0 ? Ceil(skill.Cooldown) : "";
    } else {
        // Too little zeal is kept apart from blocked because it is drawn differently: a grey icon
        // and a red cost instead of a shade and countdown.
        shortZeal = zeal < static_cast<float>(skill.Cost);
        ready = !blocked && !shortZeal;
        if (skill.Cooldown > 0) {
            // The floor of 0.01 avoids dividing by zero when no maximum is set. With 3 seconds
            // left of 12, a quarter of the card is covered.
            shade.FillAmount = skill.Cooldown / std::max(skill.CooldownMax, 0.01f);
            _cd->Text = Ceil(skill.Cooldown);
        } else {
            shade.FillAmount = 0;
            _cd->Text.clear();
        }
    }
    const bool guardMark = !empty && !skill.IntoGuard.IsNull();
    _guard->Active = guardMark;
    Color tint{1, 1, 1, 1};
    // Grey for missing zeal wins over the steel tint of the guard mark, but it waits until the
    // cooldown is over.
    if (shortZeal && skill.Cooldown <= 0) {
        tint = {0.45f, 0.42f, 0.40f, 1};
    } else if (guardMark) {
        tint = {0.78f, 0.82f, 0.88f, 1};
    }
    _icon->Image->Color = tint;
    if (!_ultimate) {
        _cost->Text = empty ? "" : std::to_string(skill.Cost);
        _cost->Color = shortZeal ? UiSkin::Danger : UiSkin::Teal;
        if (Node* badge = _cost->Style.Font ? Frame->Child("CostBadge") : nullptr) {
            // The cost is hidden on an empty card and during a cooldown; missing zeal alone leaves
            // it visible, in red.
            badge->Active = !blocked;
        }
    }
    // Only the change from not ready to ready starts the pop. Without _wasReady it would restart
    // on every frame while the card is ready.
    if (ready && !_wasReady) {
        _readyPop = 1;
    }
    _wasReady = ready;
    // Falls from 1 to 0 in a quarter of a second, whatever the frame rate.
    _readyPop = std::max(0.0f, _readyPop - 4 * dt);

    // The sine is 0 at both ends of the pop and 1 in the middle, so the card swells to 1.07 and
    // returns without a jump. A press takes off 0.04.
    float scale = 1 + 0.07f * std::sin(Pi * _readyPop) - (skill.Pressed > 0 ? 0.04f : 0.0f);
    const Kit::PressPunch* punch = Kit::PunchOf(*Frame);
    // A running press punch animates the frame's scale itself; writing it here as well would
    // overwrite that animation.
    if (!(punch && punch->Busy())) {
        Frame->Scale = {scale, scale};
    }
    // A slow wave between 0 and 1, about two seconds long, shared by the colour and strength of
    // the glow below.
    const float d = 0.5f + 0.5f * std::sin(3.2f * clock);
    Color glow = UiSkin::TealGlow;
    float strength = 0;
    // This case comes first, so it overrides the usual glow of a skill card and of the ultimate
    // alike. A ready card pulses between 0.6 and 0.9; one not ready holds a steady 0.3.
    if (garda && skill.Garda) {
        glow = UiSkin::GoldLight;
        strength = ready ? 0.6f + 0.3f * (0.5f + 0.5f * std::sin(9 * clock)) : 0.3f;
    } else if (_ultimate) {
        glow = Lerp(UiSkin::GoldLight, UiSkin::TealGlow, d);
        strength = ready ? 0.45f + 0.3f * d : 0;
    } else {
        strength = ready ? 0.12f + 0.1f * d : 0;
    }
    // The strongest cause wins instead of adding up: a ready glow of 0.2 with Used at 0.8 gives
    // 0.8, and a press guarantees at least 0.75.
    float alpha = std::max(strength, skill.Used);
    if (skill.Pressed > 0) {
        alpha = std::max(alpha, 0.75f);
    }
    _glow->Image->Color = WithAlpha(glow, Clamp01(alpha));
    // The glow is a sibling of the frame, not its child, so it does not inherit the scale. Copying
    // it after the step above also follows a running punch.
    _glow->Scale = Frame->Scale;
}

float CardView::Shade() const {
    return _shade->Image->FillAmount;
}
const std::string& CardView::CooldownText() const {
    return _cd->Text;
}
Color CardView::Glow() const {
    return _glow->Image->Color;
}
Color CardView::IconTint() const {
    return _icon->Image->Color;
}
bool CardView::BadgeShown() const {
    // The ultimate's cost is a plain label with another name, so this is false for that card.
    const Node* badge = Frame->Child("CostBadge");
    return badge && badge->Active;
}

SealView::SealView(CombatHud& hud, Node& parent) {
    constexpr float S = 244;
    const glm::vec2 at{390, 168};
    const UiSkin& sk = hud.Sk();
    // The order of creation is the stacking order: danger ring, glow ring, seal. Each is smaller
    // than the one before, about 283, 278 and 244, so the two rings show only as rims.
    _danger = &hud.Img("DodgeDanger", parent, "roundel", at, {1.16f * S, 1.16f * S});
    Radial(*_danger->Image, true);
    _danger->Image->Color = {0, 0, 0, 0};
    _ring = &hud.Img("DodgeRing", parent, "seal_large", at, {1.14f * S, 1.14f * S});
    _ring->Image->Color = {0, 0, 0, 0};
    Frame = &hud.Img("Dodge", parent, "seal_large", at, {S, S});
    _icon = &hud.Img("Icon", *Frame, "icon_dodge", {-4, 22}, {0.5f * S, 0.5f * S});
    _icon->Image->Color = UiSkin::Cream;
    _label = &hud.Text("Label", *Frame, sk.Title, 50, UiSkin::Cream, {0, -0.27f * S}, {S, 56});
    _label->Text = std::string(Loc::T("Unik"));
    Kit::CombatBorder(*_label, 0.28f, UiSkin::Soot);
    // Above the icon and label but below the countdown, which is added after it.
    _shade = &hud.Img("Shade", *Frame, "seal_large", {0, 0}, {S, S});
    Radial(*_shade->Image, false);
    _shade->Image->Color = {0.02f, 0.01f, 0.01f, 0.6f};
    _cd = &hud.Text("Cooldown", *Frame, sk.Number, 60, UiSkin::Cream, {0, 16}, {S, 80});
    Kit::CombatBorder(*_cd, 0.32f, UiSkin::Soot);
}

void SealView::Render(float cooldown, float cooldownMax, bool window, float danger, float clock) {
    if (cooldown > 0) {
        _shade->Image->FillAmount = cooldown / std::max(cooldownMax, 0.01f);
        // Under a second the countdown switches to tenths, so 0.4 is shown as a fraction, not as a
        // whole second.
        _cd->Text = Loc::Number(cooldown, cooldown < 1 ? "0.0" : "0");
    } else {
        _shade->Image->FillAmount = 0;
        _cd->Text.clear();
    }
    // The arrow's speed lines end just left of the countdown and read as a minus sign in front
    // of it: the arrow steps back while the seconds show.
    _icon->Image->Color = cooldown > 0 ? WithAlpha(UiSkin::Cream, 0.3f) : UiSkin::Cream;
    const float a = 0.5f + 0.5f * std::sin(14 * clock);
    // The dodge is offered only when an attack's window is open and the seal has no cooldown left.
    // This one flag drives the ring, the label, the danger colour and the pulse.
    const bool open = cooldown <= 0 && window;
    _ring->Image->Color = open ? WithAlpha(UiSkin::TealGlow, 0.45f + 0.45f * a) : Color{0, 0, 0, 0};
    // Doubled, so the ring is full from a danger of 0.5 on; 0.3 fills it to 0.6.
    _danger->Image->FillAmount = Clamp01(2 * danger);
    if (danger > 0.01f) {
        // Teal while a dodge is open, red otherwise, and faint during a cooldown.
        _danger->Image->Color =
            WithAlpha(open ? UiSkin::TealGlow : UiSkin::OxbloodLight, cooldown > 0 ? 0.35f : 0.9f);
    } else {
        _danger->Image->Color = {0, 0, 0, 0};
    }
    _label->Color = open ? UiSkin::TealGlow : UiSkin::Cream;
    const Kit::PressPunch* punch = Kit::PunchOf(*Frame);
    if (!(punch && punch->Busy())) {
        const float s = open ? 1 + 0.04f * a : 1.0f;
        Frame->Scale = {s, s};
    }
}

void SealView::ToFront() {
    // Each call puts its node on top of the others, so the seal has to come last to keep the
    // stacking from the constructor.
    _danger->SetAsLastSibling();
    _ring->SetAsLastSibling();
    Frame->SetAsLastSibling();
}

float SealView::DangerFill() const {
    return _danger->Image->FillAmount;
}
const std::string& SealView::CooldownText() const {
    return _cd->Text;
}
Color SealView::IconTint() const {
    return _icon->Image->Color;
}

SlotView::SlotView(CombatHud& hud, Node& parent, int index) : _hud(hud) {
    constexpr float S = 116;
    // Slots stand 130 apart: index 0 at -448 and index 1 at -318.
    Frame = &hud.Img("Potion" + std::to_string(index), parent, "slot_round", {-448.0f + 130.0f * index, 478},
                     {S, S});
    _icon = &hud.Img("Icon", *Frame, "icon_health_tonic", {0, 0}, {0.68f * S, 0.68f * S});
    _shade = &hud.Img("Shade", *Frame, "slot_round", {0, 0}, {S, S});
    Radial(*_shade->Image, false);
    _shade->Image->Color = {0.02f, 0.01f, 0.01f, 0.62f};
    _count = &hud.Badge("CountBadge", *Frame, {0.28f * S, -0.28f * S}, 44, UiSkin::Cream);
}

void SlotView::Render(const std::string& icon, int count, float cooldown, float cooldownMax) {
    auto& sprite = _icon->Image->Sprite;
    if (!sprite || sprite->Name != icon) {
        sprite = _hud.Sk().Get(icon);
    }
    // An empty slot stays in place, greyed and with its count of 0, so the row does not shift.
    _icon->Image->Color = count <= 0 ? Color{0.40f, 0.38f, 0.36f, 0.8f} : Color{1, 1, 1, 1};
    _count->Text = std::to_string(count);
    _shade->Image->FillAmount = cooldown > 0 ? cooldown / std::max(cooldownMax, 0.01f) : 0;
}

Color SlotView::IconTint() const {
    return _icon->Image->Color;
}
const std::string& SlotView::CountText() const {
    return _count->Text;
}

void ActionRow::BuildPotions(Node& bottom) {
    for (int k = 0; k < 2; ++k) {
        _potions[static_cast<size_t>(k)] = std::make_unique<SlotView>(_hud, bottom, k);
        // The handler reports the slot's index, which is also the index into the potion arrays of
        // HudState.
        Kit::Press(*_potions[static_cast<size_t>(k)]->Frame, [this, k] { _hud.PotionPressed.Raise(k); });
    }
}

void ActionRow::BuildSeal(Node& bottom) {
    _dodge = std::make_unique<SealView>(_hud, bottom);
    Kit::Press(*_dodge->Frame, [this] { _hud.DodgePressed.Raise(); });
}

void ActionRow::BuildCards(Node& bottom) {
    for (int k = 0; k < 4; ++k) {
        auto card =
            std::make_unique<CardView>(_hud, bottom, "Skill" + std::to_string(k), "card",
                                       glm::vec2{-440.0f + 158.0f * k, 126}, glm::vec2{140, 194}, false);
        Kit::Press(*card->Frame, [this, k] { _hud.SkillPressed.Raise(k); });
        _cards[static_cast<size_t>(k)] = std::move(card);
    }
    _ult = std::make_unique<CardView>(_hud, bottom, "Ultimate", "card_ultimate", glm::vec2{390, 428},
                                      glm::vec2{140, 220}, true);
    Kit::Press(*_ult->Frame, [this] { _hud.UltimatePressed.Raise(); });
}

namespace {
// An unnamed skill gives two empty strings. Otherwise the guard text, if there is one, goes on its
// own coloured line above the tip.
std::pair<std::string, std::string> SkillTip(const HudSkill& k) {
    if (k.Name.empty()) {
        return {};
    }
    std::string text = k.Tip.str();
    if (!k.IntoGuard.IsNull()) {
        text = Kit::Colored(UiSkin::Steel, k.IntoGuard.str()) + "\n" + text;
    }
    return {k.Name.str(), text};
}
} // namespace

// Needs BuildCards and BuildPotions to have run, as it dereferences their views.
void ActionRow::AttachTips() {
    CombatHud& h = _hud;
    for (int k = 0; k < 4; ++k) {
        // The text is made when the tip is asked for, so it follows the state drawn at that time;
        // before the first draw it is empty. Capturing h by reference binds the HUD itself, not
        // the local name, so it outlasts this method.
        h.AddTip(*_cards[static_cast<size_t>(k)]->Frame, [&h, k]() -> std::pair<std::string, std::string> {
            return h.Drawn() ? SkillTip(h.Drawn()->Skills[static_cast<size_t>(k)])
                             : std::pair<std::string, std::string>{};
        });
    }
    h.AddTip(*_ult->Frame, [&h]() -> std::pair<std::string, std::string> {
        return h.Drawn() ? SkillTip(h.Drawn()->Ultimate) : std::pair<std::string, std::string>{};
    });
    h.AddTip(*_potions[0]->Frame, [&h]() -> std::pair<std::string, std::string> {
        const HudState* s = h.Drawn();
        const bool own = s && !s->TonicTip.IsNull();
        return {Core::Combat::Glossary::TonicName(),
                own ? s->TonicTip.str() : Core::Combat::Glossary::Tonic(0)};
    });
    h.AddTip(*_potions[1]->Frame, []() -> std::pair<std::string, std::string> {
        return {Core::Combat::Glossary::ZealTonicName(), Core::Combat::Glossary::ZealTonic()};
    });
}

void ActionRow::RenderCards(const HudState& s, float dt) {
    for (int k = 0; k < 4; ++k) {
        _cards[static_cast<size_t>(k)]->Render(s.Skills[static_cast<size_t>(k)], s.Zeal, _hud.Clock(), dt,
                                               s.Garda);
    }
    _ult->Render(s.Ultimate, s.Zeal, _hud.Clock(), dt, s.Garda);
    _dodge->Render(s.DodgeCooldown, s.DodgeCooldownMax, s.DodgeWindow, s.Danger, _hud.Clock());
}

void ActionRow::RenderPotions(const HudState& s) {
    for (int k = 0; k < 2; ++k) {
        // Both slots get the same cooldown, so drinking one potion shades the other too.
        _potions[static_cast<size_t>(k)]->Render(s.PotionIcons[static_cast<size_t>(k)],
                                                 s.PotionCounts[static_cast<size_t>(k)], s.PotionCooldown,
                                                 s.PotionCooldownMax);
    }
}

} // namespace Taluma::Game::Hud
