// Folding a fight's events into its report.
#include "core/rules/combat/fight_log.h"

#include <algorithm>

#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/skill_def.h"
#include "core/text/loc.h"

namespace Taluma::Core::Combat {

namespace {

// Finds the line with this key or appends an empty one, by linear search, so lines keep the order
// in which their keys first appeared. The reference points into the vector and holds only until
// the next append. `created` tells the caller to fill in the shown fields once.
FightLog::Line& Count(std::vector<FightLog::Line>& lines, const std::string& key, bool& created) {
    for (auto& line : lines)
        if (line.Key == key) {
            created = false;
            return line;
        }
    created = true;
    auto& line = lines.emplace_back();
    line.Key = key;
    return line;
}

// The move of an enemy that a taken line stands for: the announced heavy blow or cast by its
// key (the death burst included, which is announced like any move), else its plain blow.
const IntentDef* MoveOf(const EnemyDef& def, const std::string* key) {
    // With a key the kind is not checked; without one the first Attack entry wins.
    for (const auto& i : def.Intents)
        if (key != nullptr ? i.Key == *key : i.Kind == IntentKind::Attack)
            return &i;
    // The death burst sits outside Intents, so it needs its own check, and only a key can select
    // it.
    if (key != nullptr && def.DeathBurst.has_value() && def.DeathBurst->Key == *key)
        return &*def.DeathBurst;
    return nullptr;
}

} // namespace

std::string FightLog::SkillName(const std::string& key) {
    if (key.empty())
        return Loc::T("Zwykłe ciosy");
    // These fixed keys are answered before the skill table is asked; a key the table lacks, or a
    // skill with no Polish name, is shown raw.
    if (key == "dot")
        return Loc::T("Krwawienie i ogień");
    if (key == "garda")
        return Loc::T("Kontry Gardy");
    const SkillDef* s = SkillDB::Get(key);
    if (s == nullptr || s->PolishName.empty())
        return key;
    return s->Name();
}

void FightLog::Add(const std::vector<CombatEvent>& events) {
    for (const auto& e : events)
        Add(e);
}

// Folds one event into totals and lines. Hits carry only unit ids, so the Spawn and Intent events
// of a unit must be added before its hits: they fill the maps that the key and name of a taken
// line come from.
void FightLog::Add(const CombatEvent& e) {
    // Taking the maximum keeps the length right even if an event with a lower tick follows.
    Ticks = std::max(Ticks, e.Tick);
    switch (e.Kind) {
    case CombatEventKind::Spawn:
        _enemy[e.Target] = e.Text.str();
        break;
    case CombatEventKind::Intent:
        // A heavy blow or cast without a name counts as the enemy's plain blows.
        if ((e.A == static_cast<int>(IntentKind::Heavy) || e.A == static_cast<int>(IntentKind::Cast)) &&
            !e.Text.IsNull())
            _intent[e.Source] = e.Text.str();
        else
            _intent.erase(e.Source);
        break;
    case CombatEventKind::Hit:
        // Id 0 is the side this report is about. Its target is tested first, so a hit from 0 on 0
        // counts as taken; a hit between two other units counts nowhere.
        if (e.Target == 0) {
            TakenTotal += e.A;
            std::string key;
            if ((e.Flags & HitFlags::Dot) != 0) {
                // Damage over time shares one taken line, whichever enemy caused it.
                key = "dot";
            } else {
                const auto enemy = _enemy.find(e.Source);
                // The key joins enemy and move: "wolf" announcing "bite" gives "wolf|bite", and
                // its plain blows give "wolf|". Two units of the same enemy therefore share lines.
                key = enemy != _enemy.end() ? enemy->second : "?";
                key += "|";
                const auto intent = _intent.find(e.Source);
                if (intent != _intent.end())
                    key += intent->second;
            }
            bool created = false;
            Line& line = Count(Taken, key, created);
            if (created)
                DescribeTaken(line, (e.Flags & HitFlags::Dot) != 0 ? -1 : e.Source);
            line.Amount += e.A;
            line.Count += 1;
        } else if (e.Source == 0) {
            DealtTotal += e.A;
            std::string key;
            if ((e.Flags & HitFlags::Dot) != 0) {
                // Damage over time adds to the total and to its line's count but not to Hits or
                // Crits, which cover direct blows alone.
                key = e.Text.IsNull() ? "dot" : e.Text.str();
            } else {
                Hits += 1;
                if ((e.Flags & HitFlags::Crit) != 0)
                    Crits += 1;
                key = e.Text.str();
            }
            bool created = false;
            Line& line = Count(Dealt, key, created);
            if (created)
                line.Name = SkillName(key);
            line.Amount += e.A;
            line.Count += 1;
        }
        break;
    case CombatEventKind::Heal:
        if (e.Target == 0)
            Healed += e.A;
        break;
    case CombatEventKind::Dodge:
        Dodges += 1;
        if ((e.Flags & 1) != 0)
            PerfectDodges += 1;
        break;
    case CombatEventKind::Interrupt:
        Interrupts += 1;
        break;
    case CombatEventKind::Death:
        if (e.Target != 0)
            Kills += 1;
        break;
    case CombatEventKind::Potion:
        Potions += 1;
        break;
    default:
        break;
    }
}

// source -1: status damage and heat.
void FightLog::DescribeTaken(Line& line, int source) const {
    // A negative source skips the unit lookups, since this line stands for no single enemy.
    if (source < 0) {
        line.Name = Loc::T("Statusy (kwas, ogień, klątwy)");
        line.Kind = IntentKind::None;
        return;
    }
    const auto enemy = _enemy.find(source);
    const auto intent = _intent.find(source);
    // Null here means plain blows, both for the name below and for MoveOf.
    const std::string* key = intent != _intent.end() ? &intent->second : nullptr;
    const EnemyDef* def = enemy != _enemy.end() ? EnemyDB::Get(enemy->second) : nullptr;
    // An enemy missing from the map or the table, or without a Polish name, gets the general word
    // for an enemy.
    std::string name = def != nullptr && !def->PolishName.empty() ? def->Name() : std::string(Loc::T("Wróg"));
    name += ": ";
    name += key != nullptr ? std::string(Loc::T(*key)) : std::string(Loc::T("ciosy"));
    line.Name = std::move(name);
    const IntentDef* move = def != nullptr ? MoveOf(*def, key) : nullptr;
    if (move != nullptr) {
        line.Kind = move->Kind;
        line.Damage = move->Damage;
        line.Unavoidable = move->Unavoidable;
    } else {
        // With no matching move the line reads as an avoidable physical attack.
        line.Kind = IntentKind::Attack;
        line.Damage = DamageType::Physical;
        line.Unavoidable = false;
    }
}

const FightLog::Line* FightLog::Worst() const {
    // The result points into Taken, so it is good only until Taken next changes. The strict
    // comparison keeps the first of equal lines.
    const Line* worst = nullptr;
    for (const auto& line : Taken)
        if (worst == nullptr || line.Amount > worst->Amount)
            worst = &line;
    return worst;
}

std::vector<FightLog::Line> FightLog::Biggest(const std::vector<Line>& lines, int max) {
    // Sorts a copy, leaving the caller's order alone. Amounts 5, 9, 5 cut to 2 give 9 and then the
    // first 5, because the stable sort keeps ties in their old order.
    std::vector<Line> out = lines;
    std::stable_sort(out.begin(), out.end(),
                     [](const Line& a, const Line& b) { return a.Amount > b.Amount; });
    // A negative max would turn into a huge size_t and cut nothing, so it becomes 0 and gives an
    // empty list.
    if (max < 0)
        max = 0;
    if (out.size() > static_cast<size_t>(max))
        out.resize(static_cast<size_t>(max));
    return out;
}

} // namespace Taluma::Core::Combat
