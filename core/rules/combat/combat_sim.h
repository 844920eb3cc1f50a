// The fight: one hero against a stage's waves of up to five enemies, advanced one 100 ms tick
// per Step. The same setup, seed and commands give the same events on the client and on the
// server, so the order of every operation and every random draw below is part of the rules.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/fight_tables.h"
#include "core/rules/combat/stable_list.h"
#include "core/rules/rng.h"

namespace Taluma::Core::Combat {

// One enemy killed in the fight that was not summoned, in order of death.
struct KilledEnemy {
    const EnemyDef* Def = nullptr;
    int32_t Level = 0;
};

class CombatSim {
public:
    static constexpr int TickMs = 100;
    static constexpr int HeroId = 0;
    static constexpr int MaxEnemies = 5;
    static constexpr int ZealMax = 100;
    static constexpr int ZealPerShot = 8;
    static constexpr int ZealPerHitTaken = 4;
    static constexpr int ZealPerPerfectDodge = 15;
    static constexpr int DodgeWindowTicks = 6;
    static constexpr int DodgeCooldownTicks = 30;
    static constexpr int PotionCooldownTicks = 80;
    static constexpr int WaveGapTicks = 10;
    static constexpr int IntroTicks = 10;
    static constexpr double UltChargeAtk = 16.0;
    static constexpr int BladeUltChargeTicks = 12;
    static constexpr double AutoDodgeSuccess = 0.5;
    static constexpr double HealthTonic = 0.3;
    static constexpr int QueueTicks = 8;
    static constexpr int CounterTicks = 2;
    static constexpr int FromShadowStacks = 2;
    static constexpr double LastThrustBelow = 0.3;
    static constexpr double HotDrumSpeed = 0.5;
    static constexpr double ShieldBreakerPierce = 0.15;
    static constexpr double LastStandBelow = 0.3;
    static constexpr double LastStandShield = 0.3;
    static constexpr int HotDrumTicks = 30;
    static constexpr int IronWristZeal = 12;
    static constexpr int IronWristStunTicks = 10;
    static constexpr int DeepWoundsStacks = 8;
    static constexpr int BleedStacks = 5;
    static constexpr int BleedTicks = 50;
    static constexpr double WoundedHealing = 0.5;
    static constexpr double HealWhenBelow = 0.85;
    static constexpr double RaiseHp = 0.5;
    static constexpr int MaxBodies = 5;
    static constexpr int RiposteGapTicks = 5;
    static constexpr int GardaTicks = 40;
    static constexpr int LessonWaitTicks = 300;

    static constexpr std::array<int, 5> SlotsElite{0, 1, 2, 3, 4};
    static constexpr std::array<int, 5> SlotsMelee{1, 2, 0, 3, 4};
    static constexpr std::array<int, 5> SlotsRanged{3, 4, 1, 2, 0};

    // The skill that the sabre's counter hits carry: "garda", defaults otherwise.
    static const SkillDef& GardaCounter();

    // One list status of a unit (stun is the unit's StunLeft instead).
    struct Status {
        StatusKind Kind = StatusKind::Burn;
        int32_t Left = 0;
        int32_t Stacks = 0;
        double Dot = 0;
        int32_t UltStacks = 0;

        // The share of stacks not laid by the ultimate.
        double Charges() const {
            return Stacks < 1 ? 1.0 : 1.0 - static_cast<double>(std::min(Stacks, UltStacks)) / Stacks;
        }
    };

    // A unit's statuses: at most one per kind, in the order the kinds were first applied.
    class StatusList {
    public:
        int Size() const { return _count; }
        bool Empty() const { return _count == 0; }
        Status& operator[](int i) { return _items[i]; }
        const Status& operator[](int i) const { return _items[i]; }
        Status* Get(StatusKind kind);
        const Status* Get(StatusKind kind) const;
        Status& Append(StatusKind kind);
        void Remove(StatusKind kind);
        void RemoveAt(int i);
        void Clear() { _count = 0; }

    private:
        std::array<Status, 6> _items{};
        int _count = 0;
    };

    // The hero (Id 0) or an enemy.
    struct Unit {
        int32_t Id = 0;
        int32_t Slot = 0;
        int32_t Level = 0;
        const EnemyDef* Def = nullptr;
        double Hp = 0;
        double MaxHp = 0;
        double Shield = 0;
        double Atk = 0;
        double Def0 = 0;
        double ShellMax = 0;
        int32_t HitAt = 0;
        bool Dead = false;
        bool Summoned = false;
        bool Enraged = false;
        bool Dying = false;
        bool Hidden = false;
        int32_t Phase = 0;
        int32_t HiddenUntil = 0;
        bool Struck = false;
        int32_t Blows = 0;
        const IntentDef* Intent = nullptr;
        const IntentDef* LastIntent = nullptr;
        int32_t IntentAt = 0;
        int32_t IntentTotal = 0;
        int32_t Windup = 0;
        bool Striking = false;
        bool AutoDodgeRolled = false;
        int32_t StunLeft = 0;
        double RegenExtra = 0;
        int32_t RegenUntil = 0;
        int32_t RepairUntil = 0;
        int32_t OverheatUntil = 0;
        int32_t OverheatFor = 0;
        double RepairRate = 0;
        double OverheatMult = 1;
        int32_t MasterId = 0;
        int32_t GuardUntil = -1;
        int32_t RiposteAt = -100;
        StatusList Statuses;
        // From the definition, for automatic play's survey: some move is worth cutting or
        // raises a guard; the index of the last phase that repairs (-1 none).
        bool CutWorthy = false;
        int32_t LastRepairPhase = -1;

        const Status* Get(StatusKind kind) const { return Statuses.Get(kind); }
        Status* Get(StatusKind kind) { return Statuses.Get(kind); }
    };

    // One of the hero's hits waiting to land.
    struct Impact {
        int32_t At = 0;
        int32_t TargetId = 0;
        const SkillDef* Skill = nullptr;
        double Multiplier = 1;
        bool First = false;
        bool Last = false;
        bool Counter = false;
        bool IntoGuard = false;
    };

    CombatSim(const CombatSetup& setup, uint64_t seed);
    // The same with other content (tests use small hand-made tables).
    CombatSim(const CombatSetup& setup, uint64_t seed, const FightTables& tables);

    // Queues a command; dropped once the fight has ended.
    void Command(const CombatCommand& command);
    // Advances the fight by at most one tick.
    void Step();
    // The events emitted since the last call, in order, in a new list.
    std::vector<CombatEvent> TakeEvents();
    // The same into a caller's buffer, swapping storage so nothing allocates. What the buffer
    // held (the batch taken before) is given back: its texts keep their room for new events.
    void TakeEvents(std::vector<CombatEvent>& into);
    // The hero's gauges when they differ from the last frame handed out, else null. The frame
    // is the fight's own and holds until the next take. Taking a frame can choose a new target:
    // every driver takes one after every step.
    const HeroFrame* TakeFrame();
    // The current gauges (may choose a new target as well).
    HeroFrame Frame();

    // The dodge window of a hero: 9 ticks with the vigil elixir, else 6.
    static int DodgeWindowOf(const HeroSetup* hero);

    // Results and state read by drivers.
    int32_t Tick = 0;
    CombatOutcome Outcome = CombatOutcome::Running;
    bool Auto = true;
    int32_t Stars = 0;
    int32_t StarMarks = 0;
    std::vector<KilledEnemy> Kills;
    int32_t HandDodges = 0;
    // Set by the caller before the first step when this fight teaches the dodge.
    bool DodgeLesson = false;
    bool Held = false;
    int32_t HandUltimates = 0;

    const StageDef& Stage() const { return _stage; }
    const HeroSetup& Hero() const { return _h; }

    // Read-only views for drivers and tests.
    const Unit& HeroUnit() const { return _hero; }
    // Every enemy of the fight so far, the dead too, in spawn order.
    const StableList<Unit, 16>& Enemies() const { return _enemies; }
    const Unit* Enemy(int id) const;
    double Zeal() const { return _zeal; }
    double UltCharge() const { return _ult; }
    int Alive() const;

    // Shared with other rules (the alchemist's advice, the stage brief).
    static bool Worth(const IntentDef* intent);
    static bool Interruptible(IntentKind kind);
    static bool Dodgeable(const IntentDef& i) {
        return !i.Unavoidable &&
               (i.Kind == IntentKind::Heavy || (i.Kind == IntentKind::Cast && i.Multiplier > 0));
    }
    static bool Reflex(const SkillDef& skill);
    static bool Attacks(const EnemyDef& def);
    static double StatusDot(StatusKind kind, double atk);

private:
    // Switches set once from the hero's path, keystones, legendaries, the rift and the elixir.
    struct PathRules {
        bool Sabre = false;
        bool Reloads = false;
        bool Blades = false;
        int WoundCap = 0;
    };
    struct Keystones {
        bool FirstShot = false;
        bool HotDrum = false;
        bool ShieldBreaker = false;
        bool IronWrist = false;
        bool LastStand = false;
        bool DeepWounds = false;
        bool Ripper = false;
        bool FromShadow = false;
        bool LastThrust = false;
        bool LastStandUsed = false;
        bool ShadowCrit = false;
    };
    struct Legendaries {
        bool WidowDrum = false;
        bool Executioner = false;
        bool Belt = false;
        bool Hat = false;
        bool Cloak = false;
        bool Knuckles = false;
        bool Boots = false;
        bool Medallion = false;
        bool Signet = false;
        bool BarberRazor = false;
    };
    struct RiftMods {
        bool Shielded = false;
        bool Fever = false;
        bool SharedBlood = false;
        bool AcidBlood = false;
        bool Brood = false;
        bool Tide = false;
        bool LightHand = false;
        bool OpenWounds = false;
        bool GreatMoment = false;
        bool SecondSkin = false;
    };
    struct Elixirs {
        bool Spark = false;
        bool Ward = false;
        bool Crush = false;
        bool Ember = false;
        bool Focus = false;
    };

    // State, tick loop, waves and end.
    void Apply(const CombatCommand& command);
    bool LessonHolds();
    bool LessonReleases();
    void NextWave();
    void Cleanup();
    void End(bool won);
    Unit* Spawn(std::string_view id, int level, bool summoned, Unit* master, double hpShare, bool raised);
    const IntentDef* AttackOf(const EnemyDef& def) const;
    int Fevered(int ticks) const;
    void Announce(Unit& u, int ticks);
    int FreeSlot(const EnemyDef& def) const;
    // The frame's gauges with fixed arrays: a take compares them with the ones last handed
    // out and writes the frame only when they are news, so a quiet tick builds no record.
    struct Gauges {
        int32_t Hp = 0;
        int32_t MaxHp = 0;
        int32_t Shield = 0;
        int32_t Zeal = 0;
        int32_t Ammo = 0;
        int32_t Drum = 0;
        int32_t ReloadLeft = 0;
        int32_t Ult = 0;
        int32_t DodgeCooldown = 0;
        int32_t PotionCooldown = 0;
        bool DodgeWindow = false;
        std::array<int32_t, 4> Cooldowns{};
        std::array<int32_t, 2> Potions{};
        int32_t TargetId = 0;
        bool Auto = false;
        bool Garda = false;
        int32_t GardaLeft = 0;
    };
    // Reads the gauges; may choose a new target.
    Gauges Measure();
    static void Write(const Gauges& g, HeroFrame& frame);
    // An event's text, read from content or state that outlives the call, or null.
    struct TextRef {
        std::string_view View;
        bool Null;
        TextRef() : Null(true) {}
        TextRef(std::string_view view) : View(view), Null(false) {}
        TextRef(const std::string& view) : View(view), Null(false) {}
        TextRef(const char* view) : View(view != nullptr ? view : ""), Null(view == nullptr) {}
    };
    void Emit(CombatEventKind kind, int source, int target, int a = 0, int b = 0, int c = 0, int d = 0,
              int flags = 0, TextRef text = TextRef());

    // Hero actions and automatic play.
    void HeroTick();
    void FireQueued();
    void AutoPlay();
    bool UseSkill(int slot, bool queue);
    bool UseUltimate(bool queue, bool hand);
    void Dodge(bool hand);
    void Drink(int slot);
    Unit* Target();
    bool HeavyIncoming() const;
    static bool InReach(const Unit& u) { return !u.Dead && !u.Dying && !u.Hidden; }
    bool Stunned() const { return _hero.StunLeft > 0; }

    // Enemy turn and status ticks.
    void EnemyTick(Unit& u);
    void StatusTick(Unit& t);

    // Casting and impacts.
    void Cast(const SkillDef& s, int slot);
    void Schedule(const Impact& p);
    void Land(const Impact& p);
    void LandSkill(const Impact& p);
    void LandSwing(const Impact& p);
    Unit* Find(int id);
    int Reachable() const {
        int n = 0;
        for (const auto& e : Live())
            n += InReach(e) ? 1 : 0;
        return n;
    }
    bool Guarded(const Unit& u) const { return Tick <= u.GuardUntil && InReach(u); }
    Unit* InterruptAim(const SkillDef& s);
    bool Cuttable(const Unit& u, const SkillDef& s) const;
    int Rank(const Unit& u) const;
    int CutBy(const Unit& u) const;
    static double Of(const Array<double>& perSlot, int slot);
    void ChargeUlt(double dmg);
    void AddZeal(double z);
    void Quicken(double speed, int ticks);
    void Refill();
    void Reloaded();
    void Jump(Unit& from);
    void Worked(const char* effect, int target);
    // The automatic-use rule of a skill slot (0 to 3) or of the ultimate (4).
    AutoRuleKind Rule(int slot) const { return _rules[slot]; }
    bool RuleHolds(int slot, const SkillDef& s);
    bool IsUltimate(const SkillDef* s) const { return s != nullptr && s == _ultimate; }

    // Damage, healing and mitigation.
    void HeroHit(Unit& t, double mult, DamageType type, const SkillDef* skill, bool alwaysCrit);
    void EnemyHit(Unit& u, const IntentDef& i);
    void Damage(int source, Unit& t, double dmg, int flags, const SkillDef* skill, double shieldDamage);
    void Heal(Unit& t, double amount, bool quiet);
    double Mitigation(const Unit& t, double penetration) const;
    static double Vulnerability(const Unit& t);
    static double ResistOf(const Unit& t, DamageType type);
    static double Bonus(const Array<double>& perType, DamageType type);
    double Ward(DamageType type) const;
    void Scorch(Unit& u, double heat);
    void Parry(Unit& u, const SkillDef* s, bool answered);
    void BreakGuard(Unit& u);
    void Wound(Unit& t, int stacks);
    void OpenWounds(Unit& t, double perStack, const SkillDef* skill, bool spread);
    bool OpenOne(Unit& t, double perStack, const SkillDef* skill);

    // Statuses.
    void AddStatus(Unit& t, StatusKind k, int ticks, double dot, bool byUltimate);
    int BleedCap(const Unit& t) const;
    void PassStatuses(Unit& from, const Unit& except);

    // Enemy intents, phases and death.
    void NextIntent(Unit& u);
    bool Useful(const Unit& u, const IntentDef& i) const;
    void Delay(Unit& u, int ticks);
    void Execute(Unit& u, const IntentDef& i);
    void Burst(Unit& u);
    static int StrikeOf(IntentKind kind);
    bool StartPhase(Unit& u, const PhaseDef& p);
    void Surface(Unit& u);
    void Overheat(Unit& u);
    void StartDying(Unit& u);
    void Kill(Unit& u, int how);

    bool IsHero(const Unit& u) const { return &u == &_hero; }
    // A move or phase without a name travels as a null text.
    static TextRef KeyOf(const std::string& key) { return key.empty() ? TextRef() : TextRef(key); }

    // The enemies that are not dead, in spawn order: every walk of the list skips the dead,
    // so it walks these. A walk that can kill or spawn walks a Snap() taken before it.
    template <class U>
    struct Walk {
        U* const* P;
        U& operator*() const { return **P; }
        Walk& operator++() {
            ++P;
            return *this;
        }
        bool operator!=(const Walk& o) const { return P != o.P; }
    };
    template <class U>
    struct Span {
        Walk<U> First, Last;
        Walk<U> begin() const { return First; }
        Walk<U> end() const { return Last; }
    };
    Span<Unit> Live() { return {{_live.data()}, {_live.data() + _live.size()}}; }
    Span<const Unit> Live() const {
        const Unit* const* base = const_cast<const Unit* const*>(_live.data());
        return {{base}, {base + _live.size()}};
    }
    // A copy of the living enemies; at most five live at once.
    struct Snapshot {
        std::array<Unit*, MaxEnemies> Units{};
        size_t Count = 0;
        Unit* const* begin() const { return Units.data(); }
        Unit* const* end() const { return Units.data() + Count; }
    };
    Snapshot Snap() const {
        Snapshot s;
        s.Count = std::min(_live.size(), s.Units.size());
        std::copy_n(_live.begin(), s.Count, s.Units.begin());
        return s;
    }

    // Inputs.
    const FightTables* _tables;
    HeroSetup _h;
    StageDef _stage;
    Rng _rng;

    // Buffers.
    std::deque<CombatCommand> _commands;
    std::vector<CombatEvent> _events;
    // Texts of events handed back, reused by the next events that carry one; more are kept
    // than a busy tick carries.
    static constexpr size_t SpareTexts = 32;
    std::vector<Core::Text> _spareTexts;

    // Units. The list keeps every unit in place while it grows under a unit in hand.
    StableList<Unit, 16> _enemies;
    std::vector<Unit*> _live;
    Unit _hero;
    std::vector<const EnemyDef*> _bodies;
    int _nextId = 1;

    // Waves.
    int _wave = -1;
    int _waveGap = WaveGapTicks;

    // Targeting.
    int _targetId = 0;
    bool _playerTarget = false;

    // Hero resources.
    double _power = 0;
    std::array<const SkillDef*, 4> _skills{};
    const SkillDef* _ultimate = nullptr;
    std::array<int, 4> _cooldowns{};
    std::array<int, 2> _potions{};
    double _zeal = 0;
    double _ult = 0;
    int _ammo = 0;
    int _reloadLeft = 0;
    int _nextShot = 0;
    int _dodgeCd = 0;
    int _dodgeUntil = -1;
    int _potionCd = 0;
    int _busyUntil = 0;
    int _queued = -1;
    int _queuedUntil = 0;
    int _dodgeWindow = DodgeWindowTicks;
    double _autoDodge = AutoDodgeSuccess;
    bool _dodgeByHand = false;
    bool _potionUsed = false;

    // Hero timers: last ticks, inclusive; -1 none.
    int _guardUntil = -1;
    int _gardaUntil = -1;
    int _ultGuardUntil = -1;
    int _buffAtkUntil = -1;
    int _buffSpeedUntil = -1;
    double _buffAtk = 0;
    double _buffSpeed = 0;
    int _cloakUntil = -1;

    std::array<AutoRuleKind, 5> _rules{};
    PathRules _path;
    Keystones _ks;
    Legendaries _lg;
    RiftMods _rift;
    Elixirs _elixir;

    // Impacts; _struck is a work list reused by every cast and landing.
    std::vector<Impact> _impacts;
    std::vector<Unit*> _struck;
    std::vector<int> _sweep;

    // The frame last handed out, as a record and as the gauges it was written from.
    HeroFrame _frame;
    Gauges _shown;
    bool _frameTaken = false;

    // Lesson.
    int _heldSteps = 0;
    int _heldBy = 0;
};

} // namespace Taluma::Core::Combat
