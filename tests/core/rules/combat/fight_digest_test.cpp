// Whole fights frozen as digests of their events. The rules must give these same events in
// every build and on the server; a change here is a change of the game's rules.
#include <cinttypes>
#include <cstdio>
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/combat_sim.h"
#include "tests/core/rules/combat/table_fights.h"

namespace Taluma::Core::Combat {
namespace {

// Plays seven fixed fights to their end and folds the events of each into one 64-bit number, which
// must equal the one stored in the table. FrozenHero builds the hero from a table row and the
// stage's player level, the fight loop gathers the events tick by tick, and Digest passes them
// field by field through Mix, which takes a value as eight bytes, low byte first. The running
// value is multiplied at each byte, so the order of events and fields counts as well as their
// values.
uint64_t Mix(uint64_t h, uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= 1099511628211ULL;
    }
    return h;
}

uint64_t Digest(const std::vector<CombatEvent>& events) {
    uint64_t h = 14695981039346656037ULL;
    for (const auto& e : events) {
        // Without the cast to uint32_t a negative field would be sign-extended: -1 goes in as
        // 0xffffffff, with its upper four bytes zero.
        for (int v : {static_cast<int>(e.Kind), e.Tick, e.Source, e.Target, e.A, e.B, e.C, e.D, e.Flags})
            h = Mix(h, static_cast<uint32_t>(v));
        // The length goes in ahead of the characters to mark where the text ends. A null text
        // gives 0xffffffff and an empty one 0, so the two differ.
        h = Mix(h, e.Text.IsNull() ? 0xffffffffULL : e.Text.size());
        for (unsigned char c : e.Text.str())
            h = Mix(h, c);
    }
    return h;
}

struct Frozen {
    int Stage;
    int Path;
    const char* Effect;
    const char* Modifier;
    uint64_t Seed;
    uint64_t Expected;
};

HeroSetup FrozenHero(const Frozen& f, int level) {
    HeroSetup h;
    h.Level = level;
    h.Path = f.Path;
    h.MaxHp = 150 + 40.0 * level;
    h.Atk = 9 + 2.5 * level;
    h.Def = 2.0 * level;
    h.CritChance = 0.2;
    h.DodgeChance = 0.05;
    h.Drum = f.Path == SkillDB::Firearm ? 6 : 0;
    h.AttackTicks = f.Path == SkillDB::Blades ? 8 : 12;
    h.WoundStacks = f.Path == SkillDB::Blades ? 8 : 0;
    h.Potions = {2, 1};
    const auto& pool = SkillDB::Pool(f.Path);
    // Takes every second skill, shifted by the stage and wrapped at the pool's size: stage 1
    // starts from indexes 1, 3, 5 and 7.
    for (int i = 0; i < 4; ++i)
        h.Skills[i] = pool[(i * 2 + f.Stage) % pool.size()]->Id;
    h.Ultimate = SkillDB::UltimateOf(f.Path)->Id;
    h.Effects = {f.Effect};
    return h;
}

TEST(FightDigest, WholeFightsGiveTheirFrozenEvents) {
    const Frozen fights[] = {
        {1, SkillDB::Firearm, "ks_first_shot", "", 1, 0x4bcfee35f2c2da9ULL},
        {20, SkillDB::Sabre, "ks_iron_wrist", "", 7, 0x5313131754657d7aULL},
        {40, SkillDB::Blades, "ks_ripper", "", 11, 0x74b7db7efd6d150cULL},
        {60, SkillDB::Firearm, "lg_widow_drum", "curse_brood", 13, 0xcf1ea317c9e8d933ULL},
        {80, SkillDB::Sabre, "lg_executioner", "boon_wounds", 17, 0xfada213b10642bcfULL},
        {100, SkillDB::Blades, "lg_barber_razor", "curse_fever", 19, 0xd6cffc151d95f57aULL},
        {120, SkillDB::Firearm, "ks_hot_drum", "boon_ult", 23, 0x975a596d42410925ULL},
    };
    for (const auto& f : fights) {
        CombatSetup setup;
        setup.Stage = Campaign::Stage(f.Stage);
        // A named modifier replaces the stage's whole list; an empty one leaves the list as it is.
        if (*f.Modifier != 0)
            setup.Stage.Modifiers = {f.Modifier};
        setup.Hero = FrozenHero(f, setup.Stage.PlayerLevel);
        CombatSim sim(setup, f.Seed, Testing::Content());
        std::vector<CombatEvent> events;
        while (sim.Outcome == CombatOutcome::Running) {
            sim.Step();
            for (auto& e : sim.TakeEvents())
                events.push_back(std::move(e));
            sim.TakeFrame();
        }
        const uint64_t d = Digest(events);
        EXPECT_EQ(d, f.Expected) << "stage " << f.Stage << ": 0x" << std::hex << d << " over " << std::dec
                                 << events.size() << " events, " << sim.Tick << " ticks";
    }
}

} // namespace
} // namespace Taluma::Core::Combat
