// Combat presenter: life cycle, the hero's binding and weapons, commands with the dodge move, and
// the per-frame pacing step with its queue of delayed actions.
#include "game/combat/combat_presenter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/glossary.h"
#include "core/rules/game/alchemy.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/space.h"
#include "game/arena/arena_layout.h"
#include "game/arena/arena_stage.h"
#include "game/avatar/character_avatar.h"
#include "game/avatar/hero_view.h"
#include "game/combat/combat_camera.h"
#include "game/combat/enemy_view.h"
#include "game/hud/combat_hud.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;
using Engine::Scene::Node;
namespace Layout = Arena::ArenaLayout;

CombatPresenter::CombatPresenter(Engine::Scene::World& world, PresenterParts parts)
    : _world(world), _parts(parts), _s(std::make_shared<Hud::HudState>()), _blow(&SkillLook::Basic()) {
    Enable();
}

CombatPresenter::~CombatPresenter() {
    Disable();
    for (auto& v : _enemies) {
        Untie(*v);
    }
    for (auto& v : _dying) {
        Untie(*v);
    }
}

void CombatPresenter::Enable() {
    Hud::CombatHud* hud = _parts.Hud;
    if (!hud || !_presses.empty()) {
        return;
    }
    _presses.push_back(hud->SkillPressed.Subscribe([this](int i) { OnSkill(i); }));
    _presses.push_back(hud->UltimatePressed.Subscribe([this] { OnUltimate(); }));
    _presses.push_back(hud->DodgePressed.Subscribe([this] { OnDodge(); }));
    _presses.push_back(hud->PotionPressed.Subscribe([this](int i) { OnPotion(i); }));
    _presses.push_back(hud->AutoToggled.Subscribe([this] { OnAuto(); }));
    _presses.push_back(hud->EnemyPressed.Subscribe([this](int id) { OnEnemy(id); }));
    _presses.push_back(hud->SpeedPressed.Subscribe([this] { OnSpeed(); }));
}

void CombatPresenter::Disable() {
    _presses.clear();
}

void CombatPresenter::SetManual(bool manual) {
    _manual = manual;
    if (_fxp) {
        _fxp->Manual = manual;
    }
}

float CombatPresenter::TickSec() const {
    return 0.1f / std::max(Speed, 0.25f);
}

UnitView* CombatPresenter::EnemyUnit(int id) const {
    EnemyView* v = Enemy(id);
    return v ? v->View.get() : nullptr;
}

EnemyView* CombatPresenter::Enemy(int id) const {
    auto it = _enemiesById.find(id);
    return it == _enemiesById.end() ? nullptr : it->second.get();
}

glm::vec3 CombatPresenter::Forward() const {
    return Engine::Scene::Forward;
}

// ---- Shared helpers ----

float CombatPresenter::SpeedPitch() const {
    return Speed > 1.5f ? 1.08f : 1.0f;
}

void CombatPresenter::Sound(const Core::Text& key, float volume, float pitch) {
    if (key.IsNull() || !_fxp) {
        return;
    }
    _fxp->Play(key, volume, pitch * SpeedPitch());
}

void CombatPresenter::PlayUi(const Core::Text& key, float volume) {
    Sound(key, volume, 1);
}

void CombatPresenter::After(float seconds, Action action) {
    _later.push_back({_time + std::max(0.0f, seconds), std::move(action)});
}

bool CombatPresenter::Once(float& throttle) {
    if (_time - throttle < 0.4f) {
        return false;
    }
    throttle = _time;
    return true;
}

glm::vec2 CombatPresenter::Jitter() {
    float x = std::uniform_real_distribution<float>(-0.03f, 0.03f)(_jitter);
    float y = std::uniform_real_distribution<float>(-0.012f, 0.012f)(_jitter);
    return {x, y};
}

glm::vec2 CombatPresenter::HeroAt() const {
    Engine::Scene::Camera* cam = _parts.MainCamera;
    if (cam && _hero) {
        glm::vec3 p =
            cam->WorldToViewport(_hero->Home + Engine::Scene::Up * (0.8f * _hero->Height), _parts.Aspect);
        return {p.x + 0.13f, p.y};
    }
    return {0.5f, 0.42f};
}

glm::vec2 CombatPresenter::Over(const EnemyView& v, float dy) const {
    const glm::vec2& b = v.Hud.Body;
    return {b.x < 0.5f ? b.x - 0.085f : b.x + 0.085f, b.y + 0.02f + dy};
}

glm::vec2 CombatPresenter::Above(const EnemyView& v) const {
    return {v.Hud.Anchor.x, v.Hud.Anchor.y + (v.Hud.PlateHeight() + 10) / _canvasHeight};
}

glm::vec3 CombatPresenter::Local(const EnemyView& v, float share, float extra) const {
    Node* root = v.Root();
    float scale = root ? root->LossyScale().y : 1.0f;
    float height = v.View ? v.View->Height : 1.8f;
    return Engine::Scene::Up * (height * share + extra) / std::max(scale, 0.01f);
}

Node* CombatPresenter::Find(Node* root, std::string_view name) {
    if (!root) {
        return nullptr;
    }
    if (root->Name == name) {
        return root;
    }
    return root->FindDeep(name);
}

std::string CombatPresenter::Shown(const Core::Text& name) {
    if (Core::Texts::Loc::English()) {
        const auto& table = Core::Texts::Loc::EnglishTable();
        if (auto it = table.find(name.str()); it != table.end()) {
            return it->second;
        }
    }
    return name.str();
}

void CombatPresenter::Float(glm::vec2 at, const std::string& text, Hud::FloatKind kind) {
    if (!_parts.Hud) {
        return;
    }
    if (kind == Hud::FloatKind::Skill) {
        std::erase_if(_names, [&](const NameFloat& n) { return _time - n.Time >= NameLife; });
        for (size_t pass = 0; pass < _names.size(); ++pass) {
            bool moved = false;
            for (const NameFloat& n : _names) {
                if (std::abs(n.At.x - at.x) * 1080 >= NameWidth) {
                    continue;
                }
                float y = n.At.y + (_time - n.Time) * NameRise / _canvasHeight;
                if (std::abs(y - at.y) < NameRow / _canvasHeight) {
                    at.y = y + NameRow / _canvasHeight;
                    moved = true;
                }
            }
            if (!moved) {
                break;
            }
        }
        _names.push_back({_time, at});
    }
    _parts.Hud->Float(at.x, at.y, text, kind);
}

void CombatPresenter::Remove(EnemyView& v) {
    Untie(v);
    if (_fxp) {
        _fxp->Stop(v.Aura, 0);
        _fxp->Stop(v.CastFx, 0);
        _fxp->Stop(v.HeatFx, 0);
        _fxp->Stop(v.GuardFx, 0);
        _fxp->Stop(v.SwellFx, 0);
        for (auto& [kind, fx] : v.StatusFx) {
            _fxp->Stop(fx, 0);
        }
    }
    v.Aura = v.CastFx = v.HeatFx = v.GuardFx = v.SwellFx = {};
    v.StatusFx.clear();
    if (Node* root = v.Root()) {
        root->SetActive(false);
        _world.Destroy(*root);
    }
    v.Gone = true;
}

void CombatPresenter::Stance(bool ready) {
    if (!_hero || ready == _ready) {
        return;
    }
    _ready = ready;
    Engine::Scene::Animator* anim = _hero->Anim();
    if (ready) {
        const char* state = _firearm ? "Aim" : "Guard";
        if (UnitAnimator::Has(anim, state)) {
            UnitAnimator::Play(anim, state, 0, _firearm ? 0.16f : 0.22f);
        } else {
            UnitAnimator::Locomotion(anim, false, 0.22f);
        }
    } else {
        UnitAnimator::Locomotion(anim, false, 0.22f);
        _hero->Aim(std::nullopt);
    }
}

// ---- Life cycle ----

void CombatPresenter::EnsureTools() {
    if (!_fxp) {
        _fxp = std::make_unique<FxPlayer>(_world, _parts.Fx, nullptr, _parts.Sound);
        _fxp->Manual = _manual;
    }
    if (!_camera) {
        _camera = std::make_unique<CombatCamera>(_parts.MainCamera);
    }
}

void CombatPresenter::ClearField() {
    for (auto& v : _enemies) {
        Remove(*v);
    }
    for (auto& v : _dying) {
        Remove(*v);
    }
    _enemies.clear();
    _enemiesById.clear();
    _dying.clear();
    _later.clear();
    ++_epoch;
    _s->Enemies.clear();
    _s->HeroStatuses.clear();
}

void CombatPresenter::Begin(const CombatSetup& setup, bool canSpeedUp) {
    const HeroSetup& h = setup.Hero;
    const StageDef& st = setup.Stage;
    Hud::HudState& s = *_s;
    Started = true;
    s.Intro = nullptr;

    ClearField();
    _taken.clear();
    s.Boss = nullptr;
    s.Lesson = nullptr;
    // A result left from the last fight would show again while an online fight waits to start.
    s.Result = nullptr;

    _lessonHeld = false;
    Ended = false;
    _atRest = false;
    _rateHeld = false;
    ++_rateSerial;
    _simTicks = 0;
    _stepBackAt = -1;
    _targetId = 0;
    _reloading = false;
    _easeUntil = 0;
    _shootUntil = 0;
    _cut = 0;
    _blow = &SkillLook::Basic();
    // Otherwise the first area shot of this fight can match the last one of the previous fight.
    _areaTick = -100;
    _areaSkill.clear();
    _waveTick = -100;

    if (_parts.Hud) {
        _parts.Hud->ClearFloats();
    }
    EnsureTools();
    _fxp->Clear();
    _dangerFx = {};
    _camera->Reset();

    _firearm = h.Drum > 0;
    _keystones.clear();
    for (const Core::Text& id : h.Effects) {
        _keystones.insert(id.str());
    }
    _lastStandShown = false;
    _effectSaidAt.clear();
    _names.clear();
    _aura = h.Aura;
    _auraFx = {};
    _heroHp = float(h.MaxHp);
    s.HotDrum = 0;
    _weapon = h.WeaponModel.str();
    _offhand = h.OffhandModel.str();
    _weaponTier = h.WeaponTier;

    s.StageName = st.Title();
    s.Wave = 0;
    s.Waves = int(st.Waves.size());
    s.Elapsed = 0;
    s.BossWave = st.Boss || st.Elite;
    s.ParSeconds = float(st.ParTicks) / 10.0f;
    _parTicks = st.ParTicks;
    _rift = st.RiftDay != 0;
    s.Rift = _rift ? RiftHud(st) : nullptr;

    s.Shield = 0;
    s.Hp = s.MaxHp = float(h.MaxHp);
    _dodgeWindow = CombatSim::DodgeWindowOf(&h);
    const Core::Game::ElixirDef* elixir = Core::Game::Alchemy::Get(h.Elixir.str());
    s.Elixir = elixir ? Core::Text(h.Elixir) : Core::Text::Null();
    s.ElixirTip = elixir ? Core::Text(Glossary::Elixir(elixir)) : Core::Text::Null();
    s.Zeal = 0;
    s.ZealMax = 100;
    s.AmmoMax = s.Ammo = h.Drum;
    s.Reload = 0;

    Arm(h);
    s.Ultimate.Pressed = 0;
    s.Ultimate.Used = 0;
    s.Ultimate.Charge = 0;

    for (size_t i = 0; i < 2; ++i) {
        s.PotionCounts[i] = i < h.Potions.size() ? h.Potions[i] : 0;
    }

    s.DodgeWindow = false;
    s.Danger = 0;
    s.HurtPulse = 0;
    s.Auto = true;
    s.PotionCooldown = 0;
    s.PotionCooldownMax = 8;
    s.DodgeCooldown = 0;
    s.DodgeCooldownMax = 3;
    s.Garda = false;
    s.GardaLeft = 0;
    s.HasGarda = h.Path == int32_t(Core::Items::WeaponPath::Sabre);
    s.Speed = 1;
    s.CanSpeedUp = canSpeedUp;
    s.Wounds = 0;
    s.WoundsMax = h.WoundStacks;

    if (_parts.Hud) {
        _parts.Hud->State = _s;
    }
    BindHero();
}

void CombatPresenter::Wear(const HeroSetup* h) {
    if (!h) {
        return;
    }
    _firearm = h->Drum > 0;
    _weapon = h->WeaponModel.str();
    _offhand = h->OffhandModel.str();
    _weaponTier = h->WeaponTier;
    BindHero();
}

void CombatPresenter::BindHero() {
    CharacterAvatar* avatar = _parts.Hero;
    CharacterRig* rig = avatar ? avatar->Rig() : nullptr;
    if (!avatar || !rig) {
        _hero = nullptr;
        return;
    }
    ArmWeapons();
    Node* root = avatar->Owner();
    Node* hand = rig->Held(CharacterRig::Hand::Right);
    if (_hero && _hero->Root() == root && _hero->Anim() == rig->Animator()) {
        _hero->Place(Layout::Hero);
        _hero->Aim(std::nullopt);
        _hero->Reload(false);
        _hero->Glow({1, 1, 1, 1});
        Engine::Scene::Animator* anim = _hero->Anim();
        if (UnitAnimator::Usable(anim)) {
            anim->SetBool("Dead", false);
            anim->Rate = 1;
        }
        _hero->Hold(_firearm ? hand : nullptr);
        _hero->Wield(_firearm ? nullptr : hand, _parts.BladeMotion);
        _ready = true;
        Stance(false);
        return;
    }
    root->SetPosition(Layout::Hero);
    _hero = std::make_unique<HeroView>(root, rig);
    _hero->Home = Layout::Hero;
    _hero->SnapFacing(Layout::Hero + Engine::Scene::Forward);
    _hero->Hold(_firearm ? hand : nullptr);
    _hero->Wield(_firearm ? nullptr : hand, _parts.BladeMotion);
    _ready = false;
}

Node* CombatPresenter::Give(int hand, const Prefab* model) {
    CharacterRig* rig = _parts.Hero ? _parts.Hero->Rig() : nullptr;
    if (!rig) {
        return nullptr;
    }
    auto side = hand == 0 ? CharacterRig::Hand::Right : CharacterRig::Hand::Left;
    if (!model) {
        rig->Hold(side, nullptr);
        return nullptr;
    }
    Node& copy = model->Spawn(_world, model->Name(), nullptr);
    rig->Hold(side, &copy);
    Node* parent = copy.Parent();
    glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1);
    copy.SetLocalScale(
        {1 / std::max(ps.x, 0.0001f), 1 / std::max(ps.y, 0.0001f), 1 / std::max(ps.z, 0.0001f)});
    return &copy;
}

void CombatPresenter::ArmWeapons() {
    CharacterRig* rig = _parts.Hero ? _parts.Hero->Rig() : nullptr;
    if (!rig) {
        return;
    }
    const ItemCatalog* items = _parts.Items;
    std::string key = _weapon + "#" + std::to_string(_weaponTier);
    if (key != _held || !rig->Held(CharacterRig::Hand::Right)) {
        _held = key;
        std::shared_ptr<const Prefab> model = items ? items->Model(_weapon) : nullptr;
        std::shared_ptr<const Engine::Scene::Material> look;
        if (model) {
            look = items->Look(_weapon, _weaponTier);
        } else if (items && !_weapon.empty()) {
            model = items->Model(_firearm ? "revolver" : "sabre");
        }
        Node* copy = Give(0, model.get());
        if (copy && look) {
            for (auto* r : copy->GetInChildren<Engine::Scene::MeshRenderer>(true)) {
                r->Material = look;
            }
        }
    }
    bool leftEmpty = !rig->Held(CharacterRig::Hand::Left);
    if (_offhand != _strapped || (leftEmpty && !_offhand.empty() && items && items->Model(_offhand))) {
        _strapped = _offhand;
        std::shared_ptr<const Prefab> model = items ? items->Model(_offhand) : nullptr;
        HeroView::Strap(Give(1, model.get()));
    }
}

// ---- Commands ----

void CombatPresenter::Send(CombatCommandKind kind, int arg) {
    if (Ended || Command.Empty()) {
        return;
    }
    Command.Raise(CombatCommand{kind, arg});
}

void CombatPresenter::OnSkill(int i) {
    if (i < 0 || i > 3) {
        return;
    }
    Hud::HudSkill& card = _s->Skills[size_t(i)];
    const SkillDef* skill = _skills[size_t(i)];
    if (skill && card.Cooldown <= 0 && _s->Zeal >= float(card.Cost)) {
        card.Pressed = 0.9f;
        PlayUi("click", 1);
        Send(CombatCommandKind::Skill, i);
    } else {
        PlayUi("deny", 1);
    }
}

void CombatPresenter::OnUltimate() {
    if (_s->Ultimate.Charge >= 1) {
        _s->Ultimate.Pressed = 0.9f;
        PlayUi("click", 1);
        Send(CombatCommandKind::Ultimate, 0);
    } else {
        PlayUi("deny", 1);
    }
}

void CombatPresenter::OnDodge() {
    if (_s->DodgeCooldown <= 0 && !Ended) {
        ShowDodge();
        _s->DodgeCooldown = _s->DodgeCooldownMax;
        Send(CombatCommandKind::Dodge, 0);
    }
}

void CombatPresenter::OnPotion(int i) {
    if (i < 0 || i > 1) {
        return;
    }
    if (_s->PotionCooldown <= 0 && _s->PotionCounts[size_t(i)] > 0) {
        Send(CombatCommandKind::Potion, i);
    } else {
        PlayUi("deny", 1);
    }
}

void CombatPresenter::OnAuto() {
    _s->Auto = !_s->Auto;
    PlayUi("click", 1);
    Send(CombatCommandKind::Auto, _s->Auto ? 1 : 0);
}

void CombatPresenter::OnEnemy(int id) {
    if (Enemy(id)) {
        PlayUi("click", 1);
        Send(CombatCommandKind::Target, id);
    }
}

void CombatPresenter::OnSpeed() {
    if (_s->CanSpeedUp) {
        PlayUi("click", 1);
        Send(CombatCommandKind::Speed, _s->Speed < 2 ? 2 : 1);
    } else {
        PlayUi("deny", 1);
    }
}

void CombatPresenter::ShowDodge() {
    _dodgeShownAt = _time;
    PlayUi("dodge", 1);
    if (!_hero) {
        return;
    }
    int a = 0;
    for (auto& v : _enemies) {
        if (v->View && (v->Striking || v->HeavyPlaying) && std::abs(v->View->Home.x) >= 0.3f) {
            a -= v->View->Home.x > 0 ? 1 : -1;
        }
    }
    if (a == 0) {
        _dodgeSide = -_dodgeSide;
        a = _dodgeSide;
    }
    float seconds = (float(_dodgeWindow) * 0.1f - 0.1f) / Speed;
    for (auto& v : _enemies) {
        if (!v->View) {
            continue;
        }
        float left = (float(v->LandsAt) - _simTicks) * TickSec();
        if (left > -0.05f && Dodgeable(*v) && left <= TickSec() * float(_dodgeWindow) + 0.05f) {
            seconds = std::max(seconds, left + 0.25f / Speed);
        }
    }
    float side = a >= 0 ? 1.0f : -1.0f;
    _hero->Sidestep({side * 1.15f, 0, -0.25f}, seconds, _firearm);
    if (!_firearm) {
        Engine::Scene::Animator* anim = _hero->Anim();
        const char* state = side > 0 ? "DodgeR" : "DodgeL";
        if (UnitAnimator::Has(anim, state)) {
            UnitAnimator::Play(anim, state, 0, 0.05f);
            _ready = false;
            _easeUntil = _time + 0.5f / Speed;
        }
    }
    if (_fxp && _hero->Root()) {
        _fxp->Spawn("dust_dash", _hero->Root()->Position(),
                    Engine::Scene::LookRotation({-side, 0, 0}, Engine::Scene::Up));
    }
}

// ---- Pacing ----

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
        Action run = std::move(_later[i].Run);
        _later.erase(_later.begin() + std::ptrdiff_t(i));
        run();
        if (_epoch != epoch) {
            return;
        }
    }
}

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
            target = Enemy(_targetId);
            if (target && target->View) {
                _hero->Face(target->View->Position(), 540);
                if (_ready) {
                    _hero->Aim(target->View->Chest());
                } else {
                    _hero->Aim(std::nullopt);
                }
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
    for (auto& v : _dying) {
        if (v->Grip) {
            v->Grip->Late();
        }
    }
}

void CombatPresenter::SyncPlates() {
    _s->Enemies.clear();
    for (auto& v : _enemies) {
        _s->Enemies.push_back(v->Hud);
    }
}

} // namespace Taluma::Game::Combat
