// taluma: the game. Reads the command line, opens the data folder, the window and the sound,
// fills the catalogues from the baked art, and runs the frame loop over the flow, the shell
// and the fight scene. A change of language builds the scene anew between two frames.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/dev/dev_skin.h"
#include "app/game/baked_folders.h"
#include "app/game/launch_options.h"
#include "app/game/shell_link.h"
#include "art/arena/arena_kits.h"
#include "art/audio/sound_catalogue.h"
#include "art/effects/fx_catalogue.h"
#include "art/models/enemies.h"
#include "core/text/loc.h"
#include "engine/audio/mixer.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/log.h"
#include "engine/platform/protected_storage.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/batch2d.h"
#include "engine/render/gpu.h"
#include "engine/scene/scene_renderer.h"
#include "engine/ui/ui_tree.h"
#include "game/audio/music.h"
#include "game/audio/sfx.h"
#include "game/avatar/character_avatar.h"
#include "game/combat/combat_scene.h"
#include "game/combat/effects_sound.h"
#include "game/flow/game_flow.h"
#include "game/flow/music_director.h"
#include "game/hud/combat_hud.h"
#include "game/service/safe_prefs.h"
#include "game/shell/cards/shell_settings.h"
#include "game/shell/frame/shell_ui.h"
#include "game/shell/portrait/hero_portrait.h"
#include "game/shell/portrait/outfit_portraits.h"

namespace {

using namespace Taluma;
namespace fs = std::filesystem;

// What lives as long as the process: the art's templates and catalogues.
struct Catalogues {
    Engine::Scene::World Templates;
    Game::Combat::CombatFx Fx;
    std::vector<Game::Arena::EnemyModel> Models;

    explicit Catalogues(const fs::path& audio) {
        Fx = Taluma::Art::Effects::BuildCatalogue(Templates);
        const auto sounds = Taluma::Art::Audio::SoundCatalogue::Load(Taluma::Art::Audio::SoundFolder(audio));
        for (const auto& problem : sounds.Problems())
            Engine::Log::Warn("[Taluma] " + problem);
        Taluma::Art::Effects::AddSounds(Fx, sounds);
        Engine::Scene::Node& holder = Templates.Create("EnemyTemplates");
        holder.SetActive(false);
        for (const std::string& key : Taluma::Art::Models::EnemyKeys())
            if (Engine::Scene::Node* n = Taluma::Art::Models::SpawnEnemy(Templates, key, &holder))
                Models.push_back({key, n, nullptr, 1});
    }
};

// What a change of language builds anew: the interface, the fight scene and the flow.
struct Scene {
    Engine::Ui::UiTree Ui;
    Game::Hud::CombatHud Hud{Ui};
    Engine::Scene::World World;
    std::unique_ptr<Game::Combat::CombatScene> Fight;
    // Draws the fight's hero for the shell's head and body pictures.
    std::unique_ptr<Game::Shell::HeroPortrait> Portrait;
    std::unique_ptr<Game::Flow::LocalCombat> Runner;
    Engine::Ui::UiTree ShellTree;
    std::unique_ptr<Game::Shell::ShellUi> Shell;
    std::unique_ptr<App::ShellLink> Link;
    std::unique_ptr<Game::Flow::GameFlow> Flow;
};

struct Device {
    App::LaunchOptions Options;
    Engine::Window& Window;
    Engine::Settings& Settings;
    Engine::ProtectedStorage* Secrets;
    std::shared_ptr<Game::Kit::UiSkin> Skin;
    Catalogues& Art;
    Game::Combat::SfxSound& Sound;
    Engine::Scene::SceneRenderer& Renderer;
    std::function<void()> Quit;
};

std::unique_ptr<Scene> Build(Device& d) {
    auto s = std::make_unique<Scene>();
    const auto view = d.Window.Viewport();
    s->Ui.SetScreen(view);
    s->ShellTree.SetScreen(view);
    s->Hud.Skin = d.Skin;
    Game::Combat::CombatSceneArt art;
    art.Kits = Taluma::Art::Arena::ArenaKits();
    art.Models = d.Art.Models;
    art.Outfits = &Game::Outfits();
    art.Items = &Game::Items();
    art.Fx = &d.Art.Fx;
    art.Sound = &d.Sound;
    const float aspect =
        view.Height > 0 ? static_cast<float>(view.Width) / static_cast<float>(view.Height) : 9.0f / 16;
    s->Fight = std::make_unique<Game::Combat::CombatScene>(s->World, art, &s->Hud, aspect);
    s->Runner = std::make_unique<Game::Flow::LocalCombat>(s->Fight->Presenter(), &s->World);
    s->Portrait = std::make_unique<Game::Shell::HeroPortrait>(s->World, d.Renderer);
    s->Portrait->SetHero(s->Fight->Avatar().Owner());
    s->Shell = std::make_unique<Game::Shell::ShellUi>(s->ShellTree, d.Skin);
    s->Shell->SetPortrait(s->Portrait.get());
    s->Link = std::make_unique<App::ShellLink>(*s->Shell);
    Game::Flow::FlowParts parts;
    parts.Combat = s->Runner.get();
    parts.Shell = s->Link.get();
    parts.ServerUrl = d.Options.ServerUrl;
    parts.Online = !d.Options.Offline;
    parts.StoreLink = App::Build().StoreLink;
    parts.Settings = &d.Settings;
    parts.Secrets = d.Secrets;
    parts.OpenLink = [](const std::string& link) { Engine::System::OpenLink(link); };
    parts.Quit = d.Quit;
    s->Flow = std::make_unique<Game::Flow::GameFlow>(std::move(parts));
    s->Flow->Start();
    return s;
}

int Run(const App::LaunchOptions& options) {
    const fs::path folder = options.DataDir.value_or(Engine::Settings::DefaultFolder());
    auto settings = Engine::Settings::Open(folder);
    if (settings->SetAside())
        Engine::Log::Warn("[Taluma] unreadable settings were put aside as " + settings->SetAside()->string());
    std::unique_ptr<Engine::ProtectedStorage> secrets;
    try {
        secrets = Engine::ProtectedStorage::Open(folder, Engine::DesktopKeyring());
    } catch (const Engine::SecretsUnavailable& e) {
        // Without secrets the account can't be signed into; the gate says so.
        Engine::Log::Warn(std::string("[Taluma] protected storage: ") + e.what());
    }
    Game::Service::SafePrefs::Bind(settings.get());
    Game::Shell::ShellUi::LoadLanguage(Engine::System::Language());
    Game::Shell::ShellSettings::SetLinks(App::Build().CommunityLink, App::Build().LegalLink);

    auto window = Engine::Window::Open({});
    Engine::SystemClock clock;
    Engine::FrameLoop loop(clock);
    settings->FlushOn(loop);

    Engine::Audio::Mixer mixer;
    if (!mixer.OpenDevice())
        Engine::Log::Warn("[Taluma] no sound device: playing without sound");
    const fs::path audio = App::BakedFolder("audio", TALUMA_AUDIO_DIR);
    const fs::path artFolder = App::BakedFolder("art", TALUMA_ART_DIR);
    Engine::Log::Info("[Taluma] art from " + artFolder.string() + ", sound from " + audio.string());
    const Game::Audio::RealClock real = [&clock] { return clock.Now(); };
    const uint64_t seed = Engine::System::SecureRandom64();
    Game::Audio::Music music(
        mixer, [audio](const std::string& key) { return Taluma::Art::Audio::LoadMusic(audio, key); }, real,
        seed);
    Game::Audio::Sfx sfx(mixer, real, seed ^ 0x9e3779b97f4a7c15ull);
    const auto volumes = [&] {
        music.Volume = Game::Shell::ShellSettings::MusicVolume();
        sfx.Volume = Game::Shell::ShellSettings::SfxVolume();
    };
    Game::Shell::ShellSettings::LoadSettings();
    volumes();
    auto onVolumes = Game::Shell::ShellSettings::VolumesChanged().Subscribe(volumes);
    Game::Combat::SfxSound sound(sfx);

    std::shared_ptr<Taluma::Art::SpriteAtlas> atlas;
    auto skin = App::LoadSkin(artFolder / "manifest.json", atlas);
    // The outfits' portraits are drawn from their models once, before the first screen asks.
    auto portraits = std::make_shared<Game::Shell::OutfitPortraits>(Game::Outfits());
    portraits->DrawAll();
    Game::Shell::OutfitPortraits::Serve(*skin, portraits);
    Catalogues art(audio);
    Engine::Scene::SceneRenderer renderer;
    Device device{options,       *window,  *settings,
                  secrets.get(), skin,     art,
                  sound,         renderer, [&loop] { loop.RequestQuit(); }};
    auto scene = Build(device);
    Game::Flow::MusicDirector director(music);
    bool rebuild = false;
    auto onLanguage = Game::Shell::ShellSettings::LanguageChanged().Subscribe([&rebuild] { rebuild = true; });

    bool back = false;
    auto input = loop.OnInput.Subscribe([&](const Engine::InputQueue& q, const Engine::FrameTime& t) {
        const auto view = window->Viewport();
        scene->Ui.SetScreen(view);
        scene->ShellTree.SetScreen(view);
        scene->Shell->SafeArea = window->SafeArea();
        scene->Hud.SafeArea = window->SafeArea();
        // The shell takes the presses while it shows (also over a fight); else the fight's HUD.
        if (scene->Shell->Enabled())
            scene->ShellTree.HandleInput(q, t.RealDelta);
        else if (scene->Flow->ShowingCombat())
            scene->Ui.HandleInput(q, t.RealDelta);
        for (const auto& e : q)
            back = back || e.Kind == Engine::InputKind::Back;
        if (scene->ShellTree.WantsTextInput())
            window->StartTextInput();
        else
            window->StopTextInput();
    });
    auto pause = loop.OnPause.Subscribe([&] { scene->Shell->Paused(); });
    auto resume = loop.OnResume.Subscribe([&] { scene->Shell->Resumed(); });
    // A quit from the window or a signal comes as a notice; the back key's second press asks the
    // loop directly. Either way the shell marks the time it was last seen.
    bool quitNoticed = false;
    auto quit = loop.OnQuit.Subscribe([&] {
        quitNoticed = true;
        scene->Shell->Quitting();
    });
    // Drivers first, then the presenter, animators, late pose, particles and the HUD.
    auto update = loop.OnUpdate.Subscribe([&](const Engine::FrameTime& t) {
        scene->Flow->Update(t.RealDelta, back);
        back = false;
        scene->Runner->Update(t.Delta);
        scene->Ui.Update(t.RealDelta);
        scene->ShellTree.Update(t.RealDelta);
    });
    auto late = loop.OnLateUpdate.Subscribe([&](const Engine::FrameTime& t) {
        scene->Fight->Frame(static_cast<float>(t.Delta));
        scene->Flow->LateUpdate();
        director.Update(scene->Flow->ForMusic());
        music.Update(t.RealDelta);
        sfx.Update(t.RealDelta);
        mixer.Update(t.RealDelta);
    });
    Engine::Render::Batch2D batch;
    auto draw = loop.OnDraw.Subscribe([&](const Engine::FrameTime&) {
        const auto pixels = window->PixelSize();
        const auto view = window->Viewport();
        Engine::Render::Gpu::BindScreen(pixels, view);
        Engine::Render::Gpu::Clear({0.08f, 0.067f, 0.063f, 1});
        if (scene->Flow->ShowingCombat()) {
            renderer.RenderToScreen(scene->World, scene->Fight->MainCamera(), pixels, view);
            Engine::Render::Gpu::BindScreen(pixels, view);
            scene->Ui.Draw(batch);
        }
        if (scene->Shell->Enabled())
            scene->ShellTree.Draw(batch);
        window->Present();
    });
    auto end = loop.OnEndOfFrame.Subscribe([&](const Engine::FrameTime&) {
        scene->Ui.EndFrame();
        scene->ShellTree.EndFrame();
        if (rebuild) {
            // Never inside the press that asked: the old scene goes between two frames.
            rebuild = false;
            scene.reset();
            scene = Build(device);
        }
    });
    loop.Run(*window);
    if (!quitNoticed)
        scene->Shell->Quitting();
    scene.reset();
    settings->Save();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto launch = App::ParseLaunch(std::vector<std::string>(argv + 1, argv + argc), App::Build());
    if (!launch.Options) {
        (launch.Exit == 0 ? std::cout : std::cerr) << launch.Text;
        return launch.Exit;
    }
    try {
        return Run(*launch.Options);
    } catch (const std::exception& e) {
        std::cerr << "taluma: " << e.what() << "\n";
        return 1;
    }
}
