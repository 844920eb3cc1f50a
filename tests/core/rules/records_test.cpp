// New records carry the values that the wire and the rules expect of a fresh object.
#include <gtest/gtest.h>

#include "core/rules/game/character_state.h"

using namespace Taluma::Core;

// Pins down the contents of a newly built character and the difference between null and empty in
// Text and List. A null Text counts as empty yet is unequal to "", and the first push makes a null
// List non-null.
TEST(Records, NewCharacterHasStartingValues) {
    Game::CharacterState c;
    EXPECT_EQ(c.Level, 1);
    EXPECT_EQ(c.Stats, (Array<int32_t>{5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(c.PathMastery, (Array<int32_t>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(c.Outfit, "worker");
    EXPECT_EQ(c.OutfitColors, (Array<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(c.AutoSalvage, -1);
    EXPECT_EQ(c.NextItemUid, 1);
    EXPECT_EQ(c.Equipped.size(), 9u);
    EXPECT_TRUE(c.Name.IsNull());
    EXPECT_FALSE(c.Inventory.IsNull());
    EXPECT_TRUE(c.Inventory.empty());
}

TEST(Records, NullAndEmptyStayApart) {
    Text null;
    Text empty("");
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(null.empty());
    EXPECT_FALSE(null == empty);
    List<int> none;
    EXPECT_TRUE(none.IsNull());
    none.push_back(3);
    EXPECT_FALSE(none.IsNull());
    // Only the tuple's type is inspected and the call is never run. Adding or removing a wire
    // field changes the count and must be matched here.
    EXPECT_EQ(std::tuple_size_v<decltype(Game::CharacterState::WireFields())>, 30u);
    EXPECT_EQ(std::tuple_size_v<decltype(Combat::HeroSetup::WireFields())>, 41u);
    EXPECT_EQ(std::tuple_size_v<decltype(Game::ChronicleState::WireFields())>, 23u);
}
