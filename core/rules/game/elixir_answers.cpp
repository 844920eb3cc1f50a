// Which elixirs answer a stage: the enemies it brings, summoned ones included.
#include <algorithm>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/game/alchemy.h"

namespace Taluma::Core::Game::Alchemy {

using Combat::EnemyDef;
using Combat::IntentDef;
using Combat::IntentKind;
using Combat::PhaseDef;

// Ids go in exactly as the waves list them, repeats and unknown ones included; Next() does the
// filtering.
Enemies::Enemies(const Combat::StageDef& st) {
    for (const Combat::WaveSetup& w : st.Waves)
        for (const Text& id : w.Enemies)
            _queue.push_back(id.str());
}

// Breadth-first walk that hands out each distinct enemy once, then null. If the waves hold a and
// b, and a summons c, the order is a, b, c, because c joins behind b.
const EnemyDef* Enemies::Next() {
    // The summons of the enemy handed out last join the queue only when the next one is asked for.
    if (_last != nullptr) {
        for (const IntentDef& i : _last->Intents)
            _queue.insert(_queue.end(), i.Summon.begin(), i.Summon.end());
        for (const PhaseDef& p : _last->Phases)
            _queue.insert(_queue.end(), p.Summon.begin(), p.Summon.end());
        // Cleared so that another call after the end does not append the same summons again.
        _last = nullptr;
    }
    while (_head < _queue.size()) {
        const EnemyDef* e = Combat::EnemyDB::Get(_queue[_head++]);
        if (e == nullptr)
            continue;
        // Compared by id, so an enemy met again is skipped and its summons are not queued twice.
        // This is also what ends the walk when enemies summon themselves or each other.
        if (std::ranges::any_of(_produced, [&](const EnemyDef* p) { return p->Id == e->Id; }))
            continue;
        _produced.push_back(e);
        _last = e;
        return e;
    }
    return nullptr;
}

namespace {

bool AnyIntent(const EnemyDef& e, auto test) {
    return std::ranges::any_of(e.Intents, test);
}

bool AnyPhase(const EnemyDef& e, auto test) {
    return std::ranges::any_of(e.Phases, test);
}

bool Matches(std::string_view elixir, const EnemyDef& e) {
    if (elixir == Vigil)
        return e.DeathBurst.has_value() ||
               (e.Rank != Combat::EnemyRank::Normal && AnyIntent(e, [](const IntentDef& i) {
                    // A Heavy intent counts whatever its multiplier, a Cast only with a positive
                    // one. This test applies only to enemies above Normal rank, while a death
                    // burst counts at every rank.
                    return !i.Unavoidable &&
                           (i.Kind == IntentKind::Heavy || (i.Kind == IntentKind::Cast && i.Multiplier > 0));
                }));
    if (elixir == Ward)
        return e.Heat > 0 || AnyIntent(e, [](const IntentDef& i) {
                   // Status 0 is a real status; only a negative value means none. A plain Attack
                   // of a non-physical type does not count by its damage, but still does if it
                   // carries a status.
                   return i.Status >= 0 || (i.Multiplier > 0 && i.Damage != Combat::DamageType::Physical &&
                                            i.Kind != IntentKind::Attack);
               });
    if (elixir == Crush)
        return e.Shield > 0 ||
               AnyIntent(e, [](const IntentDef& i) { return i.Kind == IntentKind::Buff && i.Amount > 0; }) ||
               AnyPhase(e, [](const PhaseDef& p) { return p.Shield > 0; });
    if (elixir == Ember)
        return e.Regen > 0 ||
               AnyIntent(e,
                         [](const IntentDef& i) {
                             return i.Kind == IntentKind::Heal || i.Regen > 0 || i.Leech > 0;
                         }) ||
               AnyPhase(e, [](const PhaseDef& p) { return p.Repair > 0; });
    if (elixir == Focus)
        return AnyIntent(e,
                         [](const IntentDef& i) { return Combat::CombatSim::Worth(&i) || i.Guard >= 1; }) ||
               AnyPhase(e, [](const PhaseDef& p) { return p.Repair > 0; });
    return false;
}

} // namespace

bool Answers(const ElixirDef* e, const Combat::StageDef& st) {
    if (e == nullptr)
        return false;
    // Judged by the size of a single wave as listed: one wave of four is enough, two waves of
    // three are not, and summons are not counted.
    if (e->Id == Spark)
        return std::ranges::any_of(st.Waves,
                                   [](const Combat::WaveSetup& w) { return w.Enemies.size() >= 4; });
    Enemies walk(st);
    // The walk is lazy, so the first match ends it before later summons are even queued.
    while (const EnemyDef* enemy = walk.Next())
        if (Matches(e->Id, *enemy))
            return true;
    return false;
}

} // namespace Taluma::Core::Game::Alchemy
