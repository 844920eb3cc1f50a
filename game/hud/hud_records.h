// The plain view records that the in-fight interface draws. The presenter fills them, the
// briefing and the fight's end hang their cards on them, and the HUD only reads them (it may
// lower an enemy's anchor to keep its plate under the boss bar).
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/values.h"

namespace Taluma::Game::Hud {

// Same member names and values as the rules core's enumerations; the presenter converts by value.
enum class IntentKind : int32_t { None = 0, Attack = 1, Heavy = 2, Cast = 3, Buff = 4, Heal = 5 };
enum class StatusKind : int32_t { Burn = 0, Acid = 1, Frost = 2, Shock = 3, Bleed = 4, Stun = 5, Curse = 6 };
enum class FloatKind : int32_t {
    Damage = 0,
    Crit = 1,
    Heal = 2,
    Dodge = 3,
    Resist = 4,
    Notice = 5,
    Hurt = 6,
    Dot = 7,
    Weak = 8,
    Skill = 9,
    Big = 10,
};

struct HudSkill {
    Core::Text Icon; // skill id and sprite name; empty = no skill in the slot
    Core::Text Name; // tooltip title; empty = no tooltip
    int Cost = 0;
    float Cooldown = 0;    // seconds left
    float CooldownMax = 0; // seconds
    float Charge = 0;      // ultimate only, 0..1
    float Pressed = 0;     // press feedback, falls by 1 per real second
    float Used = 0;        // glow after firing, falls by 3 per real second
    bool Garda = false;
    Core::Text IntoGuard = Core::Text::Null(); // set: this skill would strike into a guard
    Core::Text Tip;
};

struct HudEnemy {
    int Id = 0;
    Core::Text Name;
    float Hp = 0;
    float MaxHp = 0;
    float Shield = 0;
    IntentKind Intent = IntentKind::None;
    bool Unavoidable = false;
    Core::Text Rank = Core::Text::Null();
    float Cast = 0; // 0..1; 0 = no cast bar
    float LandsIn = 0;
    Core::Text CastName;
    std::vector<StatusKind> Statuses;
    float StunLeft = 0;
    float Guard = 0;
    float GuardMax = 0;
    bool GuardCast = false;
    glm::vec2 Anchor{0, 0}; // viewport point of the plate's bottom centre
    glm::vec2 Body{0, 0};   // viewport point of the body centre
    bool Targeted = false;
    bool Elite = false;
    bool Boss = false;
    bool Visible = true;
    float HitPulse = 0;

    // Canvas units; the presenter keeps plates apart with it.
    float PlateHeight() const {
        float h = 30;
        if (Cast > 0) {
            h = CastName.empty() ? 60.0f : 88.0f;
        }
        if (!Statuses.empty() || StunLeft > 0 || Guard > 0) {
            h += 32;
        }
        if (Elite) {
            h += 36;
        }
        return h;
    }
};

struct HudBoss {
    int Id = 0;
    Core::Text Name;
    float Hp = 0;
    float MaxHp = 1;
    float Shield = 0;
    std::vector<float> Marks; // health fractions of phase changes, highest first
    std::vector<Core::Text> MarkNames;
    bool Away = false;
    float HitPulse = 0;
};

struct HudLesson {
    bool Held = false;
    float Praise = 0; // real seconds of praise left
};

struct HudRule {
    Core::Text Id; // its icon is "rift_" + Id
    Core::Text Name;
    Core::Text Text;
    bool Boon = false;
};

struct HudRift {
    std::shared_ptr<HudRule> Curse;
    std::shared_ptr<HudRule> Boon;
    float GoldSeconds = 0;
    float SilverSeconds = 0;
};

struct HudThreat {
    IntentKind Kind = IntentKind::None;
    Core::Text Text;
    Core::Text Icon;
};

struct HudChip {
    Core::Text Icon;
    Core::Text Text;
};

struct HudBoost {
    Core::Text Id;
    Core::Text Word;
};

struct HudElixir {
    Core::Text Id;
    Core::Text Name;
    Core::Text Against;
    Core::Text Chance;
    Core::Text Button;
    int Stock = 0;
    double Value = 0;
    bool Helps = false;
    bool Chosen = false;
    bool CanAct = false;
};

struct HudIntro {
    Core::Text Region{""};
    Core::Text Stage{""};
    Core::Text Tag = Core::Text::Null();
    bool Boss = false;
    Core::Text Epithet = Core::Text::Null();
    int Level = 0;
    int HeroLevel = 0;
    float WinChance = -1;
    int Stars = 0;
    float ParSeconds = 0;
    std::vector<Core::Text> Waves;
    std::vector<HudThreat> Threats;
    std::vector<HudChip> Incoming;
    std::vector<HudChip> Weak;
    std::vector<HudChip> Strong;
    int64_t Xp = 0;
    int64_t Gold = 0;
    Core::Text Loot;
    int LootRarity = -1;
    Core::Text LootNote = Core::Text::Null();
    int Marks = -1; // -1: light the first Stars; else bit i lights star i
    int Moc = 0;
    int RecommendedMoc = 0;
    std::vector<HudBoost> Boosts;
    Core::Text Advice = Core::Text::Null();
    Core::Text AdviceIcon;
    Core::Text Elixir = Core::Text::Null();
    Core::Text ElixirIcon;
    Core::Text ElixirButton;
    bool ElixirMore = false;
    // Null until the list is built; an empty list is a built list with no rows.
    std::optional<std::vector<HudElixir>> ElixirChoices;
    Core::Text ElixirWithout;
    int Version = 0;
};

struct HudLoot {
    Core::Text Icon;
    int Rarity = 0;
    int Level = 0;
    bool Better = false;
    int Uid = 0;
};

struct HudRiftResult {
    int Medal = 0; // 0 none, 1 bronze, 2 silver, 3 gold
    float GoldSeconds = 0;
    float SilverSeconds = 0;
    bool Settled = false;
    int Held = 0;
    int64_t Materials = 0;
    bool Best = false;
    int Rank = 0; // below 1: no place line
    int Entries = 0;
    int TriesLeft = 0;
};

struct HudReport {
    struct Line {
        Core::Text Name;
        int64_t Amount = 0;
        float Share = 0;
    };
    std::vector<Line> Dealt;
    std::vector<Line> Taken;
    int64_t DealtTotal = 0;
    int64_t TakenTotal = 0;
    float Seconds = 0;
    Core::Text Facts;
};

struct HudResult {
    bool Won = false;
    int Stars = 0;
    float Seconds = 0;
    bool NoPotions = false;
    bool InTime = false;
    int64_t Xp = 0;
    int64_t Gold = 0;
    int Items = 0;
    int64_t Salvaged = 0;
    Core::Text Mastery;
    std::vector<HudLoot> Loot;
    Core::Text LevelUp = Core::Text::Null();
    Core::Text Quests;
    Core::Text NewOutfit = Core::Text::Null();
    Core::Text NewOutfitId;
    std::vector<Core::Text> Hints;
    std::shared_ptr<HudRiftResult> Rift;
    bool Unsaved = false;
    Core::Text Next;
    int LootVersion = 0;
    std::vector<HudBoost> Boosts;
    std::shared_ptr<HudReport> Report;
};

struct HudState {
    Core::Text StageName;
    int Wave = 0;
    int Waves = 3;
    bool BossWave = false;
    std::shared_ptr<HudBoss> Boss;
    std::shared_ptr<HudLesson> Lesson;
    Core::Text TonicTip = Core::Text::Null();
    Core::Text Elixir = Core::Text::Null();
    Core::Text ElixirTip = Core::Text::Null();
    float Elapsed = 0;
    float ParSeconds = 0;
    int Speed = 1;
    bool CanSpeedUp = false;
    float Hp = 0;
    float MaxHp = 1;
    float Shield = 0;
    float Zeal = 0;
    float ZealMax = 100;
    int Ammo = 0;
    int AmmoMax = 6;
    float Reload = 0;
    float ReloadMax = 1.5f;
    float HotDrum = 0;
    std::vector<StatusKind> HeroStatuses;
    bool Garda = false;
    float GardaLeft = 0;
    float GardaMax = 4;
    bool HasGarda = false;
    int Wounds = 0;
    int WoundsMax = 0;
    std::array<HudSkill, 4> Skills;
    HudSkill Ultimate;
    std::array<int, 2> PotionCounts{0, 0};
    std::array<std::string, 2> PotionIcons{"icon_health_tonic", "icon_zeal_elixir"};
    float PotionCooldown = 0;
    float PotionCooldownMax = 8;
    float DodgeCooldown = 0;
    float DodgeCooldownMax = 3;
    bool DodgeWindow = false;
    float Danger = 0;
    float HurtPulse = 0;
    bool Auto = false;
    std::shared_ptr<HudRift> Rift;
    std::vector<HudEnemy> Enemies;
    std::shared_ptr<HudIntro> Intro;
    std::shared_ptr<HudResult> Result;
};

} // namespace Taluma::Game::Hud
