// The kit registry builds a kit on its first ask, from any thread.
#include <future>
#include <gtest/gtest.h>

#include "art/arena/arena_kits.h"
#include "game/arena/arena_def.h"
#include "game/arena/arena_stage.h"

using namespace Taluma;

TEST(ArenaKits, EveryRegionsKitByTheIdItsLookNames) {
    for (const auto& look : Game::Arena::ArenaDef::Looks()) {
        const auto kit = Art::Arena::KitById(look.Kit);
        ASSERT_NE(kit, nullptr) << look.Kit;
        EXPECT_EQ(kit->Id, look.Kit);
        EXPECT_TRUE(Art::Arena::KitBuilt(look.Kit));
        // Built once: every ask gives the same kit.
        EXPECT_EQ(Art::Arena::KitById(look.Kit), kit);
    }
    EXPECT_EQ(Art::Arena::KitIds().size(), Game::Arena::ArenaDef::Looks().size());
    EXPECT_EQ(Art::Arena::KitById("no_such_kit"), nullptr);
    EXPECT_FALSE(Art::Arena::KitBuilt("no_such_kit"));
}

// Two threads building kits at once, the same and another (the shared paints, meshes and pools),
// as the warm-up and a press may: each kit is built once, and the sanitizers see the rest.
TEST(ArenaKits, KitsAskedFromTwoThreadsAtOnceAreEachBuiltOnce) {
    auto there = std::async(std::launch::async, [] {
        return std::pair{Art::Arena::KitById("cemetery"), Art::Arena::KitById("manor")};
    });
    const auto manor = Art::Arena::KitById("manor");
    const auto cemetery = Art::Arena::KitById("cemetery");
    const auto [otherCemetery, otherManor] = there.get();
    EXPECT_EQ(otherCemetery, cemetery);
    EXPECT_EQ(otherManor, manor);
}

TEST(ArenaKits, ALookupOverAListGivesTheLastKitOfTheId) {
    auto first = std::make_shared<Game::Arena::ArenaKit>();
    first->Id = "docks";
    auto second = std::make_shared<Game::Arena::ArenaKit>(*first);
    const Game::Arena::KitLookup lookup = Game::Arena::KitsAmong({first, nullptr, second});
    EXPECT_EQ(lookup("docks"), second);
    EXPECT_EQ(lookup("sewer"), nullptr);
}
