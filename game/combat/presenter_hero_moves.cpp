// Combat presenter: the hero's moves — the held play rate, clips timed to land, blows, steps in,
// throws, attacks, skills and thrown knives.
#include <algorithm>
#include <cmath>

#include "core/rules/combat/combat_sim.h"
#include "core/text/loc.h"
#include "engine/scene/space.h"
#include "game/arena/arena_layout.h"
#include "game/avatar/hero_view.h"
#include "game/combat/combat_camera.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/enemy_view.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;
namespace Loc = Core::Texts::Loc;
namespace Layout = Arena::ArenaLayout;
using Engine::Scene::Up;

// Averages the positions of the enemies that have a view. With none to count it gives the
// fallback, which also keeps the division away from zero.
glm::vec3 CombatPresenter::Centre(glm::vec3 fallback) const {
    glm::vec3 sum(0);
    int n = 0;
    for (auto& v : _enemies) {
        if (v->View) {
            sum += v->View->Position();
            ++n;
        }
    }
    return n ? sum / float(n) : fallback;
}

float CombatPresenter::NormalRate() const {
    return _atRest ? 1.0f : Speed;
}

// Each call takes a new serial, and the delayed release acts only if its serial is still the
// latest. Without that, the end of an earlier blow would cut short the rate of a later one. While
// _rateHeld is set, Tick leaves the hero's rate alone.
void CombatPresenter::HoldRate(float rate, float seconds) {
    Engine::Scene::Animator* anim = _hero ? _hero->Anim() : nullptr;
    if (!anim) {
        return;
    }
    anim->Rate = rate;
    uint64_t serial = ++_rateSerial;
    _rateHeld = true;
    After(seconds, [this, serial] {
        if (serial != _rateSerial) {
            return; // a later blow holds the rate now
        }
        _rateHeld = false;
        if (Engine::Scene::Animator* a = _hero ? _hero->Anim() : nullptr) {
            a->Rate = NormalRate();
        }
    });
}

void CombatPresenter::PlayTimed(Engine::Scene::Animator* anim, const UnitAnimator::Cue& cue, float lead) {
    if (!cue.Ok()) {
        return;
    }
    float a = cue.Impact / Speed;
    if (lead <= a) {
        UnitAnimator::Play(anim, cue.State, (a - lead) * Speed, 0.06f);
        return;
    }
    // The animator is named again when the action runs: the model may have been rebuilt.
    Engine::Scene::NodeHandle node = anim ? anim->Owner()->Handle() : Engine::Scene::NodeHandle();
    // Only the pointer is captured, so the state's text must outlive the delay.
    const char* state = cue.State;
    After(lead - a, [node, state] {
        if (Engine::Scene::Node* n = node.Get()) {
            UnitAnimator::Play(n->Get<Engine::Scene::Animator>(), state, 0, 0.06f);
        }
    });
}

// Keeps the address of look in _blow and in the delayed swing, so the caller must pass a look that
// outlives the blow.
void CombatPresenter::Blow(const UnitAnimator::Cue& cue, const SkillLook& look, float lead, float busy) {
    if (!cue.Ok() || !_hero) {
        return;
    }
    _blow = &look;
    lead = std::max(lead, 0.05f);
    Engine::Scene::Animator* anim = _hero->Anim();
    if (cue.Impact <= lead) {
        PlayTimed(anim, cue, lead);
    } else {
        // A wind-up too long for the lead is trimmed to its last 0.5 s or so and sped up. With
        // Impact 0.9 and lead 0.3 the clip starts at 0.4 and runs at about 1.67. With lead 0.1 the
        // rate would be 5, so it is capped at 2.4 and the start moves to 0.66, which still lands
        // on time.
        float start = std::max(0.0f, cue.Impact - std::max(lead, 0.5f));
        float rate = (cue.Impact - start) / lead;
        if (rate > 2.4f) {
            rate = 2.4f;
            start = cue.Impact - 2.4f * lead;
        }
        HoldRate(rate, lead);
        UnitAnimator::Play(anim, cue.State, start, 0.06f);
    }
    _ready = false;
    // Tick may not take up the stance again before this time: the end of busy, or 0.38 s of fight
    // time after the landing if that is later. At Speed 1, lead 0.4 and busy 0.6 give 0.78 s.
    _easeUntil = _time + lead + std::max(busy - lead, 0.38f / Speed);
    _hero->Aim(std::nullopt);
    const SkillLook* swung = &look;
    After(lead - 0.07f / Speed, [this, swung] {
        // The hero may be gone or the fight over by the time the queue reaches this action.
        if (!_hero || Ended) {
            return;
        }
        Sound(swung->SwingSound, 0.8f);
        Engine::Scene::Node* root = _hero->Root();
        if (!swung->Arc.IsNull() && root) {
            glm::vec3 f = root->ForwardAxis();
            _fxp->Spawn(swung->Arc, root->Position() + f * 0.85f + Up * (0.6f * _hero->Height),
                        Engine::Scene::LookRotation(f, Up));
        }
    });
}

// Moves the hero toward the target on the ground plane, stopping short by the target's reach and
// the blade's. The step is measured from Home, not from where he stands, so repeated blows don't
// carry him further out. It is at most 1.4, and one under 0.2 is dropped.
void CombatPresenter::StepIn(int targetId, float lead) {
    if (!_hero || _enemies.empty()) {
        return;
    }
    EnemyView* t = Enemy(targetId);
    glm::vec3 home = _hero->Home;
    glm::vec3 goal = t && t->View ? t->View->Position() : Centre(home + Engine::Scene::Forward * 4.0f);
    float reach = t && t->View ? t->View->Reach : 0.3f;
    glm::vec3 d = goal - home;
    float dist = std::sqrt(d.x * d.x + d.z * d.z);
    float step = std::min(dist - reach - BladeReach, 1.4f);
    if (step < 0.2f) {
        return;
    }
    glm::vec3 dir = dist <= 0.00001f ? glm::vec3(0) : glm::vec3(d.x, 0, d.z) / dist;
    // Arrives at 85% of the lead, so the feet are set before the blow lands.
    _hero->MoveTo(home + dir * step, std::max(0.85f * lead, 0.05f), false, nullptr);
    // Tick watches this time and walks the hero back to Home.
    _stepBackAt = _time + lead + 0.2f / Speed;
}

void CombatPresenter::ThrowAnim(float release) {
    Engine::Scene::Animator* anim = _hero ? _hero->Anim() : nullptr;
    UnitAnimator::Cue cue = UnitAnimator::Of(anim, UnitAction::Throw);
    if (!cue.Ok()) {
        return;
    }
    // Shows at most the last 0.45 s before the clip's release point, stretched over the given
    // time. With Impact 0.8 and release 0.3 it starts at 0.35 and plays at 1.5. The release must
    // be above zero, which StartThrow ensures.
    float start = std::max(0.0f, cue.Impact - 0.45f);
    float rate = std::clamp((cue.Impact - start) / release, 1.0f, 3.0f);
    HoldRate(rate, release);
    UnitAnimator::Play(anim, cue.State, start, 0.05f);
}

// Returns the delay until the missile leaves the hand, the flight taken off the lead so that it
// arrives when the hit counts. A lead of 0.6 with a flight of 0.22 releases at 0.38.
float CombatPresenter::StartThrow(float lead, float busy, float flight, float settle) {
    _ready = false;
    _easeUntil = _time + busy + settle / Speed;
    _hero->Aim(std::nullopt);
    float release = std::max(0.05f, lead - flight);
    ThrowAnim(release);
    return release;
}

void CombatPresenter::HeroAttack(const CombatEvent& e) {
    if (!_hero) {
        return;
    }
    // With a firearm there is no clip to time here: the hero only takes up his stance, unless he
    // is reloading or still easing out of a throw.
    if (_firearm) {
        if (!_reloading && _time >= _easeUntil) {
            Stance(true);
        }
        return;
    }
    Engine::Scene::Animator* anim = _hero->Anim();
    UnitAnimator::Cue cue;
    const SkillLook* look = &SkillLook::Basic();
    if (e.A == 5) {
        if (Once(_counterWordAt)) {
            Float(HeroAt() + glm::vec2(0.02f, 0.105f), std::string(Loc::T("Kontra!")),
                  Hud::FloatKind::Notice);
        }
        cue = UnitAnimator::Blow(anim, "Thrust");
        look = &CounterLook();
    } else {
        // Plain attacks go through the cuts in turn. A counter leaves _cut as it is, so the
        // sequence resumes where it stopped.
        cue = UnitAnimator::Blow(anim, UnitAnimator::Cuts[size_t(_cut) % UnitAnimator::Cuts.size()]);
        ++_cut;
    }
    Blow(cue, *look, TickSec() * float(e.B), TickSec() * float(e.C));
    StepIn(e.Target, TickSec() * float(e.B));
}

// Built once and kept for the whole run, which lets Blow hold its address. The null Arc means the
// thrust spawns no arc effect.
const SkillLook& CombatPresenter::CounterLook() {
    static const SkillLook counter = [] {
        SkillLook l;
        l.Announce = false;
        l.Arc = Core::Text::Null();
        l.CutSound = "blade_crit";
        return l;
    }();
    return counter;
}

void CombatPresenter::HeroSkill(const CombatEvent& e) {
    // The card answers before the skill is looked up, so it reacts even when the skill is unknown
    // or there is no hero. Used starts at 1 and Cool fades it.
    if (e.A == 4) {
        _s->Ultimate.Pressed = 0;
        _s->Ultimate.Used = 1;
    } else if (e.A >= 0 && e.A <= 3) {
        _s->Skills[size_t(e.A)].Pressed = 0;
        _s->Skills[size_t(e.A)].Used = 1;
    }
    const SkillDef* skill = SkillDB::Get(e.Text.str());
    if (!skill || !_hero) {
        return;
    }
    const SkillLook& look = SkillLook::Of(skill);
    Sound(look.StartSound, 1);
    if (look.Announce) {
        std::string name = skill->Name().empty() ? skill->Id : skill->Name();
        if (e.A == 4) {
            Float({0.5f, 0.7f}, name, Hud::FloatKind::Big);
        } else {
            Float(HeroAt() + glm::vec2(-0.36f, -0.03f), name, Hud::FloatKind::Skill);
        }
    }
    Engine::Scene::Node* root = _hero->Root();
    if (e.A == 4) {
        if (root) {
            _fxp->Spawn("ult_charge", root->Position() + Up * 0.1f);
        }
        _camera->Punch(0.07f);
        _hero->Flash({1.2f, 2.6f, 2.4f, 1}, 0.3f);
    }
    Engine::Scene::Animator* anim = _hero->Anim();
    if (skill->SelfOnly()) {
        // The look's own effect comes first; otherwise a skill that gives a shield or guard shows
        // the shield, and the rest show healing.
        Core::Text fx = !look.SelfFx.IsNull()                            ? look.SelfFx
                        : skill->SelfShield > 0 || skill->GuardTicks > 0 ? Core::Text("shield")
                                                                         : Core::Text("heal");
        if (root) {
            _fxp->Spawn(fx, root->Position());
        }
        Sound(look.SelfSound, 1);
        if (_firearm) {
            return;
        }
        if (!look.Swing.IsNull() && UnitAnimator::Has(anim, look.Swing.str())) {
            UnitAnimator::Play(anim, look.Swing.c_str(), 0, 0.08f);
            Sound(look.SwingSound, 0.7f);
            _ready = false;
            _easeUntil = _time + (skill->SelfShield > 0 ? 0.9f : 0.45f) / Speed;
        }
        return;
    }
    float lead = TickSec() * float(e.B);
    float busy = TickSec() * float(e.C);
    // A skill that isn't thrown is shot from the stance, but not while a throw still holds the
    // hands. During a reload _shootUntil keeps Tick from lowering the weapon until the burst is
    // over.
    if (_firearm && !look.Thrown) {
        if (_time < _easeUntil) {
            return;
        }
        if (_reloading) {
            _shootUntil = _time + busy + 0.15f / Speed;
        }
        Stance(true);
        return;
    }
    if (_firearm) {
        // The flight takes at most 40% of the lead, leaving time for the arm. At Speed 1 a lead of
        // 0.5 gives a flight of 0.2 and a release at 0.3.
        float flight = std::min(0.28f / Speed, 0.4f * lead);
        float release = StartThrow(lead, busy, flight, 0.25f);
        After(release, [this, flight] {
            if (!_hero || _enemies.empty()) {
                return;
            }
            // The mark is fixed at the release and captured by value, so the grenade keeps its
            // course if the enemies move or fall.
            glm::vec3 mark = Centre(_hero->Home + Engine::Scene::Forward * 4.0f) + Up * 0.2f;
            _fxp->Missile(
                "grenade", _hero->OffHand() + Up * 0.1f, [mark] { return mark; }, flight, nullptr, 1.2f);
        });
        return;
    }
    if (look.Thrown) {
        ThrowKnives(*skill, e.Target, lead, busy);
        return;
    }
    Blow(UnitAnimator::Blow(anim, look.Swing.str()), look, lead, busy);
    StepIn(e.Target, lead);
    // Must follow StepIn, which sets an earlier return: after a skill the hero stays forward until
    // busy ends.
    _stepBackAt = _time + std::max(busy, lead + 0.2f / Speed);
}

void CombatPresenter::ThrowKnives(const SkillDef& skill, int targetId, float lead, float busy) {
    float flight = std::min(0.22f / Speed, 0.5f * lead);
    float release = StartThrow(lead, busy, flight, 0.2f);
    std::vector<int> targets;
    // The targets are chosen now, not at each release. A skill aimed at all takes the enemies that
    // have arrived; any other takes the event's target, or the current one if that is gone.
    if (skill.Target == SkillTarget::All) {
        for (auto& v : _enemies) {
            if (v->View && v->Arrived) {
                targets.push_back(v->Id);
            }
        }
    } else if (Enemy(targetId)) {
        targets.push_back(targetId);
    } else if (Enemy(_targetId)) {
        targets.push_back(_targetId);
    }
    int hits = std::max(1, skill.Hits);
    int gap = std::max(1, skill.HitGapTicks);
    for (size_t i = 0; i < targets.size(); ++i) {
        for (int j = 0; j < hits; ++j) {
            // Hits and targets are spread in ticks after the release. With a gap of 3 and a target
            // gap of 1, the third knife at the second target leaves 2 * 3 + 1 = 7 ticks later.
            float at = release + TickSec() * float(j * gap + int(i) * skill.TargetGapTicks);
            int id = targets[i];
            // Captures the id, not the view, since the enemy may be removed before its knife is
            // due.
            After(at, [this, id, flight] {
                EnemyView* v = Enemy(id);
                if (!_hero || !v || !v->View) {
                    return;
                }
                Sound("knife_throw", 0.7f);
                _fxp->Missile(
                    "knife", _hero->OffHand(),
                    [this, id] {
                        // If the target disappears during the flight, the knife heads for a point
                        // 4 units in front of the hero.
                        EnemyView* t = Enemy(id);
                        if (t && t->View) {
                            return t->View->Chest();
                        }
                        Engine::Scene::Node* r = _hero ? _hero->Root() : nullptr;
                        return r ? r->Position() + r->ForwardAxis() * 4.0f : Layout::Hero;
                    },
                    flight, nullptr, 0.06f);
            });
        }
    }
}

} // namespace Taluma::Game::Combat
