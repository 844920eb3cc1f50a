// The briefing card of a campaign stage: what it pays, what it throws at the hero, the power
// it expects, and a skill swap where a known answer exists.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Core::Combat {

// A skill swap that answers a particular enemy.
struct SkillSwap {
    std::string Enemy;
    Items::WeaponPath Path = Items::WeaponPath::Sabre;
    std::string Out;
    std::string In;
    std::string PolishInstead;
    std::string PolishWhy;
    std::string PolishMade;

    // The short label naming the skill taken out, the reason, and the note once it is made.
    std::string Instead() const;
    std::string Why() const;
    std::string Made() const;
};

struct StageBrief {
    // The share from which the briefing shows an incoming type or a weakness or strength.
    static constexpr double Notable = 0.1;

    int64_t Xp = 0;
    int64_t Gold = 0;
    bool FirstClear = false;
    double ItemChance = 0;
    Items::Rarity ItemFloor = Items::Rarity::Common;
    bool FirstClearItem = false;
    bool Trophy = false;
    double LegendaryChance = 0;
    int32_t LegendaryIn = 0;
    std::array<double, DamageTypeCount> Incoming{};
    std::array<double, DamageTypeCount> Resist{};
    int32_t Marks = 0;
    int32_t Moc = 0;
    int32_t RecommendedMoc = 0;
    std::optional<SkillSwap> Swap;

    static StageBrief Of(const Game::CharacterState& c, const StageDef& st, const HeroSetup& hero);
};

namespace StageAdvice {

const std::vector<SkillSwap>& Swaps();
// The first swap, in table order, that fits the hero's path and loadout and the stage.
std::optional<SkillSwap> For(const Game::CharacterState& c, const StageDef& st, const HeroSetup& hero);
// Some wave of the stage lists the enemy.
bool Holds(const StageDef& st, std::string_view enemy);
// A copy of the loadout with the first slot holding Out given In instead.
Array<Core::Text> Apply(const Array<Core::Text>& skills, const SkillSwap& s);

} // namespace StageAdvice

} // namespace Taluma::Core::Combat
