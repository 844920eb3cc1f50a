// Daily quests: the seeded draw, computed targets, counting, the swap and claims.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/game/quests.h"
#include "core/rules/items/inventory.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Game;

namespace {

// Days are plain numbers, so Day + 1 is simply the next day.
constexpr int32_t Day = 20400;

// The id matters because the daily draw is seeded from it, and the stage because it opens quests
// and sets their targets.
CharacterState Hero(int32_t id, int stage, int level = 20) {
    CharacterState c;
    c.Id = id;
    c.Level = level;
    c.HighestStage = stage;
    Items::Inventory::GiveStarterKit(c, Items::WeaponPath::Firearm);
    return c;
}

// The ids keep the order of the quests, so two draws with the same quests in another order count
// as different.
std::vector<std::string> Ids(const std::vector<QuestProgress>& quests) {
    std::vector<std::string> ids;
    ids.reserve(quests.size());
    for (const QuestProgress& q : quests)
        ids.push_back(q.Id.str());
    return ids;
}

// Finishes every quest of the stored day.
void Finish(CharacterState& c) {
    // Counts are set directly, without going through Record. The day must have been stored with
    // Ensure first, or there is nothing here to fill.
    for (QuestProgress& q : c.Quests.Quests)
        q.Count = q.Target;
}

} // namespace

TEST(Quests, LockedHeroHasNone) {
    // Stage 4 is still too early for quests. Reading gives empty results, while the calls that
    // would change something answer QuestsLocked.
    CharacterState c = Hero(1, 4);
    EXPECT_TRUE(Quests::Of(c, Day).empty());
    EXPECT_EQ(Quests::RerollsLeft(c, Day), 0);
    std::optional<QuestReward> reward;
    EXPECT_EQ(Quests::Reroll(c, Day, QuestDB::Wins), ErrorCode::QuestsLocked);
    EXPECT_EQ(Quests::Claim(c, Day, QuestDB::Wins, 60, reward), ErrorCode::QuestsLocked);
    EXPECT_FALSE(reward.has_value());
    const CharacterState before = c;
    EXPECT_TRUE(Quests::Record(c, Day, FightTally{.Campaign = true, .Won = true}).empty());
    // Record must not even store the day for a locked hero, so the whole character is compared.
    EXPECT_EQ(c, before);
}

TEST(Quests, TheDrawFollowsTheHeroAndTheDay) {
    std::set<std::vector<std::string>> draws;
    for (int32_t id = 1; id <= 40; ++id) {
        const CharacterState c = Hero(id, 30);
        const std::vector<QuestProgress> a = Quests::Of(c, Day);
        // The character is const here, so the same draw twice means it is worked out from the hero
        // and the day, not remembered.
        EXPECT_EQ(a, Quests::Of(c, Day));
        ASSERT_EQ(a.size(), 3u);
        // At most one of the three quests may be of the Hand kind.
        EXPECT_LE(std::ranges::count_if(a, [](const QuestProgress& q) { return QuestDB::Get(q.Id)->Hand; }),
                  1);
        for (const QuestProgress& q : a) {
            EXPECT_GT(q.Target, 0);
            // A bounty names its enemy in Arg; for the other quests Arg must be null.
            EXPECT_EQ(q.Arg.IsNull(), q.Id != QuestDB::Bounty);
        }
        draws.insert(Ids(a));
        CharacterState stored = c;
        Quests::Ensure(stored, Day);
        // What Ensure stores has to match what Of showed before, or the player would see the
        // quests change on the first write.
        EXPECT_EQ(static_cast<const std::vector<QuestProgress>&>(stored.Quests.Quests), a);
        EXPECT_EQ(stored.Quests.Seen.size(), 3u);
    }
    // Forty heroes must give more than three different draws, which would fail if the seed ignored
    // the hero.
    EXPECT_GT(draws.size(), 3u);

    // Gates: no dodges below stage 20, no smith quest without an upgradable worn item, no rift
    // quest without tries left.
    for (int32_t id = 1; id <= 40; ++id) {
        // Stage 19 is one below the gate, and the rift quest must be absent there as well.
        CharacterState early = Hero(id, 19);
        for (const QuestProgress& q : Quests::Of(early, Day)) {
            EXPECT_NE(q.Id, QuestDB::Dodges);
            EXPECT_NE(q.Id, QuestDB::Rift);
        }
        CharacterState spent = Hero(id, 30);
        // The used tries count for the day stored beside them, so both fields are set to leave no
        // try for today. Zero materials rule out an upgrade.
        spent.Rift.Day = Day;
        spent.Rift.Used = 3;
        spent.Materials = 0;
        for (const QuestProgress& q : Quests::Of(spent, Day)) {
            EXPECT_NE(q.Id, QuestDB::Rift);
            EXPECT_NE(q.Id, QuestDB::Forge);
        }
    }
}

TEST(Quests, TargetsAreFiveFightsWorth) {
    const CharacterState c = Hero(1, 30);
    const std::vector<int32_t> window = Quests::WindowStages(c);
    // The window runs from three stages below the highest to one above it: 30 gives 27 to 31.
    // Hunting leaves out 31, which the hero has not reached.
    EXPECT_EQ(window, (std::vector<int32_t>{27, 28, 29, 30, 31}));
    EXPECT_EQ(Quests::HuntStages(c), (std::vector<int32_t>{27, 28, 29, 30}));
    // The window is clipped at both ends: a new hero gets stage 1 alone, and at 120 the window
    // stops there instead of going to 121.
    EXPECT_EQ(Quests::WindowStages(Hero(1, 0)), (std::vector<int32_t>{1}));
    EXPECT_TRUE(Quests::HuntStages(Hero(1, 0)).empty());
    EXPECT_EQ(Quests::WindowStages(Hero(1, 120)).back(), 120);

    // Recount by hand: plain enemies over the window, five fights, rounded to fives.
    int64_t plain = 0;
    for (int32_t s : window)
        for (const auto& w : Combat::Campaign::Stage(s).Waves)
            for (const Text& id : w.Enemies) {
                const Combat::EnemyDef* e = Combat::EnemyDB::Get(id);
                // The comparison adds 1 or 0, and an id without a definition adds 0.
                plain += e != nullptr && e->Rank == Combat::EnemyRank::Normal;
            }
    // Adding 0.5 before floor rounds halves up. The same is done for the step of five: 43 / 5 +
    // 0.5 = 9.1 gives 9, so 45, and the result never falls below 5.
    const double l = std::floor(static_cast<double>(plain * 5) / static_cast<double>(window.size()) + 0.5);
    EXPECT_EQ(Quests::Target(c, std::nullopt), std::max(5, static_cast<int>(std::floor(l / 5 + 0.5)) * 5));
    // No value means any plain enemy, while a name that is not found gives a target of 0.
    EXPECT_EQ(Quests::Target(c, std::string_view("no_such_enemy")), 0);
    const std::vector<std::string> kinds = Quests::BountyKinds(c);
    ASSERT_FALSE(kinds.empty());
    EXPECT_TRUE(std::ranges::is_sorted(kinds));
    for (const std::string& k : kinds) {
        // Each bounty on offer asks for at least three kills, and its best stage lies no lower
        // than the start of the window.
        EXPECT_GE(Quests::Target(c, k), 3);
        EXPECT_GE(Quests::BestStage(c, k), 27);
    }
    EXPECT_EQ(Quests::BestStage(c, "no_such_enemy"), 0);
}

TEST(Quests, RecordingCounts) {
    CharacterState c = Hero(3, 30);
    // A fight on a new day only stores the day's quests.
    EXPECT_TRUE(Quests::Record(c, Day, FightTally{.Campaign = true, .Won = true}).empty());
    ASSERT_EQ(c.Quests.Day, Day);
    // The fight was a won campaign one, so a count above 0 would mean that the fight which opened
    // the day was counted.
    for (QuestProgress& q : c.Quests.Quests)
        EXPECT_EQ(q.Count, 0);
    // The drawn quests are replaced by a fixed list, and the checks below go by position: wins,
    // kills, bounty, rift, forge. Kills start at 8 of 10, close enough to overshoot.
    c.Quests.Quests = {QuestProgress{"q_wins", {}, 2, 0, false}, QuestProgress{"q_kills", {}, 10, 8, false},
                       QuestProgress{"q_bounty", "giant_rat", 3, 0, false},
                       QuestProgress{"q_rift", {}, 1, 0, false}, QuestProgress{"q_forge", {}, 1, 0, false}};
    // Kills in a lost campaign fight do not count, so the total stays at 8.
    const FightTally lostCampaign{.Campaign = true, .Won = false, .Kills = {"giant_rat"}};
    EXPECT_TRUE(Quests::Record(c, Day, lostCampaign).empty());
    EXPECT_EQ(c.Quests.Quests[1].Count, 8);
    // In the rift, kills count even in a loss: 8 + 3 is capped at 10, and the bounty takes the two
    // rats but not the adept. The result lists quests finished by this very fight.
    const FightTally lostRift{.Campaign = false, .Won = false, .Kills = {"giant_rat", "giant_rat", "adept"}};
    EXPECT_EQ(Quests::Record(c, Day, lostRift), (std::vector<std::string>{"q_kills"}));
    EXPECT_EQ(c.Quests.Quests[1].Count, 10);
    EXPECT_EQ(c.Quests.Quests[2].Count, 2);
    EXPECT_EQ(c.Quests.Quests[0].Count, 0);
    EXPECT_EQ(c.Quests.Quests[3].Count, 0);
    const FightTally wonRift{.Campaign = false, .Won = true, .Kills = {"giant_rat", "giant_rat"}};
    // Two more rats make 4, capped at 3. The kills quest was already full, so it is not reported
    // again.
    EXPECT_EQ(Quests::Record(c, Day, wonRift), (std::vector<std::string>{"q_bounty", "q_rift"}));
    EXPECT_EQ(c.Quests.Quests[2].Count, 3);
    EXPECT_EQ(Quests::RecordUpgrade(c, Day), (std::vector<std::string>{"q_forge"}));
    // A second upgrade neither reports the finished quest again nor pushes its count past 1.
    EXPECT_TRUE(Quests::RecordUpgrade(c, Day).empty());
    EXPECT_EQ(c.Quests.Quests[4].Count, 1);
}

TEST(Quests, OneSwapADayThatNeverBringsBackWhatWasSeen) {
    CharacterState c = Hero(5, 30);
    Quests::Ensure(c, Day);
    // The id is copied out first, because the swap overwrites this slot.
    const std::string first = c.Quests.Quests[1].Id.str();
    EXPECT_EQ(Quests::Reroll(c, Day, "q_missing"), ErrorCode::BadRequest);
    EXPECT_EQ(Quests::Reroll(c, Day, first), ErrorCode::None);
    // The new quest takes the old one's place in the list, and Seen grows from three to four
    // because the old id stays in it.
    EXPECT_NE(c.Quests.Quests[1].Id, first);
    EXPECT_EQ(c.Quests.Quests.size(), 3u);
    EXPECT_EQ(c.Quests.Seen.size(), 4u);
    EXPECT_EQ(Quests::RerollsLeft(c, Day), 0);
    // The limit belongs to the stored day, so asking about tomorrow already shows a fresh swap.
    EXPECT_EQ(Quests::RerollsLeft(c, Day + 1), 1);
    const CharacterState before = c;
    // The quest asked for is a valid one, so the refusal can come only from the used-up swap.
    EXPECT_EQ(Quests::Reroll(c, Day, c.Quests.Quests[0].Id), ErrorCode::DailyLimitReached);
    EXPECT_EQ(c, before);

    // A finished quest cannot be swapped; nothing left to draw keeps the quest in place.
    CharacterState d = Hero(6, 30);
    Quests::Ensure(d, Day);
    d.Quests.Quests[0].Count = d.Quests.Quests[0].Target;
    EXPECT_EQ(Quests::Reroll(d, Day, d.Quests.Quests[0].Id), ErrorCode::BadRequest);
    // With all ids marked as seen, the pool is empty. Quest 2 is unfinished and the day's swap is
    // unused, so neither of those explains the refusal.
    for (const QuestDef& def : QuestDB::All())
        d.Quests.Seen.push_back(def.Id);
    const CharacterState full = d;
    EXPECT_EQ(Quests::Reroll(d, Day, d.Quests.Quests[2].Id), ErrorCode::BadRequest);
    // A refused swap must not use up the day's chance, which the full comparison covers.
    EXPECT_EQ(d, full);
}

TEST(Quests, ClaimingPaysAndTheThirdEarnsTheCasket) {
    CharacterState c = Hero(7, 30);
    Quests::Ensure(c, Day);
    std::optional<QuestReward> reward;
    const std::string first = c.Quests.Quests[0].Id.str();
    // An unfinished quest and an unknown one are told apart: nothing to claim yet against a bad
    // request.
    EXPECT_EQ(Quests::Claim(c, Day, first, 60, reward), ErrorCode::NothingToClaim);
    EXPECT_EQ(Quests::Claim(c, Day, "q_missing", 60, reward), ErrorCode::BadRequest);
    Finish(c);
    EXPECT_EQ(Quests::Claimable(c, Day), 3);
    // Pay and gold are read before the claim, since the claim changes the character they are
    // worked out from.
    const ChestContents pay = Quests::Pay(c);
    const int64_t gold = c.Gold;
    EXPECT_EQ(Quests::Claim(c, Day, first, 60, reward), ErrorCode::None);
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->Contents, pay);
    EXPECT_EQ(c.Gold, gold + pay.Gold);
    EXPECT_FALSE(reward->Casket);
    // Claiming twice is refused, so a repeated request cannot pay again.
    EXPECT_EQ(Quests::Claim(c, Day, first, 60, reward), ErrorCode::NothingToClaim);
    EXPECT_EQ(Quests::Claim(c, Day, c.Quests.Quests[1].Id, 60, reward), ErrorCode::None);
    // Two claims are not enough for the casket. The third claim pays it in the same call and marks
    // it as paid.
    EXPECT_FALSE(Quests::CasketPaid(c, Day));
    EXPECT_EQ(Quests::Claim(c, Day, c.Quests.Quests[2].Id, 60, reward), ErrorCode::None);
    EXPECT_TRUE(reward->Casket);
    EXPECT_TRUE(Quests::CasketPaid(c, Day));
    EXPECT_EQ(Quests::Claimable(c, Day), 0);

    // The fixed seed makes the twenty rolls repeatable, and each must come out Rare or better.
    Rng rng(1, 1);
    for (int n = 0; n < 20; ++n)
        EXPECT_GE(Quests::CasketItem(rng, c, 10).Rarity, Items::Rarity::Rare);
}

TEST(Quests, CountSeparatesOpenDoneAndClaimed) {
    // The numbers are target and then count: 2 of 5 is open, 40 of 40 is finished, 3 of 3 is
    // finished and already claimed.
    const std::vector<QuestProgress> day = {
        {"q_wins", {}, 5, 2, false}, {"q_kills", {}, 40, 40, false}, {"q_stars", {}, 3, 3, true}};
    const QuestCount n = Quests::Count(day);
    // Done includes the claimed quest, so Ready is 2 - 1 = 1.
    EXPECT_EQ(n.Done, 2);
    EXPECT_EQ(n.Claimed, 1);
    EXPECT_EQ(n.Ready, 1);
    EXPECT_EQ(Quests::Count({}).Ready, 0);
}

TEST(Quests, QuestLines) {
    EXPECT_EQ(Quests::Text(QuestProgress{"q_wins", {}, 5, 0, false}), "Wygraj 5 walk w kampanii.");
    const std::string bounty = Quests::Text(QuestProgress{"q_bounty", "giant_rat", 4, 0, false});
    EXPECT_EQ(bounty, Combat::EnemyDB::Get("giant_rat")->Name() + ": pokonaj 4.");
    // An enemy that cannot be found is shown by its raw id, while an unknown quest gives an empty
    // line.
    EXPECT_EQ(Quests::Text(QuestProgress{"q_bounty", "nobody", 4, 0, false}), "nobody: pokonaj 4.");
    EXPECT_EQ(Quests::Text(QuestProgress{"q_gone", {}, 4, 0, false}), "");
    EXPECT_EQ(QuestDB::Get("q_kills")->Name(), "Łowy");
}
