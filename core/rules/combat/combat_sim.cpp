// The fight's state and tick loop: construction, commands, the dodge lesson, waves, spawns,
// the end, the event emitter and the hero frame.
#include "core/rules/combat/combat_sim.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/frame_news.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Combat {

namespace {

// Runs one fight in fixed ticks. The constructor turns the setup into flags and gauges; from then
// on Step applies queued commands, moves the waves on, and lets the hero, the enemies and the
// statuses act in that order before it tests for a loss. Happenings pass through Emit into a
// buffer that TakeEvents empties, while Measure and TakeFrame report the hero's gauges. Once End
// has set Outcome, Step and Command do nothing. Spawning draws from the seeded generator, so
// reordering steps can change how a given seed plays out.
bool Holds(const Array<Core::Text>& ids, std::string_view id) {
    for (const auto& e : ids)
        if (!e.IsNull() && e.str() == id)
            return true;
    return false;
}

// A plain blow of multiplier 1 for enemies that have none of their own; it lives as long as
// the process, so a unit may keep it as its move.
const IntentDef& DefaultBlow() {
    static const IntentDef blow = [] {
        IntentDef i;
        i.Kind = IntentKind::Attack;
        return i;
    }();
    return blow;
}

} // namespace

// A default skill except for its id. It lives as long as the process, so references to it outlast
// any fight.
const SkillDef& CombatSim::GardaCounter() {
    static const SkillDef garda = [] {
        SkillDef s;
        s.Id = "garda";
        return s;
    }();
    return garda;
}

// The vigil elixir sets the window to 9 ticks; without a hero the plain DodgeWindowTicks applies.
int CombatSim::DodgeWindowOf(const HeroSetup* hero) {
    return hero != nullptr && hero->Elixir == "elixir_vigil" ? 9 : DodgeWindowTicks;
}

CombatSim::CombatSim(const CombatSetup& setup, uint64_t seed) : CombatSim(setup, seed, FightTables::Game()) {}

// Keeps only the address of the tables, and units and skill slots point into them, so the tables
// must outlive the simulation.
CombatSim::CombatSim(const CombatSetup& setup, uint64_t seed, const FightTables& tables)
    : _tables(&tables), _h(setup.Hero), _stage(setup.Stage), _rng(seed, 11) {
    _impacts.reserve(32);
    _live.reserve(MaxEnemies + 1);
    _struck.reserve(8);
    _sweep.reserve(8);
    _events.reserve(64);
    _bodies.reserve(MaxBodies + 1);
    size_t placed = 0;
    for (const auto& wave : _stage.Waves)
        placed += wave.Enemies.size();
    Kills.reserve(placed);
    _spareTexts.reserve(SpareTexts);

    _hero.Id = HeroId;
    _hero.Hp = _hero.MaxHp = _h.MaxHp;
    _hero.Level = _h.Level;
    _hero.Atk = _h.Atk;
    _hero.Def0 = _h.Def;

    _power = _h.Atk * (_h.PowerScale > 0 ? _h.PowerScale : 1.0);
    // A slot past the end of the list, or one with a null id, stays a null pointer.
    for (int i = 0; i < 4; ++i)
        _skills[i] = i < static_cast<int>(_h.Skills.size()) && !_h.Skills[i].IsNull()
                         ? _tables->Skill(_h.Skills[i].str())
                         : nullptr;
    _ultimate = _h.Ultimate.IsNull() ? nullptr : _tables->Skill(_h.Ultimate.str());
    for (int i = 0; i < 2; ++i)
        _potions[i] = i < static_cast<int>(_h.Potions.size()) ? std::max(0, _h.Potions[i]) : 0;
    for (size_t i = 0; i < _rules.size(); ++i)
        _rules[i] =
            i < _h.AutoKinds.size() ? static_cast<AutoRuleKind>(_h.AutoKinds[i]) : AutoRuleKind::Smart;

    _path.Sabre = _h.Path == 0;
    _path.Blades = _h.Path == 2 && _h.WoundStacks > 0;
    // Reads Blades, so it must follow the line above; the cap stays 0 for every hero outside the
    // blade rules.
    _path.WoundCap = _path.Blades ? _h.WoundStacks : 0;
    _ammo = _h.Drum;
    _path.Reloads = _h.Drum > 0;
    // With 12 attack ticks and 2 of windup this starts at 10. The floor of 1 covers a windup as
    // long as the whole interval.
    _nextShot = std::max(1, _h.AttackTicks - _h.WindupTicks);
    _zeal = std::clamp(_h.StartZeal, 0, ZealMax);

    // Must come after the _path flags: several effects count only for a matching weapon, so
    // ks_hot_drum on a hero without a drum stays off.
    const auto& fx = _h.Effects;
    _ks.FirstShot = Holds(fx, "ks_first_shot");
    _ks.HotDrum = Holds(fx, "ks_hot_drum") && _path.Reloads;
    _ks.ShieldBreaker = Holds(fx, "ks_shield_breaker");
    _ks.IronWrist = Holds(fx, "ks_iron_wrist") && _path.Sabre;
    _ks.LastStand = Holds(fx, "ks_last_stand");
    _ks.DeepWounds = Holds(fx, "ks_deep_wounds");
    _ks.Ripper = Holds(fx, "ks_ripper") && _path.Blades;
    _ks.FromShadow = Holds(fx, "ks_from_shadow");
    _ks.LastThrust = Holds(fx, "ks_last_thrust");
    _lg.WidowDrum = Holds(fx, "lg_widow_drum") && _path.Reloads;
    _lg.Executioner = Holds(fx, "lg_executioner") && _path.Sabre;
    _lg.Belt = Holds(fx, "lg_alchemist_belt");
    _lg.Hat = Holds(fx, "lg_gambler_hat");
    _lg.Cloak = Holds(fx, "lg_mist_cloak");
    _lg.Knuckles = Holds(fx, "lg_docker_knuckles");
    _lg.Boots = Holds(fx, "lg_courier_boots");
    _lg.Medallion = Holds(fx, "lg_hunter_medallion");
    _lg.Signet = Holds(fx, "lg_cult_signet");
    _lg.BarberRazor = Holds(fx, "lg_barber_razor") && _path.Blades;

    const auto& mods = _stage.Modifiers;
    _rift.Shielded = Holds(mods, "curse_shield");
    _rift.Fever = Holds(mods, "curse_fever");
    _rift.SharedBlood = Holds(mods, "curse_bond");
    _rift.AcidBlood = Holds(mods, "curse_acid");
    _rift.Brood = Holds(mods, "curse_brood");
    _rift.Tide = Holds(mods, "boon_zeal");
    _rift.LightHand = Holds(mods, "boon_quick");
    _rift.OpenWounds = Holds(mods, "boon_wounds");
    _rift.GreatMoment = Holds(mods, "boon_ult");
    _rift.SecondSkin = Holds(mods, "boon_skin");

    _dodgeWindow = DodgeWindowOf(&_h);
    _autoDodge = _h.Elixir == "elixir_vigil" ? 0.75 : AutoDodgeSuccess;
    _elixir.Spark = _h.Elixir == "elixir_spark";
    _elixir.Ward = _h.Elixir == "elixir_ward";
    _elixir.Crush = _h.Elixir == "elixir_crush";
    _elixir.Ember = _h.Elixir == "elixir_ember";
    _elixir.Focus = _h.Elixir == "elixir_focus";
    // Placed after the StartZeal clamp, which would otherwise overwrite it. A start of 30 becomes
    // 80, and 70 stops at 100.
    if (_elixir.Focus)
        _zeal = std::min(100.0, _zeal + 50);
}

void CombatSim::Command(const CombatCommand& command) {
    if (Outcome != CombatOutcome::Running)
        return;
    // Only queued; the command acts when Step drains the queue, so it never lands in the middle of
    // a tick.
    _commands.push_back(command);
}

void CombatSim::Step() {
    if (Outcome != CombatOutcome::Running)
        return;
    // A held fight returns before Tick moves, so none of the timers driven by this loop run down
    // while the player is given time.
    if (Held && !LessonReleases())
        return;
    if (DodgeLesson && !Held && LessonHolds())
        return;
    Tick += 1;
    // The queue is drained in arrival order before anyone acts, so a dodge sent in time already
    // counts when enemies strike in this same tick.
    while (!_commands.empty()) {
        const CombatCommand c = _commands.front();
        _commands.pop_front();
        Apply(c);
    }
    // The gap is started by Cleanup once the field is empty; the next wave arrives on the tick it
    // reaches 0.
    if (_waveGap > 0) {
        _waveGap -= 1;
        if (_waveGap == 0)
            NextWave();
    }
    // NextWave ends the fight when no wave is left, and the rest of the tick must not play on
    // after that.
    if (Outcome != CombatOutcome::Running)
        return;
    FireQueued();
    if (Auto)
        AutoPlay();
    HeroTick();
    // Enemies spawned during this pass wait for the next tick.
    for (Unit* u : Snap())
        if (!u->Dead)
            EnemyTick(*u);
    StatusTick(_hero);
    // A fresh snapshot, so units that spawned during the enemy pass are included. The Dead test
    // also covers those killed earlier in this loop.
    for (Unit* u : Snap())
        if (!u->Dead)
            StatusTick(*u);
    Cleanup();
    // A win comes only after the closing wave gap, so a hero who falls on the same tick as the
    // last enemy still loses. For the same reason that gap must have run out by LimitTicks.
    if (_hero.Hp <= 0 || Tick >= _stage.LimitTicks)
        End(false);
}

void CombatSim::Apply(const CombatCommand& command) {
    switch (command.Kind) {
    case CombatCommandKind::Skill:
        if (command.Arg >= 0 && command.Arg <= 3)
            UseSkill(command.Arg, true);
        break;
    case CombatCommandKind::Ultimate:
        UseUltimate(true, true);
        break;
    case CombatCommandKind::Dodge:
        Dodge(true);
        break;
    case CombatCommandKind::Potion:
        if (command.Arg == 0 || command.Arg == 1)
            Drink(command.Arg);
        break;
    case CombatCommandKind::Target:
        for (auto& e : Live())
            if (e.Id == command.Arg) {
                // An enemy out of reach is refused and the previous target stays.
                if (InReach(e)) {
                    _targetId = command.Arg;
                    _playerTarget = true;
                }
                break;
            }
        break;
    case CombatCommandKind::Auto:
        Auto = command.Arg != 0;
        break;
    case CombatCommandKind::Speed:
        break;
    }
}

// Tested before the tick advances: a dodgeable blow about to land starts the hold.
bool CombatSim::LessonHolds() {
    // Holding the fight makes no sense while the hero could not dodge anyway.
    if (_dodgeCd > 0 || Stunned())
        return false;
    for (const auto& e : Live()) {
        if (e.Dead || e.Intent == nullptr || e.StunLeft > 0 || !Dodgeable(*e.Intent))
            continue;
        // Tick has not advanced yet, hence the extra 1. With IntentAt 50 and a window of 9, Tick
        // 40 leaves 50 - 40 - 1 = 9 and holds, while Tick 39 leaves 10 and plays on.
        if (e.IntentAt - Tick - 1 > _dodgeWindow)
            continue;
        // Passes over a blow that a dodge or guard already covers, or whose automatic dodge has
        // been rolled.
        if (_dodgeUntil >= e.IntentAt || _guardUntil >= e.IntentAt || e.AutoDodgeRolled)
            continue;
        _heldSteps = 0;
        Held = true;
        _heldBy = e.Id;
        Emit(CombatEventKind::Lesson, e.Id, 0, 1);
        return true;
    }
    return false;
}

// While held only Auto commands act; a Dodge releases the hold and leads the next tick.
bool CombatSim::LessonReleases() {
    bool dodged = false;
    // The count is fixed first because waiting commands return to the back of the same queue;
    // looping until it was empty might never finish. Passing each one once keeps their order.
    const size_t pending = _commands.size();
    for (size_t n = 0; n < pending; ++n) {
        const CombatCommand c = _commands.front();
        _commands.pop_front();
        if (c.Kind == CombatCommandKind::Dodge)
            dodged = true;
        else if (c.Kind == CombatCommandKind::Auto)
            Apply(c);
        else
            _commands.push_back(c);
    }
    if (dodged) {
        // Cleared together with Held, so the hold is not started again within the same step.
        DodgeLesson = false;
        Held = false;
        Emit(CombatEventKind::Lesson, _heldBy, 0, 0, 1);
        // Several dodges shrink to one at the front: skill, dodge, dodge becomes dodge, skill.
        _commands.push_front(CombatCommand{CombatCommandKind::Dodge, 0});
        return true;
    }
    _heldSteps += 1;
    // On the LessonWaitTicks-th step after the hold began the fight resumes by itself, without a
    // dodge.
    if (_heldSteps < LessonWaitTicks)
        return false;
    DodgeLesson = false;
    Held = false;
    Emit(CombatEventKind::Lesson, _heldBy, 0, 0, 0);
    return true;
}

void CombatSim::NextWave() {
    _wave += 1;
    const int waves = static_cast<int>(_stage.Waves.size());
    // Moving past the last wave is how a fight is won.
    if (_wave >= waves) {
        End(true);
        return;
    }
    Emit(CombatEventKind::WaveStart, 0, 0, _wave, waves);
    _bodies.clear();
    // Copied: the stage's list stays untouched while units are spawned from it.
    const auto& ids = _stage.Waves[_wave].Enemies;
    for (size_t i = 0; i < ids.size(); ++i)
        Spawn(ids[i].str(), _stage.Level, false, nullptr, 1, false);
    // The rats come after the listed enemies, so if the field reaches MaxEnemies they are the ones
    // left out.
    if (_rift.Brood) {
        Spawn("swarm_rat", _stage.Level, true, nullptr, 1, false);
        Spawn("swarm_rat", _stage.Level, true, nullptr, 1, false);
    }
    // Tops the shield up but never lowers it: at 500 maximum HP a shield of 60 becomes 100, while
    // 150 stays.
    if (_rift.SecondSkin && _hero.Shield < 0.2 * _hero.MaxHp) {
        _hero.Shield = 0.2 * _hero.MaxHp;
        Emit(CombatEventKind::Shield, 0, 0, Num::TruncInt(_hero.Shield));
    }
}

void CombatSim::Cleanup() {
    // The field stays empty during the whole gap, so without the _waveGap test the countdown would
    // restart each tick and the next wave would never come.
    if (_wave >= 0 && _waveGap == 0 && Alive() == 0)
        _waveGap = WaveGapTicks;
}

void CombatSim::End(bool won) {
    // The first outcome stands, and the End event goes out once.
    if (Outcome != CombatOutcome::Running)
        return;
    Outcome = won ? CombatOutcome::Won : CombatOutcome::Lost;
    int marks = 0;
    if (won) {
        marks = Campaign::MarkWon;
        if (!_potionUsed)
            marks += Campaign::MarkNoTonic;
        // Tick includes the closing wave gap, so the last enemy has to fall that much before
        // ParTicks.
        if (Tick <= _stage.ParTicks)
            marks += Campaign::MarkInTime;
    }
    StarMarks = marks;
    // Derived from the marks so the two agree, which Campaign::RecordWin requires before it stores
    // marks. A late win without a potion gives 1 + 2 = 3, which is two stars; a loss gives none.
    Stars = Campaign::StarsOf(marks);
    Emit(CombatEventKind::End, 0, 0, won ? 1 : 0, Stars);
}

int CombatSim::Alive() const {
    return static_cast<int>(_live.size());
}

const CombatSim::Unit* CombatSim::Enemy(int id) const {
    for (const auto& e : _enemies)
        if (e.Id == id)
            return &e;
    return nullptr;
}

// Returns null for an unknown id or a full field, so a caller that uses the unit must check.
CombatSim::Unit* CombatSim::Spawn(std::string_view id, int level, bool summoned, Unit* master, double hpShare,
                                  bool raised) {
    const EnemyDef* def = _tables->Enemy(id);
    if (def == nullptr || Alive() >= MaxEnemies)
        return nullptr;
    const double hp = _tables->EnemyHp(level) * def->HpScale * hpShare;
    // Chosen before the unit joins the field, so it is not compared with itself.
    const int slot = FreeSlot(*def);
    Unit& u = _enemies.emplace_back();
    // Keeps the unit's address, so _enemies must be a container that does not move its elements as
    // it grows.
    _live.push_back(&u);
    u.Id = _nextId++;
    u.Def = def;
    u.Level = level;
    u.Hp = u.MaxHp = hp;
    u.Summoned = summoned;
    u.HitAt = Tick;
    // Stays 0 unless the shell regrows, and leaves out the rift's extra quarter. At 200 HP with a
    // Shield share of 0.1 under that curse, ShellMax is 20 while the starting shield is 70.
    u.ShellMax = def->ShellRegrowTicks > 0 ? hp * def->Shield : 0;
    u.Shield = hp * (def->Shield + (_rift.Shielded ? 0.25 : 0));
    // Ten ticks make a second, so a blow carries the damage of its whole interval: 20 per second
    // at 15 ticks is 30 per blow, and slower enemies hit harder.
    u.Atk = _tables->EnemyDps(level) * def->AtkScale * def->AttackTicks / 10;
    u.Def0 = _tables->EnemyDefence(level) * def->DefScale;
    u.Slot = slot;
    for (const auto& i : def->Intents)
        u.CutWorthy = u.CutWorthy || Worth(&i) || i.Guard > 0;
    for (size_t p = 0; p < def->Phases.size(); ++p)
        if (def->Phases[p].Repair > 0)
            u.LastRepairPhase = static_cast<int32_t>(p);
    // Goes out before Bound and Intent, which refer to the id it introduces.
    Emit(CombatEventKind::Spawn, 0, u.Id, Num::TruncInt(u.MaxHp), level, slot, Num::TruncInt(u.Shield),
         static_cast<int>(def->Rank), id);
    if (master != nullptr) {
        u.MasterId = master->Id;
        Emit(CombatEventKind::Bound, master->Id, u.Id, 0, 0, 0, 0, raised ? 1 : 0);
    }
    if (Attacks(*def)) {
        // An attacker opens with a plain attack: its first move if that is one, else the first
        // attack found, else the default blow. A heavy move or a cast listed first has to wait.
        const IntentDef* first = !def->Intents.empty() && def->Intents[0].Kind == IntentKind::Attack
                                     ? &def->Intents[0]
                                     : AttackOf(*def);
        u.Intent = u.LastIntent = first;
        const int ticks = Fevered(def->AttackTicks);
        // A random delay keeps equal enemies of one wave from striking in step. It is drawn from
        // the unshortened interval, so fever speeds up only the fixed part.
        const int jitter = _rng.Next(def->AttackTicks / 2 + 1);
        Announce(u, ticks + jitter);
    } else if (!def->Intents.empty()) {
        u.Intent = u.LastIntent = &def->Intents[0];
        // No random delay here. The floor of 1 keeps a move without cast time from being due on
        // the current tick; an enemy with no moves announces nothing.
        Announce(u, Fevered(std::max(1, def->Intents[0].CastTicks)));
    }
    return &u;
}

int CombatSim::FreeSlot(const EnemyDef& def) const {
    const auto& order = def.Rank != EnemyRank::Normal ? SlotsElite : (def.Ranged ? SlotsRanged : SlotsMelee);
    for (int slot : order) {
        bool held = false;
        for (const auto& e : Live())
            if (!e.Dead && e.Slot == slot) {
                held = true;
                break;
            }
        if (!held)
            return slot;
    }
    // With every slot of its order held, the newcomer shares slot 0.
    return 0;
}

bool CombatSim::Attacks(const EnemyDef& def) {
    for (const auto& i : def.Intents)
        if (i.Kind == IntentKind::Attack || i.Kind == IntentKind::Heavy)
            return true;
    return false;
}

const IntentDef* CombatSim::AttackOf(const EnemyDef& def) const {
    for (const auto& i : def.Intents)
        if (i.Kind == IntentKind::Attack)
            return &i;
    return &DefaultBlow();
}

int CombatSim::Fevered(int ticks) const {
    if (!_rift.Fever)
        return ticks;
    // Fever turns 15 ticks into 12. The floor leaves a 3-tick move at 3 rather than 2.
    return std::max(3, Num::RoundInt(ticks * 0.8));
}

// Intent must be set beforehand, as its kind and key go into the event.
void CombatSim::Announce(Unit& u, int ticks) {
    u.IntentAt = Tick + ticks;
    u.IntentTotal = ticks;
    // Capped so that a windup never begins before the move is announced.
    u.Windup = std::min(std::max(0, u.Def->WindupTicks), ticks);
    u.Striking = false;
    // Reset for each move, so every new blow gets its own automatic dodge roll.
    u.AutoDodgeRolled = false;
    Emit(CombatEventKind::Intent, u.Id, 0, static_cast<int>(u.Intent->Kind), ticks, ticks, 0, 0,
         KeyOf(u.Intent->Key));
}

void CombatSim::Emit(CombatEventKind kind, int source, int target, int a, int b, int c, int d, int flags,
                     TextRef text) {
    CombatEvent& e = _events.emplace_back();
    e.Kind = kind;
    e.Tick = Tick;
    e.Source = source;
    e.Target = target;
    e.A = a;
    e.B = b;
    e.C = c;
    e.D = d;
    e.Flags = flags;
    // Leaves before a spare is taken, so events without text do not use up the recycled ones.
    if (text.Null)
        return;
    if (!_spareTexts.empty()) {
        // Takes over a text handed back through TakeEvents, so the assignment below can reuse its
        // storage.
        e.Text = std::move(_spareTexts.back());
        _spareTexts.pop_back();
    }
    e.Text = text.View;
}

std::vector<CombatEvent> CombatSim::TakeEvents() {
    if (_events.empty())
        return {};
    // One allocation for the caller; the buffer keeps its room for the next tick.
    std::vector<CombatEvent> out;
    out.reserve(_events.size());
    for (auto& e : _events)
        out.push_back(std::move(e));
    _events.clear();
    return out;
}

// The caller passes its previous batch back: texts are salvaged up to SpareTexts, then the emptied
// vector trades places with the event buffer. Two buffers thus alternate and keep their capacity,
// but whatever was still in the batch is gone.
void CombatSim::TakeEvents(std::vector<CombatEvent>& into) {
    for (auto& e : into)
        if (!e.Text.IsNull() && _spareTexts.size() < SpareTexts)
            _spareTexts.push_back(std::move(e.Text));
    into.clear();
    into.swap(_events);
}

CombatSim::Gauges CombatSim::Measure() {
    Gauges g;
    g.Hp = Num::TruncInt(std::ceil(std::max(0.0, _hero.Hp)));
    g.MaxHp = Num::TruncInt(_hero.MaxHp);
    g.Shield = Num::TruncInt(_hero.Shield);
    g.Zeal = Num::TruncInt(_zeal);
    g.Ammo = _ammo;
    g.Drum = _h.Drum;
    g.ReloadLeft = _reloadLeft;
    g.Ult = Num::TruncInt(std::min(1.0, _ult) * 1000);
    g.DodgeCooldown = _dodgeCd;
    g.PotionCooldown = _potionCd;
    g.DodgeWindow = HeavyIncoming();
    const Unit* t = Target();
    g.TargetId = t != nullptr ? t->Id : 0;
    g.Auto = Auto;
    g.Garda = _gardaUntil >= Tick;
    g.GardaLeft = std::max(0, _gardaUntil - Tick + 1);
    g.Cooldowns = _cooldowns;
    g.Potions = _potions;
    return g;
}

void CombatSim::Write(const Gauges& g, HeroFrame& f) {
    f.Hp = g.Hp;
    f.MaxHp = g.MaxHp;
    f.Shield = g.Shield;
    f.Zeal = g.Zeal;
    f.Ammo = g.Ammo;
    f.Drum = g.Drum;
    f.ReloadLeft = g.ReloadLeft;
    f.Ult = g.Ult;
    f.DodgeCooldown = g.DodgeCooldown;
    f.PotionCooldown = g.PotionCooldown;
    f.DodgeWindow = g.DodgeWindow;
    f.Cooldowns.assign(g.Cooldowns.begin(), g.Cooldowns.end());
    f.Potions.assign(g.Potions.begin(), g.Potions.end());
    f.TargetId = g.TargetId;
    f.Auto = g.Auto;
    f.Garda = g.Garda;
    f.GardaLeft = g.GardaLeft;
}

// Leaves _shown alone, so asking for a frame here does not affect what TakeFrame counts as news.
HeroFrame CombatSim::Frame() {
    HeroFrame f;
    Write(Measure(), f);
    return f;
}

// Returns null when nothing worth showing changed; the first call always yields a frame. The
// pointer leads to one reused frame, which the next reported change overwrites.
const HeroFrame* CombatSim::TakeFrame() {
    const Gauges now = Measure();
    if (_frameTaken && !FrameNews::Differs(now, _shown))
        return nullptr;
    // Updated only when a frame is handed out, so small differences that were passed over add up
    // against the last one shown.
    _shown = now;
    _frameTaken = true;
    Write(now, _frame);
    return &_frame;
}

} // namespace Taluma::Core::Combat
