// Combat presenter: the event switch, handing each fight event to the playback that shows it.
#include <algorithm>

#include "game/avatar/hero_view.h"
#include "game/combat/combat_camera.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/enemy_view.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;

// Binding the hero and calling EnsureTools come before playback because the event handlers use the
// hero view and the effect tools. Either pointer may be null: a null events list plays nothing and
// a null frame leaves the pose alone.
void CombatPresenter::Apply(int tick, const std::vector<CombatEvent>* events, const HeroFrame* frame) {
    // The clock never runs backwards: with 120 stored, a call for tick 118 leaves it at 120.
    _simTicks = std::max(_simTicks, float(tick));
    if (!_hero) {
        BindHero();
    }
    EnsureTools();
    if (events) {
        for (const CombatEvent& e : *events) {
            Play(e);
        }
    }
    // The frame is applied after the events, so it works on the state they have just left behind.
    if (frame) {
        ApplyFrame(*frame);
    }
    // Runs on every call, even one with neither events nor frame, and last, so the plates see all
    // changes made above.
    SyncPlates();
}

// Both views are looked up once, up front. Handlers that take an EnemyView reference run only when
// the lookup gave a view, so an event about an enemy with no view is dropped. Handlers given just
// the event do their own lookup.
void CombatPresenter::Play(const CombatEvent& e) {
    EnemyView* src = Enemy(e.Source);
    EnemyView* tgt = Enemy(e.Target);
    switch (e.Kind) {
    case CombatEventKind::WaveStart:
        WaveStart(e);
        break;
    case CombatEventKind::Spawn:
        Spawn(e);
        break;
    case CombatEventKind::Intent:
        if (src) {
            Intent(*src, e);
        }
        break;
    case CombatEventKind::Attack:
        // Id 0 stands for the hero, so it is tested before the view pointer; the same rule holds
        // for Target in hits and statuses.
        if (e.Source == 0) {
            HeroAttack(e);
        } else if (src) {
            Strike(*src, e);
        }
        break;
    case CombatEventKind::Hit:
        if (e.Target == 0) {
            HeroHurt(e);
        } else if (tgt) {
            EnemyHurt(*tgt, e);
        }
        break;
    case CombatEventKind::Heal:
        Heal(e);
        break;
    case CombatEventKind::Dodge:
        Dodge(e);
        break;
    case CombatEventKind::Interrupt:
        if (tgt) {
            Interrupted(*tgt);
        }
        break;
    case CombatEventKind::Status:
    case CombatEventKind::StatusEnd: {
        // Start and end share one branch; the flag tells the handlers whether to add or remove the
        // status.
        bool on = e.Kind == CombatEventKind::Status;
        if (e.Target == 0) {
            HeroStatus(e, on);
        } else if (tgt) {
            EnemyStatus(*tgt, e, on);
        }
        break;
    }
    case CombatEventKind::Death:
        if (tgt) {
            Kill(*tgt, e.Flags);
        }
        break;
    case CombatEventKind::Skill:
        HeroSkill(e);
        break;
    case CombatEventKind::Reload:
        Reload();
        break;
    case CombatEventKind::Shield:
        ShieldEvent(e);
        break;
    case CombatEventKind::Potion:
        Potion(e);
        break;
    case CombatEventKind::Enrage:
        if (src) {
            Enrage(*src);
        }
        break;
    case CombatEventKind::End:
        Finish(e.A == 1, e.B, e.Tick);
        break;
    case CombatEventKind::DodgeStart:
        // Limits how often the dodge is shown. The gap shrinks with playback speed: at Speed 2 it
        // is 0.25 rather than 0.5.
        if (_time - _dodgeShownAt > 0.5f / Speed) {
            ShowDodge();
        }
        break;
    case CombatEventKind::ReloadStart:
        ReloadStart(e);
        break;
    case CombatEventKind::Effect:
        if (e.Text == "elixir_spark") {
            Spark(e);
        } else {
            Legendary(e);
        }
        break;
    case CombatEventKind::Dying:
        if (tgt) {
            Swell(*tgt, e.B);
        }
        break;
    case CombatEventKind::Phase:
        if (src) {
            Phase(*src, e);
        }
        break;
    case CombatEventKind::Regen:
        if (tgt) {
            Regen(*tgt);
        }
        break;
    case CombatEventKind::Bound:
        if (tgt) {
            Bind(*tgt, e.Source, e.Flags == 1);
        }
        break;
    case CombatEventKind::Drain:
        Drained(e);
        break;
    case CombatEventKind::Lesson:
        Lesson(e);
        break;
    case CombatEventKind::Guard:
        if (tgt) {
            Guard(*tgt, e);
        }
        break;
    case CombatEventKind::Parry:
        if (tgt) {
            Parried(*tgt, e);
        }
        break;
    default:
        break; // a kind this client does not know
    }
}

} // namespace Taluma::Game::Combat
