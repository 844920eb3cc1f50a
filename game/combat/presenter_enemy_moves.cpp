// Combat presenter: enemies entering the field, announcing and striking their moves, guarding,
// parrying, breaking off, raging and being bound to a master.
#include <algorithm>
#include <cmath>

#include "core/text/loc.h"
#include "engine/platform/log.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/space.h"
#include "game/arena/arena_layout.h"
#include "game/arena/arena_stage.h"
#include "game/avatar/hero_view.h"
#include "game/combat/combat_camera.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/enemy_view.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;
namespace Loc = Core::Texts::Loc;
namespace Layout = Arena::ArenaLayout;
using Engine::Scene::Node;
using Engine::Scene::Up;

namespace {

// Brings enemies onto the field and plays their moves in time with the fight. Spawn builds the
// view; Intent records when a move lands and starts its wind-up; Strike moves or aims the enemy so
// that the blow meets that moment, and Landed closes it. Recall breaks off or clears a move when a
// new one is announced. Striking, HeavyPlaying, BackAt and PendingShot carry the attack between
// these steps, and delayed calls look enemies up by id, since one may be gone by then.
float Dist2(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// The blade's motion turns the wrist so that a blade laid along the hand's forward runs out along
// the arm through the cut; a staff, a polearm or a hammer that the clips hold upright would be
// thrown across the body by the same turn, so it keeps the hold the clips give it.
bool LaidAlongTheHand(const Node& weapon) {
    // A weapon without a mesh cannot be measured and counts as not laid along the hand.
    const auto* r = weapon.Get<Engine::Scene::MeshRenderer>();
    if (!r || !r->Mesh) {
        return false;
    }
    Engine::Scene::Bounds b;
    for (const glm::vec3& p : r->Mesh->Positions) {
        b.Encapsulate(p);
    }
    const glm::vec3 size = b.Size();
    // Longer along z than along y means the blade runs forward from the grip.
    return size.z > size.y;
}

} // namespace

// The colour an enemy returns to after a passing glow. Rage wins over the tint, which Bind changes
// for a raised enemy.
glm::vec4 CombatPresenter::RestGlow(const EnemyView& v) const {
    return v.Enraged ? Rage : v.Tint;
}

void CombatPresenter::StopCast(EnemyView& v) {
    if (v.CastFx) {
        _fxp->Stop(v.CastFx, 0.4f);
    }
    // Emptying the handle makes a second call harmless, so callers need not know whether a cast
    // was running.
    v.CastFx = {};
}

// Ends the walk-in. The end of the walk and the first strike both call it, and whichever comes
// second finds Arrived set and does nothing.
void CombatPresenter::Arrive(EnemyView& v) {
    if (v.Arrived) {
        return;
    }
    v.Arrived = true;
    if (v.View && !v.View->Dead()) {
        UnitAnimator::Locomotion(v.View->Anim(), false, 0.15f);
    }
}

// Ends the current attack and sends the enemy home. With broken set the blow is cancelled: a
// waiting shot is dropped and the attack motion cut short. Without it, a shot still pending
// survives the next announcement.
void CombatPresenter::Recall(EnemyView& v, bool broken) {
    if (!v.View) {
        return;
    }
    UnitView& view = *v.View;
    view.Glow(RestGlow(v));
    if (broken) {
        v.PendingShot = 0; // the blow will not land
    }
    if (v.Striking || v.HeavyPlaying) {
        v.Striking = v.HeavyPlaying = false;
        v.BackAt = -1;
        if (!view.Dead()) {
            // The distance is squared, so 0.01 stands for 0.1; a smaller gap is not worth a move.
            if (Dist2(view.Position(), view.Home) > 0.01f) {
                view.MoveTo(view.Home, 0.22f / Speed, false, nullptr);
            }
            if (broken) {
                UnitAnimator::Locomotion(view.Anim(), false, 0.1f);
            }
        }
    }
}

// Closes a move when its blow lands or is dodged.
void CombatPresenter::Landed(EnemyView& v) {
    if (!v.View) {
        return;
    }
    // The hit may be shown before the timer set in Strike has run out, so the shot is drawn now;
    // Gunshot clears the mark and the timer then finds nothing to do.
    if (v.PendingShot) {
        Gunshot(v.Id);
    }
    v.View->Glow(RestGlow(v));
    StopCast(v);
    v.HeavyPlaying = false;
    // A return already planned by Strike keeps its time.
    if (v.BackAt < 0) {
        v.BackAt = _time + 0.12f / Speed;
    }
    if (v.Gunner()) {
        int id = v.Id;
        After(0.3f / Speed, [this, id] {
            EnemyView* e = Enemy(id);
            if (e && e->Shooter) {
                e->Shooter->Aim(std::nullopt);
            }
        });
    }
}

// An enemy with a grip uses the sword clips by name; the rest take whatever their animator offers
// for a strike or a heavy blow.
UnitAnimator::Cue CombatPresenter::BlowOf(const EnemyView& v, bool heavy) {
    Engine::Scene::Animator* anim = v.View ? v.View->Anim() : nullptr;
    if (v.Grip) {
        return UnitAnimator::Blow(anim, heavy ? "Cleave" : "Attack");
    }
    return UnitAnimator::Of(anim, heavy ? UnitAction::Heavy : UnitAction::Strike);
}

// Pushes the enemy straight away from the hero along the ground. An enemy 3 across and 4 ahead is
// 5 away, so a push of 0.3 becomes 0.18 and 0.24.
void CombatPresenter::Flinch(EnemyView& v, float metres, bool hard) {
    if (!v.View || v.View->Dead() || !v.Root()) {
        return;
    }
    glm::vec3 d = v.Root()->Position() - Layout::Hero;
    d.y = 0;
    float len = std::sqrt(d.x * d.x + d.z * d.z);
    // An enemy standing exactly on the hero's place has no direction, so it gets a zero push and
    // not a division by zero.
    v.View->Knock(len <= 0.00001f ? glm::vec3(0) : d / len * metres);
    Engine::Scene::Animator* anim = v.View->Anim();
    UnitAnimator::Cue hit = UnitAnimator::Of(anim, UnitAction::Hit);
    // A hard hit plays the hit motion, but not over a blow in progress, which would then land
    // without its swing.
    if (hard && !v.Striking && !v.HeavyPlaying && hit.Ok()) {
        UnitAnimator::Play(anim, hit.State, 0, 0.05f);
    }
}

// Redraws the link from master to servant. It is hidden, not removed, while either is dead or has
// no view, or the master is missing or under the ground, so it can come back.
void CombatPresenter::Tie(EnemyView& v) {
    if (!v.Tie) {
        return;
    }
    EnemyView* master = Enemy(v.MasterId);
    bool shown =
        v.View && !v.View->Dead() && master && master->View && !master->View->Dead() && !master->Under;
    v.Tie->Enabled = shown;
    if (!shown) {
        return;
    }
    v.Tie->Positions = {master->View->Chest(), v.View->Chest()};
    // The width swings between 0.018 and 0.042; adding the id keeps several links from pulsing in
    // step.
    float w = 0.03f + 0.012f * std::sin(5 * _time + float(v.Id));
    v.Tie->StartWidth = 1.4f * w;
    v.Tie->EndWidth = w;
}

void CombatPresenter::Untie(EnemyView& v) {
    if (v.Tie && _fxp) {
        _fxp->Unlink(v.Tie);
    }
    v.Tie = nullptr;
}

// Builds the record, view and plate of a new enemy. The event holds the health in A, the place in
// C, the shield in D and the rank in Flags.
void CombatPresenter::Spawn(const CombatEvent& e) {
    // A server may repeat an id, or name the hero's; the enemy already on the field stays as it is.
    if (e.Target == 0 || Enemy(e.Target)) {
        return;
    }
    const EnemyDef* def = EnemyDB::Get(e.Text.str());
    Node* root = nullptr;
    if (_parts.Stage) {
        std::string key = def ? def->Model : std::string();
        bool modelled = std::any_of(_parts.Stage->Models.begin(), _parts.Stage->Models.end(),
                                    [&](const Arena::EnemyModel& m) { return m.Key == key; });
        // The insert succeeds once per key, so a missing model is logged a single time however
        // many such enemies appear.
        if (!modelled && _unmodelled.insert(key).second) {
            Engine::Log::Warn("fight: no model for \"" + key + "\", a stand-in takes its place");
        }
        root = _parts.Stage->SpawnModel(key, e.C, e.Flags);
    }
    auto keep = std::make_shared<EnemyView>();
    EnemyView& v = *keep;
    v.Def = def;
    v.Id = e.Target;
    v.Hud.Id = e.Target;
    std::string name = def ? def->Name() : std::string();
    // An enemy without a definition or a name shows the raw id from the event.
    v.Hud.Name = name.empty() ? e.Text.str() : name;
    v.Hud.Hp = v.Hud.MaxHp = float(e.A);
    v.Hud.Shield = float(e.D);
    v.Hud.Elite = e.Flags == int(EnemyRank::Elite);
    v.Hud.Boss = e.Flags == int(EnemyRank::Boss);
    v.Hud.Rank = v.Hud.Boss    ? Core::Text(std::string(Loc::T("Boss")))
                 : v.Hud.Elite ? Core::Text(std::string(Loc::T("Elita")))
                               : Core::Text::Null();
    if (v.Hud.Boss && def) {
        _s->Boss = BossBar(*def, v.Hud);
    }
    if (root) {
        auto anims = root->GetInChildren<Engine::Scene::Animator>(true);
        Engine::Scene::Animator* anim = anims.empty() ? nullptr : anims.front();
        bool human = anim && anim->IsHuman();
        // A human model with a "Gun" node becomes a gunner, and its view is a HeroView so that it
        // can aim, recoil and give a muzzle position.
        Node* gun = human ? Find(root, "Gun") : nullptr;
        if (gun) {
            auto shooter = std::make_unique<HeroView>(root, anim, nullptr);
            shooter->Hold(gun);
            // Taken before the move below: View owns the object and Shooter merely points into it,
            // so it must not outlive View.
            v.Shooter = shooter.get();
            v.View = std::move(shooter);
        } else {
            v.View = std::make_unique<UnitView>(root, anim);
        }
        v.Scale = root->LocalScale().x;
        v.Creature = !human;
        if (Node* weapon = Find(root, "Weapon"); weapon && !v.Creature) {
            v.Grip = std::make_unique<BladeGrip>(weapon, anim,
                                                 LaidAlongTheHand(*weapon) ? _parts.BladeMotion : nullptr);
        }
        UnitView& view = *v.View;
        // Saved before Place moves the body away; the walk-in and later returns aim for this spot.
        view.Home = root->Position();
        view.SnapFacing(Layout::Hero);
        if (e.Tick == _waveTick) {
            glm::vec3 h = view.Home;
            // Starts 6.5 further back and a quarter wider, then walks to its place. An enemy that
            // comes at another tick appears on the spot with a summoning effect.
            view.Place({1.25f * h.x, h.y, h.z + 6.5f});
            UnitAnimator::Locomotion(anim, true, 0.02f);
            int id = v.Id;
            // Staggers the walk by place: at speed 1, place 4 gives 4 % 3 = 1 and 0.87 s. The
            // second remainder keeps a negative place in range, so -1 gives 2 and 0.99 s.
            float seconds = (0.75f + 0.12f * float(((e.C % 3) + 3) % 3)) / Speed;
            view.MoveTo(h, seconds, false, [this, id] {
                EnemyView* me = Enemy(id);
                if (!me) {
                    return;
                }
                Arrive(*me);
                if (me->Root()) {
                    _fxp->Spawn("dust", me->Root()->Position(), std::nullopt, 0.8f);
                }
            });
        } else {
            v.Arrived = true;
            _fxp->Spawn("summon", view.Home);
            Sound("summon", 1);
            view.Punch(0.25f);
            UnitAnimator::Locomotion(anim, false, 0.02f);
        }
    } else {
        v.Arrived = true;
    }
    if (def && def->Focus && v.View) {
        v.Aura = _fxp->Attach("seal_circle", root, Local(v, 0, 0.02f));
    }
    // An enemy still walking in starts with its plate hidden.
    v.Hud.Visible = v.Arrived;
    _enemiesById[v.Id] = keep;
    _enemies.push_back(keep);
}

// Records the announced move and starts its wind-up. B holds the ticks until it lands and C the
// full length; at tick 100 with B at 12 and C at 0 it lands at 112 and its total is 12.
void CombatPresenter::Intent(EnemyView& v, const CombatEvent& e) {
    v.Intent = e.A;
    v.LandsAt = e.Tick + e.B;
    v.Total = std::max(e.C < 1 ? e.B : e.C, 1);
    v.Hud.Intent =
        e.A >= 0 && e.A <= int(Hud::IntentKind::Heal) ? Hud::IntentKind(e.A) : Hud::IntentKind::None;
    v.Hud.CastName = Shown(e.Text);
    v.IntentDef = nullptr;
    if (v.Def) {
        for (const IntentDef& i : v.Def->Intents) {
            // Kind and key must both match, since one enemy may have several moves of a kind. The
            // pointer leads into the definition's own list; with no match it stays null and the
            // move counts as avoidable.
            if (int(i.Kind) == e.A && e.Text == i.Key) {
                v.IntentDef = &i;
                break;
            }
        }
    }
    v.Warned = false;
    v.Hud.Unavoidable = v.IntentDef && v.IntentDef->Unavoidable;
    v.Hud.GuardCast = v.IntentDef && v.IntentDef->Guard > 0;
    // A swelling enemy's next blow is its burst, so the burst's definition replaces the one found
    // above.
    if (v.Swelling && v.Def && v.Def->DeathBurst) {
        v.IntentDef = &*v.Def->DeathBurst;
    } else if (v.Swelling) {
        v.IntentDef = nullptr;
    }
    // The move arrives already broken: the record is updated, the running attack is cancelled and
    // no wind-up plays.
    if (e.Flags == 1) {
        Recall(v, true);
        return;
    }
    // Clears the previous move's pose and effect first, otherwise the new cast handle would
    // overwrite one still playing.
    Recall(v, false);
    StopCast(v);
    if (!v.View || v.Swelling) {
        return;
    }
    Engine::Scene::Animator* anim = v.View->Anim();
    if (v.Hud.GuardCast) {
        if (!v.Striking) {
            const char* state = UnitAnimator::Has(anim, "Salute") ? "Salute" : "Guard";
            UnitAnimator::Play(anim, state, 0, 0.15f);
        }
        Sound("guard", 0.7f);
    }
    auto kind = IntentKind(e.A);
    if (kind == IntentKind::Heavy) {
        Sound("heavy_windup", 0.8f);
    } else if (kind == IntentKind::Cast || kind == IntentKind::Buff || kind == IntentKind::Heal) {
        UnitAnimator::Cue chant = UnitAnimator::Of(anim, UnitAction::Chant);
        if (chant.Ok()) {
            UnitAnimator::Play(anim, chant.State, 0, 0.2f);
        }
        bool dodgeable = !v.IntentDef || !v.IntentDef->Unavoidable;
        // Support moves share one effect. For an attack, acid is tested before whether it can be
        // dodged, so an unavoidable acid cast still looks like acid.
        Core::Text key = kind != IntentKind::Cast                                 ? "cast_support"
                         : v.IntentDef && v.IntentDef->Damage == DamageType::Acid ? "cast_acid"
                         : dodgeable                                              ? "cast_occult"
                                                                                  : "cast_mist";
        v.CastFx = _fxp->Attach(key, v.Root(), Local(v, 0.65f, 0));
        Sound("cast_charge", 0.7f);
        // The call to interrupt is for casts that cannot be dodged; the word waits a moment and is
        // skipped if the enemy has died by then.
        if (kind == IntentKind::Cast && v.IntentDef && v.IntentDef->Unavoidable && Once(_cutWordAt)) {
            int id = v.Id;
            After(0.15f / Speed, [this, id] {
                EnemyView* me = Enemy(id);
                if (me && me->View && !me->View->Dead()) {
                    Float(Over(*me, 0.08f), std::string(Loc::T("Przerwij!")), Hud::FloatKind::Notice);
                }
            });
        }
    }
}

// Starts the motion so that it connects after B ticks, kept in lead as seconds. Ranged moves end
// in Gunshot or Bolt; the rest step up to the hero.
void CombatPresenter::Strike(EnemyView& v, const CombatEvent& e) {
    if (!v.View || v.View->Dead() || v.Swelling) {
        return;
    }
    // A blow can begin before the walk-in has ended.
    Arrive(v);
    UnitView& view = *v.View;
    Engine::Scene::Animator* anim = view.Anim();
    float lead = TickSec() * float(e.B);
    v.Striking = true;
    bool ranged = e.A == 4 || e.A == 6 || (v.Def && v.Def->Ranged);
    if (ranged) {
        // Whether something flies at the hero: move 4 needs a definition that deals damage, move 6
        // sends nothing, and any other move of a ranged enemy does.
        bool shot = e.A == 4 ? v.IntentDef && v.IntentDef->Multiplier > 0 : e.A != 6;
        if (v.Gunner() && shot) {
            v.Shooter->Aim(_hero ? std::optional<glm::vec3>(_hero->Chest()) : std::nullopt);
            if (UnitAnimator::Has(anim, "Aim")) {
                UnitAnimator::Play(anim, "Aim", 0, 0.16f);
            }
            v.BackAt = _time + lead + 0.35f / Speed;
            // Shown once: when the blow lands (its hit or dodge), or at its time if that comes first,
            // even when the next move is announced in the same tick.
            v.PendingShot = e.A == 4 ? 2 : 1;
            int id = v.Id;
            After(lead, [this, id] { Gunshot(id); });
            return;
        }
        // The bolt's flight comes out of the lead, so it arrives as the blow lands. At speed 1 a
        // lead of 1 s gives 0.32 s of flight after a 0.68 s throw; a lead of 0.4 s gives 0.28 and
        // 0.12.
        float flight = shot ? std::min(0.32f / Speed, 0.7f * lead) : 0.0f;
        PlayTimed(anim, UnitAnimator::Of(anim, UnitAction::Throw), lead - flight);
        v.BackAt = _time + lead + 0.3f / Speed;
        if (flight > 0) {
            int id = v.Id;
            After(lead - flight, [this, id, flight] { Bolt(id, flight); });
        }
        return;
    }
    UnitAnimator::Cue cue = BlowOf(v, e.A == 3);
    // A heavy motion already under way is not started again.
    if (!v.HeavyPlaying) {
        PlayTimed(anim, cue, lead);
    }
    // Enemies at the sides come in diagonally and those in the middle straight on, so that they
    // don't all stop at one point.
    glm::vec3 dir = view.Home.x < -0.3f  ? glm::normalize(glm::vec3(-1, 0, 1.15f))
                    : view.Home.x > 0.3f ? glm::normalize(glm::vec3(1, 0, 1.15f))
                                         : glm::vec3(0, 0, 1);
    // How far from the hero the attacker stops. A creature counts its reach, lunge and a gap;
    // others use a fixed length that grows with size but never shrinks, so with a grip scale 1.2
    // gives 2.1 and scale 0.8 still 1.75.
    float m = v.Creature ? view.Reach + v.Scale * cue.Lunge + BiteGap
                         : (v.Grip ? 1.75f : 1.55f) * std::max(v.Scale, 1.0f);
    glm::vec3 point = Layout::Hero + dir * m;
    // The first time an enemy strikes again while returning, its home moves to a step behind the
    // striking point. Harries makes this happen once, so home does not drift with later blows.
    if (v.Returning && !v.Harries) {
        v.Harries = true;
        view.Home = point + dir * HarryStep;
    }
    // Arrives at 82% of the lead, leaving the rest for the blow itself.
    view.MoveTo(point, std::max(0.82f * lead, 0.05f), v.Creature, nullptr);
    v.BackAt = _time + lead + 0.16f / Speed;
}

// Shows a gunner's waiting shot. The timer from Strike and Landed can both call it; the first
// clears PendingShot, so the shot is not drawn twice.
void CombatPresenter::Gunshot(int id) {
    EnemyView* vp = Enemy(id);
    if (!vp || !vp->PendingShot) {
        return;
    }
    bool cast = vp->PendingShot == 2;
    // Cleared before the checks below, so a shot that cannot be shown is dropped, not kept for
    // later.
    vp->PendingShot = 0;
    if (!vp->View || vp->View->Dead() || !_hero || !vp->Shooter) {
        return;
    }
    EnemyView& v = *vp;
    StopCast(v);
    glm::vec3 from = v.Shooter->Muzzle();
    glm::vec3 to = _hero->Chest();
    glm::quat look = Engine::Scene::LookRotation(to - from, Up);
    const SkillLook& basic = SkillLook::Basic();
    // This model sprays a jet and returns before the muzzle flash and tracer.
    if (v.Def && v.Def->Model == SteamThrower) {
        _fxp->Spawn("flame_jet", from, look, cast ? 1.4f : 1.0f);
        v.Shooter->Recoil(0.5f);
        Sound("fire_hit", cast ? 0.9f : 0.6f);
        return;
    }
    _fxp->Spawn(cast ? Core::Text("muzzle_big") : basic.Muzzle, from, look);
    _fxp->Tracer(from, to, basic.Tracer, cast ? 0.08f : basic.TracerWidth, 0.09f);
    v.Shooter->Recoil(cast ? 1.6f : 1.0f);
    Sound(cast ? Core::Text("gunshot_heavy") : basic.ShotSound, 0.8f);
}

void CombatPresenter::Bolt(int id, float flight) {
    EnemyView* vp = Enemy(id);
    // Striking is cleared by Recall, so a throw broken off before release sends no bolt.
    if (!vp || !vp->View || vp->View->Dead() || !vp->Striking || !_hero) {
        return;
    }
    EnemyView& v = *vp;
    StopCast(v);
    Sound("cast_release", 0.8f);
    const IntentDef* i = v.IntentDef;
    bool dodgeable = !i || !i->Unavoidable;
    Core::Text key = i && i->Damage == DamageType::Acid ? "bolt_acid"
                     : !dodgeable                       ? "bolt_mist"
                                                        : "bolt_occult";
    if (i && i->Unavoidable && i->Status == int(StatusKind::Stun)) {
        _fxp->Spawn("lament", v.View->Chest());
    }
    glm::vec3 from = v.View->Chest() + (v.Root() ? v.Root()->ForwardAxis() : Engine::Scene::Forward) * 0.45f;
    // The target is a function, so the bolt can ask where the hero is in mid-flight; without a
    // hero it aims 1.1 above his place.
    _fxp->Missile(
        key, from, [this] { return _hero ? _hero->Chest() : Layout::Hero + Up * 1.1f; }, flight, nullptr,
        0.12f);
}

void CombatPresenter::Interrupted(EnemyView& v) {
    std::string word;
    Core::Text key;
    // A raised guard takes the interruption: the word and effect tell of the broken guard and the
    // announced move stays. Without a guard the cast itself is cleared.
    if (v.Hud.Guard > 0) {
        word = std::string(Loc::T("Garda rozbita!"));
        key = "guard_break";
    } else {
        v.Hud.Cast = 0;
        v.Hud.Intent = Hud::IntentKind::None;
        v.Hud.GuardCast = false;
        StopCast(v);
        word = std::string(Loc::T("Przerwano!"));
        key = "interrupt";
    }
    Float(Over(v, 0.05f), word, Hud::FloatKind::Notice);
    if (v.View) {
        _fxp->Spawn(key, v.View->Top());
    }
    Sound(key, 1);
    Flinch(v, 0.25f, true);
}

void CombatPresenter::Enrage(EnemyView& v) {
    // Set first and kept, so that RestGlow returns to the rage colour after later glows.
    v.Enraged = true;
    Float(Over(v, 0.05f), std::string(Loc::T("Szał!")), Hud::FloatKind::Crit);
    Sound("enrage", 1);
    _camera->Shake(0.5f);
    if (!v.View) {
        return;
    }
    v.View->Glow(Rage);
    if (v.Root()) {
        _fxp->Spawn("enrage", v.Root()->Position());
    }
    Engine::Scene::Animator* anim = v.View->Anim();
    UnitAnimator::Cue roar = UnitAnimator::Of(anim, UnitAction::Roar);
    if (roar.Ok() && !v.Striking) {
        UnitAnimator::Play(anim, roar.State, 0, 0.08f);
    }
}

// Raises, renews or ends a guard. A is its length in tenths of a second, so 25 gives 2.5; zero or
// less ends it.
void CombatPresenter::Guard(EnemyView& v, const CombatEvent& e) {
    if (e.A <= 0) {
        v.Hud.Guard = 0;
        if (v.GuardFx) {
            _fxp->Stop(v.GuardFx, 0.25f);
        }
        v.GuardFx = {};
        // A model still holding its guard pose would keep it for the rest of the fight.
        Engine::Scene::Animator* anim = v.View ? v.View->Anim() : nullptr;
        // Leaves the pose alone if the animator has already moved on or is blending, so another
        // motion is not cut off.
        if (anim && !v.Striking && !v.View->Dead() && UnitAnimator::Usable(anim) &&
            anim->Current().Name == "Guard" && !anim->InTransition()) {
            UnitAnimator::Locomotion(anim, false, 0.15f);
        }
        return;
    }
    float g = float(e.A) / 10.0f;
    // A renewal changes the time without repeating the word or the pose. GuardMax does not shrink:
    // with a maximum of 2.5, a renewal of 2 keeps 2.5 and one of 3 raises it.
    if (v.Hud.Guard > 0) {
        v.Hud.Guard = g;
        v.Hud.GuardMax = std::max(v.Hud.GuardMax, g);
        return;
    }
    v.Hud.Guard = v.Hud.GuardMax = g;
    v.GuardWordAt = _time;
    Float(Over(v, 0.05f), std::string(Loc::T("Garda!")), Hud::FloatKind::Notice);
    if (!v.View) {
        return;
    }
    if (!v.GuardFx) {
        v.GuardFx = _fxp->Attach("guard", v.Root(), Local(v, 0.5f, 0));
    }
    Engine::Scene::Animator* anim = v.View->Anim();
    if (!v.Striking && UnitAnimator::Has(anim, "Guard")) {
        UnitAnimator::Play(anim, "Guard", 0, 0.12f);
    }
}

void CombatPresenter::Parried(EnemyView& v, const CombatEvent& e) {
    bool riposte = e.Flags == 1;
    // A riposte is always named. A plain parry stays quiet for a short time after the last parry
    // word or the guard word, so that quick blows don't pile up text.
    bool word = riposte || (_time - v.ParryWordAt > 0.45f / Speed && _time - v.GuardWordAt > 0.6f / Speed);
    if (word) {
        v.ParryWordAt = _time;
        if (riposte) {
            Float(Over(v, 0.09f), std::string(Loc::T("Riposta!")), Hud::FloatKind::Crit);
        } else {
            Float(Over(v, 0.03f), std::string(Loc::T("Sparowane")), Hud::FloatKind::Dodge);
        }
    }
    Sound("parry", riposte ? 1.0f : 0.75f);
    if (!v.View || !v.Root()) {
        return;
    }
    glm::vec3 root = v.Root()->Position();
    glm::vec3 spark = root + (v.View->Top() - root) * 0.62f;
    if (_hero && _hero->Root()) {
        glm::vec3 d = _hero->Root()->Position() - spark;
        // Normalizing a near-zero vector would give an invalid position, so the spark is moved
        // toward the hero just when there is a real distance.
        if (glm::dot(d, d) > 1e-10f) {
            spark += glm::normalize(d) * 0.25f;
        }
    }
    _fxp->Spawn("parry_spark", spark, std::nullopt, riposte ? 1.2f : 0.9f);
    // The enemy's own blow goes on; the parry then shows by its spark and sound alone.
    if (v.Striking) {
        return;
    }
    Engine::Scene::Animator* anim = v.View->Anim();
    if (riposte) {
        if (UnitAnimator::Has(anim, "Thrust")) {
            UnitAnimator::Play(anim, "Thrust", 0, 0.06f);
        } else if (UnitAnimator::Has(anim, "Shove")) {
            UnitAnimator::Play(anim, "Shove", 0, 0.06f);
        }
        _camera->Punch(0.03f);
    } else if (UnitAnimator::Has(anim, "Parry")) {
        UnitAnimator::Play(anim, "Parry", 0, 0.06f);
    }
}

// Ties an enemy to its master and, if it was raised, lets it climb out of the ground.
void CombatPresenter::Bind(EnemyView& v, int master, bool raised) {
    v.MasterId = master;
    v.Risen = raised;
    if (!v.View) {
        return;
    }
    UnitView& view = *v.View;
    if (raised) {
        // Stored as well as shown, because later calls to RestGlow read the tint.
        v.Tint = RisenGlow;
        view.Glow(RisenGlow);
        _fxp->Spawn("raise", view.Home);
        if (Once(_raiseWordAt)) {
            Float(Over(v, 0.05f), std::string(Loc::T("Wstaje!")), Hud::FloatKind::Notice);
        }
        // Lowers the body by 85% of its height and lets it rise back; Home itself is unchanged.
        view.Place(view.Home - Up * (0.85f * view.Height));
        view.MoveTo(view.Home, 0.7f / Speed, false, nullptr);
    }
    EnemyView* m = Enemy(master);
    // A link needs a master on the field with a view, and an enemy already linked keeps the line
    // it has.
    if (m && m->View && !v.Tie) {
        v.Tie = _fxp->Link(TieColor, 0.035f);
    }
    // Sets the ends and width at once, so a new link does not appear without a position; with no
    // link it returns straight away.
    Tie(v);
}

} // namespace Taluma::Game::Combat
