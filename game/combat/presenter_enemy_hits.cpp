// Combat presenter: what happens to enemies on the field — hits (the hero's gunshots drawn when
// they land), statuses, the five deaths, the swelling burst, phases and oil regeneration.
#include <algorithm>
#include <cmath>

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
using Engine::Scene::LookRotation;
using Engine::Scene::Up;

// Shows on the field what the fight's events do to enemies: it updates the HUD record first and
// then plays effects, sounds and movement if there is a model. EnemyHurt hands gunshots on to
// Shot, EnemyStatus keeps attached effects in StatusFx, and Kill, Swell and a dive in Phase clear
// them through StopStatusFx. Swell marks an enemy whose death Kill later shows as a burst. An
// enemy without a model still gets its numbers and plate changes.
void CombatPresenter::StopStatusFx(EnemyView& v, float fade) {
    for (auto& [kind, fx] : v.StatusFx) {
        _fxp->Stop(fx, fade);
    }
    v.StatusFx.clear();
}

// The event carries the damage in A, the health left in B and the shield left in C. A wound or
// damage over time returns early with its own display, so neither draws a shot or a cut.
void CombatPresenter::EnemyHurt(EnemyView& v, const CombatEvent& e) {
    // Compares the old shield with the new one, so it must run before the record is overwritten
    // below; oldHp is saved for the same reason.
    bool broke = v.Hud.Shield > 0 && e.C <= 0;
    glm::vec2 p = Over(v, 0) + Jitter();
    float oldHp = v.Hud.Hp;
    v.Hud.Hp = float(e.B);
    v.Hud.HitPulse = 1;
    v.Hud.Shield = float(e.C);
    bool crit = (e.Flags & HitFlags::Crit) != 0;
    bool dot = (e.Flags & HitFlags::Dot) != 0;

    // Keystones answer to the hero's direct hits. The chain shows at most one per hit, with the
    // first shot ahead of the broken shield and the last thrust.
    if (e.Source == 0 && !dot) {
        if (crit && !v.Struck && Has("ks_first_shot")) {
            Keystone("ks_first_shot", Above(v));
        } else if (broke && Has("ks_shield_breaker")) {
            // Judged by the health before this hit: with a maximum of 200, a critical hit at 50
            // counts and one at 70 does not. LastThrust lets it show once per enemy.
            Keystone("ks_shield_breaker", Above(v));
        } else if (crit && !v.LastThrust && Has("ks_last_thrust") && oldHp < 0.3f * v.Hud.MaxHp) {
            v.LastThrust = true;
            Keystone("ks_last_thrust", Above(v));
        }
        // Set after the check above, or the first hit would never count as the first.
        v.Struck = true;
    }

    glm::vec3 heroRoot = _hero && _hero->Root() ? _hero->Root()->Position() : Layout::Hero;
    if (e.Flags & HitFlags::Wound) {
        Float(p, std::to_string(e.A), Hud::FloatKind::Crit);
        if (v.View && v.Root()) {
            _fxp->Spawn("wound_burst", v.View->Chest(),
                        LookRotation(v.Root()->Position() - Layout::Hero, Up));
            Sound("wound", 0.9f);
            _camera->Shake(0.22f);
            Flinch(v, 0.18f, true);
            v.View->Flash({3.2f, 1.2f, 1.1f, 1}, 0.14f);
        }
        return;
    }
    if (dot) {
        Float(p, std::to_string(e.A), Hud::FloatKind::Dot);
        if (v.View) {
            v.View->Flash({1.6f, 1.1f, 0.9f, 1}, 0.1f);
        }
        return;
    }
    bool blocked = (e.Flags & HitFlags::Blocked) != 0;
    // A blocked hit shows the word in place of the number.
    if (blocked) {
        Float(p, std::string(Loc::T("Blok")), Hud::FloatKind::Resist);
    } else {
        // A critical hit on a weakness is shown as critical.
        Hud::FloatKind kind = crit                              ? Hud::FloatKind::Crit
                              : (e.Flags & HitFlags::Weak) != 0 ? Hud::FloatKind::Weak
                                                                : Hud::FloatKind::Damage;
        Float(p, std::to_string(e.A), kind);
        if (e.Flags & HitFlags::Resisted) {
            Float(p - glm::vec2(0, 0.028f), std::string(Loc::T("odporny")), Hud::FloatKind::Resist);
        }
    }
    if (!v.View || !v.Root()) {
        return;
    }
    const SkillDef* skill = SkillDB::Get(e.Text.str());
    glm::vec3 chest = v.View->Chest();
    if (e.Source == 0) {
        if (_hero && _hero->Root()) {
            // The "garda" hit is drawn as a blade cut even when the hero carries a firearm.
            if (_firearm && e.Text != "garda") {
                Shot(v, SkillLook::Of(skill), skill, e.Tick, crit);
            } else {
                // A hit without a known skill takes the look of the current basic blow.
                const SkillLook& look = skill ? SkillLook::Of(skill) : *_blow;
                Core::Text fx = crit ? _fxp->First({"hit_crit", look.Cut}) : look.Cut;
                _fxp->Spawn(fx, chest, LookRotation(heroRoot - v.Root()->Position(), Up));
                if (crit) {
                    Sound("blade_crit", 1);
                } else {
                    Sound(look.CutSound, 0.85f);
                }
                _camera->Shake(crit ? 0.3f : look.Shake);
            }
        }
    } else {
        _fxp->Spawn("hit_acid", chest);
    }
    Flinch(v, crit ? 0.3f : 0.12f, crit);
    if (crit) {
        v.View->Flash({4, 3.4f, 2.2f, 1}, 0.16f);
        _camera->Shake(0.32f);
        _fxp->Spawn("blood", chest, LookRotation(v.Root()->Position() - Layout::Hero, Up));
    } else {
        v.View->Flash({2.6f, 2.6f, 2.6f, 1}, 0.1f);
    }
}

// Draws one gunshot at the moment it lands. The caller has already checked that the hero and the
// enemy's view exist, so both are used here without a test.
void CombatPresenter::Shot(EnemyView& v, const SkillLook& look, const SkillDef* skill, int tick, bool crit) {
    bool area = skill && skill->Target == SkillTarget::All && skill->TargetGapTicks == 0;
    bool show = true;
    if (area) {
        // An area shot hits its enemies with one event each in the same tick, but is fired once.
        // With three enemies hit at tick 40, the first event draws the muzzle flash and the blast,
        // and the other two add just their impacts.
        show = !(tick == _areaTick && skill->Id == _areaSkill);
        _areaTick = tick;
        _areaSkill = skill->Id;
    }
    glm::vec3 from = _hero->Muzzle();
    glm::vec3 to = v.View->Chest();
    if (show) {
        // A thrown skill has no muzzle flash, recoil, shot sound or tracer to the centre, but its
        // area effect still plays.
        if (!look.Thrown) {
            _fxp->Spawn(look.Muzzle, from, LookRotation(to - from, Up));
            _hero->Recoil(look.Recoil);
            Sound(look.ShotSound, 1, skill && skill->Hits >= 3 ? 1.12f : 1.0f);
        }
        if (area) {
            glm::vec3 c = Centre(v.View->Position());
            if (!look.Thrown) {
                _fxp->Tracer(from, c + Up * 0.8f, look.Tracer, look.TracerWidth, 0.11f);
            }
            _fxp->Spawn(look.Area, c + Up * 0.3f);
            Sound(look.AreaSound, 1);
        }
        _camera->Shake(look.Shake);
    }
    // Aimed shots draw their own line to the target on each hit; an area shot has had its single
    // tracer above.
    if (!area) {
        _fxp->Tracer(from, to, look.Tracer, look.TracerWidth, 0.09f);
        Sound(look.HitSound, crit ? 1.0f : 0.8f);
    }
    if (!look.Impact.IsNull()) {
        Core::Text fx = crit ? _fxp->First({"hit_crit", look.Impact}) : look.Impact;
        _fxp->Spawn(fx, to, LookRotation(from - to, Up));
    }
    if (!area && crit) {
        Sound("hit_crit", 0.8f);
    }
}

// Switches a status on or off. The kind comes as a number in A, and one outside the known range is
// ignored before the cast.
void CombatPresenter::EnemyStatus(EnemyView& v, const CombatEvent& e, bool on) {
    if (e.A < 0 || e.A > int(Hud::StatusKind::Curse)) {
        return;
    }
    auto kind = Hud::StatusKind(e.A);
    auto& list = v.Hud.Statuses;
    // Stun stays out of the status list: it runs for the time given in B, so its end notice is
    // ignored.
    if (kind == Hud::StatusKind::Stun) {
        if (!on) {
            return;
        }
        // Shown when the stun comes within 0.2 seconds of a perfect dodge.
        if (Has("ks_iron_wrist") && _time - _perfectDodgeAt < 0.2f) {
            Keystone("ks_iron_wrist", Above(v));
        }
        // B counts tenths of a second, so 15 becomes 1.5.
        v.Hud.StunLeft = float(e.B) / 10.0f;
        Sound("stun", 0.7f);
        if (v.View) {
            Recall(v, true);
            // Kept with the status effects, so that a death, a burst or a dive stops it with them;
            // a stun that follows another replaces its stars.
            FxHandle& slot = v.StatusFx[kind];
            _fxp->Stop(slot, 0.2f);
            slot = _fxp->Attach("stun", v.Root(), Local(v, 1, 0.15f));
            FxHandle fx = slot;
            // The handle is captured by value, so this timer stops its own stars and not those of
            // a later stun that has taken the slot.
            After(TickSec() * float(e.B), [this, fx] { _fxp->Stop(fx, 0.2f); });
        }
        return;
    }
    if (kind == Hud::StatusKind::Bleed) {
        // Needs more than five stacks and more than before: going from 5 to 6 shows it, a repeated
        // 6 does not.
        if (on && e.C > 5 && e.C > v.Bleed && Has("ks_deep_wounds")) {
            Keystone("ks_deep_wounds", Above(v), " \u00d7" + std::to_string(e.C));
        }
        v.Bleed = on ? e.C : 0;
    }
    if (on) {
        // A status renewed while active must not get a second icon.
        if (std::find(list.begin(), list.end(), kind) == list.end()) {
            list.push_back(kind);
        }
        const char* key = kind == Hud::StatusKind::Burn    ? "burn"
                          : kind == Hud::StatusKind::Frost ? "frost"
                          : kind == Hud::StatusKind::Curse ? "curse"
                                                           : nullptr;
        // Burn, frost and curse have an effect to attach; other kinds change just the list. The
        // count check keeps a renewed status from attaching a second copy over the first.
        if (key && v.View && !v.StatusFx.count(kind)) {
            float share = kind == Hud::StatusKind::Burn    ? 0.5f
                          : kind == Hud::StatusKind::Frost ? 0.02f
                                                           : 1.05f;
            v.StatusFx[kind] = _fxp->Attach(key, v.Root(), Local(v, share, 0));
        }
        return;
    }
    std::erase(list, kind);
    auto fx = v.StatusFx.find(kind);
    if (fx != v.StatusFx.end()) {
        _fxp->Stop(fx->second, 0.4f);
        v.StatusFx.erase(fx);
    }
}

// Takes the enemy out of play and then shows its death by manner: 2 and 3 break it apart at once,
// 1 crumbles it quickly, and the rest burst if swelling or fall and release a soul.
void CombatPresenter::Kill(EnemyView& v, int manner) {
    // Holds the enemy alive while both lists let go of it; without this copy v could dangle after
    // the erases below.
    std::shared_ptr<EnemyView> keep = _enemiesById[v.Id];
    _enemiesById.erase(v.Id);
    std::erase(_enemies, keep);
    Untie(v);
    if (v.Aura) {
        _fxp->Stop(v.Aura, 0.3f);
    }
    v.Aura = {};
    StopCast(v);
    StopStatusFx(v, 0.3f);
    v.Striking = v.HeavyPlaying = false;
    v.BackAt = -1;
    _fxp->Stop(v.SwellFx, 0);
    v.SwellFx = {};
    // With no model there is nothing left to show, so the record does not join the dying.
    if (!v.View || !v.Root()) {
        return;
    }
    UnitView& view = *v.View;
    glm::vec3 root = v.Root()->Position();
    if (manner == 2 || manner == 3) {
        bool shattered = manner == 2;
        _fxp->Spawn(shattered ? "seal_shatter" : "seal_burst", root + Up * (0.5f * view.Height));
        if (shattered) {
            Float(Over(v, 0.05f), std::string(Loc::T("Rozbita!")), Hud::FloatKind::Notice);
        }
        Sound(shattered ? "interrupt" : "burst", 1);
        _camera->Shake(shattered ? 0.25f : 0.5f);
        // Bursting deaths remove the model right away, while the others push it to _dying so that
        // its fall can play out.
        Remove(v);
        return;
    }
    if (manner == 1) {
        _fxp->Spawn("crumble", root + Up * (0.3f * view.Height));
        if (Once(_crumbleWordAt)) {
            Float(Over(v, 0.02f), std::string(Loc::T("Rozsypał się!")), Hud::FloatKind::Notice);
        }
        Sound("death", 0.6f);
        view.Die(0.5f / Speed);
        _dying.push_back(keep);
        return;
    }
    if (v.Swelling) {
        _fxp->Spawn("burst_acid", root + Up * (0.4f * view.Height));
        Sound("burst", 1);
        _camera->Shake(0.55f);
        Remove(v);
        return;
    }
    view.Die(1.1f / Speed);
    Sound("death", 1);
    // A handle and not a pointer, since the node may be gone when the delayed soul rises; Get then
    // gives null and nothing is spawned.
    Engine::Scene::NodeHandle node = v.Root()->Handle();
    After(1 / Speed, [this, node] {
        if (Engine::Scene::Node* n = node.Get()) {
            _fxp->Spawn("death_soul", n->Position() + Up * 0.3f);
        }
    });
    _dying.push_back(keep);
}

// Starts the wait before a death burst. The plate drops to zero health and running moves stop,
// while Swelling makes Strike ignore the enemy and turns a plain death in Kill into the burst.
void CombatPresenter::Swell(EnemyView& v, int ticks) {
    v.Swelling = true;
    v.SwellAt = _time;
    // The floor of 0.1 seconds keeps the length above zero even for an event with no ticks.
    v.SwellFor = std::max(TickSec() * float(ticks), 0.1f);
    v.Hud.Hp = 0;
    StopCast(v);
    StopStatusFx(v, 0.2f);
    v.Striking = v.HeavyPlaying = false;
    v.BackAt = -1;
    Sound("swell", 1);
    // A second notice of the same swelling keeps one effect.
    _fxp->Stop(v.SwellFx, 0);
    v.SwellFx = {};
    if (!v.View) {
        return;
    }
    Engine::Scene::Animator* anim = v.View->Anim();
    UnitAnimator::Cue hit = UnitAnimator::Of(anim, UnitAction::Hit);
    if (hit.Ok()) {
        UnitAnimator::Play(anim, hit.State, 0, 0.05f);
    }
    v.SwellFx = _fxp->Attach("swell", v.Root(), Local(v, 0.45f, 0));
}

// Flags picks the change: 0 a new phase, 1 a dive, 2 coming up again, 3 a repair, 4 overheating
// and 5 cooling down. Other values do nothing.
void CombatPresenter::Phase(EnemyView& v, const CombatEvent& e) {
    auto nameFloat = [&] {
        if (!e.Text.empty()) {
            // Keeps a long name near the middle of the screen: a body at 0.9 across puts the text
            // at 0.7.
            Float({std::clamp(v.Hud.Body.x, 0.3f, 0.7f), v.Hud.Body.y - 0.06f}, Shown(e.Text),
                  Hud::FloatKind::Notice);
        }
    };
    Engine::Scene::Animator* anim = v.View ? v.View->Anim() : nullptr;
    auto roar = [&] {
        UnitAnimator::Cue cue = UnitAnimator::Of(anim, UnitAction::Roar);
        if (cue.Ok()) {
            UnitAnimator::Play(anim, cue.State, 0, 0.08f);
        }
    };
    switch (e.Flags) {
    case 0:
        nameFloat();
        if (v.View) {
            roar();
            _camera->Shake(0.25f);
        }
        break;
    case 1:
        nameFloat();
        // While this is set, Tie also hides the links from this enemy to those bound to it.
        v.Under = true;
        v.Hud.Visible = false;
        v.Hud.Intent = Hud::IntentKind::None;
        v.Hud.Cast = 0;
        // The announced move is dropped along with its cast effect, so that nothing is left
        // counting down for an enemy below ground.
        v.Intent = 0;
        v.IntentDef = nullptr;
        StopCast(v);
        StopStatusFx(v, 0.2f);
        v.Returning = v.Striking = v.HeavyPlaying = false;
        v.BackAt = -1;
        Sound("submerge", 1);
        if (v.View) {
            v.View->Glow(RestGlow(v));
            _fxp->Spawn("splash", v.View->Home);
            // Sinks by the full height and 0.6 more, so the top goes under too. Home stays where
            // it was, and surfacing moves back to it.
            v.View->MoveTo(v.View->Home - Up * (v.View->Height + 0.6f), 0.6f / Speed, false, nullptr);
        }
        break;
    case 2:
        v.Under = false;
        Sound("surface", 1);
        _camera->Shake(0.4f);
        if (v.View) {
            _fxp->Spawn("splash", v.View->Home);
            v.View->MoveTo(v.View->Home, 0.45f / Speed, false, nullptr);
            roar();
        }
        break;
    case 3:
        nameFloat();
        v.IntentDef = nullptr;
        v.Intent = int(IntentKind::Heal);
        // A repair is announced like a move: at tick 120 with B at 30 it completes at tick 150.
        // Total is at least 1 even when B is zero.
        v.LandsAt = e.Tick + e.B;
        v.Total = std::max(1, e.B);
        v.Hud.Intent = Hud::IntentKind::Heal;
        v.Hud.CastName = std::string(Loc::T("Naprawa"));
        v.Warned = false;
        // Returns a striking enemy to its place without the break-off motion. StopCast then clears
        // the old effect before the repair takes its handle.
        Recall(v, false);
        StopCast(v);
        Sound("cast_charge", 0.8f);
        if (v.View) {
            v.CastFx = _fxp->Attach("repair", v.Root(), Local(v, 0.55f, 0));
        }
        break;
    case 4:
        v.Intent = 0;
        v.Hud.Intent = Hud::IntentKind::None;
        v.Hud.Cast = 0;
        StopCast(v);
        v.Overheated = true;
        Float(Over(v, 0.08f), std::string(Loc::T("Przegrzanie!")), Hud::FloatKind::Crit);
        Sound("enrage", 1);
        _camera->Shake(0.35f);
        if (v.View && v.Root()) {
            v.View->Glow(HeatGlow);
            _fxp->Spawn("steam_burst", v.Root()->Position() + Up * (0.7f * v.View->Height));
            // Overheating again before cooling down keeps one steam effect.
            if (!_fxp->IsLive(v.HeatFx)) {
                v.HeatFx = _fxp->Attach("overheat", v.Root(), Local(v, 0.6f, 0));
            }
        }
        break;
    case 5:
        v.Overheated = false;
        if (v.HeatFx) {
            _fxp->Stop(v.HeatFx, 0.3f);
        }
        v.HeatFx = {};
        if (v.View) {
            // Goes back to the rage colour if the enemy raged in the meantime, and otherwise to
            // its own tint.
            v.View->Glow(RestGlow(v));
        }
        break;
    default:
        break;
    }
}

void CombatPresenter::Regen(EnemyView& v) {
    // The time is kept on the presenter and not per enemy, so several enemies healing together
    // share one limit on the word. The effect and sound play each time.
    if (Once(_oilWordAt)) {
        Float(Over(v, 0.05f), std::string(Loc::T("Olej!")), Hud::FloatKind::Heal);
    }
    if (v.Root()) {
        _fxp->Spawn("oil", v.Root()->Position(), std::nullopt, 0.8f);
    }
    Sound("heal", 0.5f);
}

} // namespace Taluma::Game::Combat
