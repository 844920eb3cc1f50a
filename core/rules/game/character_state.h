// The whole saved state of one hero and the small records that travel inside it.
#pragma once

#include "core/rules/combat/combat_records.h"
#include "core/rules/items/item_types.h"

namespace Taluma::Core::Game {

// Defines the plain records that make up one hero's state, along with the character list entry and
// the market listing. CharacterState holds the smaller records as members, and the rules change
// their fields directly, so limits are kept by those rules and not by the types. Every record
// lists its fields for the wire macro and has a defaulted equality: a new field joins the
// comparison by itself, but has to be added to the macro's list by hand.
struct IdleChestState {
    int64_t FillingSinceMs = 0;
    int64_t BankedXp = 0;
    int64_t BankedGold = 0;
    int32_t BankedMinutes = 0;
    int32_t FastLootDay = 0;
    int32_t FastLootUsed = 0;

    TALUMA_WIRE(IdleChestState, "Taluma.Core.Game", FillingSinceMs, BankedXp, BankedGold, BankedMinutes,
                FastLootDay, FastLootUsed)
    friend bool operator==(const IdleChestState&, const IdleChestState&) = default;
};

struct QuestProgress {
    Text Id;
    Text Arg;
    int32_t Target = 0;
    int32_t Count = 0;
    bool Claimed = false;

    // Overshooting counts as done, so 7 of 5 passes. Claimed plays no part, and a target left at 0
    // is done from the start.
    bool IsDone() const { return Count >= Target; }

    TALUMA_WIRE(QuestProgress, "Taluma.Core.Game", Id, Arg, Target, Count, Claimed)
    friend bool operator==(const QuestProgress&, const QuestProgress&) = default;
};

struct QuestState {
    int32_t Day = 0;
    List<QuestProgress> Quests = List<QuestProgress>::Empty();
    int32_t Rerolls = 0;
    bool Casket = false;
    List<Text> Seen = List<Text>::Empty();

    TALUMA_WIRE(QuestState, "Taluma.Core.Game", Day, Quests, Rerolls, Casket, Seen)
    friend bool operator==(const QuestState&, const QuestState&) = default;
};

// A line of the bestiary. Chronicle::Fight adds it with a count of 1 at the first kill of that
// enemy and raises it after that.
struct KillCount {
    Text Id;
    int32_t Count = 0;

    TALUMA_WIRE(KillCount, "Taluma.Core.Game", Id, Count)
    friend bool operator==(const KillCount&, const KillCount&) = default;
};

// Running totals, raised by the functions in Chronicle. A rift run goes into RiftRuns alone, so
// wins and losses describe the other fights.
struct ChronicleState {
    int32_t Wins = 0;
    int32_t Losses = 0;
    int32_t RiftRuns = 0;
    // Sum of simulation ticks of 100 ms each: 36000 make an hour of fighting.
    int64_t FightTicks = 0;
    // Includes elites, bosses and kills that came without a definition, so it can exceed the sum
    // of the bestiary.
    int32_t Kills = 0;
    int32_t EliteKills = 0;
    int32_t BossKills = 0;
    List<KillCount> Bestiary = List<KillCount>::Empty();
    int32_t HandDodges = 0;
    int64_t XpEarned = 0;
    // Counts income only: brewing lowers the character's Gold but leaves this total alone.
    int64_t GoldEarned = 0;
    int64_t MaterialsEarned = 0;
    // Indexed by rarity value. Chronicle::Of rebuilds the array if it arrives null or with another
    // length.
    Array<int32_t> ItemsFound = Array<int32_t>(5, 0);
    int32_t ChestsClaimed = 0;
    int32_t FastLoots = 0;
    int32_t QuestsDone = 0;
    int32_t Caskets = 0;
    int32_t Upgrades = 0;
    // Kept apart from Upgrades, so the number of attempts is the sum of the two.
    int32_t UpgradesFailed = 0;
    int32_t ElixirsBrewed = 0;
    int32_t ElixirsDrunk = 0;
    int32_t Transmutes = 0;
    int32_t RiftGolds = 0;

    TALUMA_WIRE(ChronicleState, "Taluma.Core.Game", Wins, Losses, RiftRuns, FightTicks, Kills, EliteKills,
                BossKills, Bestiary, HandDodges, XpEarned, GoldEarned, MaterialsEarned, ItemsFound,
                ChestsClaimed, FastLoots, QuestsDone, Caskets, Upgrades, UpgradesFailed, ElixirsBrewed,
                ElixirsDrunk, Transmutes, RiftGolds)
    friend bool operator==(const ChronicleState&, const ChronicleState&) = default;
};

struct PassiveRank {
    Text Node;
    int32_t Rank = 0;

    TALUMA_WIRE(PassiveRank, "Taluma.Core.Game", Node, Rank)
    friend bool operator==(const PassiveRank&, const PassiveRank&) = default;
};

// Alchemy::Add and Alchemy::Clean keep one line per elixir with a count from 1 to 10; an elixir
// that has run out has no line at all.
struct ElixirStock {
    Text Id;
    int32_t Count = 0;

    TALUMA_WIRE(ElixirStock, "Taluma.Core.Game", Id, Count)
    friend bool operator==(const ElixirStock&, const ElixirStock&) = default;
};

// What the idle chest holds or pays.
struct ChestContents {
    int32_t Minutes = 0;
    int64_t Xp = 0;
    int64_t XpFull = 0;
    int64_t Gold = 0;
    bool Full = false;

    TALUMA_WIRE(ChestContents, "Taluma.Core.Game", Minutes, Xp, XpFull, Gold, Full)
    friend bool operator==(const ChestContents&, const ChestContents&) = default;
};

// The defaults describe a new level 1 hero. The array lengths hold only for a character created
// here; one that was received goes through CharacterFit::Pad before anything indexes it.
struct CharacterState {
    int32_t Id = 0;
    int32_t WorldId = 0;
    Text Name;
    int32_t Level = 1;
    int64_t Xp = 0;
    int64_t Gold = 0;
    // Indexed by Items::Stat. Stats::Get reads 0 past the end, and Stats::Allocate lengthens a
    // short array before raising it.
    Array<int32_t> Stats = NewStats();
    // Stats::Allocate takes from here exactly what it adds to Stats, and refuses a request larger
    // than this.
    int32_t UnspentPoints = 0;
    // Also opens the alchemist, at 20, and each recipe at its own stage.
    int32_t HighestStage = 0;
    IdleChestState Chest;
    bool Female = false;
    Text Outfit = "worker";
    Array<int32_t> OutfitColors = Array<int32_t>(4, -1);
    Array<int32_t> StageStars = Array<int32_t>::Empty();
    Array<int32_t> StageMarks = Array<int32_t>::Empty();
    List<Items::ItemState> Inventory = List<Items::ItemState>::Empty();
    Array<int32_t> Equipped = Array<int32_t>(9, 0);
    // Starts above 0, the value Equipped holds by default and is padded with.
    int32_t NextItemUid = 1;
    List<Combat::PathLoadout> Loadouts = List<Combat::PathLoadout>::Empty();
    int64_t Materials = 0;
    int32_t AutoSalvage = -1;
    // Shares its path index with PathMasteryXp, so the two must keep the same length and order. A
    // path starts at 1 here and at 0 there.
    Array<int32_t> PathMastery = Array<int32_t>(6, 1);
    Array<int64_t> PathMasteryXp = Array<int64_t>(6, 0);
    List<Combat::SkillRule> SkillRules = List<Combat::SkillRule>::Empty();
    List<PassiveRank> Passives = List<PassiveRank>::Empty();
    int32_t BossesWithoutLegendary = 0;
    Combat::RiftState Rift;
    QuestState Quests;
    ChronicleState Chronicle;
    List<ElixirStock> Elixirs = List<ElixirStock>::Empty();

    // The 5 repeats GameRules::StartingStatValue, which is declared further down and which Pad
    // uses to fill missing attributes; the two have to change together.
    static Array<int32_t> NewStats() { return Array<int32_t>(6, 5); }

    TALUMA_WIRE(CharacterState, "Taluma.Core.Game", Id, WorldId, Name, Level, Xp, Gold, Stats, UnspentPoints,
                HighestStage, Chest, Female, Outfit, OutfitColors, StageStars, StageMarks, Inventory,
                Equipped, NextItemUid, Loadouts, Materials, AutoSalvage, PathMastery, PathMasteryXp,
                SkillRules, Passives, BossesWithoutLegendary, Rift, Quests, Chronicle, Elixirs)
    friend bool operator==(const CharacterState&, const CharacterState&) = default;
};

// The hero as an account's character list shows it.
struct CharacterSummary {
    int32_t Id = 0;
    int32_t WorldId = 0;
    Text Name;
    int32_t Level = 0;
    bool Female = false;
    Text Outfit;
    // Null until filled, unlike the four entries of a new character; Of copies the hero's array as
    // it stands.
    Array<int32_t> OutfitColors = Array<int32_t>::Null();
    int32_t HighestStage = 0;
    Items::WeaponPath Path = Items::WeaponPath::Sabre;

    // The summary of a hero, with a copy of its colours and the path of its worn weapon.
    static CharacterSummary Of(const CharacterState& c);

    TALUMA_WIRE(CharacterSummary, "Taluma.Core.Game", Id, WorldId, Name, Level, Female, Outfit, OutfitColors,
                HighestStage, Path)
    friend bool operator==(const CharacterSummary&, const CharacterSummary&) = default;
};

// The written-out numbers keep each state's value when another is inserted between them.
enum class ListingState : int32_t { Open = 0, Sold = 1, Withdrawn = 2, Done = 3 };
TALUMA_WIRE_ENUM(ListingState, "Taluma.Core.Game")

enum class MarketSort : int32_t { Cheapest = 0, Newest = 1, Gain = 2 };
TALUMA_WIRE_ENUM(MarketSort, "Taluma.Core.Game")

// One offer on the market. A listing may arrive without an item; readers skip those.
struct MarketListing {
    int64_t Id = 0;
    int32_t SellerId = 0;
    Text Seller;
    std::optional<Items::ItemState> Item;
    int64_t Price = 0;
    int64_t ListedMs = 0;
    int64_t ExpiresMs = 0;
    ListingState State = ListingState::Open;
    int64_t SoldMs = 0;
    int32_t BuyerId = 0;

    TALUMA_WIRE(MarketListing, "Taluma.Core.Game", Id, SellerId, Seller, Item, Price, ListedMs, ExpiresMs,
                State, SoldMs, BuyerId)
    friend bool operator==(const MarketListing&, const MarketListing&) = default;
};

// Account-wide constants.
namespace GameRules {
inline constexpr int LevelCap = 60;
inline constexpr int StatPointsPerLevel = 5;
inline constexpr int StartingStatValue = 5;
inline constexpr int StagesPerRegion = 20;
inline constexpr int MaxCharactersPerAccount = 3;

// Whether a typed name is the hero's name, ignoring letter case and runs of spaces (only the
// space character separates words). Never true for an empty name.
bool SameName(std::string_view typed, const Text& name);
// Lower-cases UTF-8 text in the scripts a name can be written in; stray bytes pass unchanged.
std::string LowerUtf8(std::string_view s);
} // namespace GameRules

} // namespace Taluma::Core::Game
