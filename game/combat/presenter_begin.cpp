// Combat presenter: a fight laid out — the field cleared, the line-up placed, the hero bound, dressed
// and armed.
#include <algorithm>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/glossary.h"
#include "core/rules/game/alchemy.h"
#include "engine/scene/mesh_renderer.h"
#include "game/arena/arena_layout.h"
#include "game/arena/arena_stage.h"
#include "game/avatar/character_avatar.h"
#include "game/avatar/hero_view.h"
#include "game/combat/combat_camera.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/enemy_view.h"
#include "game/hud/combat_hud.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;
using Engine::Scene::Node;
namespace Layout = Arena::ArenaLayout;

// Sets up the field for a new fight in two stages. Begin wipes what the last fight left, copies
// the setup into the presenter and the shared HUD state, and ends with BindHero, which arms the
// rig before it reuses or builds the hero's view. Wear takes the same last step alone when the
// gear changes. The weapon fields (_firearm, _weapon, _offhand, _weaponTier) must be set before
// BindHero, because ArmWeapons reads them. The effects player and the camera are made once, on
// first need, and kept from fight to fight.
void CombatPresenter::EnsureTools() {
    if (!_fxp) {
        _fxp = std::make_unique<FxPlayer>(_world, _parts.Fx, nullptr, _parts.Sound);
        _fxp->Manual = _manual;
    }
    if (!_camera) {
        _camera = std::make_unique<CombatCamera>(_parts.MainCamera, 0.0f);
    }
}

// Takes living and dying enemies off the field, then empties the lists that point at them. Remove
// has to see the views first, since clearing the lists gives up the field's hold on them.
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

// Resets everything a fight changes, so a field added to the presenter or the HUD state for one
// fight needs its reset here too. Offer calls this and afterwards sets Started back to false.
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
    // EnemyHurt follows this pointer when a hit names no known skill, so it has to point at a look
    // before the first blow.
    _blow = &SkillLook::Basic();
    // Otherwise the first area shot of this fight can match the last one of the previous fight.
    _areaTick = -100;
    _areaSkill.clear();
    // Spawn makes an enemy walk in when its tick equals this one, so a tick left from the last
    // fight could turn a summons into a wave arrival.
    _waveTick = -100;

    if (_parts.Hud) {
        _parts.Hud->ClearFloats();
        _parts.Hud->ClearPlates();
    }
    // Comes before the lines below, which use _fxp and _camera without a null check.
    EnsureTools();
    _fxp->Clear();
    _dangerFx = {};
    _camera->Reset();
    _camera->Reseed(CombatCamera::SeedFor(st.Stage));

    // A drum size above zero is what makes the hero a gunner; it later decides between shots and
    // cuts and between holding and wielding.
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
    // Ticks are tenths of a second here, so a par of 450 ticks shows as 45 seconds.
    s.ParSeconds = float(st.ParTicks) / 10.0f;
    _parTicks = st.ParTicks;
    _rift = st.RiftDay != 0;
    s.Rift = _rift ? RiftHud(st) : nullptr;

    s.Shield = 0;
    s.Hp = s.MaxHp = float(h.MaxHp);
    _dodgeWindow = CombatSim::DodgeWindowOf(&h);
    // An id with no elixir behind it leaves both the name and the tip null.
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

    // The HUD has two potion slots: a shorter list fills the rest with zero, and entries past the
    // second are ignored.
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
        // The HUD gets the same state object the presenter writes to, so later changes need no
        // copying.
        _parts.Hud->State = _s;
    }
    BindHero();
}

// Changes the hero's gear without resetting the fight; a null setup leaves the gear as it was.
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

// Without an avatar or a rig _hero becomes null, and the code that moves the hero checks for that.
void CombatPresenter::BindHero() {
    CharacterAvatar* avatar = _parts.Hero;
    CharacterRig* rig = avatar ? avatar->Rig() : nullptr;
    if (!avatar || !rig) {
        _hero = nullptr;
        return;
    }
    ArmWeapons();
    Node* root = avatar->Owner();
    // Read after ArmWeapons, which may have just replaced the node in this hand.
    Node* hand = rig->Held(CharacterRig::Hand::Right);
    // The same root and animator mean the same body, so the view is kept and its leftovers (aim,
    // reload, glow, the Dead flag, the animation rate) are undone by hand.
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
        // Hold and Wield are given opposite arguments: a gunner holds the weapon and wields null,
        // a fencer the reverse.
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

// Puts a copy of the model in a hand, 0 for the right and any other number for the left. A null
// model empties the hand and returns null.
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
    // Cancels the scale of the node it hangs from, so the weapon keeps its own size: under a
    // parent scaled by 2 the local scale becomes 0.5. The floor of 0.0001 prevents a division by
    // zero.
    copy.SetLocalScale(
        {1 / std::max(ps.x, 0.0001f), 1 / std::max(ps.y, 0.0001f), 1 / std::max(ps.z, 0.0001f)});
    return &copy;
}

// Spawns models just where something changed, so it can run on each bind without replacing weapons
// already in hand.
void CombatPresenter::ArmWeapons() {
    CharacterRig* rig = _parts.Hero ? _parts.Hero->Rig() : nullptr;
    if (!rig) {
        return;
    }
    const ItemCatalog* items = _parts.Items;
    std::string key = _weapon + "#" + std::to_string(_weaponTier);
    // The key joins model and tier, as in "sabre#2", so a new tier alone also brings a new copy.
    // An empty hand forces another try even with the same key.
    if (key != _held || !rig->Held(CharacterRig::Hand::Right)) {
        _held = key;
        std::shared_ptr<const Prefab> model = items ? items->Model(_weapon) : nullptr;
        std::shared_ptr<const Engine::Scene::Material> look;
        if (model) {
            look = items->Look(_weapon, _weaponTier);
        } else if (items && !_weapon.empty()) {
            // A named weapon without a model falls back to a general one, which keeps its own
            // material because no look was fetched for it.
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
    // An empty left hand leads to another try if the catalogue has the model, so an offhand with
    // no model is not spawned again and again.
    if (_offhand != _strapped || (leftEmpty && !_offhand.empty() && items && items->Model(_offhand))) {
        _strapped = _offhand;
        std::shared_ptr<const Prefab> model = items ? items->Model(_offhand) : nullptr;
        HeroView::Strap(Give(1, model.get()));
    }
}

} // namespace Taluma::Game::Combat
