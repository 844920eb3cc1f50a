// Path mastery and its memo of the mastery that goes with each hero level.
#include "core/rules/game/mastery.h"

#include <algorithm>
#include <atomic>

#include "core/rules/game/progression.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Game::Mastery {

// Keeps one mastery level and its progress per weapon path, in the character's PathMastery and
// PathMasteryXp arrays. Add turns earned experience into levels, reading them through the clamping
// Of and lengthening short arrays before it writes. AtLevel replays a hero's levelling through Add
// on a scratch character, and Backfill writes that result into the held path of a hero without
// mastery progress. The last functions derive a rank share and twist steps from a mastery level
// without touching the character.
Array<int32_t> NewLevels() {
    return Array<int32_t>(Paths, 1);
}

Items::WeaponPath Held(const CharacterState& c) {
    const Items::ItemState* weapon = Items::Inventory::Worn(c, Items::EquipSlot::Weapon);
    if (weapon != nullptr) {
        const Items::ItemBase* b = Items::ItemDB::Get(weapon->Base);
        // An item of another kind, or a path outside the known range, counts as no weapon, so the
        // cast below stays within the enum.
        if (b != nullptr && b->Kind == Items::ItemKind::Weapon && b->Path >= 0 && b->Path < Items::PathCount)
            return static_cast<Items::WeaponPath>(b->Path);
    }
    return Items::WeaponPath::Firearm;
}

int Of(const CharacterState& c, int path) {
    if (path < 0 || static_cast<size_t>(path) >= c.PathMastery.size())
        return 1;
    return std::clamp(c.PathMastery[static_cast<size_t>(path)], 1, Max);
}

int Highest(const CharacterState& c) {
    int best = 1;
    for (int p = 0; p < Paths; ++p)
        best = std::max(best, Of(c, p));
    return best;
}

int64_t XpToNext(int mastery) {
    if (mastery < 1 || mastery > Max - 1)
        return 0;
    // A hero need of 1000 at the same level gives a mastery need of 400.
    return Num::RoundLong(NeedShare * static_cast<double>(Progression::XpToNext(mastery)));
}

int Add(CharacterState& c, Items::WeaponPath path, int64_t earnedXp) {
    return Add(c, static_cast<int>(path), earnedXp);
}

int Add(CharacterState& c, int path, int64_t earnedXp) {
    if (path < 0 || path >= Paths || earnedXp <= 0)
        return 0;
    // A received state may carry short arrays; the path's entries are written below.
    if (c.PathMastery.size() < static_cast<size_t>(Paths))
        c.PathMastery.resize(Paths, 1);
    if (c.PathMasteryXp.size() < static_cast<size_t>(Paths))
        c.PathMasteryXp.resize(Paths, 0);
    const auto p = static_cast<size_t>(path);
    // Read once before the loop, so catch-up is measured against the best level at the start of
    // the call.
    const int best = Highest(c);
    int m = Of(c, path);
    int64_t b = 2 * c.PathMasteryXp[p]; // progress in half units
    int gained = 0;
    if (m == Max) {
        c.PathMastery[p] = Max;
        c.PathMasteryXp[p] = 0;
        return 0;
    }
    while (true) {
        const int64_t need2 = 2 * XpToNext(m);
        // With a best path of 40, a path at 29 counts double and one at 30 does not. The factor is
        // chosen again for each level, so it can drop to 1 midway.
        const int64_t factor = m < best - CatchUpGap ? CatchUpFactor : 1;
        const int64_t e = earnedXp * factor;
        // Strictly less: experience that exactly fills the need gains the level.
        if (e < need2 - b) {
            b += e;
            break;
        }
        ++gained;
        if (m == Max - 1) {
            m = Max;
            b = 0;
            break;
        }
        // The earned experience this level took, rounded up. A stored state may already hold
        // more than the need, and a negative rest divides toward zero, which is its ceiling.
        const int64_t rest = need2 - b;
        // With 15 half units missing and a factor of 2, the level takes (15 + 1) / 2 = 8 earned
        // points.
        earnedXp -= rest > 0 ? (rest + factor - 1) / factor : rest / factor;
        m += 1;
        b = 0;
        if (earnedXp <= 0)
            break;
    }
    c.PathMastery[p] = m;
    c.PathMasteryXp[p] = m == Max ? 0 : b / 2;
    return gained;
}

int AtLevel(int level) {
    const int l = std::clamp(level, 1, Progression::MaxLevel);
    // Two callers filling one entry at once store the same value.
    static std::atomic<int32_t> memo[Progression::MaxLevel + 1] = {};
    // Of returns at least 1, so 0 can mark an entry not yet filled.
    const int32_t known = memo[l].load(std::memory_order_relaxed);
    if (known > 0)
        return known;
    // All experience goes to one path, which is then the best one, so catch-up does not apply.
    CharacterState scratch;
    for (int i = 1; i < l; ++i)
        Add(scratch, Items::WeaponPath::Firearm, Progression::XpToNext(i));
    const int result = Of(scratch, Items::WeaponPath::Firearm);
    memo[l].store(result, std::memory_order_relaxed);
    return result;
}

bool Backfill(CharacterState& c) {
    if (c.Level < 2)
        return false;
    for (int32_t m : c.PathMastery)
        if (m > 1)
            return false;
    for (int64_t x : c.PathMasteryXp)
        if (x > 0)
            return false;
    const auto path = static_cast<size_t>(Held(c));
    if (c.PathMastery.size() < static_cast<size_t>(Paths))
        c.PathMastery.resize(Paths, 1);
    c.PathMastery[path] = AtLevel(c.Level);
    return true;
}

double Rank(int mastery, int unlock) {
    // Mastery 30 with an unlock at 12 gives 0.18; the cap is reached 60 levels above the unlock.
    return std::min(RankCap, static_cast<double>(std::max(0, mastery - unlock)) * RankPerLevel);
}

int TwistLevel(int mastery) {
    int n = 0;
    for (int step : TwistSteps)
        if (mastery >= step)
            ++n;
    return n;
}

// Returns the first step above the mastery, which relies on TwistSteps ascending: 25 gives 50, and
// 50 gives 0.
int NextTwistStep(int mastery) {
    for (int step : TwistSteps)
        if (step > mastery)
            return step;
    return 0;
}

} // namespace Taluma::Core::Game::Mastery
