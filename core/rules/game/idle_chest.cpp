// The idle chest's filling, claims and fast loot, and the day arithmetic.
#include "core/rules/game/idle_chest.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/campaign.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/progression.h"

namespace Taluma::Core::Game::IdleChest {

namespace {

// n minutes at a stage's rate, each product in doubles, floored.
int64_t XpOf(int highestStage, int64_t minutes) {
    // Rounded down once per call, so the split of the minutes matters: at 2.5 a minute, three
    // minutes together give 7, but three separate single minutes give 2 each, 6 in all.
    return static_cast<int64_t>(std::floor(XpPerMinute(highestStage) * static_cast<double>(minutes)));
}

int64_t GoldOf(int highestStage, int64_t minutes) {
    return static_cast<int64_t>(std::floor(GoldPerMinute(highestStage) * static_cast<double>(minutes)));
}

} // namespace

bool Unlocked(const CharacterState& c) {
    return c.HighestStage > 0;
}

int StageLevel(int stage) {
    return Combat::Campaign::StageLevel(stage);
}

double XpPerMinute(int highestStage) {
    const double perMinute = Efficiency * Progression::KillsPerMinute;
    return static_cast<double>(Progression::MonsterXp(StageLevel(highestStage))) * perMinute;
}

double GoldPerMinute(int highestStage) {
    const double perMinute = Efficiency * Progression::KillsPerMinute;
    return static_cast<double>(MonsterGold(StageLevel(highestStage))) * perMinute;
}

// At or below the stage's level the share is whole. With no free gap and a factor of 0.25, a level
// 12 hero on a level 10 stage gets 0.25 squared, 0.0625.
double XpShare(int heroLevel, int highestStage) {
    const int gap = heroLevel - StageLevel(highestStage) - XpGapFree;
    if (gap <= 0)
        return 1;
    return std::pow(XpGapFactor, gap);
}

// Spreads fullXp evenly over the minutes and replays the hero's levelling on local copies, so the
// character itself is not changed. With 600 over 60 minutes each minute brings 10 while the hero
// is not above the stage's level, and 2.5 once it is one level above.
int64_t PaidXp(const CharacterState& c, int64_t fullXp, int minutes) {
    if (fullXp <= 0 || minutes <= 0)
        return 0;
    int level = c.Level;
    double pool = static_cast<double>(c.Xp);
    double sum = 0;
    for (int m = 0; m < minutes; ++m) {
        const double share = static_cast<double>(fullXp) / minutes * XpShare(level, c.HighestStage);
        pool += share;
        // A loop, since one minute may pay for several levels. The test for a positive cost ends
        // it where no further level has a price; without it a cost of 0 would keep it running
        // forever.
        while (Progression::XpToNext(level) > 0 &&
               pool >= static_cast<double>(Progression::XpToNext(level))) {
            pool -= static_cast<double>(Progression::XpToNext(level));
            level += 1;
        }
        sum += share;
    }
    // Adding hundreds of fractions can end a hair under a whole number; the small addition makes
    // 99.9999999 pay 100 and not 99.
    return static_cast<int64_t>(std::floor(sum + 0.000001));
}

int Cap(bool premium) {
    return premium ? PremiumCapMinutes : CapMinutes;
}

int DayOf(int64_t unixMs) {
    return static_cast<int>(unixMs / MsPerDay);
}

int64_t MsToNextDay(int64_t unixMs) {
    // The remainder takes the sign of the time, so it is lifted for times before the epoch: -1
    // becomes 86399999 and the answer is 1. The result lies in 1..MsPerDay; exactly at midnight it
    // is a whole day, not 0.
    int64_t rest = unixMs % MsPerDay;
    if (rest < 0)
        rest += MsPerDay;
    return MsPerDay - rest;
}

void Start(CharacterState& c, int64_t nowMs) {
    // Replaces the whole state, so the banked amounts and the fast loot record go back to their
    // defaults too.
    c.Chest = IdleChestState{};
    c.Chest.FillingSinceMs = nowMs;
}

ChestContents Peek(const CharacterState& c, int64_t nowMs, bool premium) {
    ChestContents got;
    if (c.HighestStage <= 0)
        return got;
    const IdleChestState& chest = c.Chest;
    const int64_t cap = Cap(premium);
    // Whole minutes only; a clock that reads earlier than the start counts as no time passed.
    const int64_t elapsed = std::max<int64_t>(0, nowMs - chest.FillingSinceMs) / MsPerMinute;
    // The bank may already exceed the cap, for example 900 minutes filled under the premium cap of
    // 960 and then read under 720. The room left is then 0, the 900 stay, and the chest reports
    // itself full.
    const int64_t fresh = std::min(std::max<int64_t>(0, cap - chest.BankedMinutes), elapsed);
    got.Minutes = static_cast<int32_t>(chest.BankedMinutes + fresh);
    // Only the fresh minutes use the present stage's rate; banked amounts keep the rate they were
    // earned at.
    got.XpFull = chest.BankedXp + XpOf(c.HighestStage, fresh);
    got.Gold = chest.BankedGold + GoldOf(c.HighestStage, fresh);
    got.Full = chest.BankedMinutes + fresh >= cap;
    // Worked out over banked and fresh minutes together, from the hero's level now, so it can
    // change between two peeks even when XpFull does not.
    got.Xp = PaidXp(c, got.XpFull, got.Minutes);
    return got;
}

// Moves what has filled so far into the bank at the present stage's rate. Calling it before
// HighestStage rises keeps the earlier minutes at the old rate; otherwise Peek would count them at
// the new one.
void Bank(CharacterState& c, int64_t nowMs, bool premium) {
    if (c.HighestStage <= 0) {
        c.Chest.FillingSinceMs = nowMs;
        return;
    }
    const ChestContents p = Peek(c, nowMs, premium);
    IdleChestState& chest = c.Chest;
    chest.BankedXp = p.XpFull;
    chest.BankedGold = p.Gold;
    // The start moves on by the whole minutes just banked, so after 3 minutes 40 seconds the 40
    // seconds still count. The difference needs the old BankedMinutes, which is why that field is
    // written last.
    if (p.Full)
        chest.FillingSinceMs = nowMs;
    else
        chest.FillingSinceMs += static_cast<int64_t>(p.Minutes - chest.BankedMinutes) * MsPerMinute;
    chest.BankedMinutes = p.Minutes;
}

std::optional<ChestContents> Claim(CharacterState& c, int64_t nowMs, bool premium, int levelCap) {
    const ChestContents got = Peek(c, nowMs, premium);
    if (got.Minutes <= 0)
        return std::nullopt;
    IdleChestState& chest = c.Chest;
    // The seconds of a minute begun stay in the chest; time past a full chest is lost.
    if (got.Full)
        chest.FillingSinceMs = nowMs;
    else
        chest.FillingSinceMs += static_cast<int64_t>(got.Minutes - chest.BankedMinutes) * MsPerMinute;
    // Zeroed only after the start has moved, since that step subtracts the old BankedMinutes. The
    // amounts to pay are already held in got.
    chest.BankedXp = 0;
    chest.BankedGold = 0;
    chest.BankedMinutes = 0;
    Pay(c, got, levelCap);
    return got;
}

int FastLootPerDay(bool premium) {
    return premium ? FastLootFreePerDay + FastLootPremiumBonus : FastLootFreePerDay;
}

int FastLootLeft(const CharacterState& c, int64_t nowMs, bool premium) {
    if (c.HighestStage <= 0)
        return 0;
    // A count from another day reads as 0, so no reset is needed at midnight.
    const int used = c.Chest.FastLootDay == DayOf(nowMs) ? c.Chest.FastLootUsed : 0;
    return std::max(0, FastLootPerDay(premium) - used);
}

ChestContents FastLootContents(const CharacterState& c) {
    return ContentsOf(c, FastLootMinutes);
}

ChestContents ContentsOf(const CharacterState& c, int minutes) {
    ChestContents got;
    got.Minutes = minutes;
    got.XpFull = XpOf(c.HighestStage, minutes);
    got.Gold = GoldOf(c.HighestStage, minutes);
    got.Xp = PaidXp(c, got.XpFull, minutes);
    got.Full = false;
    return got;
}

std::optional<ChestContents> FastLoot(CharacterState& c, int64_t nowMs, bool premium, int levelCap) {
    if (FastLootLeft(c, nowMs, premium) <= 0)
        return std::nullopt;
    const int day = DayOf(nowMs);
    if (c.Chest.FastLootDay == day) {
        c.Chest.FastLootUsed += 1;
    } else {
        c.Chest.FastLootDay = day;
        c.Chest.FastLootUsed = 1;
    }
    const ChestContents got = ContentsOf(c, FastLootMinutes);
    Pay(c, got, levelCap);
    return got;
}

void Pay(CharacterState& c, const ChestContents& got, int levelCap) {
    c.Gold += got.Gold;
    Progression::AddXp(c, got.Xp, levelCap);
    Mastery::Add(c, Mastery::Held(c), got.Xp);
}

} // namespace Taluma::Core::Game::IdleChest
