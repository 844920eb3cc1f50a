// The enemy table: the enemies of the six written regions with their moves, boss phases and
// death bursts.
#include <deque>
#include <mutex>
#include <shared_mutex>

#include "core/rules/combat/enemy_def.h"

namespace Taluma::Core::Combat::EnemyDB {

namespace {

using enum DamageType;
using enum EnemyRank;
using Resists = std::array<double, DamageTypeCount>;
using Intents = std::vector<IntentDef>;

// Builds the enemy definitions once and serves them by id under a reader-writer lock. One function
// per region appends rows to a vector, and the Table constructor then moves each row into Store
// and indexes it in ById. Pointers are handed out only to rows in Store, which are neither erased
// nor edited afterwards, so a fight can hold them, and the moves inside them, without the lock.
// Register uses the same Add under the exclusive lock. The rows use designated initialisers, so
// fields must be named in the order the structs declare them.
constexpr int32_t StatusOf(StatusKind kind) {
    return static_cast<int32_t>(kind);
}

// Rows read as a table, so the formatter leaves them alone.
// clang-format off

// The plain blow: everything at its default but the weight.
IntentDef Attack(int32_t weight) {
    // CastTicks stays at 0 because NextIntent times a plain blow by the enemy's AttackTicks, so
    // its pace is set on the enemy's row.
    return {.Kind = IntentKind::Attack, .Weight = weight};
}

// Weights count only against the other useful moves of the same row, so they need not add up to
// any fixed sum.
void Alleys(std::vector<EnemyDef>& out) {
    // A row without a Model gets its Id as the model in Add. Name one only where the two differ,
    // as giant_rat does.
    out.push_back({.Id = "rat", .PolishName = "Szczur z Kanałów", .Rank = Normal, .HpScale = 0.6,
        .AtkScale = 0.6, .AttackTicks = 15, .WindupTicks = 4,
        .Intents = {Attack(6)}});
    // A free draw gives the heavy blow 2 times in 7. Each one is followed by a forced plain blow,
    // so over a long fight it makes up about 2 of every 9 moves.
    out.push_back({.Id = "thug", .PolishName = "Rzezimieszek", .Rank = Normal, .HpScale = 1.1, .AtkScale = 1,
        .AttackTicks = 22, .WindupTicks = 5,
        .Intents = {Attack(5),
            {.Kind = IntentKind::Heavy, .CastTicks = 25, .Multiplier = 3, .Key = "Cios Pałką",
                .Weight = 2}}});
    // A negative resist raises damage. In the formula Burst uses, damage times 1 minus the resist,
    // 100 points at -0.3 become 130.
    out.push_back({.Id = "dog", .PolishName = "Bezpański Ogar", .Rank = Normal, .HpScale = 0.7,
        .AtkScale = 0.7, .AttackTicks = 10, .WindupTicks = 4, .Resist = {0, 0, 0, -0.3, 0, 0},
        .Intents = {Attack(6)}});
    // Execute puts no status on the hero itself. It hands the move to EnemyHit, which a Cast
    // reaches only with a Multiplier above 0, so a cast that carries a Status needs one.
    out.push_back({.Id = "acolyte", .PolishName = "Akolita Kultu", .Model = "cultist", .Rank = Normal,
        .HpScale = 0.9, .AtkScale = 0.9, .AttackTicks = 20, .WindupTicks = 4, .Ranged = true,
        .Resist = {0, -0.2, 0, 0, 0, 0.3},
        .Intents = {Attack(4),
            {.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = 1.6, .Damage = Occult,
                .Key = "Klątwa Mgły", .Weight = 2, .Status = StatusOf(StatusKind::Curse),
                .StatusTicks = 60}}});
    out.push_back({.Id = "thug_boss", .PolishName = "Herszt Rzezimieszków", .Rank = Elite, .HpScale = 4,
        .AtkScale = 1.6, .AttackTicks = 20, .WindupTicks = 5,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 22, .Multiplier = 3, .Key = "Podwójny Cios",
                .Weight = 3}}});
    out.push_back({.Id = "giant_rat", .PolishName = "Wielki Szczur", .Model = "rat_big", .Rank = Elite,
        .HpScale = 4, .AtkScale = 1.5, .AttackTicks = 16, .WindupTicks = 4,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 2.6, .Damage = Acid,
                .Key = "Rozszarpanie", .Weight = 2, .Status = StatusOf(StatusKind::Acid),
                .StatusTicks = 50}}});
    // The weights sum to 7: a roll of 0 to 2 is the blow, 3 and 4 the curse, 5 and 6 the summons.
    // The summoning cast must state Multiplier 0, since the default of 1 would add a hit.
    out.push_back({.Id = "adept", .PolishName = "Adept Kultu", .Model = "cultist_adept", .Rank = Elite,
        .HpScale = 3.5, .AtkScale = 1.4, .AttackTicks = 20, .WindupTicks = 4, .Ranged = true,
        .Resist = {0, -0.2, 0, 0, 0, 0.4},
        .Intents = {Attack(3),
            {.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = 1.8, .Damage = Occult,
                .Key = "Klątwa Mgły", .Weight = 2, .Status = StatusOf(StatusKind::Curse), .StatusTicks = 60},
            {.Kind = IntentKind::Cast, .CastTicks = 35, .Multiplier = 0, .Key = "Wezwanie Akolity",
                .Weight = 2, .Summon = {"acolyte"}}}});
    // Once enraged, its times shrink by EnrageSpeed: the blow from 20 ticks to 13, the heavy move
    // from 25 to 16 (16.25 rounded).
    out.push_back({.Id = "rat_king", .PolishName = "Szczurzy Król", .Rank = Boss, .HpScale = 12,
        .AtkScale = 2, .AttackTicks = 20, .WindupTicks = 5, .EnrageBelow = 0.3, .EnrageSpeed = 0.65,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 25, .Multiplier = 3.2, .Key = "Przygniecenie",
                .Weight = 2},
            {.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = 0, .Key = "Wezwanie Roju", .Weight = 2,
                .Summon = {"rat", "rat"}}}});
}

void Sewers(std::vector<EnemyDef>& out) {
    // Shared by the three leech rows, so a change here alters the leech, the leechling and the
    // leech mother together.
    const Resists leechResist = {0, -0.3, 0.3, 0, 0, 0};
    const Resists ghoulResist = {0, -0.2, 0, 0, 0, 0.2};
    // Made to come in groups: three of them have about the hp of one enemy at HpScale 1, since 3 ×
    // 0.34 = 1.02.
    out.push_back({.Id = "swarm_rat", .PolishName = "Szczur z Roju", .Model = "rat_swarm", .Rank = Normal,
        .HpScale = 0.34, .AtkScale = 0.6, .AttackTicks = 12, .WindupTicks = 3, .Reward = 0.3,
        .Intents = {Attack(6)}});
    // Stuns do not add up. AddStatus keeps the longer of the time left and the new 12 ticks.
    out.push_back({.Id = "scavenger", .PolishName = "Zbieracz", .Rank = Normal, .HpScale = 1.1, .AtkScale = 1,
        .AttackTicks = 22, .WindupTicks = 5,
        .Intents = {Attack(5),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 2.2, .Key = "Bosak", .Weight = 2,
                .Status = StatusOf(StatusKind::Stun), .StatusTicks = 12}}});
    out.push_back({.Id = "leech", .PolishName = "Pijawka Kanałowa", .Rank = Normal, .HpScale = 1,
        .AtkScale = 0.8, .AttackTicks = 18, .WindupTicks = 4, .Resist = leechResist,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 22, .Multiplier = 2, .Key = "Wyssanie", .Weight = 3,
                .Leech = 0.3}}});
    out.push_back({.Id = "ghoul", .PolishName = "Ghul Kanałowy", .Rank = Normal, .HpScale = 1.8,
        .AtkScale = 1.1, .DefScale = 1.3, .AttackTicks = 30, .WindupTicks = 6, .Resist = ghoulResist,
        .Intents = {Attack(5),
            {.Kind = IntentKind::Heavy, .CastTicks = 28, .Multiplier = 2.8, .Key = "Rozszarpanie",
                .Weight = 2}}});
    // StartDying announces the burst with its 12 CastTicks directly, so neither enrage nor frost
    // changes that delay at the start. Burst then hits with Multiplier 3 and deals half of the
    // bloater's max hp to every other enemy in reach: 100 points from a bloater of 200, before
    // their resist. The burst is not among the Intents, so its Weight plays no part in any draw.
    out.push_back({.Id = "bloater", .PolishName = "Wzdęty Topielec", .Rank = Normal, .HpScale = 1.3,
        .AtkScale = 0.8, .AttackTicks = 26, .WindupTicks = 5, .Resist = {0, 0, 0.5, 0, 0, 0},
        .DeathBurst = IntentDef{.Kind = IntentKind::Heavy, .CastTicks = 12, .Multiplier = 3, .Damage = Acid,
        .Key = "Rozerwanie", .Weight = 1, .Status = StatusOf(StatusKind::Acid), .StatusTicks = 50,
        .Amount = 0.5},
        .Intents = {Attack(6)}});
    out.push_back({.Id = "leechling", .PolishName = "Mała Pijawka", .Model = "leech_small", .Rank = Normal,
        .HpScale = 0.3, .AtkScale = 0.35, .AttackTicks = 12, .WindupTicks = 3, .Resist = leechResist,
        .Reward = 0.3,
        .Intents = {Attack(6)}});
    out.push_back({.Id = "spawnling", .PolishName = "Pomiot Matki", .Rank = Normal, .HpScale = 0.34,
        .AtkScale = 0.6, .AttackTicks = 12, .WindupTicks = 3, .Reward = 0.3,
        .Intents = {Attack(6)}});
    // The rats are not bound, so they fight on after he falls. Useful limits moves that raise
    // bodies but not moves that summon, so this one can be drawn however many rats are still
    // alive.
    out.push_back({.Id = "scavenger_boss", .PolishName = "Herszt Zbieraczy", .Rank = Elite, .HpScale = 4,
        .AtkScale = 1.6, .AttackTicks = 20, .WindupTicks = 5,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 22, .Multiplier = 2.6, .Key = "Bosak", .Weight = 3,
                .Status = StatusOf(StatusKind::Stun), .StatusTicks = 15},
            {.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = 0, .Key = "Gwizd na Szczury",
                .Weight = 2, .Summon = {"swarm_rat", "swarm_rat", "swarm_rat"}}}});
    // Leech is a share of the attacker's own max hp, so it weighs more on a big enemy. At HpScale
    // 4 a share of 0.1 heals 0.4 of the level's base hp, more than the common leech's 0.3 at
    // HpScale 1.
    out.push_back({.Id = "leech_mother", .PolishName = "Pijawka-Matka", .Rank = Elite, .HpScale = 4,
        .AtkScale = 1.4, .AttackTicks = 20, .WindupTicks = 4, .Resist = leechResist,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 2.4, .Key = "Wyssanie", .Weight = 3,
                .Leech = 0.1},
            {.Kind = IntentKind::Cast, .CastTicks = 32, .Multiplier = 0, .Key = "Wylęg", .Weight = 2,
                .Summon = {"leechling", "leechling"}}}});
    // The howl is not limited to the caster: every enemy in reach gains a shield of a quarter of
    // its own max hp. Repeated howls add up, because Execute adds to the shield already there.
    out.push_back({.Id = "ghoul_alpha", .PolishName = "Ghul Alfa", .Rank = Elite, .HpScale = 4.5,
        .AtkScale = 1.6, .DefScale = 1.3, .AttackTicks = 26, .WindupTicks = 6, .Resist = ghoulResist,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 26, .Multiplier = 3, .Key = "Rozszarpanie", .Weight = 3},
            {.Kind = IntentKind::Buff, .CastTicks = 30, .Multiplier = 1, .Key = "Skowyt Stada", .Weight = 2,
                .Amount = 0.25}}});
    // Neither phase names MaxTicks, so she stays hidden for the default of 200 ticks at most.
    // Submerging clears her move, and Surface picks a new one. The second phase swaps one
    // spawnling for a bloater, whose death burst can also hurt the enemies around it.
    out.push_back({.Id = "sewer_mother", .PolishName = "Matka Kanałów", .Rank = Boss, .HpScale = 12,
        .AtkScale = 2.4, .AttackTicks = 22, .WindupTicks = 6, .Resist = {0, 0, 0.5, 0, 0, 0},
        .Phases = {{.Below = 0.66, .Key = "Zanurzenie", .Summon = {"spawnling", "spawnling", "spawnling",
        "spawnling"}, .Submerge = true},
            {.Below = 0.33, .Key = "Zanurzenie", .Summon = {"spawnling", "spawnling", "spawnling", "bloater"},
                .Submerge = true}},
        .Intents = {Attack(4),
            {.Kind = IntentKind::Cast, .CastTicks = 28, .Multiplier = 3, .Damage = Acid, .Key = "Plama Kwasu",
                .Weight = 3, .Status = StatusOf(StatusKind::Acid), .StatusTicks = 80},
            {.Kind = IntentKind::Cast, .CastTicks = 32, .Multiplier = 0, .Key = "Wylęg", .Weight = 2,
                .Summon = {"spawnling", "spawnling", "spawnling"}}}});
}

void Docks(std::vector<EnemyDef>& out) {
    // With 100 max hp it starts behind a shield of 60. Its buff then adds 15 to that, and gives
    // every other enemy in reach 15% of that enemy's own max hp.
    out.push_back({.Id = "smuggler", .PolishName = "Przemytnik z Tarczą", .Rank = Normal, .HpScale = 1,
        .AtkScale = 0.9, .AttackTicks = 20, .WindupTicks = 5, .Shield = 0.6,
        .Intents = {Attack(5),
            {.Kind = IntentKind::Buff, .CastTicks = 26, .Multiplier = 1, .Key = "Zasłona", .Weight = 1,
                .Amount = 0.15}}});
    out.push_back({.Id = "marksman", .PolishName = "Strzelec Przemytników", .Rank = Normal, .HpScale = 0.8,
        .AtkScale = 1, .AttackTicks = 22, .WindupTicks = 4, .Ranged = true,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Cast, .CastTicks = 26, .Multiplier = 2.2, .Key = "Celny Strzał",
                .Weight = 2}}});
    // The shell grows back to its full 0.8 of max hp after 30 ticks without a hit, so a pause in
    // the attack can undo the work of breaking it.
    out.push_back({.Id = "hold_crab", .PolishName = "Krab z Ładowni", .Rank = Normal, .HpScale = 0.9,
        .AtkScale = 0.9, .DefScale = 1.4, .AttackTicks = 20, .WindupTicks = 4, .Shield = 0.8,
        .ShellRegrowTicks = 30, .ShieldHardness = 0.5,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 22, .Multiplier = 2.4, .Key = "Kleszcze",
                .Weight = 2}}});
    out.push_back({.Id = "docker", .PolishName = "Doker-Osiłek", .Rank = Normal, .HpScale = 1.6,
        .AtkScale = 1.2, .AttackTicks = 28, .WindupTicks = 6,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 26, .Multiplier = 3, .Key = "Hak Dokerski",
                .Weight = 3}}});
    // One percent every 10 ticks comes to 10% of max hp over 100 ticks, on top of anything a buff
    // gives.
    out.push_back({.Id = "drowned", .PolishName = "Utopiec z Doków", .Rank = Normal, .HpScale = 1.5,
        .AtkScale = 0.9, .AttackTicks = 30, .WindupTicks = 6, .Resist = {0, 0, 0, 0.5, 0, 0}, .Regen = 0.01,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 28, .Multiplier = 2.4, .Key = "Uścisk", .Weight = 2}}});
    out.push_back({.Id = "boatswain", .PolishName = "Bosman", .Rank = Elite, .HpScale = 7, .AtkScale = 2.6,
        .AttackTicks = 22, .WindupTicks = 5,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 2.6, .Key = "Pałka Bosmańska",
                .Weight = 2},
            {.Kind = IntentKind::Buff, .CastTicks = 30, .Multiplier = 1, .Key = "Komenda: Zasłony!",
                .Weight = 2, .Amount = 0.3}}});
    out.push_back({.Id = "giant_crab", .PolishName = "Wielki Krab", .Rank = Elite, .HpScale = 5.2,
        .AtkScale = 2.2, .DefScale = 1.4, .AttackTicks = 22, .WindupTicks = 4, .Shield = 1,
        .ShellRegrowTicks = 30, .ShieldHardness = 0.5,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 3, .Key = "Miażdżenie",
                .Weight = 3}}});
    out.push_back({.Id = "hold_witch", .PolishName = "Wiedźma z Ładowni", .Rank = Elite, .HpScale = 7.5,
        .AtkScale = 3, .AttackTicks = 20, .WindupTicks = 4, .Ranged = true, .Resist = {0, 0, 0, 0, 0, 0.3},
        .Intents = {Attack(4),
            {.Kind = IntentKind::Buff, .CastTicks = 30, .Multiplier = 1, .Key = "Tarcza Mgły", .Weight = 2,
                .Amount = 0.35},
            {.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = 1.8, .Damage = Occult,
                .Key = "Klątwa Głębin", .Weight = 2, .Status = StatusOf(StatusKind::Curse),
                .StatusTicks = 60}}});
    // Each phase adds 0.35 of max hp to whatever shield is left. With neither Submerge nor Repair,
    // StartPhase returns false and leaves his current move running. The row has no Shield of its
    // own, so ShieldHardness matters only once a phase or another enemy's buff has given him one.
    out.push_back({.Id = "glass_eye", .PolishName = "Kapitan Szklane Oko", .Rank = Boss, .HpScale = 11,
        .AtkScale = 1.7, .AttackTicks = 22, .WindupTicks = 6, .Ranged = true, .ShieldHardness = 0.5,
        .Phases = {{.Below = 0.66, .Key = "Gruba Tarcza", .Summon = {"drowned", "drowned"}, .Shield = 0.35},
            {.Below = 0.33, .Key = "Gruba Tarcza", .Summon = {"drowned", "drowned"}, .Shield = 0.35}},
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 3.2, .Key = "Harpun", .Weight = 3},
            {.Kind = IntentKind::Cast, .CastTicks = 32, .Multiplier = 0, .Key = "Wezwanie Topielców",
                .Weight = 2, .Summon = {"drowned", "drowned"}}}});
}

void Factories(std::vector<EnemyDef>& out) {
    // At 4% every 10 ticks it would heal from nothing to full in 250 ticks, so slow damage does
    // little against it.
    out.push_back({.Id = "husk", .PolishName = "Przemieniony Robotnik", .Rank = Normal, .HpScale = 1.5,
        .AtkScale = 0.9, .AttackTicks = 26, .WindupTicks = 6, .Regen = 0.04,
        .Intents = {Attack(5),
            {.Kind = IntentKind::Heavy, .CastTicks = 26, .Multiplier = 2.4, .Key = "Młot Kowalski",
                .Weight = 2}}});
    // The repair is drawn only while its own hp is below the HealWhenBelow share. Above that the
    // total is 5 and it always strikes; below, the total is 8 and a roll of 5 to 7 repairs, 3
    // times in 8.
    out.push_back({.Id = "factory_guard", .PolishName = "Automat Strażniczy", .Rank = Normal, .HpScale = 1.4,
        .AtkScale = 1, .DefScale = 1.3, .AttackTicks = 24, .WindupTicks = 6,
        .Intents = {Attack(5),
            {.Kind = IntentKind::Heal, .CastTicks = 24, .Multiplier = 1, .Key = "Naprawa", .Weight = 3,
                .Amount = 0.25, .Self = true}}});
    // Without Self, one wounded enemy in reach is enough to make the heal useful, and it then
    // heals every enemy in reach by 12% of its own max hp.
    out.push_back({.Id = "boiler_master", .PolishName = "Mistrz Kotłowy", .Rank = Normal, .HpScale = 1.2,
        .AtkScale = 0.9, .AttackTicks = 22, .WindupTicks = 5,
        .Intents = {Attack(5),
            {.Kind = IntentKind::Heal, .CastTicks = 28, .Multiplier = 1, .Key = "Smar i Para", .Weight = 2,
                .Amount = 0.12}}});
    out.push_back({.Id = "brass_spider", .PolishName = "Mechaniczny Pająk", .Rank = Normal, .HpScale = 0.34,
        .AtkScale = 0.6, .AttackTicks = 12, .WindupTicks = 3, .Reward = 0.3,
        .Intents = {Attack(6)}});
    out.push_back({.Id = "steam_thrower", .PolishName = "Parowy Miotacz", .Rank = Normal, .HpScale = 1,
        .AtkScale = 0.9, .AttackTicks = 22, .WindupTicks = 4, .Ranged = true, .Resist = {0, 0.3, 0, 0, 0, 0},
        .Intents = {Attack(4),
            {.Kind = IntentKind::Cast, .CastTicks = 26, .Multiplier = 2, .Damage = Fire,
                .Key = "Strumień Ognia", .Weight = 2, .Status = StatusOf(StatusKind::Burn),
                .StatusTicks = 40}}});
    out.push_back({.Id = "foreman", .PolishName = "Brygadzista", .Rank = Elite, .HpScale = 10,
        .AtkScale = 2.4, .AttackTicks = 22, .WindupTicks = 5,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 2.6, .Key = "Klucz Francuski",
                .Weight = 2},
            {.Kind = IntentKind::Heal, .CastTicks = 30, .Multiplier = 1, .Key = "Do roboty!", .Weight = 2,
                .Amount = 0.25}}});
    out.push_back({.Id = "siege_automaton", .PolishName = "Automat Oblężniczy", .Rank = Elite, .HpScale = 8,
        .AtkScale = 1.8, .DefScale = 1.4, .AttackTicks = 26, .WindupTicks = 7, .Regen = 0.04,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 26, .Multiplier = 3.2, .Key = "Taran", .Weight = 3},
            {.Kind = IntentKind::Heal, .CastTicks = 30, .Multiplier = 1, .Key = "Naprawa", .Weight = 2,
                .Amount = 0.2, .Self = true}}});
    // The oil gives regeneration and no shield, as its Amount is 0. Over 60 ticks, 4% every 10
    // ticks comes to about 24% of max hp for each enemy in reach. A second cast starts the time
    // again and does not stack.
    out.push_back({.Id = "heretic_engineer", .PolishName = "Inżynier-Heretyk", .Rank = Elite, .HpScale = 10.5,
        .AtkScale = 3.2, .AttackTicks = 20, .WindupTicks = 4, .Ranged = true, .Regen = 0.02,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Buff, .CastTicks = 30, .Multiplier = 1, .Key = "Olej Heretyka", .Weight = 2,
                .Regen = 0.04, .RegenTicks = 60},
            {.Kind = IntentKind::Cast, .CastTicks = 28, .Multiplier = 1.8, .Damage = Shock,
                .Key = "Iskra Herezji", .Weight = 2}}});
    // Below is only a placeholder here and is set on the copies. A full repair heals 0.08 five
    // times in 50 ticks, 40% of max hp. The 50 ticks of overheating that follow use the default
    // damage factor of 1.5.
    const PhaseDef repair = {.Below = 0, .Key = "Naprawa Kolosa", .Repair = 0.08, .RepairTicks = 50,
        .OverheatTicks = 50};
    // The two phases differ only in their threshold, so a change to the template reaches both.
    PhaseDef first = repair, second = repair;
    first.Below = 0.66;
    second.Below = 0.33;
    // Its steady Regen of 0.006 is small beside the 0.08 of a repair, so most of the healing to
    // plan for comes in the two phases.
    out.push_back({.Id = "forge_colossus", .PolishName = "Kolos Kuźni", .Rank = Boss, .HpScale = 20,
        .AtkScale = 1.25, .DefScale = 1.2, .AttackTicks = 26, .WindupTicks = 7, .Regen = 0.006, .Heat = 0.25,
        .Phases = {first, second},
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 26, .Multiplier = 3, .Damage = Fire,
                .Key = "Wyrzut Pary", .Weight = 3, .Status = StatusOf(StatusKind::Burn), .StatusTicks = 40},
            {.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = 0, .Key = "Wypuszczenie Pająków",
                .Weight = 2, .Summon = {"brass_spider", "brass_spider", "brass_spider"}}}});
}

void Necropolis(std::vector<EnemyDef>& out) {
    // These helpers build the moves that several rows share. Each call returns a new IntentDef, so
    // every row owns its copy and a change to a helper reaches all rows that call it.
    auto lament = [](int32_t weight, double multiplier) {
        return IntentDef{.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = multiplier,
            .Damage = Occult, .Key = "Lament", .Weight = weight, .Status = StatusOf(StatusKind::Stun),
            .StatusTicks = 15, .Unavoidable = true};
    };
    auto coldTouch = [](int32_t weight) {
        return IntentDef{.Kind = IntentKind::Cast, .CastTicks = 26, .Multiplier = 1.4, .Damage = Occult,
            .Key = "Zimny Dotyk", .Weight = weight, .DrainZeal = 40};
    };
    // Raises up to count bodies, fewer if fewer lie ready. Multiplier 1 means the cast also
    // strikes once the bodies are up.
    auto raise = [](int32_t weight, int32_t count) {
        return IntentDef{.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = 1, .Key = "Wskrzeszenie",
            .Weight = weight, .Raise = count, .Bound = true};
    };
    // Bound ties the skeletons to the caster: when it dies, Kill takes them with it. The key
    // changes only the name shown.
    auto callSkeletons = [](const char* key) {
        return IntentDef{.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = 1, .Key = key, .Weight = 2,
            .Summon = {"skeleton", "skeleton"}, .Bound = true};
    };
    out.push_back({.Id = "skeleton", .PolishName = "Szkielet", .Rank = Normal, .HpScale = 1.1, .AtkScale = 1,
        .DefScale = 1.2, .AttackTicks = 22, .WindupTicks = 5,
        .Intents = {Attack(5),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 2.4, .Key = "Zardzewiały Miecz",
                .Weight = 2}}});
    // With no body to raise only the blow is left, with a total of 4. Once one lies ready the
    // total is 7 and raising comes up 3 times in 7, as long as Alive() is not above 4.
    out.push_back({.Id = "necromancer", .PolishName = "Nekromanta Kultu", .Rank = Normal, .HpScale = 0.9,
        .AtkScale = 0.9, .AttackTicks = 22, .WindupTicks = 4, .Ranged = true, .Resist = {0, -0.2, 0, 0, 0, 0},
        .Intents = {Attack(4), raise(3, 2)}});
    out.push_back({.Id = "wraith", .PolishName = "Upiór", .Rank = Normal, .HpScale = 1, .AtkScale = 0.9,
        .AttackTicks = 22, .WindupTicks = 5,
        .Intents = {Attack(4), coldTouch(2)}});
    out.push_back({.Id = "mourner", .PolishName = "Żałobnica", .Rank = Normal, .HpScale = 0.9,
        .AtkScale = 0.8, .AttackTicks = 22, .WindupTicks = 4, .Ranged = true,
        .Intents = {Attack(4), lament(2, 0.6)}});
    out.push_back({.Id = "bone_reaper", .PolishName = "Kościany Żniwiarz", .Rank = Normal, .HpScale = 1.5,
        .AtkScale = 1.1, .DefScale = 1.2, .AttackTicks = 28, .WindupTicks = 7,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 26, .Multiplier = 3.2, .Key = "Żniwo", .Weight = 3}}});
    // Its single move takes 80 ticks, which is the time there is to destroy it. Spent then removes
    // it after the hit, through Kill with how 3, so it leaves no body for a necromancer.
    out.push_back({.Id = "mist_seal", .PolishName = "Pieczęć Mgły", .Rank = Normal, .HpScale = 1,
        .AtkScale = 1, .DefScale = 0.5, .AttackTicks = 20, .WindupTicks = 4, .Ranged = true, .Focus = true,
        .Shatters = true, .Reward = 0,
        .Intents = {{.Kind = IntentKind::Cast, .CastTicks = 80, .Multiplier = 10, .Damage = Occult,
        .Key = "Dopełnienie", .Weight = 1, .Unavoidable = true, .Spent = true}}});
    out.push_back({.Id = "crypt_warden", .PolishName = "Opiekun Krypty", .Rank = Elite, .HpScale = 9,
        .AtkScale = 2.2, .DefScale = 1.3, .AttackTicks = 24, .WindupTicks = 6,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 26, .Multiplier = 2.8, .Key = "Halabarda", .Weight = 2},
                callSkeletons("Straż Krypty")}});
    // The weights sum to 10, so a free draw reads in tenths: the lament 3, the cold touch 2, the
    // veil 1.
    out.push_back({.Id = "mist_widow", .PolishName = "Wdowa Mgieł", .Rank = Elite, .HpScale = 14,
        .AtkScale = 3.2, .AttackTicks = 20, .WindupTicks = 4, .Ranged = true,
        .Resist = {0.15, 0, 0, 0, 0, 0.2},
        .Intents = {Attack(4), lament(3, 1.8), coldTouch(2),
            {.Kind = IntentKind::Buff, .CastTicks = 30, .Multiplier = 1, .Key = "Welon Mgły", .Weight = 1,
                .Amount = 0.3}}});
    // Calling skeletons needs no bodies, while raising does. The total is therefore 10 with a body
    // ready and 8 without, and the other moves become a little more likely when there is none.
    out.push_back({.Id = "bone_priest", .PolishName = "Kapłan Kości", .Rank = Elite, .HpScale = 14,
        .AtkScale = 3.8, .AttackTicks = 22, .WindupTicks = 4, .Ranged = true, .Resist = {0, -0.2, 0, 0, 0, 0},
        .Intents = {Attack(4), callSkeletons("Wezwanie Kości"), raise(2, 2),
            {.Kind = IntentKind::Buff, .CastTicks = 30, .Multiplier = 1, .Key = "Kościany Pancerz",
                .Weight = 2, .Amount = 0.25}}});
    // Sacrifice first kills every bound unit still standing, both called skeletons and seals left
    // from the earlier phase, and only then do the three new seals arrive. With a cast of 80 ticks
    // and a stagger of 30, they complete at 80, 110 and 140 ticks. Being bound, they also fall if
    // the archpriest dies.
    const PhaseDef ritual = {.Below = 0, .Key = "Rytuał Trzech Pieczęci", .Summon = {"mist_seal", "mist_seal",
        "mist_seal"}, .Bound = true, .Sacrifice = true, .StaggerTicks = 30};
    PhaseDef first = ritual, second = ritual;
    first.Below = 0.66;
    second.Below = 0.33;
    // The ritual neither hides nor repairs him, so he keeps his move and goes on attacking while
    // the seals count down.
    out.push_back({.Id = "mist_archpriest", .PolishName = "Arcykapłan Mgły", .Rank = Boss, .HpScale = 26,
        .AtkScale = 2.2, .DefScale = 1.1, .AttackTicks = 22, .WindupTicks = 6, .Ranged = true,
        .Resist = {0, 0, 0, 0, 0, 0.2},
        .Phases = {first, second},
        .Intents = {Attack(4),
            {.Kind = IntentKind::Cast, .CastTicks = 28, .Multiplier = 2.8, .Damage = Occult,
                .Key = "Włócznia Mgły", .Weight = 3, .Status = StatusOf(StatusKind::Curse),
                .StatusTicks = 60}, callSkeletons("Wezwanie Zmarłych")}});
}

void Manor(std::vector<EnemyDef>& out) {
    // Guard counts from the moment the move takes effect, 6 ticks after it is announced. With
    // Amount and Regen at 0 it gives nothing else. Execute keeps the later end, so a new guard
    // never shortens one still running.
    auto guard = [](int32_t weight, int32_t ticks) {
        return IntentDef{.Kind = IntentKind::Buff, .CastTicks = 6, .Multiplier = 1, .Key = "Garda",
            .Weight = weight, .Self = true, .Guard = ticks};
    };
    // Heals every enemy in reach, and is drawn only when at least one of them is below the
    // HealWhenBelow share.
    auto salts = [](int32_t weight, double amount) {
        return IntentDef{.Kind = IntentKind::Heal, .CastTicks = 26, .Multiplier = 1, .Key = "Sole Trzeźwiące",
            .Weight = weight, .Amount = amount};
    };
    auto whisper = [](int32_t weight, double multiplier) {
        return IntentDef{.Kind = IntentKind::Cast, .CastTicks = 26, .Multiplier = multiplier,
            .Damage = Occult, .Key = "Szept Mgły", .Weight = weight, .Status = StatusOf(StatusKind::Curse),
            .StatusTicks = 60};
    };
    out.push_back({.Id = "footman", .PolishName = "Lokaj Domu", .Rank = Normal, .HpScale = 1.2, .AtkScale = 1,
        .AttackTicks = 22, .WindupTicks = 5,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 2.6, .Key = "Srebrna Taca",
                .Weight = 2}}});
    // A plain blow is forced after the guard. It takes 16 ticks, so if it is announced at once it
    // lands with 9 of the 25 guard ticks left.
    out.push_back({.Id = "house_fencer", .PolishName = "Szermierz Domu", .Rank = Normal, .HpScale = 1,
        .AtkScale = 1.1, .AttackTicks = 16, .WindupTicks = 4, .Riposte = 1.6,
        .Intents = {Attack(4), guard(3, 25)}});
    // A weight of 1 works just like the 6 on other rows with one move, since the only move is
    // taken on any roll.
    out.push_back({.Id = "greyhound", .PolishName = "Chart Domu", .Rank = Normal, .HpScale = 0.34,
        .AtkScale = 0.6, .AttackTicks = 12, .WindupTicks = 3, .Reward = 0.3,
        .Intents = {Attack(1)}});
    // With someone to heal, the total is 8 and the salts come up 2 times in 8. Otherwise the total
    // is 6 and the whisper rises to 2 in 6.
    out.push_back({.Id = "house_medium", .PolishName = "Medium Domu", .Rank = Normal, .HpScale = 0.9,
        .AtkScale = 0.9, .AttackTicks = 22, .WindupTicks = 4, .Ranged = true, .Resist = {0, 0, 0, 0, 0, 0.3},
        .Intents = {Attack(4), salts(2, 0.15), whisper(2, 1.4)}});
    out.push_back({.Id = "gilded_footman", .PolishName = "Pozłacany Lokaj", .Rank = Normal, .HpScale = 1.3,
        .AtkScale = 1, .DefScale = 1.3, .AttackTicks = 24, .WindupTicks = 6, .Shield = 0.6,
        .ShellRegrowTicks = 30, .ShieldHardness = 0.5,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 2.6, .Key = "Mosiężna Pięść",
                .Weight = 2}}});
    out.push_back({.Id = "majordomo", .PolishName = "Majordomus", .Rank = Elite, .HpScale = 9,
        .AtkScale = 2.2, .AttackTicks = 22, .WindupTicks = 6,
        .Intents = {Attack(4),
            {.Kind = IntentKind::Buff, .CastTicks = 30, .Multiplier = 1, .Key = "Do usług!", .Weight = 2,
                .Amount = 0.25},
            {.Kind = IntentKind::Heavy, .CastTicks = 26, .Multiplier = 2.8, .Key = "Laska Majordomusa",
                .Weight = 2}}});
    out.push_back({.Id = "fencing_master", .PolishName = "Mistrz Fechtunku", .Rank = Elite, .HpScale = 17,
        .AtkScale = 3, .AttackTicks = 18, .WindupTicks = 4, .Riposte = 2.2,
        .Intents = {Attack(4), guard(3, 30),
            {.Kind = IntentKind::Heavy, .CastTicks = 22, .Multiplier = 3, .Key = "Pchnięcie z Wypadu",
                .Weight = 2}}});
    // Her call for servants keeps Multiplier 1, so it strikes as well as summoning, unlike the
    // summoning casts that state 0. The footmen are not bound and outlive her.
    out.push_back({.Id = "lady_of_the_house", .PolishName = "Pani Domu", .Rank = Elite, .HpScale = 18,
        .AtkScale = 3.2, .AttackTicks = 20, .WindupTicks = 4, .Ranged = true, .Resist = {0, 0, 0, 0, 0, 0.3},
        .Intents = {Attack(3), salts(2, 0.2), whisper(2, 1.8),
            {.Kind = IntentKind::Cast, .CastTicks = 30, .Multiplier = 1, .Key = "Wezwanie Służby",
                .Weight = 1, .Summon = {"footman", "footman"}}}});
    // Enraged, the blow drops from 18 ticks to 13, the thrust from 24 to 17 and the guard from 6
    // to 4, still above the floor of 3. A guard of 20 ticks just covers the 18-tick blow that
    // follows it. His phases only add guests, so he fights on through them.
    out.push_back({.Id = "count_grot", .PolishName = "Hrabia Grot", .Rank = Boss, .HpScale = 31,
        .AtkScale = 1.9, .AttackTicks = 18, .WindupTicks = 4, .Riposte = 2, .EnrageBelow = 0.3,
        .EnrageSpeed = 0.7,
        .Phases = {{.Below = 0.66, .Key = "Bal Domu", .Summon = {"footman", "footman"}},
            {.Below = 0.33, .Key = "Bal Domu", .Summon = {"house_medium", "greyhound", "greyhound"}}},
        .Intents = {Attack(4), guard(2, 20),
            {.Kind = IntentKind::Heavy, .CastTicks = 24, .Multiplier = 3.2, .Key = "Pchnięcie Hrabiego",
                .Weight = 3}}});
}

// clang-format on

// Definitions live in a deque so that a pointer handed out survives a later Register.
struct Table {
    // The order of the regions matters only if two rows share an id, when the later one would win.
    Table() {
        std::vector<EnemyDef> defs;
        Alleys(defs);
        Sewers(defs);
        Docks(defs);
        Factories(defs);
        Necropolis(defs);
        Manor(defs);
        // The vector may move its rows as it grows, which does no harm because no pointer is taken
        // until Add has placed the row in Store.
        for (EnemyDef& d : defs)
            Add(std::move(d));
    }

    // Guards Store and ById together. Add does not take it: the constructor runs before the table
    // can be shared, and Register already holds it. A shared_mutex cannot be locked twice by one
    // thread.
    std::shared_mutex Lock;
    // A replaced row stays here with nothing in ById pointing to it, so the deque grows with each
    // Register.
    std::deque<EnemyDef> Store;
    // The transparent comparison lets Get search with a string_view without building a string.
    std::map<std::string, const EnemyDef*, std::less<>> ById;

    void Add(EnemyDef def) {
        if (def.Model.empty())
            def.Model = def.Id;
        // def is empty after the move, so the index must take its key from the stored row.
        const EnemyDef& stored = Store.emplace_back(std::move(def));
        // Assigning through the brackets points an id already present at the new row, where insert
        // would keep the old one.
        ById[stored.Id] = &stored;
    }
};

// The local static is built on the first call, and other threads calling at that moment wait until
// it is complete.
Table& Instance() {
    static Table table;
    return table;
}

} // namespace

// The pointer is used after the lock is released, which works because rows stay in place and
// unchanged. An edit to a stored row would break that for every running fight.
const EnemyDef* Get(std::string_view id) {
    Table& t = Instance();
    std::shared_lock lock(t.Lock);
    auto it = t.ById.find(id);
    return it == t.ById.end() ? nullptr : it->second;
}

// Instance builds the full table before this row goes in, so even the earliest Register replaces a
// built-in enemy and is not overwritten by it. Units already holding the old definition keep it,
// and later calls to Get see the new one.
void Register(EnemyDef def) {
    Table& t = Instance();
    std::unique_lock lock(t.Lock);
    t.Add(std::move(def));
}

// Returns a copy made under the lock, so the caller can walk it freely. A later Register does not
// show in it, but its pointers stay valid.
std::map<std::string, const EnemyDef*, std::less<>> All() {
    Table& t = Instance();
    std::shared_lock lock(t.Lock);
    return t.ById;
}

} // namespace Taluma::Core::Combat::EnemyDB
