// The whole game starts headless, offline, on a hand-driven clock, shows its first screen and
// leaves saving its settings; a second game in the same process draws as the first did; the
// arena kits and the enemies' figures are made only once the map has been shown.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game/game_app.h"
#include "art/arena/arena_kits.h"
#include "art/arena/kit_warmup.h"
#include "art/models/enemies.h"
#include "art/models/enemy_warmup.h"
#include "core/rules/combat/campaign.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings.h"
#include "engine/render/image.h"
#include "engine/scene/mesh_renderer.h"
#include "game/arena/arena_stage.h"
#include "game/combat/combat_scene.h"
#include "game/flow/game_flow.h"
#include "game/service/local_game.h"
#include "game/service/local_save.h"
#include "game/service/safe_prefs.h"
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

// The kits and the enemies' figures are the process's: a start makes none of them, the map's
// first frame sets the one warm-up of the kits in the process going, and the first frame that
// ends after the region's kit is made that of the enemies, each on a thread the game joins when
// it goes; a fight gets its region's kit and its enemies whether the warm-up made them or the
// fight waits for them.
TEST(GameApp, MakesTheArenaKitsAndEnemiesOnlyOnceTheMapIsShown) {
    for (std::string_view id : Art::Arena::KitIds()) {
        if (Art::Arena::KitBuilt(id))
            GTEST_SKIP() << "a kit was built earlier in this process";
    }
    for (const std::string& key : Art::Models::EnemyKeys()) {
        if (Art::Models::EnemyMade(key))
            GTEST_SKIP() << "an enemy was made earlier in this process";
    }
    const Testing::TempFolder folder("taluma-game-app-kits");
    {
        // A hunter who has cleared the first region: the map opens on the sewers (2-1).
        auto settings = Engine::Settings::Open(folder.Path);
        Core::Game::CharacterState hero;
        hero.Name = "Hunter";
        hero.Level = Core::Combat::Campaign::Stage(21).PlayerLevel;
        hero.HighestStage = 20;
        Game::Service::SafePrefs::SetString(
            settings.get(), Game::Service::LocalGame::Key,
            Game::Service::LocalSave::Write(hero, Core::Items::WeaponPath::Firearm));
        settings->Save();
    }
    Engine::Testing::FakeKeyringState keyring;
    Engine::ManualClock clock;
    GameApp game(Offline(folder.Path, keyring), clock);
    auto step = [&] {
        clock.Advance(1.0 / 60);
        game.Step({});
    };
    for (int frame = 0; frame < 600 && game.Shell().Tab() != Game::Shell::ShellTab::Map; ++frame)
        step();
    ASSERT_EQ(game.Shell().Tab(), Game::Shell::ShellTab::Map);
    for (std::string_view id : Art::Arena::KitIds())
        EXPECT_FALSE(Art::Arena::KitBuilt(id)) << id;
    for (const std::string& key : Art::Models::EnemyKeys())
        EXPECT_FALSE(Art::Models::EnemyMade(key)) << key;

    game.Draw();
    EXPECT_EQ(Art::Arena::WarmKits({}), nullptr);
    game.Flow().Enter(21);
    for (int frame = 0; frame < 600 && !game.Fight().Stage().Arena(); ++frame)
        step();
    ASSERT_NE(game.Fight().Stage().Arena(), nullptr);
    EXPECT_EQ(game.Fight().Stage().Arena()->Kit->Id, "sewer");
    // The region's kit is made: the end of the next frame sets the enemies' warm-up going.
    step();
    EXPECT_EQ(Art::Models::WarmEnemies({}), nullptr);
    // Into the fight, whose first wave stands on the field with a figure each.
    game.Flow().Fight();
    for (int frame = 0; frame < 600 && game.Fight().Presenter().EnemyCount() == 0; ++frame)
        step();
    ASSERT_GT(game.Fight().Presenter().EnemyCount(), 0u);
    // Each enemy is a copy of its model's template ("<key>_<slot>") with a figure to draw.
    size_t figures = 0;
    for (const Engine::Scene::Node* n : game.Fight().Stage().Arena()->Owner()->Children()) {
        for (const std::string& key : Art::Models::EnemyKeys()) {
            if (n->Name.rfind(key + "_", 0) == 0 && n->Name.size() == key.size() + 2 &&
                !n->GetInChildren<Engine::Scene::MeshRenderer>().empty())
                ++figures;
        }
    }
    EXPECT_EQ(figures, game.Fight().Presenter().EnemyCount());
    game.Leave();
}

} // namespace
} // namespace Taluma::App
