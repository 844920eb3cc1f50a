// Making items and the drops of a won stage.
#include "core/rules/items/loot.h"

#include <algorithm>

#include "core/rules/items/affix_db.h"
#include "core/rules/items/forge.h"
#include "core/rules/items/legendary_db.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Items::Loot {

// Makes items out of one stream of random numbers. StageDrops decides how many items a stage gives
// and how rare they are, and Create then settles kind, base, legendary effect and affixes, in that
// order. All draws come from the same Rng, so adding, removing or moving one changes the results
// after it. SalvageValue stands apart and draws nothing: it prices an item by rarity and level and
// adds the forge's refund.
int64_t SalvageValue(const ItemState& i) {
    // Dividing as double keeps the tenths: level 15 gives 2.5, so a Rare item is worth 5 * 2.5 =
    // 12.5 before rounding and refund.
    const double level = static_cast<double>(i.Level) / 10 + 1;
    const double value = SalvageFactor[ItemBalance::RarityIndex(i.Rarity)] * level;
    return Num::RoundLong(value) + Forge::SalvageRefund(i);
}

double BossLegendaryChance(int32_t without) {
    // The argument counts the bosses before this one, so after 39 misses the 40th is certain. Ten
    // misses give 0.02 + 10 * 0.0025 = 0.045.
    if (without >= BossLegendarySure - 1)
        return 1.0;
    return BossLegendaryBase + BossLegendaryStep * static_cast<double>(std::max(0, without));
}

double LuckBonus(int32_t luck, int32_t level) {
    if (luck <= 0)
        return 0;
    const double top = static_cast<double>(luck) * LuckBonusCap;
    // Luck is on both sides of the fraction, so the bonus nears 0.15 without reaching it; luck 50
    // at level 4 gives 7.5 / 100 = 0.075.
    const double bottom = static_cast<double>(luck + 30) + static_cast<double>(level) * 5;
    return top / bottom;
}

Rarity RollRarity(Rng& rng, int32_t region, double luckBonus, Rarity floor) {
    const double boost = (1 + luckBonus) * (static_cast<double>(region - 1) * 0.15 + 1);
    // A floor below Common is not allowed; start at Common rather than read before the table.
    const int from = std::max(0, static_cast<int>(floor));
    double weights[RarityCount] = {};
    double total = 0;
    for (int r = from; r < RarityCount; ++r) {
        // Common keeps its plain weight, so a larger boost shifts the odds away from it. With a
        // floor above Common the boost scales all weights alike and their shares stay the same.
        weights[r] = r == 0 ? RarityWeights[0] : RarityWeights[r] * boost;
        total += weights[r];
    }
    const double u = rng.Value();
    double x = total * u;
    for (int r = from; r < RarityCount; ++r) {
        // With boost 1 and floor Common, u = 0.9 starts x at 90; it falls to 30, 2, then -8, which
        // picks Rare.
        x = x - weights[r];
        if (x < 0)
            return static_cast<Rarity>(r);
    }
    // Reached when the floor leaves no rarity to try, or when rounding keeps x from going below
    // zero.
    return MaxRarity;
}

ItemKind PickKind(Rng& rng) {
    int r = rng.Next(KindWeightTotal);
    for (const KindWeight& k : KindWeights) {
        // A draw of 20 goes to 5 after Weapon and to -4 after Offhand, so it picks Offhand.
        r -= k.Weight;
        if (r < 0)
            return k.Kind;
    }
    return ItemKind::Ring;
}

ItemState Create(Rng& rng, int32_t level, Rarity rarity, std::optional<ItemKind> kind, int32_t held,
                 bool ofHeld) {
    const int32_t l = std::max(1, level);
    ItemKind k = kind ? *kind : PickKind(rng);
    std::vector<const ItemBase*> list = ItemDB::Droppable(k, l, ItemDB::AnyPath);
    bool fallback = false;
    if (list.empty()) {
        // k changes along with the list because the affix pool below is chosen by k. A ring base
        // must exist at this level, or there is nothing to index.
        k = ItemKind::Ring;
        list = ItemDB::Droppable(k, l, ItemDB::AnyPath);
        fallback = true;
    }
    const std::vector<const ItemBase*>* chosen = &list;
    std::vector<const ItemBase*> mine;
    std::vector<const ItemBase*> other;
    if (!fallback && held >= 0 && (k == ItemKind::Weapon || k == ItemKind::Offhand)) {
        // Splitting keeps the order of Droppable within each half, and the base is picked by
        // index. An offhand without a path has Path -1 and lands in other.
        for (const ItemBase* b : list)
            (b->Path == held ? mine : other).push_back(b);
        if (ofHeld) {
            if (!mine.empty())
                chosen = &mine;
        } else {
            const double u = rng.Value();
            if (u < HeldPathShare)
                chosen = mine.empty() ? &list : &mine;
            else
                chosen = other.empty() ? &list : &other;
        }
    }
    const int index = rng.Next(static_cast<int>(chosen->size()));
    const ItemBase* base = (*chosen)[static_cast<size_t>(index)];

    ItemState item;
    item.Base = base->Id;
    item.Level = l;
    item.Rarity = rarity;
    if (rarity == Rarity::Legendary) {
        item.Effect = LegendaryDB::Roll(rng, base);
        // The lowering must come before the affix rolls: the item then rolls in Epic's range, 0.9
        // to 1.2, instead of 1.0 to 1.3.
        if (item.Effect.IsNull())
            item.Rarity = Rarity::Epic;
    }
    std::vector<const AffixDef*> pool = AffixDB::For(k);
    const int r = ItemBalance::RarityIndex(item.Rarity);
    const int count = std::min(ItemBalance::AffixCount[r], static_cast<int>(pool.size()));
    const double low = ItemBalance::RollMin[r];
    const double high = ItemBalance::RollMax[r];
    for (int n = 0; n < count; ++n) {
        item.Affixes.push_back(AffixDB::Draw(rng, pool, low, high, l));
    }
    return item;
}

std::vector<ItemState> StageDrops(Rng& rng, const Combat::StageDef& stage, bool firstClear, int32_t luck,
                                  int32_t held, int32_t heroLevel, Game::CharacterState* c) {
    const int32_t level = std::max(1, stage.PlayerLevel > 0 ? stage.PlayerLevel : stage.Level);
    const double luckBonus = LuckBonus(luck, level);
    const bool special = held >= 0 && firstClear && (stage.Boss || stage.Elite);
    // The guaranteed weapon of the held path is made no higher than the hero's own level, while
    // other drops keep the stage's level.
    const int32_t wearLevel = std::max(1, std::min(level, heroLevel));
    std::vector<ItemState> drops;
    if (stage.Boss || stage.Elite) {
        Rarity rarity;
        if (stage.Boss) {
            const double chance = BossLegendaryChance(c != nullptr ? c->BossesWithoutLegendary : 0);
            const double u = rng.Value();
            rarity = u < chance ? Rarity::Legendary : Rarity::Epic;
        } else {
            rarity = RollRarity(rng, stage.Region, luckBonus, Rarity::Rare);
        }
        if (special)
            drops.push_back(Create(rng, wearLevel, rarity, ItemKind::Weapon, held, true));
        else
            drops.push_back(Create(rng, level, rarity, std::nullopt, held, false));
    } else {
        const double u = rng.Value();
        if (u < StageDropChance) {
            const Rarity rarity = RollRarity(rng, stage.Region, luckBonus, Rarity::Common);
            drops.push_back(Create(rng, level, rarity, std::nullopt, held, false));
        }
    }
    if (firstClear) {
        const Rarity rarity = RollRarity(rng, stage.Region, luckBonus, Rarity::Uncommon);
        drops.push_back(Create(rng, level, rarity, std::nullopt, held, false));
    }
    if (stage.Boss && c != nullptr) {
        // Looks at the finished items, since Create may have turned a Legendary into an Epic. A
        // legendary first-clear item resets the count too.
        const bool legendary =
            std::ranges::any_of(drops, [](const ItemState& i) { return i.Rarity == Rarity::Legendary; });
        c->BossesWithoutLegendary = legendary ? 0 : c->BossesWithoutLegendary + 1;
    }
    return drops;
}

} // namespace Taluma::Core::Items::Loot
