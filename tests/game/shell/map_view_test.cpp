// The map tab, the top bar and the reward card with real presses on the headless canvas,
// against the stand-in server.
#include <gtest/gtest.h>

#include "core/net/reward_messages.h"
#include "core/rules/combat/campaign.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "game/shell/map/map_plan.h"
#include "tests/game/shell/map_bench.h"

namespace Taluma::Game::Shell {
namespace {

using Testing::MapBench;

// Drives the map tab, the top bar and the reward card together by presses, then reads back shown
// texts, sounds, refusals and the messages sent to the server. Build has to come first in each
// test, as the three widgets are null until then. A press may send a request at once, but its
// reward is seen after Pump has brought the reply, and counting numbers and flyers move on as
// frames run. Between a press and its Pump a test can therefore look at a request still in flight.
class MapScreens : public MapBench {
protected:
    // Owned here, while Routes keeps plain pointers to all three and the top bar draws its flyers
    // on the card's layer. As members of the derived class they are destroyed before the bench
    // they were built on.
    std::unique_ptr<MapTab> Map;
    std::unique_ptr<TopBar> Top;
    std::unique_ptr<ChestCard> Card;

    void Build(Core::Game::CharacterState hero) {
        // Signing in comes first, since the character read from the service further down exists
        // only for a signed-in hero.
        SignIn(std::move(hero));
        Map = std::make_unique<MapTab>(Ctx);
        Top = std::make_unique<TopBar>(Ctx);
        Top->Build();
        Map->BuildMap();
        Map->BuildMapHeader();
        Map->BuildMapActions();
        Map->BuildFastLoot();
        Card = std::make_unique<ChestCard>(Ctx);
        // The layer belongs to the card, so the card has to be built before the top bar can be
        // given it.
        Top->SetFxLayer(Card->Fx());
        Routes.Map = Map.get();
        Routes.Top = Top.get();
        Routes.Card = Card.get();
        const auto c = Service->Character();
        Map->BindTo(*c);
        Ui.ApplyLayout();
        Map->Rebuild();
        Map->RedrawFrame(*c);
        Map->FocusStage(MapPlan::NextStage(*c));
        // A frame of no length draws the screens without moving their timers on.
        Frame(0);
    }
    // One shell frame: the map, the top bar, the card and the flyers, then the canvas.
    void Frame(double dt = 1.0 / 60) {
        Step(dt);
        Map->Redraw(dt);
        Top->Redraw(*Service->Character());
        Card->Tick(dt);
        Top->TickFlyers();
    }
    // Steps of 1/60 s, so 0.55 s is about 33 frames; motion runs through its middle states instead
    // of leaping to the end.
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            Frame();
    }
};

TEST_F(MapScreens, ANewHeroSeesTheFirstStageNextAndALockedSeventh) {
    Build(Hero(0, World.NowMs));
    EXPECT_TRUE(Shown("Ring", &Find("Stage1")));
    EXPECT_TRUE(Shown("Glow", &Find("Stage1")));
    EXPECT_TRUE(Shown("Flag"));
    // The ring is not merely hidden on other nodes: it is absent, so the search finds nothing.
    EXPECT_EQ(Find("Stage2").Find("Ring"), nullptr);
    EXPECT_EQ(Text("Word", &Find("Fight")), "WALCZ 1-1");
    EXPECT_EQ(Text("Xp", &Find("Chest")), "po etapie 1-1");
    EXPECT_TRUE(Shown("Lock", &Find("Chest")));
    EXPECT_FALSE(Shown("FastLoot"));
    EXPECT_FALSE(Shown("Prev"));

    Press("Locked", &Find("Stage7"));
    // The whole list is compared, not its last entry, which also proves that building the screens
    // refused nothing.
    EXPECT_EQ(Denied, std::vector<std::string>{"Najpierw pokonaj etap 1-1."});
    EXPECT_EQ(Sounds, std::vector<std::string>{"deny"}) << "a refusal, and no click";
    Press("Face", &Find("Stage1"));
    EXPECT_EQ(Routes.Hops.back(), "StagePressed 1");
    EXPECT_EQ(Sounds.back(), "click");
    Press("Chest");
    EXPECT_EQ(Denied.back(), "Skrzynia zacznie się napełniać po wygraniu etapu 1-1.");
    // The refusal is decided from the character already held, with no request to the server.
    EXPECT_EQ(Link->Count<Core::Net::ChestClaimMsg>(), 0) << "a locked chest asks nothing";
}

TEST_F(MapScreens, TheArrowsWalkToTheAnnouncedRegion) {
    Build(Hero(3, World.NowMs));
    Press("Next");
    EXPECT_EQ(Map->Region(), 2);
    EXPECT_EQ(Text("Text", &Find("Locked", &Find("MapHeader"))),
              "Zamknięte: pokonaj " + MapPlan::BossName(20) + " (1-20)");
    // A closed region still gets its twenty nodes, but none is next: with 3 won, the next stage is
    // 4, back in region 1.
    EXPECT_EQ(Map->Nodes().size(), 20u);
    EXPECT_FALSE(Map->Nodes().front().Next);
    // Five presses lead from region 2 to region 7; the sixth must change nothing, as the arrow is
    // gone there.
    for (int i = 0; i < 6; ++i)
        Press("Next");
    EXPECT_EQ(Map->Region(), 7);
    EXPECT_EQ(Text("Count", &Find("Stars")), "–");
    EXPECT_EQ(Text("Text", &Find("Locked", &Find("MapHeader"))), "Wkrótce: ta dzielnica dopiero się otworzy");
    EXPECT_FALSE(Shown("Next", &Find("MapHeader")));
    EXPECT_TRUE(Map->Nodes().empty());
    EXPECT_LT(Find("Plan").Image->Color.r, 0.5f) << "the picture is darkened";
}

TEST_F(MapScreens, TwoQuickPressesClaimOnceAndTheBarHoldsUntilTheRewardIsTaken) {
    Build(Hero(12, World.NowMs, 600));
    const int64_t before = Service->Character()->Gold;
    EXPECT_EQ(Top->GoldText()->Text, Core::Texts::Loc::Grouped(before));
    Press("Chest");
    // No Pump has run since the first press, so its claim is still unanswered and the second must
    // not send another.
    Press("Chest");
    EXPECT_EQ(Link->Count<Core::Net::ChestClaimMsg>(), 1);
    Pump();
    ASSERT_TRUE(Card->Visible());
    // The service has the new gold as soon as the reply lands; the bar goes on showing the old sum
    // until the reward is taken.
    const int64_t after = Service->Character()->Gold;
    ASSERT_GT(after, before);
    EXPECT_EQ(Sounds.back(), "chest_open");
    // Long enough for a count to have run its course, so an unchanged number means it is held and
    // not just slow.
    Frames(1.5);
    EXPECT_EQ(Top->GoldText()->Text, Core::Texts::Loc::Grouped(before)) << "held while the card is open";
    EXPECT_EQ(Text("Xp", &Find("Chest")), "odebrana");

    Press("Button", &Find("ChestCard"));
    EXPECT_FALSE(Card->Visible());
    EXPECT_EQ(Top->Flying(), 15u);
    EXPECT_EQ(Sounds.back(), "coins");
    Frames(0.55);
    EXPECT_EQ(Top->GoldText()->Text, Core::Texts::Loc::Grouped(before)) << "waits for the first coin";
    // By 1.55 s after the taking the coins have landed and the count has reached the new sum.
    Frames(1.0);
    EXPECT_EQ(Top->GoldText()->Text, Core::Texts::Loc::Grouped(after));
    EXPECT_EQ(Top->Flying(), 0u);
    EXPECT_NE(std::find(Sounds.begin(), Sounds.end(), "coin"), Sounds.end());
    EXPECT_NE(Text("Xp", &Find("Chest")), "odebrana") << "the claimed state ends after the flyers";
}

TEST_F(MapScreens, ATabSwitchWhileFlyersAreInTheAirRemovesThemAndFreesTheNumbers) {
    Build(Hero(12, World.NowMs, 600));
    const int64_t before = Service->Character()->Gold;
    Press("Chest");
    Pump();
    Press("Button", &Find("ChestCard"));
    Frames(0.2);
    ASSERT_GT(Top->Flying(), 0u);
    // Leaving the tab ends the flight at once. The numbers must be let go with it, or they would
    // wait for a first coin that never lands.
    Routes.Open(ShellTab::Character);
    EXPECT_EQ(Top->Flying(), 0u);
    // The nodes are taken off the layer, not just hidden on it.
    EXPECT_EQ(Find("Fx").Children().size(), 0u);
    Frames(0.1);
    EXPECT_NE(Top->GoldText()->Text, Core::Texts::Loc::Grouped(before)) << "counting from where it was";
    // The count needs no coin to finish: 1.1 s after the switch it stands at the service's sum.
    Frames(1.0);
    EXPECT_EQ(Top->GoldText()->Text, Core::Texts::Loc::Grouped(Service->Character()->Gold));
}

TEST_F(MapScreens, TheFastLootOfferAndItsRefusalWhenTaken) {
    Build(Hero(12, World.NowMs, 30));
    Frame();
    ASSERT_TRUE(Shown("FastLoot"));
    EXPECT_EQ(Text("Count", &Find("FastLoot")), "1");
    // This press opens the offer and asks nothing yet; the request goes out with the card's own
    // button.
    Press("FastLoot");
    ASSERT_TRUE(Card->ShowsOffer());
    EXPECT_EQ(Text("Title", &Find("ChestCard")), "Szybki łup");
    EXPECT_EQ(Text("Sub", &Find("ChestCard")), "2 h łupu ze skrzyni od razu");
    Press("Button", &Find("ChestCard"));
    EXPECT_EQ(Link->Count<Core::Net::ChestFastLootMsg>(), 1);
    Pump();
    ASSERT_TRUE(Card->Visible());
    // Offer and reward share one card and one title, so ShowsOffer is what tells them apart.
    EXPECT_FALSE(Card->ShowsOffer());
    EXPECT_EQ(Text("Title", &Find("ChestCard")), "Szybki łup");
    TapAt({540, 60}); // the veil below the card takes the reward
    EXPECT_FALSE(Card->Visible());
    Frames(1.2);
    // Once today's is taken the card still opens, with the news on it, and its button refuses.
    Press("FastLoot");
    EXPECT_NE(Text("News", &Find("ChestCard")).find("Na dziś już wzięty."), std::string::npos);
    Press("Button", &Find("ChestCard"));
    EXPECT_EQ(Denied.back(), "Szybki łup na dziś już wzięty.");
    // Still the one request from before: the second try was refused without asking the server.
    EXPECT_EQ(Link->Count<Core::Net::ChestFastLootMsg>(), 1);
}

} // namespace
} // namespace Taluma::Game::Shell
