// Regions and wave lines: the parser's rules and the shape of the written content.
#include <gtest/gtest.h>
#include <set>

#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/regions.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Combat;

namespace {

// Tests how a line of text becomes waves of enemies and whether the written stages keep the agreed
// layout. RegionDB parses the lines and hands out waves by region and stage, and EnemyDB supplies
// the rank of each enemy id found in them. This helper turns waves into nested strings, so that
// expected results can be written as plain literals.
std::vector<std::vector<std::string>> Flat(const List<WaveSetup>& waves) {
    std::vector<std::vector<std::string>> out;
    for (const WaveSetup& w : waves) {
        out.emplace_back();
        for (const Text& id : w.Enemies)
            out.back().push_back(id.str());
    }
    return out;
}

} // namespace

TEST(Regions, ParserFollowsTheLineFormat) {
    using Waves = std::vector<std::vector<std::string>>;
    // A slash separates waves, blanks separate enemies and *n repeats an id. A count of zero or
    // less adds nothing, and a wave left without enemies is dropped, so "rat*0 / dog*-3 / thug"
    // yields one wave. Ids are not checked against the enemy table.
    const std::pair<const char*, Waves> cases[] = {
        {"rat*2 / rat*2", {{"rat", "rat"}, {"rat", "rat"}}},
        {"  thug   dog*1  /rat_king ", {{"thug", "dog"}, {"rat_king"}}},
        {"rat*0 / dog*-3 / thug", {{"thug"}}},
        {"rat*0 dog / / thug*+2", {{"dog"}, {"thug", "thug"}}},
        {" / /  / ", {}},
        {"", {}},
        {"unknown_id*2", {{"unknown_id", "unknown_id"}}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Flat(RegionDB::Parse(line)), expected) << line;
    for (const char* bad : {"rat*x", "rat*", "rat*2*3", "rat* 2", "rat*1.5"})
        EXPECT_THROW(RegionDB::Parse(bad), std::invalid_argument) << bad;
    // A well-formed number too large for the count raises a different exception from a malformed
    // one.
    EXPECT_THROW(RegionDB::Parse("rat*99999999999"), std::out_of_range);
}

TEST(Regions, LookupsOutOfRangeAreEmpty) {
    EXPECT_EQ(RegionDB::Get(0), nullptr);
    EXPECT_EQ(RegionDB::Get(7), nullptr);
    EXPECT_EQ(RegionDB::Get(1)->Id, "alleys");
    EXPECT_EQ(RegionDB::Get(6)->Id, "manor");
    EXPECT_EQ(RegionDB::Get(6)->Name(), "Dzielnica Bogaczy");
    // Valid regions run from 1 to 6 and stages from 1 to 20, so 0, 7 and 21 sit just outside. The
    // answer is an empty list, never a null one.
    for (auto [region, index] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 21}, {-1, -1}}) {
        List<WaveSetup> waves = RegionDB::Waves(region, index);
        EXPECT_TRUE(waves.empty());
        EXPECT_FALSE(waves.IsNull());
    }
}

TEST(Regions, WavesAreTheCallersOwnCopy) {
    List<WaveSetup> first = RegionDB::Waves(1, 1);
    List<WaveSetup> second = RegionDB::Waves(1, 1);
    EXPECT_EQ(first, second);
    // Stages 1 and 2 hold equal waves. Changing the first list, both inside a wave and in length,
    // must reach neither the second list nor later calls.
    EXPECT_EQ(first, RegionDB::Waves(1, 2));
    first[0].Enemies.push_back(Text("dog"));
    first.pop_back();
    EXPECT_EQ(second, RegionDB::Waves(1, 1));
    EXPECT_EQ(Flat(RegionDB::Waves(1, 1)),
              (std::vector<std::vector<std::string>>{{"rat", "rat"}, {"rat", "rat"}}));
}

TEST(Regions, ContentHasTheStagesThatTheFightExpects) {
    int waveCount = 0;
    std::set<std::string> named;
    for (int region = 1; region <= RegionDB::Count; ++region) {
        for (int index = 1; index <= 20; ++index) {
            const List<WaveSetup> waves = RegionDB::Waves(region, index);
            // A fatal check, because back() below needs at least one wave.
            ASSERT_FALSE(waves.empty());
            waveCount += static_cast<int>(waves.size());
            int elites = 0, bosses = 0;
            for (const WaveSetup& w : waves) {
                EXPECT_GE(w.Enemies.size(), 1u);
                EXPECT_LE(w.Enemies.size(), 5u) << region << "/" << index;
                for (const Text& id : w.Enemies) {
                    named.insert(id.str());
                    const EnemyDef* e = EnemyDB::Get(id);
                    ASSERT_NE(e, nullptr) << id.str();
                    elites += e->Rank == EnemyRank::Elite;
                    bosses += e->Rank == EnemyRank::Boss;
                }
            }
            const auto& last = waves.back().Enemies;
            // Stages 5, 10 and 15 have exactly one elite and it stands in the last wave; counting
            // both the whole stage and that wave proves it appears nowhere earlier.
            if (index % 5 == 0 && index != 20) {
                EXPECT_EQ(elites, 1) << region << "/" << index;
                EXPECT_EQ(bosses, 0);
                int lastElites = 0;
                for (const Text& id : last)
                    lastElites += EnemyDB::Get(id)->Rank == EnemyRank::Elite;
                EXPECT_EQ(lastElites, 1) << region << "/" << index;
            } else if (index == 20) {
                // Stage 20 ends with the boss alone in the third wave, with no elites before it.
                EXPECT_EQ(waves.size(), 3u);
                ASSERT_EQ(last.size(), 1u);
                EXPECT_EQ(EnemyDB::Get(last[0])->Rank, EnemyRank::Boss);
                EXPECT_EQ(elites, 0);
            } else {
                EXPECT_EQ(elites + bosses, 0) << region << "/" << index;
            }
        }
    }
    EXPECT_EQ(waveCount, 356);
    // Every enemy of the table is fought somewhere, the three that only come when summoned aside.
    std::set<std::string> unnamed;
    for (const auto& [id, e] : EnemyDB::All())
        if (!named.contains(id))
            unnamed.insert(id);
    EXPECT_EQ(unnamed, (std::set<std::string>{"leechling", "mist_seal", "spawnling"}));
}
