// A shorter journey, offline: a first start to the map, played by presses alone.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game/game_app.h"
#include "engine/platform/clock.h"
#include "game/shell/frame/shell_ui.h"
#include "tests/engine/platform/fake_keyring.h"
#include "tests/play/presses.h"

namespace Taluma::App::Testing {
namespace {

namespace fs = std::filesystem;

TEST(JourneyOffline, FirstStartReadsTheLetterAndReachesTheMap) {
    const fs::path folder = fs::temp_directory_path() / ("taluma-journey-" + std::to_string(getpid()));
    fs::remove_all(folder);
    Engine::Testing::FakeKeyringState keyring;
    {
        Engine::ManualClock clock;
        GameSetup setup;
        setup.Options.Offline = true;
        setup.Options.DataDir = folder;
        setup.Window = {.Headless = true, .Width = 540, .Height = 960};
        setup.Keyring = std::make_unique<Engine::Testing::FakeKeyring>(keyring);
        setup.Sound = false;
        setup.Seed = 7;
        setup.Language = "pl";
        GameApp game(std::move(setup), clock);
        Hands hands(game, clock);
        // The order's letter opens the first start; the map's fight button waits behind it.
        ASSERT_TRUE(hands.WaitFor("Dalej", 5)) << hands.Seen();
        EXPECT_EQ(hands.Find("WALCZ 1-1"), nullptr) << "the letter covers the map";
        ASSERT_TRUE(hands.Press("Dalej"));
        ASSERT_TRUE(hands.WaitFor("WALCZ 1-1", 5)) << hands.Seen();
        game.Leave();
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace Taluma::App::Testing
