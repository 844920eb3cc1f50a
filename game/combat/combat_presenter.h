// The combat presenter: the one face between a combat driver and what the player sees and touches
// in a fight. It plays the rules core's event batches on the arena's models, keeps the HUD's view
// record, turns the HUD's presses into combat commands and writes the fight's result. Its work is
// split by topic over several files: life cycle and shared helpers, laying a fight out, commands,
// the per-frame pacing, the event switch, the hero's state, the hero's moves, enemy moves, enemy
// hits, HUD upkeep and the outcome; the briefing and the warnings are plain functions.
#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/combat/stage_brief.h"
#include "core/rules/combat/stage_forecast.h"
#include "engine/platform/event.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "game/avatar/unit_animator.h"
#include "game/combat/effects_player.h"
#include "game/combat/skill_look.h"
#include "game/hud/hud_records.h"

namespace Taluma::Game {
class CharacterAvatar;
class ItemCatalog;
class Prefab;
} // namespace Taluma::Game

namespace Taluma::Game::Hud {
class CombatHud;
}

namespace Taluma::Game::Arena {
class ArenaStage;
}

namespace Taluma::Game::Combat {

class CombatCamera;
class HeroView;
class PropMotion;
class UnitView;
struct EnemyView;

// What the presenter works with; any of them may be missing, and what needs a missing one is
// skipped.
struct PresenterParts {
    // Source of the presses, receiver of the state and the floating texts.
    Hud::CombatHud* Hud = nullptr;
    // Places enemy models by model key, slot and rank.
    Arena::ArenaStage* Stage = nullptr;
    // The hero's model; its rig gives the animator and the hand sockets.
    CharacterAvatar* Hero = nullptr;
    const CombatFx* Fx = nullptr;
    // Weapon and off-hand models and the weapon's look per tier.
    const ItemCatalog* Items = nullptr;
    // Given to every blade grip (the hero's and armed enemies').
    const PropMotion* BladeMotion = nullptr;
    // The scene's main camera: shaken and punched, and used to place plates and floats.
    Engine::Scene::Camera* MainCamera = nullptr;
    // Width over height of the picture the camera fills.
    float Aspect = 9.0f / 16.0f;
    // Keyed sounds go here; none plays nothing.
    ISoundPlayer* Sound = nullptr;
};

class CombatPresenter {
public:
    using CombatCommand = Core::Combat::CombatCommand;
    using CombatEvent = Core::Combat::CombatEvent;
    using HeroFrame = Core::Combat::HeroFrame;

    // Seconds the dodge lesson's praise stays.
    static constexpr float PraiseSeconds = 4.5f;
    // Extra lunge distance of a creature's bite.
    static constexpr float BiteGap = 0.45f;
    // How far behind its strike point an enemy that attacks again on its way back takes its home.
    static constexpr float HarryStep = 0.5f;
    // Distance the hero keeps beyond its target's reach when it steps in.
    static constexpr float BladeReach = 1;
    // Plate width in viewport units.
    static constexpr float PlateW = 0.21f;
    // Seconds before the same effect name floats again.
    static constexpr float EffectWordEvery = 6;
    // Skill-name floats: seconds a float keeps its row, canvas units per second it rises, rows
    // apart, and the width within which two floats share a column.
    static constexpr float NameLife = 1;
    static constexpr float NameRise = 70;
    static constexpr float NameRow = 46;
    static constexpr float NameWidth = 400;
    // The flame-throwing gunner's model key.
    static constexpr const char* SteamThrower = "steam_thrower";

    // Glow colours, linear; above 1 glows.
    static constexpr glm::vec4 Rage{1.7f, 0.75f, 0.7f, 1};
    static constexpr glm::vec4 SparkColor{0.75f, 1.6f, 1.7f, 1};
    static constexpr glm::vec4 RisenGlow{0.75f, 1.05f, 1.15f, 1};
    static constexpr glm::vec4 TieColor{0.62f, 0.3f, 1, 0.55f};
    static constexpr glm::vec4 AcidGlow{0.8f, 2.1f, 0.7f, 1};
    static constexpr glm::vec4 HeatGlow{2.4f, 1.1f, 0.5f, 1};

    // Briefing words, by damage type and by rarity (masculine and feminine forms).
    static const std::array<const char*, 6> DamageIcons;
    static const std::array<const char*, 6> DamageWords;
    static const std::array<const char*, 5> FoundWords;
    static const std::array<const char*, 5> WeaponWords;

    CombatPresenter(Engine::Scene::World& world, PresenterParts parts);
    ~CombatPresenter();
    CombatPresenter(const CombatPresenter&) = delete;
    CombatPresenter& operator=(const CombatPresenter&) = delete;

    // Raised for every accepted press while the fight runs.
    Engine::Event<CombatCommand> Command;
    // The playback speed (1 or 2), written by the drivers; the presenter only reads it.
    float Speed = 1;
    bool Ended = false;
    bool Started = false;

    // The view record the HUD draws; made with the presenter and never replaced.
    Hud::HudState& State() { return *_s; }
    const Hud::HudState& State() const { return *_s; }
    const std::shared_ptr<Hud::HudState>& StatePtr() const { return _s; }

    // Development captures and fast-forward: effects are stepped by Tick and sounds muted.
    bool Manual() const { return _manual; }
    void SetManual(bool manual);
    // Real seconds per simulation tick.
    float TickSec() const;

    // Subscribes to the HUD's presses (done by the constructor); Disable drops them.
    void Enable();
    void Disable();

    // Prepares a fight without starting it and puts the pre-fight card on State().Intro.
    void Offer(const Core::Combat::CombatSetup& setup, const Core::Combat::StageForecast* forecast, int stars,
               bool canSpeedUp);
    // Completes the card from the stage briefing; nothing without a card or a briefing.
    void Brief(const Core::Combat::StageBrief* b, const Core::Combat::StageForecast* forecast,
               const std::vector<Hud::HudBoost>* boosts, const Core::Combat::SkillSwap* made,
               const Core::Combat::StageDef* st, const Core::Combat::HeroSetup* hero);
    // Starts a fight on a clean field.
    void Begin(const Core::Combat::CombatSetup& setup, bool canSpeedUp);
    // Plays one batch: the events in order, then the hero's gauges. Either may be null.
    void Apply(int tick, const std::vector<CombatEvent>* events, const HeroFrame* frame);
    // One pacing step of dt real seconds; called every frame, also in manual mode.
    void Tick(float dt);
    // Pose corrections after the frame's animation; only for frames of positive length.
    void LatePose();
    // Closes the fight scene and returns the hero to its rest pose.
    void Rest();
    // Re-dresses the hero; nothing for none.
    void Wear(const Core::Combat::HeroSetup* h);
    // A sound at the speed pitch; nothing for a null key or before the effects player exists.
    void PlayUi(const Core::Text& key, float volume);

    Hud::CombatHud* HudView() const { return _parts.Hud; }
    Arena::ArenaStage* Stage() const { return _parts.Stage; }
    CharacterAvatar* HeroAvatar() const { return _parts.Hero; }
    // The hero's view once bound, else null.
    HeroView* Hero() const { return _hero.get(); }
    FxPlayer* Effects() const { return _fxp.get(); }
    CombatCamera* Camera() const { return _camera.get(); }
    // Real seconds since the presenter was made; never reset.
    float Time() const { return _time; }
    // The simulated clock in ticks, smoothed between batches.
    float SimTicks() const { return _simTicks; }
    // Delayed actions not yet run.
    size_t Pending() const { return _later.size(); }
    // Enemies on the field, and those still sinking.
    size_t EnemyCount() const { return _enemies.size(); }
    size_t DyingCount() const { return _dying.size(); }
    // The model view of an enemy on the field, or null.
    UnitView* EnemyUnit(int id) const;

    // The briefing's threat list for a stage and hero.
    static void Warn(Hud::HudIntro& intro, const Core::Combat::StageDef& st,
                     const Core::Combat::HeroSetup& hero);
    // The Polish noun for n bosses.
    static std::string Bosses(int n);
    // A skill card's tooltip.
    static std::string Tip(const Core::Combat::SkillDef& s, double rank);
    // A rift rule's row, or null for an unknown id.
    static std::shared_ptr<Hud::HudRule> Rule(const Core::Text& id);
    // The curse, boon and medal times of a rift stage.
    static std::shared_ptr<Hud::HudRift> RiftHud(const Core::Combat::StageDef& st);

private:
    using Action = std::function<void()>;
    struct Later {
        float Due = 0;
        Action Run;
    };
    struct NameFloat {
        float Time = 0;
        glm::vec2 At{0};
    };

    // Commands.
    void Send(Core::Combat::CombatCommandKind kind, int arg);
    void OnSkill(int i);
    void OnUltimate();
    void OnDodge();
    void OnPotion(int i);
    void OnAuto();
    void OnEnemy(int id);
    void OnSpeed();
    void ShowDodge();
    // Laying a fight out.
    void EnsureTools();
    void BindHero();
    void ArmWeapons();
    Engine::Scene::Node* Give(int hand, const Prefab* model);
    void ClearField();
    // The per-frame step.
    void SyncPlates();
    void RunLater();
    // A card's countdown in simulated seconds, its press and glow in real ones.
    static void Cool(Hud::HudSkill& card, float sim, float dt);

    // Shared helpers.
    float SpeedPitch() const;
    void Sound(const Core::Text& key, float volume, float pitch = 1);
    void After(float seconds, Action action);
    bool Once(float& throttle);
    glm::vec2 Jitter();
    glm::vec2 HeroAt() const;
    glm::vec2 Over(const EnemyView& v, float dy) const;
    glm::vec2 Above(const EnemyView& v) const;
    glm::vec3 Local(const EnemyView& v, float share, float extra) const;
    static Engine::Scene::Node* Find(Engine::Scene::Node* root, std::string_view name);
    static std::string Shown(const Core::Text& name);
    void Float(glm::vec2 at, const std::string& text, Hud::FloatKind kind);
    void Remove(EnemyView& v);
    bool Has(const std::string& keystone) const { return _keystones.count(keystone) > 0; }
    EnemyView* Enemy(int id) const;
    glm::vec3 Forward() const;
    void Stance(bool ready);

    // Event playback: dispatch, and the hero's state.
    void Play(const CombatEvent& e);
    void WaveStart(const CombatEvent& e);
    void Heal(const CombatEvent& e);
    void Dodge(const CombatEvent& e);
    void ShieldEvent(const CombatEvent& e);
    void Potion(const CombatEvent& e);
    void Reload();
    void ReloadStart(const CombatEvent& e);
    void Drained(const CombatEvent& e);
    void Lesson(const CombatEvent& e);
    void HeroStatus(const CombatEvent& e, bool on);
    void Keystone(const std::string& id, glm::vec2 at, const std::string& suffix = {});
    void Legendary(const CombatEvent& e);
    void Spark(const CombatEvent& e);
    void HeroHurt(const CombatEvent& e);
    // The hero's moves.
    glm::vec3 Centre(glm::vec3 fallback) const;
    void PlayTimed(Engine::Scene::Animator* anim, const UnitAnimator::Cue& cue, float lead);
    void Blow(const UnitAnimator::Cue& cue, const SkillLook& look, float lead, float busy);
    void StepIn(int targetId, float lead);
    void ThrowAnim(float release);
    // What every throw starts with: the hero leaves its stance for busy + settle / Speed seconds,
    // lowers its aim and swings so that a missile flying `flight` seconds lands after `lead`.
    // Returns the moment of release, from now.
    float StartThrow(float lead, float busy, float flight, float settle);
    // The hero animator's rate: the playback speed in a fight, 1 at rest; a blow may hold another
    // rate for a while.
    float NormalRate() const;
    void HoldRate(float rate, float seconds);
    static const SkillLook& CounterLook();
    void HeroAttack(const CombatEvent& e);
    void HeroSkill(const CombatEvent& e);
    void ThrowKnives(const Core::Combat::SkillDef& skill, int targetId, float lead, float busy);

    // HUD upkeep and plates.
    void Arm(const Core::Combat::HeroSetup& h);
    void ApplyFrame(const HeroFrame& f);
    void TickEnemies(float dt);
    void TickEnemy(EnemyView& v, float left, float dt);
    static std::shared_ptr<Hud::HudBoss> BossBar(const Core::Combat::EnemyDef& def, const Hud::HudEnemy& hud);
    static bool Dodgeable(const EnemyView& v);
    void MarkIntoGuard(const EnemyView* target);
    glm::vec3 OverPlate(const EnemyView& v, float up) const;
    void UpdateAnchors();
    void Separate();
    void StopDanger();

    // The end of a fight.
    void Finish(bool won, int stars, int tick);
    void Advise(Hud::HudResult& r) const;

    // Enemy arrival, intents and attacks.
    void Spawn(const CombatEvent& e);
    void Intent(EnemyView& v, const CombatEvent& e);
    void Strike(EnemyView& v, const CombatEvent& e);
    void Gunshot(int id);
    void Bolt(int id, float flight);
    void Interrupted(EnemyView& v);
    void Enrage(EnemyView& v);
    void Guard(EnemyView& v, const CombatEvent& e);
    void Parried(EnemyView& v, const CombatEvent& e);
    void Bind(EnemyView& v, int master, bool raised);
    void StopCast(EnemyView& v);
    void Arrive(EnemyView& v);
    void Recall(EnemyView& v, bool broken);
    void Landed(EnemyView& v);
    void Flinch(EnemyView& v, float metres, bool hard);
    static UnitAnimator::Cue BlowOf(const EnemyView& v, bool heavy);
    void Tie(EnemyView& v);
    void Untie(EnemyView& v);
    glm::vec4 RestGlow(const EnemyView& v) const;

    // Hits, statuses, deaths and phases of enemies.
    void EnemyHurt(EnemyView& v, const CombatEvent& e);
    void Shot(EnemyView& v, const SkillLook& look, const Core::Combat::SkillDef* skill, int tick, bool crit);
    void EnemyStatus(EnemyView& v, const CombatEvent& e, bool on);
    void Kill(EnemyView& v, int manner);
    void Swell(EnemyView& v, int ticks);
    void Phase(EnemyView& v, const CombatEvent& e);
    void Regen(EnemyView& v);
    void StopStatusFx(EnemyView& v, float fade);

    Engine::Scene::World& _world;
    PresenterParts _parts;
    bool _manual = false;
    std::vector<Engine::Subscription> _presses;

    // Views.
    std::map<int, std::shared_ptr<EnemyView>> _enemiesById;
    std::vector<std::shared_ptr<EnemyView>> _enemies; // insertion order
    std::vector<std::shared_ptr<EnemyView>> _dying;
    std::unique_ptr<HeroView> _hero;
    std::unique_ptr<FxPlayer> _fxp;
    std::unique_ptr<CombatCamera> _camera;
    FxHandle _dangerFx;
    int _aura = 0;
    FxHandle _auraFx;

    // HUD.
    std::shared_ptr<Hud::HudState> _s;
    std::array<const Core::Combat::SkillDef*, 4> _skills{};
    const Core::Combat::SkillDef* _ultSkill = nullptr;
    std::vector<Hud::HudEnemy*> _order;
    float _canvasHeight = 1920;
    std::vector<NameFloat> _names;
    // Scatter of damage numbers; not part of the rules.
    std::minstd_rand _jitter{20261};

    // Clocks.
    float _time = 0;
    float _simTicks = 0;
    std::vector<Later> _later;
    // Bumped by Begin and Rest so actions queued before them never run.
    uint64_t _epoch = 0;
    bool _atRest = true;
    bool _rateHeld = false;
    uint64_t _rateSerial = 0;

    // Hero stance.
    bool _firearm = false;
    bool _ready = false;
    bool _reloading = false;
    float _easeUntil = 0;
    float _shootUntil = 0;
    float _stepBackAt = -1;
    float _dodgeShownAt = -10;
    int _dodgeSide = 1;
    int _cut = 0;
    const SkillLook* _blow = nullptr;
    int _targetId = 0;

    // Fight context.
    int _waveTick = -100;
    int _areaTick = -100;
    std::string _areaSkill;
    bool _rift = false;
    int _parTicks = 0;
    int _dodgeWindow = 6;
    bool _lessonHeld = false;
    std::set<std::string> _keystones;
    bool _lastStandShown = false;
    float _heroHp = 0;
    // Damage taken by the name of the move, in the order first met.
    std::vector<std::pair<std::string, float>> _taken;

    // Word throttles, real times.
    float _perfectDodgeAt = -10, _dodgeWordAt = -10, _counterWordAt = -10, _oilWordAt = -10, _cutWordAt = -10,
          _crumbleWordAt = -10, _raiseWordAt = -10, _lastHurtSound = -10;
    std::unordered_map<std::string, float> _effectSaidAt;

    // Weapon display.
    std::string _weapon, _offhand;
    int _weaponTier = 0;
    std::string _held, _strapped;
    // Model keys the arena lacked, each logged once.
    std::set<std::string> _unmodelled;
};

} // namespace Taluma::Game::Combat
