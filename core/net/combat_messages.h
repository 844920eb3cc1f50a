// Fights on the server and the daily rift: starting, commands, pushed batches and the end.
#pragma once

#include "core/net/net_message.h"
#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Net {

struct StartStageMsg : Request {
    // The elixir the hero takes in, or null.
    Core::Text Elixir;
    int32_t Stage = 0;

    TALUMA_WIRE(StartStageMsg, "Taluma.Core.Net", Elixir, Stage)
};

// Today's rift.
struct StartRiftMsg : Request {
    TALUMA_WIRE(StartRiftMsg, "Taluma.Core.Net")
};

struct CombatStartMsg : Reply {
    bool CanSpeedUp = false;
    int32_t FightId = 0;
    Combat::CombatSetup Setup;

    TALUMA_WIRE(CombatStartMsg, "Taluma.Core.Net", CanSpeedUp, FightId, Setup)
};

// Sent without a reply.
struct CombatCommandMsg : NetMessage {
    Combat::CombatCommand Command;
    int32_t FightId = 0;

    TALUMA_WIRE(CombatCommandMsg, "Taluma.Core.Net", Command, FightId)
};

// A batch of the running fight. The hero's frame is left out when it did not change.
struct CombatEventsMsg : NetMessage {
    List<Combat::CombatEvent> Events = List<Combat::CombatEvent>::Empty();
    int32_t FightId = 0;
    std::optional<Combat::HeroFrame> Hero;
    // The fight tick the batch reaches.
    int32_t Tick = 0;

    TALUMA_WIRE(CombatEventsMsg, "Taluma.Core.Net", Events, FightId, Hero, Tick)
};

// Abandon the fight.
struct LeaveCombatMsg : Request {
    TALUMA_WIRE(LeaveCombatMsg, "Taluma.Core.Net")
};

struct RiftPeekMsg : Request {
    TALUMA_WIRE(RiftPeekMsg, "Taluma.Core.Net")
};

// One row of the rift's board.
struct RiftScore {
    int32_t Level = 0;
    Core::Text Name;
    Core::Items::WeaponPath Path = Core::Items::WeaponPath::Sabre;
    int32_t Rank = 0;
    int32_t Ticks = 0;
    // This row is the player.
    bool You = false;

    TALUMA_WIRE(RiftScore, "Taluma.Core.Net", Level, Name, Path, Rank, Ticks, You)
    friend bool operator==(const RiftScore&, const RiftScore&) = default;
};

struct RiftStatusMsg : Reply {
    int32_t BestTicks = 0;
    int32_t Day = 0;
    // Entries on today's board.
    int32_t Entries = 0;
    Combat::RiftMedal Medal = Combat::RiftMedal::None;
    int32_t Rank = 0;
    int64_t ServerTimeMs = 0;
    int32_t Tier = 0;
    List<RiftScore> Top = List<RiftScore>::Empty();
    int32_t TriesLeft = 0;

    TALUMA_WIRE(RiftStatusMsg, "Taluma.Core.Net", BestTicks, Day, Entries, Medal, Rank, ServerTimeMs, Tier,
                Top, TriesLeft)
};

// How a rift run went, with the rift's status after it.
struct RiftResult {
    bool Best = false;
    int32_t Day = 0;
    Combat::RiftMedal Held = Combat::RiftMedal::None;
    int64_t Materials = 0;
    Combat::RiftMedal Medal = Combat::RiftMedal::None;
    int32_t ParTicks = 0;
    std::optional<RiftStatusMsg> Status;

    TALUMA_WIRE(RiftResult, "Taluma.Core.Net", Best, Day, Held, Materials, Medal, ParTicks, Status)
};

// The answer to leaving a fight, or sent unasked (request id 0) when a fight ends.
struct CombatEndMsg : Reply {
    std::optional<Game::CharacterState> Character;
    int32_t FightId = 0;
    int64_t Gold = 0;
    List<Core::Items::ItemState> Items = List<Core::Items::ItemState>::Empty();
    int32_t LevelsGained = 0;
    int32_t MasteryGained = 0;
    Core::Items::WeaponPath MasteryPath = Core::Items::WeaponPath::Sabre;
    List<Core::Text> NewOutfits = List<Core::Text>::Empty();
    // A new stage was opened.
    bool NewStage = false;
    List<Core::Text> QuestsDone = List<Core::Text>::Empty();
    // Null for a campaign fight.
    std::optional<RiftResult> Rift;
    int64_t Salvaged = 0;
    int32_t Stars = 0;
    int32_t Ticks = 0;
    bool Unsaved = false;
    bool Won = false;
    int64_t Xp = 0;

    TALUMA_WIRE(CombatEndMsg, "Taluma.Core.Net", Character, FightId, Gold, Items, LevelsGained, MasteryGained,
                MasteryPath, NewOutfits, NewStage, QuestsDone, Rift, Salvaged, Stars, Ticks, Unsaved, Won, Xp)
};

} // namespace Taluma::Core::Net
