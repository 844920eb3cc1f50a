// Combat presenter: construction and teardown, switching on and off, and the helpers every
// part of playback shares — sounds, delayed actions, screen anchors, floating words, removal, stance.
#include "game/combat/combat_presenter.h"

#include <algorithm>
#include <cmath>

#include "core/text/loc.h"
#include "engine/scene/space.h"
#include "game/avatar/hero_view.h"
#include "game/combat/combat_camera.h"
#include "game/combat/enemy_view.h"
#include "game/hud/combat_hud.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;
using Engine::Scene::Node;

CombatPresenter::CombatPresenter(Engine::Scene::World& world, PresenterParts parts)
    : _world(world), _parts(parts), _s(std::make_shared<Hud::HudState>()), _blow(&SkillLook::Basic()) {
    Enable();
}

// The press handlers capture this, so their subscriptions go before anything else is taken apart.
// Enemies still sinking are untied as well as those on the field.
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
    // A non-empty list means the presses are already connected; subscribing again would make each
    // press act twice.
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
    // The flag is kept even when there is no effects player yet; one that exists is switched at
    // once.
    if (_fxp) {
        _fxp->Manual = manual;
    }
}

float CombatPresenter::TickSec() const {
    // One tick lasts 0.1 s at speed 1 and 0.05 s at speed 2. The floor of 0.25 caps it at 0.4 s
    // and keeps a zero speed from dividing by zero.
    return 0.1f / std::max(Speed, 0.25f);
}

UnitView* CombatPresenter::EnemyUnit(int id) const {
    EnemyView* v = Enemy(id);
    return v ? v->View.get() : nullptr;
}

EnemyView* CombatPresenter::Enemy(int id) const {
    // Looked up with find, since indexing the map would insert a null view for an unknown id.
    auto it = _enemiesById.find(id);
    return it == _enemiesById.end() ? nullptr : it->second.get();
}

glm::vec3 CombatPresenter::Forward() const {
    return Engine::Scene::Forward;
}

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
    // Due times are on the real-time clock, and a negative delay counts as due now. Entries are
    // kept in the order they were queued, not by due time.
    _later.push_back({_time + std::max(0.0f, seconds), std::move(action)});
}

// Lets a word or sound through at most once per 0.4 s. Only an accepted call moves the throttle,
// so refused ones do not prolong the wait; throttles that start at -10 let the first call pass
// even at time 0.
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
        // The anchor is 80% of the way up the hero, then shifted right by 0.13 of the picture's
        // width; without a camera or a hero a fixed point near the centre serves.
        glm::vec3 p =
            cam->WorldToViewport(_hero->Home + Engine::Scene::Up * (0.8f * _hero->Height), _parts.Aspect);
        return {p.x + 0.13f, p.y};
    }
    return {0.5f, 0.42f};
}

glm::vec2 CombatPresenter::Over(const EnemyView& v, float dy) const {
    const glm::vec2& b = v.Hud.Body;
    // Moves away from the vertical centre line: a body at x 0.3 gives 0.215, one at 0.7 gives
    // 0.785, and exactly 0.5 goes right.
    return {b.x < 0.5f ? b.x - 0.085f : b.x + 0.085f, b.y + 0.02f + dy};
}

glm::vec2 CombatPresenter::Above(const EnemyView& v) const {
    // Plate height and the gap of 10 are canvas units, so they are divided by the canvas height to
    // match the viewport anchor.
    return {v.Hud.Anchor.x, v.Hud.Anchor.y + (v.Hud.PlateHeight() + 10) / _canvasHeight};
}

glm::vec3 CombatPresenter::Local(const EnemyView& v, float share, float extra) const {
    Node* root = v.Root();
    float scale = root ? root->LossyScale().y : 1.0f;
    float height = v.View ? v.View->Height : 1.8f;
    // Dividing by the root's world scale cancels that scale for an offset applied under the root:
    // height 1.8, share 0.5 and scale 2 give 0.45. The 0.01 floor guards against a root scaled to
    // zero.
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
        // A name absent from the English table is shown as it came.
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
        // Expired names give up their rows before the new one looks for a place.
        std::erase_if(_names, [&](const NameFloat& n) { return _time - n.Time >= NameLife; });
        // Lifting the text clear of one name can push it into another already checked, so the scan
        // repeats until nothing moves, at most once per stored name.
        for (size_t pass = 0; pass < _names.size(); ++pass) {
            bool moved = false;
            for (const NameFloat& n : _names) {
                if (std::abs(n.At.x - at.x) * 1080 >= NameWidth) {
                    continue;
                }
                // Where the older name has risen to by now. One started at y 0.5 half a second ago
                // is at about 0.518 on a 1920 canvas; a new one at 0.5 in its column is nearer
                // than a row (0.024) and starts at about 0.542.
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
        // The adjusted position is stored, so later names avoid where this one really started.
        _names.push_back({_time, at});
    }
    _parts.Hud->Float(at.x, at.y, text, kind);
}

// Ends the view's ties, effects and model but leaves the entry in the presenter's lists; Gone
// marks it as finished.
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
    // The handles are cleared even without an effects player, so none outlives the model.
    v.Aura = v.CastFx = v.HeatFx = v.GuardFx = v.SwellFx = {};
    v.StatusFx.clear();
    if (Node* root = v.Root()) {
        root->SetActive(false);
        _world.Destroy(*root);
    }
    v.Gone = true;
}

void CombatPresenter::Stance(bool ready) {
    // Asking for the current stance does nothing, so repeated calls do not restart the blend.
    if (!_hero || ready == _ready) {
        return;
    }
    _ready = ready;
    Engine::Scene::Animator* anim = _hero->Anim();
    if (ready) {
        const char* state = _firearm ? "Aim" : "Guard";
        // A rig without the wanted state falls back to plain locomotion, yet the hero still counts
        // as ready.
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

} // namespace Taluma::Game::Combat
