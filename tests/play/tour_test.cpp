// The tour: the whole game, signed in to the stand-in server in memory, opens every screen,
// card and panel in both languages, at 9:16 and at 9:21 under a notch, and writes each picture
// to the captures folder. Every picture is held to the text audit, and nothing the game asks for
// (a sprite, a model, an effect, a sound, a piece of music or a text) may be missing.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "app/game/game_app.h"
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/alchemy.h"
#include "core/rules/game/market.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/item_db.h"
#include "core/rules/items/loot.h"
#include "core/text/line_breaks.h"
#include "core/text/loc.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/ui/ui_tree.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/combat_scene.h"
#include "game/combat/effects_player.h"
#include "game/dev/ui_audit.h"
#include "game/flow/game_flow.h"
#include "game/hud/combat_hud.h"
#include "game/kit/ui_skin.h"
#include "game/service/server_game.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_ui.h"
#include "game/shell/gate/gate_view.h"
#include "tests/engine/platform/fake_keyring.h"
#include "tests/game/net/fake_connection.h"
#include "tests/game/service/server_link.h"
#include "tests/play/presses.h"
#include "tests/server/market_fixture.h"
#include "tests/server/server_harness.h"
#include "tests/support/temp_folder.h"

namespace Taluma::App {
namespace {

namespace fs = std::filesystem;
namespace Loc = Core::Texts::Loc;
using Core::Items::EquipSlot;
using Core::Items::ItemKind;
using Core::Items::Rarity;
using Core::Items::WeaponPath;
using Core::Texts::Language;

// A phone's shape: the window in pixels and the insets its notch and rounded corners leave.
struct Shape {
    const char* Name;
    int Width;
    int Height;
    Engine::SafeInsets Safe;
};
constexpr Shape Plain{"916", 1080, 1920, {}};
constexpr Shape Notched{"921", 1080, 2520, {.Left = 0, .Top = 132, .Right = 0, .Bottom = 72}};

struct Leg {
    Core::Texts::Language Language;
    struct Shape Shape;
};

constexpr double FrameSeconds = 1.0 / 30;

class Tour : public ::testing::TestWithParam<Leg> {
protected:
    Server::Testing::World World{Server::Storage::InMemory(), Server::Testing::World::FastOptions()};
    std::shared_ptr<NetTest::FakeClock> NetClock = std::make_shared<NetTest::FakeClock>();
    Engine::ManualClock Clock;
    Engine::Testing::FakeKeyringState Keyring;
    fs::path Folder;
    std::unique_ptr<GameApp> Game;
    std::unique_ptr<Testing::Hands> Hands;
    std::vector<std::string> Warnings;
    std::vector<std::string> Shown;
    int Count = 0;

    void SetUp() override {
        Folder = Taluma::Testing::FreshFolder("taluma-tour");
        Engine::Log::SetListener([this](Engine::Log::Level level, std::string_view message) {
            if (level != Engine::Log::Level::Info)
                Warnings.emplace_back(message);
        });
        NetClock->Utc = World.NowMs;
        const Leg leg = GetParam();
        GameSetup setup;
        setup.Options.DataDir = Folder;
        setup.Options.ServerUrl = "ws://127.0.0.1:7780/ws";
        setup.Window = {.Headless = true, .Width = leg.Shape.Width, .Height = leg.Shape.Height};
        setup.Keyring = std::make_unique<Engine::Testing::FakeKeyring>(Keyring);
        setup.Sound = false;
        setup.Seed = 11;
        setup.Language = leg.Language == Language::Polish ? "pl" : "en";
        setup.Connect = [this](const std::string& url) {
            return std::make_unique<Game::Service::Testing::ServerLink>(World, url);
        };
        setup.NetClock = NetClock;
        Game = std::make_unique<GameApp>(std::move(setup), Clock);
        Game->Window().FakeSafeArea(leg.Shape.Safe);
        Hands = std::make_unique<Testing::Hands>(*Game, Clock, FrameSeconds);
        Hands->AfterFrame = [this] {
            NetClock->Advance(FrameSeconds);
            World.Advance(static_cast<int64_t>(FrameSeconds * 1000));
        };
    }

    void TearDown() override {
        Hands.reset();
        if (Game) {
            Game->Leave();
            Game.reset();
        }
        Engine::Log::SetListener(nullptr);
        fs::remove_all(Folder);
    }

    Game::Shell::ShellUi& Shell() { return Game->Shell(); }
    Game::Flow::GameFlow& Flow() { return Game->Flow(); }
    Game::Shell::INavigation& Nav() { return *Shell().Context().Nav; }

    // Frames of the game, each followed by the network and the server's clock.
    void Frames(int count) { Hands->Frames(count); }
    bool Until(const std::function<bool()>& done, double seconds) { return Hands->Until(done, seconds); }
    void Step() { Hands->Frames(1); }
    void Back() {
        Hands->Back();
        Frames(2);
    }
    Engine::Ui::Node* Named(std::string_view name, Engine::Ui::Node* from = nullptr) {
        return (from ? from : &Hands->Tree().Root())->Find(name);
    }
    // A finger's tap at the centre of the shown node of that name.
    bool Press(std::string_view name, Engine::Ui::Node* from = nullptr) {
        Engine::Ui::Node* node = Named(name, from);
        EXPECT_TRUE(node != nullptr && node->ActiveInTree()) << "no shown node " << name;
        if (node == nullptr || !node->ActiveInTree())
            return false;
        Hands->Press(*node);
        return true;
    }
    // Lets fades and openings finish, writes the picture and audits every text on it.
    void Shot(const std::string& name, int settle = 24) {
        Frames(settle);
        const Leg leg = GetParam();
        const std::string file = std::string("tour_") + leg.Shape.Name + "_" + (Count < 10 ? "0" : "") +
                                 std::to_string(Count) + "_" + name + ".png";
        ++Count;
        const fs::path path = fs::path(TALUMA_CAPTURE_DIR) / Loc::Code() / file;
        fs::create_directories(path.parent_path());
        Game->Picture().SavePng(path);
        Shown.push_back(name);
        if (Shell().Enabled()) {
            EXPECT_EQ(Game::Dev::UiAudit::Texts(Game->ShellTree().Root(), name), "") << file;
        }
        if (Flow().ShowingCombat()) {
            EXPECT_EQ(Game::Dev::UiAudit::Texts(Game->FightTree().Root(), name), "") << file;
        }
    }

    Game::Service::ServerGame& Server() { return *Flow().Server(); }

    // Waits until the coach's note reads that text (the Polish source), fully faded in.
    ::testing::AssertionResult Hint(const char* text) {
        const std::string want = Core::Texts::ShortTailsKeepTheirWord(Loc::T(text));
        Engine::Ui::Node* coach = Shell().Context().Layers.Shell->Child("Coach");
        Engine::Ui::Node* note = coach->Find("Text");
        if (Until([&] { return coach->Active && coach->Opacity >= 1 && note->Label->Text == want; }, 5))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the coach shows \"" << (coach->Active ? note->Label->Text : "") << "\", not \"" << want
               << "\"";
    }

    // "Play" on the gate's list, where the hero last played stands chosen.
    void PlayFromGate(int32_t id) {
        ASSERT_TRUE(Until([&] { return Shell().Gate().Showing() == Game::Shell::GateView::Box::Choose; }, 5));
        ASSERT_EQ(Shell().Gate().Picked() ? Shell().Gate().Picked()->Id : 0, id);
        Press("PlayButton", &Shell().Gate().Root());
    }

    // The coach's walk to better gear, from its note on the map to the bag's "equip best".
    void FollowBetter(bool shoot) {
        if (shoot)
            Shot("hint_better_map");
        Press("TabCharacter");
        ASSERT_TRUE(Hint("Zielona strzałka: w torbie czeka coś lepszego."));
        if (shoot)
            Shot("hint_better_character");
        Press("BagButton");
        ASSERT_TRUE(Hint("Jedno dotknięcie zakłada wszystko, co lepsze."));
        if (shoot)
            Shot("hint_better_bag");
        Press("Best", Shell().Context().Layers.CharUi);
        Back();
    }

    // The stored hero, changed while nobody plays it.
    void Prepare(int32_t id, const std::function<void(Core::Game::CharacterState&)>& change) {
        auto c = World.Server->Store().LoadCharacter(id);
        ASSERT_TRUE(c.has_value());
        change(*c);
        World.Server->Store().SaveCharacter(*c);
    }
};

// A mid-game hunter: level 40, stage 52 won, gear of every rarity worn and in the bag, gold,
// materials, elixirs, masteries on two paths and points to spend.
void MidGame(Core::Game::CharacterState& c) {
    c.HighestStage = 52;
    c.Level = Core::Combat::Campaign::PlayerLevel(c.HighestStage + 1);
    c.Gold = 184500;
    c.Materials = 2400;
    c.UnspentPoints = 5;
    c.PathMastery[static_cast<size_t>(WeaponPath::Firearm)] = 34;
    c.PathMastery[static_cast<size_t>(WeaponPath::Sabre)] = 12;
    c.Chest.FillingSinceMs = 0;
    Core::Rng rng(29, 3);
    const Rarity worn[] = {Rarity::Rare,     Rarity::Epic, Rarity::Uncommon, Rarity::Rare,  Rarity::Legendary,
                           Rarity::Uncommon, Rarity::Epic, Rarity::Rare,     Rarity::Common};
    c.Inventory.clear();
    for (int slot = 0; slot < Core::Items::SlotCount; ++slot) {
        const auto kind =
            slot >= static_cast<int>(EquipSlot::Ring1) ? ItemKind::Ring : static_cast<ItemKind>(slot);
        auto item = Core::Items::Loot::Create(rng, 38, worn[slot], kind,
                                              static_cast<int32_t>(WeaponPath::Firearm), true);
        item.Uid = c.NextItemUid++;
        item.Upgrade = slot % 4;
        c.Equipped[static_cast<size_t>(slot)] = item.Uid;
        c.Inventory.push_back(item);
    }
    for (int i = 0; i < 14; ++i) {
        auto item = Core::Items::Loot::Create(rng, 30 + i, static_cast<Rarity>(i % 5), std::nullopt,
                                              static_cast<int32_t>(WeaponPath::Firearm), i % 2 == 0);
        item.Uid = c.NextItemUid++;
        item.Locked = i == 3;
        c.Inventory.push_back(item);
    }
    const auto& pool = Core::Combat::SkillDB::Pool(Core::Combat::SkillDB::Firearm);
    Core::Combat::PathLoadout loadout;
    loadout.Path = Core::Combat::SkillDB::Firearm;
    for (size_t i = 0; i < 4; ++i)
        loadout.Skills[i] = pool[i + 2]->Id;
    c.Loadouts.clear();
    c.Loadouts.push_back(loadout);
    c.Elixirs.clear();
    const auto elixirs = Core::Game::Alchemy::All();
    for (size_t i = 0; i < elixirs.size() && i < 3; ++i)
        c.Elixirs.push_back({elixirs[i].Id, static_cast<int32_t>(i + 1)});
}

TEST_P(Tour, EveryScreen) {
    // Another player's offers on the market.
    Server::Testing::Client seller(World);
    seller.Play("kupiec", Server::Testing::Trader("Ignacy", 5000, 4));
    const std::vector<Core::Items::ItemState> offered = seller.Me.Inventory;
    for (const auto& item : seller.Me.Inventory)
        ASSERT_NE(Server::Testing::List(seller, item.Uid, 900 + item.Uid * 250), nullptr);

    // The gate: connecting, then a new hero.
    Step();
    Shot("gate_connecting", 0);
    ASSERT_TRUE(Until([&] { return Shell().Gate().Root().Active; }, 5));
    Shot("gate_create");
    std::string why;
    Server().Create("Bronisława", true, WeaponPath::Firearm, [&](const std::string& w) { why = w; });
    ASSERT_TRUE(Until([&] { return Server().Character() != nullptr && !Shell().Gate().Root().Active; }, 5))
        << why;
    Shot("map_first");
    Back();

    // The first stage: briefing, the fight, the result.
    Flow().Enter(1);
    Shot("briefing_first");
    Flow().Fight();
    Shot("fight_first", 90);
    ASSERT_TRUE(Until([&] { return !Flow().InFight(); }, 240));
    Shot("result_first", 90);
    Flow().ToMap();

    // The coach's hints, followed as a new player follows them: the chest, the better gear in
    // the bag, the new level's points.
    ASSERT_TRUE(Hint("Skrzynia napełnia się złotem i doświadczeniem, także gdy nie grasz. Zaglądaj do "
                     "niej co jakiś czas."));
    Shot("hint_chest");
    // The chest has filled a while when the player comes back to it.
    NetClock->Advance(20 * 60);
    World.Advance(20 * 60 * 1000);
    Frames(10);
    Press("Chest");
    Shot("chest_first");
    Back();
    // Better gear from the fight, when it brought some: the map, the Character tab, the bag.
    bool better = false;
    if (Hint("Masz przedmiot lepszy od noszonego. Zajrzyj do Postaci.")) {
        better = true;
        FollowBetter(true);
    } else {
        ASSERT_TRUE(Hint("Nowy poziom: masz punkty statystyk do rozdania w Postaci."));
        Shot("hint_stats_map");
        Press("TabCharacter");
    }
    ASSERT_TRUE(Hint("Tu rozdasz punkty. „Zalecane” rozłoży je za ciebie."));
    Shot("hint_stats");
    Press("StatsButton");
    Frames(10);
    Back();
    Press("TabMap");
    Frames(10);

    // The early stages until a heavy blow holds the fight for the dodge lesson.
    bool lesson = false;
    for (int stage = 2; stage <= 5 && !lesson; ++stage) {
        Flow().Enter(stage);
        Flow().Fight();
        Until(
            [&] {
                const auto& held = Game->Fight().Presenter().State().Lesson;
                return (held && held->Held) || !Flow().InFight();
            },
            240);
        if (Flow().InFight()) {
            lesson = true;
            Shot("lesson", 12);
            Press("Dodge");
            Shot("lesson_praise", 12);
        }
        ASSERT_TRUE(Until([&] { return !Flow().InFight(); }, 400));
        Flow().ToMap();
        Frames(10);
    }
    EXPECT_TRUE(lesson);

    // Another hero: the gate's list and its delete box, with nothing of the map's over them.
    const int32_t id = Server().Character()->Id;
    Flow().ChangeCharacter();
    ASSERT_TRUE(Until([&] { return Shell().Gate().Root().Active; }, 5));
    Shot("gate_choose");
    Press("DeleteLink", &Shell().Gate().Root());
    Shot("gate_delete", 6);
    Back();

    // At stage 5 the smith opens, and the coach points at him.
    Prepare(id, [](Core::Game::CharacterState& c) { c.HighestStage = std::max(c.HighestStage, 5); });
    PlayFromGate(id);
    ASSERT_TRUE(Until([&] { return !Shell().Gate().Root().Active && Shell().Enabled(); }, 5));
    // The later stages' loot may have brought better gear again, which the coach points at first.
    if (Hint("Masz przedmiot lepszy od noszonego. Zajrzyj do Postaci.")) {
        FollowBetter(!better);
        Press("TabMap");
    }
    ASSERT_TRUE(Hint("Kowal otworzył warsztat w Mieście: ulepszy twoją broń."));
    Shot("hint_smith_map");
    Press("TabCity");
    ASSERT_TRUE(Hint("Tu ulepszysz broń i zbroję za materiały z rozebranych łupów."));
    Shot("hint_smith_city");
    Hands->Press(*Nav().CoachTarget("smith_sign"));
    ASSERT_TRUE(Until([&] { return Nav().Shown("smith"); }, 2));
    Frames(10);
    Back();
    Press("TabMap");
    Frames(10);

    // A mid-game hero, played again from the character list.
    Flow().ChangeCharacter();
    ASSERT_TRUE(Until([&] { return Shell().Gate().Root().Active; }, 5));
    Prepare(id, MidGame);
    PlayFromGate(id);
    ASSERT_TRUE(Until([&] { return !Shell().Gate().Root().Active && Shell().Enabled(); }, 5));
    Shot("map_atlas");
    Back();
    // The map still shows the region last fought in; the arrows lead to the hero's district.
    Engine::Ui::Node* header = Named("MapHeader");
    Press("Next", header);
    Frames(4);
    Press("Next", header);
    Shot("map");

    // The map's cards and daily pages.
    Press("Chest");
    Shot("chest");
    Back();
    Nav().ShowQuests();
    Shot("quests");
    Back();
    Shell().ShowRift();
    Shot("rift");
    Back();
    Nav().ShowChronicle();
    Shot("chronicle");
    Back();
    Nav().ShowAtlas(2);
    Shot("atlas_page");
    Back();
    Nav().OfferFastLoot();
    Shot("fast_loot");
    Back();
    Shell().Celebrate(52);
    Shot("celebration");
    Frames(80); // the celebration's toast ends before the next card
    Shell().ShowSettings();
    Shot("settings");
    Shell().ShowHelp();
    Shot("help");
    Back();
    Back();
    Nav().ShowDeleteAccount();
    Shot("delete_account");
    // Only its own buttons close this card.
    Press("Cancel", Shell().Context().Layers.Shell->Child("DeleteAccount"));
    Shell().SetWallClock([] { return int64_t{1'800'000'000}; });
    Shell().Paused();
    Shell().SetWallClock([] { return int64_t{1'800'000'000 + 5 * 3600}; });
    Shell().Resumed();
    Shot("welcome_back");
    Back();

    // The city and every shop.
    Nav().Open(Game::Shell::ShellTab::City);
    Shot("city");
    Nav().ShowForge(std::nullopt, std::nullopt);
    Shot("forge");
    Back();
    // A copy: every reply replaces the character the service holds.
    const Core::Game::CharacterState hero = *Server().Character();
    Nav().ShowForge(hero.Inventory.back().Uid, std::nullopt); // an item from the bag
    Shot("forge_item");
    Back();
    Nav().ShowAlchemist(false);
    Shot("alchemist");
    Back();
    Nav().ShowAlchemist(true);
    Shot("transmute");
    Back();
    Nav().ShowMarket();
    Shot("market");
    // "Better for me" lists the offers that raise the hero's Power, as the rules judge them;
    // turned off, every offer.
    const auto rows = [&] {
        int n = 0;
        for (Engine::Ui::Node* row : Named("List", Named("Market"))->Children())
            n += row->Name == "Row" && row->Active ? 1 : 0;
        return n;
    };
    const auto gains = Core::Game::Market::Gains(*Server().Character(), offered);
    EXPECT_EQ(rows(), std::count_if(gains.begin(), gains.end(), [](double g) { return g > 0; }));
    Press("Better", Named("Market")->Child("Buy"));
    ASSERT_TRUE(Until([&] { return rows() == static_cast<int>(offered.size()); }, 5));
    Frames(80); // the filter's toast fades
    Shot("market_all");
    // An offer's card, with its price and the buy button, and the rarity filter's pick list.
    Press("Row", Named("List", Named("Market")));
    Shot("market_offer");
    Back();
    Press("Rarity", Named("Market"));
    Shot("market_pick", 6);
    Back();
    Press("Tab1", Named("Market"));
    Shot("market_sell_tab");
    Press("Tab2", Named("Market"));
    Shot("market_mine");
    Back();
    Nav().SellOnMarket(hero.Inventory.back().Uid);
    Shot("market_sell");
    // A price typed, the offer put up, and the hero's own offers.
    Engine::Ui::Node* form = Shell().Context().Layers.Shell->Child("MarketForm");
    Press("Price", form);
    Hands->Type("500");
    Shot("market_sell_priced", 6);
    Press("List", form);
    if (!Until([&] { return !form->Active; }, 1))
        Press("List", form); // a price far from the market's asks to be pressed again
    ASSERT_TRUE(Until([&] { return !form->Active; }, 5));
    Frames(80); // the listing's toast fades
    Nav().ShowMarket();
    Press("Tab2", Named("Market"));
    Shot("market_mine_offer");
    Back();

    // The hero's screens.
    Nav().Open(Game::Shell::ShellTab::Character);
    Shot("character");
    Shell().ShowItem(EquipSlot::Amulet, true);
    Shot("item_worn");
    Back();
    Shell().ShowBag();
    Shot("bag");
    // A ring from the bag, with both fingers taken: the card asks which ring it replaces.
    const auto ring = std::find_if(hero.Inventory.begin() + Core::Items::SlotCount, hero.Inventory.end(),
                                   [](const Core::Items::ItemState& item) {
                                       const auto* base = Core::Items::ItemDB::Get(item.Base.str());
                                       return base != nullptr && base->Kind == ItemKind::Ring;
                                   });
    ASSERT_NE(ring, hero.Inventory.end());
    Shell().ShowBagItem(ring->Uid, true);
    Shot("item_bag");
    Back();
    Back();
    Shell().ShowSheet(true, "");
    Shot("sheet");
    Back();
    Shell().ShowStats();
    Shot("stats");
    // The suggested spread set aside: pending counts and what they change.
    Press("Suggest", Shell().Context().Layers.Shell->Child("Stats"));
    Shot("stats_pending", 6);
    // Nothing left to spend: the same press is refused, in the refusal's toast.
    Press("Suggest", Shell().Context().Layers.Shell->Child("Stats"));
    Shot("stats_refused", 6);
    Back();
    Shell().ShowSkills(WeaponPath::Firearm);
    Shot("skills");
    Shell().ShowSkill(Core::Combat::SkillDB::Pool(Core::Combat::SkillDB::Firearm).at(2)->Id, true);
    Shot("skill_card");
    Back();
    Back();
    Shell().ShowTree(WeaponPath::Firearm);
    Shot("tree");
    Shell().ShowNode(std::string(Core::Game::PassiveDB::Tree(WeaponPath::Firearm).front().Id), true);
    Shot("tree_node");
    Back();
    Back();
    Shell().ShowWardrobe();
    Shot("wardrobe");
    Back();
    Nav().Open(Game::Shell::ShellTab::Map);
    Frames(10);

    // A boss fight: the briefing and its elixirs, the fight, its pause and the result's report.
    Flow().Enter(20);
    Shot("briefing_boss");
    Flow().OpenElixirs(true);
    Shot("briefing_elixirs");
    Flow().OpenElixirs(false);
    Flow().Fight();
    Shot("fight_boss_start", 150);
    ASSERT_TRUE(Until([&] { return Game->Fight().Presenter().State().Boss != nullptr; }, 240));
    Shot("fight_boss", 60);
    Game->Hud().TogglePause();
    Shot("pause");
    Game->Hud().TogglePause();
    ASSERT_TRUE(Until([&] { return !Flow().InFight(); }, 400));
    Shot("result_boss", 90);
    // A loot tile opens the item card over the fight.
    if (Engine::Ui::Node* tile = Named("Item0"); tile != nullptr && tile->ActiveInTree()) {
        Hands->Press(*tile);
        Shot("item_over_fight");
        Back();
    }
    Press("ReportLink");
    Shot("report");
    Back();
    Flow().ToMap();
    Frames(10);

    // The next stage, left from the pause menu: a defeat without rewards.
    Flow().Enter(53);
    Shot("briefing_next");
    Flow().Fight();
    Frames(150);
    Game->Hud().TogglePause();
    Frames(10);
    Press("Leave");
    ASSERT_TRUE(Until([&] { return !Flow().InFight(); }, 60));
    Shot("map_after_leaving", 90);
    Flow().ToMap();
    Frames(10);

    // The day's rift.
    Flow().EnterRift();
    Shot("rift_briefing", 60);
    if (!Flow().InFight())
        Flow().Fight();
    Shot("rift_fight", 150);
    ASSERT_TRUE(Until([&] { return !Flow().InFight(); }, 600));
    Shot("rift_result", 90);
    Flow().ToMap();
    Shot("map_after");
    Back();

    // The hero stripped of its gear: a defeat, with its advice.
    Flow().ChangeCharacter();
    ASSERT_TRUE(Until([&] { return Shell().Gate().Root().Active; }, 5));
    Prepare(id, [](Core::Game::CharacterState& c) {
        for (auto& slot : c.Equipped)
            slot = 0;
    });
    PlayFromGate(id);
    ASSERT_TRUE(Until([&] { return !Shell().Gate().Root().Active && Shell().Enabled(); }, 5));
    Flow().Enter(53);
    Shot("briefing_unarmed");
    Flow().Fight();
    ASSERT_TRUE(Until([&] { return !Flow().InFight(); }, 400));
    Shot("result_defeat", 90);
    Flow().ToMap();
    Frames(10);

    Shell().Gate().Fail(
        Loc::T("Połączenie przerwane.").str(), [] {}, [] {}, false);
    Shot("gate_failed");

    EXPECT_TRUE(Loc::Missing().empty());
    EXPECT_TRUE(Game->Hud().Skin->Missing().empty());
    EXPECT_TRUE(Game->Fight().Presenter().Effects()->Missed().empty());
    for (const auto& w : Warnings)
        ADD_FAILURE() << w;
}

void PrintTo(const Leg& leg, std::ostream* out) {
    *out << (leg.Language == Language::Polish ? "pl " : "en ") << leg.Shape.Width << "x" << leg.Shape.Height;
}

INSTANTIATE_TEST_SUITE_P(Legs, Tour,
                         ::testing::Values(Leg{Language::Polish, Plain}, Leg{Language::English, Plain},
                                           Leg{Language::Polish, Notched}, Leg{Language::English, Notched}),
                         [](const auto& info) {
                             return std::string(info.param.Language == Language::Polish ? "pl_" : "en_") +
                                    info.param.Shape.Name;
                         });

} // namespace
} // namespace Taluma::App
