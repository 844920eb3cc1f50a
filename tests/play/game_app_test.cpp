// The whole game starts headless, offline, on a hand-driven clock, shows its first screen and
// leaves saving its settings.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game/game_app.h"
#include "engine/platform/clock.h"
#include "game/shell/frame/shell_ui.h"
#include "tests/engine/platform/fake_keyring.h"

namespace Taluma::App {
namespace {

namespace fs = std::filesystem;

TEST(GameApp, StartsOfflineAndLeavesSavingItsSettings) {
    const fs::path folder = fs::temp_directory_path() / ("taluma-game-app-" + std::to_string(getpid()));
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
        setup.Language = "en";
        GameApp game(std::move(setup), clock);
        for (int frame = 0; frame < 120; ++frame) {
            clock.Advance(1.0 / 60);
            game.Step({});
        }
        game.Draw();
        EXPECT_TRUE(game.Shell().Enabled());
        EXPECT_FALSE(game.QuitAsked());
        game.Leave();
        game.Leave();
    }
    EXPECT_FALSE(fs::is_empty(folder));
    fs::remove_all(folder);
}

} // namespace
} // namespace Taluma::App
