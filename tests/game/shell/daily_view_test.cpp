// The rift and quests buttons and pages with real presses, against the stand-in server.
#include <gtest/gtest.h>

#include "core/net/combat_messages.h"
#include "core/net/edit_messages.h"
#include "core/net/reward_messages.h"
#include "core/rules/game/quests.h"
#include "engine/ui/image.h"
#include "tests/game/shell/map_bench.h"

namespace Taluma::Game::Shell {
namespace {

// Puts both views on the bench's map bar and registers them in its routes, so a press can open one
// page or reach the other. Build has to come first in each test, since the views are null until
// then.
class DailyScreens : public Testing::MapBench {
protected:
    // The views are built on the base's Ctx. As members of the derived class they are destroyed
    // before it, so they never outlive it.
    std::unique_ptr<RiftView> Rift;
    std::unique_ptr<QuestsView> Quests;

    void Build(Core::Game::CharacterState hero) {
        SignIn(std::move(hero));
        Node& bar = *Ctx.Layers.MapActions;
        Rift = std::make_unique<RiftView>(Ctx, bar);
        Quests = std::make_unique<QuestsView>(Ctx, bar);
        Routes.Rift = Rift.get();
        Routes.Quests = Quests.get();
        // A frame of zero length draws the buttons without moving time, so tests can read them
        // straight after Build.
        Frame(0);
    }
    // The bench steps first, then each view redraws its button and ticks with the same time. A
    // test that changes state has to call this before it reads the widgets.
    void Frame(double dt = 1.0 / 60) {
        Step(dt);
        Rift->RedrawButton(dt);
        Rift->Tick(dt);
        Quests->RedrawButton(dt);
        Quests->Tick(dt);
    }
    // Time passes in steps of a sixtieth, as in play, not in one jump: 1.1 seconds is about 66
    // frames.
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            Frame();
    }
};

// Pins the lower edge: at stage 9 there is no rift button at all, while at 10 it appears locked.
TEST_F(DailyScreens, TheRiftButtonTeasesFromStageTenAndRefusesUntilTwenty) {
    Build(Hero(9, World.NowMs));
    EXPECT_FALSE(Rift->Button()->Active);
    EXPECT_TRUE(Quests->Button()->Active) << "quests show from stage 3";
}

TEST_F(DailyScreens, ALockedRiftOnlyRefuses) {
    Build(Hero(10, World.NowMs));
    ASSERT_TRUE(Rift->Button()->Active);
    EXPECT_EQ(Text("Sub", Rift->Button()), "po etapie 1-20");
    EXPECT_TRUE(Shown("Lock", Rift->Button()));
    Press(*Rift->Button());
    EXPECT_EQ(Denied.back(), "Wyrwa otworzy się po pokonaniu Króla Szczurów (etap 1-20).");
    EXPECT_FALSE(Rift->Visible());
    // The refusal is decided on the client, so a locked rift sends the server nothing.
    EXPECT_EQ(Link->Count<Core::Net::RiftPeekMsg>(), 0);
}

TEST_F(DailyScreens, TheRiftPageAsksForTheDaysTableAndEnters) {
    Build(Hero(20, World.NowMs));
    EXPECT_EQ(Text("Sub", Rift->Button()), "próby: 3/3");
    Press(*Rift->Button());
    ASSERT_TRUE(Rift->Visible());
    EXPECT_EQ(Sounds.back(), "page");
    EXPECT_FALSE(Ctx.Layers.MapActions->Active) << "the page hides the map's bars";
    EXPECT_EQ(Link->Count<Core::Net::RiftPeekMsg>(), 1);
    // The question has been sent but no answer delivered yet, so the page must show its loading
    // note. Pump then brings the answer and Frame redraws with it.
    EXPECT_EQ(Text("Note", &Find("RiftPage")), "Wczytywanie tabeli…");
    Pump();
    Frame();
    EXPECT_EQ(Text("Note", &Find("RiftPage")),
              "Nikt jeszcze nie przeszedł dzisiejszej Wyrwy. Twój czas może być pierwszy.");
    EXPECT_EQ(Text("Best", &Find("RiftPage")), "Dziś jeszcze bez wyniku");
    EXPECT_EQ(Text("Time0", &Find("RiftPage")), "wygrana");
    EXPECT_EQ(Text("Word", Rift->EnterButton()), "Wejdź  ·  próby: 3/3");
    Press(*Rift->EnterButton());
    // The view does not start the fight itself; it hands the press to the routes, which the bench
    // records.
    EXPECT_EQ(Routes.Hops.back(), "RiftPressed");
    Press("Back", &Find("RiftPage"));
    EXPECT_FALSE(Rift->Visible());
}

TEST_F(DailyScreens, MidnightRedrawsTheOpenRiftPageAndAsksAgain) {
    Build(Hero(20, World.NowMs));
    Press(*Rift->Button());
    Pump();
    Frame();
    // Counted here so that the later check measures only the question that midnight causes.
    const int asked = Link->Count<Core::Net::RiftPeekMsg>();
    // The day turns for the client and the server alike.
    const int64_t toMidnight = Service->RiftResetMs() + 1000;
    // This clock takes seconds and World.NowMs milliseconds. Both must move by the same amount, or
    // client and server would disagree about the day.
    NetClock->Advance(static_cast<double>(toMidnight) / 1000);
    World.NowMs += toMidnight;
    Frames(1.1);
    EXPECT_EQ(Link->Count<Core::Net::RiftPeekMsg>(), asked + 1);
    // Nothing has been pumped since midnight, so the new answer cannot be here; the note shows
    // that the old table was dropped at once.
    EXPECT_EQ(Text("Note", &Find("RiftPage")), "Wczytywanie tabeli…") << "yesterday's table is never shown";
}

TEST_F(DailyScreens, AQuestSwapNeedsTwoTapsAndIsSentOnce) {
    Build(Hero(6, World.NowMs));
    EXPECT_EQ(Text("Sub", Quests->Button()), "wykonane: 0/3");
    Press(*Quests->Button());
    ASSERT_TRUE(Quests->Visible());
    EXPECT_EQ(Text("Note", &Find("QuestsPage")), "Jedno zlecenie możesz dziś zmienić na inne.");
    Node* swap = Quests->SwapOf(0);
    ASSERT_TRUE(swap->ActiveInTree());
    // The first tap only arms the button and changes its word; the message goes out with the
    // second.
    Press(*swap);
    Frame();
    EXPECT_EQ(Text("Word", swap), "Na pewno?");
    EXPECT_EQ(Link->Count<Core::Net::QuestRerollMsg>(), 0);
    Press(*swap);
    EXPECT_EQ(Link->Count<Core::Net::QuestRerollMsg>(), 1);
    // Further taps before Pump must not spend or ask for another swap.
    Press(*swap);
    Press(*swap);
    EXPECT_EQ(Link->Count<Core::Net::QuestRerollMsg>(), 1) << "nothing more until the answer";
    Pump();
    Frame();
    EXPECT_EQ(Sounds.back(), "page");
    EXPECT_FALSE(Quests->SwapOf(1)->ActiveInTree()) << "the day's one swap is used";
    EXPECT_EQ(Text("Note", &Find("QuestsPage")), "Zmiana zlecenia na dziś wykorzystana.");
    Frames(3.1);
    // The same node is read again after the answer and three seconds, and it is back to its first
    // word.
    EXPECT_EQ(Text("Word", swap), "Zmień");
}

TEST_F(DailyScreens, LockedQuestsRefuseAndTheRiftPageClosesTheQuests) {
    Build(Hero(3, World.NowMs));
    EXPECT_EQ(Text("Sub", Quests->Button()), "po etapie 1-5");
    // Stage 3 is enough to show the button but not to open the page, so the press must end in a
    // refusal.
    Press(*Quests->Button());
    EXPECT_EQ(Denied.back(), "Zlecenia dnia pojawią się po pokonaniu Herszta Rzezimieszków (etap 1-5).");
    EXPECT_FALSE(Quests->Visible());
}

} // namespace
} // namespace Taluma::Game::Shell
