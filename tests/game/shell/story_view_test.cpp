// The chronicle, the atlas pages and the coach on the canvas.
#include <gtest/gtest.h>

#include "core/rules/game/lore.h"
#include "game/service/safe_prefs.h"
#include "game/shell/story/chronicle_view.h"
#include "game/shell/story/coach_view.h"
#include "game/shell/story/page_view.h"
#include "tests/game/shell/map_bench.h"

namespace Taluma::Game::Shell {
namespace {

// Drives the story cards and the coach through the bench's canvas: a hero is signed in, a view is
// built on the shared context, and taps or ticks move it on. Results are read back from node
// texts, recorded sounds, recorded navigation hops and stored preferences. Time passes only as the
// tests hand it out, so waits and fades need explicit ticks. For the coach, Ctx.Nav is pointed at
// Coached, whose flags stand for the rest of the shell.
class StoryScreens : public Testing::MapBench {
protected:
    // Whether the coach is told to stand aside, and what the bench says is shown.
    struct CoachNav : Testing::RewardNav {
        bool Blocked = false;
        bool Pages = false;
        Node* Chest = nullptr;
        bool ChestCardUp = false;
        bool PagesShown() const override { return Pages; }
        bool CoachBlocked() const override { return Blocked; }
        bool Shown(std::string_view s) const override { return s == "chest_card" && ChestCardUp; }
        // Only the chest hint has a node to point at, and none until a test sets Chest.
        Node* CoachTarget(std::string_view key) const override { return key == "chest" ? Chest : nullptr; }
    } Coached;

    // Hides no type: in Frame::Bottom below, the lookup before the colons skips functions, so both
    // uses of the name work side by side.
    void Frame(double dt = 1.0 / 60) { Step(dt); }
};

TEST_F(StoryScreens, TheChronicleShowsANewHeroDimmedAndOffersTheAtlas) {
    SignIn(Hero(0, World.NowMs));
    ChronicleView chronicle(Ctx);
    chronicle.BuildButton(*Ctx.Layers.CharUi);
    Press("Chronicle", Ctx.Layers.CharUi);
    ASSERT_TRUE(chronicle.Visible());
    EXPECT_EQ(Sounds.back(), "card");
    Node& card = chronicle.Card();
    EXPECT_EQ(Text("Sub", &card), "Bronisława  ·  poziom 1");
    // Rows are named by column and by a row number that runs on through the column's blocks, so
    // Name0_16 is the seventeenth and last on the left.
    EXPECT_EQ(Text("Value0_0", &card), "0");
    EXPECT_LT(Find("Value0_0", &card).Label->Color.a, 0.6f);
    EXPECT_EQ(Text("Name0_16", &card), "Transmutacje");
    EXPECT_TRUE(Shown("Name0_16", &card));
    EXPECT_EQ(Text("Name1_8", &card), "jeszcze nikt");
    EXPECT_EQ(Text("Note", &card), "Kronikę prowadzi serwer od 15 października 2026.");
    Press("Atlas", &card);
    // The card does not open the atlas itself; it asks the navigation, which the bench records.
    EXPECT_EQ(Routes.Hops.back(), "ShowAtlas 0");
}

TEST_F(StoryScreens, NewPagesShowByThemselvesOnceAndWalkToTheLast) {
    SignIn(Hero(40, World.NowMs));
    const auto c = Service->Character();
    // One page seen of the three open at stage 40 leaves indices 1 and 2 for the run, shown as
    // pages II and III.
    Service::SafePrefs::SetInt(LoreMarks::SeenKey(*c), 1);
    PageView page(Ctx);
    const auto closed = [this] {
        return std::count(Routes.Hops.begin(), Routes.Hops.end(), "LorePageClosed");
    };
    ASSERT_TRUE(page.Pending());
    page.Queue();
    // An empty answer means the wait is still running. The calls add up: 0.3 s is too short, 0.3 +
    // 0.2 is enough.
    EXPECT_FALSE(page.TickPending(0.3, false, false).has_value());
    EXPECT_EQ(page.TickPending(0.2, false, false), true);
    ASSERT_TRUE(page.Visible());
    EXPECT_EQ(Service::SafePrefs::GetInt(LoreMarks::SeenKey(*c), 0), 3) << "stored as the run starts";
    EXPECT_EQ(Text("Sub", &page.Card()), "Atlas łowcy  ·  strona II");
    EXPECT_EQ(Text("Word", &Find("Done", &page.Card())), "Następna strona");
    EXPECT_TRUE(Shown("ClueHead", &page.Card()));
    Press("Done", &page.Card());
    // A tick of zero length lets the card redraw after the turn without moving time.
    page.Tick(0);
    EXPECT_EQ(Text("Sub", &page.Card()), "Atlas łowcy  ·  strona III");
    EXPECT_EQ(Text("Word", &Find("Done", &page.Card())), "Dalej");
    EXPECT_FALSE(Shown("Next", &page.Card()));
    Press("Done", &page.Card());
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(closed(), 1);
    page.Close();
    EXPECT_EQ(closed(), 1) << "closing a hidden card says nothing";
    EXPECT_FALSE(page.Pending());

    // Browsing from the chronicle: the first page has no clue, the arrows stop at the ends.
    page.Open(0, -1, true);
    EXPECT_FALSE(Shown("ClueHead", &page.Card()));
    EXPECT_FALSE(Shown("Prev", &page.Card()));
    // The sound count stands in for a result: a real turn would be heard.
    const size_t sounds = Sounds.size();
    page.Turn(-1);
    EXPECT_EQ(Sounds.size(), sounds) << "turning past the first page does nothing";
}

TEST_F(StoryScreens, PendingPagesWaitWhileAnotherCardIsUp) {
    SignIn(Hero(20, World.NowMs));
    PageView page(Ctx);
    page.Queue();
    // An empty optional never equals false, so this tells a definite refusal from a wait still
    // running. The 0.5 s given would have been enough to open the page had no other card been up.
    EXPECT_EQ(page.TickPending(0.5, true, false), false);
    EXPECT_FALSE(page.Visible());
    EXPECT_TRUE(page.Pending()) << "offered again the next time the map shows";
}

TEST_F(StoryScreens, TheChestHintShowsOnceAndIsSeenForGoodWhenTheCardOpens) {
    // Set before the coach is built and ticked, so its questions about targets and blocking reach
    // the flags of this test.
    Ctx.Nav = &Coached;
    SignIn(Hero(2, World.NowMs, 90));
    Node& chest = Ctx.Kit->Pic("Chest", *Ctx.Layers.MapActions, "label_tab", Frame::Bottom, {300, 322},
                               {430, 206}, true);
    Coached.Chest = &chest;
    CoachView coach(Ctx);
    // Half a second in steps of a frame, enough for the coach to choose the hint and fade it in
    // fully.
    for (int i = 0; i < 30; ++i) {
        Frame();
        coach.Tick(1.0 / 60);
    }
    ASSERT_NE(coach.Step(), nullptr);
    EXPECT_FLOAT_EQ(coach.Shown(), 1);
    EXPECT_NE(Text("Text", coach.Note()).find("Skrzynia napełnia się"), std::string::npos);
    // A page over the tab: at the next choice the step goes, fading out in a quarter second.
    Coached.Pages = true;
    for (int i = 0; i < 30; ++i)
        coach.Tick(1.0 / 60);
    EXPECT_EQ(coach.Step(), nullptr);
    EXPECT_FLOAT_EQ(coach.Shown(), 0);
    Coached.Pages = false;
    // The open chest card counts as the hint done, so it is marked seen without a tap on the note.
    Coached.ChestCardUp = true;
    for (int i = 0; i < 30; ++i)
        coach.Tick(1.0 / 60);
    EXPECT_TRUE(coach.HintSeen("chest"));
    // The key is spelled out rather than built by the helper, so a change to its format fails
    // here; stored marks would no longer be found under a new one.
    EXPECT_EQ(
        Service::SafePrefs::GetInt("taluma.hint." + std::to_string(Service->Character()->Id) + ".chest", 0),
        1);
}

TEST_F(StoryScreens, TappingTheNoteClosesTheHintAndNothingShowsBehindTheGate) {
    Ctx.Nav = &Coached;
    SignIn(Hero(2, World.NowMs, 90));
    Node& chest = Ctx.Kit->Pic("Chest", *Ctx.Layers.MapActions, "label_tab", Frame::Bottom, {300, 322},
                               {430, 206}, true);
    Coached.Chest = &chest;
    CoachView coach(Ctx);
    Coached.Blocked = true;
    // The hint is wanted and has its target all this time, so the block alone keeps the note at
    // zero.
    for (int i = 0; i < 30; ++i)
        coach.Tick(1.0 / 60);
    EXPECT_FLOAT_EQ(coach.Shown(), 0);
    Coached.Blocked = false;
    for (int i = 0; i < 30; ++i)
        coach.Tick(1.0 / 60);
    // Stops here if no note came up, since the tap below would then have nothing to hit.
    ASSERT_GT(coach.Shown(), 0);
    // Only the coach was ticked, not the whole frame, so the layout is applied by hand before the
    // tap needs the note's place.
    Ui.ApplyLayout();
    Press("Close", coach.Note());
    EXPECT_TRUE(coach.HintSeen("chest"));
    EXPECT_EQ(Sounds.back(), "click");
}

} // namespace
} // namespace Taluma::Game::Shell
