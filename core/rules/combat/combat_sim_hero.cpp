// The hero's side of a tick: timers, stun, reload, landing hits, the basic swing; the actions
// that commands and automatic play call; the kept press; targeting; automatic play.
#include <algorithm>
#include <climits>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Combat {

// The order matters: cooldowns run even under stun, pending hits land even during a reload, and a
// new swing comes last.
void CombatSim::HeroTick() {
    if (_h.HpRegen > 0 && Tick % 10 == 0)
        Heal(_hero, _h.HpRegen, true);
    if (_dodgeCd > 0)
        _dodgeCd -= 1;
    if (_potionCd > 0)
        _potionCd -= 1;
    for (int& cd : _cooldowns)
        if (cd > 0)
            cd -= 1;
    // Stun freezes the hero's timeline. Pending hits and the busy time move on by one tick for
    // each tick lost, so a hit due in 3 ticks is still due in 3 afterwards; reload and swing
    // timers simply wait.
    if (_hero.StunLeft > 0) {
        _hero.StunLeft -= 1;
        for (auto& p : _impacts)
            p.At += 1;
        if (_busyUntil > Tick)
            _busyUntil += 1;
        return;
    }
    if (_reloadLeft > 0) {
        _reloadLeft -= 1;
        if (_reloadLeft == 0) {
            _ammo = _h.Drum;
            Emit(CombatEventKind::Reload, 0, 0);
            if (_ks.HotDrum)
                Quicken(HotDrumSpeed, HotDrumTicks);
        }
    }
    // Landing can add impacts; the same walk visits them.
    for (size_t i = 0; i < _impacts.size();) {
        if (_impacts[i].At <= Tick) {
            // The impact is copied and erased before it lands, because Land may grow the vector
            // and invalidate references into it.
            const Impact p = _impacts[i];
            _impacts.erase(_impacts.begin() + static_cast<std::ptrdiff_t>(i));
            Land(p);
        } else {
            ++i;
        }
    }
    if (_reloadLeft > 0)
        return;
    // A timer that reaches 0 allows a swing in the same tick, so an interval of 10 set at tick 100
    // swings again at 110.
    if (_nextShot > 0) {
        _nextShot -= 1;
        if (_nextShot > 0)
            return;
    }
    if (Tick < _busyUntil)
        return;
    Unit* t = Target();
    // The timer stays at 0 while the target is guarded, so the swing comes as soon as an opening
    // appears.
    if (t == nullptr || Guarded(*t))
        return;
    const double speed = Tick <= _buffSpeedUntil ? 1 - _buffSpeed : 1;
    // A speed buff of 0.4 turns 20 AttackTicks into 12, and no buff can push the interval below 3.
    const int interval = std::max(3, Num::RoundInt(speed * _h.AttackTicks));
    _nextShot = interval;
    // The hit is kept inside its own interval, so it lands before the next swing is due.
    const int windup = std::max(0, std::min(_h.WindupTicks, interval - 1));
    const int busy = std::min(interval, windup + _h.RecoverTicks);
    _busyUntil = Tick + busy;
    Emit(CombatEventKind::Attack, 0, t->Id, 1, windup, busy);
    Impact p;
    p.At = Tick + windup;
    p.TargetId = t->Id;
    Schedule(p);
}

void CombatSim::FireQueued() {
    if (_queued < 0)
        return;
    // The press is still good during the tick _queuedUntil names. Busy time or stun does not
    // discard it; only its deadline does.
    if (_queuedUntil < Tick) {
        _queued = -1;
        return;
    }
    if (Tick >= _busyUntil && !Stunned()) {
        const int slot = _queued;
        // The slot is cleared first and used without queueing, so a press that fails now is lost
        // and not kept again.
        _queued = -1;
        if (slot == 4)
            UseUltimate(false, true);
        else
            UseSkill(slot, false);
    }
}

// Returns true only when the skill was really cast; a press kept for later also returns false. The
// slot must be 0 to 3, as it is not checked.
bool CombatSim::UseSkill(int slot, bool queue) {
    const SkillDef* s = _skills[slot];
    // A skill that works on the hero alone needs no enemy in reach.
    if (s == nullptr || _cooldowns[slot] > 0 || _zeal < s->Cost || (Reachable() == 0 && !s->SelfOnly()) ||
        Stunned())
        return false;
    // Reflex skills may break into the busy time; others can only be kept for later.
    if (Tick < _busyUntil && !Reflex(*s)) {
        if (queue) {
            _queued = slot;
            _queuedUntil = Tick + QueueTicks;
        }
        return false;
    }
    // The cost is paid after all refusals, so a failed try costs nothing.
    _zeal -= s->Cost;
    // The hero's reduction is capped at 0.3, but the other factors come on top: 200 ticks with a
    // reduction of 0.5 become 140, and with LightHand 105.
    const double cd = (1 - std::min(0.3, _h.CooldownReduction)) * s->CooldownTicks *
                      (_rift.LightHand ? 0.75 : 1) * (_elixir.Focus && s->Interrupts ? 0.5 : 1);
    _cooldowns[slot] = Num::RoundInt(cd);
    Cast(*s, slot);
    return true;
}

// The ultimate needs a full charge of 1 and shares the kept press with the skills as slot 4. Only
// a cast by hand is added to HandUltimates.
bool CombatSim::UseUltimate(bool queue, bool hand) {
    if (_ultimate == nullptr || _ult < 1 || Reachable() == 0 || Stunned())
        return false;
    if (Tick < _busyUntil) {
        if (queue) {
            _queued = 4;
            _queuedUntil = Tick + QueueTicks;
        }
        return false;
    }
    _ult = 0;
    if (hand)
        HandUltimates += 1;
    Cast(*_ultimate, 4);
    return true;
}

// The busy time is not asked about, so a dodge can interrupt a swing in progress. EnemyHit reads
// _dodgeByHand to count manual dodges.
void CombatSim::Dodge(bool hand) {
    if (_dodgeCd > 0 || Stunned())
        return;
    _dodgeByHand = hand;
    _dodgeCd = DodgeCooldownTicks;
    _dodgeUntil = Tick + _dodgeWindow;
    Emit(CombatEventKind::DodgeStart, 0, 0, _dodgeWindow);
}

void CombatSim::Drink(int slot) {
    if (_potionCd > 0 || _potions[slot] <= 0)
        return;
    _potions[slot] -= 1;
    _potionCd = PotionCooldownTicks;
    _potionUsed = true;
    Emit(CombatEventKind::Potion, 0, 0, slot);
    // Slot 1 refills zeal and stops here; the healing and the belt belong to the other potion.
    if (slot == 1) {
        _zeal = ZealMax;
        return;
    }
    Heal(_hero, _hero.MaxHp * HealthTonic * (1 + _h.PotionBonus), false);
    if (_lg.Belt) {
        AddZeal(20);
        Worked("lg_alchemist_belt", 0);
    }
}

CombatSim::Unit* CombatSim::Target() {
    // One walk finds whether focus is on, whether openings exist, and the current target.
    bool focus = false;
    bool open = false;
    bool openFocus = false;
    Unit* current = nullptr;
    for (auto& e : Live()) {
        if (!InReach(e))
            continue;
        if (e.Id == _targetId)
            current = &e;
        const bool focused = e.Def->Focus;
        focus = focus || focused;
        if (!Guarded(e)) {
            open = true;
            openFocus = openFocus || focused;
        }
    }
    // With a focus enemy in reach, openings count only among focus enemies, so an unguarded
    // bystander does not draw the hero away.
    const bool openings = focus ? openFocus : open;
    // When all candidates are guarded, guarded ones pass too, so there is still a target.
    const auto passes = [&](const Unit& e) { return (!focus || e.Def->Focus) && (!openings || !Guarded(e)); };
    // The player's own choice stands while it is in reach, even if it is guarded or not a focus
    // enemy.
    if (current != nullptr && (_playerTarget || passes(*current)))
        return current;
    _playerTarget = false;
    Unit* best = nullptr;
    for (auto& e : Live()) {
        if (!InReach(e) || !passes(e))
            continue;
        if (best == nullptr) {
            best = &e;
            continue;
        }
        // Among focus enemies the one that acts soonest wins, with the lower slot breaking ties;
        // otherwise the slot alone decides.
        if (focus) {
            if (e.IntentAt < best->IntentAt || (e.IntentAt == best->IntentAt && e.Slot < best->Slot))
                best = &e;
        } else if (e.Slot < best->Slot) {
            best = &e;
        }
    }
    _targetId = best != nullptr ? best->Id : 0;
    return best;
}

bool CombatSim::HeavyIncoming() const {
    // The move must land within a dodge window opened now; a stunned enemy does not count.
    for (const auto& e : Live())
        if (e.Intent != nullptr && e.StunLeft == 0 && e.IntentAt - Tick <= _dodgeWindow &&
            Dodgeable(*e.Intent))
            return true;
    return false;
}

void CombatSim::AutoPlay() {
    // Automatic dodge: one roll per announced dodgeable move, in list order. What it may use
    // (a dodge, a guard skill) acts on the hero alone, so the list cannot change under it.
    for (Unit& e : Live()) {
        if (e.Intent == nullptr || e.AutoDodgeRolled || e.StunLeft > 0 || e.IntentAt - Tick > _dodgeWindow ||
            !Dodgeable(*e.Intent))
            continue;
        // Marked before the roll, so a failed roll is not tried again on the next tick for the
        // same move.
        e.AutoDodgeRolled = true;
        const bool success = _rng.Chance(_autoDodge);
        // The roll is spent even when an earlier dodge or guard already covers the blow.
        if (!success || _dodgeUntil >= e.IntentAt || _guardUntil >= e.IntentAt)
            continue;
        if (_dodgeCd == 0) {
            Dodge(false);
            continue;
        }
        for (int slot = 0; slot < 4; ++slot) {
            const SkillDef* s = _skills[slot];
            // A guard skill serves only if its guard lasts until the blow: with 6 ticks to go,
            // GuardTicks must be at least 6.
            if (s == nullptr || Rule(slot) != AutoRuleKind::Smart || !s->SelfOnly() ||
                s->GuardTicks < e.IntentAt - Tick)
                continue;
            if (UseSkill(slot, false))
                break;
        }
    }

    if (Stunned() || Reachable() == 0 || Tick < _busyUntil)
        return;

    // Skills under a rule of their own go before the smart choices, lowest slot first.
    for (int slot = 0; slot < 4; ++slot) {
        const SkillDef* s = _skills[slot];
        if (s != nullptr && Rule(slot) != AutoRuleKind::Smart && RuleHolds(slot, *s) && UseSkill(slot, false))
            return;
    }
    if (_ultimate != nullptr && Rule(4) != AutoRuleKind::Smart && _ult >= 1 && RuleHolds(4, *_ultimate) &&
        UseUltimate(false, false))
        return;

    int interrupt = -1;
    for (int slot = 3; slot >= 0; --slot)
        if (_skills[slot] != nullptr && _skills[slot]->Interrupts && Rule(slot) == AutoRuleKind::Smart) {
            interrupt = slot;
            break;
        }

    // INT_MAX means there is nothing to cut, which fails the test against 15 below.
    int soonest = INT_MAX;
    bool needed = false;
    for (const auto& e : Live()) {
        if (!InReach(e))
            continue;
        if (Worth(e.Intent))
            soonest = std::min(soonest, e.IntentAt - Tick);
        // A repair counts as at most 15 ticks away, so a long one can be interrupted at once.
        if (e.RepairUntil > Tick)
            soonest = std::min(soonest, std::min(15, e.RepairUntil - Tick));
        if (e.CutWorthy || e.Phase <= e.LastRepairPhase)
            needed = true;
    }
    const SkillDef* cut = interrupt >= 0 ? _skills[interrupt] : nullptr;
    // The cast must end before the move happens, or the interrupt would come too late.
    if (soonest <= 15 && cut != nullptr && cut->CastTicks < soonest && UseSkill(interrupt, false))
        return;

    Unit* t = Target();
    // Likewise for a guard: it is worth breaking only if the cast finishes before the guard ends
    // by itself.
    if (t != nullptr && Guarded(*t) && cut != nullptr && cut->CastTicks < t->GuardUntil - Tick &&
        UseSkill(interrupt, false))
        return;

    if (_hero.Hp < 0.35 * _hero.MaxHp && _potions[0] > 0 && _potionCd == 0) {
        Drink(0);
        return;
    }

    if (_ult >= 1 && _ultimate != nullptr && Rule(4) == AutoRuleKind::Smart) {
        // A charged ultimate waits while the target is guarded, unless it acts on the hero alone.
        const bool blocked = t != nullptr && Guarded(*t) && !_ultimate->SelfOnly();
        if (!blocked && UseUltimate(false, false))
            return;
    }

    // Zeal is held back for an interrupt that is ready within 20 ticks. With a reserve of 25, a
    // skill costing 30 needs 55.
    const int reserve = needed && cut != nullptr && _cooldowns[interrupt] <= 20 ? cut->Cost : 0;
    const int count = Reachable();
    // Every try since t was chosen either acted and returned or changed nothing, so asking
    // Target() again would give t.

    int best = -1;
    double bestScore = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const SkillDef* s = _skills[slot];
        if (s == nullptr || Rule(slot) != AutoRuleKind::Smart || _cooldowns[slot] > 0 ||
            s->Cost + reserve > _zeal)
            continue;
        if (s->Interrupts) {
            // The interrupt is spent as a plain attack only when no enemy calls for it and it can
            // break a shield.
            if (needed || t == nullptr || t->Shield <= 0 || s->ShieldDamage <= 1)
                continue;
        } else if (s->SelfOnly()) {
            if (s->SelfShield > 0 && _hero.Hp < 0.6 * _hero.MaxHp && _hero.Shield <= 0 &&
                UseSkill(slot, false))
                return;
            if (s->BuffTicks > 0 && s->GuardTicks == 0 && UseSkill(slot, false))
                return;
            // Other hero-only skills, such as guards, are not scored; guards are left to the dodge
            // part above.
            continue;
        }
        const bool all = s->Target == SkillTarget::All;
        if (all && count < 2)
            continue;
        int stacks = 0;
        if (t != nullptr) {
            if (Guarded(*t) && s->OpenPerStack <= 0)
                continue;
            const Status* bleed = t->Get(StatusKind::Bleed);
            stacks = bleed != nullptr ? bleed->Stacks : 0;
            // An opening skill waits until the bleed has reached its cap on this target.
            if (s->OpenPerStack > 0 && stacks < BleedCap(*t))
                continue;
        } else if (s->OpenPerStack > 0) {
            continue;
        }
        // The score estimates relative damage: a multiplier of 1.5 with two hits on three enemies
        // scores 9.
        double score = s->Multiplier * s->Hits * (all ? count : 1);
        if (s->OpenPerStack > 0)
            score += s->OpenPerStack * stacks * (1 + _h.StatusPower) * (1 + _h.OpenBonus);
        if (s->PerBleedStack > 0)
            score *= 1 + s->PerBleedStack * stacks;
        if (s->ExecuteBelow > 0 && t != nullptr && t->Hp < s->ExecuteBelow * t->MaxHp)
            score *= 1 + s->ExecuteBonus;
        if (s->GardaBonus > 0 && _gardaUntil >= Tick)
            score *= 1 + s->GardaBonus;
        if (s->ShieldDamage > 1 && t != nullptr && t->Shield > 0)
            score *= s->ShieldDamage;
        // The strict comparison gives ties to the lower slot and never picks a skill that scores
        // 0.
        if (score > bestScore) {
            bestScore = score;
            best = slot;
        }
    }
    if (best >= 0)
        UseSkill(best, false);
}

} // namespace Taluma::Core::Combat
