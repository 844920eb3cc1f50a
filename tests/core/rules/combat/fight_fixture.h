// Small hand-made content for fight tests: enemies and skills defined by each test, enemies
// of 100 hp and 10 damage per second at every level, no defence.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/rules/combat/combat_sim.h"

namespace Taluma::Core::Combat::Testing {

// Holds the content and helpers that the fight tests share. Enemies and skills live in two static
// maps, and Tables gives the simulation lookups that search these maps at each call, so entries
// are added before a fight asks for them. StageOf turns lists of ids into a fight's set-up, Steps
// plays it and gathers the events, and Of picks out those of one kind. Nothing here clears the
// maps, so a definition stays for later tests in the same program until its id is added again.
inline std::map<std::string, EnemyDef, std::less<>>& Enemies() {
    static std::map<std::string, EnemyDef, std::less<>> e;
    return e;
}
inline std::map<std::string, SkillDef, std::less<>>& Skills() {
    static std::map<std::string, SkillDef, std::less<>> s;
    return s;
}

inline const FightTables& Tables() {
    static const FightTables t{
        .Skill = [](std::string_view id) -> const SkillDef* {
            // The maps compare with std::less<>, which lets find take the string_view without
            // building a string.
            auto it = Skills().find(id);
            return it == Skills().end() ? nullptr : &it->second;
        },
        .Enemy = [](std::string_view id) -> const EnemyDef* {
            auto it = Enemies().find(id);
            return it == Enemies().end() ? nullptr : &it->second;
        },
        .EnemyHp = [](int) { return 100.0; },
        .EnemyDps = [](int) { return 10.0; },
        .EnemyDefence = [](int) { return 0.0; },
    };
    return t;
}

inline EnemyDef& AddEnemy(EnemyDef def) {
    // The slot is found first, because the move below may empty def.Id. Adding an id again
    // overwrites the entry in place, so pointers already given out for it then show the new
    // definition.
    auto& slot = Enemies()[def.Id];
    slot = std::move(def);
    return slot;
}
inline SkillDef& AddSkill(SkillDef def) {
    auto& slot = Skills()[def.Id];
    slot = std::move(def);
    return slot;
}

inline CombatSetup StageOf(const std::vector<std::vector<std::string>>& waves, HeroSetup hero = {}) {
    CombatSetup s;
    s.Hero = std::move(hero);
    s.Stage.Level = 1;
    s.Stage.ParTicks = 10000;
    s.Stage.LimitTicks = 20000;
    for (auto& w : waves) {
        WaveSetup ws;
        for (auto& id : w)
            ws.Enemies.push_back(Core::Text(id));
        s.Stage.Waves.push_back(ws);
    }
    return s;
}

// Steps n times (or until the end), taking events and frames as every driver does.
inline std::vector<CombatEvent> Steps(CombatSim& sim, int n) {
    std::vector<CombatEvent> all;
    for (int i = 0; i < n && sim.Outcome == CombatOutcome::Running; ++i) {
        sim.Step();
        for (auto& e : sim.TakeEvents())
            all.push_back(e);
        sim.TakeFrame();
    }
    return all;
}

inline std::vector<CombatEvent> Of(const std::vector<CombatEvent>& events, CombatEventKind kind) {
    std::vector<CombatEvent> out;
    for (const auto& e : events)
        if (e.Kind == kind)
            out.push_back(e);
    return out;
}

} // namespace Taluma::Core::Combat::Testing
