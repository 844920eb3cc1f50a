// The game's wiring: what lives as long as the process, what a change of language builds anew,
// and the frame's handlers in their order.
#include "app/game/game_app.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dev/dev_skin.h"
#include "app/game/baked_folders.h"
#include "app/game/shell_link.h"
#include "art/arena/arena_kits.h"
#include "art/arena/kit_warmup.h"
#include "art/audio/sound_catalogue.h"
#include "art/effects/fx_catalogue.h"
#include "art/models/blade_motion.h"
#include "art/models/catalogs.h"
#include "art/models/enemy_warmup.h"
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/enemy_def.h"
#include "core/text/loc.h"
#include "engine/audio/mixer.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "engine/render/batch2d.h"
#include "engine/render/gpu.h"
#include "engine/scene/scene_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_tree.h"
#include "game/arena/arena_def.h"
#include "game/audio/music.h"
#include "game/audio/sfx.h"
#include "game/avatar/character_avatar.h"
#include "game/combat/combat_scene.h"
#include "game/combat/effects_sound.h"
#include "game/flow/game_flow.h"
#include "game/flow/local_combat.h"
#include "game/flow/music_director.h"
#include "game/hud/combat_hud.h"
#include "game/service/local_save.h"
#include "game/service/safe_prefs.h"
#include "game/shell/cards/shell_settings.h"
#include "game/shell/frame/shell_types.h"
#include "game/shell/frame/shell_ui.h"
#include "game/shell/map/map_plan.h"
#include "game/shell/portrait/hero_portrait.h"
#include "game/shell/portrait/outfit_portraits.h"

namespace Taluma::App {

namespace fs = std::filesystem;

namespace {

// What lives as long as the process: the art's templates and catalogues (the game's model
// catalogues are filled here, before any screen or fight is built). An enemy's template is placed
// when a fight first asks for it.
struct Catalogues {
    Engine::Scene::World Templates;
    Game::Combat::CombatFx Fx;
    std::vector<Game::Arena::EnemyModel> Models;
    // How a held blade turns in the hand through each blow.
    std::shared_ptr<const Game::Combat::PropMotion> Blades;

    explicit Catalogues(const fs::path& audio) {
        Fx = Taluma::Art::Effects::BuildCatalogue(Templates);
        const auto sounds = Taluma::Art::Audio::SoundCatalogue::Load(Taluma::Art::Audio::SoundFolder(audio));
        for (const auto& problem : sounds.Problems())
            Engine::Log::Warn("[Taluma] " + problem);
        Taluma::Art::Effects::AddSounds(Fx, sounds);
        Game::UseModels(Taluma::Art::Models::Catalogs());
        Models = Game::Combat::EnemyTemplates(Templates, Game::Enemies());
        Blades = Taluma::Art::Models::BladeMotion();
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
    std::unique_ptr<ShellLink> Link;
    std::unique_ptr<Game::Flow::GameFlow> Flow;
};

fs::path Or(const fs::path& given, std::string_view name, const fs::path& built) {
    return given.empty() ? BakedFolder(name, built) : given;
}

} // namespace

struct GameApp::Impl {
    GameSetup Setup;
    fs::path ArtFolder;
    fs::path AudioFolder;
    std::unique_ptr<Engine::Settings> Settings;
    std::unique_ptr<Engine::ProtectedStorage> Secrets;
    std::unique_ptr<Engine::Window> Window;
    Engine::FrameLoop Loop;
    Engine::Audio::Mixer Mixer;
    std::unique_ptr<Game::Audio::Music> Music;
    std::unique_ptr<Game::Audio::Sfx> Sfx;
    std::unique_ptr<Game::Combat::SfxSound> Sound;
    std::shared_ptr<Taluma::Art::SpriteAtlas> Atlas;
    std::shared_ptr<Game::Kit::UiSkin> Skin;
    std::unique_ptr<Catalogues> Art;
    std::unique_ptr<Engine::Scene::SceneRenderer> Renderer;
    std::unique_ptr<Scene> Now;
    std::unique_ptr<Game::Flow::MusicDirector> Director;
    std::unique_ptr<Engine::Render::Batch2D> Batch;
    std::vector<Engine::Subscription> Hooks;
    bool Rebuild = false;
    int Backs = 0; // back presses in this frame's input
    bool QuitNoticed = false;
    bool Left = false;
    // Set while Picture() draws: the frame is read back before it is presented.
    std::optional<Engine::Render::Image> Picture;
    // Build the arena kits and make the enemies' figures once the map has been shown (see
    // WarmKits); joined when the game is left.
    std::unique_ptr<Engine::Warmup> Kits;
    std::unique_ptr<Engine::Warmup> Enemies;
    bool WarmupAsked = false;
    bool EnemiesAsked = false;
    std::string FirstKit;
    // When the game began opening, and whether a frame with the map in it has been drawn.
    Engine::IClock& Clock;
    double OpenedAt;
    bool MapSeen = false;

    Impl(GameSetup setup, Engine::IClock& clock)
        : Setup(std::move(setup)), Loop(clock), Clock(clock), OpenedAt(clock.Now()) {}

    void Volumes() {
        Music->Volume = Game::Shell::ShellSettings::MusicVolume();
        Sfx->Volume = Game::Shell::ShellSettings::SfxVolume();
    }

    std::unique_ptr<Scene> Build() {
        auto s = std::make_unique<Scene>();
        const auto view = Window->Viewport();
        s->Ui.SetScreen(view);
        s->ShellTree.SetScreen(view);
        s->Hud.Skin = Skin;
        Game::Combat::CombatSceneArt art;
        // A region's kit is built when its first arena is, unless the warm-up made it before.
        art.Kits = &Taluma::Art::Arena::KitById;
        art.Models = Art->Models;
        art.Outfits = &Game::Outfits();
        art.Items = &Game::Items();
        art.Fx = &Art->Fx;
        art.BladeMotion = Art->Blades.get();
        art.Sound = Sound.get();
        const float aspect =
            view.Height > 0 ? static_cast<float>(view.Width) / static_cast<float>(view.Height) : 9.0f / 16;
        s->Fight = std::make_unique<Game::Combat::CombatScene>(s->World, art, &s->Hud, aspect);
        s->Runner = std::make_unique<Game::Flow::LocalCombat>(s->Fight->Presenter(), &s->World);
        s->Portrait = std::make_unique<Game::Shell::HeroPortrait>(s->World, *Renderer);
        s->Portrait->SetHero(s->Fight->Avatar().Owner());
        s->Shell = std::make_unique<Game::Shell::ShellUi>(s->ShellTree, Skin);
        s->Shell->SetPortrait(s->Portrait.get());
        s->Link = std::make_unique<ShellLink>(*s->Shell);
        Game::Flow::FlowParts parts;
        parts.Combat = s->Runner.get();
        parts.Shell = s->Link.get();
        parts.ServerUrl = Setup.Options.ServerUrl;
        parts.Online = !Setup.Options.Offline;
        parts.StoreLink = App::Build().StoreLink;
        parts.Settings = Settings.get();
        parts.Secrets = Secrets.get();
        parts.OpenLink = [](const std::string& link) { Engine::System::OpenLink(link); };
        parts.Quit = [this] { Loop.RequestQuit(); };
        parts.Connect = Setup.Connect;
        parts.NetClock = Setup.NetClock;
        parts.LocalClock = Setup.LocalClock;
        parts.Seeds = Setup.FightSeeds;
        s->Flow = std::make_unique<Game::Flow::GameFlow>(std::move(parts));
        s->Flow->Start();
        return s;
    }

    void Open(Engine::IClock& clock) {
        const fs::path folder = Setup.Options.DataDir.value_or(Engine::Settings::DefaultFolder());
        Settings = Engine::Settings::Open(folder);
        if (Settings->SetAside())
            Engine::Log::Warn("[Taluma] unreadable settings were put aside as " +
                              Settings->SetAside()->string());
        try {
            auto keyring = Setup.Keyring ? std::move(Setup.Keyring) : Engine::DesktopKeyring();
            Secrets = Engine::ProtectedStorage::Open(folder, std::move(keyring));
        } catch (const Engine::SecretsUnavailable& e) {
            // Without secrets the account can't be signed into; the gate says so.
            Engine::Log::Warn(std::string("[Taluma] protected storage: ") + e.what());
        }
        Game::Service::SafePrefs::Bind(Settings.get());
        Game::Shell::ShellUi::LoadLanguage(Setup.Language.empty() ? Engine::System::Language()
                                                                  : Setup.Language);
        Game::Shell::ShellSettings::SetLinks(App::Build().CommunityLink, App::Build().LegalLink);

        AudioFolder = Or(Setup.Audio, "audio", TALUMA_AUDIO_DIR);
        ArtFolder = Or(Setup.Art, "art", TALUMA_ART_DIR);
        Engine::Log::Info("[Taluma] art from " + ArtFolder.string() + ", sound from " + AudioFolder.string());
        // The sprite atlas begins decoding its pages on threads of its own before the window
        // opens; its textures are made when first asked for, under the window's GL context.
        Skin = LoadSkin(ArtFolder / "manifest.json", Atlas);
        // An offline start opens on the map of the saved hero's region: that picture, the
        // largest the start draws, decodes while the rest is made, as do the two rooms the
        // shell's tabs are built with.
        if (Setup.Options.Offline)
            Atlas->Prefetch(Game::Shell::MapPlan::RegionPicture(SavedRegion()));
        for (const char* room : {Game::Shell::Frame::CityRoom, Game::Shell::Frame::StudyRoom})
            Atlas->Prefetch(room);
        // The GL context comes with the window: nothing that draws is made before it.
        Window = Engine::Window::Open(Setup.Window);
        Renderer = std::make_unique<Engine::Scene::SceneRenderer>();
        Batch = std::make_unique<Engine::Render::Batch2D>();
        Settings->FlushOn(Loop);

        if (Setup.Sound && !Mixer.OpenDevice())
            Engine::Log::Warn("[Taluma] no sound device: playing without sound");
        const Game::Audio::RealClock real = [&clock] { return clock.Now(); };
        const std::uint64_t seed = Setup.Seed.value_or(Engine::System::SecureRandom64());
        const fs::path audio = AudioFolder;
        Music = std::make_unique<Game::Audio::Music>(
            Mixer, [audio](const std::string& key) { return Taluma::Art::Audio::LoadMusic(audio, key); },
            real, seed);
        Sfx = std::make_unique<Game::Audio::Sfx>(Mixer, real, seed ^ 0x9e3779b97f4a7c15ull);
        Game::Shell::ShellSettings::LoadSettings();
        Volumes();
        Hooks.push_back(Game::Shell::ShellSettings::VolumesChanged().Subscribe([this] { Volumes(); }));
        Sound = std::make_unique<Game::Combat::SfxSound>(*Sfx);

        // Each outfit's portrait is drawn from its model when a screen first asks for it (the
        // wardrobe, a character plate): the map, where a start opens, shows none.
        Game::Shell::OutfitPortraits::Serve(*Skin,
                                            std::make_shared<Game::Shell::OutfitPortraits>(Game::Outfits()));
        Art = std::make_unique<Catalogues>(AudioFolder);
        Now = Build();
        Director = std::make_unique<Game::Flow::MusicDirector>(*Music);
        Hooks.push_back(Game::Shell::ShellSettings::LanguageChanged().Subscribe([this] { Rebuild = true; }));
        Subscribe();
    }

    // The region the map opens on for the offline hero stored in the settings.
    int32_t SavedRegion() const {
        Core::Game::CharacterState hero;
        Core::Items::WeaponPath path{};
        Game::Service::LocalSave::Read(
            Game::Service::SafePrefs::GetString(Settings.get(), Game::Service::LocalSave::Key, ""), hero,
            path);
        return Game::Shell::MapPlan::OpeningRegion(hero);
    }

    bool OnMap() const {
        return Now->Shell->Enabled() && Now->Shell->Tab() == Game::Shell::ShellTab::Map &&
               !Now->Flow->ShowingCombat();
    }

    bool MapPictureShows() const {
        const Engine::Ui::Node* plan = Now->ShellTree.Root().Find("Plan");
        if (!plan || !plan->Image || !plan->Image->Sprite)
            return false;
        for (const Engine::Ui::Node* n = plan; n; n = n->Parent())
            if (!n->Active || n->Opacity <= 0)
                return false;
        return true;
    }

    // The start's length, for whoever times it: logged once, with the first frame that shows
    // the map.
    void NoteMapShown() {
        if (MapSeen || !MapPictureShows())
            return;
        MapSeen = true;
        const auto ms = static_cast<long long>((Clock.Now() - OpenedAt) * 1000);
        Engine::Log::Info("[Taluma] the map is on screen, " + std::to_string(ms) +
                          " ms after the game began opening");
    }

    // The kit of the region the map opens on: the one a first fight most likely needs.
    std::string HeroKit() const {
        const Game::Service::IGameService* game = Now->Flow->Game();
        const auto hero = game ? game->Character() : nullptr;
        return Game::Arena::ArenaDef::LookOf(hero ? Game::Shell::MapPlan::OpeningRegion(*hero) : 1).Kit;
    }

    // The model keys of the enemies of the hero's next stage, then of the stages after it in its
    // region, then of those before it: the fights the hero most likely plays first.
    std::vector<std::string> HeroEnemies() const {
        const Game::Service::IGameService* game = Now->Flow->Game();
        const auto hero = game ? game->Character() : nullptr;
        const int32_t next = hero ? Game::Shell::MapPlan::NextStage(*hero) : 1;
        const int32_t first = next - Core::Combat::Campaign::IndexInRegion(next) + 1;
        const int32_t count = Core::Combat::Campaign::StagesPerRegion;
        std::vector<std::string> keys;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t stage = first + (next - first + i) % count;
            for (const Core::Combat::WaveSetup& wave : Core::Combat::Campaign::Stage(stage).Waves) {
                for (const Core::Text& id : wave.Enemies) {
                    const Core::Combat::EnemyDef* def = Core::Combat::EnemyDB::Get(id.str());
                    if (def && std::find(keys.begin(), keys.end(), def->Model) == keys.end())
                        keys.push_back(def->Model);
                }
            }
        }
        return keys;
    }

    // From the first frame of the map shown, so that the start does not wait for them: the kits,
    // the region's own first, so that its first briefing finds it.
    void WarmKits() {
        if (WarmupAsked || !OnMap())
            return;
        WarmupAsked = true;
        FirstKit = HeroKit();
        Kits = Taluma::Art::Arena::WarmKits({FirstKit});
    }

    // Then, once that kit is made, the enemies' figures, so that a first fight finds its
    // enemies, and the two threads do not share the machine while a first press may be waiting
    // for its kit.
    void WarmEnemies() {
        if (!WarmupAsked || EnemiesAsked || (Kits && !Taluma::Art::Arena::KitBuilt(FirstKit)))
            return;
        EnemiesAsked = true;
        Enemies = Taluma::Art::Models::WarmEnemies(HeroEnemies());
    }

    void Subscribe() {
        Hooks.push_back(
            Loop.OnInput.Subscribe([this](const Engine::InputQueue& q, const Engine::FrameTime& t) {
                const auto view = Window->Viewport();
                Now->Ui.SetScreen(view);
                Now->ShellTree.SetScreen(view);
                Now->Shell->SafeArea = Window->SafeArea();
                Now->Hud.SafeArea = Window->SafeArea();
                // The shell takes the presses while it shows (also over a fight); else the fight's HUD.
                if (Now->Shell->Enabled())
                    Now->ShellTree.HandleInput(q, t.RealDelta);
                else if (Now->Flow->ShowingCombat())
                    Now->Ui.HandleInput(q, t.RealDelta);
                Backs = static_cast<int>(std::count_if(q.begin(), q.end(), [](const Engine::InputEvent& e) {
                    return e.Kind == Engine::InputKind::Back;
                }));
                if (Now->ShellTree.WantsTextInput())
                    Window->StartTextInput();
                else
                    Window->StopTextInput();
            }));
        Hooks.push_back(Loop.OnPause.Subscribe([this] { Now->Shell->Paused(); }));
        Hooks.push_back(Loop.OnResume.Subscribe([this] { Now->Shell->Resumed(); }));
        // A quit from the window or a signal comes as a notice; the back key's second press asks
        // the loop directly. Either way the shell marks the time it was last seen.
        Hooks.push_back(Loop.OnQuit.Subscribe([this] {
            QuitNoticed = true;
            Now->Shell->Quitting();
        }));
        // Drivers first, then the presenter, animators, late pose, particles and the HUD.
        Hooks.push_back(Loop.OnUpdate.Subscribe([this](const Engine::FrameTime& t) {
            Now->Flow->Update(t.RealDelta, Backs);
            Backs = 0;
            Now->Runner->Update(t.Delta);
            Now->Ui.Update(t.RealDelta);
            Now->ShellTree.Update(t.RealDelta);
        }));
        Hooks.push_back(Loop.OnLateUpdate.Subscribe([this](const Engine::FrameTime& t) {
            Now->Fight->Frame(static_cast<float>(t.Delta));
            Now->Flow->LateUpdate();
            Director->Update(Now->Flow->ForMusic());
            Music->Update(t.RealDelta);
            Sfx->Update(t.RealDelta);
            Mixer.Update(t.RealDelta);
        }));
        Hooks.push_back(Loop.OnDraw.Subscribe([this](const Engine::FrameTime&) {
            // The hero's pictures that the shell asked for, into their own targets before the
            // screen is bound and the interface that shows them is drawn.
            Now->Portrait->Draw();
            const auto pixels = Window->PixelSize();
            const auto view = Window->Viewport();
            Engine::Render::Gpu::BindScreen(pixels, view);
            Engine::Render::Gpu::Clear({0.08f, 0.067f, 0.063f, 1});
            if (Now->Flow->ShowingCombat()) {
                Renderer->RenderToScreen(Now->World, Now->Fight->MainCamera(), pixels, view);
                Engine::Render::Gpu::BindScreen(pixels, view);
                Now->Ui.Draw(*Batch);
            }
            if (Now->Shell->Enabled())
                Now->ShellTree.Draw(*Batch);
            if (Picture)
                Picture = Engine::Render::Gpu::ReadScreen(pixels);
            Window->Present();
            NoteMapShown();
            WarmKits();
        }));
        Hooks.push_back(Loop.OnEndOfFrame.Subscribe([this](const Engine::FrameTime&) {
            WarmEnemies();
            Now->Ui.EndFrame();
            Now->ShellTree.EndFrame();
            if (Rebuild) {
                // Never inside the press that asked: the old scene goes between two frames.
                Rebuild = false;
                Now.reset();
                Now = Build();
            }
        }));
    }
};

GameApp::GameApp(GameSetup setup, Engine::IClock& clock)
    : _impl(std::make_unique<Impl>(std::move(setup), clock)) {
    _impl->Open(clock);
}

GameApp::~GameApp() {
    Leave();
}

int GameApp::Run() {
    _impl->Loop.Run(*_impl->Window);
    Leave();
    return 0;
}

Engine::FrameTime GameApp::Step(const Engine::InputQueue& input) {
    return _impl->Loop.Step(input);
}

void GameApp::Draw() {
    _impl->Loop.Draw();
}

Engine::Render::Image GameApp::Picture() {
    _impl->Picture.emplace();
    _impl->Loop.Draw();
    Engine::Render::Image picture = std::move(*_impl->Picture);
    _impl->Picture.reset();
    return picture;
}

bool GameApp::QuitAsked() const {
    return _impl->Loop.QuitRequested();
}

bool GameApp::MapPictureShows() const {
    return _impl->MapPictureShows();
}

void GameApp::Leave() {
    Impl& i = *_impl;
    if (i.Left)
        return;
    i.Left = true;
    // Both are told to stop before either is waited for, so neither goes on making while the
    // other finishes what it has in hand.
    for (Engine::Warmup* warmup : {i.Kits.get(), i.Enemies.get()})
        if (warmup)
            warmup->Stop();
    i.Kits.reset();
    i.Enemies.reset();
    if (i.Now && !i.QuitNoticed)
        i.Now->Shell->Quitting();
    i.Now.reset();
    if (i.Settings)
        i.Settings->Save();
}

Engine::FrameLoop& GameApp::Loop() {
    return _impl->Loop;
}
Engine::Window& GameApp::Window() {
    return *_impl->Window;
}
Engine::Settings& GameApp::Settings() {
    return *_impl->Settings;
}
Engine::Scene::SceneRenderer& GameApp::Renderer() {
    return *_impl->Renderer;
}
Game::Flow::GameFlow& GameApp::Flow() {
    return *_impl->Now->Flow;
}
Game::Shell::ShellUi& GameApp::Shell() {
    return *_impl->Now->Shell;
}
Game::Shell::HeroPortrait& GameApp::Portrait() {
    return *_impl->Now->Portrait;
}
Engine::Ui::UiTree& GameApp::ShellTree() {
    return _impl->Now->ShellTree;
}
Game::Hud::CombatHud& GameApp::Hud() {
    return _impl->Now->Hud;
}
Engine::Ui::UiTree& GameApp::FightTree() {
    return _impl->Now->Ui;
}
Game::Combat::CombatScene& GameApp::Fight() {
    return *_impl->Now->Fight;
}
Engine::Scene::World& GameApp::World() {
    return _impl->Now->World;
}

} // namespace Taluma::App
