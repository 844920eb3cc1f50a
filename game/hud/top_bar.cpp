// Building and drawing the top bar.
#include "game/hud/top_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/row.h"

namespace Taluma::Game::Hud {

using Engine::Ui::ImageType;

// Builds the bar's widgets once and then redraws them from the fight's state. Build has to come
// before Render, which writes through the node pointers stored here without checking them. Render
// sets the dots, timer and speed on each call, but refills the rule chips and swaps the medal
// sprite only when they differ from what was last shown. The buttons act through the hud, so it
// must outlive them.
void TopBar::Build(Node& top) {
    CombatHud& h = _hud;
    const UiSkin& sk = h.Sk();
    Node& plate = h.Img("StagePlate", top, "plate", {-140, -84}, {620, 132}, ImageType::Sliced);
    plate.Image->PixelsPerUnitMultiplier = 2;
    _stageName = &h.Text("StageName", plate, sk.Title, 40, UiSkin::Cream, {0, 15}, {540, 48});
    Node& waves = h.Box("Waves", plate, {0, -22}, {300, 28});
    waves.Row = std::make_unique<Engine::Ui::Row>();
    waves.Row->Spacing = 12;
    waves.Row->FitContent = true;
    for (int i = 0; i < 5; ++i) {
        Node& dot = h.Img("Wave" + std::to_string(i), waves, "roundel", {0, 0}, {22, 22});
        dot.Active = false;
        _waveDots[i] = &dot;
    }

    Node& timerPlate = h.Img("TimerPlate", top, "plate", {332, -84}, {170, 96}, ImageType::Sliced);
    timerPlate.Image->PixelsPerUnitMultiplier = 2.4f;
    _timer = &h.Text("Timer", timerPlate, sk.Number, 32, UiSkin::Cream, {0, 0}, {130, 50});
    _timerMedal = &h.Img("Medal", timerPlate, "medal_gold", {-84, -40}, {58, 58});
    _timerMedal->Active = false;
    // Matches the sprite the medal was just built with, so Render looks up a new one only when the
    // medal is no longer gold.
    _medalShown = "medal_gold";

    const glm::vec2 chipAt[2] = {{-297, -192}, {17, -192}};
    for (int i = 0; i < 2; ++i) {
        Node& chip = h.Img("Rule" + std::to_string(i), top, "plate", chipAt[i], {306, 68}, ImageType::Sliced);
        chip.Image->PixelsPerUnitMultiplier = 3.2f;
        chip.Active = false;
        Node& back = h.Img("Back", chip, "slot_round", {-118, 0}, {62, 62});
        _ruleIcons[i] = h.Img("Icon", back, "", {0, 0}, {46, 46}).Image.get();
        Engine::Ui::Label& name = h.Text("Name", chip, sk.Label, 28, UiSkin::Cream, {30, 1}, {214, 40});
        name.Style.Align = Engine::Text::HAlign::Left;
        name.Style.AutoSize = true;
        name.Style.MinSize = 26;
        name.Style.MaxSize = 28;
        _ruleChips[i] = &chip;
        _ruleNames[i] = &name;
    }

    Node& pause = h.Img("Pause", top, "seal_small", {474, -84}, {104, 104});
    h.Img("PauseGlyph", pause, "pause", {0, 1}, {52, 52});
    Kit::Press(pause, [&h] {
        h.TogglePause();
        h.PausePressed.Raise();
    });

    Node& speed = h.Img("Speed", top, "plate", {332, -186}, {132, 80}, ImageType::Sliced);
    speed.Image->PixelsPerUnitMultiplier = 2.8f;
    _speedText = &h.Text("SpeedText", speed, sk.Number, 34, UiSkin::Cream, {0, 1}, {110, 50});
    Kit::Outline(*_speedText, 0.2f, UiSkin::Soot);
    Kit::Press(speed, [&h] { h.SpeedPressed.Raise(); });
    _speed = &speed;
}

// Both limits are inclusive. With gold at 60 and silver at 90, a time of 60 gives 3, 90 gives 2
// and 90.1 gives 1; there is no result without a medal.
int TopBar::RiftMedal(const HudRift& rift, float elapsed) {
    if (elapsed <= rift.GoldSeconds) {
        return 3;
    }
    return elapsed <= rift.SilverSeconds ? 2 : 1;
}

void TopBar::Render(const HudState& s) {
    _stageName->Text = s.StageName.str();

    // At least one dot shows even when the wave count is zero, and never more than the five that
    // were built.
    const int count = std::clamp(s.Waves, 1, 5);
    for (int i = 0; i < 5; ++i) {
        Node& dot = *_waveDots[i];
        dot.Active = i < count;
        Color c{1, 1, 1, 0.45f};
        // Wave counts from one. On wave 3 of 5, dots 0 and 1 are passed, dot 2 is current and
        // larger, and the last takes the boss colour if there is a boss wave. Once reached, that
        // dot turns to the current colour instead.
        const bool passed = i < s.Wave - 1;
        const bool current = i == s.Wave - 1;
        if (passed) {
            c = UiSkin::Gold;
        } else if (current) {
            c = UiSkin::TealGlow;
        } else if (s.BossWave && i == count - 1) {
            c = UiSkin::OxbloodLight;
        }
        dot.Image->Color = c;
        dot.Size = current ? glm::vec2{32, 32} : glm::vec2{26, 26};
    }

    // Rounds down, so 125.9 s reads 2:05; a negative time reads 0:00.
    const int whole = static_cast<int>(std::floor(std::max(0.0f, s.Elapsed)));
    const int sec = whole % 60;
    _timer->Text = std::to_string(whole / 60) + ":" + (sec < 10 ? "0" : "") + std::to_string(sec);
    _timer->Color = (s.ParSeconds > 0 && s.Elapsed <= s.ParSeconds) ? UiSkin::GoldLight : UiSkin::CreamDim;

    // Compares pointers, not contents: a rift changed in place would not refresh the chips.
    // Keeping the shared pointer also stops a new rift from reusing the old address and passing
    // for the same one.
    if (s.Rift != _shownRift) {
        _shownRift = s.Rift;
        for (int i = 0; i < 2; ++i) {
            const std::shared_ptr<HudRule> rule = !s.Rift ? nullptr : i == 0 ? s.Rift->Curse : s.Rift->Boon;
            _ruleChips[i]->Active = rule != nullptr;
            if (rule) {
                _ruleIcons[i]->Sprite = _hud.Sk().Get("rift_" + rule->Id.str());
                _ruleIcons[i]->Color = Kit::RuleTint(rule->Boon);
                _ruleNames[i]->Text = rule->Name.str();
            }
        }
    }
    _timerMedal->Active = s.Rift != nullptr;
    if (s.Rift) {
        const int medal = RiftMedal(*s.Rift, s.Elapsed);
        const std::string sprite = Kit::MedalSprite(medal);
        if (sprite != _medalShown) {
            _medalShown = sprite;
            _timerMedal->Image->Sprite = _hud.Sk().Get(sprite);
        }
        // Replaces the par colour set above, so in a rift the timer follows the medal.
        _timer->Color = medal == 3 ? UiSkin::GoldLight : medal == 2 ? UiSkin::Cream : UiSkin::CreamDim;
    }

    _speed->Active = s.CanSpeedUp;
    // The literal is split because a hex escape takes in every hex digit after it; joined, the
    // digit would become part of the escape.
    _speedText->Text = s.Speed > 1 ? "\xC3\x97"
                                     "2"
                                   : "\xC3\x97"
                                     "1";
    _speedText->Color = s.Speed < 2 ? UiSkin::Cream : UiSkin::TealGlow;
}

} // namespace Taluma::Game::Hud
