// Spending, resetting and repairing passive ranks, and what they give the hero.
#include <algorithm>
#include <set>

#include "core/rules/game/idle_chest.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Game::PassiveDB {

using Items::WeaponPath;

namespace {

// Spends, refunds and repairs the passive ranks stored in the character's Passives list, and
// applies them to a hero. Points are not stored: Free derives them from the path's mastery and the
// ranks already spent, so removing entries is what gives points back. Add changes the list after
// CanAdd agrees, while Reset also takes gold. AddAffixes and ApplySpecials then read the list, the
// first for affix sums and the second for reload, bonuses and keystone effects.
bool OfPath(const PassiveRank& r, int path) {
    const PassiveNode* n = Get(r.Node);
    return n != nullptr && n->Path == path;
}

// Drops entries that name no known node or a node of the path.
void DropPathAndUnknown(CharacterState& c, int path) {
    std::erase_if(c.Passives,
                  [&](const PassiveRank& r) { return Get(r.Node) == nullptr || OfPath(r, path); });
    c.Passives.MarkPresent();
}

} // namespace

int RankOf(const CharacterState& c, std::string_view node) {
    for (const PassiveRank& r : c.Passives)
        if (r.Node == node)
            return r.Rank;
    return 0;
}

int Points(const CharacterState& c, WeaponPath path) {
    // Mastery 25 gives 12 points, mastery 1 gives none, and mastery 100 reaches the cap of 50.
    return std::min(MaxPoints, Mastery::Of(c, path) / PointEvery);
}

int Spent(const CharacterState& c, WeaponPath path) {
    int sum = 0;
    // Walks the tree rather than the list, so entries of unknown nodes cost nothing.
    for (const PassiveNode& n : Tree(path))
        sum += RankOf(c, n.Id);
    return sum;
}

int Free(const CharacterState& c, WeaponPath path) {
    // Can be negative when the stored ranks exceed what the mastery allows, which is why CanAdd
    // tests for zero or less.
    return Points(c, path) - Spent(c, path);
}

int Above(const CharacterState& c, const PassiveNode& node) {
    int sum = 0;
    for (const PassiveNode& n : Tree(node.Path))
        if (n.Branch == node.Branch && n.Row < node.Row)
            sum += RankOf(c, n.Id);
    return sum;
}

const PassiveNode* Keystone(const CharacterState& c, WeaponPath path) {
    for (const PassiveNode& n : Tree(path))
        if (n.Kind == PassiveKind::Keystone && RankOf(c, n.Id) > 0)
            return &n;
    return nullptr;
}

ErrorCode CanAdd(const CharacterState& c, const PassiveNode* node) {
    if (node == nullptr)
        return ErrorCode::BadRequest;
    if (RankOf(c, node->Id) >= node->MaxRank)
        return ErrorCode::BadRequest;
    const auto path = static_cast<WeaponPath>(node->Path);
    if (Free(c, path) <= 0)
        return ErrorCode::NotEnoughPoints;
    // The row is checked first because it indexes Require. A node in row 3 needs 7 ranks in rows
    // 0..2 of its branch.
    if (node->Row < 0 || node->Row >= Rows || Above(c, *node) < Require[node->Row])
        return ErrorCode::PassiveLocked;
    // A hero holds at most one keystone per path, so a second waits until the path is reset.
    if (node->Kind == PassiveKind::Keystone && Keystone(c, path) != nullptr)
        return ErrorCode::PassiveLocked;
    return ErrorCode::None;
}

ErrorCode Add(CharacterState& c, std::string_view nodeId) {
    const PassiveNode* node = Get(nodeId);
    // An unknown id gives a null node, which CanAdd refuses, so node can be used below.
    const ErrorCode code = CanAdd(c, node);
    if (code != ErrorCode::None)
        return code;
    // Raises the first matching entry, the same one RankOf reads; a second entry for the node
    // would not be counted.
    for (PassiveRank& r : c.Passives)
        if (r.Node == node->Id) {
            r.Rank += 1;
            return ErrorCode::None;
        }
    c.Passives.push_back(PassiveRank{node->Id, 1});
    return ErrorCode::None;
}

int64_t ResetCost(const CharacterState& c, WeaponPath path) {
    // With 10 ranks spent and 4 gold per monster, the cost is 10 * 4 * 5 = 200. It grows with the
    // hero's level.
    return static_cast<int64_t>(Spent(c, path)) * IdleChest::MonsterGold(c.Level) * ResetKillsPerPoint;
}

ErrorCode Reset(CharacterState& c, WeaponPath path) {
    // Refused when nothing is spent, since there would be nothing to give back.
    if (Spent(c, path) == 0)
        return ErrorCode::BadRequest;
    const int64_t cost = ResetCost(c, path);
    if (c.Gold < cost)
        return ErrorCode::NotEnoughGold;
    c.Gold -= cost;
    // The cost was computed from the ranks, so they are dropped after the payment. Other paths
    // keep theirs.
    DropPathAndUnknown(c, static_cast<int>(path));
    return ErrorCode::None;
}

void Clean(CharacterState& c) {
    std::set<std::string, std::less<>> seen;
    std::erase_if(c.Passives, [&](const PassiveRank& r) {
        // The order of tests matters: an entry without ranks is dropped before its node is marked
        // as seen, so a later valid entry for that node survives.
        return Get(r.Node) == nullptr || r.Rank <= 0 || !seen.insert(r.Node.str()).second;
    });
    for (PassiveRank& r : c.Passives)
        r.Rank = std::min(r.Rank, Get(r.Node)->MaxRank);
    c.Passives.MarkPresent();
}

void AddAffixes(const CharacterState& c, WeaponPath weapon, int offhandPath, std::span<double> sum) {
    for (const PassiveRank& r : c.Passives) {
        const PassiveNode* n = Get(r.Node);
        if (n == nullptr || n->Kind != PassiveKind::Affix)
            continue;
        const auto kind = static_cast<size_t>(n->Affix);
        // An affix without a slot in the caller's sum is skipped instead of written past its end.
        if (kind >= sum.size())
            continue;
        double factor;
        // Tested before the offhand, so when both weapons share a path its ranks count once, in
        // full.
        if (n->Path == static_cast<int>(weapon))
            factor = 1;
        else if (n->Path == offhandPath)
            factor = OffhandShare;
        else
            continue;
        // Five ranks on the weapon's path add one average affix of the hero's level; three on the
        // offhand's add 0.5 * 3 * 0.2 = 0.3 of one.
        const double average = Items::AffixDB::Get(n->Affix)->Average(c.Level);
        sum[kind] =
            sum[kind] + factor * static_cast<double>(std::min(r.Rank, n->MaxRank)) * RankShare * average;
    }
}

void ApplySpecials(const CharacterState& c, WeaponPath weapon, Combat::HeroSetup& hero) {
    // Call this once per built hero: the effects are replaced, but the bonuses add to what the
    // hero already has and the reload shrinks again.
    Array<Core::Text> effects = Array<Core::Text>::Empty();
    for (const PassiveNode& n : Tree(weapon)) {
        const int r = std::min(RankOf(c, n.Id), n.MaxRank);
        if (r <= 0)
            continue;
        switch (n.Kind) {
        case PassiveKind::Reload: {
            // Each rank takes 5% off, so 5 ranks turn 40 ticks into 30. The result stays at least
            // 1.
            const double share = static_cast<double>(r) * -ReloadPerRank + 1;
            hero.ReloadTicks = std::max(1, Num::RoundInt(share * static_cast<double>(hero.ReloadTicks)));
            break;
        }
        case PassiveKind::Counter:
            hero.CounterBonus += CounterPerRank * r;
            break;
        case PassiveKind::Garda:
            hero.GardaTicks += GardaTicksPerRank * r;
            break;
        case PassiveKind::Wound:
            hero.OpenBonus += WoundPerRank * r;
            break;
        case PassiveKind::Keystone:
            effects.push_back(Core::Text(n.Effect));
            break;
        case PassiveKind::Affix:
            break;
        }
    }
    hero.Effects = std::move(effects);
}

void SpendReference(CharacterState& c, WeaponPath path) {
    const auto tree = Tree(path);
    if (tree.empty())
        return;
    // Old ranks of the path would use up points and distort the spread, so they go first. The
    // mastery must already be set, since the points come from it.
    DropPathAndUnknown(c, static_cast<int>(path));
    // Filling rows from the top meets the requirements of later rows. With 50 points and five
    // ranks a node, rows 0..2 take 45 and the last five go into row 3.
    for (int row = 0; row < KeystoneRow; ++row)
        for (int pass = 0; pass < SmallRanks; ++pass)
            for (int branch = 0; branch < Branches; ++branch) {
                const int at = branch * Rows + row;
                // Once points run out, Add refuses and changes nothing, so its result can be
                // ignored.
                Add(c, tree[static_cast<size_t>(at)].Id);
            }
}

} // namespace Taluma::Core::Game::PassiveDB
