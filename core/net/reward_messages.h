// The idle chest and the daily quests' rewards.
#pragma once

#include "core/net/net_message.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Net {

// Claim, fast loot and peek add no field of their own, so only their type tells the three requests
// apart.
struct ChestClaimMsg : Request {
    TALUMA_WIRE(ChestClaimMsg, "Taluma.Core.Net")
};

struct ChestFastLootMsg : Request {
    TALUMA_WIRE(ChestFastLootMsg, "Taluma.Core.Net")
};

// The client computes the chest itself and never sends this.
struct ChestPeekMsg : Request {
    TALUMA_WIRE(ChestPeekMsg, "Taluma.Core.Net")
};

// Also travels inside ChestRewardMsg, where the wire writes it as a presence byte and its fields,
// without a message id.
struct ChestStatusMsg : Reply {
    int32_t CapMinutes = 0;
    Game::ChestContents Contents;
    int32_t FastLootLeft = 0;
    int64_t ServerTimeMs = 0;

    TALUMA_WIRE(ChestStatusMsg, "Taluma.Core.Net", CapMinutes, Contents, FastLootLeft, ServerTimeMs)
};

// The answer to a chest claim or a fast loot.
struct ChestRewardMsg : Reply {
    // When absent, this costs a single zero byte and the reader gets an empty optional.
    std::optional<Game::CharacterState> Character;
    bool Fast = false;
    // Starts empty, not null, and the wire keeps the two apart: an empty list goes as count 0, a
    // null one as -1.
    List<Core::Items::ItemState> Items = List<Core::Items::ItemState>::Empty();
    int32_t LevelsGained = 0;
    int32_t MasteryGained = 0;
    // Reads Sabre when nothing sets it, so the value alone does not show that a path gained
    // mastery.
    Core::Items::WeaponPath MasteryPath = Core::Items::WeaponPath::Sabre;
    Game::ChestContents Reward;
    // Materials from salvaging on its own.
    int64_t Salvaged = 0;
    std::optional<ChestStatusMsg> Status;

    // The order written here does not shape the bytes, because FieldOrder sorts the fields by
    // name; names also feed the fingerprint, so a renamed field affects both.
    TALUMA_WIRE(ChestRewardMsg, "Taluma.Core.Net", Character, Fast, Items, LevelsGained, MasteryGained,
                MasteryPath, Reward, Salvaged, Status)
};

struct QuestClaimMsg : Request {
    Core::Text Id;

    TALUMA_WIRE(QuestClaimMsg, "Taluma.Core.Net", Id)
};

struct QuestRewardMsg : Reply {
    bool Casket = false;
    std::optional<Game::CharacterState> Character;
    Core::Text Id;
    List<Core::Items::ItemState> Items = List<Core::Items::ItemState>::Empty();
    int32_t LevelsGained = 0;
    int32_t MasteryGained = 0;
    Core::Items::WeaponPath MasteryPath = Core::Items::WeaponPath::Sabre;
    Game::ChestContents Reward;
    int64_t Salvaged = 0;

    TALUMA_WIRE(QuestRewardMsg, "Taluma.Core.Net", Casket, Character, Id, Items, LevelsGained, MasteryGained,
                MasteryPath, Reward, Salvaged)
};

} // namespace Taluma::Core::Net
