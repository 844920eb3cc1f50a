// Building and drawing the hero panel.
#include "game/hud/hero_panel.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/glossary.h"
#include "core/rules/game/alchemy.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/row.h"
#include "game/hud/trail.h"
#include "game/kit/polish_text.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
using Engine::Render::Clamp01;
using Engine::Render::Lerp;
using Engine::Render::WithAlpha;
using Engine::Ui::ImageType;

namespace {
// Builds the hero's panel and copies a HudState into it on each Render. Build makes the nodes once
// and keeps pointers to them, so it must run before AttachTips and Render. Render then changes
// only sizes, fills, texts, sprites, colours and visibility, while BarView holds the trail state
// that carries over between calls. Ammo, wounds and garda share one place on the panel, and at
// most one of them shows. The low-health test drives both the number's colour and the vignette.
constexpr glm::vec4 BarInset{0.045f, 0.24f, 0.045f, 0.24f};
const Color Trail{0.918f, 0.875f, 0.784f, 0.55f}; // Cream at 0.55
const Color EmptyRound{0.35f, 0.32f, 0.30f, 0.55f};
const Color EmptyWound{0.35f, 0.30f, 0.30f, 0.55f};

Node& ChannelText(Node& channel, std::string name) {
    Node& n = Kit::Rect(std::move(name), channel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return n;
}
} // namespace

// Keeps plain pointers and owns nothing; Set and Snap use them unchecked, so Bind comes first. The
// trail starts from the remembered value, so binding again does not reset it.
void BarView::Bind(Node& root, Engine::Ui::Image& trail, Engine::Ui::Image& fill) {
    Root = &root;
    Channel = root.Child("Channel");
    _ghost = &trail;
    _fill = &fill;
    _ghost->FillAmount = _ghostValue;
}

// The fill jumps to the new value at once; the trail follows through StepTrail, with its progress
// kept in _ghostValue and _hold.
void BarView::Set(float value, float dt) {
    value = Clamp01(value);
    _fill->FillAmount = value;
    StepTrail(value, dt, 0.8f, _ghostValue, _hold);
    _ghost->FillAmount = _ghostValue;
}

// Brings the trail along and clears the hold, so the jump leaves nothing trailing behind.
void BarView::Snap(float value) {
    value = Clamp01(value);
    _fill->FillAmount = value;
    _ghostValue = value;
    _ghost->FillAmount = value;
    _hold = 0;
}

float BarView::Value() const {
    return _fill ? _fill->FillAmount : 0;
}

void HeroPanel::Build(Node& bottom) {
    CombatHud& h = _hud;
    const UiSkin& sk = h.Sk();
    Node& panel = h.Img("HeroPanel", bottom, "plate", {-160, 330}, {700, 146}, ImageType::Sliced);
    panel.Image->PixelsPerUnitMultiplier = 2.2f;
    panel.Image->Color = {1, 1, 1, 0.94f};

    auto hp = h.FramedBar("Health", panel, "hero_bar", "fill_crimson", {0, 22}, {640, 46}, BarInset, Trail);
    _hp.Bind(*hp.Box, *hp.Trail, *hp.Fill);
    _hpShield = &h.FillImage(*_hp.Channel, "fill_teal", {0.85f, 0.95f, 1, 0.6f});
    _hpShield->FillAmount = 0;
    Node& hpText = ChannelText(*_hp.Channel, "HealthText");
    Kit::Stretch(hpText, 12);
    _hpText = &hpText.AddLabel();
    _hpText->Style.Font = sk.Number;
    _hpText->Style.Size = 30;
    _hpText->Color = UiSkin::Cream;
    Kit::Outline(*_hpText, 0.25f, UiSkin::Soot);

    auto zeal =
        h.FramedBar("Zeal", panel, "resource_bar", "fill_teal", {-80, -26}, {480, 34}, BarInset, Trail);
    _zeal.Bind(*zeal.Box, *zeal.Trail, *zeal.Fill);
    Node& zl = ChannelText(*_zeal.Channel, "ZealLabel");
    Kit::Stretch(zl, 14);
    auto& zealLabel = zl.AddLabel();
    zealLabel.Style.Font = sk.Label;
    zealLabel.Style.Size = 28;
    zealLabel.Style.Align = Engine::Text::HAlign::Left;
    zealLabel.Color = UiSkin::Cream;
    zealLabel.Preprocessor = Kit::PolishText::Instance();
    zealLabel.Text = std::string(Loc::T("Zapał"));
    // Cream on the teal fill reads only with the number's dark edge.
    Kit::Outline(zealLabel, 0.25f, UiSkin::Soot);
    Node& zt = ChannelText(*_zeal.Channel, "ZealText");
    Kit::Stretch(zt, 14);
    _zealText = &zt.AddLabel();
    _zealText->Style.Font = sk.Number;
    _zealText->Style.Size = 28;
    _zealText->Style.Align = Engine::Text::HAlign::Right;
    _zealText->Color = UiSkin::Cream;
    Kit::Outline(*_zealText, 0.25f, UiSkin::Soot);

    // Render's loops run to the same counts of eight rounds and seven wounds. The spacing of 2 and
    // the width of 156 are also built into RoundWidth and WoundSize, so they must change together.
    Node& ammo = h.Box("Ammo", panel, {248, -26}, {156, 44});
    ammo.Row = std::make_unique<Engine::Ui::Row>();
    ammo.Row->Spacing = 2;
    ammo.Row->FitContent = true;
    for (int i = 0; i < 8; ++i) {
        _ammo[i] = &h.Img("Round" + std::to_string(i), ammo, "icon_cartridge", {0, 0}, {24, 42});
    }
    _ammoRow = &ammo;
    Node& wounds = h.Box("Wounds", panel, {248, -26}, {156, 44});
    wounds.Row = std::make_unique<Engine::Ui::Row>();
    wounds.Row->Spacing = 2;
    wounds.Row->FitContent = true;
    for (int i = 0; i < 7; ++i) {
        _wounds[i] = &h.Img("Wound" + std::to_string(i), wounds, "status_bleed", {0, 0}, {26, 26});
    }
    _woundRow = &wounds;

    auto garda = h.FramedBar("Garda", panel, "resource_bar", "fill_teal", {248, -26}, {156, 34}, BarInset,
                             {0, 0, 0, 0});
    _garda = garda.Box;
    // Without a sprite the fill is a plain gold rectangle; Render sets its width through
    // AnchorMax.x, not FillAmount.
    garda.Fill->Sprite = nullptr;
    garda.Fill->Type = ImageType::Simple;
    garda.Fill->Color = UiSkin::Gold;
    // Relies on the fill being the channel's last child; anything added to the channel before this
    // line would be taken for it.
    _gardaFill = _garda->Child("Channel")->Children().back();
    _gardaLabel = &h.Text("Label", *_garda, sk.Label, 26, UiSkin::Cream, {0, 1}, {150, 34});
    _gardaLabel->Text = std::string(Loc::T("Garda"));
    Kit::CombatBorder(*_gardaLabel, 0.32f, UiSkin::Soot);
    _garda->Active = false;

    Node& autoPlate = h.Img("AutoPlate", bottom, "plate", {-152, 478}, {176, 112}, ImageType::Sliced);
    autoPlate.Image->PixelsPerUnitMultiplier = 2.6f;
    _autoLabel = &h.Text("AutoLabel", autoPlate, sk.Label, 32, UiSkin::CreamDim, {0, 22}, {140, 36});
    _autoLabel->Text = "AUTO";
    _autoTrack = &h.Img("Auto", autoPlate, "toggle", {0, -18}, {124, 50});
    // Only raises the event; the toggle turns when Render gets a state with the new Auto. The
    // lambda refers to the hud itself, so it stays valid after Build returns, as long as the hud
    // lives.
    Kit::Press(autoPlate, [&h] { h.AutoToggled.Raise(); });

    Node& statuses = h.Box("HeroStatuses", bottom, {72, 474}, {240, 56});
    statuses.Row = std::make_unique<Engine::Ui::Row>();
    statuses.Row->Spacing = 6;
    statuses.Row->Align = 0.5f;
    _elixirMark = &h.Img("Elixir", statuses, "slot_round", {0, 0}, {54, 54});
    _elixirIcon = h.Img("Icon", *_elixirMark, "icon_zeal_elixir", {0, 0}, {40, 40}).Image.get();
    _elixirShown = "icon_zeal_elixir";
    h.Img("Ring", *_elixirMark, "roundel", {0, 0}, {58, 58}).Image->Color = UiSkin::Gold;
    _elixirMark->Active = false;
    for (int i = 0; i < 4; ++i) {
        Node& slot = h.Img("Status" + std::to_string(i), statuses, "slot_round", {0, 0}, {54, 54});
        h.Img("Icon", slot, "", {0, 0}, {34, 34});
        slot.Active = false;
        _heroStatuses[i] = &slot;
    }
}

void HeroPanel::AttachTips() {
    CombatHud& h = _hud;
    // The tips read the drawn state when asked, not when attached, and give an empty pair if there
    // is no state, no elixir or an unknown one.
    h.AddTip(*_elixirMark, [&h]() -> std::pair<std::string, std::string> {
        const HudState* s = h.Drawn();
        if (!s || s->Elixir.empty()) {
            return {};
        }
        const auto* def = Core::Game::Alchemy::Get(s->Elixir.str());
        if (!def) {
            return {};
        }
        return {std::string(def->Name()), s->ElixirTip.str()};
    });
    for (int i = 0; i < 4; ++i) {
        h.AddTip(*_heroStatuses[i], [&h, i]() -> std::pair<std::string, std::string> {
            const HudState* s = h.Drawn();
            if (!s || i >= static_cast<int>(s->HeroStatuses.size())) {
                return {};
            }
            const auto k = static_cast<Core::Combat::StatusKind>(s->HeroStatuses[i]);
            return {Core::Combat::Glossary::StatusName(k), Core::Combat::Glossary::Status(k)};
        });
    }
}

// During a reload the rounds come back one by one, whatever Ammo says: with 0.5 left of 2 and six
// rounds, (1 - 0.25) * 6 = 4.5 shows 4. The 0.01 keeps a zero ReloadMax from dividing.
int HeroPanel::RoundsShown(const HudState& s) {
    if (s.Reload > 0) {
        // In doubles: in floats a third of the way through a six-round reload reads 1.9999998.
        const double left = std::clamp(
            static_cast<double>(s.Reload) / std::max(static_cast<double>(s.ReloadMax), 0.01), 0.0, 1.0);
        return static_cast<int>(std::floor((1 - left) * s.AmmoMax));
    }
    return s.Ammo;
}

// n rounds and n - 1 gaps of 2 must fit into 156, hence 158 - 2n. Six rounds would get 24.3 and
// stay at 24; eight get 17.75, and 8 * 17.75 + 14 is 156. Counting at least one avoids dividing by
// zero.
float HeroPanel::RoundWidth(int ammoMax) {
    const int n = std::max(1, ammoMax);
    return std::min(24.0f, static_cast<float>(158 - 2 * n) / static_cast<float>(n));
}

// The same sum with a cap of 26: five wounds keep the full size, seven shrink to about 20.6.
float HeroPanel::WoundSize(int woundsMax) {
    const int n = std::max(1, woundsMax);
    return std::min(26.0f, static_cast<float>(158 - 2 * n) / static_cast<float>(n));
}

// A MaxHp of zero or less counts as no health and so as low; a Result ends the pulse.
bool HeroPanel::HealthPulse(const HudState& s) const {
    const float m = s.MaxHp <= 0 ? 0 : s.Hp / s.MaxHp;
    return m < 0.3f && !s.Result;
}

void HeroPanel::Render(const HudState& s, float dt) {
    const float clock = _hud.Clock();
    const float m = s.MaxHp <= 0 ? 0 : s.Hp / s.MaxHp;
    // In the intro the bars jump, so no trail runs from the values shown before it.
    if (s.Intro) {
        _hp.Snap(m);
    } else {
        _hp.Set(m, dt);
    }
    _hpShield->FillAmount = s.MaxHp <= 0 ? 0 : Clamp01(s.Shield / s.MaxHp);
    // Rounded up, so 0.4 health still reads 1 and not 0.
    _hpText->Text = std::to_string(static_cast<int64_t>(std::ceil(s.Hp))) + " / " +
                    std::to_string(static_cast<int64_t>(std::ceil(s.MaxHp)));
    _hpText->Color = UiSkin::Cream;
    if (HealthPulse(s)) {
        _hpText->Color = Lerp(UiSkin::Cream, UiSkin::Danger, Clamp01(0.5f + 0.5f * std::sin(9 * clock)));
    }

    const float z = s.ZealMax <= 0 ? 0 : s.Zeal / s.ZealMax;
    if (s.Intro) {
        _zeal.Snap(z);
    } else {
        _zeal.Set(z, dt);
    }
    // Rounded down, so 9.7 reads 9, never more than there is.
    _zealText->Text = std::to_string(static_cast<int64_t>(std::floor(s.Zeal)));

    // Ammo comes first, then wounds, then garda; the conditions exclude each other because all
    // three lie at one spot.
    _ammoRow->Active = s.AmmoMax > 0;
    _woundRow->Active = s.AmmoMax <= 0 && s.WoundsMax > 0;
    _garda->Active = s.AmmoMax <= 0 && s.WoundsMax <= 0 && s.HasGarda;

    const int shown = RoundsShown(s);
    const float rw = RoundWidth(s.AmmoMax);
    for (int i = 0; i < 8; ++i) {
        Node& r = *_ammo[i];
        r.Active = i < s.AmmoMax;
        r.Size = {rw, rw * 42 / 24};
        Color c = EmptyRound;
        if (i < shown) {
            c = s.Reload > 0 ? UiSkin::GoldLight : s.HotDrum > 0 ? CombatHud::HotRound : Color{1, 1, 1, 1};
        }
        r.Image->Color = c;
    }

    const bool full = s.WoundsMax >= 1 && s.Wounds >= s.WoundsMax;
    const float ws = WoundSize(s.WoundsMax);
    for (int i = 0; i < 7; ++i) {
        Node& p = *_wounds[i];
        p.Active = i < s.WoundsMax;
        p.Size = {ws, ws};
        Color c = EmptyWound;
        if (i < s.Wounds) {
            c = CombatHud::WoundRed;
            if (full) {
                c = Lerp(CombatHud::WoundRed, UiSkin::GoldLight,
                         Clamp01(0.35f + 0.35f * std::sin(8 * clock)));
            }
        }
        p.Image->Color = c;
    }

    _elixirMark->Active = !s.Elixir.empty();
    if (_elixirMark->Active) {
        const std::string sprite = Kit::ElixirSprite(s.Elixir.str());
        if (sprite != _elixirShown) {
            _elixirShown = sprite;
            _elixirIcon->Sprite = _hud.Sk().Get(sprite);
        }
    }
    // The elixir takes one of four places: four marks of 54 with three gaps of 6 make 234, inside
    // the row's 240, and a fifth would not fit.
    const int cap = 4 - (_elixirMark->Active ? 1 : 0);
    for (int i = 0; i < 4; ++i) {
        Node& slot = *_heroStatuses[i];
        slot.Active = i < static_cast<int>(s.HeroStatuses.size()) && i < cap;
        if (slot.Active) {
            auto& icon = *slot.Child("Icon")->Image;
            const StatusKind k = s.HeroStatuses[i];
            icon.Sprite = _hud.Sk().Get(Kit::StatusSprite(static_cast<int>(k)));
            icon.Color = Kit::StatusColor(static_cast<int>(k));
        }
    }

    if (s.HasGarda) {
        // The share of time left: 0.6 of 1.2 fills half. The 0.1 keeps a zero GardaMax from
        // dividing.
        _gardaFill->AnchorMax.x = s.Garda ? Clamp01(s.GardaLeft / std::max(s.GardaMax, 0.1f)) : 0;
        _gardaLabel->Color = s.Garda ? UiSkin::Cream : WithAlpha(UiSkin::CreamDim, 0.6f);
    }

    // One sprite serves both states, mirrored while auto is on.
    _autoTrack->Scale.x = s.Auto ? -1.0f : 1.0f;
    _autoLabel->Color = s.Auto ? UiSkin::Teal : UiSkin::CreamDim;
}

// The low-health pulse runs between 0.08 and 0.32, and a hurt flash reaches 0.6 at a HurtPulse of
// 1. The stronger one is taken, not the sum.
float HeroPanel::VignetteAlpha(const HudState& s) const {
    const float p = HealthPulse(s) ? 0.2f + 0.12f * std::sin(6 * _hud.Clock()) : 0.0f;
    return Clamp01(std::max(p, 0.6f * s.HurtPulse));
}

} // namespace Taluma::Game::Hud
