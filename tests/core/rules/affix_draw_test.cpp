// Affix draws: a new item's and a transmutation's offers stay the same, draw for draw, for a seed.
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

#include "core/rules/game/transmutation.h"
#include "core/rules/items/loot.h"

using namespace Taluma::Core;
using Items::Affix;
using Items::ItemKind;
using Items::ItemState;
using Items::Rarity;

namespace {

// Folds every affix's kind and the exact bits of its value, in order.
struct Digest {
    // The start of the running digest. The expected numbers in both tests depend on it and on the
    // multiplier below.
    uint64_t Value = 1469598103934665603ull;
    // The multiplication between two XORs makes the order of the values count. It wraps modulo
    // 2^64, which is defined for unsigned numbers.
    void Add(uint64_t v) {
        Value ^= v;
        Value *= 1099511628211ull;
    }
    void Add(const std::vector<Affix>& affixes) {
        // Adding the size first separates lists that would otherwise run together: two affixes
        // then one differ from one then two.
        Add(affixes.size());
        for (const Affix& a : affixes) {
            Add(static_cast<uint64_t>(a.Kind));
            // Takes the bits, not a rounded number, so a change in the last place shows.
            Add(std::bit_cast<uint64_t>(a.Value));
        }
    }
};

} // namespace

TEST(AffixDraw, NewItemsKeepTheirAffixesForASeed) {
    Digest d;
    const Rarity rarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic};
    const ItemKind kinds[] = {ItemKind::Weapon, ItemKind::Body, ItemKind::Ring};
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Rng rng(seed, 54);
        // The rarity changes with each seed and the kind with every third, so nine seeds in a row
        // cover all nine pairs. Seed 7 gives level 8, Rare and Ring.
        ItemState i = Items::Loot::Create(rng, static_cast<int32_t>(seed % 50) + 1, rarities[seed % 3],
                                          kinds[(seed / 3) % 3], 0, false);
        d.Add(i.Affixes);
    }
    // One item checked in the open: the digest tells that some draw changed, but not which.
    Rng first(7, 54);
    ItemState i = Items::Loot::Create(first, 30, Rarity::Epic, ItemKind::Weapon, 0, false);
    ASSERT_FALSE(i.Affixes.empty());
    EXPECT_EQ(static_cast<int>(i.Affixes[0].Kind), 31);
    EXPECT_EQ(i.Affixes[0].Value, 10.6);
    EXPECT_EQ(d.Value, 13803569447311666476ull);
}

TEST(AffixDraw, TransmutationOffersKeepTheirValuesForASeed) {
    Digest d;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Rng make(seed, 54);
        ItemState item = Items::Loot::Create(make, 25, Rarity::Rare, ItemKind::Hands, 0, false);
        // A generator apart from the one that made the item, so the number of draws in Create does
        // not shift those of Roll.
        Rng rng(seed * 31, 54);
        std::vector<Affix> offers = Game::Transmutation::Roll(rng, item);
        ASSERT_FALSE(offers.empty()) << seed;
        d.Add(offers);
    }
    EXPECT_EQ(d.Value, 6997992730107380766ull);
}
