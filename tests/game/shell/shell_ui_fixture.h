// A whole shell on the headless canvas: ShellUi over the baked skin, bound to the offline
// game (stored as at a chosen stage) or to the server game against the stand-in server in
// memory; recorded sounds, a hand-driven wall clock, and frames stepped as the game does.
//
//   class MyTest : public Testing::ShellUiFixture {};
//   TEST_F(MyTest, ...) { Offline(25); Press("TabCity"); Frame(); EXPECT_EQ(Sounds.back(), "click"); }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/rules/game/idle_chest.h"
#include "core/text/loc.h"
#include "game/service/local_game.h"
#include "game/service/local_save.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_ui.h"
#include "game/shell/gate/gate_view.h"
#include "game/shell/story/lore_turn.h"
#include "server/storage.h"
#include "tests/game/service/online_client.h"
#include "tests/game/shell/shell_fixture.h"

namespace Taluma::Testing {

class ShellUiFixture : public Game::Service::Testing::ServiceFixture,
                       public CanvasDriver,
                       protected OnlineClient {
protected:
    Engine::Ui::UiTree Ui;
    std::unique_ptr<Game::Shell::ShellUi> Shell;
    std::vector<std::string> Sounds;
    // Device time of the offline game, Unix milliseconds; the away stamp reads it too.
    int64_t NowMs = 20000LL * Core::Game::IdleChest::MsPerDay + 10LL * 3600 * 1000;
    std::unique_ptr<Game::Service::LocalGame> Local;

    // The stand-in server in memory, which the online service speaks to; Store reaches its
    // records.
    Server::Storage* Store = nullptr;
    Server::Testing::World World{MakeStore()};

    ShellUiFixture() : CanvasDriver(Ui) {}

    void SetUp() override {
        Game::Service::Testing::ServiceFixture::SetUp();
        Ui.SetScreen({0, 0, 1080, 1920});
        Make();
    }
    void TearDown() override {
        Shell.reset();
        Disconnect();
        Local.reset();
        Game::Service::Testing::ServiceFixture::TearDown();
    }

    // A new shell on the same canvas, as after a change of language.
    void Make() {
        Shell.reset();
        Ui.EndFrame();
        Shell = std::make_unique<Game::Shell::ShellUi>(Ui, BakedSkin());
        Shell->PlaySound = [this](const std::string& key) { Sounds.push_back(key); };
        Shell->SetWallClock([this] { return NowMs / 1000; });
    }

    Game::Shell::ShellContext& Ctx() { return Shell->Context(); }
    // Unless a test clears it, the hero has read every atlas page already, so none opens by
    // itself over the screens under test.
    bool AtlasSeen = true;
    void SeeAtlas(const Core::Game::CharacterState& c) {
        if (AtlasSeen) {
            Game::Service::SafePrefs::SetInt(Game::Shell::LoreMarks::SeenKey(c), 7);
        }
    }
    Game::Shell::GateView& Gate() { return Shell->Gate(); }

    // The offline hero stored as at a highest stage and level, its chest filling for an hour.
    Game::Service::LocalGame& Offline(int32_t highest = 0, int32_t level = 1) {
        Core::Game::CharacterState c;
        c.Level = level;
        c.HighestStage = highest;
        c.Chest.FillingSinceMs = NowMs - 3600LL * 1000;
        Game::Service::SafePrefs::SetString(
            Game::Service::LocalGame::Key,
            Game::Service::LocalSave::Write(c, Core::Items::WeaponPath::Firearm));
        Local = Game::Service::LocalGame::Load([this] { return NowMs; });
        SeeAtlas(*Local->Character());
        Shell->Bind(*Local);
        Shell->ShowMap(0);
        Frame();
        return *Local;
    }

    std::unique_ptr<Server::Storage> MakeStore() {
        auto store = Server::Storage::InMemory();
        Store = store.get();
        return store;
    }
    // The entered character as stored on the server, changed, and entered again.
    void Reenter(const std::function<void(Core::Game::CharacterState&)>& change) {
        const int32_t id = Online->Character()->Id;
        Online->Leave([](const std::string&) {});
        Pump();
        auto c = Store->LoadCharacter(id);
        ASSERT_TRUE(c.has_value());
        change(*c);
        Store->SaveCharacter(*c);
        Online->Enter(id, [](const std::string& why) { ADD_FAILURE() << why; });
        Pump();
        Frame();
    }
    // Signed in as a new guest with no character yet: the flow would now ask for one.
    Game::Service::ServerGame& Connected() { return Connect(World, Settings.get(), Secrets.get()); }
    // Signed in as a new guest with a new character, entered and bound.
    Game::Service::ServerGame& SignedIn(const std::string& name = "Bronisława", bool female = true) {
        Connected();
        EXPECT_EQ(CreateHero(name, female), "");
        SeeAtlas(*Online->Character());
        Shell->Bind(*Online);
        Shell->ShowMap(0);
        Frame();
        return *Online;
    }

    // One frame as the game runs it: the shell's update, then the tree's.
    void Frame(double dt = 1.0 / 60) {
        Shell->Update(dt);
        Ui.Update(dt);
        Ui.ApplyLayout();
    }
    // A finger's tap on the node of that name, then the frame that answers it.
    void Press(std::string_view name, Engine::Ui::Node* from = nullptr) {
        CanvasDriver::Press(name, from);
        Frame(0);
    }
    void Press(Engine::Ui::Node& node) {
        CanvasDriver::Press(node);
        Frame(0);
    }
    // The shell's direct child of that name.
    Engine::Ui::Node& Layer(std::string_view name) { return *Ctx().Layers.Shell->Child(name); }
};

// The whole shell in the parameter's language, back to Polish after each test.
class ShellUiInLanguage : public ShellUiFixture, public ::testing::WithParamInterface<Core::Texts::Language> {
protected:
    void SetUp() override {
        Core::Texts::Loc::SetLanguage(GetParam());
        ShellUiFixture::SetUp();
    }
    void TearDown() override {
        ShellUiFixture::TearDown();
        Core::Texts::Loc::SetLanguage(Core::Texts::Language::Polish);
    }
};

} // namespace Taluma::Testing
