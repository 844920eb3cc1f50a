// Arena definitions from ids: seeds, kits, open layouts, landmarks and moods.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "game/arena/arena_def.h"

using namespace Taluma::Game::Arena;
namespace Campaign = Taluma::Core::Combat::Campaign;

TEST(ArenaDef, SeedIsFnvOverUtf16Units) {
    // With no units to hash, the starting value comes back unchanged.
    EXPECT_EQ(ArenaDef::SeedOf(""), 2166136261u);
    EXPECT_EQ(ArenaDef::SeedOf("1-7"), 0xE63FD57Cu);
    // A character outside ASCII hashes its one UTF-16 unit, not its UTF-8 bytes.
    uint32_t h = 2166136261u;
    // One round is xor first, then multiply, with uint32_t wrapping on overflow. Hashing the two
    // bytes C5 82 would take two rounds and give another seed.
    h = (h ^ 0x0142u) * 16777619u;
    EXPECT_EQ(ArenaDef::SeedOf("\xC5\x82"), h);
}

TEST(ArenaDef, StageIds) {
    struct Case {
        const char* Id;
        const char* Layout;
        const char* WantLayout;
        const char* WantLandmark;
        const char* WantKit;
        const char* FirstMood;
    };
    // A layout passed in replaces the one the id picks but leaves the landmark alone, as the two
    // 2-20 rows show. Ids that don't parse, or whose stage number is 0 or 21, fall back to the
    // city kit with no layout or landmark.
    const Case cases[] = {
        {"1-7", "", "", "", "city_night", "night"},
        {"2-20", "", "cistern", "mother_nest", "sewer", "dark"},
        {"2-20", "street", "street", "mother_nest", "sewer", "dark"},
        {"2-15", "", "cistern", "", "sewer", "dark"},
        {"7-5", "", "square", "trash_throne", "city_night", "night"},
        {"9-1", "", "", "", "city_night", "night"},
        {"1-0", "tunnel", "tunnel", "", "city_night", "night"},
        {"1-21", "", "", "", "city_night", "night"},
        {"abc", "", "", "", "city_night", "night"},
        {"", "", "", "", "city_night", "night"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        ArenaDef def = ArenaDef::ForStage(c.Id, c.Layout, "");
        // The seed comes from the id alone, so both 2-20 rows expect the same one.
        EXPECT_EQ(def.Seed, ArenaDef::SeedOf(c.Id));
        EXPECT_EQ(def.Layout, c.WantLayout);
        EXPECT_EQ(def.Landmark, c.WantLandmark);
        EXPECT_EQ(ArenaDef::KitOf(c.Id), c.WantKit);
        // An assert rather than an expect, since front() on an empty vector is undefined.
        ASSERT_FALSE(def.MoodPool.empty());
        EXPECT_EQ(def.MoodPool.front(), c.FirstMood);
    }
    EXPECT_EQ(ArenaDef::ForStage("1-7").MoodPool, (std::vector<std::string>{"night", "fog", "dusk"}));
}

TEST(ArenaDef, SpecialMoodFollowsTheLineUp) {
    // 2-20's mood is "toxic" exactly when the line-up carries acid.
    auto boss = Campaign::Stage(40);
    EXPECT_EQ(ArenaDef::ForStage("2-20").Mood, ArenaDef::AcidStands(boss) ? "toxic" : "");
    // A mood given by the caller is never replaced.
    for (int stage = 1; stage <= 120; ++stage) {
        // Taking one off first keeps a region's twentieth stage in that region: 40 gives 39 / 20 +
        // 1 = 2 and 39 % 20 + 1 = 20, so "2-20".
        std::string id = std::to_string((stage - 1) / 20 + 1) + "-" + std::to_string((stage - 1) % 20 + 1);
        EXPECT_EQ(ArenaDef::ForStage(id, "", "fog").Mood, "fog");
    }
    // Every region's special mood occurs somewhere in its twenty stages.
    for (int region = 1; region <= 6; ++region) {
        bool seen = false;
        for (int i = 1; i <= 20; ++i) {
            seen |= ArenaDef::ForStage(std::to_string(region) + "-" + std::to_string(i)).Mood ==
                    ArenaDef::LookOf(region).Special;
        }
        EXPECT_TRUE(seen) << region;
    }
}

TEST(ArenaDef, UnknownEnemiesMarkNothing) {
    Taluma::Core::Combat::StageDef stage;
    Taluma::Core::Combat::WaveSetup wave;
    wave.Enemies.push_back(Taluma::Core::Text("nobody"));
    // push_back copies the wave, so its enemy has to be added before this.
    stage.Waves.push_back(wave);
    for (auto marked : {&ArenaDef::CultHolds, &ArenaDef::AcidStands, &ArenaDef::ForgeBurns,
                        &ArenaDef::RitualHolds, &ArenaDef::BallHolds, &ArenaDef::DeepRises}) {
        EXPECT_FALSE(marked(stage));
    }
}

TEST(ArenaDef, Rifts) {
    EXPECT_EQ(ArenaDef::RiftId(3, 12), "3-r12");
    EXPECT_EQ(ArenaDef::KitOf("3-r12"), "docks");
    ArenaDef def = ArenaDef::ForRift(3, 12);
    EXPECT_EQ(def.Layout, "wharf");
    EXPECT_EQ(def.Mood, "rift");
    // The pool still holds the region's ordinary moods, though the rift's own mood is already set.
    EXPECT_EQ(def.MoodPool, (std::vector<std::string>{"fog", "night"}));
    // The hash covers the whole rift id, with its "r", not "3-12".
    EXPECT_EQ(def.Seed, ArenaDef::SeedOf("3-r12"));
    EXPECT_EQ(def.Landmark, "");
    // Region 9 has no look of its own and gets the square, as stage 7-5 does above.
    EXPECT_EQ(ArenaDef::ForRift(9, 1).Layout, "square");
}
