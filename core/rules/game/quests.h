// Daily quests: up to three a day, drawn from a stream seeded with the hero and the day so that
// client and server draw the same ones; counted from fights and smith attempts, swapped once a
// day, paid in idle-chest minutes, with a casket for a day claimed whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"
#include "core/rules/rng.h"

namespace Taluma::Core::Combat {
class CombatSim;
}

namespace Taluma::Core::Game {

enum class QuestGoal : int32_t {
    Wins = 0,
    Kills = 1,
    Bounty = 2,
    ThreeStars = 3,
    Elites = 4,
    Rift = 5,
    HandDodges = 6,
    HandUltimates = 7,
    Upgrades = 8
};

struct QuestDef {
    std::string Id;
    QuestGoal Goal = QuestGoal::Wins;
    std::string NamePl;
    std::string TextPl; // "{0}" the target, "{1}" a bounty's enemy
    int32_t Count = 0;  // fixed target; 0 where it is computed
    bool Hand = false;  // needs the player's own hand in the fight
    int32_t From = 0;   // lowest HighestStage at which it can be drawn
    int32_t Weight = 2;

    std::string_view Name() const;
    std::string_view Text() const;
};

// What one finished fight did for quests.
struct FightTally {
    bool Campaign = false;
    bool Won = false;
    bool Elite = false; // an elite or boss stage
    int32_t Stars = 0;
    std::vector<std::string> Kills; // one enemy id per kill
    int32_t HandDodges = 0;
    int32_t HandUltimates = 0;
};

// A day's quests counted: Ready are done and not yet claimed.
struct QuestCount {
    int32_t Done = 0;
    int32_t Claimed = 0;
    int32_t Ready = 0;
};

struct QuestReward {
    std::string Id;
    ChestContents Contents;
    bool Casket = false; // this claim earned the day's casket
};

namespace QuestDB {

inline constexpr std::string_view Wins = "q_wins";
inline constexpr std::string_view Kills = "q_kills";
inline constexpr std::string_view Bounty = "q_bounty";
inline constexpr std::string_view Stars = "q_stars";
inline constexpr std::string_view Elites = "q_elites";
inline constexpr std::string_view Rift = "q_rift";
inline constexpr std::string_view Dodges = "q_dodges";
inline constexpr std::string_view Ultimates = "q_ults";
inline constexpr std::string_view Forge = "q_forge";
inline constexpr int Plain = 2;
inline constexpr int Rare = 1;

// The nine kinds; their order is the candidate order of every draw.
std::span<const QuestDef> All();
const QuestDef* Get(std::string_view id);

} // namespace QuestDB

namespace Quests {

inline constexpr int UnlockStage = 5;
inline constexpr int PerDay = 3;
inline constexpr int RerollsPerDay = 1;
inline constexpr int RewardMinutes = 40;
inline constexpr int Fights = 5;
inline constexpr int Window = 5;

bool Unlocked(const CharacterState& c);
// The day's quests, drawn afresh (and not stored) when the stored ones are of another day.
std::vector<QuestProgress> Of(const CharacterState& c, int32_t day);
void Ensure(CharacterState& c, int32_t day);
int RerollsLeft(const CharacterState& c, int32_t day);
bool CasketPaid(const CharacterState& c, int32_t day);
int Claimable(const CharacterState& c, int32_t day);
QuestCount Count(std::span<const QuestProgress> quests);
// The last five stages up to the next one; the hunt stages are the cleared ones among them.
std::vector<int32_t> WindowStages(const CharacterState& c);
std::vector<int32_t> HuntStages(const CharacterState& c);
// A kill quest's target (no kind) or a bounty's on an enemy kind: five fights' worth.
int32_t Target(const CharacterState& c, std::optional<std::string_view> kind);
std::vector<std::string> BountyKinds(const CharacterState& c);
// The hunt stage holding most of an enemy kind (a later one on a tie); 0 when none does.
int32_t BestStage(const CharacterState& c, std::string_view kind);
std::string Text(const QuestProgress& q);
FightTally Tally(const Combat::CombatSim& sim);
// Counts a fight; returns the ids of the quests it finished. A fight on a new day only stores
// the new day's quests.
std::vector<std::string> Record(CharacterState& c, int32_t day, const FightTally& t);
// Counts one upgrade attempt, successful or not.
std::vector<std::string> RecordUpgrade(CharacterState& c, int32_t day);
ErrorCode Reroll(CharacterState& c, int32_t day, std::string_view id);
ChestContents Pay(const CharacterState& c);
ErrorCode Claim(CharacterState& c, int32_t day, std::string_view id, int levelCap,
                std::optional<QuestReward>& reward);
Items::ItemState CasketItem(Rng& rng, const CharacterState& c, int32_t luck);

} // namespace Quests

} // namespace Taluma::Core::Game
