// Campaign rules: numbering, levels, stage records, names, kill rewards and recorded wins.
#include "core/rules/combat/campaign.h"

#include <algorithm>
#include <bit>

#include "core/rules/combat/regions.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/progression.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"

namespace Taluma::Core::Combat {

// Turns a stage number into the data a fight needs, and a won fight back into lasting progress.
// Numbers outside the campaign are clamped before a table is indexed, so the level curves, names
// and Stage can build on Region and IndexInRegion without checks of their own. RecordWin alone
// changes a character; the queries on open stages, stars and marks read what it stored, with stage
// n kept at index n - 1 and a missing entry counted as nothing won.
std::string StageDef::Title() const {
    if (Stage > 0)
        return Campaign::StageName(Stage);
    if (RiftDay > 0)
        return Loc::T("Wyrwa");
    return Loc::T(Name);
}

namespace Campaign {

int32_t Plan(int32_t stage) {
    return std::clamp(stage, 1, Planned);
}

int32_t Clamp(int32_t stage) {
    return std::clamp(stage, 1, Stages);
}

// Subtracting 1 first keeps a region's twentieth stage inside it: stage 20 gives 19 / 20 + 1 = 1
// and stage 21 gives 2. Plan is used rather than Clamp so that stages 121 to 160 still resolve to
// regions 7 and 8.
int32_t Region(int32_t stage) {
    return (Plan(stage) - 1) / StagesPerRegion + 1;
}

int32_t IndexInRegion(int32_t stage) {
    return (Plan(stage) - 1) % StagesPerRegion + 1;
}

bool IsWritten(int32_t region) {
    return region >= 1 && region <= Written;
}

int32_t Along(int32_t stage, const std::array<int32_t, Regions>& from,
              const std::array<int32_t, Regions>& to) {
    if (stage < 1)
        return 1;
    const int32_t r = Region(stage);
    const int32_t i = IndexInRegion(stage);
    // Twenty stages span 19 steps, so the first and last stage hit both table values exactly.
    // Stage 10 on the enemy curve gives (14 - 1) * 9 / 19 = 6.16, hence level 1 + 6 = 7.
    const double b = static_cast<double>((to[r - 1] - from[r - 1]) * (i - 1)) / 19.0;
    return from[r - 1] + Num::RoundInt(b);
}

int32_t StageLevel(int32_t stage) {
    return Along(stage, LevelFrom, LevelTo);
}

int32_t PlayerLevel(int32_t stage) {
    return Along(stage, PlayerFrom, PlayerTo);
}

const std::array<std::string, Regions>& RegionNames() {
    // Each table is a local static, built once and never moved, so a returned reference stays
    // valid even after the language changes.
    static const std::array<std::string, Regions> polish = [] {
        std::array<std::string, Regions> names;
        for (int32_t r = 0; r < Regions; ++r)
            names[r] = RegionNamesPl[r];
        return names;
    }();
    if (!Loc::English())
        return polish;
    // Built on the first English request and kept: the English table never changes.
    static const std::array<std::string, Regions> english = [] {
        std::array<std::string, Regions> names;
        for (int32_t r = 0; r < Regions; ++r)
            names[r] = Loc::T(RegionNamesPl[r]);
        return names;
    }();
    return english;
}

std::string StageName(int32_t stage) {
    const int32_t r = Region(stage);
    return RegionNames()[r - 1] + "  " + std::to_string(r) + "-" + std::to_string(IndexInRegion(stage));
}

StageDef Stage(int32_t stage) {
    // Every field below derives from the clamped number, so a request for stage 150 yields stage
    // 120 throughout.
    const int32_t s = Clamp(stage);
    const int32_t i = IndexInRegion(s);
    const int32_t r = Region(s);
    StageDef def;
    def.Stage = s;
    def.Region = r;
    def.Index = i;
    def.Level = StageLevel(s);
    def.PlayerLevel = PlayerLevel(s);
    def.Name = StageName(s);
    def.Boss = i == StagesPerRegion;
    // Indexes 5, 10 and 15 are elite. Index 20 also divides by 5 but is the boss, and the second
    // test keeps the two flags apart.
    def.Elite = i % 5 == 0 && i < StagesPerRegion;
    // 90, 75 and 45 seconds of 100 ms ticks.
    def.ParTicks = def.Boss ? 900 : def.Elite ? 750 : 450;
    def.LimitTicks = def.Boss ? 2400 : 1800;
    def.Waves = RegionDB::Waves(r, i);
    return def;
}

int32_t RankFactor(const EnemyDef& e) {
    switch (e.Rank) {
    case EnemyRank::Elite:
        return 4;
    case EnemyRank::Boss:
        return 12;
    default:
        return 1;
    }
}

int64_t KillXp(const EnemyDef& e, int32_t level) {
    // Rank is multiplied in before Reward and the result is rounded once, so a fractional Reward
    // is not rounded first and then magnified by 4 or 12.
    const int64_t units = RankFactor(e) * Game::Progression::MonsterXp(level);
    return Num::RoundLong(e.Reward * static_cast<double>(units));
}

int64_t KillGold(const EnemyDef& e, int32_t level) {
    const int64_t units = RankFactor(e) * Game::IdleChest::MonsterGold(level);
    return Num::RoundLong(e.Reward * static_cast<double>(units));
}

int64_t StageXp(int64_t killsXp, bool firstClear) {
    if (!firstClear)
        return killsXp;
    return killsXp + Num::RoundLong(static_cast<double>(killsXp) * FirstClearXp);
}

bool IsOpen(const Game::CharacterState& c, int32_t stage) {
    // Widened: a stored HighestStage may be anything.
    return stage > 0 && stage <= std::min<int64_t>(static_cast<int64_t>(c.HighestStage) + 1, Stages);
}

bool IsCleared(const Game::CharacterState& c, int32_t stage) {
    return stage > 0 && c.HighestStage >= stage;
}

bool RegionOpen(const Game::CharacterState& c, int32_t region) {
    // Region 3 needs HighestStage to be at least 40, the last stage of region 2; region 1 needs
    // only 0.
    return region >= 1 && region <= Written && c.HighestStage >= StagesPerRegion * (region - 1);
}

int32_t StarsOn(const Game::CharacterState& c, int32_t stage) {
    if (stage <= 0 || c.StageStars.size() < static_cast<size_t>(stage))
        return 0;
    return c.StageStars[stage - 1];
}

int32_t StarsInRegion(const Game::CharacterState& c, int32_t region) {
    int32_t sum = 0;
    // The region is not clamped here. Region 0 walks stages -19 to 0, for which StarsOn answers 0,
    // so the sum is 0.
    const int32_t first = StagesPerRegion * (region - 1) + 1;
    for (int32_t s = first; s < first + StagesPerRegion; ++s)
        sum += StarsOn(c, s);
    return sum;
}

int32_t StarsOf(int32_t marks) {
    return std::popcount(static_cast<uint32_t>(marks) & 7u);
}

int32_t MarksOn(const Game::CharacterState& c, int32_t stage) {
    const int32_t s = StarsOn(c, stage);
    if (stage > 0 && c.StageMarks.size() >= static_cast<size_t>(stage)) {
        const int32_t m = c.StageMarks[stage - 1];
        // Stored marks count only while their bits agree with the stars: three stars beside stored
        // marks 3, which has two bits, fall through and give 7.
        if (m != 0 && StarsOf(m) == s)
            return m;
    }
    switch (s) {
    case 0:
        return 0;
    case 1:
        return MarkWon;
    case 3:
        return MarkWon | MarkNoTonic | MarkInTime;
    default:
        // Two stars fit MarkWon with either other mark, 3 or 5, so no single answer exists.
        return -1;
    }
}

bool RecordWin(Game::CharacterState& c, int32_t stage, int32_t stars, int32_t marks) {
    if (!IsOpen(c, stage))
        return false;
    // Worked out before HighestStage is raised, since afterwards the comparison would fail and a
    // first clear would be reported as a replay.
    const bool first = stage == c.HighestStage + 1;
    if (first)
        c.HighestStage = stage;
    if (c.StageStars.size() < static_cast<size_t>(stage))
        c.StageStars.resize(stage, 0);
    const int32_t n = std::clamp(stars, 0, 3);
    const int32_t old = c.StageStars[stage - 1];
    c.StageStars[stage - 1] = std::max(old, n);
    if (c.StageMarks.IsNull())
        c.StageMarks = Array<int32_t>::Empty();
    // MarksOn is asked before the marks array grows, as it reads a missing entry the same way.
    if (marks > 0 && StarsOf(marks) == n && (n > old || (n == old && MarksOn(c, stage) == -1))) {
        if (c.StageMarks.size() < static_cast<size_t>(stage))
            c.StageMarks.resize(stage, 0);
        // Reached on a new best, or on an equal result whose marks were unknown. Two unexplained
        // stars plus a win with marks 5 store 5; a later two-star win with marks 3 leaves that 5
        // alone.
        c.StageMarks[stage - 1] = marks;
    }
    return first;
}

bool DodgeLesson(const Game::CharacterState& c, int32_t stage) {
    return stage >= 1 && stage <= DodgeLessonUntil && c.Chronicle.HandDodges == 0;
}

} // namespace Campaign

} // namespace Taluma::Core::Combat
