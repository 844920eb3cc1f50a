// Statuses: applying and stacking them, the caps, the mark that keeps the ultimate from
// charging itself, and the cult signet's passing of a dying enemy's statuses.
#include <algorithm>

#include "core/rules/combat/combat_sim.h"

namespace Taluma::Core::Combat {

// Holds a unit's statuses as a packed list with one entry per kind, and puts new ones on it.
// AddStatus finds or appends the entry, then raises its time, stacks and damage. Stun never enters
// the list: it lives in StunLeft and moves the enemy's blow through Delay. PassStatuses replays
// one unit's entries on another through the same AddStatus, so caps and freezing apply there too.
CombatSim::Status* CombatSim::StatusList::Get(StatusKind kind) {
    for (int i = 0; i < _count; ++i)
        if (_items[i].Kind == kind)
            return &_items[i];
    return nullptr;
}

const CombatSim::Status* CombatSim::StatusList::Get(StatusKind kind) const {
    for (int i = 0; i < _count; ++i)
        if (_items[i].Kind == kind)
            return &_items[i];
    return nullptr;
}

CombatSim::Status& CombatSim::StatusList::Append(StatusKind kind) {
    Status& s = _items[_count++];
    // RemoveAt leaves an old copy past the end, so the slot is reset before reuse.
    s = Status{};
    s.Kind = kind;
    return s;
}

void CombatSim::StatusList::RemoveAt(int i) {
    for (int j = i; j + 1 < _count; ++j)
        _items[j] = _items[j + 1];
    _count -= 1;
}

void CombatSim::StatusList::Remove(StatusKind kind) {
    for (int i = 0; i < _count; ++i)
        if (_items[i].Kind == kind) {
            RemoveAt(i);
            return;
        }
}

double CombatSim::StatusDot(StatusKind kind, double atk) {
    if (kind == StatusKind::Burn)
        return atk * 0.3;
    if (kind == StatusKind::Bleed)
        return atk * 0.2;
    return 0;
}

int CombatSim::BleedCap(const Unit& t) const {
    if (IsHero(t))
        return BleedStacks;
    return std::max(_ks.DeepWounds ? DeepWoundsStacks : BleedStacks, _path.WoundCap);
}

void CombatSim::AddStatus(Unit& t, StatusKind k, int ticks, double dot, bool byUltimate) {
    // A frost freeze applies its stun by going round again.
    for (;;) {
        if (!InReach(t) || ticks < 1 || (IsHero(t) && _elixir.Ward))
            return;
        // A kind outside the seven has no entry to live in.
        if (static_cast<int>(k) < 0 || static_cast<int>(k) > static_cast<int>(StatusKind::Curse))
            return;
        if (k == StatusKind::Stun) {
            const int old = t.StunLeft;
            t.StunLeft = std::max(old, ticks);
            Emit(CombatEventKind::Status, 0, t.Id, static_cast<int>(StatusKind::Stun), t.StunLeft, 1);
            // Only the added time counts: 10 ticks over 6 delay the blow by 4. A shorter stun
            // gives a negative number, which Delay ignores.
            Delay(t, ticks - old);
            return;
        }
        Status* s = t.Get(k);
        if (s == nullptr) {
            s = &t.Statuses.Append(k);
            // Only the first frost delays the move, by half the wait left, rounded up: 9 ticks
            // left become 14.
            if (k == StatusKind::Frost && !IsHero(t) && t.Intent != nullptr)
                Delay(t, (std::max(0, t.IntentAt - Tick) + 1) / 2);
        }
        s->Left = std::max(s->Left, ticks);
        const int old = s->Stacks;
        const int cap = k == StatusKind::Bleed ? BleedCap(t) : 3;
        s->Stacks = std::min(cap, old + 1);
        const bool grew = s->Stacks > old;
        // At the cap, an ordinary hit takes over one stack that the ultimate had marked.
        if (byUltimate && grew)
            s->UltStacks += 1;
        else if (!byUltimate && !grew && s->UltStacks > 0)
            s->UltStacks -= 1;
        s->Dot = std::max(s->Dot, dot);
        Emit(CombatEventKind::Status, 0, t.Id, static_cast<int>(k), s->Left, s->Stacks);
        if (k != StatusKind::Frost || s->Stacks < 3)
            return;
        // The third stack turns into a stun of 10 ticks, and the next frost starts again from one.
        t.Statuses.Remove(StatusKind::Frost);
        Emit(CombatEventKind::StatusEnd, 0, t.Id, static_cast<int>(StatusKind::Frost));
        k = StatusKind::Stun;
        ticks = 10;
        dot = 0;
        byUltimate = false;
    }
}

void CombatSim::PassStatuses(Unit& from, const Unit& except) {
    if (from.Statuses.Empty())
        return;
    Unit* to = nullptr;
    for (auto& e : Live()) {
        if (&e == &except || !InReach(e))
            continue;
        if (to == nullptr || e.Slot < to->Slot)
            to = &e;
    }
    if (to == nullptr)
        return;
    const StatusList copy = from.Statuses;
    for (int n = 0; n < copy.Size(); ++n) {
        const Status& s = copy[n];
        // One call per stack rebuilds the count on the target, on top of any stacks it already
        // has.
        for (int r = 0; r < s.Stacks; ++r) {
            if (s.Left < 1 || to->Dead)
                break;
            AddStatus(*to, s.Kind, s.Left, s.Dot, false);
        }
    }
    Worked("lg_cult_signet", to->Id);
}

} // namespace Taluma::Core::Combat
