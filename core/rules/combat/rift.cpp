// The daily rift's generation, tries, par time, medals and rewards.
#include "core/rules/combat/rift.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/regions.h"
#include "core/rules/combat/stage_forecast.h"
#include "core/rules/items/loot.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"

namespace Taluma::Core::Combat {

// Derives a day's rift from the day, the world and the tier alone, so the same inputs rebuild the
// same fight and nothing but the hero's progress needs storing. That progress sits in c.Rift and
// counts only while its Day matches the day asked for. Enter must come first, as it opens the
// day's state; Record and Claim change nothing without it. Of builds the definition, Stage turns
// it into a fight with a par time, Medal rates the result, and Claim returns the medal held
// before, from which Materials and Drops work out what is still owed.
std::string RiftModifier::Name() const {
    return Loc::T(PolishName);
}

std::string RiftModifier::Text() const {
    return Loc::T(PolishText);
}

namespace RiftDB {

// The generator picks by position, so reordering these entries changes which curse a given day
// has. The same holds for the boons.
const std::array<RiftModifier, 5>& Curses() {
    // clang-format off
    static const std::array<RiftModifier, 5> curses = {{
        {.Id = "curse_shield", .PolishName = "Pancerz Mgły", .PolishText = "Każdy wróg wchodzi z tarczą na ćwierć zdrowia."},
        {.Id = "curse_fever", .PolishName = "Gorączka", .PolishText = "Wrogowie biją i rzucają o jedną piątą szybciej."},
        {.Id = "curse_bond", .PolishName = "Wspólna Krew", .PolishText = "Gdy wróg ginie, pozostali odzyskują 12% zdrowia."},
        {.Id = "curse_acid", .PolishName = "Kwaśna Krew", .PolishText = "Każdy zabity wróg zdejmuje bohaterowi 40% obrony na 3 s."},
        {.Id = "curse_brood", .PolishName = "Wylęg", .PolishText = "Z każdą falą wychodzą dwa szczury z roju."},
    }};
    // clang-format on
    return curses;
}

const std::array<RiftModifier, 5>& Boons() {
    // clang-format off
    static const std::array<RiftModifier, 5> boons = {{
        {.Id = "boon_zeal", .PolishName = "Przypływ", .PolishText = "Zapał rośnie o połowę szybciej.", .Boon = true},
        {.Id = "boon_quick", .PolishName = "Lekka Ręka", .PolishText = "Umiejętności odnawiają się o ćwierć szybciej.", .Boon = true},
        {.Id = "boon_wounds", .PolishName = "Otwarte Rany", .PolishText = "Krwawienie i podpalenie zadają podwójne obrażenia.", .Boon = true},
        {.Id = "boon_ult", .PolishName = "Wielka Chwila", .PolishText = "Ultimate ładuje się dwa razy szybciej.", .Boon = true},
        {.Id = "boon_skin", .PolishName = "Druga Skóra", .PolishText = "Z każdą falą bohater dostaje tarczę na 20% zdrowia.", .Boon = true},
    }};
    // clang-format on
    return boons;
}

const RiftModifier* Get(std::string_view id) {
    for (const auto& m : Curses())
        if (m.Id == id)
            return &m;
    for (const auto& m : Boons())
        if (m.Id == id)
            return &m;
    return nullptr;
}

} // namespace RiftDB

namespace Rift {

namespace {

// A state from another day is not cleared when the day changes; it is merely ignored until Enter
// replaces it.
bool Today(const Game::CharacterState& c, int32_t day) {
    return c.Rift.Day == day;
}

} // namespace

bool Unlocked(const Game::CharacterState& c) {
    return c.HighestStage >= UnlockStage;
}

int32_t TriesLeft(const Game::CharacterState& c, int32_t day) {
    if (!Unlocked(c))
        return 0;
    // The lower bound keeps a stored count above the daily limit from giving a negative number.
    return Today(c, day) ? std::max(0, TriesPerDay - c.Rift.Used) : TriesPerDay;
}

int32_t Best(const Game::CharacterState& c, int32_t day) {
    return Today(c, day) ? c.Rift.BestTicks : 0;
}

RiftMedal Earned(const Game::CharacterState& c, int32_t day) {
    return Today(c, day) ? static_cast<RiftMedal>(c.Rift.Medal) : RiftMedal::None;
}

RiftMedal Claim(Game::CharacterState& c, int32_t day, RiftMedal medal) {
    if (!Today(c, day))
        return medal;
    // Read before the store below, since the return value must be the old medal. A hero who held
    // silver and now claims gold gets silver back and is paid for gold alone.
    const auto held = static_cast<RiftMedal>(c.Rift.Medal);
    if (medal > held)
        c.Rift.Medal = static_cast<int32_t>(medal);
    return held;
}

int32_t Tier(const Game::CharacterState& c) {
    // Whole division: stage 45 gives 2, stage 120 gives 6, and anything below 20 is raised to 1.
    return std::clamp(c.HighestStage / 20, 1, 6);
}

int32_t TierOn(const Game::CharacterState& c, int32_t day) {
    return Today(c, day) && c.Rift.Tier > 0 ? c.Rift.Tier : Tier(c);
}

RiftDef Of(const Game::CharacterState& c, int32_t day) {
    return Of(day, c.WorldId, TierOn(c, day));
}

RiftDef Of(int32_t day, int32_t worldId, int32_t tier) {
    RiftDef def;
    tier = std::clamp(tier, 1, 6);
    def.Day = day;
    def.Tier = tier;
    // Widened before multiplying, so every build wraps the same way.
    const uint64_t d = static_cast<uint32_t>(day);
    const uint64_t w = static_cast<uint32_t>(worldId);
    // The tier is left out of this seed, so heroes of one world share the day's curse and boon
    // whatever their tier. The wave seed below includes it. The order of the draws is part of the
    // result.
    Rng modifiers(d * 2654435761ULL + w, 31);
    def.Curse = RiftDB::Curses()[static_cast<size_t>(modifiers.Next(5))].Id;
    def.Boon = RiftDB::Boons()[static_cast<size_t>(modifiers.Next(5))].Id;

    Rng waves(d * 2246822519ULL + w * 3266489917ULL + static_cast<uint64_t>(tier), 47);
    def.Region = waves.Next(tier) + 1;
    std::vector<WaveSetup> pool;
    for (int stage = 11; stage <= 19; ++stage) {
        const auto line = RegionDB::Waves(def.Region, stage);
        // The last wave of stage 15 stays out of the pool because it may be chosen as the closing
        // wave below, and would then appear twice.
        for (size_t i = 0; i < line.size(); ++i)
            if (stage != 15 || i + 1 < line.size())
                pool.push_back(line[i]);
    }
    // Drawn entries leave the pool, so none is taken twice, and the empty test avoids a draw from
    // zero choices.
    for (int n = 0; n < PlainWaves && !pool.empty(); ++n) {
        const int pick = waves.Next(static_cast<int>(pool.size()));
        def.Waves.push_back(pool[static_cast<size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
    // Gives 5, 10 or 15; the final wave of that stage closes the rift.
    const int elite = waves.Next(3) * 5 + 5;
    const auto line = RegionDB::Waves(def.Region, elite);
    if (!line.empty())
        def.Waves.push_back(line.back());
    return def;
}

Game::ErrorCode Enter(Game::CharacterState& c, int32_t day) {
    // Checked first because TriesLeft is also 0 for a locked hero, who would otherwise get the
    // wrong error.
    if (!Unlocked(c))
        return Game::ErrorCode::RiftLocked;
    if (TriesLeft(c, day) == 0)
        return Game::ErrorCode::DailyLimitReached;
    if (!Today(c, day)) {
        // Drops the old day's time, medal and count together. The try is counted after this, or
        // the reset would erase it.
        c.Rift = RiftState{};
        c.Rift.Day = day;
        c.Rift.Tier = Tier(c);
    }
    c.Rift.Used += 1;
    return Game::ErrorCode::None;
}

bool Record(Game::CharacterState& c, int32_t day, int32_t ticks) {
    if (!Today(c, day) || ticks <= 0)
        return false;
    // An equal time is no improvement; a stored 0 means no time yet.
    if (c.Rift.BestTicks > 0 && ticks >= c.Rift.BestTicks)
        return false;
    c.Rift.BestTicks = ticks;
    return true;
}

List<WaveSetup> Copy(const List<WaveSetup>& waves) {
    List<WaveSetup> out = List<WaveSetup>::Empty();
    for (const auto& w : waves) {
        // Only Enemies is carried over, so a field added to WaveSetup has to be copied here too.
        WaveSetup copy;
        for (const auto& id : w.Enemies)
            copy.Enemies.push_back(id);
        out.push_back(std::move(copy));
    }
    return out;
}

StageDef Stage(const RiftDef& def, int32_t level, Items::WeaponPath path) {
    StageDef s;
    s.Stage = 0;
    s.Region = def.Region;
    s.Index = 0;
    s.Level = s.PlayerLevel = std::max(1, level);
    s.Name = "Wyrwa";
    s.Waves = Copy(def.Waves);
    s.ParTicks = Par(def, level, path);
    s.LimitTicks = LimitTicks;
    s.RiftDay = def.Day;
    s.Modifiers = {Core::Text(def.Curse), Core::Text(def.Boon)};
    return s;
}

int32_t Par(const RiftDef& def, int32_t level, Items::WeaponPath path) {
    static std::mutex lock;
    static std::map<std::string, int32_t, std::less<>> cache;
    // Levels above 100 share the par of level 100.
    level = std::clamp(level, 1, 100);
    // The separators keep neighbouring numbers apart: day 1 at level 12 must not match day 11 at
    // level 2.
    std::string key = std::to_string(def.Day) + "/" + std::to_string(level) + "/" +
                      std::to_string(static_cast<int>(path)) + "/" + def.Curse + "/" + def.Boon;
    for (const auto& w : def.Waves) {
        key += "/";
        for (size_t i = 0; i < w.Enemies.size(); ++i) {
            if (i > 0)
                key += ",";
            key += w.Enemies[i].str();
        }
    }
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto hit = cache.find(key);
        if (hit != cache.end())
            return hit->second;
    }
    // Twelve fights: run outside the lock; a caller racing for the same key stores the same.
    StageDef s;
    // Filled in by hand because Stage calls Par and would recurse. The limit stands in for the par
    // still being worked out.
    s.Region = def.Region;
    s.Level = s.PlayerLevel = level;
    s.Name = "Wyrwa";
    s.Waves = Copy(def.Waves);
    s.ParTicks = LimitTicks;
    s.LimitTicks = LimitTicks;
    s.RiftDay = def.Day;
    s.Modifiers = {Core::Text(def.Curse), Core::Text(def.Boon)};
    const HeroSetup hero = HeroBuilder::Reference(level, path);
    const auto f = StageForecast::Estimate(hero, s, StageForecast::DefaultRuns,
                                           static_cast<uint64_t>(static_cast<uint32_t>(def.Day)) + 1);
    // Ten ticks make a second, so a forecast of 45.3 s becomes 453.
    const int32_t par = f.WinChance > 0 ? Num::RoundInt(f.Seconds * 10) : LimitTicks;
    std::lock_guard<std::mutex> hold(lock);
    cache.emplace(std::move(key), par);
    return par;
}

RiftMedal Medal(int32_t ticks, int32_t par) {
    if (ticks <= 0)
        return RiftMedal::None;
    if (ticks <= par * GoldShare)
        return RiftMedal::Gold;
    if (ticks <= par * SilverShare)
        return RiftMedal::Silver;
    return RiftMedal::Bronze;
}

int32_t Threshold(RiftMedal medal, int32_t par) {
    // The largest whole tick count that Medal still accepts: a par of 1001 gives 850 for gold and
    // 1151 for silver. Both functions must use the same shares.
    if (medal == RiftMedal::Gold)
        return Num::TruncInt(std::floor(par * GoldShare));
    if (medal == RiftMedal::Silver)
        return Num::TruncInt(std::floor(par * SilverShare));
    return LimitTicks;
}

int64_t Materials(int32_t level, RiftMedal medal) {
    const auto m = static_cast<size_t>(std::clamp(static_cast<int>(medal), 0, 3));
    // Adding a half before the floor rounds to nearest: level 25 with factor 3 gives 10.5, paid as
    // 11.
    return Num::TruncLong(std::floor(MedalMaterials[m] * (std::max(1, level) / 10.0 + 1) + 0.5));
}

int64_t Materials(int32_t level, RiftMedal held, RiftMedal medal) {
    int64_t sum = 0;
    // Starts one above the held medal, so an equal or lower result pays 0. Each medal is rounded
    // on its own before adding.
    for (int m = static_cast<int>(held) + 1; m <= static_cast<int>(medal); ++m)
        sum += Materials(level, static_cast<RiftMedal>(m));
    return sum;
}

bool PaysItem(RiftMedal medal) {
    return medal == RiftMedal::Silver || medal == RiftMedal::Gold;
}

std::vector<Items::ItemState> Drops(Rng& rng, const RiftDef& def, int32_t level, RiftMedal held,
                                    RiftMedal medal, int32_t luck, Items::WeaponPath heldPath) {
    std::vector<Items::ItemState> out;
    const double bonus = Items::Loot::LuckBonus(luck, level);
    for (int m = static_cast<int>(held) + 1; m <= static_cast<int>(medal); ++m) {
        if (!PaysItem(static_cast<RiftMedal>(m)))
            continue;
        // Each paying medal rolls its rarity first and then creates the item from the same
        // generator, so changing this order changes the drops for a given seed.
        const Items::Rarity rarity = Items::Loot::RollRarity(rng, def.Region, bonus, Items::Rarity::Rare);
        out.push_back(
            Items::Loot::Create(rng, level, rarity, std::nullopt, static_cast<int32_t>(heldPath), false));
    }
    return out;
}

} // namespace Rift

} // namespace Taluma::Core::Combat
