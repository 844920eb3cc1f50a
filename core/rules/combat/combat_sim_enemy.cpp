// The two per-tick drivers: an enemy's turn and the ticking of a unit's statuses. They decide
// when things happen; what happens is in the intent, damage and status files.
#include <algorithm>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Combat {

// The stages run in order of priority, and a stage that holds the unit returns, so a hidden,
// repairing or overheated enemy never reaches its intent.
void CombatSim::EnemyTick(Unit& u) {
    const EnemyDef& def = *u.Def;
    if (u.Hidden) {
        // A hidden enemy comes up early when no other can be reached. It does nothing else in that
        // tick.
        if (Reachable() == 0 || Tick >= u.HiddenUntil)
            Surface(u);
        return;
    }
    // Heat strikes at ticks 5, 15, 25, between the regeneration and dots at 10, 20, 30. Standing
    // above the next stages, it goes on during repair, overheating and stun.
    if (def.Heat > 0 && !u.Dying && Tick % 10 == 5)
        Scorch(u, def.Heat);
    if (u.RepairUntil > 0) {
        if (Tick % 10 == 0)
            Heal(u, u.MaxHp * u.RepairRate, false);
        // A repair that runs to its end turns into overheating.
        if (Tick >= u.RepairUntil)
            Overheat(u);
        return;
    }
    if (u.OverheatUntil > 0) {
        if (Tick < u.OverheatUntil)
            return;
        u.OverheatUntil = 0;
        u.OverheatMult = 1;
        Emit(CombatEventKind::Phase, u.Id, 0, u.Phase - 1, 0, 0, 0, 5);
        NextIntent(u);
        return;
    }
    if (!u.Dying) {
        const double extra = Tick < u.RegenUntil ? u.RegenExtra : 0;
        if (Tick % 10 == 0 && def.Regen + extra > 0)
            Heal(u, (def.Regen + extra) * u.MaxHp, true);
        // The shell returns whole, not bit by bit, once no direct hit has landed for
        // ShellRegrowTicks.
        if (def.ShellRegrowTicks > 0 && u.Shield < u.ShellMax - 0.5 &&
            Tick - u.HitAt >= def.ShellRegrowTicks) {
            u.Shield = u.ShellMax;
            Emit(CombatEventKind::Shield, 0, u.Id, Num::TruncInt(u.Shield));
        }
        if (!u.Enraged && def.EnrageBelow > 0 && u.Hp < def.EnrageBelow * u.MaxHp) {
            u.Enraged = true;
            Emit(CombatEventKind::Enrage, u.Id, 0);
        }
        // At most one phase starts per tick, so a hit that crosses two thresholds enters them on
        // separate ticks. Phase counts those already entered, hence the index of Phase - 1 after
        // the step.
        if (u.Phase < static_cast<int>(def.Phases.size()) && u.Hp < u.MaxHp * def.Phases[u.Phase].Below) {
            u.Phase += 1;
            if (StartPhase(u, def.Phases[u.Phase - 1]))
                return;
        }
    }
    // The guard still holds during the tick GuardUntil names and ends on the one after.
    if (u.GuardUntil >= 0 && u.GuardUntil < Tick) {
        u.GuardUntil = -1;
        Emit(CombatEventKind::Guard, 0, u.Id);
    }
    if (u.StunLeft > 0) {
        u.StunLeft -= 1;
        return;
    }
    if (u.Intent != nullptr) {
        const int left = u.IntentAt - Tick;
        // Striking makes the announcement happen once per intent. With IntentAt 120 and Windup 8
        // it goes out at tick 112; if that moment has passed, the time left is sent as 0.
        if (!u.Striking && left <= u.Windup) {
            u.Striking = true;
            Emit(CombatEventKind::Attack, u.Id, 0, StrikeOf(u.Intent->Kind), std::max(0, left), 0, 0, 0,
                 KeyOf(u.Intent->Key));
        }
        if (left > 0)
            return;
        if (u.Dying) {
            Burst(u);
            return;
        }
        Execute(u, *u.Intent);
        // A unit that died or began dying through its own move must not pick another one.
        if (u.Dead || u.Dying)
            return;
    }
    NextIntent(u);
}

void CombatSim::StatusTick(Unit& t) {
    // Walking backwards lets RemoveAt drop an entry without skipping the next.
    for (int i = t.Statuses.Size() - 1; i >= 0; --i) {
        if (t.Dead)
            return;
        Status& s = t.Statuses[i];
        if (s.Dot > 0 && Tick % 10 == 0 && !t.Hidden) {
            // Stacks multiply the dot of a bleed only.
            const int stacks = s.Kind == StatusKind::Bleed ? s.Stacks : 1;
            // Only half the mitigation counts: a dot of 10 with three stacks and mitigation 0.4
            // deals 10 * 3 * 0.8 = 24, or 48 on an enemy under the rift's OpenWounds.
            const double damage =
                s.Dot * stacks * (1 - 0.5 * Mitigation(t, 0)) * (!IsHero(t) && _rift.OpenWounds ? 2 : 1);
            // Read before the damage: a unit that starts dying loses its statuses.
            const double charges = s.Charges();
            // The hero's own dots use source -1, since 0 would name the hero as the one who dealt
            // them.
            Damage(IsHero(t) ? -1 : 0, t, damage, HitFlags::Dot, nullptr, 1);
            if (!IsHero(t))
                ChargeUlt(damage * charges);
            if (t.Dying)
                return;
        }
        // Time runs down after the damage, so a status still hurts on its last tick. It also runs
        // down while the unit is hidden.
        Status& now = t.Statuses[i];
        now.Left -= 1;
        if (now.Left <= 0) {
            const StatusKind kind = now.Kind;
            t.Statuses.RemoveAt(i);
            Emit(CombatEventKind::StatusEnd, 0, t.Id, static_cast<int>(kind));
        }
    }
}

} // namespace Taluma::Core::Combat
