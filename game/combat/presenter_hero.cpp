// Combat presenter: the hero's side of playback — waves, heals, dodges, shields, potions, reloads,
// effect words, drains, lessons, statuses and hits taken.
#include <algorithm>
#include <cmath>

#include "core/rules/combat/glossary.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/legendary_db.h"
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

namespace {

// The passive node whose effect is the id, over every path's tree in order.
const Core::Game::PassiveNode* PassiveOf(std::string_view id) {
    for (int path = 0; path < Core::Items::PathCount; ++path) {
        for (const Core::Game::PassiveNode& n : Core::Game::PassiveDB::Tree(path)) {
            if (n.Effect == id) {
                return &n;
            }
        }
    }
    return nullptr;
}

// True for any node in the passive trees, whatever its type. Legendary relies on it to drop ids
// that have no name to show.
bool KeystoneOf(std::string_view id) {
    return PassiveOf(id) != nullptr;
}

// Falls back to the raw id, so a caller always gets something to print even when no node matches.
std::string EffectName(std::string_view id) {
    const Core::Game::PassiveNode* n = PassiveOf(id);
    return n ? std::string(n->Name()) : std::string(id);
}

std::string Number(int v) {
    return std::to_string(v);
}

// The horizontal unit direction from a to b; zero when they stand together.
glm::vec3 Flat(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 d = to - from;
    // Height is dropped before measuring: from (0, 1, 0) to (3, 5, 4) leaves (3, 0, 4), length 5,
    // giving (0.6, 0, 0.8).
    d.y = 0;
    float len = std::sqrt(d.x * d.x + d.z * d.z);
    // The small threshold keeps the division away from zero length; the zero vector then gives
    // Knock no direction to push in.
    return len <= 0.00001f ? glm::vec3(0) : d / len;
}

} // namespace

void CombatPresenter::WaveStart(const CombatEvent& e) {
    _waveTick = e.Tick;
    // The event counts waves from 0 and the HUD from 1. The first wave only sets this state and
    // returns without word or sound.
    _s->Wave = e.A + 1;
    if (e.A < 1) {
        return;
    }
    // B is the number of waves: A = 2 with B = 3 is the last one, but it gets the special word
    // only if BossWave is set too.
    std::string word =
        e.A + 1 == e.B && _s->BossWave ? std::string(Loc::T("Ostatnia fala")) : Loc::F("Fala {0}", e.A + 1);
    Float({0.5f, 0.74f}, word, Hud::FloatKind::Notice);
    Sound("wave", 1);
}

void CombatPresenter::Heal(const CombatEvent& e) {
    bool quiet = e.Flags == 1;
    if (e.Target != 0) {
        EnemyView* v = Enemy(e.Target);
        if (!v) {
            return;
        }
        // An enemy's bar takes the new health from B even for a quiet heal; quiet drops only the
        // number, effect and sound.
        v->Hud.Hp = float(e.B);
        if (!quiet) {
            Float(Over(*v, 0.02f), "+" + Number(e.A), Hud::FloatKind::Heal);
            if (_fxp && v->Root()) {
                _fxp->Spawn("heal", v->Root()->Position(), std::nullopt, 0.8f);
            }
            Sound("heal", 0.7f);
        }
        return;
    }
    if (quiet) {
        return;
    }
    Float(HeroAt() + glm::vec2(-0.08f, 0.02f), "+" + Number(e.A), Hud::FloatKind::Heal);
    // The effect is kept for heals of at least 5% of maximum health: with 200 health, a heal of 12
    // shows it and one of 8 shows just the number.
    if (_hero && _hero->Root() && float(e.A) >= 0.05f * _s->MaxHp) {
        _fxp->Spawn("heal", _hero->Root()->Position());
    }
}

void CombatPresenter::Dodge(const CombatEvent& e) {
    bool perfect = e.Flags == 1;
    if (perfect) {
        _perfectDodgeAt = _time;
    }
    // Once limits the word alone; the perfect dodge's effect and camera punch below still play
    // when the word is held back.
    if (Once(_dodgeWordAt)) {
        Float(HeroAt() + glm::vec2(0.02f, 0.06f), std::string(perfect ? Loc::T("Unik!") : Loc::T("Unik")),
              perfect ? Hud::FloatKind::Notice : Hud::FloatKind::Dodge);
    }
    if (perfect && _hero && _hero->Root()) {
        _fxp->Spawn("dodge_perfect", _hero->Root()->Position() + Up * 0.1f);
        _camera->Punch(0.03f);
    }
    // A dodged attack has still arrived, so the attacker goes through Landed just as it does after
    // a hit in HeroHurt.
    if (EnemyView* v = Enemy(e.Source)) {
        Landed(*v);
    }
}

void CombatPresenter::ShieldEvent(const CombatEvent& e) {
    if (e.Target != 0) {
        EnemyView* v = Enemy(e.Target);
        if (!v) {
            return;
        }
        v->Hud.Shield = float(e.A);
        if (v->Root()) {
            _fxp->Spawn("shield", v->Root()->Position(), std::nullopt, 0.8f);
        }
        Sound("shield", 0.6f);
        return;
    }
    // A is the new shield total, not the gain, so this test must run before _s->Shield is
    // overwritten below. It also reads _heroHp, which HeroHurt keeps current, and the flag stops
    // the word from repeating.
    if (Has("ks_last_stand") && !_lastStandShown && float(e.A) > _s->Shield && _heroHp < 0.3f * _s->MaxHp) {
        _lastStandShown = true;
        Float(HeroAt() + glm::vec2(-0.12f, 0.1f), EffectName("ks_last_stand") + "!", Hud::FloatKind::Notice);
        _camera->Punch(0.04f);
        if (_hero && _hero->Root()) {
            _fxp->Spawn("dodge_perfect", _hero->Root()->Position() + Up * 0.1f);
        }
    }
    _s->Shield = float(e.A);
    if (_hero && _hero->Root()) {
        _fxp->Spawn("shield", _hero->Root()->Position());
    }
    Sound("shield", 1);
}

void CombatPresenter::Potion(const CombatEvent& e) {
    if (_hero && _hero->Root()) {
        _fxp->Spawn(e.A != 0 ? "potion_zeal" : "potion_health", _hero->Root()->Position());
    }
    Sound("potion", 1);
}

void CombatPresenter::Reload() {
    // The closing sound needs a reload that ReloadStart began; a Reload event without one still
    // resets the state and grants the hot drum.
    if (_reloading) {
        Sound("reload_done", 1, 0.85f);
    }
    _reloading = false;
    _s->Reload = 0;
    if (Has("ks_hot_drum")) {
        _s->HotDrum = 3;
        Keystone("ks_hot_drum", HeroAt() + glm::vec2(-0.36f, 0.02f));
        if (_hero && _hero->Root()) {
            _fxp->Spawn("potion_health", _hero->Root()->Position(), std::nullopt, 0.7f);
        }
    }
}

void CombatPresenter::ReloadStart(const CombatEvent& e) {
    _reloading = true;
    _s->Reload = float(e.A) / 10.0f;
    // The floor of 0.1 keeps the maximum above zero: A = 15 gives 1.5, while A = 0 gives 0.1.
    _s->ReloadMax = std::max(float(e.A) / 10.0f, 0.1f);
    Stance(false);
    After(0.22f / Speed, [this] {
        // The state is checked again when the delay runs out, since the reload may have finished
        // or the fight ended meanwhile.
        if (!_hero || !_reloading || Ended) {
            return;
        }
        Sound("reload", 1);
        if (_hero->Gun()) {
            _fxp->Spawn("shells", _hero->Gun()->Position());
            _fxp->Spawn("gunsmoke", _hero->Muzzle());
        }
    });
}

void CombatPresenter::Drained(const CombatEvent& e) {
    Float(HeroAt() + glm::vec2(0.1f, -0.03f), Loc::F("-{0} Zapału", e.A), Hud::FloatKind::Crit);
    if (_hero && _hero->Root()) {
        _fxp->Spawn("drain", _hero->Root()->Position() + Up * (0.55f * _hero->Height));
    }
    Sound("occult_hit", 0.8f);
}

void CombatPresenter::Lesson(const CombatEvent& e) {
    _lessonHeld = e.A == 1;
    if (!_s->Lesson) {
        _s->Lesson = std::make_shared<Hud::HudLesson>();
    }
    _s->Lesson->Held = _lessonHeld;
    // Praise changes only when the lesson lets go: B = 1 starts it and any other B clears it. An
    // event with A = 1 leaves it as it was.
    if (e.A == 0) {
        _s->Lesson->Praise = e.B == 1 ? PraiseSeconds : 0;
    }
}

void CombatPresenter::HeroStatus(const CombatEvent& e, bool on) {
    // The number is checked before the cast, so a status outside the HUD's range is ignored rather
    // than listed.
    if (e.A < 0 || e.A > int(Hud::StatusKind::Curse)) {
        return;
    }
    auto kind = Hud::StatusKind(e.A);
    auto& list = _s->HeroStatuses;
    bool listed = std::find(list.begin(), list.end(), kind) != list.end();
    // Stun runs on its own timer: it is taken off the list B ticks after it starts, and its end
    // event is ignored. A second stun while one is listed changes nothing, so there is one effect
    // and one timer at a time.
    if (kind == Hud::StatusKind::Stun) {
        if (!on || listed) {
            return;
        }
        list.push_back(kind);
        Float(HeroAt() + glm::vec2(0.02f, 0.06f), Glossary::StatusName(StatusKind::Stun),
              Hud::FloatKind::Hurt);
        Sound("stun", 0.8f);
        FxHandle fx;
        if (_hero && _hero->Root()) {
            fx = _fxp->Attach("stun", _hero->Root(), Up * (_hero->Height + 0.15f));
        }
        After(TickSec() * float(e.B), [this, fx] {
            std::erase(_s->HeroStatuses, Hud::StatusKind::Stun);
            _fxp->Stop(fx, 0.2f);
        });
        return;
    }
    if (on && !listed) {
        list.push_back(kind);
    } else if (!on) {
        std::erase(list, kind);
    }
}

void CombatPresenter::Keystone(const std::string& id, glm::vec2 at, const std::string& suffix) {
    // Keeps the word away from the sides: an x of 0.14 becomes 0.24.
    at.x = std::clamp(at.x, 0.24f, 0.76f);
    Float(at, EffectName(id) + suffix, Hud::FloatKind::Skill);
    Sound("ready", 0.6f);
}

void CombatPresenter::Legendary(const CombatEvent& e) {
    const std::string& id = e.Text.str();
    std::string text;
    const Core::Items::LegendaryEffect* lg = Core::Items::LegendaryDB::Get(id);
    // A legendary's name wins over a passive's; an id known to neither shows nothing and leaves no
    // time stamp.
    if (lg && !lg->Name().empty()) {
        text = std::string(lg->Name());
    } else if (KeystoneOf(id)) {
        text = EffectName(id);
    } else {
        return;
    }
    auto said = _effectSaidAt.find(id);
    // The wait is counted per id from the last word actually shown, because a suppressed event
    // returns before the stamp is renewed. Different effects do not hold each other back.
    if (said != _effectSaidAt.end() && _time - said->second < EffectWordEvery) {
        return;
    }
    _effectSaidAt[id] = _time;
    EnemyView* v = Enemy(e.Target);
    glm::vec2 at = v ? Above(*v) : HeroAt() + glm::vec2(-0.36f, 0.06f);
    at.x = std::clamp(at.x, 0.24f, 0.76f);
    Float(at, text, Hud::FloatKind::Skill);
    Sound("ready", 0.6f);
}

void CombatPresenter::Spark(const CombatEvent& e) {
    EnemyView* from = Enemy(e.Source);
    EnemyView* to = Enemy(e.Target);
    // The spark runs from chest to chest, so both ends need a view with a model; otherwise neither
    // tracer nor impact is drawn.
    if (!from || !to || !from->View || !to->View) {
        return;
    }
    _fxp->Tracer(from->View->Chest(), to->View->Chest(), SparkColor, 0.07f, 0.14f);
    _fxp->Spawn("hit_shock", to->View->Chest(), std::nullopt, 0.6f);
}

void CombatPresenter::HeroHurt(const CombatEvent& e) {
    _heroHp = float(e.B);
    // Damage as a share of maximum health drives the strength of everything below. With 200
    // health, a hit of 20 gives 0.1: heavy, pulse 0.68, shake 0.66. A hit of 4 gives 0.02: light,
    // pulse 0.2, shake 0.26.
    float frac = float(e.A) / std::max(_s->MaxHp, 1.0f);
    bool heavy = frac >= 0.07f;
    bool dot = (e.Flags & HitFlags::Dot) != 0;
    bool blocked = (e.Flags & HitFlags::Blocked) != 0;
    // Damage over time takes precedence for the style, while a blocked hit shows the word instead
    // of the number in either case.
    Hud::FloatKind kind = dot ? Hud::FloatKind::Dot : blocked ? Hud::FloatKind::Resist : Hud::FloatKind::Hurt;
    Float(HeroAt() + Jitter(), blocked ? std::string(Loc::T("Blok")) : "-" + Number(e.A), kind);
    // Taking the larger value means a weak hit cannot dim the pulse left by a stronger one.
    _s->HurtPulse = std::max(_s->HurtPulse, std::clamp(6 * frac + 0.08f, 0.0f, 1.0f));

    EnemyView* attacker = Enemy(e.Source);
    // Heat and other damage over time come from no move, whatever the enemy is winding up.
    std::string key;
    if (!dot && attacker && attacker->IntentDef) {
        key = attacker->IntentDef->Name();
    }
    // Damage is summed per move name, in order of first appearance: hits of 10 and 5 from one move
    // make a single entry of 15.
    auto booked = std::find_if(_taken.begin(), _taken.end(), [&](const auto& p) { return p.first == key; });
    if (booked == _taken.end()) {
        _taken.emplace_back(key, float(e.A));
    } else {
        booked->second += float(e.A);
    }

    if (_hero && _hero->Root()) {
        // Damage over time gets only a brief tint, with no impact, knock or shake.
        if (dot) {
            _hero->Flash({1.8f, 0.9f, 0.9f, 1}, 0.1f);
            return;
        }
        DamageType type =
            attacker && attacker->IntentDef ? attacker->IntentDef->Damage : DamageType::Physical;
        auto [effect, sound] = SkillLook::EnemyImpact(type, attacker && attacker->Creature, heavy);
        // With no attacker to place, the blow is taken to come from a point in front of the hero's
        // spot, so impact and knock still have a direction.
        glm::vec3 from = attacker && attacker->Root() ? attacker->Root()->Position()
                                                      : Layout::Hero + Engine::Scene::Forward * 3.0f;
        glm::vec3 root = _hero->Root()->Position();
        _fxp->Spawn(effect, _hero->Chest(), Engine::Scene::LookRotation(root - from, Up));
        if (heavy) {
            _fxp->Spawn("dust_slam", root);
            Sound(sound, 1);
            _lastHurtSound = _time;
            _hero->Flash({2.3f, 0.7f, 0.65f, 1}, 0.2f);
        } else {
            // Light hits close together share one sound. A heavy hit always sounds and renews the
            // stamp, so it also mutes light ones right after it.
            if (_time - _lastHurtSound > 0.09f) {
                Sound(sound, 0.75f);
                _lastHurtSound = _time;
            }
            _hero->Flash({1.6f, 0.8f, 0.78f, 1}, 0.1f);
        }
        _hero->Knock(Flat(from, root) * (heavy ? 0.28f : 0.1f));
        _camera->Shake(std::clamp(5 * frac + 0.16f, 0.16f, 0.8f));
        Engine::Scene::Animator* anim = _hero->Anim();
        UnitAnimator::Cue hit = UnitAnimator::Of(anim, UnitAction::Hit);
        // The flinch plays only when the model has a hit clip. It takes the hero out of the ready
        // stance and clears the aim, with the easing time scaled by playback speed.
        if (heavy && hit.Ok()) {
            UnitAnimator::Play(anim, hit.State, 0, 0.05f);
            _ready = false;
            _easeUntil = _time + 0.5f / Speed;
            _hero->Aim(std::nullopt);
        }
    }
    if (attacker) {
        Landed(*attacker);
    }
}

} // namespace Taluma::Game::Combat
