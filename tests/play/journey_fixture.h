// The journey's bench: a data folder and keyring that outlive one game, the hand-driven clock,
// and games started on them, offline or against a server in this process.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

#include "app/game/game_app.h"
#include "engine/platform/clock.h"
#include "game/flow/game_flow.h"
#include "game/net/net_client.h"
#include "game/shell/frame/shell_ui.h"
#include "tests/engine/platform/fake_keyring.h"
#include "tests/play/patient_link.h"
#include "tests/play/play_server.h"
#include "tests/play/presses.h"
#include "tests/support/temp_folder.h"

namespace Taluma::App::Testing {

// What a restart must keep of the hero.
inline void ExpectKept(const Core::Game::CharacterState& before, const Core::Game::CharacterState& after) {
    EXPECT_EQ(after.Name, before.Name);
    EXPECT_EQ(after.Level, before.Level);
    EXPECT_EQ(after.Xp, before.Xp);
    EXPECT_EQ(after.HighestStage, before.HighestStage);
    EXPECT_EQ(after.StageStars, before.StageStars);
    EXPECT_EQ(after.Inventory, before.Inventory);
    EXPECT_EQ(after.Equipped, before.Equipped);
    EXPECT_EQ(after.Stats, before.Stats);
    EXPECT_EQ(after.Quests, before.Quests);
    EXPECT_EQ(after.Rift, before.Rift);
    EXPECT_EQ(after.Chronicle.HandDodges, before.Chronicle.HandDodges);
}

struct JourneyBench {
    static constexpr double Frame = 1.0 / 30;
    // The offline game's calendar starts here (29 December 2026, 10:00 UTC) and moves with the
    // bench's clock, so that no day turns over by chance during a journey.
    static constexpr int64_t StartMs = 1798538400000;

    std::filesystem::path Folder;
    Engine::Testing::FakeKeyringState Keyring;
    Engine::ManualClock Clock;
    std::unique_ptr<PlayServer> Server;
    // Where the game goes instead of the server's own address (a relay in between).
    std::string ServerUrl;
    std::unique_ptr<GameApp> Game;
    std::unique_ptr<Hands> Play;
    // How long (real time) a frame waits for the server while the game waits for an answer.
    // Zero lets the game's clock run on meanwhile, as the monkey wants on its bad network.
    std::chrono::milliseconds Patience{3000};
    // The offline fights' seeds, counted on across restarts.
    uint64_t NextSeed = 7;
    PatientLink Link;

    explicit JourneyBench(const std::string& name) : Folder(Taluma::Testing::FreshFolder(name)) {
        std::filesystem::create_directories(Folder / "server");
    }
    ~JourneyBench() {
        Close();
        Server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }

    void StartServer(const Server::Options& options = PlayServer::Quick()) {
        Server = std::make_unique<PlayServer>(Folder / "server", options);
    }

    // A game on the bench's folder and keyring: online when a server runs, else offline.
    Hands& Open(const std::string& language = "pl") {
        Close();
        GameSetup setup;
        setup.Options.Offline = Server == nullptr;
        if (Server)
            setup.Options.ServerUrl = ServerUrl.empty() ? Server->Url() : ServerUrl;
        setup.Options.DataDir = Folder / "game";
        setup.Window = {.Headless = true, .Width = 540, .Height = 960};
        setup.Keyring = std::make_unique<Engine::Testing::FakeKeyring>(Keyring);
        setup.Sound = false;
        setup.Seed = 7;
        setup.Language = language;
        setup.LocalClock = [this] { return StartMs + std::llround(Clock.Now() * 1000); };
        setup.FightSeeds = [this] { return NextSeed++; };
        if (Server)
            setup.Connect = Link.Factory();
        Game = std::make_unique<GameApp>(std::move(setup), Clock);
        Play = std::make_unique<Hands>(*Game, Clock, Frame);
        if (Server) {
            Play->AfterFrame = [this] {
                // The server keeps the game's time; the socket gets a moment to carry replies,
                // a longer one while the game waits for the server.
                Server->Advance(Frame);
                const auto* net = Game->Flow().Net();
                const bool waiting =
                    net && (net->State() != Taluma::Game::Net::NetClient::Phase::Ready || net->Awaiting());
                if (waiting && Patience.count() > 0)
                    Link.Await(Patience);
                else
                    std::this_thread::sleep_for(std::chrono::microseconds(waiting ? 2000 : 200));
            };
            // Connecting, or a request unanswered: the server has the next move.
            Play->Waiting = [this] {
                using Phase = Taluma::Game::Net::NetClient::Phase;
                const auto* net = Game->Flow().Net();
                return net && (net->State() == Phase::Connecting ||
                               (net->State() == Phase::Ready && net->Awaiting()));
            };
        }
        return *Play;
    }

    // The hero as the game holds it now.
    Core::Game::CharacterState Hero() const {
        auto* game = Game->Flow().Game();
        if (game == nullptr || !game->Character())
            return {};
        return *game->Character();
    }

    // From the map: the stage's fight button, the briefing's fight, the dodge lesson's seal
    // whenever it asks, up to the result panel. The result's title, empty when none came.
    std::string FightNextStage(int* lessons = nullptr) {
        Hands& hands = *Play;
        if (!hands.WaitForPart("WALCZ ", 10) || !hands.PressPart("WALCZ "))
            return "";
        if (!hands.WaitFor("Walcz", 10) || !hands.Press("Walcz"))
            return "";
        const bool ended = hands.Until(
            [&] {
                if (hands.Shown("Mocny cios!") && hands.Press("Dodge") && lessons)
                    ++*lessons;
                return hands.Find("Next") != nullptr;
            },
            300);
        if (!ended)
            return "";
        return hands.Shown("Zwycięstwo") ? "won" : hands.Shown("Porażka") ? "lost" : "ended";
    }

    // Changes the hero as the server stores it, while no game plays it: the seam that lets a
    // prepared hero skip the grind.
    void Prepare(int32_t heroId, const std::function<void(Core::Game::CharacterState&)>& change) {
        // The closed game's socket reaches the server in its own time.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Server->Call([&](Server::GameServer& s) {
            auto hero = s.Store().LoadCharacter(heroId);
            ASSERT_TRUE(hero);
            change(*hero);
            s.Store().SaveCharacter(*hero);
        });
    }

    // Quits the game as a player would leave it: its settings saved, the scene gone.
    void Close() {
        if (!Game)
            return;
        Game->Leave();
        Play.reset();
        Game.reset();
    }
};

} // namespace Taluma::App::Testing
