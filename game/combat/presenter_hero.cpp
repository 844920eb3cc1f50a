// Combat presenter: the event switch, and the hero's side of playback — waves, heals, dodges,
// shields, potions, reloads, effect words, drains, lessons, blows, steps, throws and hits taken.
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

bool KeystoneOf(std::string_view id) {
    return PassiveOf(id) != nullptr;
}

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
    d.y = 0;
    float len = std::sqrt(d.x * d.x + d.z * d.z);
    return len <= 0.00001f ? glm::vec3(0) : d / len;
}

} // namespace

void CombatPresenter::Apply(int tick, const std::vector<CombatEvent>* events, const HeroFrame* frame) {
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
    if (frame) {
        ApplyFrame(*frame);
    }
    SyncPlates();
}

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

void CombatPresenter::WaveStart(const CombatEvent& e) {
    _waveTick = e.Tick;
    _s->Wave = e.A + 1;
    if (e.A < 1) {
        return;
    }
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
    if (_hero && _hero->Root() && float(e.A) >= 0.05f * _s->MaxHp) {
        _fxp->Spawn("heal", _hero->Root()->Position());
    }
}

void CombatPresenter::Dodge(const CombatEvent& e) {
    bool perfect = e.Flags == 1;
    if (perfect) {
        _perfectDodgeAt = _time;
    }
    if (Once(_dodgeWordAt)) {
        Float(HeroAt() + glm::vec2(0.02f, 0.06f), std::string(perfect ? Loc::T("Unik!") : Loc::T("Unik")),
              perfect ? Hud::FloatKind::Notice : Hud::FloatKind::Dodge);
    }
    if (perfect && _hero && _hero->Root()) {
        _fxp->Spawn("dodge_perfect", _hero->Root()->Position() + Up * 0.1f);
        _camera->Punch(0.03f);
    }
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
    _s->ReloadMax = std::max(float(e.A) / 10.0f, 0.1f);
    Stance(false);
    After(0.22f / Speed, [this] {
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
    if (e.A == 0) {
        _s->Lesson->Praise = e.B == 1 ? PraiseSeconds : 0;
    }
}

void CombatPresenter::HeroStatus(const CombatEvent& e, bool on) {
    if (e.A < 0 || e.A > int(Hud::StatusKind::Curse)) {
        return;
    }
    auto kind = Hud::StatusKind(e.A);
    auto& list = _s->HeroStatuses;
    bool listed = std::find(list.begin(), list.end(), kind) != list.end();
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
    at.x = std::clamp(at.x, 0.24f, 0.76f);
    Float(at, EffectName(id) + suffix, Hud::FloatKind::Skill);
    Sound("ready", 0.6f);
}

void CombatPresenter::Legendary(const CombatEvent& e) {
    const std::string& id = e.Text.str();
    std::string text;
    const Core::Items::LegendaryEffect* lg = Core::Items::LegendaryDB::Get(id);
    if (lg && !lg->Name().empty()) {
        text = std::string(lg->Name());
    } else if (KeystoneOf(id)) {
        text = EffectName(id);
    } else {
        return;
    }
    auto said = _effectSaidAt.find(id);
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
    if (!from || !to || !from->View || !to->View) {
        return;
    }
    _fxp->Tracer(from->View->Chest(), to->View->Chest(), SparkColor, 0.07f, 0.14f);
    _fxp->Spawn("hit_shock", to->View->Chest(), std::nullopt, 0.6f);
}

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
    const char* state = cue.State;
    After(lead - a, [node, state] {
        if (Engine::Scene::Node* n = node.Get()) {
            UnitAnimator::Play(n->Get<Engine::Scene::Animator>(), state, 0, 0.06f);
        }
    });
}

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
    _easeUntil = _time + lead + std::max(busy - lead, 0.38f / Speed);
    _hero->Aim(std::nullopt);
    const SkillLook* swung = &look;
    After(lead - 0.07f / Speed, [this, swung] {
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
    _hero->MoveTo(home + dir * step, std::max(0.85f * lead, 0.05f), false, nullptr);
    _stepBackAt = _time + lead + 0.2f / Speed;
}

void CombatPresenter::ThrowAnim(float release) {
    Engine::Scene::Animator* anim = _hero ? _hero->Anim() : nullptr;
    UnitAnimator::Cue cue = UnitAnimator::Of(anim, UnitAction::Throw);
    if (!cue.Ok()) {
        return;
    }
    float start = std::max(0.0f, cue.Impact - 0.45f);
    float rate = std::clamp((cue.Impact - start) / release, 1.0f, 3.0f);
    HoldRate(rate, release);
    UnitAnimator::Play(anim, cue.State, start, 0.05f);
}

void CombatPresenter::HeroAttack(const CombatEvent& e) {
    if (!_hero) {
        return;
    }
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
        cue = UnitAnimator::Blow(anim, UnitAnimator::Cuts[size_t(_cut) % UnitAnimator::Cuts.size()]);
        ++_cut;
    }
    Blow(cue, *look, TickSec() * float(e.B), TickSec() * float(e.C));
    StepIn(e.Target, TickSec() * float(e.B));
}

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
        float flight = std::min(0.28f / Speed, 0.4f * lead);
        _ready = false;
        _easeUntil = _time + busy + 0.25f / Speed;
        _hero->Aim(std::nullopt);
        float release = std::max(0.05f, lead - flight);
        ThrowAnim(release);
        After(release, [this, flight] {
            if (!_hero || _enemies.empty()) {
                return;
            }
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
    _stepBackAt = _time + std::max(busy, lead + 0.2f / Speed);
}

void CombatPresenter::ThrowKnives(const SkillDef& skill, int targetId, float lead, float busy) {
    float flight = std::min(0.22f / Speed, 0.5f * lead);
    _ready = false;
    _easeUntil = _time + busy + 0.2f / Speed;
    _hero->Aim(std::nullopt);
    float release = std::max(0.05f, lead - flight);
    ThrowAnim(release);
    std::vector<int> targets;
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
            float at = release + TickSec() * float(j * gap + int(i) * skill.TargetGapTicks);
            int id = targets[i];
            After(at, [this, id, flight] {
                EnemyView* v = Enemy(id);
                if (!_hero || !v || !v->View) {
                    return;
                }
                Sound("knife_throw", 0.7f);
                _fxp->Missile(
                    "knife", _hero->OffHand(),
                    [this, id] {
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

void CombatPresenter::HeroHurt(const CombatEvent& e) {
    _heroHp = float(e.B);
    float frac = float(e.A) / std::max(_s->MaxHp, 1.0f);
    bool heavy = frac >= 0.07f;
    bool dot = (e.Flags & HitFlags::Dot) != 0;
    bool blocked = (e.Flags & HitFlags::Blocked) != 0;
    Hud::FloatKind kind = dot ? Hud::FloatKind::Dot : blocked ? Hud::FloatKind::Resist : Hud::FloatKind::Hurt;
    Float(HeroAt() + Jitter(), blocked ? std::string(Loc::T("Blok")) : "-" + Number(e.A), kind);
    _s->HurtPulse = std::max(_s->HurtPulse, std::clamp(6 * frac + 0.08f, 0.0f, 1.0f));

    EnemyView* attacker = Enemy(e.Source);
    // Heat and other damage over time come from no move, whatever the enemy is winding up.
    std::string key;
    if (!dot && attacker && attacker->IntentDef) {
        key = attacker->IntentDef->Name();
    }
    auto booked = std::find_if(_taken.begin(), _taken.end(), [&](const auto& p) { return p.first == key; });
    if (booked == _taken.end()) {
        _taken.emplace_back(key, float(e.A));
    } else {
        booked->second += float(e.A);
    }

    if (_hero && _hero->Root()) {
        if (dot) {
            _hero->Flash({1.8f, 0.9f, 0.9f, 1}, 0.1f);
            return;
        }
        DamageType type =
            attacker && attacker->IntentDef ? attacker->IntentDef->Damage : DamageType::Physical;
        auto [effect, sound] = SkillLook::EnemyImpact(type, attacker && attacker->Creature, heavy);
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
