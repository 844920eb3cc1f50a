// Enemy curves from the firearm reference hero, with a memo of one reference hero per level.
#include <algorithm>
#include <mutex>

#include "core/rules/combat/reference_hero.h"

namespace Taluma::Core::Combat::CombatBalance {

namespace {

struct RefValues {
    double Dps = 0;
    double Hp = 0;
    double Mit = 0;
};

// Filled one level at a time: looked up under the lock, built outside it (a build takes a
// whole reference character), stored under it again. Two threads may build the same level;
// both write the same values.
std::mutex MemoLock;
std::array<RefValues, MaxLevel + 1> Memo;

RefValues Ref(int32_t level) {
    const int32_t index = std::clamp(level, 1, MaxLevel);
    {
        std::lock_guard lock(MemoLock);
        if (Memo[index].Dps > 0)
            return Memo[index];
    }
    const HeroSetup h = HeroBuilder::Reference(index, Items::WeaponPath::Firearm);
    RefValues v;
    v.Hp = h.MaxHp;
    v.Mit = h.Def <= 0 ? 0 : h.Def / (h.Def + 50 + 10 * index);
    // The 12 is the formula's own swing length, not the weapon's.
    v.Dps = h.Atk * (12.0 / h.AttackTicks) * DpsFactor * (1 + h.CritChance * (h.CritMultiplier - 1));
    std::lock_guard lock(MemoLock);
    Memo[index] = v;
    return v;
}

} // namespace

double Kit(int32_t level) {
    const double rise =
        std::clamp(static_cast<double>(level - KitRiseFrom) / (KitFullLevel - KitRiseFrom), 0.0, 1.0);
    return rise * (1 - KitStart) + KitStart;
}

double FullSpread(int32_t level) {
    return std::clamp(static_cast<double>(level - (FullSpreadFrom - 1)) / FullSpreadLevels, 0.0, 1.0);
}

double RefPrimary(int32_t level) {
    return (2 + ExtraPrimary * FullSpread(level)) * (level - 1) + 5;
}

double RefVitality(int32_t level) {
    return (1.5 + ExtraVitality * FullSpread(level)) * (level - 1) + 5;
}

double RefDps(int32_t level) {
    return Ref(level).Dps;
}

double RefHp(int32_t level) {
    return Ref(level).Hp;
}

double RefMitigation(int32_t level) {
    return Ref(level).Mit;
}

double EnemyDef(int32_t level) {
    return EnemyDefPerLevel * level;
}

double EnemyHp(int32_t level) {
    const int32_t d = EnemyDefPerLevel * level;
    const double m = d < 1 ? 0 : static_cast<double>(d) / (d + 50 + 10 * level);
    return RefDps(level) * SecondsPerKill * Kit(level) / (1 - m);
}

double EnemyDps(int32_t level) {
    return RefHp(level) * EnemyDpsShare / (1 - RefMitigation(level));
}

} // namespace Taluma::Core::Combat::CombatBalance
