// The fight report folded from events, with the game's own enemy and skill tables.
#include <gtest/gtest.h>

#include "core/rules/combat/fight_log.h"
#include "core/text/loc.h"

namespace Taluma::Core::Combat {
namespace {

// Feeds hand-written events to FightLog and checks the totals and lines it makes of them; no fight
// is played. Event fills in one event, with 0 for the hero and positive numbers for enemies. The
// order within a list matters: a spawn ties a number to an enemy, an intent sets the move that its
// later hits are booked under, and a hit then adds to a line of Taken or Dealt. Line names come
// out in the current language, so tests that compare them set it first.
CombatEvent Event(CombatEventKind kind, int tick, int source, int target, int a = 0, int flags = 0,
                  Core::Text text = Core::Text()) {
    CombatEvent e;
    e.Kind = kind;
    e.Tick = tick;
    e.Source = source;
    e.Target = target;
    e.A = a;
    e.Flags = flags;
    e.Text = std::move(text);
    return e;
}

TEST(FightLog, AnEmptyLogHasNothing) {
    FightLog log;
    log.Add(std::vector<CombatEvent>{});
    EXPECT_EQ(log.Ticks, 0);
    // With no damage taken there is no line to point at, so callers of Worst have to expect null.
    EXPECT_EQ(log.Worst(), nullptr);
    EXPECT_TRUE(FightLog::Biggest(log.Taken, 4).empty());
}

TEST(FightLog, TakenLinesSplitPlainBlowsFromEachNamedMoveAndDescribeThem) {
    Loc::SetLanguage(Texts::Language::Polish);
    FightLog log;
    log.Add({
        Event(CombatEventKind::Spawn, 10, 0, 1, 0, 0, "bloater"),
        Event(CombatEventKind::Intent, 10, 1, 0, static_cast<int>(IntentKind::Attack)),
        Event(CombatEventKind::Hit, 30, 1, 0, 12),
        Event(CombatEventKind::Hit, 50, 1, 0, 8),
        // Its death burst is announced like a move: an acid heavy blow, not a plain one.
        Event(CombatEventKind::Intent, 60, 1, 0, static_cast<int>(IntentKind::Heavy), 0, "Rozerwanie"),
        Event(CombatEventKind::Hit, 72, 1, 0, 40),
        Event(CombatEventKind::Hit, 80, 7, 0, 5),                 // never spawned
        Event(CombatEventKind::Hit, 90, -1, 0, 3, HitFlags::Dot), // status damage
        Event(CombatEventKind::Hit, 95, 1, 2, 50),                // a burst on another enemy
        Event(CombatEventKind::Death, 96, 0, 1),
    });
    // The hits on the hero add up to 12 + 8 + 40 + 5 + 3 = 68. The 50 that landed on enemy 2
    // counts neither as taken nor as dealt.
    EXPECT_EQ(log.TakenTotal, 68);
    EXPECT_EQ(log.DealtTotal, 0);
    EXPECT_EQ(log.Kills, 1);
    // The tick of the last event, here the death.
    EXPECT_EQ(log.Ticks, 96);
    ASSERT_EQ(log.Taken.size(), 4u);
    // A key is the enemy's id, a bar and the move's name, which is empty for plain blows. The hits
    // of 12 and 8 share this key and so make one line of 20 with a count of 2.
    EXPECT_EQ(log.Taken[0].Key, "bloater|");
    EXPECT_EQ(log.Taken[0].Amount, 20);
    EXPECT_EQ(log.Taken[0].Count, 2);
    EXPECT_EQ(log.Taken[0].Kind, IntentKind::Attack);
    EXPECT_EQ(log.Taken[0].Name, "Wzdęty Topielec: ciosy");
    EXPECT_EQ(log.Taken[1].Key, "bloater|Rozerwanie");
    EXPECT_EQ(log.Taken[1].Kind, IntentKind::Heavy);
    // The events above give no damage type; acid is found through the enemy's own definition.
    EXPECT_EQ(log.Taken[1].Damage, DamageType::Acid);
    EXPECT_EQ(log.Taken[1].Name, "Wzdęty Topielec: Rozerwanie");
    // Unit 7 has no spawn to give it an id, so its hit goes under a question mark and a general
    // name instead of being dropped.
    EXPECT_EQ(log.Taken[2].Key, "?|");
    EXPECT_EQ(log.Taken[2].Name, "Wróg: ciosy");
    EXPECT_EQ(log.Taken[3].Key, "dot");
    EXPECT_EQ(log.Taken[3].Kind, IntentKind::None);
    ASSERT_NE(log.Worst(), nullptr);
    EXPECT_EQ(log.Worst()->Key, "bloater|Rozerwanie");
    // Of the lines of 20, 40, 5 and 3 this keeps the two largest, greatest first, while Taken
    // itself stays in the order in which the lines first appeared.
    const auto top = FightLog::Biggest(log.Taken, 2);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].Amount, 40);
    EXPECT_EQ(top[1].Amount, 20);
}

TEST(FightLog, AMoveAnnouncedWithoutANameCountsAsPlainBlows) {
    Loc::SetLanguage(Texts::Language::Polish);
    FightLog log;
    log.Add({
        Event(CombatEventKind::Spawn, 10, 0, 1, 0, 0, "bloater"),
        Event(CombatEventKind::Intent, 10, 1, 0, static_cast<int>(IntentKind::Heavy)),
        Event(CombatEventKind::Hit, 30, 1, 0, 12),
    });
    ASSERT_EQ(log.Taken.size(), 1u);
    EXPECT_EQ(log.Taken[0].Key, "bloater|");
    EXPECT_EQ(log.Taken[0].Name, "Wzdęty Topielec: ciosy");
    // Although Heavy was announced, the nameless move shares the plain line and takes its kind as
    // well.
    EXPECT_EQ(log.Taken[0].Kind, IntentKind::Attack);
}

TEST(FightLog, DealtLinesFollowTheSkillAndCountHitsAndCrits) {
    Loc::SetLanguage(Texts::Language::Polish);
    FightLog log;
    log.Add({
        Event(CombatEventKind::Hit, 11, 0, 1, 10),
        Event(CombatEventKind::Hit, 12, 0, 1, 30, HitFlags::Crit, "skill_hex_shot"),
        Event(CombatEventKind::Hit, 20, 0, 1, 4, HitFlags::Dot),
        Event(CombatEventKind::Hit, 21, 0, 1, 9, HitFlags::Crit, "garda"),
        Event(CombatEventKind::Hit, 22, 0, 1, 6, HitFlags::Wound, "no_such_skill"),
        Event(CombatEventKind::Heal, 23, 0, 0, 7),
        Event(CombatEventKind::Heal, 24, 0, 1, 70),
        Event(CombatEventKind::Dodge, 25, 1, 0, 0, 1),
        Event(CombatEventKind::Dodge, 26, 1, 0),
        Event(CombatEventKind::Interrupt, 27, 0, 1),
        Event(CombatEventKind::Potion, 28, 0, 0),
    });
    // Status damage is part of the total, 10 + 30 + 4 + 9 + 6 = 59, but not of the hit count,
    // which is 4 for five Hit events.
    EXPECT_EQ(log.DealtTotal, 59);
    EXPECT_EQ(log.Hits, 4);
    EXPECT_EQ(log.Crits, 2);
    // Only healing that lands on the hero counts; the 70 went to enemy 1.
    EXPECT_EQ(log.Healed, 7);
    EXPECT_EQ(log.Dodges, 2);
    // Both dodges are counted above, but only the one with Flags of 1 is perfect.
    EXPECT_EQ(log.PerfectDodges, 1);
    EXPECT_EQ(log.Interrupts, 1);
    EXPECT_EQ(log.Potions, 1);
    ASSERT_EQ(log.Dealt.size(), 5u);
    EXPECT_EQ(log.Dealt[0].Name, "Zwykłe ciosy");
    EXPECT_EQ(log.Dealt[1].Name, "Przeklęty Strzał");
    EXPECT_EQ(log.Dealt[2].Key, "dot");
    EXPECT_EQ(log.Dealt[2].Name, "Krwawienie i ogień");
    EXPECT_EQ(log.Dealt[3].Name, "Kontry Gardy");
    // A key that no skill has is shown as it stands, so its damage still has a readable line.
    EXPECT_EQ(log.Dealt[4].Name, "no_such_skill");
    Loc::SetLanguage(Texts::Language::English);
    EXPECT_EQ(FightLog::SkillName(""), "Plain blows");
    EXPECT_EQ(FightLog::SkillName("dot"), "Bleed and fire");
    EXPECT_EQ(FightLog::SkillName("garda"), "Guard counters");
    // The language is shared by the whole program, so it is set back for whatever runs next.
    Loc::SetLanguage(Texts::Language::Polish);
}

} // namespace
} // namespace Taluma::Core::Combat
