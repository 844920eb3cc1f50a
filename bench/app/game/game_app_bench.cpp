// The whole game's figures, run headless and offline on a hand-driven clock: our CPU time for a
// frame of a five-enemy fight and of the idle map, the draw calls of a fight and of the shell's
// screens, a press on a stage to its briefing, a start to the map, a fight drawn at 540 x 960,
// and the memory after 50 more fights.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>

#include "app/game/game_app.h"
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/game/alchemy.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings.h"
#include "engine/render/batch2d.h"
#include "engine/render/gpu.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/effect_geometry.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_tree.h"
#include "game/combat/combat_scene.h"
#include "game/flow/game_flow.h"
#include "game/flow/local_combat.h"
#include "game/hud/combat_hud.h"
#include "game/service/local_game.h"
#include "game/service/local_save.h"
#include "game/service/safe_prefs.h"
#include "game/shell/frame/shell_types.h"
#include "game/shell/frame/shell_ui.h"
#include "game/shell/portrait/hero_portrait.h"
#include "tests/engine/platform/fake_keyring.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace Taluma;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double Frame = 1.0 / 60;

// Seconds of CPU this thread has used: our frame's own work, free of what other programs on a
// busy machine take from the wall clock (the software renderer's threads are not counted; the
// GL calls this thread makes are).
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds of CPU all threads of this process have used.
double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Resident memory of this process in megabytes.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// Megabytes the allocator has handed out and not had back: what the program holds, apart from
// freed memory the allocator keeps.
double HeapMb() {
    const auto m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024 * 1024);
}

// The first campaign stage with a wave of five enemies.
int32_t FiveEnemyStage() {
    for (int32_t s = 1; s <= 120; ++s) {
        for (const auto& wave : Core::Combat::Campaign::Stage(s).Waves) {
            if (wave.Enemies.size() >= 5) {
                return s;
            }
        }
    }
    return 1;
}

// The game over a data folder of its own, with a local hunter who may enter the stage.
class Played {
public:
    explicit Played(int32_t openStage, int width = 540, int height = 960, bool headless = true)
        : _folder(Taluma::Testing::FreshFolder("taluma-bench")) {
        Prepare(openStage);
        App::GameSetup setup;
        setup.Options.Offline = true;
        setup.Options.DataDir = _folder;
        setup.Window = {.Headless = headless, .Width = width, .Height = height};
        setup.Keyring = std::make_unique<Engine::Testing::FakeKeyring>(_keys);
        setup.Sound = false;
        setup.Seed = 7;
        setup.Language = "pl";
        _app = std::make_unique<App::GameApp>(std::move(setup), _clock);
    }
    ~Played() {
        _app->Leave();
        _app.reset();
        std::error_code ec;
        fs::remove_all(_folder, ec);
    }

    App::GameApp& App() { return *_app; }
    const Core::Game::CharacterState& Hero() const { return _hero; }
    void Step(double dt = Frame) {
        _clock.Advance(dt);
        _app->Step({});
    }
    // Steps until the condition holds; false when it did not within the frames.
    bool StepUntil(const std::function<bool()>& done, int frames, double dt = Frame) {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Step(dt);
        }
        return done();
    }
    bool OnMap() {
        return _app->Shell().Enabled() && _app->Shell().Tab() == Taluma::Game::Shell::ShellTab::Map &&
               !_app->Flow().ShowingCombat();
    }
    const Taluma::Game::Hud::HudState* Hud() { return _app->Hud().State.get(); }
    // A press on the stage and its briefing, with the forecast written in.
    bool Brief(int32_t stage) {
        _app->Flow().Enter(stage);
        return StepUntil([this] { return Hud() && Hud()->Intro && Hud()->Intro->WinChance >= 0; }, 600);
    }
    // The briefing's fight button, then frames until five enemies stand on the field.
    bool Fight(int32_t stage, size_t enemies) {
        if (!Brief(stage)) {
            return false;
        }
        _app->Flow().Fight();
        return StepUntil([&] { return Hud() && Hud()->Enemies.size() >= enemies; }, 3600);
    }

private:
    // A hunter at the stage's level who has cleared the stages before it.
    void Prepare(int32_t openStage) {
        auto settings = Engine::Settings::Open(_folder);
        Core::Game::CharacterState& hero = _hero;
        hero.Name = "Łowca";
        hero.Level = Core::Combat::Campaign::Stage(openStage).PlayerLevel;
        hero.HighestStage = openStage - 1;
        Taluma::Game::Service::SafePrefs::SetString(
            settings.get(), Taluma::Game::Service::LocalGame::Key,
            Taluma::Game::Service::LocalSave::Write(hero, Core::Items::WeaponPath::Firearm));
        settings->Save();
    }

    fs::path _folder;
    Core::Game::CharacterState _hero;
    Engine::Testing::FakeKeyringState _keys;
    Engine::ManualClock _clock;
    std::unique_ptr<App::GameApp> _app;
};

// One timed frame: the update of every part and the building of the frame's draw lists (the
// camera's list of the scene with its effect geometry in a fight, and the interface's vertices
// and draw calls in the batch; on the map also the list of each hero picture the shell asked
// for, as the scene renderer builds it). The time is this thread's CPU; the wall time is added
// to `wall`. The draw phase is counted apart, as the game runs it: the hero's pictures drawn
// into their targets (`pictures`: the scene renderer's list and GL calls), then the screen bound
// and the interface's lists handed to GL (`handing`: the batch's upload and draw calls). A
// software renderer does its vertex work for both on this thread. What was handed is drawn
// before the next frame, outside the timing.
class FrameTimer {
public:
    void Frame(benchmark::State& state, Played& game, bool fight) {
        App::GameApp& app = game.App();
        const auto start = Clock::now();
        const double cpu = ThreadSeconds();
        game.Step();
        const double stepped = ThreadSeconds();
        Build(app, fight);
        const double built = ThreadSeconds();
        const bool drawing = app.Portrait().HeadDue();
        app.Portrait().Draw();
        const double pictured = ThreadSeconds();
        Hand(app);
        const double handed = ThreadSeconds();
        state.SetIterationTime(built - cpu);
        _update += stepped - cpu;
        _lists += built - stepped;
        _pictures += pictured - built;
        _handed += handed - pictured;
        _headDraws += drawing ? 1 : 0;
        _wall += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        Engine::Render::Gpu::Finish();
    }
    // A frame stepped and its lists built and drawn, not counted.
    void Untimed(Played& game, bool fight) {
        game.Step();
        Build(game.App(), fight);
        game.App().Portrait().Draw();
        Hand(game.App());
        Engine::Render::Gpu::Finish();
    }
    // The wall time, and this thread's CPU split into the update, the building of the lists,
    // the hero's pictures and the handing, as milliseconds a frame.
    void Count(benchmark::State& state) const {
        const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["wall_ms"] = _wall / frames;
        state.counters["update_ms"] = _update * 1000 / frames;
        state.counters["lists_ms"] = _lists * 1000 / frames;
        state.counters["pictures_ms"] = _pictures * 1000 / frames;
        state.counters["handing_ms"] = _handed * 1000 / frames;
        state.counters["head_draws"] = _headDraws;
    }

private:
    void Build(App::GameApp& app, bool fight) {
        if (fight) {
            _list.Build(app.World(), app.Fight().MainCamera(), 540.0f / 960.0f);
            benchmark::DoNotOptimize(_effects.Build(_list));
            app.FightTree().Record(_batch);
        } else {
            const auto& portrait = app.Portrait();
            if (portrait.BodyDue()) {
                _pictureList.Build(app.World(), *portrait.BodyCamera(),
                                   static_cast<float>(Taluma::Game::Shell::HeroPortrait::BodyWidth) /
                                       Taluma::Game::Shell::HeroPortrait::BodyHeight);
            }
            if (portrait.HeadDue()) {
                _pictureList.Build(app.World(), *portrait.HeadCamera(), 1.0f);
            }
            app.ShellTree().Record(_batch);
        }
    }
    // Into the window's picture, as the game's draw phase does after the hero's pictures.
    void Hand(App::GameApp& app) {
        const auto& window = app.Window();
        Engine::Render::Gpu::BindScreen(window.PixelSize(), window.Viewport());
        _batch.End();
    }

    Engine::Scene::DrawList _list;
    Engine::Scene::DrawList _pictureList;
    Engine::Scene::EffectGeometry _effects;
    Engine::Render::Batch2D _batch;
    double _wall = 0;
    double _update = 0;
    double _lists = 0;
    double _pictures = 0;
    double _handed = 0;
    int _headDraws = 0;
};

// The game with the fight of five started, five enemies on the field; null, and the benchmark
// skipped, when it did not start. Drawn at 540 x 960, in a real window when there is a display,
// else offscreen; the renderer's name goes into the benchmark's context once.
std::unique_ptr<Played> FightOfFive(benchmark::State& state, bool drawn) {
    const int32_t stage = FiveEnemyStage();
    auto game = std::make_unique<Played>(stage, 540, 960, !drawn || std::getenv("DISPLAY") == nullptr);
    if (drawn) {
        static const bool named = [] {
            benchmark::AddCustomContext("gl", Engine::Render::Gpu::RendererName());
            return true;
        }();
        (void)named;
    }
    if (!game->StepUntil([&] { return game->OnMap(); }, 600) || !game->Fight(stage, 5)) {
        state.SkipWithError("the fight of five did not start");
        return nullptr;
    }
    return game;
}

// This thread's CPU for a frame with five enemies on the field: between such frames the fight
// goes on untimed, and a fight that has fewer left is started again.
void GameFightFrame(benchmark::State& state) {
    const int32_t stage = FiveEnemyStage();
    auto started = FightOfFive(state, false);
    if (!started) {
        return;
    }
    Played& game = *started;
    FrameTimer timer;
    int restarts = 0;
    for (auto _ : state) {
        while (game.Hud()->Enemies.size() < 5) {
            game.App().Flow().ToMap();
            if (!game.StepUntil([&] { return game.OnMap(); }, 600) || !game.Fight(stage, 5)) {
                state.SkipWithError("the fight of five did not start again");
                return;
            }
            ++restarts;
        }
        timer.Frame(state, game, true);
    }
    state.counters["stage"] = stage;
    state.counters["restarts"] = restarts;
    timer.Count(state);
}
BENCHMARK(GameFightFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

// This thread's CPU for a frame of the map with nothing pressed.
void GameMapFrame(benchmark::State& state) {
    Played game(1);
    if (!game.StepUntil([&] { return game.OnMap(); }, 600)) {
        state.SkipWithError("the map did not show");
        return;
    }
    // The map's opening is over and every label on it has been drawn once (its text laid out
    // and its glyphs rendered), as a player sees it after the first frames.
    FrameTimer timer;
    for (int i = 0; i < 120; ++i) {
        timer.Untimed(game, false);
    }
    for (auto _ : state) {
        timer.Frame(state, game, false);
    }
    timer.Count(state);
}
BENCHMARK(GameMapFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

// One drawing of the top bar's head picture: asked for (its look compared, the camera aimed),
// then the hero's model drawn into its texture, which a software renderer does on this thread.
// The map draws it only when the hero's look changes, in the draw phase. `ask_ms` is the asking,
// `list_ms` a copy of the draw list the scene renderer builds for it (our CPU within the
// drawing), apart from the time.
void GameHeadPortrait(benchmark::State& state) {
    Played game(1);
    if (!game.StepUntil([&] { return game.OnMap(); }, 600)) {
        state.SkipWithError("the map did not show");
        return;
    }
    Taluma::Game::Shell::HeroPortrait portrait(game.App().World(), game.App().Renderer());
    portrait.SetHero(game.App().Fight().Avatar().Owner());
    portrait.Render(false, true);
    Engine::Scene::DrawList list;
    double asking = 0;
    double listing = 0;
    for (auto _ : state) {
        // The map draws it once for each look; this is the cost of one drawing.
        portrait.RefreshHead();
        const double cpu = ThreadSeconds();
        portrait.Prepare(false, true);
        const double asked = ThreadSeconds();
        list.Build(game.App().World(), *portrait.HeadCamera(), 1.0f);
        const double listed = ThreadSeconds();
        portrait.Draw();
        const double drawn = ThreadSeconds();
        state.SetIterationTime(asked - cpu + (drawn - listed));
        asking += asked - cpu;
        listing += listed - asked;
        Engine::Render::Gpu::Finish();
    }
    const auto n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ask_ms"] = asking * 1000 / n;
    state.counters["list_ms"] = listing * 1000 / n;
}
BENCHMARK(GameHeadPortrait)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

// Draw calls of one drawn frame, counted by every draw helper.
int64_t DrawCalls(Played& game) {
    Engine::Render::Gpu::ResetDrawCalls();
    game.App().Draw();
    return Engine::Render::Gpu::DrawCalls();
}

void GameDrawCalls(benchmark::State& state) {
    const int32_t stage = FiveEnemyStage();
    Played game(stage);
    if (!game.StepUntil([&] { return game.OnMap(); }, 600)) {
        state.SkipWithError("the map did not show");
        return;
    }
    auto& shell = game.App().Shell();
    // Each shell screen, opened and settled; the most of them is the figure.
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"map", [] {}},
        {"bag", [&] { shell.ShowBag(); }},
        {"stats", [&] { shell.ShowStats(); }},
        {"sheet", [&] { shell.ShowSheet(true, ""); }},
        {"skills", [&] { shell.ShowSkills(Core::Items::WeaponPath::Firearm); }},
        {"tree", [&] { shell.ShowTree(Core::Items::WeaponPath::Firearm); }},
        {"wardrobe", [&] { shell.ShowWardrobe(); }},
        {"rift", [&] { shell.ShowRift(); }},
        {"settings", [&] { shell.ShowSettings(true); }},
        {"help", [&] { shell.ShowHelp(true); }},
    };
    int64_t most = 0;
    for (auto _ : state) {
        for (const auto& [name, open] : screens) {
            open();
            game.StepUntil([] { return false; }, 90);
            const int64_t calls = DrawCalls(game);
            state.counters[std::string("shell_") + name] = static_cast<double>(calls);
            most = std::max(most, calls);
            shell.Back();
            game.StepUntil([] { return false; }, 60);
        }
    }
    state.counters["shell_most"] = static_cast<double>(most);
    if (!game.Fight(stage, 5)) {
        state.SkipWithError("the fight of five did not start");
        return;
    }
    game.StepUntil([] { return false; }, 60);
    const int64_t fight = DrawCalls(game);
    state.counters["fight"] = static_cast<double>(fight);
    const auto& stats = game.App().Renderer().Stats();
    const auto& drawn = game.App().Renderer().LastList();
    state.counters["fight_scene"] = stats.DrawCalls;
    state.counters["fight_shadow_maps"] = stats.ShadowMaps;
    state.counters["fight_casters"] = static_cast<double>(drawn.Casters.size());
    state.counters["fight_opaque"] = static_cast<double>(drawn.Opaque.size());
    state.counters["fight_transparent"] = static_cast<double>(drawn.Transparent.size());
    state.counters["fight_effects"] = static_cast<double>(drawn.Particles.size() + drawn.Trails.size());
}
BENCHMARK(GameDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

void GameStageToBriefing(benchmark::State& state) {
    const auto stage = static_cast<int32_t>(state.range(0));
    Played game(stage);
    if (!game.StepUntil([&] { return game.OnMap(); }, 600)) {
        state.SkipWithError("the map did not show");
        return;
    }
    // The map's first frame drawn, as a player sees it before pressing: the game begins building
    // the arena kits then, the hero's region first, so the first press may wait for its kit.
    game.App().Draw();
    Engine::Render::Gpu::Finish();
    int frames = 0;
    float chance = -1;
    double first = -1;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.App().Flow().Enter(stage);
        int n = 0;
        while (!(game.Hud() && game.Hud()->Intro && game.Hud()->Intro->WinChance >= 0) && n < 600) {
            game.Step();
            ++n;
        }
        // Offline the card offers no elixir; online the flow weighs them with forecasts of
        // their own, which this adds.
        if (game.Hud() && game.Hud()->Intro) {
            benchmark::DoNotOptimize(Core::Game::Alchemy::Advise(
                game.Hero(), Core::Combat::Campaign::Stage(stage),
                Core::Combat::HeroBuilder::Reference(game.Hero().Level, Core::Items::WeaponPath::Firearm),
                game.Hud()->Intro->WinChance, Taluma::Game::Flow::LocalCombat::ForecastRuns));
        }
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        if (first < 0) {
            first = took;
        }
        frames += n;
        chance = game.Hud() && game.Hud()->Intro ? game.Hud()->Intro->WinChance : -1;
        state.PauseTiming();
        game.App().Flow().ToMap();
        game.StepUntil([&] { return game.OnMap(); }, 600);
        game.StepUntil([] { return false; }, 30);
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["chance"] = chance;
    state.counters["first_ms"] = first * 1000;
}
// A first elite stage with a wave of five, and the last boss.
BENCHMARK(GameStageToBriefing)
    ->Arg(21)
    ->Arg(120)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// From nothing to the first frame drawn with the map in it: the window, the art, the flow and
// the offline hero, then frames stepped and drawn as the game's loop runs them until one shows
// the region's map picture.
void GameStartToMap(benchmark::State& state) {
    int frames = 0;
    double first = -1;
    double opened = 0;
    double next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Played game(1);
        opened += std::chrono::duration<double>(Clock::now() - start).count();
        int n = 0;
        bool shown = false;
        while (!shown && n < 600) {
            game.Step();
            shown = game.App().MapPictureShows();
            game.App().Draw();
            ++n;
        }
        Engine::Render::Gpu::Finish();
        if (!shown) {
            state.SkipWithError("the map's picture did not show");
            return;
        }
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        if (first < 0) {
            first = took;
        }
        frames += n;
        // The map goes on fading in over the next frames: two more stepped and drawn, apart (out
        // of the CPU time too).
        state.PauseTiming();
        const auto after = Clock::now();
        for (int i = 0; i < 2; ++i) {
            game.Step();
            game.App().Draw();
        }
        Engine::Render::Gpu::Finish();
        next += std::chrono::duration<double>(Clock::now() - after).count();
        state.ResumeTiming();
    }
    const auto starts = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / starts;
    // The first start of the process, which alone builds what the process keeps.
    state.counters["first_ms"] = first * 1000;
    // Of the time, the making of the game up to its first frame.
    state.counters["open_ms"] = opened * 1000 / starts;
    state.counters["next_frames_ms"] = next * 1000 / starts;
}
BENCHMARK(GameStartToMap)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The share of a start that is the GL context and the shader programs: a window, the scene's and
// the interface's renderers, and one frame of each drawn.
void GameStartShaders(benchmark::State& state) {
    for (auto _ : state) {
        auto window = Engine::Window::Open({.Headless = true, .Width = 64, .Height = 64});
        Engine::Scene::World world;
        Engine::Scene::Node& eye = world.Create("Camera");
        auto& camera = eye.Add<Engine::Scene::Camera>();
        camera.Target = std::make_shared<Engine::Scene::RenderTexture>(64, 64);
        Engine::Scene::SceneRenderer renderer;
        renderer.Render(world, camera);
        Engine::Render::Batch2D batch;
        batch.Begin({64, 64});
        batch.End();
        Engine::Render::Gpu::Finish();
    }
}
BENCHMARK(GameStartShaders)->Unit(benchmark::kMillisecond)->Iterations(3);

// A fight at 540 x 960 drawn every frame, waiting for each picture: in a real window when there
// is a display, else offscreen.
void GameFightDrawn(benchmark::State& state) {
    auto started = FightOfFive(state, true);
    if (!started) {
        return;
    }
    Played& game = *started;
    const double cpu = ProcessSeconds();
    const double calling = ThreadSeconds();
    for (auto _ : state) {
        game.Step();
        game.App().Draw();
        Engine::Render::Gpu::Finish();
    }
    const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // What a frame costs all threads (the renderer's too): on a machine of its own the rate is
    // bound by this over the cores it gets, not by the wall time others' work adds.
    state.counters["cpu_ms_all_threads"] = (ProcessSeconds() - cpu) * 1000 / frames;
    // This thread's share: our frame, and the software renderer's vertex work, setup and binning,
    // which it does on the thread that makes the GL calls while its own threads wait for them.
    state.counters["cpu_ms_calling_thread"] = (ThreadSeconds() - calling) * 1000 / frames;
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["MB"] = ResidentMb();
}
BENCHMARK(GameFightDrawn)->Unit(benchmark::kMillisecond)->Iterations(120)->UseRealTime();

// The same fight with the GPU waited for after each of the scene renderer's passes: what each
// pass costs all threads of the process a frame (`<pass>_ms`), and `hud_ms` the interface
// drawn over it with the picture shown. Waiting between passes costs a little of its own, so
// the sum is a shade above `cpu_ms_all_threads` of the fight drawn straight through.
void GameFightPasses(benchmark::State& state) {
    auto started = FightOfFive(state, true);
    if (!started) {
        return;
    }
    Played& game = *started;
    // Per pass: all threads' CPU, this thread's CPU and the wall time.
    struct Spent {
        double All = 0;
        double Calling = 0;
        double Wall = 0;
    };
    std::map<std::string, Spent> spent;
    Spent last;
    auto now = [] {
        return Spent{.All = ProcessSeconds(),
                     .Calling = ThreadSeconds(),
                     .Wall = std::chrono::duration<double>(Clock::now().time_since_epoch()).count()};
    };
    auto add = [&](const std::string& pass) {
        const Spent at = now();
        Spent& s = spent[pass];
        s.All += at.All - last.All;
        s.Calling += at.Calling - last.Calling;
        s.Wall += at.Wall - last.Wall;
        last = at;
    };
    auto& renderer = game.App().Renderer();
    renderer.PassDone = [&](const char* pass) {
        Engine::Render::Gpu::Finish();
        add(pass);
    };
    for (auto _ : state) {
        game.Step();
        Engine::Render::Gpu::Finish();
        last = now();
        game.App().Draw();
        Engine::Render::Gpu::Finish();
        add("hud");
    }
    renderer.PassDone = nullptr;
    const auto stats = renderer.Stats();
    state.counters["lights"] = stats.Lights;
    state.counters["triangles"] = stats.Triangles;
    state.counters["scene_calls"] = stats.DrawCalls;
    const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    double all = 0;
    for (const auto& [pass, s] : spent) {
        state.counters[pass + "_ms"] = s.All * 1000 / frames;
        // The wall time and this thread's CPU of each pass (taken with the renderer waited for
        // after it, so no pass overlaps another), to see which passes keep the renderer's threads
        // waiting for this one.
        state.counters[pass + "_calling_ms"] = s.Calling * 1000 / frames;
        state.counters[pass + "_wall_ms"] = s.Wall * 1000 / frames;
        all += s.All;
    }
    state.counters["frame_ms"] = all * 1000 / frames;
}
BENCHMARK(GameFightPasses)->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime();

// Fights played to their end one after another, a frame drawn every ten seconds at 540 x 960 (in
// a real window when there is a display, else offscreen): the memory after the first fight,
// after ten more and after fifty more.
void GameMemoryOverFights(benchmark::State& state) {
    const int32_t stage = FiveEnemyStage();
    Played game(stage, 540, 960, std::getenv("DISPLAY") == nullptr);
    if (!game.StepUntil([&] { return game.OnMap(); }, 600)) {
        state.SkipWithError("the map did not show");
        return;
    }
    auto fight = [&] {
        if (!game.Fight(stage, 1)) {
            return false;
        }
        // A tick a frame; the fight's own limit ends it at the latest.
        for (int frame = 0; frame < 20000 && !(game.Hud() && game.Hud()->Result); ++frame) {
            game.Step(0.1);
            if (frame % 100 == 0) {
                game.App().Draw();
            }
        }
        game.StepUntil([] { return false; }, 30);
        game.App().Draw();
        game.App().Flow().ToMap();
        return game.StepUntil([&] { return game.OnMap(); }, 600);
    };
    int played = 0;
    for (auto _ : state) {
        if (!fight()) {
            state.SkipWithError("a fight did not end on the map");
            return;
        }
        state.counters["MB_first"] = ResidentMb();
        state.counters["heap_first"] = HeapMb();
        for (int i = 1; i <= 50; ++i) {
            if (!fight()) {
                state.SkipWithError("a fight did not end on the map");
                return;
            }
            ++played;
            if (i == 10) {
                state.counters["MB_after_10"] = ResidentMb();
                state.counters["heap_after_10"] = HeapMb();
            }
        }
        state.counters["MB_after_50"] = ResidentMb();
        state.counters["heap_after_50"] = HeapMb();
    }
    state.counters["fights"] = played;
}
BENCHMARK(GameMemoryOverFights)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
