// The map's screens inside the whole shell: a new district after a boss, its toast and its
// atlas page, midnight redrawing the daily pages, the back key through the map's pages, a
// binding forgetting what was in flight, the campaign's last stage, a change drawn only once
// the shell shows again, and the smith's hint walking to the City tab's sign.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/game/quests.h"
#include "game/service/safe_prefs.h"
#include "game/shell/map/daily_words.h"
#include "game/shell/story/lore_turn.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

class MapShell : public Testing::ShellUiFixture {
protected:
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            Frame();
    }
    // The toasts the shell put up, by the text on its toast box.
    // The toast's text as given, without the no-break spaces it is shown with.
    std::string ToastText() {
        std::string s = Text("Text", &Find("Toast"));
        for (size_t at; (at = s.find("\xC2\xA0")) != std::string::npos;)
            s.replace(at, 2, " ");
        return s;
    }
};

TEST_F(MapShell, WinningStageTwentyOpensTheSecondDistrictWithItsToastAndPage) {
    AtlasSeen = false;
    Offline(19);
    Service::SafePrefs::SetInt(LoreMarks::SeenKey(*Local->Character()), 1);
    // The fight won stage 20: the flow shows the map on the stage it opened and celebrates.
    Core::Game::CharacterState won = *Local->Character();
    won.HighestStage = 20;
    Service::SafePrefs::SetString(Service::LocalGame::Key,
                                  Service::LocalSave::Write(won, Core::Items::WeaponPath::Firearm));
    Local = Service::LocalGame::Load([this] { return NowMs; });
    Shell->Bind(*Local);
    Shell->ShowMap(21);
    Shell->Celebrate(21);
    Frame();
    EXPECT_EQ(Text("Name", &Find("Ribbon", &Find("MapHeader"))), "Kanały");
    EXPECT_EQ(ToastText(), "Nowa dzielnica: Kanały");
    EXPECT_TRUE(Shown("Ring", &Find("Stage21")));
    Frames(0.2);
    EXPECT_LT(Find("Stage21").Scale.x, 1.0f) << "the new node pops in";
    Frames(0.4);
    ASSERT_TRUE(Shown("LorePage"));
    EXPECT_EQ(Text("Sub", &Find("LorePage")), "Atlas łowcy  ·  strona II");
    EXPECT_EQ(Sounds.back(), "card");
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Shown("LorePage"));
}

// The rift's row is drawn by its own tick once the map has focused: the second district's first
// stage, low on its picture, still stands clear above that row.
TEST_F(MapShell, TheFocusedStageStandsClearOfTheRiftRowDrawnAfterIt) {
    Offline(20); // opens the map on stage 21 before the shell's first frame draws the row
    Frames(1.2);
    Node& rift = Find("Rift", Ctx().Layers.MapActions);
    ASSERT_TRUE(rift.ActiveInTree());
    EXPECT_GT(Find("Stage21").CanvasBounds().Min.y, rift.CanvasBounds().Max.y);
}

TEST_F(MapShell, TheBackKeyClosesTheMapsPagesAndATabSwitchClosesThemToo) {
    Offline(25);
    Service::SafePrefs::SetInt(LoreMarks::SeenKey(*Local->Character()), 7);
    Press("Rift");
    ASSERT_TRUE(Shown("RiftPage"));
    EXPECT_FALSE(Shown("MapActions", Ctx().Layers.Safe));
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Shown("RiftPage"));
    EXPECT_TRUE(Ctx().Layers.MapActions->ActiveInTree()) << "the bars come back";
    Press("Quests");
    ASSERT_TRUE(Shown("QuestsPage"));
    Press("TabCity");
    EXPECT_EQ(Shell->Tab(), ShellTab::City);
    EXPECT_FALSE(Find("QuestsPage").Active);
    EXPECT_FALSE(Shell->Back() && Shell->Tab() != ShellTab::Map);
}

// The shell's face says which daily page shows, and taps a quest's card for the tools: only a
// card on the page that shows acts, as its action button would.
TEST_F(MapShell, TheDailyPagesAreSeenAndAQuestsCardTappedThroughTheShell) {
    Offline(25);
    Service::SafePrefs::SetInt(LoreMarks::SeenKey(*Local->Character()), 7);
    EXPECT_FALSE(Shell->RiftShown());
    Press("Rift");
    EXPECT_TRUE(Shell->RiftShown());
    EXPECT_FALSE(Shell->QuestsShown());
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Shell->RiftShown());

    const auto today = Core::Game::Quests::Of(*Local->Character(), Local->Today());
    std::string id;
    for (const auto& q : today)
        if (id.empty() && !q.IsDone() &&
            DailyWords::WayOf(*Local->Character(), q).Kind != DailyWords::WayKind::None)
            id = q.Id.str();
    ASSERT_FALSE(id.empty());
    int acted = 0;
    auto stage = Shell->StagePressed.Subscribe([&](int32_t) { ++acted; });
    auto rift = Shell->RiftPressed.Subscribe([&] { ++acted; });
    const auto acts = [&] {
        return acted + (Shell->RiftShown() ? 1 : 0) + (Shell->Tab() != ShellTab::Map ? 1 : 0);
    };

    // Drawn once and closed, the page shows no card: a tap does nothing.
    Press("Quests");
    ASSERT_TRUE(Shell->QuestsShown());
    EXPECT_TRUE(Shell->Back());
    ASSERT_FALSE(Shell->QuestsShown());
    Shell->TapQuest(id);
    Frame();
    EXPECT_EQ(acts(), 0);
    Press("Quests");
    ASSERT_TRUE(Shell->QuestsShown());
    Shell->TapQuest("no_such_quest");
    Frame();
    EXPECT_TRUE(Shell->QuestsShown());
    Shell->TapQuest(id);
    Frame();
    EXPECT_FALSE(Shell->QuestsShown()) << "the card's way leaves the page";
    EXPECT_GE(acts(), 1);
}

TEST_F(MapShell, MidnightRedrawsTheQuestsPage) {
    Offline(25);
    Service::SafePrefs::SetInt(LoreMarks::SeenKey(*Local->Character()), 7);
    Press("Quests");
    ASSERT_TRUE(Shown("QuestsPage"));
    const std::string before = Text("Name", &Find("Card0"));
    const std::string clock = Text("Left", &Find("Clock", &Find("QuestsPage")));
    NowMs += Local->QuestsResetMs() + 1000;
    Frames(1.1);
    EXPECT_NE(Text("Left", &Find("Clock", &Find("QuestsPage"))), clock);
    // The new day's draw is another list (or the same names for another day): it was redrawn
    // for today, so its clock reads almost a whole day again.
    EXPECT_NE(Text("Left", &Find("Clock", &Find("QuestsPage"))).find(" h "), std::string::npos);
    (void)before;
}

TEST_F(MapShell, ABindingDropsTheRewardCardAndTheFlyers) {
    Offline(12);
    Service::SafePrefs::SetInt(LoreMarks::SeenKey(*Local->Character()), 7);
    Press("Chest");
    ASSERT_TRUE(Shown("ChestCard"));
    Shell->Bind(*Local);
    Frame();
    EXPECT_FALSE(Shown("ChestCard"));
    Press("Chest");
    EXPECT_FALSE(Shown("ChestCard")) << "a chest just emptied refuses";
    EXPECT_EQ(ToastText(), "Skrzynia jest jeszcze pusta.");
    EXPECT_EQ(Sounds.back(), "deny");
}

TEST_F(MapShell, ATakenChestsCoinsRiseFromTheChestIconAndTheFastLootsFromItsButton) {
    Offline(12);
    const auto flyer = [this]() -> Engine::Ui::Node* {
        for (Engine::Ui::Node* n : Layer("Fx").Children())
            if (n->Name == "Flyer" && n->Active)
                return n;
        return nullptr;
    };
    const auto from = [](Engine::Ui::Node& n) { return n.ToCanvasPoint({0, 0}); };
    Press("Chest");
    ASSERT_TRUE(Shown("ChestCard"));
    Press("Button", &Find("ChestCard"));
    Frame();
    ASSERT_NE(flyer(), nullptr);
    EXPECT_LT(glm::distance(from(*flyer()), from(Find("Icon", &Find("Chest")))), 4.0f)
        << "from the chest's picture, not the middle of its panel";

    Frames(1.5);
    Press("FastLoot");
    Press("Button", &Find("ChestCard"));
    ASSERT_TRUE(Shown("ChestCard"));
    Press("Button", &Find("ChestCard"));
    Frame();
    ASSERT_NE(flyer(), nullptr);
    EXPECT_LT(glm::distance(from(*flyer()), from(Find("FastLoot"))), 4.0f);
}

TEST_F(MapShell, TheToolsShowTheRewardCardFullyOpenWithThePanelClaimedUnlessItWasTheFastLoot) {
    Offline(12);
    Service::ChestReward r;
    r.Contents.Minutes = 190;
    r.Contents.Gold = 400;
    Shell->ShowChestCard(r, false);
    EXPECT_FLOAT_EQ(Layer("ChestCard").Opacity, 1.0f) << "no opening to wait for";
    Frame();
    EXPECT_EQ(Text("Xp", &Find("Chest")), "odebrana");
    Shell->TakeChestCard();
    EXPECT_FALSE(Shown("ChestCard"));
    Frames(1.5);
    EXPECT_NE(Text("Xp", &Find("Chest")), "odebrana");

    r.Fast = true;
    Shell->ShowChestCard(r, false);
    Frame();
    EXPECT_NE(Text("Xp", &Find("Chest")), "odebrana");
    Shell->ShowChestCard(r, true);
    EXPECT_EQ(Text("Title", &Find("ChestCard")), "Szybki łup");
    EXPECT_TRUE(Shown("Close", &Find("ChestCard"))) << "the offer";
}

TEST_F(MapShell, AtTheLastStageTheMapStaysOnItAndTheFightButtonPlaysItAgain) {
    Offline(120, 60);
    std::vector<int32_t> pressed;
    auto sub = Shell->StagePressed.Subscribe([&](int32_t s) { pressed.push_back(s); });
    EXPECT_EQ(Text("Name", &Find("Ribbon", &Find("MapHeader"))), Core::Combat::Campaign::RegionNames()[5]);
    EXPECT_EQ(Text("Word", &Find("Fight")), "WALCZ 6-20");
    ASSERT_TRUE(Shown("Stage120"));
    EXPECT_EQ(Find("Stage120").Child("Ring"), nullptr) << "a cleared campaign has no next node";
    Press("Fight");
    EXPECT_EQ(pressed, (std::vector<int32_t>{120}));
    // Binding anew and showing the map with no stage named keep to stage 120, not 121.
    Shell->Bind(*Local);
    Shell->ShowMap(0);
    Frame();
    EXPECT_EQ(Text("Word", &Find("Fight")), "WALCZ 6-20");
    EXPECT_TRUE(Shown("Stage120"));
}

TEST_F(MapShell, AChangeWhileHiddenIsDrawnOnTheFirstFrameAfterShowMap) {
    SignedIn();
    EXPECT_EQ(Text("Word", &Find("Fight")), "WALCZ 1-1");
    Shell->Hide();
    // The server's reply lands while a fight is on screen: the hidden shell draws nothing.
    Reenter([](Core::Game::CharacterState& c) { c.HighestStage = 4; });
    Frame();
    EXPECT_EQ(Text("Word", &Find("Fight")), "WALCZ 1-1");
    Shell->ShowMap(0);
    Frame();
    EXPECT_EQ(Text("Word", &Find("Fight")), "WALCZ 1-5");
    EXPECT_TRUE(Shown("Ring", &Find("Stage5")));
}

TEST_F(MapShell, TheSmithsHintLeadsToItsSignAndIsSeenOnceTheSmithOpens) {
    SignedIn();
    Reenter([](Core::Game::CharacterState& c) { c.HighestStage = 5; });
    const std::string key = "taluma.hint." + std::to_string(Online->Character()->Id) + ".smith";
    Press("TabCity");
    Frames(0.5);
    Node& coach = Layer("Coach");
    ASSERT_TRUE(coach.Active);
    EXPECT_NE(Text("Text", &Find("Note", &coach)).find("Tu ulepszysz"), std::string::npos);
    Press("Board", &Find("Kowal"));
    ASSERT_TRUE(Shown("Smith"));
    Frames(0.5);
    EXPECT_EQ(Service::SafePrefs::GetInt(key, 0), 1);
    // Back on the City tab the hint does not come again.
    Shell->Back();
    Frames(0.5);
    EXPECT_FALSE(coach.Active);
}

} // namespace
} // namespace Taluma::Game::Shell
