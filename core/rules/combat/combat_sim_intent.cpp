// Enemy intents, phases and death: choosing and timing the next move, moving it later,
// carrying it out, boss phases (submerging, repair and overheat), dying and death.
#include <algorithm>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Combat {

// Runs an enemy's moves from choice to effect, and the changes of state around them. NextIntent
// picks a move and passes it with its delay to Announce, Delay pushes an announced move later, and
// Execute or Burst applies it. StartPhase can take the move away, after which Surface, or Overheat
// when there is no overheat time, asks NextIntent for a new one. Deaths end in Kill, which takes
// the unit out of _live and calls itself for bound units, so the loops here that hurt or kill
// enemies walk the pointers from Snap().
int CombatSim::StrikeOf(IntentKind k) {
    switch (k) {
    case IntentKind::Attack:
        return 1;
    case IntentKind::Heavy:
        return 3;
    case IntentKind::Cast:
        return 4;
    default:
        return 6;
    }
}

void CombatSim::NextIntent(Unit& u) {
    const EnemyDef& def = *u.Def;
    if (def.Intents.empty()) {
        u.Intent = nullptr;
        return;
    }
    const bool attacker = Attacks(def);
    const IntentDef* move = nullptr;
    if (attacker && u.LastIntent != nullptr && u.LastIntent->Kind != IntentKind::Attack) {
        // Every move but a plain blow is followed by a plain blow.
        move = AttackOf(def);
    } else {
        // Each useful move adds at least 1, so a total of 0 means that no move is useful now.
        int total = 0;
        for (const auto& i : def.Intents)
            if (Useful(u, i))
                total += std::max(1, i.Weight);
        if (total == 0) {
            if (!attacker) {
                u.Intent = nullptr;
                return;
            }
            move = AttackOf(def);
        } else {
            // With weights 4 and 2, r runs from 0 to 5: 0 to 3 drop below 0 at the first move, 4
            // and 5 at the second. This pass must skip and clamp exactly as the sum did, or move
            // could stay null.
            int r = _rng.Next(total);
            for (const auto& i : def.Intents) {
                if (!Useful(u, i))
                    continue;
                r -= std::max(1, i.Weight);
                if (r < 0) {
                    move = &i;
                    break;
                }
            }
        }
    }
    int ticks = move->Kind == IntentKind::Attack ? def.AttackTicks : std::max(1, move->CastTicks);
    ticks = Fevered(ticks);
    // The order matters: enrage scales first with a floor of 3, then frost adds half, rounded up.
    // At EnrageSpeed 0.65, 20 ticks become 13, and frost makes that 13 + 7 = 20.
    if (u.Enraged)
        ticks = std::max(3, Num::RoundInt(def.EnrageSpeed * ticks));
    if (u.Get(StatusKind::Frost) != nullptr)
        ticks = ticks + (ticks + 1) / 2;
    // LastIntent stays when Intent is cleared later, so the rule of a plain blow after any other
    // move holds across a phase.
    u.Intent = u.LastIntent = move;
    Announce(u, ticks);
}

bool CombatSim::Useful(const Unit& u, const IntentDef& i) const {
    // Raising needs a fallen body and an Alive() count of at most 4.
    if (i.Raise > 0 && (_bodies.empty() || Alive() > 4))
        return false;
    if (i.Kind != IntentKind::Heal)
        return true;
    if (i.Self)
        return u.Hp < u.MaxHp * HealWhenBelow;
    for (const auto& e : Live())
        if (InReach(e) && e.Hp < e.MaxHp * HealWhenBelow)
            return true;
    return false;
}

void CombatSim::Delay(Unit& u, int ticks) {
    if (IsHero(u) || u.Dead || ticks < 1 || u.Intent == nullptr)
        return;
    u.IntentAt += ticks;
    if (u.Striking) {
        // The wind-up plays again after the stun.
        u.Striking = false;
        // AddStatus stores the new StunLeft before it calls Delay, so this covers the whole stun.
        // At Tick 100 with 10 ticks of stun and a wind-up of 4, the blow lands no earlier than
        // 114.
        u.IntentAt = std::max(u.IntentAt, Tick + u.StunLeft + u.Windup);
    }
    u.AutoDodgeRolled = false;
    Emit(CombatEventKind::Intent, u.Id, 0, static_cast<int>(u.Intent->Kind), u.IntentAt - Tick, u.IntentTotal,
         0, 1, KeyOf(u.Intent->Key));
}

void CombatSim::Execute(Unit& u, const IntentDef& i) {
    switch (i.Kind) {
    case IntentKind::Attack:
    case IntentKind::Heavy:
        EnemyHit(u, i);
        break;
    case IntentKind::Cast:
        for (const auto& id : i.Summon)
            Spawn(std::string_view(id), u.Level, true, i.Bound ? &u : nullptr, 1, false);
        // Takes the latest body first and removes it only once Spawn succeeds, so a failed raise
        // leaves the body for another cast.
        for (int n = 0; n < i.Raise && !_bodies.empty(); ++n) {
            const EnemyDef* body = _bodies.back();
            if (Spawn(std::string_view(body->Id), u.Level, true, i.Bound ? &u : nullptr, RaiseHp, true) ==
                nullptr)
                break;
            _bodies.pop_back();
        }
        if (i.Multiplier > 0)
            EnemyHit(u, i);
        // EnemyHit may already have left the caster dead, and a second Kill would run the effects
        // of its death twice.
        if (i.Spent && !u.Dead)
            Kill(u, 3);
        break;
    case IntentKind::Buff: {
        if (i.Guard > 0) {
            u.GuardUntil = std::max(u.GuardUntil, Tick + i.Guard);
            Emit(CombatEventKind::Guard, 0, u.Id, u.GuardUntil - Tick);
        }
        for (Unit* p : Snap()) {
            Unit& e = *p;
            if (!InReach(e) || (i.Self && &e != &u))
                continue;
            if (i.Amount > 0) {
                e.Shield += i.Amount * e.MaxHp;
                Emit(CombatEventKind::Shield, 0, e.Id, Num::TruncInt(e.Shield));
            }
            if (i.Regen > 0 && i.RegenTicks >= 1) {
                // A new regeneration replaces the running one, while the shield above adds to what
                // is there.
                e.RegenExtra = i.Regen;
                e.RegenUntil = Tick + i.RegenTicks;
                Emit(CombatEventKind::Regen, 0, e.Id, Num::RoundInt(i.Regen * 1000), i.RegenTicks);
            }
        }
        break;
    }
    case IntentKind::Heal: {
        for (Unit* p : Snap()) {
            Unit& e = *p;
            if (InReach(e) && (!i.Self || &e == &u))
                Heal(e, i.Amount * e.MaxHp, false);
        }
        break;
    }
    default:
        break;
    }
}

// Needs u.Intent set, as StartDying leaves it. The reference i outlives Kill clearing that
// pointer, since the move itself belongs to the definition.
void CombatSim::Burst(Unit& u) {
    const IntentDef& i = *u.Intent;
    EnemyHit(u, i);
    if (i.Amount > 0) {
        for (Unit* p : Snap()) {
            Unit& e = *p;
            if (&e == &u || !InReach(e))
                continue;
            Damage(u.Id, e, (u.MaxHp * i.Amount) * (1 - ResistOf(e, i.Damage)), HitFlags::None, nullptr, 1);
        }
    }
    Kill(u, 0);
}

// Returns true when the phase takes the unit out of action, with its move, strike and stun
// cleared, and false when it can go on fighting.
bool CombatSim::StartPhase(Unit& u, const PhaseDef& p) {
    const bool repair = p.Repair > 0 && p.RepairTicks > 0;
    Emit(CombatEventKind::Phase, u.Id, 0, u.Phase - 1, p.Submerge ? p.MaxTicks : (repair ? p.RepairTicks : 0),
         0, 0, p.Submerge ? 1 : (repair ? 3 : 0), KeyOf(p.Key));
    if (p.Shield > 0) {
        u.Shield += p.Shield * u.MaxHp;
        Emit(CombatEventKind::Shield, 0, u.Id, Num::TruncInt(u.Shield));
    }
    // Must come before the summons below, or the new bound units would die with the old ones.
    if (p.Sacrifice) {
        for (Unit* p : Snap()) {
            Unit& e = *p;
            if (e.MasterId == u.Id && !e.Dead && !e.Dying)
                Kill(e, 1);
        }
    }
    for (size_t i = 0; i < p.Summon.size(); ++i) {
        Unit* e = Spawn(std::string_view(p.Summon[i]), u.Level, true, p.Bound ? &u : nullptr, 1, false);
        // Staggered, so the summons strike one after another.
        if (e != nullptr && e->Intent != nullptr && i > 0 && p.StaggerTicks >= 1)
            Announce(*e, e->IntentTotal + p.StaggerTicks * static_cast<int>(i));
    }
    if (repair) {
        u.RepairRate = p.Repair;
        u.RepairUntil = Tick + p.RepairTicks;
        u.OverheatFor = p.OverheatTicks;
        u.OverheatMult = std::max(1.0, p.OverheatDamage);
        u.Intent = nullptr;
        u.Striking = false;
        u.StunLeft = 0;
        return true;
    }
    if (p.Submerge) {
        u.Hidden = true;
        u.HiddenUntil = Tick + std::max(1, p.MaxTicks);
        u.Intent = nullptr;
        u.Striking = false;
        u.StunLeft = 0;
        if (_targetId == u.Id)
            _targetId = 0;
        return true;
    }
    return false;
}

void CombatSim::Overheat(Unit& u) {
    u.RepairUntil = 0;
    // With no overheat time the unit fights on at once. Otherwise the window opens and the unit
    // stays without a move.
    if (u.OverheatFor <= 0) {
        u.OverheatMult = 1;
        Emit(CombatEventKind::Phase, u.Id, 0, u.Phase - 1, 0, 0, 0, 5);
        NextIntent(u);
        return;
    }
    u.OverheatUntil = Tick + u.OverheatFor;
    Emit(CombatEventKind::Phase, u.Id, 0, u.Phase - 1, u.OverheatFor, 0, 0, 4);
}

void CombatSim::Surface(Unit& u) {
    u.Hidden = false;
    Emit(CombatEventKind::Phase, u.Id, 0, u.Phase - 1, 0, 0, 0, 2);
    NextIntent(u);
}

void CombatSim::StartDying(Unit& u) {
    // Has to run before the list is cleared, or there would be nothing to pass on. Kill calls it
    // again later, which does nothing while the list is still empty.
    if (_lg.Signet)
        PassStatuses(u, u);
    u.Hp = 0;
    u.Dying = true;
    u.Shield = 0;
    u.StunLeft = 0;
    for (int i = 0; i < u.Statuses.Size(); ++i)
        Emit(CombatEventKind::StatusEnd, 0, u.Id, static_cast<int>(u.Statuses[i].Kind));
    u.Statuses.Clear();
    if (_targetId == u.Id)
        _targetId = 0;
    // Only for units whose definition has a DeathBurst, because it is read without a test.
    const IntentDef* burst = &*u.Def->DeathBurst;
    u.Intent = u.LastIntent = burst;
    const int ticks = std::max(1, burst->CastTicks);
    Emit(CombatEventKind::Dying, 0, u.Id, 0, ticks);
    Announce(u, ticks);
}

void CombatSim::Kill(Unit& u, int how) {
    u.Intent = nullptr;
    // Set before the chain below, so that a recursive Kill skips this unit.
    u.Dead = true;
    if (const auto at = std::find(_live.begin(), _live.end(), &u); at != _live.end())
        _live.erase(at);
    Emit(CombatEventKind::Death, 0, u.Id, 0, 0, 0, 0, how);
    if (!u.Summoned)
        Kills.push_back(KilledEnemy{u.Def, u.Level});
    if (_targetId == u.Id)
        _targetId = 0;
    // Only an unsummoned normal enemy killed with how 0 leaves a body to raise. Beyond MaxBodies
    // the oldest is dropped.
    if (how == 0 && !u.Summoned && u.Def->Rank == EnemyRank::Normal) {
        _bodies.push_back(u.Def);
        if (static_cast<int>(_bodies.size()) > MaxBodies)
            _bodies.erase(_bodies.begin());
    }
    // A chain of bound units falls together.
    for (Unit* p : Snap()) {
        Unit& e = *p;
        // A unit already dying is left to finish its burst.
        if (e.MasterId == u.Id && !e.Dead && !e.Dying)
            Kill(e, 1);
    }
    if (_lg.Medallion && _hero.Hp > 0 && _hero.Hp < _hero.MaxHp) {
        Heal(_hero, _hero.MaxHp * 0.02, false);
        Worked("lg_hunter_medallion", 0);
    }
    if (_lg.Signet)
        PassStatuses(u, u);
    if (_rift.SharedBlood) {
        for (Unit* p : Snap()) {
            Unit& e = *p;
            if (InReach(e))
                Heal(e, 0.12 * e.MaxHp, false);
        }
    }
    if (_rift.AcidBlood && _hero.Hp > 0)
        AddStatus(_hero, StatusKind::Acid, 30, 0, false);
}

} // namespace Taluma::Core::Combat
