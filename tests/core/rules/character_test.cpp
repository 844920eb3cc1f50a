// The character's shared queries: name confirmation, item lookup, and making a received
// character safe to use.
#include <gtest/gtest.h>

#include "core/rules/game/character_fit.h"
#include "core/rules/items/inventory.h"

using namespace Taluma::Core;
using Game::CharacterState;

// Pins how a typed name is matched, how items are found by uid, and how Pad brings a character's
// arrays to the length the rules index, or refuses the character. The last two meet in Equipped,
// which holds item uids: Pad fills missing slots with 0, so a lookup must never take 0 for an
// item.
TEST(SameName, IgnoresCaseAndRunsOfSpacesOnly) {
    struct Case {
        const char* Typed;
        Text Name;
        bool Same;
    };
    // Case is ignored beyond ASCII too, and spaces at the ends are dropped. A tab is not a space,
    // so that name differs.
    const Case cases[] = {
        {"jan kowalski", "Jan Kowalski", true},
        {"  JAN   kowalski ", "Jan Kowalski", true},
        {"ŁUCJA ŻÓŁĆ", "Łucja żółć", true},
        {"NGUYỄN ĐỨC", "Nguyễn Đức", true},
        {"ΆΝΝΑ", "Άννα", true},
        {"ӘЛИЯ", "Әлия", true},
        {"ԱՐԱ", "Արա", true},
        {"jan\tkowalski", "Jan Kowalski", false},
        {"jan", "Jan Kowalski", false},
        {"", Text(""), false},
        {"", Text::Null(), false},
        {"  ", Text("  "), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::GameRules::SameName(c.Typed, c.Name), c.Same) << c.Typed;
}

TEST(Inventory, FindNeedsAPositiveUid) {
    CharacterState c;
    Items::ItemState a;
    a.Uid = 0;
    Items::ItemState b;
    b.Uid = -3;
    Items::ItemState d;
    d.Uid = 4;
    // Items with uid 0 and -3 really are in the list, so the null results below come from the uid
    // being refused and not from a missing item.
    c.Inventory = {a, b, d};
    c.Equipped[2] = 4;
    EXPECT_EQ(Items::Inventory::Find(c, 0), nullptr);
    EXPECT_EQ(Items::Inventory::Find(c, -3), nullptr);
    // The pointer leads into the character's own inventory, not to a copy.
    EXPECT_EQ(Items::Inventory::Find(c, 4), &c.Inventory[2]);
    EXPECT_TRUE(Items::Inventory::IsWorn(c, 4));
    EXPECT_FALSE(Items::Inventory::IsWorn(c, 0));
    EXPECT_EQ(Items::Inventory::Worn(c, Items::EquipSlot::Head), &c.Inventory[2]);
    // Slots run from 0 to 8; a cast value outside them gives null instead of an index past the
    // array.
    EXPECT_EQ(Items::Inventory::Worn(c, static_cast<Items::EquipSlot>(9)), nullptr);
    EXPECT_EQ(Items::Inventory::Worn(c, static_cast<Items::EquipSlot>(-1)), nullptr);
}

TEST(CharacterFit, PadsShortArraysAndRefusesWhatTheRulesCannotIndex) {
    CharacterState c;
    // Null, empty, short and longer arrays are mixed, as each has to come out indexable.
    c.Stats = Array<int32_t>::Null();
    c.Equipped = Array<int32_t>{7};
    c.PathMastery = Array<int32_t>{3, 4};
    c.PathMasteryXp = Array<int64_t>::Empty();
    c.OutfitColors = Array<int32_t>::Null();
    c.Chronicle.ItemsFound = Array<int32_t>{1, 2, 3, 4, 5, 6};
    c.Loadouts = {Combat::PathLoadout{3, Array<Text>{"slash"}}};
    EXPECT_TRUE(Game::CharacterFit::Pad(c));
    // The filler depends on the array: 5 for stats, 0 for slots, 1 for mastery, -1 for colours.
    // Entries already there stay in front.
    EXPECT_EQ(c.Stats, (Array<int32_t>{5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(c.Equipped, (Array<int32_t>{7, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c.PathMastery, (Array<int32_t>{3, 4, 1, 1, 1, 1}));
    EXPECT_EQ(c.PathMasteryXp.size(), 6u);
    EXPECT_EQ(c.OutfitColors, (Array<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(c.Chronicle.ItemsFound.size(), 6u); // longer arrays keep their entries
    EXPECT_EQ(c.Loadouts[0].Skills.size(), 4u);
    EXPECT_EQ(c.Loadouts[0].Skills[0], "slash");

    CharacterState bad;
    Items::ItemState i;
    i.Uid = 1;
    // A bad value is refused, not clamped. Each case uses a fresh character, so only that one
    // value can cause the refusal.
    i.Rarity = static_cast<Items::Rarity>(7);
    bad.Inventory = {i};
    EXPECT_FALSE(Game::CharacterFit::Pad(bad));
    CharacterState medal;
    medal.Rift.Medal = -1;
    EXPECT_FALSE(Game::CharacterFit::Pad(medal));
    CharacterState level;
    level.Level = 0;
    EXPECT_FALSE(Game::CharacterFit::Pad(level));
}
