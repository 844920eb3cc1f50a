// The items an idle chest claim drops: one per two full hours.
#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/rules/items/loot.h"

namespace Taluma::Core::Items {

// Turns idle minutes into freshly rolled items at the level and region of the highest stage, with
// anything below stage 1 counted as stage 1.
std::vector<ItemState> Loot::ChestDrops(Rng& rng, int32_t minutes, int32_t highestStage, int32_t luck,
                                        int32_t held) {
    const int32_t stage = std::max(1, highestStage);
    const int32_t level = Combat::Campaign::PlayerLevel(stage);
    const int32_t region = Combat::Campaign::Region(stage);
    const double luckBonus = LuckBonus(luck, level);
    std::vector<ItemState> drops;
    if (minutes < 120)
        return drops;
    // Integer division drops the unfinished part: 359 minutes give two items, 240 also two.
    for (int32_t n = 0; n < minutes / 120; ++n) {
        const Rarity rarity = RollRarity(rng, region, luckBonus, Rarity::Common);
        drops.push_back(Create(rng, level, rarity, std::nullopt, held, false));
    }
    return drops;
}

} // namespace Taluma::Core::Items
