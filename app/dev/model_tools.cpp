// The line-up, the hero show, the model close-ups and the arena report.
#include "app/dev/model_tools.h"

#include <algorithm>
#include <functional>
#include <iostream>

#include "art/arena/arena_kits.h"
#include "art/models/blade_motion.h"
#include "art/models/catalogs.h"
#include "art/models/weapons.h"
#include "engine/platform/clock.h"
#include "engine/render/gpu.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/space.h"
#include "game/arena/arena_layout.h"
#include "game/avatar/blade_grip.h"
#include "game/avatar/character_avatar.h"
#include "game/dev/arena_report.h"
#include "game/dev/model_capture.h"
#include "game/dev/model_shelf.h"
#include "game/dev/outfit_lab.h"
#include "game/dev/readability_capture.h"
#include "game/dev/show_stage.h"

namespace Taluma::App::DevTools {

namespace fs = std::filesystem;
using namespace Engine::Scene;

namespace {
// Steps and draws the world in the window until it closes or the frames are done; then saves
// the last frame when asked.
int Live(Engine::Window& window, World& world, Game::Dev::ShowStage& stage, float left, float right,
         float height, int frames, const fs::path& shot, const std::function<void(float)>& update) {
    SceneRenderer renderer;
    Engine::SystemClock clock;
    double last = clock.Now();
    bool quit = false;
    // The quit flag is tested between frames only, so a frame that receives a quit is still
    // stepped, drawn and presented.
    for (int frame = 0; !quit && (frames <= 0 || frame < frames); ++frame) {
        Engine::InputQueue q;
        window.Pump(q);
        for (const auto& e : q) {
            quit = quit || e.Kind == Engine::InputKind::Quit || e.Kind == Engine::InputKind::Back;
        }
        const double now = clock.Now();
        // A steady step while no one watches, so runs of the tests see the same motion.
        const float dt = frames > 0 ? 1.0f / 30 : static_cast<float>(std::min(0.1, now - last));
        // Moved on even when the step was capped: after a stall of 2 s the world advances 0.1 s
        // and the rest is dropped, not made up later.
        last = now;
        world.Step(dt);
        update(world.Time());
        const auto view = window.Viewport();
        // Framed anew each time, since the window can change shape; a height of 0 is taken as 1 to
        // keep the division valid.
        stage.Frame(left, right, height,
                    static_cast<float>(view.Width) / static_cast<float>(std::max(1, view.Height)));
        renderer.RenderToScreen(world, stage.Camera(), window.PixelSize(), view);
        window.Present();
    }
    if (!shot.empty()) {
        // The picture has its own shape, 0.5625, whatever the window's, so the stage is framed
        // again. No step is taken, so the pose is that of the last frame.
        stage.Frame(left, right, height, 1080.0f / 1920);
        stage.Camera().Target = std::make_shared<RenderTexture>(1080, 1920);
        renderer.Render(world, stage.Camera());
        std::error_code ec;
        // A bare file name has no parent folder to make.
        if (shot.has_parent_path()) {
            fs::create_directories(shot.parent_path(), ec);
        }
        stage.Camera().Target->ReadPixels().SavePng(shot);
        stage.Camera().Target = nullptr;
        std::cout << shot.string() << "\n";
    }
    return 0;
}
} // namespace

int Lineup(Engine::Window& window, int frames, const fs::path& shot) {
    World world;
    Game::Dev::ShowStage stage(world);
    // The component belongs to the world, which outlives Live, so the update below can hold it by
    // reference.
    auto& lab = world.Create("OutfitLab").Add<Game::Dev::OutfitLabDemo>();
    lab.Catalog = &Game::Outfits();
    lab.Start(world.Time());
    return Live(window, world, stage, -2.6f, 2.6f, 1.9f, frames, shot,
                [&lab](float now) { lab.Update(now); });
}

int HeroShow(Engine::Window& window, int frames, const fs::path& shot) {
    World world;
    Game::Dev::ShowStage stage(world);
    Node& hero = world.Create("Hero");
    hero.SetLocalRotation(Euler(0, 140, 0)); // the show turns it back to face the camera
    Game::Dev::HeroShow::Start(hero, Game::Outfits());
    // Nothing to update by hand: the world's own step is all that moves the show.
    return Live(window, world, stage, -0.5f, 0.5f, 1.9f, frames, shot, [](float) {});
}

int CaptureModels(const fs::path& out, const std::vector<std::string>& keys, const std::vector<float>& yaws,
                  int tile, bool face) {
    // All the keys are checked before anything is drawn, so one wrong key leaves no half-made set
    // of pictures.
    const std::vector<std::string> all = Game::Dev::ModelShelf::Keys();
    for (const std::string& key : keys) {
        if (std::find(all.begin(), all.end(), key) == all.end()) {
            std::cerr << "no model has the key \"" << key << "\"; the keys are:";
            for (const std::string& k : all) {
                std::cerr << " " << k;
            }
            std::cerr << "\n";
            return 2;
        }
    }
    SceneRenderer renderer;
    for (const std::string& key : keys.empty() ? all : keys) {
        // A world for each model, so a figure never stands in another's picture.
        World world;
        Game::Dev::ShowStage stage(world);
        Node* model = Game::Dev::ModelShelf::Spawn(world, key);
        world.Step(0.5f); // into the idle pose
        auto frame = Game::Dev::ModelShelf::Frame(*model);
        const Node* head = face ? model->FindDeep("Head") : nullptr;
        if (face && !head) {
            continue; // a figure without a head has no face to show
        }
        if (head) {
            // Measured from the model's origin, not the world's: a head 1.6 above it gives a
            // framing height of 1.67, at a distance of 0.75.
            frame = {.Height = head->Position().y - model->Position().y + 0.07f, .Distance = 0.75f};
        }
        const fs::path path = out / (key + (face ? "_face.png" : ".png"));
        Game::Dev::HudCapture::Closeup(world, renderer, *model, path, yaws, tile, frame.Distance,
                                       frame.Height);
        std::cout << path.string() << "\n";
    }
    return 0;
}

int CaptureFight(const fs::path& out, const std::vector<std::string>& keys, const std::string& hero,
                 const std::string& name) {
    namespace Layout = Game::Arena::ArenaLayout;
    const std::vector<std::string> all = Game::Dev::ModelShelf::Keys();
    for (const std::string& key : keys) {
        if (std::find(all.begin(), all.end(), key) == all.end()) {
            std::cerr << "no model has the key \"" << key << "\"\n";
            return 2;
        }
    }
    SceneRenderer renderer;
    // With five slots, 7 keys make two pictures: first is 0 and then 5, for groups of 5 and 2
    // enemies numbered 0 and 1.
    for (size_t first = 0; first < keys.size(); first += Layout::EnemySlots.size()) {
        World world;
        Game::Dev::ShowStage stage(world);
        // A spawn that gives no hero leaves the spot empty, and the picture is still made.
        if (Node* h = Game::Dev::ModelShelf::Spawn(world, hero)) {
            h->SetPositionAndRotation(Layout::Hero, glm::quat(1, 0, 0, 0));
        }
        for (size_t i = 0; i < Layout::EnemySlots.size() && first + i < keys.size(); ++i) {
            Node* e = Game::Dev::ModelShelf::Spawn(world, keys[first + i]);
            const glm::vec3 at = Layout::EnemySlots[i];
            e->SetPositionAndRotation(at, Layout::FacingHero(at));
        }
        world.Step(0.5f); // into the idle pose
        Camera& cam = stage.Camera();
        // The group's number is in the name so that pictures under one given name do not overwrite
        // each other.
        const std::string stem = (name.empty() ? keys[first] : name) + "_" + std::to_string(first / 5);
        auto shoot = [&](int w, int h, const std::string& file) {
            cam.Target = std::make_shared<RenderTexture>(w, h);
            renderer.Render(world, cam);
            cam.Target->ReadPixels().SavePng(out / file);
            cam.Target = nullptr;
            std::cout << (out / file).string() << "\n";
        };
        // The whole view as the fight shows it, then a narrow one on the enemies from the same spot.
        Layout::Frame(cam);
        shoot(720, 1280, "fight_" + stem + ".png");
        cam.FieldOfView = 15;
        // The direction is the target point minus the camera's position, so this must come after
        // the frame has placed the camera.
        cam.Owner()->SetRotation(LookRotation(glm::vec3(0, 0.9f, 5.8f) - cam.Owner()->Position(), Up));
        shoot(1400, 1000, "fight_" + stem + "_near.png");
    }
    return 0;
}

// Puts six copies of the model side by side in one world, each stopped at its own moment of the
// clip, and takes a single picture of the row. A missing clip ends the run with 2; strips of the
// clips before it are already saved.
int CaptureClip(const fs::path& out, const std::string& key, const std::vector<std::string>& clips,
                const std::string& hold) {
    const std::vector<std::string> all = Game::Dev::ModelShelf::Keys();
    if (std::find(all.begin(), all.end(), key) == all.end()) {
        std::cerr << "no model has the key \"" << key << "\"\n";
        return 2;
    }
    // An empty name means bare hands, so only a name that was given is looked up.
    if (!hold.empty() && !Art::Models::WeaponModel(hold)) {
        std::cerr << "no weapon has the key \"" << hold << "\"\n";
        return 2;
    }
    const auto weapon = hold.empty() ? nullptr : Art::Models::WeaponPrefab(hold);
    SceneRenderer renderer;
    constexpr int frames = 6;
    for (const std::string& clip : clips) {
        World world;
        Game::Dev::ShowStage stage(world);
        // Declared after the world, so the grips go before the figures and weapons they point to.
        std::vector<std::unique_ptr<Game::Combat::BladeGrip>> grips;
        float step = 1, height = 1;
        for (int i = 0; i < frames; ++i) {
            Node* model = Game::Dev::ModelShelf::Spawn(world, key);
            const auto found = model->GetInChildren<Animator>(true);
            Animator* anim = found.empty() ? nullptr : found.front();
            if (!anim || !anim->HasState(clip)) {
                std::cerr << key << " has no clip \"" << clip << "\"\n";
                return 2;
            }
            if (weapon) {
                auto* avatar = model->Get<Game::CharacterAvatar>();
                Game::CharacterRig* rig = avatar ? avatar->Rig() : nullptr;
                // Only a figure with an avatar and a rig can hold a weapon; others end the run
                // instead of being shown empty-handed.
                if (!rig) {
                    std::cerr << key << " has no hands to hold \"" << hold << "\"\n";
                    return 2;
                }
                Node& held = weapon->Spawn(world, weapon->Name(), nullptr);
                rig->Hold(Game::CharacterRig::Hand::Right, &held);
                grips.push_back(
                    std::make_unique<Game::Combat::BladeGrip>(&held, anim, Art::Models::BladeMotion().get()));
            }
            if (i == 0) {
                const auto frame = Game::Dev::ModelShelf::Frame(*model);
                // Measured on the first copy, as all six are the same model. A height of 1.8 gives
                // steps of 2.52; a height of 0.5 would give 0.7 and is raised to 1.
                step = std::max(1.0f, frame.Height * 1.4f);
                height = frame.Height * 2.2f;
            }
            // The camera faces the figures, so the earliest pose stands at the far x to show on the left.
            model->SetPositionAndRotation({float(frames - 1 - i) * step, 0, 0}, Euler(0, 35, 0));
            // The first Play makes the clip current so that its length can be read; the second
            // starts it at this copy's share. A clip of 1.5 s gives 0, 0.3, 0.6, 0.9, 1.2 and 1.5,
            // so both ends are shown.
            anim->Play(clip);
            const float length = anim->Current().Length;
            anim->Play(clip, length * float(i) / float(frames - 1));
        }
        // The first pass finds each grip's track, the second turns the wrists fully onto it.
        const auto late = [&] {
            for (auto& grip : grips) {
                grip->Late();
            }
        };
        // Steps of no time run the late pass without moving the figures from their chosen moments.
        world.Step(0, late);
        for (auto& grip : grips) {
            grip->Tick(1);
        }
        world.Step(0, late);
        // The row runs from 0 to five steps, and 3.5 is the shape of the 1400 x 400 target below;
        // the two must change together.
        stage.Frame(0, float(frames - 1) * step, height, 1400.0f / 400);
        Camera& cam = stage.Camera();
        cam.Target = std::make_shared<RenderTexture>(1400, 400);
        renderer.Render(world, cam);
        std::string name = std::string("clip_").append(key);
        // The weapon's key goes into the name, so strips with and without it can share a folder.
        if (!hold.empty()) {
            name.append("_").append(hold);
        }
        const fs::path path = out / name.append("_").append(clip).append(".png");
        cam.Target->ReadPixels().SavePng(path);
        cam.Target = nullptr;
        std::cout << path.string() << "\n";
    }
    return 0;
}

int CaptureReadable(const fs::path& out, const std::vector<std::string>& keys) {
    SceneRenderer renderer;
    const auto rows =
        Game::Dev::Readability::Capture(renderer, {.Kits = &Art::Arena::KitById, .Only = keys, .Out = out});
    // No rows counts as an error, not as an empty table.
    if (rows.empty()) {
        std::cerr << "no enemy of the table has those keys\n";
        return 2;
    }
    std::cout << Game::Dev::Readability::Table(rows) << (out / "readable.tsv").string() << "\n";
    return 0;
}

// Three outcomes: 2 when the arena could not be measured, 1 when it was measured but breaks its
// budget, 0 when it keeps it.
int Arena(const std::string& id) {
    const auto outcome = Game::Dev::ArenaReport::Measure(id, Art::Arena::ArenaKits());
    if (!outcome.Ok) {
        std::cerr << "taluma-dev arena: " << outcome.Error << "\n";
        return 2;
    }
    std::cout << outcome.Report << "\n";
    // A broken budget is a failed check, so scripts and CI see it.
    return outcome.WithinBudget ? 0 : 1;
}

} // namespace Taluma::App::DevTools
