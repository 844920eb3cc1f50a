// New items and what a won stage or an idle chest drops: the rarity roll, the kind and base,
// the legendary effect, the affix rolls, the boss guarantee, and what an item salvages for.
// Every decision is a draw from the one generator passed in, in a fixed order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/items/item_db.h"
#include "core/rules/rng.h"

namespace Taluma::Core::Items::Loot {

inline constexpr double RarityWeights[RarityCount] = {60, 28, 10, 1.8, 0.2};
inline constexpr Rarity MaxRarity = Rarity::Legendary;
inline constexpr double SalvageFactor[RarityCount] = {1, 2, 5, 15, 50};

struct KindWeight {
    ItemKind Kind;
    int32_t Weight;
};
inline constexpr KindWeight KindWeights[KindCount] = {
    {ItemKind::Weapon, 15}, {ItemKind::Offhand, 9}, {ItemKind::Head, 11},   {ItemKind::Body, 12},
    {ItemKind::Hands, 11},  {ItemKind::Feet, 11},   {ItemKind::Amulet, 10}, {ItemKind::Ring, 18}};
inline constexpr int KindWeightTotal = 97;

inline constexpr double BossLegendaryBase = 0.02;
inline constexpr double BossLegendaryStep = 0.0025;
inline constexpr int BossLegendarySure = 40;
inline constexpr double StageDropChance = 0.25;
inline constexpr double HeldPathShare = 2.0 / 3.0;
inline constexpr double LuckBonusCap = 0.15;

int64_t SalvageValue(const ItemState& i);
double BossLegendaryChance(int32_t without);
double LuckBonus(int32_t luck, int32_t level);
// One draw, whatever the floor; a floor above Legendary gives Legendary.
Rarity RollRarity(Rng& rng, int32_t region, double luckBonus, Rarity floor);
ItemKind PickKind(Rng& rng);
// A new item, not yet owned (uid 0). held is the worn weapon's path, or negative for none.
ItemState Create(Rng& rng, int32_t level, Rarity rarity, std::optional<ItemKind> kind, int32_t held,
                 bool ofHeld);
// The stage's own drop, then the first-clear item. Counts the bosses in a row without a
// legendary in c when it is given.
std::vector<ItemState> StageDrops(Rng& rng, const Combat::StageDef& stage, bool firstClear, int32_t luck,
                                  int32_t held, int32_t heroLevel, Game::CharacterState* c);
std::vector<ItemState> ChestDrops(Rng& rng, int32_t minutes, int32_t highestStage, int32_t luck,
                                  int32_t held);

} // namespace Taluma::Core::Items::Loot
