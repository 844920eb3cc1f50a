// The Character tab's decisions as plain functions: the header lines, the set-aura line, the
// six ledger values and which line a press on the ledger picks, and the turning of the hero.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "game/kit/ui_skin.h"

namespace Taluma::Game::Shell::CharacterLedger {

inline constexpr std::array<const char*, 6> Keys = {"hp", "atk", "def", "crit", "dodge", "tempo"};
inline constexpr std::array<const char*, 6> Names = {"Zdrowie", "Atak", "Obrona", "Kryt", "Unik", "Tempo"};
inline constexpr std::array<const char*, 6> Icons = {"stat_health", "stat_attack", "stat_defence",
                                                     "stat_crit",   "stat_dodge",  "hourglass"};
inline constexpr std::array<const char*, 9> SlotShapes = {
    "revolver_service", "holster_derringer", "bowler", "work_coat", "work_gloves",
    "boots_work",       "medallion",         "signet", "band_brass"};

// "Poziom 12  ·  Moc 1 234"
std::string LevelLine(int32_t level, int32_t moc);
// The bar's fill and the figures under it; full at the top level.
float XpFill(const Core::Game::CharacterState& c);
std::string XpFigures(const Core::Game::CharacterState& c);

struct Aura {
    bool Shown = false;
    std::string Text;
    Kit::Color Color{1, 1, 1, 1};
    bool Glow = false;
    Kit::Color GlowColor{1, 1, 1, 0};
};
// From the worn items of the gear state and the aura level of its hero.
Aura AuraOf(const Core::Game::CharacterState& gear, int32_t aura);

std::array<std::string, 6> Values(const Core::Combat::HeroSetup& h);
// The ledger key under a press (x, y) from the ledger's centre; none beyond the rows.
std::optional<std::string> LedgerLine(float x, float y);

// The figure's yaw: dragged, flung, and eased back to face the viewer after a rest.
class HeroTurn {
public:
    static constexpr float TurnPerPixel = 0.42f;
    static constexpr double TurnBackAfter = 2.5;

    void Drag(float deltaX, float canvasScale, double dt);
    // Each frame; held: a drag of the figure or of the wardrobe is held.
    void Step(double dt, bool onTab, bool held);
    void TurnTo(float degrees);
    float Yaw() const { return _yaw; }
    float Spin() const { return _spin; }

private:
    float _yaw = 0;
    float _spin = 0;
    double _rest = 0;
};

} // namespace Taluma::Game::Shell::CharacterLedger
