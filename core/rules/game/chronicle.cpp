// Counting the hero's lifetime record.
#include "core/rules/game/chronicle.h"

#include <algorithm>

#include "core/rules/combat/combat_sim.h"

namespace Taluma::Core::Game::Chronicle {

// Adds fights, income, drops and other deeds to the hero's running totals. The other functions
// reach the record through Of, which first gives ItemsFound its full length, so counting by rarity
// can index it directly. No function remembers which events it has counted: reporting the same
// event twice counts it twice.
ChronicleState& Of(CharacterState& c) {
    ChronicleState& k = c.Chronicle;
    k.Bestiary.MarkPresent();
    constexpr size_t Rarities = Items::RarityCount;
    // Counts already there survive the rebuild: 4, 2 becomes 4, 2, 0, 0, 0. Entries beyond the
    // last rarity are dropped.
    if (k.ItemsFound.IsNull() || k.ItemsFound.size() != Rarities) {
        Array<int32_t> found(Rarities, 0);
        for (size_t i = 0; i < std::min(Rarities, k.ItemsFound.size()); ++i)
            found[i] = k.ItemsFound[i];
        k.ItemsFound = std::move(found);
    }
    return k;
}

void Fight(CharacterState& c, const Combat::CombatSim& sim, bool won, bool rift) {
    ChronicleState& k = Of(c);
    // The rift test comes first, so the won flag is ignored for a rift run.
    if (rift)
        k.RiftRuns += 1;
    else if (won)
        k.Wins += 1;
    else
        k.Losses += 1;
    k.FightTicks += sim.Tick;
    k.HandDodges += sim.HandDodges;
    for (const Combat::KilledEnemy& kill : sim.Kills) {
        k.Kills += 1;
        // A kill without a definition still counts in Kills, but has neither a rank nor an id to
        // file it under.
        if (kill.Def == nullptr)
            continue;
        if (kill.Def->Rank == Combat::EnemyRank::Elite)
            k.EliteKills += 1;
        else if (kill.Def->Rank == Combat::EnemyRank::Boss)
            k.BossKills += 1;
        const auto entry =
            std::ranges::find_if(k.Bestiary, [&](const KillCount& e) { return e.Id == kill.Def->Id; });
        if (entry != k.Bestiary.end())
            entry->Count += 1;
        else
            k.Bestiary.push_back(KillCount{kill.Def->Id, 1});
    }
}

void Earned(CharacterState& c, int64_t xp, int64_t gold, int64_t materials) {
    ChronicleState& k = Of(c);
    // Negative amounts count as 0, so a loss never lowers the lifetime totals.
    k.XpEarned += std::max<int64_t>(0, xp);
    k.GoldEarned += std::max<int64_t>(0, gold);
    k.MaterialsEarned += std::max<int64_t>(0, materials);
}

void Found(CharacterState& c, std::span<const Items::ItemState> drops) {
    ChronicleState& k = Of(c);
    // The rarity serves as an index below, so a drop with an invalid one is passed over.
    for (const Items::ItemState& i : drops)
        if (Items::IsValid(i.Rarity))
            k.ItemsFound[static_cast<size_t>(i.Rarity)] += 1;
}

void Chest(CharacterState& c, bool fast) {
    ChronicleState& k = Of(c);
    (fast ? k.FastLoots : k.ChestsClaimed) += 1;
}

void Quest(CharacterState& c, bool casket) {
    ChronicleState& k = Of(c);
    k.QuestsDone += 1;
    if (casket)
        k.Caskets += 1;
}

void Upgrade(CharacterState& c, bool success) {
    ChronicleState& k = Of(c);
    (success ? k.Upgrades : k.UpgradesFailed) += 1;
}

void Brewed(CharacterState& c, int count) {
    Of(c).ElixirsBrewed += std::max(0, count);
}

void Drunk(CharacterState& c) {
    Of(c).ElixirsDrunk += 1;
}

void Transmuted(CharacterState& c) {
    Of(c).Transmutes += 1;
}

void RiftGold(CharacterState& c, Combat::RiftMedal medal, Combat::RiftMedal held) {
    ChronicleState& k = Of(c);
    // Only a step up to gold counts: gold over a held silver adds one, gold over a held gold adds
    // nothing.
    if (medal == Combat::RiftMedal::Gold &&
        static_cast<int32_t>(held) <= static_cast<int32_t>(Combat::RiftMedal::Silver))
        k.RiftGolds += 1;
}

} // namespace Taluma::Core::Game::Chronicle
