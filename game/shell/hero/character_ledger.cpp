// The Character tab's header, aura line, ledger and the turning hero.
#include "game/shell/hero/character_ledger.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/progression.h"
#include "core/rules/items/inventory.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell::CharacterLedger {

namespace Loc = Core::Loc;
using Core::Items::Rarity;

// Turns character and hero figures into the texts, colours and choices the tab displays, without
// touching any node. The functions keep no state; HeroTurn alone does, holding the yaw, the spin
// and the time since the last drag. Drag feeds it, and Step must then run each frame to let the
// spin die down and turn the figure back.
std::string LevelLine(int32_t level, int32_t moc) {
    return Loc::F("Poziom {0}  ·  Moc {1}", level, Loc::Grouped(moc));
}

float XpFill(const Core::Game::CharacterState& c) {
    const int64_t need = Core::Game::Progression::XpToNext(c.Level);
    // A need below 1 means there is no next level to fill towards; returning here also avoids
    // dividing by zero.
    if (need < 1)
        return 1;
    return std::clamp(static_cast<float>(static_cast<double>(c.Xp) / static_cast<double>(need)), 0.0f, 1.0f);
}

std::string XpFigures(const Core::Game::CharacterState& c) {
    return Loc::Grouped(c.Xp) + " / " + Loc::Grouped(Core::Game::Progression::XpToNext(c.Level)) + " XP";
}

// Legendary items count towards the epic total as well, because the first test is "Epic or above".
Aura AuraOf(const Core::Game::CharacterState& gear, int32_t aura) {
    int epic = 0;
    int legendary = 0;
    for (int s = 0; s < Core::Items::SlotCount; s++)
        if (const auto* item = Core::Items::Inventory::Worn(gear, static_cast<Core::Items::EquipSlot>(s))) {
            if (item->Rarity >= Rarity::Epic)
                epic++;
            if (item->Rarity == Rarity::Legendary)
                legendary++;
        }
    Aura out;
    out.Glow = aura > 0;
    // Without an aura the line still appears as progress once one epic item is worn, but nothing
    // glows.
    out.Shown = aura > 0 || epic > 0;
    if (aura > 0) {
        // Each aura level is worth 5 percent, so level 2 reads +10%.
        const int percent = static_cast<int>(Core::Num::RoundHalfEven(aura * 0.05 * 100));
        out.Text = Loc::F(aura > 1 ? "Aura legendarna · +{0}% ataku i zdrowia"
                                   : "Aura zestawu · +{0}% ataku i zdrowia",
                          percent);
        if (aura == 1)
            out.Text += " · " + Loc::F("legendarna {0}/9", legendary);
        out.Color = Frame::RarityLight(aura > 1 ? 4 : 3);
        out.GlowColor = out.Color;
        out.GlowColor.a = 0.6f;
    } else {
        out.Text = Loc::F("Aura zestawu: {0}/9 Epickich lub lepszych", epic);
        out.Color = Kit::UiSkin::CreamDim;
        out.Color.a = 0.85f;
    }
    return out;
}

// The order must match Keys, Names and Icons. Chances are fractions, so 0.25 prints as 25%, and
// ten attack ticks make a second, so 12 become 1.2.
std::array<std::string, 6> Values(const Core::Combat::HeroSetup& h) {
    const auto whole = [](double v) {
        return Loc::Grouped(static_cast<int64_t>(Core::Num::RoundHalfEven(v)));
    };
    // The two percentages go through the plain number format, not the composite one.
    return {whole(h.MaxHp),
            whole(h.SkillAtk()),
            whole(h.Def),
            Loc::Number(h.CritChance * 100, "0") + "% ×" + Loc::Number(h.CritMultiplier, "0.0"),
            Loc::Number(h.DodgeChance * 100, "0") + "%",
            Loc::Number(h.AttackTicks / 10.0, "0.0") + " s"};
}

std::optional<std::string> LedgerLine(float x, float y) {
    if (std::abs(y) > 114)
        return std::nullopt;
    // Rows are centred at 76, 0 and -76, and the limit of 114 is half a row beyond the outer ones.
    // y = -50 gives 126 / 76 = 1.66, which rounds to row 2.
    const int row = std::clamp(static_cast<int>(Core::Num::RoundHalfEven((76.0 - y) / 76.0)), 0, 2);
    const int column = x < 0 ? 0 : 1;
    const int at = row + 3 * column;
    return Keys[static_cast<size_t>(at)];
}

void HeroTurn::Drag(float deltaX, float canvasScale, double dt) {
    // The lower bounds here and on dt prevent a division by zero. 20 pixels at scale 1 turn the
    // figure 8.4 degrees; over 0.02 s that leaves a spin of 420 degrees per second.
    const float d = deltaX / std::max(0.01f, canvasScale) * TurnPerPixel;
    _yaw += d;
    _spin = d / static_cast<float>(std::max(0.001, dt));
    _rest = 0;
}

void HeroTurn::Step(double dt, bool onTab, bool held) {
    if (!onTab) {
        _yaw = _spin = 0;
        _rest = 0;
        return;
    }
    // While held, neither the spin nor the rest time moves on.
    if (held)
        return;
    _yaw += _spin * static_cast<float>(dt);
    // Exponential decay makes the slowing independent of the frame rate.
    _spin *= static_cast<float>(std::exp(-5 * dt));
    _rest += dt;
    if (_rest > TurnBackAfter) {
        _spin = 0;
        // The shortest signed angle back to facing the viewer, in (-180, 180].
        float delta = std::fmod(-_yaw, 360.0f);
        if (delta <= -180)
            delta += 360;
        else if (delta > 180)
            delta -= 360;
        // Moves a share of the remaining angle each frame. From a yaw of 270 the delta is +90, so
        // the figure goes on to 360 rather than back through 180.
        _yaw += delta * std::clamp(static_cast<float>(1 - std::exp(-6 * dt)), 0.0f, 1.0f);
        float left = std::fmod(-_yaw, 360.0f);
        if (left <= -180)
            left += 360;
        else if (left > 180)
            left -= 360;
        // Easing alone would never quite arrive; within 0.2 degrees the yaw becomes exactly 0,
        // which also drops full turns.
        if (std::abs(left) < 0.2f)
            _yaw = 0;
    }
}

void HeroTurn::TurnTo(float degrees) {
    _yaw = degrees;
    _spin = 0;
    _rest = 0;
}

} // namespace Taluma::Game::Shell::CharacterLedger
