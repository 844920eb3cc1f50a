// Drawing, counting, swapping and claiming the daily quests.
#include "core/rules/game/quests.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/rift.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/mastery.h"
#include "core/rules/items/forge.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/loot.h"
#include "core/text/loc.h"

namespace Taluma::Core::Game::Quests {

namespace {

// Draws a hero's quests for a day, counts progress, swaps one and pays for the finished ones. The
// stored state belongs to a single day: Ensure replaces it when the day differs, and the methods
// that change quests go through it first, while Of only computes. Draw calls Pick up to PerDay
// times on one random stream; Pick filters the kinds with Open, sizes them with Make and chooses
// by weight. The stream is seeded, so the same hero state gives the same quests, and changing the
// order or number of random calls changes the draws.
int32_t Half(double x) {
    return static_cast<int32_t>(std::floor(x + 0.5));
}

// An id missing from EnemyDB counts as a boss, which keeps it out of plain kill counts and
// bounties. So does any rank other than Normal.
bool Boss(std::string_view id) {
    const Combat::EnemyDef* e = Combat::EnemyDB::Get(id);
    return e == nullptr || e->Rank != Combat::EnemyRank::Normal;
}

// The stream of a day's draw; the seed widens to 64 bits before multiplying.
Rng Seeded(const CharacterState& c, int32_t day, int32_t swap) {
    // Going through uint32_t keeps a negative value from filling the high 32 bits with ones. The
    // daily draw uses swap 0 and a reroll a higher number, so their seeds differ.
    const uint64_t seed = static_cast<uint64_t>(static_cast<uint32_t>(day)) * 2654435761ULL +
                          static_cast<uint64_t>(static_cast<uint32_t>(swap)) +
                          static_cast<uint64_t>(static_cast<uint32_t>(c.Id)) * 40503ULL;
    return Rng(seed, 59);
}

// Tells whether a kind can be drawn for this hero right now. It is asked only during a draw, so a
// quest already held stays even if its condition later fails.
bool Open(const CharacterState& c, int32_t day, const QuestDef& def) {
    if (c.HighestStage < def.From)
        return false;
    switch (def.Goal) {
    case QuestGoal::Upgrades:
        for (size_t s = 0; s < c.Equipped.size() && s < static_cast<size_t>(Items::SlotCount); ++s) {
            const Items::ItemState* item = Items::Inventory::Find(c, c.Equipped[s]);
            if (item != nullptr && Items::Forge::CanUpgrade(c, item) == ErrorCode::None)
                return true;
        }
        return false;
    case QuestGoal::HandUltimates:
        return !Combat::HeroBuilder::From(c).Ultimate.empty();
    case QuestGoal::Rift:
        return Combat::Rift::TriesLeft(c, day) > 0;
    default:
        return true;
    }
}

// Gives nothing when no target can be set. Of all the kinds only Bounty uses the random stream
// here, so whether a bounty is possible also shifts the roll that follows in Pick.
std::optional<QuestProgress> Make(const CharacterState& c, const QuestDef& def, Rng& rng) {
    QuestProgress q;
    q.Id = def.Id;
    q.Target = def.Count;
    if (def.Goal == QuestGoal::Kills) {
        q.Target = Target(c, std::nullopt);
    } else if (def.Goal == QuestGoal::Bounty) {
        const std::vector<std::string> kinds = BountyKinds(c);
        if (kinds.empty())
            return std::nullopt;
        const int pick = rng.Next(static_cast<int>(kinds.size()));
        q.Arg = kinds[static_cast<size_t>(pick)];
        q.Target = Target(c, q.Arg.str());
    } else if (def.Count <= 0) {
        return std::nullopt;
    }
    if ((def.Goal == QuestGoal::Kills || def.Goal == QuestGoal::Bounty) && q.Target <= 0)
        return std::nullopt;
    return q;
}

bool HandQuest(const QuestProgress& q) {
    const QuestDef* d = QuestDB::Get(q.Id);
    return d != nullptr && d->Hand;
}

std::optional<QuestProgress> Pick(const CharacterState& c, int32_t day, const QuestState& state, Rng& rng) {
    // Looks at the quests held now, not at Seen, so swapping a hand quest away makes room for
    // another one.
    const bool handHeld = std::ranges::any_of(state.Quests, HandQuest);
    std::vector<QuestProgress> candidates;
    std::vector<int32_t> weights;
    int32_t total = 0;
    for (const QuestDef& def : QuestDB::All()) {
        // Seen also holds kinds that were swapped out, so they do not return the same day.
        if (std::ranges::any_of(state.Seen, [&](const Core::Text& s) { return s == def.Id; }))
            continue;
        if (def.Hand && handHeld)
            continue;
        if (!Open(c, day, def))
            continue;
        if (std::optional<QuestProgress> q = Make(c, def, rng)) {
            candidates.push_back(std::move(*q));
            weights.push_back(def.Weight);
            total += def.Weight;
        }
    }
    if (candidates.empty())
        return std::nullopt;
    // With weights 2, 2, 1 and a roll of 3, the first step leaves 1 and the second -1, so the
    // second candidate wins.
    int r = rng.Next(total);
    for (size_t i = 0; i < candidates.size(); ++i) {
        r -= weights[i];
        if (r < 0)
            return candidates[i];
    }
    return candidates.back();
}

// Stops early when no candidate is left, so a day may hold fewer than PerDay quests. Each choice
// goes into the state before the next Pick, which reads it to avoid repeats.
QuestState Draw(const CharacterState& c, int32_t day) {
    QuestState state;
    state.Day = day;
    Rng rng = Seeded(c, day, 0);
    for (int n = 0; n < PerDay; ++n) {
        std::optional<QuestProgress> q = Pick(c, day, state, rng);
        if (!q)
            break;
        state.Seen.push_back(q->Id);
        state.Quests.push_back(std::move(*q));
    }
    return state;
}

// Counts progress; true when this made the quest done.
bool Add(QuestProgress& q, int n) {
    // Callers skip quests that are already done; otherwise a further count would report them as
    // finished again.
    if (n <= 0)
        return false;
    // The sum is made in 64 bits and capped at the target, so it cannot overflow: 4 of 5 plus 3
    // gives 5.
    q.Count = static_cast<int32_t>(std::min<int64_t>(q.Target, static_cast<int64_t>(q.Count) + n));
    return q.Count >= q.Target;
}

// How often the waves of a stage name an enemy kind, or name plain enemies when no kind is given.
int64_t CountOn(int32_t stage, std::optional<std::string_view> kind) {
    int64_t d = 0;
    for (const Combat::WaveSetup& w : Combat::Campaign::Stage(stage).Waves)
        for (const Core::Text& id : w.Enemies)
            d += kind ? (id == *kind ? 1 : 0) : (Boss(id) ? 0 : 1);
    return d;
}

} // namespace

bool Unlocked(const CharacterState& c) {
    return c.HighestStage >= UnlockStage;
}

std::vector<QuestProgress> Of(const CharacterState& c, int32_t day) {
    if (!Unlocked(c))
        return {};
    if (c.Quests.Day == day)
        return c.Quests.Quests;
    // The draw reads the hero's current progress, so until Ensure stores it the answer may change
    // as the hero advances.
    return Draw(c, day).Quests;
}

// Any other day, even an earlier one, replaces the whole state, so unclaimed quests, swaps used
// and the casket mark of the old day are gone.
void Ensure(CharacterState& c, int32_t day) {
    if (Unlocked(c) && c.Quests.Day != day)
        c.Quests = Draw(c, day);
}

int RerollsLeft(const CharacterState& c, int32_t day) {
    if (!Unlocked(c))
        return 0;
    if (c.Quests.Day != day)
        return RerollsPerDay;
    // The floor at 0 covers a stored count above the daily limit.
    return std::max(0, RerollsPerDay - c.Quests.Rerolls);
}

bool CasketPaid(const CharacterState& c, int32_t day) {
    return c.Quests.Day == day && c.Quests.Casket;
}

int Claimable(const CharacterState& c, int32_t day) {
    return Count(Of(c, day)).Ready;
}

QuestCount Count(std::span<const QuestProgress> quests) {
    QuestCount n;
    for (const QuestProgress& q : quests) {
        n.Done += q.IsDone() ? 1 : 0;
        n.Claimed += q.Claimed ? 1 : 0;
        n.Ready += q.IsDone() && !q.Claimed ? 1 : 0;
    }
    return n;
}

std::vector<int32_t> WindowStages(const CharacterState& c) {
    // With HighestStage 7 the end is 8 and the window is stages 4 to 8. The end never passes the
    // last campaign stage nor drops below 1, so the window is never empty.
    const int32_t end = std::max(1, std::min(Combat::Campaign::Stages, c.HighestStage + 1));
    std::vector<int32_t> stages;
    for (int32_t s = std::max(1, end - (Window - 1)); s <= end; ++s)
        stages.push_back(s);
    return stages;
}

std::vector<int32_t> HuntStages(const CharacterState& c) {
    std::vector<int32_t> stages = WindowStages(c);
    // Drops the next, uncleared stage: with HighestStage 7 stages 4 to 7 remain, and with 0 none
    // do.
    std::erase_if(stages, [&](int32_t s) { return s > c.HighestStage; });
    return stages;
}

int32_t Target(const CharacterState& c, std::optional<std::string_view> kind) {
    const std::vector<int32_t> stages = kind ? HuntStages(c) : WindowStages(c);
    if (stages.empty())
        return 0;
    int64_t d = 0;
    for (int32_t s : stages)
        d += CountOn(s, kind);
    // The average count per stage, times Fights. The product is taken before the division, which
    // is done in doubles so that the fraction survives until rounding.
    const int32_t l = Half(static_cast<double>(d * Fights) / static_cast<double>(stages.size()));
    // A bounty that comes to fewer than 3 kills becomes 0, and BountyKinds then leaves that enemy
    // out.
    if (kind)
        return l < 3 ? 0 : l;
    // Rounds to the nearest multiple of five, at least 5: 43 gives 8.6, then 9, then 45.
    return std::max(5, Half(static_cast<double>(l) / 5) * 5);
}

// Collects each plain enemy of the hunt stages once. The costly Target test comes last because it
// walks all those stages again.
std::vector<std::string> BountyKinds(const CharacterState& c) {
    std::vector<std::string> kinds;
    for (int32_t s : HuntStages(c))
        for (const Combat::WaveSetup& w : Combat::Campaign::Stage(s).Waves)
            for (const Core::Text& id : w.Enemies)
                if (!Boss(id) && std::ranges::find(kinds, id.str()) == kinds.end() &&
                    Target(c, id.str()) >= 1)
                    kinds.push_back(id.str());
    // Make picks by index, so sorting ties the pick to the set of kinds and not to the order of
    // waves.
    std::ranges::sort(kinds);
    return kinds;
}

int32_t BestStage(const CharacterState& c, std::string_view kind) {
    int32_t best = 0;
    int64_t most = 0;
    for (int32_t s : HuntStages(c)) {
        const int64_t n = CountOn(s, kind);
        // Stages come in rising order, so >= lets a later one win a tie, while n > 0 keeps out
        // stages without the enemy.
        if (n > 0 && n >= most) {
            best = s;
            most = n;
        }
    }
    return best;
}

// An unknown quest gives an empty string; an enemy that is unknown or has no name is shown by its
// id.
std::string Text(const QuestProgress& q) {
    const QuestDef* def = QuestDB::Get(q.Id);
    if (def == nullptr)
        return {};
    std::string enemy;
    if (!q.Arg.IsNull()) {
        const Combat::EnemyDef* e = Combat::EnemyDB::Get(q.Arg);
        enemy = e != nullptr ? e->Name() : std::string();
        if (enemy.empty())
            enemy = q.Arg.str();
    }
    return Loc::F(def->TextPl, q.Target, enemy);
}

FightTally Tally(const Combat::CombatSim& sim) {
    FightTally t;
    t.Campaign = sim.Stage().RiftDay == 0;
    t.Won = sim.Outcome == Combat::CombatOutcome::Won;
    t.Elite = sim.Stage().Elite || sim.Stage().Boss;
    t.Stars = sim.Stars;
    // A kill without a definition is kept as an empty id, so it still counts for Kills, which goes
    // by the size of the list.
    for (const Combat::KilledEnemy& k : sim.Kills)
        t.Kills.push_back(k.Def != nullptr ? k.Def->Id : std::string());
    t.HandDodges = sim.HandDodges;
    t.HandUltimates = sim.HandUltimates;
    return t;
}

std::vector<std::string> Record(CharacterState& c, int32_t day, const FightTally& t) {
    std::vector<std::string> done;
    // A lost campaign fight counts for nothing, but a lost rift fight goes on, and its kills,
    // dodges and ultimates count. Past this point a campaign fight is a won one, so the cases
    // below need not test that again.
    if (!Unlocked(c) || (t.Campaign && !t.Won))
        return done;
    if (c.Quests.Day != day) {
        Ensure(c, day);
        return done;
    }
    for (QuestProgress& q : c.Quests.Quests) {
        const QuestDef* def = QuestDB::Get(q.Id);
        if (def == nullptr || q.IsDone())
            continue;
        int n = 0;
        switch (def->Goal) {
        case QuestGoal::Wins:
            n = t.Campaign ? 1 : 0;
            break;
        case QuestGoal::Kills:
            n = static_cast<int>(t.Kills.size());
            break;
        case QuestGoal::Bounty:
            n = static_cast<int>(
                std::ranges::count_if(t.Kills, [&](const std::string& k) { return q.Arg == k; }));
            break;
        case QuestGoal::ThreeStars:
            n = t.Campaign && t.Stars > 2 ? 1 : 0;
            break;
        case QuestGoal::Elites:
            n = t.Campaign && t.Elite ? 1 : 0;
            break;
        case QuestGoal::Rift:
            n = !t.Campaign && t.Won ? 1 : 0;
            break;
        case QuestGoal::HandDodges:
            n = t.HandDodges;
            break;
        case QuestGoal::HandUltimates:
            n = t.HandUltimates;
            break;
        // Smith attempts are counted by RecordUpgrade, not by fights.
        case QuestGoal::Upgrades:
            n = 0;
            break;
        }
        if (Add(q, n))
            done.push_back(q.Id.str());
    }
    return done;
}

std::vector<std::string> RecordUpgrade(CharacterState& c, int32_t day) {
    std::vector<std::string> done;
    if (!Unlocked(c))
        return done;
    // Unlike in Record, an attempt on a new day counts at once towards the quests just drawn.
    Ensure(c, day);
    for (QuestProgress& q : c.Quests.Quests) {
        const QuestDef* def = QuestDB::Get(q.Id);
        if (def != nullptr && def->Goal == QuestGoal::Upgrades && !q.IsDone() && Add(q, 1))
            done.push_back(q.Id.str());
    }
    return done;
}

ErrorCode Reroll(CharacterState& c, int32_t day, std::string_view id) {
    if (!Unlocked(c))
        return ErrorCode::QuestsLocked;
    Ensure(c, day);
    QuestState& state = c.Quests;
    const auto it = std::ranges::find_if(state.Quests, [&](const QuestProgress& q) { return q.Id == id; });
    if (it == state.Quests.end() || it->IsDone())
        return ErrorCode::BadRequest;
    if (state.Rerolls > 0)
        return ErrorCode::DailyLimitReached;
    // Erasing invalidates the iterator, so the place is kept as an offset and the quest as a copy.
    const auto place = it - state.Quests.begin();
    const QuestProgress old = *it;
    // Removed before Pick so that a hand quest being swapped does not block another hand quest.
    // Its id stays in Seen, so it cannot be drawn again.
    state.Quests.erase(it);
    Rng rng = Seeded(c, day, state.Rerolls + 1);
    std::optional<QuestProgress> fresh = Pick(c, day, state, rng);
    // Without a replacement the old quest goes back to its place with its progress, and the swap
    // is not used up.
    if (!fresh) {
        state.Quests.insert(state.Quests.begin() + place, old);
        return ErrorCode::BadRequest;
    }
    // The id is stored before the quest is moved from on the next line.
    state.Seen.push_back(fresh->Id);
    state.Quests.insert(state.Quests.begin() + place, std::move(*fresh));
    state.Rerolls += 1;
    return ErrorCode::None;
}

// Only works out what a claim would hold now; nothing is given to the hero.
ChestContents Pay(const CharacterState& c) {
    return IdleChest::ContentsOf(c, RewardMinutes);
}

ErrorCode Claim(CharacterState& c, int32_t day, std::string_view id, int levelCap,
                std::optional<QuestReward>& reward) {
    // Cleared first, so a failed claim cannot leave an earlier reward in the caller's variable.
    reward.reset();
    if (!Unlocked(c))
        return ErrorCode::QuestsLocked;
    Ensure(c, day);
    QuestState& state = c.Quests;
    const auto it = std::ranges::find_if(state.Quests, [&](const QuestProgress& q) { return q.Id == id; });
    if (it == state.Quests.end())
        return ErrorCode::BadRequest;
    if (!it->IsDone() || it->Claimed)
        return ErrorCode::NothingToClaim;
    // Set before the casket test below, which needs this quest to count as claimed too.
    it->Claimed = true;
    QuestReward got;
    got.Id = std::string(id);
    got.Contents = IdleChest::ContentsOf(c, RewardMinutes);
    IdleChest::Pay(c, got.Contents, levelCap);
    // The casket needs at least three quests, all claimed, so a day with fewer drawn does not earn
    // it. The stored mark keeps it to one per day.
    if (!state.Casket && state.Quests.size() > 2 &&
        std::ranges::all_of(state.Quests, [](const QuestProgress& q) { return q.Claimed; })) {
        state.Casket = true;
        got.Casket = true;
    }
    reward = std::move(got);
    return ErrorCode::None;
}

// Level and stage are raised to at least 1, so a hero with no cleared stage still gets a valid
// region request.
Items::ItemState CasketItem(Rng& rng, const CharacterState& c, int32_t luck) {
    const int32_t level = std::max(1, c.Level);
    const int32_t region = Combat::Campaign::Region(std::max(1, c.HighestStage));
    const Items::Rarity rarity =
        Items::Loot::RollRarity(rng, region, Items::Loot::LuckBonus(luck, level), Items::Rarity::Rare);
    return Items::Loot::Create(rng, level, rarity, std::nullopt, static_cast<int32_t>(Mastery::Held(c)),
                               false);
}

} // namespace Taluma::Core::Game::Quests
