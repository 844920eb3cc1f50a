// Combat presenter: the per-frame step — cooldowns, the queue of delayed actions, the late pose and
// the plates kept on their anchors.
#include <algorithm>

#include "core/rules/numbers.h"
#include "game/avatar/hero_view.h"
#include "game/combat/combat_camera.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/enemy_view.h"
#include "game/hud/combat_hud.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;

// The cooldown runs on fight time, but the press and use marks fade on real time, so they look the
// same at any Speed. Used goes from 1 to 0 in a third of a second.
void CombatPresenter::Cool(Hud::HudSkill& card, float sim, float dt) {
    card.Cooldown = std::max(0.0f, card.Cooldown - sim);
    card.Pressed = std::max(0.0f, card.Pressed - dt);
    card.Used = std::max(0.0f, card.Used - 3 * dt);
}

void CombatPresenter::RunLater() {
    // Walked by index: an action may queue more, and one due at once runs in this same walk.
    uint64_t epoch = _epoch;
    for (size_t i = 0; i < _later.size();) {
        if (_later[i].Due > _time) {
            ++i;
            continue;
        }
        // Moved out and erased before it runs, since the action may grow the queue and move its
        // storage. The index stays put, because the next entry has slid into its place.
        Action run = std::move(_later[i].Run);
        _later.erase(_later.begin() + std::ptrdiff_t(i));
        run();
        // A changed epoch means the action reset the presenter's field, so this walk ends at once.
        if (_epoch != epoch) {
            return;
        }
    }
}

// Advances one frame in a fixed order: delayed actions, clocks, enemies, the dying, the hero, then
// effects, camera and plates. Later steps read what the earlier ones have just set.
void CombatPresenter::Tick(float dt) {
    Hud::HudState& s = *_s;
    _time += dt;
    s.Speed = int(Core::Num::RoundHalfEven(double(Speed)));
    if (!_hero) {
        BindHero();
    }
    EnsureTools();
    RunLater();

    float sim = dt * Speed;
    // A held lesson stops the fight's clock, so intents stop drawing nearer. At Speed 2 a frame of
    // 0.05 s adds one tick.
    if (Started && !Ended && !_lessonHeld) {
        s.Elapsed += sim;
        _simTicks += sim * 10;
    }
    for (auto& card : s.Skills) {
        Cool(card, sim, dt);
    }
    Cool(s.Ultimate, sim, dt);
    s.DodgeCooldown = std::max(0.0f, s.DodgeCooldown - sim);
    s.GardaLeft = std::max(0.0f, s.GardaLeft - sim);
    s.HotDrum = std::max(0.0f, s.HotDrum - sim);
    s.PotionCooldown = std::max(0.0f, s.PotionCooldown - sim);
    s.Reload = std::max(0.0f, s.Reload - sim);
    s.HurtPulse = std::max(0.0f, s.HurtPulse - 2.2f * dt);

    EnemyView* target = Enemy(_targetId);
    s.Wounds = s.WoundsMax > 0 && target ? std::min(target->Bleed, s.WoundsMax) : 0;

    TickEnemies(dt);

    // Walked from the end, so an erase doesn't shift entries still to be visited. Remove comes
    // before the erase, while the entry still holds v.
    for (size_t i = _dying.size(); i-- > 0;) {
        EnemyView& v = *_dying[i];
        if (v.View) {
            if (Engine::Scene::Animator* anim = v.View->Anim()) {
                anim->Rate = NormalRate();
            }
            v.View->Tick(dt);
        }
        if (!v.View || !v.Root() || v.View->Sunk()) {
            Remove(v);
            _dying.erase(_dying.begin() + std::ptrdiff_t(i));
        }
    }

    if (_hero) {
        if (_stepBackAt >= 0 && _stepBackAt <= _time) {
            _stepBackAt = -1;
            _hero->MoveTo(_hero->Home, 0.24f / Speed, false, nullptr);
        }
        if (!Ended) {
            // Looked up again: an arrival during TickEnemies may have run code, and the earlier
            // pointer could be stale.
            target = Enemy(_targetId);
            if (target && target->View) {
                _hero->Face(target->View->Position(), 540);
                if (_ready) {
                    _hero->Aim(target->View->Chest());
                } else {
                    _hero->Aim(std::nullopt);
                }
                // A raised weapon is lowered for a reload only after the burst is over; a lowered
                // one comes up once the reload and the last move are done.
                if (_ready) {
                    if (_reloading && _time >= _shootUntil) {
                        Stance(false);
                    }
                } else if (!_reloading && _time >= _easeUntil) {
                    Stance(true);
                }
            } else if (_enemies.empty()) {
                Stance(false);
            }
        }
        if (Engine::Scene::Animator* anim = _hero->Anim(); anim && !_rateHeld) {
            anim->Rate = NormalRate();
        }
        _hero->Reload(_reloading && !_ready && !Ended && _time >= _easeUntil && _time >= _shootUntil);
        _hero->Tick(dt);
    }

    _fxp->Tick(dt);
    _camera->Tick(dt);
    // The anchors need the camera's new position, and SyncPlates must come last to copy them.
    UpdateAnchors();
    SyncPlates();
}

void CombatPresenter::LatePose() {
    if (_hero) {
        _hero->LatePose();
    }
    for (auto& v : _enemies) {
        if (v->Shooter) {
            v->Shooter->LatePose();
        }
        if (v->Grip) {
            v->Grip->Late();
        }
    }
    // The dying still have their grip adjusted until Tick removes them, but they no longer aim.
    for (auto& v : _dying) {
        if (v->Grip) {
            v->Grip->Late();
        }
    }
}

// The HUD gets copies, so a later change to an enemy's record shows only after the next call.
void CombatPresenter::SyncPlates() {
    _s->Enemies.clear();
    for (auto& v : _enemies) {
        _s->Enemies.push_back(v->Hud);
    }
}

} // namespace Taluma::Game::Combat
