// The whole game starts headless, offline, on a hand-driven clock, shows its first screen and
// leaves saving its settings; a second game in the same process draws as the first did.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game/game_app.h"
#include "engine/platform/clock.h"
#include "engine/render/image.h"
#include "game/shell/frame/shell_ui.h"
#include "tests/engine/platform/fake_keyring.h"
#include "tests/support/temp_folder.h"

namespace Taluma::App {
namespace {

namespace fs = std::filesystem;

GameSetup Offline(const fs::path& folder, Engine::Testing::FakeKeyringState& keyring) {
    GameSetup setup;
    setup.Options.Offline = true;
    setup.Options.DataDir = folder;
    setup.Window = {.Headless = true, .Width = 540, .Height = 960};
    setup.Keyring = std::make_unique<Engine::Testing::FakeKeyring>(keyring);
    setup.Sound = false;
    setup.Seed = 7;
    setup.Language = "en";
    return setup;
}

TEST(GameApp, StartsOfflineAndLeavesSavingItsSettings) {
    const fs::path folder = fs::temp_directory_path() / ("taluma-game-app-" + std::to_string(getpid()));
    fs::remove_all(folder);
    Engine::Testing::FakeKeyringState keyring;
    {
        Engine::ManualClock clock;
        GameApp game(Offline(folder, keyring), clock);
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

// A game over a fresh folder, on fixed clocks, stepped for two seconds: the picture of its first
// screen.
Engine::Render::Image FirstScreen(const fs::path& folder) {
    Engine::Testing::FakeKeyringState keyring;
    Engine::ManualClock clock;
    GameSetup setup = Offline(folder, keyring);
    setup.Window = {.Headless = true, .Width = 270, .Height = 480};
    setup.LocalClock = [] { return int64_t{1'780'000'000'000}; };
    setup.FightSeeds = [] { return std::uint64_t{11}; };
    GameApp game(std::move(setup), clock);
    for (int frame = 0; frame < 120; ++frame) {
        clock.Advance(1.0 / 60);
        game.Step({});
    }
    Engine::Render::Image picture = game.Picture();
    game.Leave();
    return picture;
}

// Each game opens a GL context of its own and closes it when it goes; what a process keeps of
// the first (glyphs in their atlas, generated sprites) must not be drawn with in the second,
// where its names are nothing or another picture.
TEST(GameApp, ASecondGameInTheSameProcessDrawsAsTheFirst) {
    const Testing::TempFolder first("taluma-game-app-first");
    const Testing::TempFolder second("taluma-game-app-second");
    const Engine::Render::Image before = FirstScreen(first.Path);
    const Engine::Render::Image after = FirstScreen(second.Path);
    ASSERT_EQ(before.Width(), after.Width());
    ASSERT_EQ(before.Height(), after.Height());
    int differ = 0;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            differ += before.At(x, y) == after.At(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differ, 0);
    if (differ != 0) {
        const fs::path out = fs::path(TALUMA_CAPTURE_DIR) / "second_game";
        fs::create_directories(out);
        before.SavePng(out / "first.png");
        after.SavePng(out / "second.png");
    }
}

} // namespace
} // namespace Taluma::App
