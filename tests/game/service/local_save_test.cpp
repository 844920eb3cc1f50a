// The offline save line: written and read back the same, older shorter lines, rubbish.
#include <gtest/gtest.h>

#include "game/service/local_save.h"

namespace Taluma::Game::Service {
namespace {

using Core::Game::CharacterState;
using Core::Items::WeaponPath;

// Fields are parted by bars. The quest field has its own marks: day, rerolls and casket, then
// quests after semicolons, then the seen names after the slash. In "q_wins::5:2:0" the argument is
// empty, the target 5, the count 2, and the last 0 means not claimed. Other tests here rely on
// these values and their positions.
const char* Example = "7|1250|3400|9|3,3,2,1,3,3,2,3,1|1728003600000|0|0|0|3|20000|1|20000|1|512|2|14|1|"
                      "20000,0,0;q_wins::5:2:0;q_kills::30:30:1/q_wins;q_kills|worker|-1,-1,-1,-1|0";

TEST(LocalSaveTest, TheExampleLineReadsAndWritesBackTheSame) {
    CharacterState hero;
    // Starts on a path other than the stored one, so the check proves that Read set it.
    WeaponPath path = WeaponPath::Sabre;
    ASSERT_TRUE(LocalSave::Read(Example, hero, path));
    EXPECT_EQ(hero.Level, 7);
    EXPECT_EQ(hero.Xp, 1250);
    EXPECT_EQ(hero.Gold, 3400);
    EXPECT_EQ(hero.HighestStage, 9);
    EXPECT_EQ(hero.StageStars.size(), 9u);
    EXPECT_EQ(hero.Chest.FillingSinceMs, 1728003600000);
    EXPECT_EQ(path, WeaponPath::Firearm);
    EXPECT_EQ(hero.Chest.FastLootDay, 20000);
    EXPECT_EQ(hero.Chest.FastLootUsed, 1);
    EXPECT_EQ(hero.Rift.Used, 1);
    EXPECT_EQ(hero.Rift.BestTicks, 512);
    EXPECT_EQ(hero.Rift.Medal, 2);
    EXPECT_EQ(hero.Materials, 14);
    EXPECT_EQ(hero.Rift.Tier, 1);
    ASSERT_EQ(hero.Quests.Quests.size(), 2u);
    // Nothing between the two colons reads as a null argument.
    EXPECT_TRUE(hero.Quests.Quests[0].Arg.IsNull());
    EXPECT_TRUE(hero.Quests.Quests[1].Claimed);
    EXPECT_EQ(hero.Quests.Seen.size(), 2u);
    // Writing must give the same text, character for character, so a change of format shows up
    // here.
    EXPECT_EQ(LocalSave::Write(hero, path), Example);
}

TEST(LocalSaveTest, AnyHeroComesBackWithEveryStoredField) {
    CharacterState hero;
    hero.Level = 33;
    // Too large for 32 bits, so a narrower type anywhere on the way would show.
    hero.Xp = 9'000'000'000;
    hero.Gold = 12;
    hero.HighestStage = 120;
    // A negative start time must come back as it is; it is not brought up to zero.
    hero.Chest = {.FillingSinceMs = -5,
                  .BankedXp = 7,
                  .BankedGold = 8,
                  .BankedMinutes = 9,
                  .FastLootDay = 3,
                  .FastLootUsed = 2};
    hero.Rift = {.Day = 4, .Used = 3, .BestTicks = 777, .Medal = 3, .Tier = 5};
    hero.Materials = 99;
    hero.Quests.Day = 20001;
    hero.Quests.Rerolls = 1;
    hero.Quests.Casket = true;
    hero.Quests.Quests.push_back(
        {.Id = "q_bounty", .Arg = "rat", .Target = 12, .Count = 4, .Claimed = false});
    hero.Quests.Seen.push_back("q_bounty");
    hero.OutfitColors = Core::Array<int32_t>{1, 2, 132, -1};
    hero.Chronicle.HandDodges = 2;
    CharacterState back;
    WeaponPath path = WeaponPath::Firearm;
    ASSERT_TRUE(LocalSave::Read(LocalSave::Write(hero, WeaponPath::Blades), back, path));
    EXPECT_EQ(path, WeaponPath::Blades);
    EXPECT_EQ(back.Level, hero.Level);
    EXPECT_EQ(back.Xp, hero.Xp);
    EXPECT_EQ(back.Gold, hero.Gold);
    EXPECT_EQ(back.HighestStage, hero.HighestStage);
    EXPECT_EQ(back.StageStars, hero.StageStars);
    EXPECT_EQ(back.Chest, hero.Chest);
    EXPECT_EQ(back.Rift, hero.Rift);
    EXPECT_EQ(back.Materials, hero.Materials);
    EXPECT_EQ(back.Quests, hero.Quests);
    EXPECT_EQ(back.Outfit, hero.Outfit);
    EXPECT_EQ(back.OutfitColors, hero.OutfitColors);
    EXPECT_EQ(back.Chronicle.HandDodges, 2);
}

TEST(LocalSaveTest, ShorterLinesReadTheirGroupsAndLeaveTheRestNew) {
    const std::string full = Example;
    // Gives the first fields of the example, bars included. It must not be asked for more than the
    // example has: after the last field the position wraps to 0 and the line would start over.
    auto cut = [&](int fields) {
        std::string line;
        size_t at = 0;
        for (int i = 0; i < fields; ++i) {
            const size_t bar = full.find('|', at);
            line += (i ? "|" : "") + full.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
            at = bar + 1;
        }
        return line;
    };
    const CharacterState fresh;
    // Ten fields, up to the path, are the least that Read accepts. Later fields come in groups:
    // BestTicks is the 15th field, yet a line of 15 or 16 fields leaves it at 0, because it counts
    // only once the 17th, the materials, is there too.
    for (int fields = 10; fields <= LocalSave::Fields; ++fields) {
        CharacterState hero;
        WeaponPath path = WeaponPath::Sabre;
        ASSERT_TRUE(LocalSave::Read(cut(fields), hero, path)) << fields;
        EXPECT_EQ(hero.Level, 7);
        EXPECT_EQ(hero.Chest.FastLootUsed, fields >= 12 ? 1 : 0) << fields;
        EXPECT_EQ(hero.Rift.BestTicks, fields >= 17 ? 512 : 0) << fields;
        EXPECT_EQ(hero.Materials, fields >= 17 ? 14 : 0) << fields;
        EXPECT_EQ(hero.Rift.Tier, fields >= 18 ? 1 : 0) << fields;
        EXPECT_EQ(hero.Quests.Quests.size(), fields >= 19 ? 2u : 0u) << fields;
    }
    CharacterState hero;
    WeaponPath path = WeaponPath::Sabre;
    // One field too few is refused before anything is stored, so hero and path keep their old
    // values.
    EXPECT_FALSE(LocalSave::Read(cut(9), hero, path));
    EXPECT_EQ(hero, fresh);
    EXPECT_EQ(path, WeaponPath::Sabre);
}

TEST(LocalSaveTest, OutOfRangeValuesAreBroughtIn) {
    CharacterState hero;
    WeaponPath path = WeaponPath::Sabre;
    // Numbers outside their range do not make Read fail. Level 0 becomes 1, stage 150 becomes 120,
    // medal 7 becomes 3, and negative amounts become 0.
    ASSERT_TRUE(
        LocalSave::Read("0|-5|-1|150||0|0|0|0|1|0|0|0|-2|-3|7|-9|-1|0,0,0;/|nosuch|500,3,-1,7", hero, path));
    EXPECT_EQ(hero.Level, 1);
    EXPECT_EQ(hero.Xp, 0);
    EXPECT_EQ(hero.Gold, 0);
    EXPECT_EQ(hero.HighestStage, 120);
    EXPECT_TRUE(hero.StageStars.empty());
    EXPECT_EQ(path, WeaponPath::Firearm); // Heavy is not playable
    EXPECT_EQ(hero.Rift.Used, 0);
    EXPECT_EQ(hero.Rift.BestTicks, 0);
    EXPECT_EQ(hero.Rift.Medal, 3);
    EXPECT_EQ(hero.Materials, 0);
    EXPECT_EQ(hero.Rift.Tier, 0);
    EXPECT_TRUE(hero.Quests.Quests.empty());
    EXPECT_TRUE(hero.Quests.Seen.empty());
    // An unknown outfit falls back to the default one.
    EXPECT_EQ(hero.Outfit, "worker");
    // Only the colour out of range, 500, turns into -1; its neighbours stay.
    EXPECT_EQ(hero.OutfitColors, (Core::Array<int32_t>{-1, 3, -1, 7}));
}

TEST(LocalSaveTest, RubbishFailsWithoutCrashingAndKeepsWhatWasRead) {
    // Each text has an unreadable value among its first ten fields or too few of them: an empty
    // number, letters, a gap in the stars, or a number too big for 64 bits.
    for (const char* text : {"", "|||||||||", "a|b|c|d|e|f|g|h|i|j", "5|1|1|1|1,,2|0|0|0|0|3",
                             "5|1|1|1||0|0|0|0|99999999999999999999", "\xff\xfe|||||||||||||||||||||||"}) {
        CharacterState hero;
        WeaponPath path = WeaponPath::Sabre;
        EXPECT_FALSE(LocalSave::Read(text, hero, path)) << text;
    }
    CharacterState hero;
    WeaponPath path = WeaponPath::Sabre;
    // Read fills the hero as it goes. The bad gold stops it, but level and experience are already
    // set, so a caller that gets false may hold a half-filled hero.
    EXPECT_FALSE(LocalSave::Read("5|100|x|1||0|0|0|0|3", hero, path));
    EXPECT_EQ(hero.Level, 5);
    EXPECT_EQ(hero.Xp, 100);
    EXPECT_EQ(hero.Gold, 0);
}

TEST(LocalSaveTest, ABadQuestFieldOnlyReplacesTheQuests) {
    // A day that is no number, a head with two values instead of three, or a target that is no
    // number each give a completely new quest state, not a partial one.
    EXPECT_EQ(LocalSave::QuestsRead("x,0,0;q_wins::5:2:0/"), Core::Game::QuestState{});
    EXPECT_EQ(LocalSave::QuestsRead("1,0"), Core::Game::QuestState{});
    EXPECT_EQ(LocalSave::QuestsRead("1,0,0;q_wins::x:2:0/"), Core::Game::QuestState{});
    // Unknown and short entries are skipped; the rest stays.
    const auto q =
        LocalSave::QuestsRead("3,-2,1;q_gone::5:2:0;q_wins:1;q_kills::0:-4:1:extra/q_kills;;q_wins/more");
    EXPECT_EQ(q.Day, 3);
    EXPECT_EQ(q.Rerolls, 0);
    EXPECT_TRUE(q.Casket);
    ASSERT_EQ(q.Quests.size(), 1u);
    EXPECT_EQ(q.Quests[0].Target, 1);
    EXPECT_EQ(q.Quests[0].Count, 0);
    EXPECT_EQ(q.Seen.size(), 2u);
    CharacterState hero;
    WeaponPath path = WeaponPath::Sabre;
    // An unreadable quest field does not fail the line, and the materials before it are kept.
    EXPECT_TRUE(LocalSave::Read("7|1|1|1||0|0|0|0|3|0|0|0|0|0|0|4|0|garbage", hero, path));
    EXPECT_EQ(hero.Materials, 4);
}

} // namespace
} // namespace Taluma::Game::Service
