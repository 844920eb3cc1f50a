// The whole game as one object: the data folder, the window, the sound, the catalogues from the
// baked art, and the flow, shell and fight scene over one frame loop. The executable runs it
// with the system clock; a test or a bench gives it a headless window, a hand-driven clock and
// a fake keyring, and steps frames itself:
//
//   Engine::ManualClock clock;
//   GameApp game({.Options = {.Offline = true, .DataDir = folder}, .Window = {.Headless = true},
//                 .Keyring = std::make_unique<FakeKeyring>(), .Sound = false}, clock);
//   clock.Advance(1.0 / 60);
//   game.Step(presses);          // input, update, late update, end of frame
//   game.Draw();                 // into the window's picture
//
// A change of language builds the interface, the fight scene and the flow anew between two
// frames, so references to them are good until the next Step.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game/launch_options.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/protected_storage.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "game/net/connection.h"
#include "game/net/net_clock.h"

namespace Taluma::Engine {
class Settings;
namespace Ui {
class UiTree;
}
namespace Scene {
class World;
class SceneRenderer;
} // namespace Scene
} // namespace Taluma::Engine

namespace Taluma::Game {
namespace Flow {
class GameFlow;
}
namespace Shell {
class ShellUi;
class HeroPortrait;
} // namespace Shell
namespace Hud {
class CombatHud;
}
namespace Combat {
class CombatScene;
}
} // namespace Taluma::Game

namespace Taluma::App {

struct GameSetup {
    LaunchOptions Options;
    Engine::WindowOptions Window;
    // The desktop's keyring when null.
    std::unique_ptr<Engine::IKeyring> Keyring;
    // False opens no sound device: the mixer runs and is never heard.
    bool Sound = true;
    // The baked art and sound; empty: beside an installed game, else the build's.
    std::filesystem::path Art;
    std::filesystem::path Audio;
    // The sound's randomness; a secure draw when unset.
    std::optional<std::uint64_t> Seed;
    // The system's language code ("pl", "en-GB"...) for a first start; empty asks the system.
    std::string Language;
    // How the request client reaches the server and the clocks it keeps; empty: a socket to
    // Options.ServerUrl and the device's clocks. Tests put a server in memory here.
    Game::Net::ConnectionFactory Connect;
    std::shared_ptr<Game::Net::INetClock> NetClock;
    // The offline game's clock (Unix milliseconds) and its fights' seeds; empty: the device's
    // clock for both. A test that replays a game gives both, so that no fight depends on when
    // it was played.
    std::function<int64_t()> LocalClock;
    std::function<std::uint64_t()> FightSeeds;
};

class GameApp {
public:
    GameApp(GameSetup setup, Engine::IClock& clock);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The game's own loop over its window until a quit; then Leave(). Returns the exit status.
    int Run();

    // One frame without drawing, with the given presses (window pixels), and the drawing of it.
    Engine::FrameTime Step(const Engine::InputQueue& input);
    void Draw();
    // Draws the frame as Draw does and returns the window's picture of it.
    Engine::Render::Image Picture();

    // Set by the window's close, a signal, or the back key's second press on the map.
    bool QuitAsked() const;
    // Whether a frame drawn now shows the region's map picture: the plan has its sprite, and it
    // and every node above it are shown and not wholly clear (the map fades in as it opens).
    // The first frame drawn with it is logged, with the time since the game began opening.
    bool MapPictureShows() const;
    // What quitting does after the loop: the shell marks the time, the scene goes, and the
    // settings are saved. Run() calls it; a stepped game calls it itself. Safe to call twice.
    void Leave();

    Engine::FrameLoop& Loop();
    Engine::Window& Window();
    Engine::Settings& Settings();
    Engine::Scene::SceneRenderer& Renderer();
    Game::Flow::GameFlow& Flow();
    Game::Shell::ShellUi& Shell();
    // The hero's head and body pictures, which the shell asks for and Draw draws.
    Game::Shell::HeroPortrait& Portrait();
    Engine::Ui::UiTree& ShellTree();
    Game::Hud::CombatHud& Hud();
    Engine::Ui::UiTree& FightTree();
    Game::Combat::CombatScene& Fight();
    Engine::Scene::World& World();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Taluma::App
