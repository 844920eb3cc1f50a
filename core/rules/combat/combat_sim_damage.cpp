// Damage, healing and mitigation: the hero's hit, an enemy's blow with evasion and the garda
// counter, the one routine that takes hit points, healing, heat, guards and parries, wounds.
// Every product keeps the order and bracketing of the rules: client and server must agree.
#include <algorithm>
#include <cmath>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Combat {

// Acid leaves 60 percent of the defence, and penetration can remove at most 90 percent of the
// rest. With Def0 100, Acid and pen 0.5, Stats::Mitigation receives 100 * 0.6 * 0.5 = 30.
double CombatSim::Mitigation(const Unit& t, double pen) const {
    const double a = t.Get(StatusKind::Acid) != nullptr ? 0.6 : 1;
    return Stats::Mitigation(t.Def0 * a * (1 - std::min(0.9, pen)), t.Level);
}

// The two factors multiply: a cursed unit with an OverheatMult of 1.5 takes 1.2 * 1.5 = 1.8 times
// the damage. An OverheatUntil of 0 means not overheated.
double CombatSim::Vulnerability(const Unit& t) {
    return (t.Get(StatusKind::Curse) != nullptr ? 1.2 : 1) * (t.OverheatUntil > 0 ? t.OverheatMult : 1);
}

// A unit without a definition, or a type beyond the end of its list, has resistance 0. A negative
// value is a weakness and raises the damage.
double CombatSim::ResistOf(const Unit& t, DamageType type) {
    if (t.Def == nullptr)
        return 0;
    const auto i = static_cast<size_t>(type);
    return i < t.Def->Resist.size() ? t.Def->Resist[i] : 0;
}

double CombatSim::Bonus(const Array<double>& perType, DamageType type) {
    const auto i = static_cast<size_t>(type);
    return i < perType.size() ? perType[i] : 0;
}

double CombatSim::Ward(DamageType type) const {
    return _elixir.Ward && type != DamageType::Physical ? 0.3 : 0;
}

// Random draws come in a set order: the spread first, then the crit roll, which is skipped when
// the crit is already certain. Moving or adding a draw shifts the results of later ones and breaks
// the agreement between client and server.
void CombatSim::HeroHit(Unit& t, double mult, DamageType type, const SkillDef* skill, bool alwaysCrit) {
    double base = _hero.Atk;
    if (skill != nullptr) {
        if (skill->ExecuteBelow > 0 && t.Hp < skill->ExecuteBelow * t.MaxHp)
            mult = (skill->ExecuteBonus + 1) * mult;
        if (skill->GardaBonus > 0 && Tick <= _gardaUntil)
            mult = mult * (skill->GardaBonus + 1);
        // Without a bleed the factor is 1; with PerBleedStack 0.1 and three stacks it is 1.3.
        if (skill->PerBleedStack > 0) {
            const Status* bleed = t.Get(StatusKind::Bleed);
            mult = mult * (skill->PerBleedStack * (bleed != nullptr ? bleed->Stacks : 0) + 1);
        }
        // Skills scale from _power, while a plain swing keeps _hero.Atk.
        base = _power;
    }
    const double buff = Tick <= _buffAtkUntil ? _buffAtk + 1 : 1;
    const double r = _rng.Value();
    // The counter is recognised by the address of its one definition. It leaves a stored
    // ShadowCrit in place for the next other hit.
    const bool counter = skill == &GardaCounter();
    bool shadow = false;
    if (_ks.ShadowCrit && !counter) {
        _ks.ShadowCrit = false;
        Worked("ks_from_shadow", t.Id);
        shadow = true;
    }
    const bool thrust = _ks.LastThrust && t.Hp < t.MaxHp * LastThrustBelow;
    // The spread is ten percent either way: a roll of 0 gives 0.9, and 0.5 gives exactly 1.
    double dmg = (mult * (base * buff)) * (r * 0.2 + 0.9);
    bool crit = shadow || alwaysCrit || thrust;
    if (!crit) {
        crit = _rng.Chance(_h.CritChance);
        // This is looked at only after the crit roll has failed, so the draw is spent either way.
        // Struck is set below, which limits the perk to the first hit on a unit.
        if (!crit && _ks.FirstShot && !t.Struck)
            crit = true;
    }
    t.Struck = true;
    if (crit)
        dmg *= _h.CritMultiplier;
    const double c = ResistOf(t, type);
    int flags = HitFlags::None;
    if (crit)
        flags |= HitFlags::Crit;
    // The 0.05 thresholds decide only which flag the event carries; the damage below uses the
    // resistance in full, however small.
    if (c > 0.05)
        flags |= HitFlags::Resisted;
    if (c < -0.05)
        flags |= HitFlags::Weak;
    double bonus = 1 + Bonus(_h.DamageBonus, type);
    // The elite bonus adds to the type bonus: 0.2 and 0.3 give a factor of 1.5, not 1.56.
    if (t.Def != nullptr && t.Def->Rank != EnemyRank::Normal)
        bonus += _h.EliteBonus;
    const double pen = _h.Penetration + (skill != nullptr ? skill->Pierce : 0) +
                       (_ks.ShieldBreaker ? ShieldBreakerPierce : 0);
    // With resistance 0.25, bonus 1.2, mitigation 0.5 and no vulnerability, the hit keeps 0.75 *
    // 1.2 * 0.5 = 0.45 of its damage.
    dmg = dmg * (Vulnerability(t) * ((1 - c) * bonus * (1 - Mitigation(t, pen))));
    // A value above 1 also makes Damage skip the shield's hardness, so ShieldBreaker does more
    // than double the figure.
    const double sd = (skill != nullptr ? skill->ShieldDamage : 1) * (_ks.ShieldBreaker ? 2 : 1);
    Damage(0, t, dmg, flags, skill, sd);
    // The charge counts the damage before Damage applies its floor or the shield. Ultimates give
    // none, nor does a counter while _ultGuardUntil runs.
    if (!IsUltimate(skill) && !(counter && Tick <= _ultGuardUntil))
        ChargeUlt(dmg);
    if (crit && _lg.Hat) {
        bool dropped = false;
        // Each running cooldown loses up to five ticks, and the effect is reported only if at
        // least one was running.
        for (int& cd : _cooldowns)
            if (cd > 0) {
                cd = std::max(0, cd - 5);
                dropped = true;
            }
        if (dropped)
            Worked("lg_gambler_hat", 0);
    }
    // The hit above may have killed the target, so each follow-up effect asks InReach again.
    if (_lg.Knuckles && InReach(t)) {
        t.Blows += 1;
        // Blows is kept on the unit, so the stun falls on its 6th, 12th and 18th blow, whichever
        // skills dealt them.
        if (t.Blows % 6 == 0) {
            AddStatus(t, StatusKind::Stun, 5, 0, false);
            Worked("lg_docker_knuckles", t.Id);
        }
    }
    if (crit && _ks.DeepWounds && InReach(t)) {
        // Status power counts half for the length and in full for the strength: at 0.4 the bleed
        // lasts 1.2 times BleedTicks and its dot is 0.28 of _power.
        const int ticks = Num::RoundInt((_h.StatusPower * 0.5 + 1) * BleedTicks);
        AddStatus(t, StatusKind::Bleed, ticks, _power * 0.2 * (_h.StatusPower + 1), false);
    }
    if (shadow && InReach(t))
        Wound(t, FromShadowStacks);
}

// The blow passes three gates in turn: evasion by dodge or guard, the dodge chance, then the
// cloak. Only a blow that passes them all draws its damage roll.
void CombatSim::EnemyHit(Unit& u, const IntentDef& i) {
    const bool evading = !i.Unavoidable && (Tick <= _dodgeUntil || Tick <= _guardUntil);
    const bool perfect = evading && Dodgeable(i);
    // The dodge chance is rolled only for plain attacks that are not already evaded, so an evaded
    // blow uses no random draw here.
    const bool missed = evading || (i.Kind == IntentKind::Attack && _rng.Chance(_h.DodgeChance));
    if (missed) {
        if (_ks.FromShadow)
            _ks.ShadowCrit = true;
        if (perfect) {
            AddZeal(ZealPerPerfectDodge);
            if (_dodgeByHand && Tick <= _dodgeUntil)
                HandDodges += 1;
        }
        Emit(CombatEventKind::Dodge, u.Id, 0, 0, 0, 0, 0, perfect ? 1 : 0);
        if (perfect && _lg.Cloak) {
            _cloakUntil = Tick + 15;
            Worked("lg_mist_cloak", 0);
        }
        // A miss by the hero's dodge chance alone brings nothing more.
        if (!evading)
            return;
        if (_lg.Boots) {
            Quicken(0.4, 30);
            Worked("lg_courier_boots", 0);
        }
        if (!_path.Sabre)
            return;
        // HeroHit reads this window for GardaBonus. Negative GardaTicks from the hero's build
        // cannot shorten it below the base length.
        _gardaUntil = Tick + std::max(0, _h.GardaTicks) + GardaTicks;
        if (u.Dying)
            return;
        Emit(CombatEventKind::Attack, 0, u.Id, 5, CounterTicks, CounterTicks);
        // The counter is not dealt here but waits in _impacts until HeroTick lands it CounterTicks
        // later. A perfect dodge with a CounterBonus of 0.2 gives a multiplier of 2.5 * 1.2 = 3.
        Impact p;
        p.At = Tick + CounterTicks;
        p.TargetId = u.Id;
        p.Skill = &GardaCounter();
        p.Counter = true;
        p.Multiplier = (perfect ? 2.5 : 1.5) * (std::max(0.0, _h.CounterBonus) + 1);
        _impacts.push_back(p);
        if (_ks.IronWrist) {
            AddZeal(IronWristZeal);
            if (perfect)
                AddStatus(u, StatusKind::Stun, IronWristStunTicks, 0, false);
        }
        return;
    }
    // The cloak stops the blow without a counter, zeal or any other reward for evading.
    if (Tick <= _cloakUntil && !i.Unavoidable) {
        Emit(CombatEventKind::Dodge, u.Id, 0);
        return;
    }
    const double r = _rng.Value();
    const double m = Mitigation(_hero, 0);
    const double v = Vulnerability(_hero);
    const auto type = static_cast<size_t>(i.Damage);
    // The 0.6 cap covers resistance and ward together: 0.5 plus a ward of 0.3 still gives 0.6.
    const double res = std::min(0.6, (type < _h.Resist.size() ? _h.Resist[type] : 0) + Ward(i.Damage));
    const double dmg = ((((u.Atk * i.Multiplier) * (r * 0.2 + 0.9)) * (1 - m)) * v) * (1 - res);
    Damage(u.Id, _hero, dmg, HitFlags::None, nullptr, 1);
    AddZeal(ZealPerHitTaken);
    // Leech is a share of the enemy's own maximum hit points, not of the damage dealt.
    if (i.Leech > 0)
        Heal(u, i.Leech * u.MaxHp, false);
    // With 7.6 zeal and a drain of 10, d is 7.6, so 7 is taken and 0.6 stays.
    if (i.DrainZeal >= 1 && _zeal >= 1) {
        const double d = std::min(_zeal, static_cast<double>(i.DrainZeal));
        // The truncated amount, as the event reports it.
        _zeal -= Num::TruncInt(d);
        Emit(CombatEventKind::Drain, u.Id, 0, Num::TruncInt(d));
    }
    // A negative Status means the move carries none.
    if (i.Status >= 0) {
        const auto kind = static_cast<StatusKind>(i.Status);
        // The dot starts from attack per ten ticks: Atk 30 with AttackTicks 15 gives 20.
        const double dot = StatusDot(kind, u.Atk / (u.Def->AttackTicks / 10.0));
        AddStatus(_hero, kind, i.StatusTicks, dot, false);
    }
}

// Source 0 is the hero. Dead, dying and hidden units take nothing and send no event, so callers
// need not check first.
void CombatSim::Damage(int source, Unit& t, double dmg, int flags, const SkillDef* skill, double sd) {
    if (t.Dead || t.Dying || t.Hidden)
        return;
    dmg = std::max(1.0, dmg);
    // Dots leave HitAt alone, so a bleeding enemy can still regrow its shell in EnemyTick.
    if ((flags & HitFlags::Dot) == 0)
        t.HitAt = Tick;
    double rest = dmg;
    if (t.Shield > 0) {
        // Hardness applies only to hits without extra shield damage, and only to units that have a
        // definition.
        if (sd <= 1 && t.Def != nullptr)
            sd = t.Def->ShieldHardness * sd;
        if (_elixir.Crush && source == 0)
            sd = sd + sd;
        const double absorbed = std::min(t.Shield, dmg * sd);
        t.Shield -= absorbed;
        // What the shield took is converted back into plain damage. With shield 30, damage 20 and
        // sd 2, the shield absorbs 30, worth 15 damage, and 5 goes through.
        rest = dmg - absorbed / sd;
        // The small tolerance keeps rounding residue from counting as a wound through the shield.
        if (rest <= 0.001) {
            rest = 0;
            flags |= HitFlags::Blocked;
        }
    }
    t.Hp -= rest;
    // Hit points are rounded up, so a unit with 0.3 left shows 1 and not 0. The amount is the
    // whole hit, including what the shield took.
    Emit(CombatEventKind::Hit, source, t.Id, Num::RoundInt(dmg),
         Num::TruncInt(std::ceil(std::max(0.0, t.Hp))), Num::TruncInt(t.Shield), 0, flags,
         skill != nullptr ? TextRef(skill->Id) : TextRef());
    if (IsHero(t)) {
        // This works once and needs hit points above 0, so it does not save the hero from a lethal
        // blow.
        if (_ks.LastStand && !_ks.LastStandUsed && t.Hp > 0 && t.Hp < t.MaxHp * LastStandBelow) {
            _ks.LastStandUsed = true;
            t.Shield += t.MaxHp * LastStandShield;
            Emit(CombatEventKind::Shield, 0, 0, Num::TruncInt(t.Shield));
        }
        return;
    }
    if (t.Hp <= 0) {
        // A unit with a death burst starts dying instead, and EnemyTick sets off the burst when
        // its intent falls due.
        if (t.Def->DeathBurst.has_value())
            StartDying(t);
        else
            Kill(t, 0);
    }
}

void CombatSim::Heal(Unit& t, double amount, bool quiet) {
    if (t.Dead || t.Dying || amount <= 0)
        return;
    double a = t.Get(StatusKind::Curse) != nullptr ? amount * 0.5 : amount;
    // Burn or bleed weakens healing for enemies only, and on top of the curse's half.
    if (!IsHero(t) && (t.Get(StatusKind::Burn) != nullptr || t.Get(StatusKind::Bleed) != nullptr))
        a = a * WoundedHealing;
    const double old = t.Hp;
    t.Hp = std::min(t.MaxHp, old + a);
    // The event reports what was really gained after the cap. A gain that rounds to 0 still counts
    // but sends no event.
    const double healed = Num::RoundHalfEven(t.Hp - old);
    if (healed >= 1)
        Emit(CombatEventKind::Heal, 0, t.Id, Num::TruncInt(healed), Num::TruncInt(std::ceil(t.Hp)), 0, 0,
             quiet ? 1 : 0);
}

// Heat has no random spread and cannot be dodged. The Dot flag keeps it from counting as a direct
// hit.
void CombatSim::Scorch(Unit& u, double heat) {
    const double fire = _h.Resist.size() >= 2 ? _h.Resist[static_cast<size_t>(DamageType::Fire)] : 0;
    const double dmg =
        ((u.Atk * heat) * (1 - Mitigation(_hero, 0))) * (1 - std::min(0.6, fire + (_elixir.Ward ? 0.3 : 0)));
    Damage(u.Id, _hero, dmg, HitFlags::Dot, nullptr, 1);
}

void CombatSim::Parry(Unit& u, const SkillDef* s, bool answered) {
    const bool riposte =
        answered && u.Def->Riposte > 0 && Tick - u.RiposteAt >= RiposteGapTicks && _hero.Hp > 0;
    Emit(CombatEventKind::Parry, 0, u.Id, 0, 0, 0, 0, riposte ? 1 : 0,
         s != nullptr ? TextRef(s->Id) : TextRef());
    if (!riposte)
        return;
    // The time is stored before the blow, so the next riposte must wait RiposteGapTicks from here.
    u.RiposteAt = Tick;
    IntentDef i;
    // The dodge chance is rolled only for Attack, so a Heavy riposte cannot be missed by luck;
    // Unavoidable rules out the dodge, the guard and the cloak.
    i.Kind = IntentKind::Heavy;
    i.Multiplier = u.Def->Riposte;
    i.Key = "Riposta";
    i.Unavoidable = true;
    EnemyHit(u, i);
}

void CombatSim::BreakGuard(Unit& u) {
    u.GuardUntil = -1;
    Emit(CombatEventKind::Interrupt, 0, u.Id);
    // The closing 1 tells a broken guard from one that ran out, for which EnemyTick sends no such
    // mark.
    Emit(CombatEventKind::Guard, 0, u.Id, 0, 0, 0, 0, 1);
}

void CombatSim::Wound(Unit& t, int stacks) {
    for (int n = 0; n < stacks; ++n) {
        if (!InReach(t))
            return;
        const int ticks = Num::RoundInt((_h.StatusPower * 0.5 + 1) * BleedTicks);
        AddStatus(t, StatusKind::Bleed, ticks, _power * 0.2 * (_h.StatusPower + 1), false);
    }
}

bool CombatSim::OpenOne(Unit& t, double perStack, const SkillDef* skill) {
    if (!InReach(t))
        return false;
    const Status* bleed = t.Get(StatusKind::Bleed);
    if (bleed == nullptr || bleed->Stacks < 1)
        return false;
    // The stack count is copied because the status behind this pointer may be removed before the
    // damage is worked out.
    const int n = bleed->Stacks;
    // Read now: the bleed is gone from the list by the time the charge is counted.
    const double charges = bleed->Charges();
    const double m = Mitigation(t, 0);
    const double v = Vulnerability(t);
    if (_lg.BarberRazor) {
        Worked("lg_barber_razor", t.Id);
    } else {
        t.Statuses.Remove(StatusKind::Bleed);
        Emit(CombatEventKind::StatusEnd, 0, t.Id, static_cast<int>(StatusKind::Bleed));
    }
    // Only half the mitigation counts. Five stacks at perStack 0.5 and _power 100 make 250, and a
    // mitigation of 0.4 leaves 200, before bonuses.
    const double dmg =
        v * (((((n * perStack) * _power) * (_h.StatusPower + 1)) * (_h.OpenBonus + 1)) * (m * -0.5 + 1));
    Damage(0, t, dmg, HitFlags::Wound, skill, 1);
    if (!IsUltimate(skill))
        ChargeUlt(dmg * charges);
    return true;
}

void CombatSim::OpenWounds(Unit& t, double perStack, const SkillDef* skill, bool spread) {
    // The first target is opened even when spreading is off. If it has no bleed to open, nothing
    // spreads.
    if (!OpenOne(t, perStack, skill) || !spread || !_ks.Ripper)
        return;
    bool any = false;
    for (Unit* e : Snap())
        if (e != &t && OpenOne(*e, perStack, skill))
            any = true;
    if (any)
        Worked("ks_ripper", t.Id);
}

} // namespace Taluma::Core::Combat
