// Casting and impacts: how a skill is aimed and timed, how its hits wait and land, the basic
// swing's landing, interrupt aiming, zeal, the ultimate charge, haste, reload and the
// automatic-use rules of the skill slots.
#include <algorithm>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Combat {

bool CombatSim::Reflex(const SkillDef& s) {
    // Cast leaves _busyUntil alone for these, so raising a guard never adds a wait before the next
    // action.
    return s.SelfOnly() && s.GuardTicks > 0;
}

bool CombatSim::Interruptible(IntentKind k) {
    return k == IntentKind::Cast || k == IntentKind::Buff || k == IntentKind::Heal;
}

// Buffs and heals always count. A cast counts only if it does more than avoidable damage: no
// damage at all, a summon, a raise, a status (negative means none), a zeal drain or an unavoidable
// hit. Null and guard-raising moves never do.
bool CombatSim::Worth(const IntentDef* i) {
    if (i == nullptr || !Interruptible(i->Kind) || i->Guard > 0)
        return false;
    if (i->Kind == IntentKind::Buff || i->Kind == IntentKind::Heal)
        return true;
    return i->Multiplier <= 0 || !i->Summon.empty() || i->Raise > 0 || i->Status >= 0 || i->DrainZeal > 0 ||
           i->Unavoidable;
}

double CombatSim::Of(const Array<double>& perSlot, int slot) {
    // A slot outside the array gives 0, so the rank factor built from it in Cast stays at 1.
    return slot >= 0 && slot < static_cast<int>(perSlot.size()) ? perSlot[slot] : 0;
}

void CombatSim::Cast(const SkillDef& s, int slot) {
    const bool selfOnly = s.SelfOnly();
    // A skill without damage still gets one impact, because its interrupt, stun and statuses are
    // applied on landing. Only self-only skills have none.
    const int n = selfOnly ? 0 : (s.Multiplier > 0 ? std::max(1, s.Hits) : 1);
    const int gap = std::max(1, s.HitGapTicks);
    const int start = Tick + std::max(0, s.CastTicks);

    Unit* aim = nullptr;
    if (!selfOnly && s.Target != SkillTarget::All)
        aim = s.Interrupts ? InterruptAim(s) : Target();

    _struck.clear();
    // A sweep fixes its victims now and reaches them one after another. Without a target gap the
    // list stays empty, and the impact goes out with target 0, which LandSkill reads as everyone
    // in reach at landing.
    const bool sweep = s.Target == SkillTarget::All && s.TargetGapTicks >= 1 && !selfOnly;
    if (sweep)
        for (auto& e : Live())
            if (InReach(e))
                _struck.push_back(&e);

    // The tick of the last hit. With 4 cast ticks, 3 hits and a gap of 2 it is Tick + 8; a sweep
    // over 3 enemies with a target gap of 3 adds 6 more.
    const int end =
        n > 0 ? start + gap * (n - 1) + s.TargetGapTicks * std::max(0, static_cast<int>(_struck.size()) - 1)
              : Tick;
    int rec = 0;
    if (!Reflex(s)) {
        rec = end + std::max(0, s.RecoverTicks) - Tick;
        if (rec >= 1)
            _busyUntil = end + std::max(0, s.RecoverTicks);
    }
    Emit(CombatEventKind::Skill, 0, aim != nullptr ? aim->Id : 0, slot, n > 0 ? start - Tick : 0, rec, 0, 0,
         s.Id);

    // Rank scales the shield, the heal and the damage, but not the guard, buffs or zeal: a rank
    // value of 0.2 gives a factor of 1.2.
    const double k = 1 + Of(_h.SkillRanks, slot);
    if (s.GuardTicks >= 1) {
        // The maximum keeps a short guard from cutting off a longer one already running.
        _guardUntil = std::max(_guardUntil, Tick + s.GuardTicks);
        if (s.Ultimate)
            _ultGuardUntil = Tick + s.GuardTicks + 2;
    }
    if (s.SelfShield > 0) {
        _hero.Shield += k * (s.SelfShield * _hero.MaxHp);
        Emit(CombatEventKind::Shield, 0, 0, Num::TruncInt(_hero.Shield));
    }
    if (s.SelfHeal > 0)
        Heal(_hero, k * (s.SelfHeal * _hero.MaxHp), false);
    if (s.BuffTicks >= 1) {
        if (s.BuffAtk > 0) {
            _buffAtk = s.BuffAtk;
            _buffAtkUntil = Tick + s.BuffTicks;
        }
        if (s.BuffSpeed > 0) {
            _buffSpeed = s.BuffSpeed;
            _buffSpeedUntil = Tick + s.BuffTicks;
        }
    }
    if (s.ZealGain >= 1)
        AddZeal(s.ZealGain);
    // With no impact to wait for, a self-only skill reloads here; the others reload when their
    // last hit lands.
    if (n == 0) {
        if (s.Reloads)
            Refill();
        return;
    }

    const double m = s.Multiplier * k;
    if (!_struck.empty()) {
        // An impact that lands at once empties the work list, so schedule from a copy.
        _sweep.clear();
        for (const Unit* e : _struck)
            _sweep.push_back(e->Id);
        const int swept = static_cast<int>(_sweep.size());
        for (int i = 0; i < swept; ++i)
            for (int h = 0; h < n; ++h) {
                Impact p;
                // With start 10, target gap 3, hit gap 2, two enemies and two hits, the impacts
                // fall on 10 and 12, then 13 and 15.
                p.At = start + i * s.TargetGapTicks + h * gap;
                p.TargetId = _sweep[i];
                p.Skill = &s;
                p.Multiplier = m;
                p.First = h == 0;
                // First is set once for each enemy, but Last only once for the whole sweep, so the
                // reload in LandSkill happens a single time.
                p.Last = i == swept - 1 && h == n - 1;
                Schedule(p);
            }
        return;
    }
    // Whether the aim was guarding is noted at cast time; Parry hears of it only for the first hit
    // of a skill that is not aimed at all enemies.
    const bool guarded = aim != nullptr && Guarded(*aim);
    const int aimId = aim != nullptr ? aim->Id : 0;
    for (int h = 0; h < n; ++h) {
        Impact p;
        p.At = start + h * gap;
        p.TargetId = aimId;
        p.Skill = &s;
        p.Multiplier = m;
        p.First = h == 0;
        p.Last = h == n - 1;
        p.IntoGuard = guarded;
        Schedule(p);
    }
}

void CombatSim::Schedule(const Impact& p) {
    // A hit already due lands inside the caller, so a skill without cast time strikes before Cast
    // returns. Cast therefore sets guard, buffs and busy time before it schedules.
    if (Tick >= p.At)
        Land(p);
    else
        _impacts.push_back(p);
}

void CombatSim::Land(const Impact& p) {
    if (p.Counter) {
        // A counter never changes target.
        Unit* u = Find(p.TargetId);
        if (u == nullptr)
            return;
        if (Guarded(*u)) {
            Parry(*u, &GardaCounter(), false);
            return;
        }
        bool forced = false;
        if (_lg.Executioner) {
            Worked("lg_executioner", u->Id);
            forced = true;
        }
        HeroHit(*u, p.Multiplier, DamageType::Physical, &GardaCounter(), forced);
        return;
    }
    if (p.Skill != nullptr)
        LandSkill(p);
    else
        LandSwing(p);
}

void CombatSim::LandSkill(const Impact& p) {
    const SkillDef& s = *p.Skill;
    _struck.clear();
    if (s.Target == SkillTarget::All && p.TargetId == 0) {
        for (auto& e : Live())
            if (InReach(e))
                _struck.push_back(&e);
    } else {
        Unit* u = Find(p.TargetId);
        // A single-target hit whose enemy is gone moves to the current target. A sweep hit is
        // dropped instead, since its other victims have impacts of their own.
        if (u == nullptr && s.Target != SkillTarget::All)
            u = Target();
        if (u != nullptr)
            _struck.push_back(u);
    }
    const bool byUltimate = IsUltimate(&s);
    for (size_t n = 0; n < _struck.size(); ++n) {
        Unit& e = *_struck[n];
        if (Guarded(e)) {
            // An interrupting first hit breaks the guard and goes on to deal its damage below. In
            // the other branches the hit is parried and ends there, though a skill that opens
            // wounds still opens them on its first hit.
            if (p.First && s.Interrupts) {
                BreakGuard(e);
            } else if (p.First && s.OpenPerStack > 0) {
                OpenWounds(e, s.OpenPerStack, &s, true);
                Parry(e, &s, false);
                continue;
            } else if (s.OpenPerStack > 0) {
                Parry(e, &s, false);
                continue;
            } else {
                Parry(e, &s, p.First && s.Target != SkillTarget::All && p.IntoGuard);
                continue;
            }
        }
        if (s.OpenPerStack > 0 && p.First)
            OpenWounds(e, s.OpenPerStack, &s, true);
        // Opening wounds can take the enemy out of reach, so reach is tested before the hit and
        // again after it.
        if (s.Multiplier > 0 && InReach(e))
            HeroHit(e, p.Multiplier, s.Damage, &s, s.AlwaysCrit);
        if (!InReach(e))
            continue;
        if (p.First) {
            if (s.Interrupts) {
                // The comparison is strict: a move due on this very tick can no longer be cut. An
                // enemy that shatters dies instead of choosing its next move.
                if (e.Intent != nullptr && Interruptible(e.Intent->Kind) && Tick < e.IntentAt) {
                    Emit(CombatEventKind::Interrupt, 0, e.Id);
                    if (e.Def->Shatters) {
                        Kill(e, 2);
                        continue;
                    }
                    NextIntent(e);
                } else if (Tick < e.RepairUntil) {
                    Emit(CombatEventKind::Interrupt, 0, e.Id);
                    Overheat(e);
                }
            }
            if (s.StunTicks >= 1)
                AddStatus(e, StatusKind::Stun, s.StunTicks, 0, false);
        } else if (!s.StatusEveryHit) {
            continue;
        }
        const int times = std::max(1, s.StatusStacks);
        for (int r = 0; r < times; ++r) {
            // Reach is tested again for each stack, as laying one may change the enemy's state.
            if (s.Status < 0 || !InReach(e))
                break;
            const auto kind = static_cast<StatusKind>(s.Status);
            // Status power counts half for duration and fully for damage: at 0.4, 50 ticks become
            // 60 and the damage over time grows by 1.4.
            const int ticks = Num::RoundInt((_h.StatusPower * 0.5 + 1) * s.StatusTicks);
            const double dot = StatusDot(kind, _power) * (_h.StatusPower + 1);
            AddStatus(e, kind, ticks, dot, byUltimate);
        }
    }
    // This stands outside the loop, so the final hit reloads even when it found nobody to strike.
    if (p.Last && s.Reloads)
        Refill();
}

void CombatSim::LandSwing(const Impact& p) {
    Unit* u = Find(p.TargetId);
    if (u == nullptr)
        u = Target();
    if (u == nullptr)
        return;
    // A parried swing earns no zeal and triggers no on-hit effects, yet it still uses up a round
    // below. A swing with no target at all returned earlier and costs nothing.
    if (Guarded(*u)) {
        Parry(*u, nullptr, false);
    } else {
        double mult = 1;
        bool forced = false;
        // The round is taken off only at the end, so a count of 1 here means this swing fires the
        // last one.
        if (_lg.WidowDrum && _ammo == 1) {
            Worked("lg_widow_drum", u->Id);
            mult = 1.5;
            forced = true;
        }
        HeroHit(*u, mult, DamageType::Physical, nullptr, forced);
        if (_path.Blades)
            Wound(*u, 1);
        if (_elixir.Ember && InReach(*u))
            AddStatus(*u, StatusKind::Burn, 30, (_power * 0.3) * 0.3333333333333333, false);
        if (_elixir.Spark)
            Jump(*u);
        // Slower weapons earn more zeal per swing.
        AddZeal(_h.AttackTicks * ZealPerShot / 12.0);
    }
    if (_path.Reloads) {
        _ammo -= 1;
        if (_ammo <= 0) {
            _reloadLeft = _h.ReloadTicks;
            Emit(CombatEventKind::ReloadStart, 0, 0, _h.ReloadTicks);
        }
    }
}

CombatSim::Unit* CombatSim::Find(int id) {
    // Returns null for a dying or hidden enemy as well as for a dead or unknown id.
    for (auto& e : Live())
        if (e.Id == id)
            return InReach(e) ? &e : nullptr;
    return nullptr;
}

bool CombatSim::Cuttable(const Unit& u, const SkillDef& s) const {
    // The move must outlast the cast. One due in 5 ticks cannot be cut by a 5-tick cast, since
    // LandSkill needs the landing to come strictly before it.
    if (u.Intent != nullptr && Interruptible(u.Intent->Kind) && u.IntentAt - Tick > s.CastTicks)
        return true;
    if (u.RepairUntil - Tick > s.CastTicks)
        return true;
    return Guarded(u) && u.GuardUntil - Tick > s.CastTicks;
}

int CombatSim::Rank(const Unit& u) const {
    return Tick < u.RepairUntil || Worth(u.Intent) || Guarded(u) ? 1 : 0;
}

int CombatSim::CutBy(const Unit& u) const {
    // Repairs and guards are already under way, so they count as due now and come ahead of moves
    // still winding up.
    return Tick < u.RepairUntil || Guarded(u) ? Tick : u.IntentAt;
}

// The current target wins whenever it can be cut, whatever its rank. Otherwise rank decides, then
// the earliest deadline: rank 1 due at 40 beats rank 0 due at 20, but loses to rank 1 due at 35.
// Full ties go to the earlier spawn. If nothing can be cut the current target is returned, which
// may be null.
CombatSim::Unit* CombatSim::InterruptAim(const SkillDef& s) {
    Unit* t = Target();
    if (t != nullptr && Cuttable(*t, s))
        return t;
    Unit* best = nullptr;
    int bestRank = 0;
    int bestBy = 0;
    for (auto& e : Live()) {
        if (!InReach(e) || !Cuttable(e, s))
            continue;
        const int rank = Rank(e);
        const int by = CutBy(e);
        if (best == nullptr || rank > bestRank || (rank == bestRank && by < bestBy)) {
            best = &e;
            bestRank = rank;
            bestBy = by;
        }
    }
    return best != nullptr ? best : t;
}

void CombatSim::ChargeUlt(double dmg) {
    const double g = _rift.GreatMoment ? 2 : 1;
    // The charge is full at 1. With power 50 and scale 1 that takes 800 damage, so a hit of 80
    // adds 0.1, or 0.2 with the doubling. A scale below 1 counts as 1.
    _ult = std::min(1.0, _ult + (g * dmg) / ((_power * UltChargeAtk) * std::max(1.0, _h.UltChargeScale)));
}

void CombatSim::AddZeal(double z) {
    const double f = _rift.Tide ? 1.5 : 1;
    _zeal = std::min(static_cast<double>(ZealMax), _zeal + f * z);
}

// A weaker haste never replaces a stronger running one, and no haste ends earlier.
void CombatSim::Quicken(double speed, int ticks) {
    if (Tick > _buffSpeedUntil || speed >= _buffSpeed) {
        _buffSpeed = speed;
        // If 0.5 for 30 ticks arrives while 0.3 has 40 left, the hero gets 0.5 for the whole 40.
        _buffSpeedUntil = std::max(_buffSpeedUntil, Tick + ticks);
    }
}

void CombatSim::Refill() {
    // Paths without a drum ignore the call, so Cast and LandSkill need not check the path.
    if (!_path.Reloads)
        return;
    _ammo = _h.Drum;
    _reloadLeft = 0;
    Emit(CombatEventKind::Reload, 0, 0);
    Reloaded();
}

void CombatSim::Reloaded() {
    if (_ks.HotDrum)
        Quicken(HotDrumSpeed, HotDrumTicks);
}

// Picks the unguarded enemy in reach with the least health, the earlier spawn on a tie. It calls
// HeroHit directly rather than LandSwing, so a jump does not set off another.
void CombatSim::Jump(Unit& from) {
    Unit* to = nullptr;
    for (auto& e : Live()) {
        if (&e == &from || !InReach(e) || Guarded(e))
            continue;
        if (to == nullptr || e.Hp < to->Hp)
            to = &e;
    }
    if (to == nullptr)
        return;
    Emit(CombatEventKind::Effect, from.Id, to->Id, 0, 0, 0, 0, 0, "elixir_spark");
    HeroHit(*to, 0.5, DamageType::Shock, nullptr, false);
}

void CombatSim::Worked(const char* effect, int target) {
    Emit(CombatEventKind::Effect, 0, target, 0, 0, 0, 0, 0, effect);
}

bool CombatSim::RuleHolds(int slot, const SkillDef& s) {
    const int arg = slot >= 0 && slot < static_cast<int>(_h.AutoArgs.size()) ? _h.AutoArgs[slot] : 0;
    switch (Rule(slot)) {
    case AutoRuleKind::Always:
        return true;
    case AutoRuleKind::EnemiesAtLeast:
        return Reachable() >= arg;
    case AutoRuleKind::HpBelow:
        // The argument is a percentage: with 2000 maximum health and 30, the rule holds below 600.
        return _hero.Hp < (_hero.MaxHp * arg) / 100;
    case AutoRuleKind::EnemyCasting:
        for (const auto& e : Live()) {
            if (e.Dead)
                continue;
            // The same timing test as in Cuttable, so the skill is not spent on a move that would
            // finish first. Guards do not count here.
            if (e.Intent != nullptr && Interruptible(e.Intent->Kind) && e.IntentAt - Tick > s.CastTicks)
                return true;
            if (e.RepairUntil - Tick > s.CastTicks)
                return true;
        }
        return false;
    case AutoRuleKind::EliteOrBoss: {
        // Asking for the target may choose a new one, so even testing this rule can change the
        // fight's state.
        const Unit* t = Target();
        return t != nullptr && t->Def->Rank != EnemyRank::Normal;
    }
    case AutoRuleKind::ZealAtLeast:
        return _zeal >= arg;
    default:
        return false;
    }
}

} // namespace Taluma::Core::Combat
