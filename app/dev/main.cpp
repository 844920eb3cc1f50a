// taluma-dev: the development tools. The live ones open a window; captures and reports need
// no display.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/dev/dev_skin.h"
#include "app/dev/model_tools.h"
#include "art/arena/arena_kits.h"
#include "art/models/catalogs.h"
#include "art/models/enemies.h"
#include "core/text/loc.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/render/batch2d.h"
#include "engine/render/gpu.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/ui/ui_tree.h"
#include "game/dev/hud_capture.h"
#include "game/dev/hud_demo_arena.h"
#include "game/dev/hud_demo_driver.h"
#include "game/dev/hud_scenes.h"
#include "game/dev/ui_audit.h"
#include "game/hud/combat_hud.h"

namespace {

using namespace Taluma;
namespace fs = std::filesystem;
namespace Loc = Core::Texts::Loc;

// Parses one subcommand, runs it and turns its outcome into an exit code: 0 for success, 1 for a
// failed check, 2 for work that could not be done. The HUD subcommands share a Tools, which opens
// the window before it makes the skin and the batch; the model subcommands open a window of their
// own, and the arena report opens none. HudDemo runs its handlers through a frame loop, while
// CaptureHud and Audit build each scene afresh in both languages and collect problems instead of
// stopping at the first.
struct Tools {
    // Declared first so that it is destroyed last: the batch, the skin and the atlas go while the
    // window is still open.
    std::unique_ptr<Engine::Window> Window;
    std::shared_ptr<Art::SpriteAtlas> Atlas;
    std::shared_ptr<Game::Kit::UiSkin> Skin;
    std::unique_ptr<Engine::Render::Batch2D> Batch;

    Tools(const fs::path& manifest, bool headless) {
        // Pictures are drawn at their own sizes, so a headless window can be tiny; it is still
        // needed for its GL context.
        Window = Engine::Window::Open({.Title = "Taluma dev",
                                       .Headless = headless,
                                       .Width = headless ? 64 : 0,
                                       .Height = headless ? 64 : 0});
        Skin = App::LoadSkin(manifest, Atlas);
        Batch = std::make_unique<Engine::Render::Batch2D>();
    }
};

// Whether a file can be made in the folder.
bool Writable(const fs::path& folder) {
    // A real file is made because a folder that exists may still refuse writes, which creating the
    // folder does not reveal.
    const fs::path probe = folder / ".taluma-dev-probe";
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) {
        return false;
    }
    std::fclose(f);
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

// The demo's enemies on the arena, in the order of the fake fight's: an acolyte on the left, the
// elite rat in front, an acolyte on the right.
std::vector<Game::Arena::EnemySpawn> DemoEnemies(Engine::Scene::World& world) {
    Engine::Scene::Node& holder = world.Create("EnemyTemplates");
    holder.SetActive(false);
    std::vector<Game::Arena::EnemySpawn> spawns;
    // Model key and arena slot: the list runs from left to right, so the slots come as 1, 0, 2 and
    // an index in the list is not a slot.
    const std::pair<const char*, int> line[] = {{"cultist", 1}, {"rat", 0}, {"cultist", 2}};
    for (const auto& [key, slot] : line) {
        spawns.push_back({.Template = Art::Models::SpawnEnemy(world, key, &holder), .Slot = slot});
    }
    return spawns;
}

// A 1080 x 1920 view gives 0.5625; a view without height gives the same 9:16 instead of a division
// by zero.
float AspectOf(const Engine::PixelRect& view) {
    return view.Height > 0 ? static_cast<float>(view.Width) / static_cast<float>(view.Height) : 9.0f / 16;
}

// The handlers capture the locals by reference, so their subscriptions are declared after those
// locals and destroyed before them. They run only from the loop's Step and Draw.
int HudDemo(Tools& tools, int frames, const fs::path& shot) {
    Engine::Scene::World world;
    Game::Dev::HudDemoArena arena(world, Art::Arena::ArenaKits(), DemoEnemies(world));
    Engine::Scene::SceneRenderer renderer;
    Engine::Ui::UiTree ui;
    Game::Hud::CombatHud hud(ui);
    hud.Skin = tools.Skin;
    Game::Dev::HudDemoDriver driver(hud);
    Engine::SystemClock clock;
    Engine::FrameLoop loop(clock);
    Engine::Window& window = *tools.Window;
    // No view with a width has the aspect 0, so the first call of follow attaches the plates;
    // later calls do so only when the shape changes.
    float aspect = 0;
    // The plates follow the models as the window's shape frames them.
    auto follow = [&](float a) {
        if (a != aspect) {
            aspect = a;
            driver.FollowBodies(arena.Bodies(), arena.Camera().Owner()->Handle(), aspect);
        }
    };
    bool quit = false;
    auto input = loop.OnInput.Subscribe([&](const Engine::InputQueue& q, const Engine::FrameTime& t) {
        ui.SetScreen(window.Viewport());
        ui.HandleInput(q, t.RealDelta);
        for (const auto& e : q) {
            if (e.Kind == Engine::InputKind::Back) {
                hud.TogglePause();
            }
            // Only noted here: the loop's condition is tested between frames, so this frame is
            // still updated and drawn.
            if (e.Kind == Engine::InputKind::Quit) {
                quit = true;
            }
        }
    });
    // Spent on the first update that finds the HUD built; until then the check is repeated each
    // frame.
    bool showcase = true;
    auto update = loop.OnUpdate.Subscribe([&](const Engine::FrameTime& t) {
        if (showcase && hud.Built()) {
            showcase = false;
            driver.Showcase();
        }
        follow(AspectOf(window.Viewport()));
        world.Step(static_cast<float>(t.Delta));
        driver.Step(static_cast<float>(t.Delta));
        ui.Update(t.RealDelta);
    });
    auto late = loop.OnLateUpdate.Subscribe([&](const Engine::FrameTime& t) {
        hud.SafeArea = window.SafeArea();
        hud.LateUpdate(t.RealDelta);
    });
    auto draw = loop.OnDraw.Subscribe([&](const Engine::FrameTime&) {
        const auto pixels = window.PixelSize();
        const auto view = window.Viewport();
        Engine::Render::Gpu::BindScreen(pixels, view);
        Engine::Render::Gpu::Clear({0.08f, 0.067f, 0.063f, 1});
        renderer.RenderToScreen(world, arena.Camera(), pixels, view);
        // Bound again after the scene pass, so the interface does not depend on the state that
        // pass left behind.
        Engine::Render::Gpu::BindScreen(pixels, view);
        ui.Draw(*tools.Batch);
        window.Present();
    });
    auto end = loop.OnEndOfFrame.Subscribe([&](const Engine::FrameTime&) { ui.EndFrame(); });
    // Zero or a negative count runs until a quit; 3 draws frames 0, 1 and 2.
    for (int frame = 0; !quit && (frames <= 0 || frame < frames); ++frame) {
        Engine::InputQueue q;
        window.Pump(q);
        loop.Step(q);
        loop.Draw();
    }
    if (!shot.empty()) {
        // The last frame at the HUD's reference size, the HUD over the arena.
        Engine::Scene::Camera& cam = arena.Camera();
        // Rendered off screen at a fixed size, so the picture does not depend on the window's. The
        // world is not stepped again, so it shows the last frame's moment.
        cam.Target = std::make_shared<Engine::Scene::RenderTexture>(1080, 1920);
        renderer.Render(world, cam);
        const Engine::Render::Image scene = cam.Target->ReadPixels();
        cam.Target = nullptr;
        // The plates were placed for the window's shape; without this they could miss the bodies
        // in a picture of aspect 0.5625.
        follow(1080.0f / 1920);
        Game::Dev::HudCapture::CaptureOver(hud, *tools.Batch, shot, scene, [&] { driver.UpdateAnchors(); });
        std::cout << shot.string() << "\n";
    }
    return 0;
}

// Goes through both languages and all scenes and sizes before it answers, so one run reports every
// problem it finds; a single failure is enough for exit code 1.
int CaptureHud(Tools& tools, const fs::path& out) {
    int failures = 0;
    for (const auto language : {Core::Texts::Language::Polish, Core::Texts::Language::English}) {
        // Set before the HUD is built, so its texts are made in this language.
        Loc::SetLanguage(language);
        for (const auto& scene : Game::Dev::HudScenes()) {
            // One reference for each scene in each language; the first size in the scene's list
            // fills it.
            Engine::Render::Image first;
            for (const auto size : scene.Sizes) {
                // New for each size, so nothing a scene prepared reaches the next picture.
                Engine::Ui::UiTree ui;
                Game::Hud::CombatHud hud(ui);
                hud.Skin = tools.Skin;
                Game::Dev::HudDemoDriver driver(hud);
                // The size comes first, then a redraw with no time passed, then the scene's own
                // changes to the HUD.
                ui.SetScreen({0, 0, size.x, size.y});
                hud.Redraw(0);
                scene.Prepare(hud, driver);
                const std::string name = scene.Name + "_" + std::string(Loc::Code()) + "_" +
                                         std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
                Game::Dev::HudCapture::Capture(hud, *tools.Batch, out / name, size.x, size.y);
                std::cout << (out / name).string() << "\n";
                // A larger capture of the same scene must keep the layout of the first.
                const Engine::Render::Image shot = Engine::Render::Image::LoadPng(out / name);
                // The first size only sets the reference. Later ones are compared when both sides
                // are whole multiples of it: 2160 x 3840 against 1080 x 1920 is shrunk by 2, while
                // 1440 x 1920 leaves 360 over in width and is not compared.
                if (first.Empty()) {
                    first = shot;
                } else if (shot.Width() % first.Width() == 0 && shot.Height() % first.Height() == 0) {
                    const double d = Game::Dev::HudCapture::Difference(
                        Game::Dev::HudCapture::Shrink(shot, shot.Width() / first.Width()), first);
                    if (d >= Game::Dev::HudCapture::SameLayout) {
                        std::cout << scene.Name << ": the layout at " << size.x << " x " << size.y
                                  << " differs from the first size (" << d << ")\n";
                        ++failures;
                    }
                }
                const std::string report = Game::Dev::UiAudit::Texts(ui.Root(), scene.Name);
                if (!report.empty()) {
                    std::cout << report;
                    ++failures;
                }
            }
        }
    }
    // Read once at the end, because the same skin served all the scenes above.
    for (const auto& name : tools.Skin->Missing()) {
        std::cout << "sprite missing: " << name << "\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

// Checks the same scenes as the captures, but at 1080 x 1920 only and without writing pictures.
// The report doubles as the verdict: an empty one means exit code 0.
int Audit(Tools& tools) {
    std::string all;
    for (const auto language : {Core::Texts::Language::Polish, Core::Texts::Language::English}) {
        Loc::SetLanguage(language);
        for (const auto& scene : Game::Dev::HudScenes()) {
            Engine::Ui::UiTree ui;
            Game::Hud::CombatHud hud(ui);
            hud.Skin = tools.Skin;
            Game::Dev::HudDemoDriver driver(hud);
            ui.SetScreen({0, 0, 1080, 1920});
            hud.Redraw(0);
            scene.Prepare(hud, driver);
            // A second redraw and a layout pass bring the tree up to date with what the scene
            // changed, before the audit measures its texts.
            hud.Redraw(0.016);
            ui.ApplyLayout();
            all += Game::Dev::UiAudit::Texts(ui.Root(), scene.Name + "/" + std::string(Loc::Code()));
        }
    }
    if (!tools.Skin->Missing().empty()) {
        for (const auto& name : tools.Skin->Missing()) {
            all += "sprite missing: " + name + "\n";
        }
    }
    std::cout << (all.empty() ? std::string("Every text fits.\n") : all);
    return all.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app{"Taluma development tools"};
        // Exactly one subcommand, which the chain of parsed() checks below relies on.
        app.require_subcommand(1);
        std::string manifest = TALUMA_ART_DIR "/manifest.json";
        // An option of the app itself, so it stands before the subcommand's name; only hud-demo,
        // capture-hud and audit use the manifest.
        app.add_option("--art", manifest, "the baked sprite manifest");

        auto* demo = app.add_subcommand("hud-demo", "the fight interface over a fake fight, in a window");
        int frames = 0;
        demo->add_option("--frames", frames, "stop after this many frames (0: run until closed)");
        std::string demoShot;
        demo->add_option("--shot", demoShot, "save the last frame, the HUD over the arena, as a picture");

        auto* capture =
            app.add_subcommand("capture-hud", "write pictures of the fight interface in both languages");
        std::string out = TALUMA_CAPTURE_DIR "/hud";
        capture->add_option("--out", out, "the folder for the pictures");

        app.add_subcommand("audit", "report interface texts that do not fit, in both languages");

        std::string shot;
        auto* lineup = app.add_subcommand("lineup", "four dressed characters side by side, in a window");
        auto* hero = app.add_subcommand("hero-show", "the hero in the hunter's outfit, in a window");
        // Both write into the same variables, and frames is shared with hud-demo too; only one
        // subcommand is parsed, so they cannot clash.
        for (auto* live : {lineup, hero}) {
            live->add_option("--frames", frames, "stop after this many frames (0: run until closed)");
            live->add_option("--shot", shot, "save the last frame as a picture");
        }

        auto* models = app.add_subcommand("capture-model", "write close-ups of the outfits and enemies");
        std::string modelsOut = TALUMA_CAPTURE_DIR "/models";
        std::vector<std::string> keys;
        // Turns given with --yaw replace these three instead of adding to them.
        std::vector<float> yaws{0, 90, 180};
        int tile = 400;
        models->add_option("--out", modelsOut, "the folder for the pictures");
        models->add_option("--key", keys, "only these models (outfit_m, outfit_f or an enemy's model key)");
        models->add_option("--yaw", yaws, "the turns of the model, one tile each, in degrees");
        models->add_option("--tile", tile, "the width of a tile in pixels")->check(CLI::PositiveNumber);
        bool face = false;
        models->add_flag("--face", face, "frame the heads");

        auto* fight =
            app.add_subcommand("capture-fight", "write the models on the fight's spots, through its camera");
        std::string fightOut = TALUMA_CAPTURE_DIR "/models";
        std::vector<std::string> fightKeys;
        std::string fightHero = "hunter_m", fightName;
        fight->add_option("KEYS", fightKeys, "the models, five to a picture")->required();
        fight->add_option("--out", fightOut, "the folder for the pictures");
        fight->add_option("--hero", fightHero, "the model on the hero's spot");
        fight->add_option("--name", fightName, "the pictures' name (the first key when not given)");

        auto* strip = app.add_subcommand("capture-clip", "write strips of a model's clips, six poses each");
        std::string stripOut = TALUMA_CAPTURE_DIR "/models", stripKey;
        std::vector<std::string> stripClips;
        strip->add_option("KEY", stripKey, "the model")->required();
        strip->add_option("CLIPS", stripClips, "the clips (animator states)")->required();
        strip->add_option("--out", stripOut, "the folder for the pictures");
        std::string stripHold;
        strip->add_option("--hold", stripHold, "a weapon in an outfit's right hand (sabre, razor...)");

        auto* readable = app.add_subcommand(
            "capture-readable",
            "read every enemy on its slots in its regions' arenas: a table and a sheet a region");
        std::string readableOut = TALUMA_CAPTURE_DIR "/fights/readable";
        std::vector<std::string> readableKeys;
        readable->add_option("KEYS", readableKeys, "only these enemies (ids or model keys)");
        readable->add_option("--out", readableOut, "the folder for the table and the sheets");

        auto* arena = app.add_subcommand("arena", "print the rendering budget of a stage's or rift's arena");
        std::string arenaId;
        arena->add_option("ID", arenaId, "a stage (\"1-7\") or a rift (\"2-r20510\")")->required();

        // Returns from main by itself on a bad command line or a request for help, with the
        // library's own exit code.
        CLI11_PARSE(app, argc, argv);
        // The catalogues must be filled before a subcommand runs, since the tools take their
        // outfits and models from them.
        Game::UseModels(Art::Models::Catalogs());
        if (arena->parsed()) {
            return App::DevTools::Arena(arenaId);
        }
        if (demo->parsed()) {
            Tools tools(manifest, false);
            return HudDemo(tools, frames, demoShot);
        }
        if (lineup->parsed() || hero->parsed()) {
            auto window = Engine::Window::Open({.Title = "Taluma dev"});
            return lineup->parsed() ? App::DevTools::Lineup(*window, frames, shot)
                                    : App::DevTools::HeroShow(*window, frames, shot);
        }
        if (models->parsed() || fight->parsed() || strip->parsed() || readable->parsed()) {
            // The outer condition leaves only four cases, so the last branch is capture-clip.
            const std::string& folder = models->parsed()     ? modelsOut
                                        : fight->parsed()    ? fightOut
                                        : readable->parsed() ? readableOut
                                                             : stripOut;
            std::error_code ec;
            fs::create_directories(folder, ec);
            // Tried before any rendering, so a folder that refuses writes ends the run at once and
            // not after the first picture is made.
            if (ec || !Writable(folder)) {
                std::cerr << "cannot write into the folder " << folder << "\n";
                return 2;
            }
            auto window =
                Engine::Window::Open({.Title = "Taluma dev", .Headless = true, .Width = 64, .Height = 64});
            if (strip->parsed()) {
                return App::DevTools::CaptureClip(stripOut, stripKey, stripClips, stripHold);
            }
            if (readable->parsed()) {
                return App::DevTools::CaptureReadable(readableOut, readableKeys);
            }
            return models->parsed() ? App::DevTools::CaptureModels(modelsOut, keys, yaws, tile, face)
                                    : App::DevTools::CaptureFight(fightOut, fightKeys, fightHero, fightName);
        }
        // Only capture-hud and audit get this far; the others have returned.
        Tools tools(manifest, true);
        if (capture->parsed()) {
            std::error_code ec;
            fs::create_directories(out, ec);
            if (ec) {
                std::cerr << "cannot make the folder " << out << ": " << ec.message() << "\n";
                return 2;
            }
            return CaptureHud(tools, out);
        }
        return Audit(tools);
    } catch (const std::exception& e) {
        std::cerr << "taluma-dev: " << e.what() << "\n";
        return 2;
    }
}
