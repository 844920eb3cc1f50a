// What a fight, an idle-chest claim or a daily-quest claim paid, as the flow and the shell show it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/combat_messages.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Game::Service {

// What a won stage or a rift run paid.
struct StageReward {
    int64_t Xp = 0;
    int64_t Gold = 0;
    int32_t Items = 0;
    int32_t LevelsGained = 0;
    std::vector<Core::Items::ItemState> Loot;
    // Materials from loot salvaged because the bag was full.
    int64_t Salvaged = 0;
    // The win opened the next campaign stage.
    bool NewStage = false;
    Core::Items::WeaponPath MasteryPath = Core::Items::WeaponPath::Sabre;
    int32_t Mastery = 0;
    int32_t MasteryGained = 0;
    // Names of the skills the mastery gain unlocked.
    std::vector<std::string> Unlocked;
};

// The outcome of one fight, raised once by the driver that ran it.
struct FightResult {
    bool Won = false;
    // 0-3 on a stage, 0 in the rift.
    int32_t Stars = 0;
    std::optional<StageReward> Reward;
    std::optional<Core::Net::RiftResult> Rift;
    std::vector<std::string> QuestsDone;
    // The server could not store the result.
    bool Unsaved = false;
    std::vector<std::string> NewOutfits;
};

// What an idle-chest or daily-quest claim paid.
struct ChestReward {
    Core::Game::ChestContents Contents;
    bool Fast = false;
    // The quest id for a quest claim; empty for a chest.
    std::optional<std::string> Quest;
    bool Casket = false;
    std::vector<Core::Items::ItemState> Items;
    int64_t Salvaged = 0;
    int32_t LevelsGained = 0;
    Core::Items::WeaponPath MasteryPath = Core::Items::WeaponPath::Sabre;
    int32_t Mastery = 0;
    int32_t MasteryGained = 0;
    std::vector<std::string> Unlocked;

    // Names of the path's skills whose unlock mastery is above before and at most now, in pool
    // order, then the ultimate's when the gain crossed from 11 or less to 12 or more.
    static std::vector<std::string> UnlockedBetween(Core::Items::WeaponPath path, int32_t before,
                                                    int32_t now);
};

} // namespace Taluma::Game::Service
