// One connection's state and its fight, shared by the server's request handlers.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/rift.h"
#include "server/game_server.h"

namespace Taluma::Server {

struct GameServer::RunningFight {
    int32_t Id = 0;
    // A rift run keeps its day, its rules and the level it was fought at.
    std::optional<Core::Combat::RiftDef> Rift;
    int32_t RiftDay = 0;
    int32_t RiftLevel = 0;
    int32_t ParTicks = 0;
    std::unique_ptr<Core::Combat::CombatSim> Sim;
    int32_t Stage = 0;
    bool CanSpeedUp = false;
    int Speed = 1;
    // Absolute deadline of the next step, so late steps never stretch the fight.
    int64_t NextMs = 0;
    // Refilled and sent at every step; its event list goes back to the simulation at each take,
    // so a step allocates no buffers.
    Core::Net::CombatEventsMsg Batch;
};

struct GameServer::Conn {
    ConnId Id = 0;
    bool Hello = false;
    bool Closed = false;
    int64_t AccountId = 0; // 0 while signed out
    std::optional<Core::Game::CharacterState> Character;
    std::unique_ptr<RunningFight> Fight;
    // Listings sold while this seller was in a fight, paid when it ends.
    bool SalesWaiting = false;
    // Password work is out for this connection; what it sends meanwhile waits here.
    bool Waiting = false;
    std::deque<std::vector<uint8_t>> Ahead;
    // Held while the connection is open; password work started for it is skipped once gone.
    std::shared_ptr<int> Present = std::make_shared<int>(0);
};

// Password work done on other threads, waiting for the session thread.
struct GameServer::Finished {
    struct Answer {
        ConnId Conn = 0;
        int32_t RequestId = 0;
        Then Rest;
    };
    std::mutex Lock;
    std::vector<Answer> Done;
    std::function<void()> Wake;
};

} // namespace Taluma::Server
