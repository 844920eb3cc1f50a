// The report of one fight folded from its events: damage dealt per skill, damage taken per
// enemy move, totals and counters. It reads events only, so a fight run here and a fight
// whose events came from the server give the same report.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/rules/combat/combat_records.h"

namespace Taluma::Core::Combat {

class FightLog {
public:
    struct Line {
        std::string Key;
        // The shown name, made when the line is created.
        std::string Name;
        int64_t Amount = 0;
        int32_t Count = 0;
        // Taken lines only: what kind of move it was.
        IntentKind Kind = IntentKind::None;
        DamageType Damage = DamageType::Physical;
        bool Unavoidable = false;
    };

    std::vector<Line> Dealt;
    std::vector<Line> Taken;
    int64_t DealtTotal = 0;
    int64_t TakenTotal = 0;
    int64_t Healed = 0;
    int32_t Hits = 0;
    int32_t Crits = 0;
    int32_t Dodges = 0;
    int32_t PerfectDodges = 0;
    int32_t Interrupts = 0;
    int32_t Potions = 0;
    int32_t Kills = 0;
    int32_t Ticks = 0;

    // Folds the events in order.
    void Add(const std::vector<CombatEvent>& events);
    void Add(const CombatEvent& e);

    // The taken line with the largest amount, the first of equal ones; null when none.
    const Line* Worst() const;
    // The lines from largest to smallest amount, cut to max.
    static std::vector<Line> Biggest(const std::vector<Line>& lines, int max);
    // The shown name of a dealt line's key.
    static std::string SkillName(const std::string& key);

private:
    void DescribeTaken(Line& line, int source) const;

    std::map<int, std::string> _enemy;
    // Unit id to the key of its last announced heavy blow or cast; absent for any other move.
    std::map<int, std::string> _intent;
};

} // namespace Taluma::Core::Combat
