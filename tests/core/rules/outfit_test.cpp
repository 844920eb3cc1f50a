// Outfits: owning, earning, buying and wearing, and the palette's colours.
#include <gtest/gtest.h>

#include "core/rules/game/outfit_db.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;

TEST(OutfitDB, OwningAndEarning) {
    ASSERT_EQ(OutfitDB::All().size(), 13u);
    // Owns answers true for the worker with an empty list, so that outfit needs no stored entry,
    // while the sewer one does.
    EXPECT_TRUE(OutfitDB::Owns(OutfitDB::Get("worker"), {}));
    EXPECT_FALSE(OutfitDB::Owns(OutfitDB::Get("sewer"), {}));
    // Get gives nullptr for an unknown id and Owns takes that as not owned, so the two can be
    // chained without a check between them.
    EXPECT_FALSE(OutfitDB::Owns(nullptr, {}));
    EXPECT_EQ(OutfitDB::Get("ghost"), nullptr);

    CharacterState c;
    // Stages 39 and 40 sit on either side of the threshold, so a change from "at least" to "more
    // than" would fail here.
    c.HighestStage = 39;
    EXPECT_FALSE(OutfitDB::Earned(c, OutfitDB::Get("sewer")));
    c.HighestStage = 40;
    EXPECT_TRUE(OutfitDB::Earned(c, OutfitDB::Get("sewer")));

    CharacterState stars;
    // Indexes 40 to 59 hold three stars each except the last: 19 × 3 + 2 = 59, one short. Raising
    // that last entry to 3 makes 60 and earns the outfit.
    stars.StageStars = Array<int32_t>(60, 0);
    for (int s = 40; s < 60; ++s)
        stars.StageStars[static_cast<size_t>(s)] = 3;
    stars.StageStars[59] = 2;
    EXPECT_EQ(OutfitDB::Progress(stars, OutfitDB::Get("diver")), 59);
    EXPECT_FALSE(OutfitDB::Earned(stars, OutfitDB::Get("diver")));
    stars.StageStars[59] = 3;
    EXPECT_TRUE(OutfitDB::Earned(stars, OutfitDB::Get("diver")));

    CharacterState feats;
    // Each outfit reads its own counter: 150 elite kills are enough for the northman, 19 rift
    // golds are not enough for the lamplighter, and neither counter earns the plague outfit.
    feats.Chronicle.EliteKills = 150;
    feats.Chronicle.RiftGolds = 19;
    EXPECT_TRUE(OutfitDB::Earned(feats, OutfitDB::Get("northman")));
    EXPECT_FALSE(OutfitDB::Earned(feats, OutfitDB::Get("lamplighter")));
    EXPECT_FALSE(OutfitDB::Earned(feats, OutfitDB::Get("plague")));

    CharacterState far;
    far.HighestStage = 100;
    // Missing returns outfits that are earned but not held. Holding "docker" removes just that id
    // and leaves the order of the others as it was.
    EXPECT_EQ(OutfitDB::Missing(far, {}),
              (std::vector<std::string>{"sewer", "docker", "stoker", "gravedigger"}));
    const std::string held[] = {"docker"};
    EXPECT_EQ(OutfitDB::Missing(far, held), (std::vector<std::string>{"sewer", "stoker", "gravedigger"}));
}

TEST(OutfitDB, BuyingAndWearing) {
    const std::string plague[] = {"plague"};
    // Ample diamonds rule out the price as the cause: an outfit everyone has and an unknown id are
    // both refused as bad requests.
    EXPECT_EQ(OutfitDB::CanBuy("worker", {}, 5000), ErrorCode::BadRequest);
    EXPECT_EQ(OutfitDB::CanBuy("nothing", {}, 5000), ErrorCode::BadRequest);
    EXPECT_EQ(OutfitDB::CanBuy("plague", {}, 599), ErrorCode::NotEnoughDiamonds);
    // Ownership is checked before the balance, so a held outfit answers AlreadyOwned even with 0
    // diamonds. The price itself is pinned by 599 failing and 600 passing.
    EXPECT_EQ(OutfitDB::CanBuy("plague", plague, 0), ErrorCode::AlreadyOwned);
    EXPECT_EQ(OutfitDB::CanBuy("plague", {}, 600), ErrorCode::None);

    CharacterState c;
    const CharacterState before = c;
    // The four refusals are a null array, three entries instead of four, 133 (one above the top
    // index 132) and -2 (one below -1).
    const std::pair<Array<int32_t>, ErrorCode> refusals[] = {
        {Array<int32_t>::Null(), ErrorCode::BadRequest},
        {Array<int32_t>{1, 2, 3}, ErrorCode::BadRequest},
        {Array<int32_t>{1, 2, 3, 133}, ErrorCode::BadRequest},
        {Array<int32_t>{-2, 2, 3, 4}, ErrorCode::BadRequest},
    };
    for (const auto& [colors, code] : refusals) {
        EXPECT_EQ(OutfitDB::Wear(c, "hunter", colors, {}), code);
        // Comparing the whole character catches a partial write, such as an outfit set before its
        // colours were checked.
        EXPECT_EQ(c, before);
    }
    // These colours are valid, so the refusals come from the outfit: one not owned is
    // OutfitLocked, an unknown one is BadRequest.
    EXPECT_EQ(OutfitDB::Wear(c, "razor", Array<int32_t>{-1, -1, -1, -1}, {}), ErrorCode::OutfitLocked);
    EXPECT_EQ(OutfitDB::Wear(c, "ghost", Array<int32_t>{-1, -1, -1, -1}, {}), ErrorCode::BadRequest);
    EXPECT_EQ(c, before);
    Array<int32_t> colors{-1, -1, -1, -1};
    EXPECT_EQ(OutfitDB::Wear(c, "hunter", colors, {}), ErrorCode::None);
    // The caller's array is changed after Wear, and the hero must still show -1 there. Wear
    // therefore has to keep storage of its own.
    colors[0] = 9;
    EXPECT_EQ(c.Outfit, "hunter");
    EXPECT_EQ(c.OutfitColors, (Array<int32_t>{-1, -1, -1, -1}));
    // Both ends of the colour range, 0 and 132, are accepted together with -1.
    EXPECT_EQ(OutfitDB::Wear(c, "plague", Array<int32_t>{0, 132, 5, -1}, plague), ErrorCode::None);

    EXPECT_EQ(OutfitDB::Get("worker")->NameFor(true), "Robotnica");
    EXPECT_EQ(OutfitDB::Get("worker")->NameFor(false), "Robotnik");
    // With just the Polish name filled in, NameFor(true) falls back to it instead of giving an
    // empty text.
    OutfitDef plain;
    plain.NamePl = "Płaszcz";
    EXPECT_EQ(plain.NameFor(true), "Płaszcz");
}

TEST(OutfitPalette, IndexesAndColours) {
    EXPECT_EQ(OutfitPalette::HueOf(-5), 0);
    EXPECT_EQ(OutfitPalette::RowOf(-5), 0);
    // A row holds 19 hues, so hue 18 in row 6 is 6 × 19 + 18 = 132, the last valid index.
    EXPECT_EQ(OutfitPalette::Index(18, 6), 132);
    EXPECT_TRUE(OutfitPalette::Valid(-1));
    EXPECT_FALSE(OutfitPalette::Valid(133));
    struct Case {
        int Index;
        float R, G, B;
    };
    // Indexes split by 19: 19 and 114 are hue 0 in rows 1 and 6, which are greys, and 80 is 4 × 19
    // + 4, hue 4 in row 4. The values -1 and 133 have no swatch and read as white.
    const Case cases[] = {
        {0, 1, 1, 1},
        {133, 1, 1, 1},
        {-1, 1, 1, 1},
        {19, 218 / 255.0f, 218 / 255.0f, 218 / 255.0f},
        {114, 36 / 255.0f, 36 / 255.0f, 36 / 255.0f},
        {1, 1, 0.8333f, 0.75f},
        {6, 0.75f, 1, 0.75f},
        {80, 0.6667f, 1, 0},
        {113, 0.75f, 0, 0},
        {132, 0.5f, 0, 0},
    };
    for (const Case& k : cases) {
        const OutfitPalette::Color c = OutfitPalette::Rgb(k.Index);
        // The expected fractions are rounded to four decimals, hence the tolerance. The streamed
        // index tells which case failed.
        EXPECT_NEAR(c.R, k.R, 1e-4) << k.Index;
        EXPECT_NEAR(c.G, k.G, 1e-4) << k.Index;
        EXPECT_NEAR(c.B, k.B, 1e-4) << k.Index;
    }
    // In an array of four, a bad entry becomes -1 and its neighbours stay. A wrong length or a
    // null array loses everything and becomes four times -1.
    EXPECT_EQ(OutfitPalette::Clean(Array<int32_t>{5, -1, 200, 7}), (Array<int32_t>{5, -1, -1, 7}));
    EXPECT_EQ(OutfitPalette::Clean(Array<int32_t>{5, 6, 7}), (Array<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(OutfitPalette::Clean(Array<int32_t>::Null()), (Array<int32_t>{-1, -1, -1, -1}));
}
