// The smith: step costs, chances with pity, the attempt with its draw, and transfers.
#include <gtest/gtest.h>
#include <limits>

#include "core/rules/items/forge.h"
#include "core/rules/items/inventory.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Items;
using Game::CharacterState;
using Game::ErrorCode;

namespace {

// Drives the smith's rules on hand-made characters: prices and chances first, then upgrades,
// refusals and transfers. Items are put straight into the inventory under fresh uids, and the
// later calls name them by uid. An attempt takes a generator from its caller, so the tests choose
// seeds and compare generator states to see how much was drawn. Refusals are compared with a copy
// of the whole character, as they must leave it as it was.
int32_t Own(CharacterState& c, const char* base, int level = 10, int upgrade = 0) {
    ItemState i;
    i.Uid = c.NextItemUid++;
    i.Base = base;
    i.Level = level;
    i.Upgrade = upgrade;
    c.Inventory.push_back(i);
    return i.Uid;
}

// Stage 5 is the lowest that opens the forge, and the purse is large enough that price only
// matters where a test lowers it.
CharacterState Smithy() {
    CharacterState c;
    c.HighestStage = 5;
    c.Materials = 100000;
    c.Gold = 10000000;
    return c;
}

} // namespace

TEST(Forge, CostsAndChances) {
    EXPECT_EQ(Forge::Materials(1, 1), 2);
    EXPECT_EQ(Forge::Gold(1, 1), 12);
    EXPECT_EQ(Forge::Materials(15, 40), 150);
    EXPECT_EQ(Forge::Gold(15, 40), 20250);
    // Each row is step, failed attempts, chance. One failure lifts step 7 from 0.9 to 1.0, and
    // nine on step 15 stop at 1. Steps 0 and 16 do not exist and have no chance.
    const std::tuple<int, int, double> chances[] = {{7, 0, 0.9}, {7, 1, 1.0}, {15, 3, 0.5}, {15, 9, 1.0},
                                                    {16, 0, 0},  {0, 0, 0},   {3, -2, 1.0}, {14, -5, 0.25}};
    for (auto [to, fails, chance] : chances)
        EXPECT_DOUBLE_EQ(Forge::Chance(to, fails), chance) << to << " " << fails;
    CharacterState c;
    c.HighestStage = 4;
    EXPECT_FALSE(Forge::Unlocked(c));
    c.HighestStage = 5;
    EXPECT_TRUE(Forge::Unlocked(c));
    ItemState plus3;
    plus3.Level = 10;
    plus3.Upgrade = 3;
    EXPECT_EQ(Forge::SalvageRefund(plus3), 12);
    ItemState target;
    target.Level = 10;
    const Forge::Cost cost = Forge::TransferCost(plus3, target);
    EXPECT_EQ(cost.Materials, 5);
    EXPECT_EQ(cost.Gold, 84);
    // The other way round there are no levels to move, from 0 to 3, and the price falls to its
    // floor of one material and no gold.
    const Forge::Cost none = Forge::TransferCost(target, plus3);
    EXPECT_EQ(none.Materials, 1);
    EXPECT_EQ(none.Gold, 0);
}

TEST(Forge, TransferCostOfReceivedLevelsStaysWithinTheSteps) {
    // A received item may carry any level; the price counts only the steps that exist.
    ItemState top;
    top.Level = 10;
    top.Upgrade = Forge::MaxUpgrade;
    ItemState target;
    target.Level = 10;
    const Forge::Cost real = Forge::TransferCost(top, target);
    ItemState huge = top;
    // With the lowest integer below, a plain subtraction of the two levels would overflow. The
    // levels have to be limited to the real steps first, which makes the price equal to that of a
    // full +15.
    huge.Upgrade = std::numeric_limits<int32_t>::max();
    ItemState below = target;
    below.Upgrade = std::numeric_limits<int32_t>::min();
    for (const ItemState& to : {target, below}) {
        const Forge::Cost cost = Forge::TransferCost(huge, to);
        EXPECT_EQ(cost.Materials, real.Materials);
        EXPECT_EQ(cost.Gold, real.Gold);
    }
    const Forge::Cost none = Forge::TransferCost(target, huge);
    EXPECT_EQ(none.Materials, 1);
    EXPECT_EQ(none.Gold, 0);
}

TEST(Forge, ASureStepStillDrawsItsRoll) {
    CharacterState c = Smithy();
    const int32_t uid = Own(c, "revolver_service");
    Rng rng(11, 2);
    // Starts in the same state as rng. After one Value call the two must agree again, which proves
    // the upgrade drew exactly one roll although its chance was 1. Later rolls therefore do not
    // depend on whether a step was sure.
    Rng twin(11, 2);
    bool success = false;
    EXPECT_EQ(Forge::Upgrade(c, uid, rng, success), ErrorCode::None);
    EXPECT_TRUE(success);
    twin.Value();
    EXPECT_EQ(rng.NextUInt(), twin.NextUInt());
    EXPECT_EQ(c.Materials, 100000 - 4);
    EXPECT_EQ(c.Gold, 10000000 - 30);
}

TEST(Forge, AFailedAttemptPaysMaterialsOnlyAndRaisesTheNextChance) {
    // Find a generator whose first roll fails a 0.9 step.
    uint64_t seed = 0;
    // The stream number 5 must match the generator made below, or the seed found here says nothing
    // about its first roll.
    while (Rng(seed, 5).Value() < 0.9)
        ++seed;
    CharacterState c = Smithy();
    const int32_t uid = Own(c, "work_coat", 10, 6);
    Rng rng(seed, 5);
    // Starts as the opposite of the expected result, so the check fails if Upgrade does not write
    // it.
    bool success = true;
    EXPECT_EQ(Forge::Upgrade(c, uid, rng, success), ErrorCode::None);
    EXPECT_FALSE(success);
    const ItemState& item = *Inventory::Find(c, uid);
    EXPECT_EQ(item.Upgrade, 6);
    EXPECT_EQ(item.UpgradeFails, 1);
    EXPECT_EQ(c.Materials, 100000 - Forge::Materials(7, 10));
    // Gold is taken on success only.
    EXPECT_EQ(c.Gold, 10000000);
    EXPECT_EQ(Forge::Chance(7, item.UpgradeFails), 1.0);
    // The one failure made this step sure, so the second attempt succeeds whatever the generator
    // gives, and success clears the count.
    EXPECT_EQ(Forge::Upgrade(c, uid, rng, success), ErrorCode::None);
    EXPECT_TRUE(success);
    EXPECT_EQ(Inventory::Find(c, uid)->UpgradeFails, 0);
}

TEST(Forge, UpgradeRefusalsInOrderChangeNothing) {
    CharacterState c = Smithy();
    const int32_t maxed = Own(c, "revolver_service", 10, 15);
    const int32_t ring = Own(c, "signet");
    const int32_t amulet = Own(c, "medallion");
    const int32_t buckler = Own(c, "buckler");
    const int32_t unknown = Own(c, "lost_base");
    const CharacterState rich = c;
    CharacterState locked = c;
    locked.HighestStage = 4;
    CharacterState poorMaterials = c;
    // Each poor copy lacks one thing and keeps plenty of the other, so only one refusal can apply.
    poorMaterials.Materials = 3;
    CharacterState poorGold = c;
    poorGold.Gold = 19;
    struct Case {
        CharacterState* C;
        int32_t Uid;
        ErrorCode Code;
    };
    // The order shows in the rows: the locked character asks for an item that does not exist and
    // still gets ForgeLocked, so the lock is checked before the lookup.
    Case cases[] = {
        {&locked, 999, ErrorCode::ForgeLocked},
        {&c, 999, ErrorCode::ItemNotFound},
        {&c, ring, ErrorCode::NothingToUpgrade},
        {&c, amulet, ErrorCode::NothingToUpgrade},
        {&c, unknown, ErrorCode::NothingToUpgrade},
        {&c, maxed, ErrorCode::MaxUpgrade},
        {&poorMaterials, buckler, ErrorCode::NotEnoughMaterials},
        {&poorGold, buckler, ErrorCode::NotEnoughGold},
    };
    for (Case& k : cases) {
        const CharacterState before = *k.C;
        Rng rng(1, 1);
        bool success = true;
        EXPECT_EQ(Forge::Upgrade(*k.C, k.Uid, rng, success), k.Code);
        EXPECT_FALSE(success);
        EXPECT_EQ(*k.C, before);
        EXPECT_EQ(rng.NextUInt(), Rng(1, 1).NextUInt()); // a refusal draws nothing
    }
    // The same buckler passes with a full purse, so the last two refusals above came from the
    // price alone.
    EXPECT_EQ(Forge::CanUpgrade(rich, Inventory::Find(rich, buckler)), ErrorCode::None);
}

TEST(Forge, TransferMovesTheLevelAndRefusesInOrder) {
    CharacterState c = Smithy();
    const int32_t sabre = Own(c, "sabre_cavalry", 10, 5);
    const int32_t revolver = Own(c, "revolver_service", 10, 0);
    const int32_t other = Own(c, "sabre_officer", 12, 5);
    const int32_t ring = Own(c, "signet");
    const int32_t bare = Own(c, "band_brass");
    const CharacterState before = c;
    // Both are at +5, so the target would gain nothing.
    EXPECT_EQ(Forge::Transfer(c, sabre, other), ErrorCode::BadRequest);
    EXPECT_EQ(Forge::Transfer(c, sabre, ring), ErrorCode::WrongSlot);
    EXPECT_EQ(Forge::Transfer(c, sabre, sabre), ErrorCode::ItemNotFound);
    EXPECT_EQ(Forge::Transfer(c, sabre, 77), ErrorCode::ItemNotFound);
    // The ring gets a level so that the refusal comes from its kind and not from having nothing to
    // move. It is set back below, or the comparison with before would fail.
    Inventory::Find(c, ring)->Upgrade = 2;
    EXPECT_EQ(Forge::Transfer(c, ring, bare), ErrorCode::NothingToUpgrade);
    Inventory::Find(c, ring)->Upgrade = 0;
    CharacterState locked = c;
    locked.HighestStage = 0;
    EXPECT_EQ(Forge::Transfer(locked, sabre, 77), ErrorCode::ForgeLocked);
    CharacterState poor = c;
    poor.Gold = 0;
    EXPECT_EQ(Forge::Transfer(poor, sabre, revolver), ErrorCode::NotEnoughGold);
    // Now both are missing and the materials are named, so they are checked before gold.
    poor.Materials = 0;
    EXPECT_EQ(Forge::Transfer(poor, sabre, revolver), ErrorCode::NotEnoughMaterials);
    EXPECT_EQ(c, before);

    // Taken before the transfer, which changes the levels the price is worked out from.
    const Forge::Cost cost = Forge::TransferCost(*Inventory::Find(c, sabre), *Inventory::Find(c, revolver));
    // Failures gathered on the target must not survive the transfer, since they belonged to its
    // old step.
    Inventory::Find(c, revolver)->UpgradeFails = 2;
    EXPECT_EQ(Forge::Transfer(c, sabre, revolver), ErrorCode::None);
    EXPECT_EQ(Inventory::Find(c, revolver)->Upgrade, 5);
    EXPECT_EQ(Inventory::Find(c, revolver)->UpgradeFails, 0);
    EXPECT_EQ(Inventory::Find(c, sabre)->Upgrade, 0);
    EXPECT_EQ(c.Materials, before.Materials - cost.Materials);
    EXPECT_EQ(c.Gold, before.Gold - cost.Gold);
}
