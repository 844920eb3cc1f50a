// The result panel: its variants, the stacked layout, late rewards filled in place, the
// opening delay and what each button raises.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "game/hud/result_view.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;
using Engine::Ui::Node;

namespace {

// Follows a HudResult from S->Result to the panel. The first Redraw fills the texts, but the panel
// stays hidden through its delay and then fades in, so tests call Open before they tap or measure.
// Later edits to the same record are picked up by comparing a signature of its contents, not by a
// new pointer. A briefing in S->Intro hides the panel and restarts the wait, while Cover only
// makes it invisible for a time. Button presses come back out through the Hud's events.
class ResultTest : public Testing::HudTest {
protected:
    ResultView& V() { return *Hud.Result(); }
    // Only for parts that carry a label themselves. A button keeps its text in a child, which Word
    // reads.
    std::string Text(std::string_view part) { return V().Part(part).Label->Text; }
    bool Shown(std::string_view part) { return V().Part(part).Active; }
    std::string Word(std::string_view button) { return V().Part(button).Child("Word")->Label->Text; }
    // Past the 1.3 s delay and the quarter-second opening.
    void Open() {
        // Twelve steps of 0.15 s make 1.8 s, more than the 1.55 s needed. The layout comes last,
        // so that bounds and taps meet the final places.
        for (int i = 0; i < 12; ++i) {
            Hud.Redraw(0.15);
        }
        Ui.ApplyLayout();
    }
    // Earns the first two stars, for the win and for using no potions. InTime stays unset, so the
    // third is missing unless a test sets it.
    std::shared_ptr<HudResult> Victory() {
        auto r = std::make_shared<HudResult>();
        r->Won = true;
        r->NoPotions = true;
        r->Seconds = 83.9f;
        return r;
    }
    // Uids count from 100, so a tap on tile i is recognised by 100 + i. Only the first item is
    // marked as better, and rarities run 0 to 4 and start again.
    static std::vector<HudLoot> Loot(int n) {
        std::vector<HudLoot> loot;
        loot.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            loot.push_back(
                {.Icon = "revolver", .Rarity = i % 5, .Level = 7, .Better = i == 0, .Uid = 100 + i});
        }
        return loot;
    }
};

TEST_F(ResultTest, AVictoryFilledLateGrowsInPlaceTo1036) {
    auto r = Victory();
    S->ParSeconds = 95.5f;
    S->Result = r;
    // The words are already filled in on this frame, although the panel is still waiting to
    // appear.
    Hud.Redraw(0.016);
    EXPECT_FALSE(V().Visible()) << "waits 1.3 s";
    EXPECT_EQ(Text("Title"), "Zwycięstwo");
    EXPECT_EQ(Text("Time"), "1:23");
    // The par time is rounded, 95.5 s to 1:36, while the fight's own time above is cut, 83.9 s to
    // 1:23.
    EXPECT_EQ(Text("StarLabel2"), "w 1:36");
    EXPECT_EQ(V().Star(0).Color, UiSkin::GoldLight);
    EXPECT_EQ(V().Star(1).Color, UiSkin::GoldLight);
    // 83.9 s is below the par of 95.5 s, yet the star stays dark: the record's InTime decides, not
    // a comparison made by the panel.
    EXPECT_NE(V().Star(2).Color, UiSkin::GoldLight) << "not in time";
    EXPECT_EQ(V().Part("StarLabel1").Label->Color, UiSkin::Cream);
    const Color dim = V().Part("StarLabel2").Label->Color;
    EXPECT_EQ(dim, Color(UiSkin::CreamDim.r, UiSkin::CreamDim.g, UiSkin::CreamDim.b, 0.6f));
    EXPECT_FALSE(Shown("Reward")) << "nothing gained yet";
    EXPECT_FALSE(Hud.ResultTop()) << "nothing for a toast to keep clear of yet";
    Open();
    EXPECT_TRUE(V().Visible());
    EXPECT_FLOAT_EQ(V().Alpha(), 1);
    EXPECT_FLOAT_EQ(V().Panel().Scale.x, 1);
    // What shows over the fight learns where the panel's top edge lies, above its title.
    ASSERT_TRUE(Hud.ResultTop());
    // ResultTop is a share of the canvas height counted from the bottom, so it is scaled up before
    // it is compared with the bounds.
    EXPECT_NEAR(*Hud.ResultTop() * Ui.CanvasSize().y, V().Panel().CanvasBounds().Max.y, 0.01f);
    EXPECT_GE(V().Panel().CanvasBounds().Max.y, V().Part("Title").CanvasBounds().Max.y);

    // The flow's rewards arrive on the same record.
    r->Xp = 1250;
    r->Gold = 80;
    r->Items = 2;
    r->Loot = Loot(2);
    r->Mastery = "Rewolwer: 40/100";
    r->Report = std::make_shared<HudReport>();
    Hud.Redraw(0.016);
    Ui.ApplyLayout();
    // Both items have a loot entry and show as tiles, so the line does not count them again.
    EXPECT_EQ(Text("Reward"), "+" + Core::Loc::Grouped(1250) + " XP  ·  +80 złota");
    EXPECT_EQ(V().Panel().Size, glm::vec2(860, 1036));
    ASSERT_EQ(V().BuiltTiles().size(), 2u);
    EXPECT_TRUE(V().BuiltTiles()[0].Get()->Child("Better"));
    EXPECT_FALSE(V().BuiltTiles()[1].Get()->Child("Better"));
    EXPECT_EQ(Word("Next"), "Dalej");
    // Rows from 426: time 73, reward 67, loot 140, mastery 48, report 78; buttons 42 lower.
    EXPECT_FLOAT_EQ(V().Part("Next").Pos.y, 1036 / 2.0f - (426 + 406 + 42 + 58));
    EXPECT_FLOAT_EQ(V().Part("Next").Pos.x, 200);

    int loot = 0, next = 0, leave = 0, reports = 0;
    auto s1 = Hud.LootPressed.Subscribe([&](int uid) { loot = uid; });
    auto s2 = Hud.NextPressed.Subscribe([&] { ++next; });
    auto s3 = Hud.LeavePressed.Subscribe([&] { ++leave; });
    Tap(*V().BuiltTiles()[1].Get());
    EXPECT_EQ(loot, 101);
    Tap(V().Part("Next"));
    EXPECT_EQ(next, 1);
    EXPECT_EQ(leave, 0);
    Tap(V().Part("ReportLink"));
    reports += Hud.ReportOpen() ? 1 : 0;
    EXPECT_EQ(reports, 1);

    // Changes outside the signature leave the panel alone; a loot change rebuilds the tiles.
    const Node* first = V().BuiltTiles()[0].Get();
    r->Stars = 3;
    Hud.Redraw(0.016);
    EXPECT_EQ(V().BuiltTiles()[0].Get(), first);
    r->Loot.pop_back();
    r->LootVersion = 1;
    Hud.Redraw(0.016);
    EXPECT_EQ(V().BuiltTiles().size(), 1u);
    // Items is still 2 but a single loot entry is left, so the line now has to name the count.
    EXPECT_EQ(Text("Reward"), "+" + Core::Loc::Grouped(1250) + " XP  ·  +80 złota  ·  łup: 2");
}

TEST_F(ResultTest, RewardLinesAndTiles) {
    struct Case {
        int LootCount, Items;
        int64_t Salvaged;
        size_t Tiles;
        std::string Line;
    };
    // The first case has more loot than tiles, which stop at five, yet gives no count because each
    // item has its entry. The second has five items for three entries, so the count appears. The
    // last two check the Polish forms of the word for one and for 22 materials.
    const Case cases[] = {
        {7, 7, 0, 5, "+10 XP  ·  +5 złota"},
        {3, 5, 0, 3, "+10 XP  ·  +5 złota  ·  łup: 5"},
        {0, 0, 1, 0, "+10 XP  ·  +5 złota  ·  +1 materiał"},
        {1, 1, 22, 1, "+10 XP  ·  +5 złota  ·  +22 materiały"},
    };
    for (const Case& c : cases) {
        auto r = Victory();
        r->Xp = 10;
        r->Gold = 5;
        r->Items = c.Items;
        r->Salvaged = c.Salvaged;
        r->Loot = Loot(c.LootCount);
        S->Result = r;
        Open();
        EXPECT_EQ(Text("Reward"), c.Line);
        EXPECT_EQ(Shown("Loot"), c.Tiles > 0) << c.Line;
        // Without loot it is enough that the row is hidden; the tile list is not looked at then.
        if (c.Tiles > 0) {
            EXPECT_EQ(V().BuiltTiles().size(), c.Tiles) << c.Line;
        }
        if (c.Tiles == 5) {
            // Centred: the first tile's centre at −(5·124 + 4·14)/2 + 62.
            EXPECT_FLOAT_EQ(V().BuiltTiles()[0].Get()->Pos.x, -338 + 62);
        }
    }
}

TEST_F(ResultTest, ADefeatHidesRewardsShowsHintsAndBoostsAndNextLeaves) {
    // Won stays false while the reward fields are filled, so what is hidden below is hidden
    // because of the defeat and not for lack of data.
    auto r = std::make_shared<HudResult>();
    r->Xp = 100;
    r->Items = 1;
    r->Loot = Loot(1);
    r->Mastery = "Rewolwer";
    r->LevelUp = "Poziom 8";
    r->NewOutfit = "Nowy strój: Kapelusz";
    r->NewOutfitId = "hat";
    r->Hints = {"Unikaj ciężkich ciosów.", "Wypij tonik."};
    r->Boosts = {{"b1", "Ulepsz broń"}, {"b2", "Eliksir"}, {"b3", "Umiejętność"}, {"b4", "Czwarty"}};
    r->Next = "Dalej: 1-8";
    S->Result = r;
    Open();
    for (const char* hidden :
         {"Reward", "Loot", "Level", "Mastery", "Quests", "Outfit", "TryOn", "ReportLink"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    EXPECT_EQ(Text("Title"), "Porażka");
    EXPECT_EQ(Text("Hints"), "Unikaj ciężkich ciosów.\nWypij tonik.");
    EXPECT_TRUE(Shown("BoostHead"));
    EXPECT_TRUE(Shown("Boost2"));
    EXPECT_EQ(Word("Boost0"), "Ulepsz broń");
    // The record names a next stage, but after a defeat the button leads to the map. That is why
    // pressing it raises LeavePressed below and not NextPressed.
    EXPECT_EQ(Word("Next"), "Mapa");
    // Retry is the main button after a defeat.
    EXPECT_EQ(V().Part("Retry").Child("Word")->Label->Color, UiSkin::Cream);
    // The text colour tells the two kinds of button apart: Cream on the main one, GoldLight on the
    // other.
    EXPECT_EQ(V().Part("Next").Child("Word")->Label->Color, UiSkin::GoldLight);
    std::vector<std::string> boosts;
    int next = 0, leave = 0, retry = 0;
    auto s1 = Hud.BoostPressed.Subscribe([&](const std::string& id) { boosts.push_back(id); });
    auto s2 = Hud.NextPressed.Subscribe([&] { ++next; });
    auto s3 = Hud.LeavePressed.Subscribe([&] { ++leave; });
    auto s4 = Hud.RetryPressed.Subscribe([&] { ++retry; });
    Tap(V().Part("Boost1"));
    Tap(V().Part("Next"));
    Tap(V().Part("Retry"));
    // The event carries the boost's id from the record, not its place or its words.
    EXPECT_EQ(boosts, std::vector<std::string>{"b2"});
    EXPECT_EQ(next, 0);
    EXPECT_EQ(leave, 1);
    EXPECT_EQ(retry, 1);
}

// The presenter writes its general advice when it makes the result; the flow replaces it with
// the defeat's own words once the server's end has come, before or after the panel first drew.
TEST_F(ResultTest, ADefeatShowsTheFlowsHintsWhicheverComesFirst) {
    const std::vector<Core::Text> general = {"Ulepsz ekwipunek."};
    const std::vector<Core::Text> own = {"62% obrażeń: cios (Rzezimieszek).", "Wypij tonik."};
    // In the first pass the panel sees only the final hints. In the second it draws the general
    // ones first and must notice that they were replaced on the same record.
    for (const bool endFirst : {true, false}) {
        SCOPED_TRACE(endFirst ? "end message first" : "end batch first");
        auto r = std::make_shared<HudResult>();
        r->Hints = general;
        if (endFirst)
            r->Hints = own;
        S->Result = r;
        Hud.Redraw(0.016);
        if (!endFirst) {
            EXPECT_EQ(Text("Hints"), "Ulepsz ekwipunek.");
            r->Hints = own;
            Hud.Redraw(0.016);
        }
        Open();
        EXPECT_TRUE(Shown("Hints"));
        EXPECT_EQ(Text("Hints"), "62% obrażeń: cios (Rzezimieszek).\nWypij tonik.");
        // Takes the result away for one frame, so the second pass starts with a hidden panel and a
        // full wait.
        S->Result = nullptr;
        Hud.Redraw(0.016);
    }
}

TEST_F(ResultTest, RiftResultsMedalsSettlingAndTheLastTry) {
    auto r = std::make_shared<HudResult>();
    r->Seconds = 52.34f;
    r->Salvaged = 0;
    r->Boosts = {{"b1", "Ulepsz broń"}};
    auto rift = std::make_shared<HudRiftResult>();
    rift->Medal = 0;
    rift->GoldSeconds = 45;
    rift->SilverSeconds = 60;
    rift->Materials = 6;
    rift->TriesLeft = 0;
    r->Rift = rift;
    S->Result = r;
    Open();
    // A rift shows tenths of a second, cut from 52.34 to 52,3; an ordinary fight shows whole
    // seconds.
    EXPECT_EQ(Text("Time"), "0:52,3");
    EXPECT_EQ(Text("StarLabel0"), "Wygrana");
    // In a rift the second and third stars stand for the silver and gold limits, 60 and 45 s, in
    // place of potions and par time.
    EXPECT_EQ(Text("StarLabel1"), "do 1:00,0");
    EXPECT_EQ(Text("StarLabel2"), "do 0:45,0");
    EXPECT_TRUE(Shown("Reward")) << "a rift pays its materials after a defeat";
    // Once the row is shown for the materials, experience and gold are listed even at zero.
    EXPECT_EQ(Text("Reward"), "+0 XP  ·  +0 złota  ·  +6 materiałów");
    // The record does hold a boost; a rift result leaves the offers out.
    EXPECT_FALSE(Shown("BoostHead"));
    EXPECT_FALSE(Shown("Rift")) << "not settled";
    // No tries are left, but the button goes away only once the rift is settled, as the next step
    // shows.
    EXPECT_TRUE(Shown("Retry"));
    EXPECT_EQ(Word("Next"), "Dalej");

    // Edits the same two records in place, so the redraw has to notice changes inside the nested
    // rift as well.
    r->Won = true;
    rift->Medal = 2;
    // Held equals the medal just won and no materials came, which gives the words about a medal
    // already rewarded today.
    rift->Held = 2;
    rift->Materials = 0;
    rift->Settled = true;
    rift->Best = true;
    rift->Rank = 3;
    rift->Entries = 12;
    Hud.Redraw(0.016);
    EXPECT_EQ(Text("Rift"),
              "Najlepszy czas dnia  ·  miejsce 3 z 12  ·  medal już dziś nagrodzony  ·  to była "
              "ostatnia próba");
    // Medal 2 lights the first two stars. In a rift a lit star is plain white, not the GoldLight
    // of an ordinary win.
    EXPECT_EQ(V().Star(1).Color, glm::vec4(1, 1, 1, 1));
    EXPECT_NE(V().Star(2).Color, glm::vec4(1, 1, 1, 1));
    EXPECT_FALSE(Shown("Retry"));
    // Left alone, the button moves from x 200 to the middle and takes over the main button's look.
    EXPECT_FLOAT_EQ(V().Part("Next").Pos.x, 0);
    EXPECT_EQ(V().Part("Next").Child("Word")->Label->Color, UiSkin::Cream) << "next is the main button";

    // Rank 0 means no place to show, so that part drops out although Entries is still 12. Two
    // tries left bring the retry button back.
    rift->Rank = 0;
    rift->TriesLeft = 2;
    Hud.Redraw(0.016);
    EXPECT_EQ(Text("Rift"), "Najlepszy czas dnia  ·  medal już dziś nagrodzony  ·  zostało prób: 2");
    EXPECT_TRUE(Shown("Retry"));
}

TEST_F(ResultTest, AnUnsavedVictoryDimsTheStarsAndStillGoesOn) {
    auto r = Victory();
    // Now all three stars are earned, so only Unsaved can be what dims them below.
    r->InTime = true;
    r->Xp = 50;
    r->NewOutfit = "Nowy strój: Kapelusz";
    r->NewOutfitId = "hat";
    r->Unsaved = true;
    r->Next = "Dalej: 1-8";
    S->Result = r;
    Open();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(V().Star(i).Color, glm::vec4(0.25f, 0.21f, 0.18f, 0.9f)) << i;
    }
    EXPECT_FALSE(Shown("Outfit"));
    EXPECT_EQ(Text("Hints"),
              "<color=#FF8A70>Serwer nie zapisał tej wygranej.</color>\nEtap czeka: spróbuj jeszcze raz.");
    // As after a defeat the word is the map's and the next stage is not offered, but this button
    // still raises NextPressed.
    EXPECT_EQ(Word("Next"), "Mapa");
    int next = 0;
    auto sub = Hud.NextPressed.Subscribe([&] { ++next; });
    Tap(V().Part("Next"));
    EXPECT_EQ(next, 1);

    // A saved one offers the outfit and its try-on.
    auto saved = Victory();
    saved->Xp = 50;
    saved->NewOutfit = "Nowy strój: Kapelusz";
    saved->NewOutfitId = "hat";
    S->Result = saved;
    Open();
    EXPECT_TRUE(Shown("TryOn"));
    std::string tried;
    auto sub2 = Hud.OutfitPressed.Subscribe([&](const std::string& id) { tried = id; });
    Tap(V().Part("TryOn"));
    // The try-on hands over the outfit's id, not the words shown on the panel.
    EXPECT_EQ(tried, "hat");
}

TEST_F(ResultTest, ABriefingHidesThePanelAtOnceAndItWaitsAgainAfter) {
    S->Result = Victory();
    Open();
    ASSERT_TRUE(V().Visible());
    S->Intro = std::make_shared<HudIntro>();
    // A single short frame is enough: the panel does not fade out under a briefing.
    Hud.Redraw(0.016);
    EXPECT_FALSE(V().Visible());
    S->Intro = nullptr;
    Hud.Redraw(1.0);
    Hud.Redraw(0.2);
    EXPECT_FALSE(V().Visible()) << "1.2 s of the new wait";
    // The wait now stands at 1.4 s, past the 1.3 s limit. The short frame after it catches the
    // start of the opening, which proves that the fade begins again from zero.
    Hud.Redraw(0.2);
    Hud.Redraw(0.016);
    EXPECT_TRUE(V().Visible());
    EXPECT_LT(V().Alpha(), 0.2f);
    S->Result = nullptr;
    Hud.Redraw(0.016);
    EXPECT_FALSE(V().Visible());
}

// Left for the map, the fight's result is gone from the state before the panel's next redraw
// hides it; toasts shown meanwhile (a new stage opened) must not keep clear of it.
TEST_F(ResultTest, ALeavingPanelNoLongerCountsForTheToasts) {
    S->Result = Victory();
    Open();
    ASSERT_TRUE(Hud.ResultTop());
    // From here nothing is redrawn before the checks: ResultTop has to look at the state itself,
    // while Visible still tells what was drawn last.
    S->Result = nullptr;
    EXPECT_TRUE(V().Visible()) << "not redrawn yet";
    EXPECT_FALSE(Hud.ResultTop());
    S->Result = Victory();
    Open();
    S->Intro = std::make_shared<HudIntro>();
    EXPECT_FALSE(Hud.ResultTop()) << "a briefing hides it";
}

// A loot tile's card stands in the panel's place: the panel's edges would show around it. The
// panel keeps its place for the toasts to stay clear of, and fades back once the card is gone.
TEST_F(ResultTest, ACardOverThePanelHidesItUntilItCloses) {
    S->Result = Victory();
    Open();
    // Kept from before the cover: the value must stay exactly the same while the panel cannot be
    // seen.
    const auto top = Hud.ResultTop();
    V().Cover(true);
    Hud.Redraw(0.016);
    EXPECT_FLOAT_EQ(V().Alpha(), 0);
    EXPECT_EQ(Hud.ResultTop(), top);
    int next = 0;
    auto sub = Hud.NextPressed.Subscribe([&] { ++next; });
    Tap(V().Part("Next"));
    EXPECT_EQ(next, 0) << "an unseen button takes no press";
    V().Cover(false);
    // One short frame after the card closes the panel is still nearly invisible, so it fades in
    // instead of jumping back.
    Hud.Redraw(0.016);
    EXPECT_LT(V().Alpha(), 0.2f);
    Open();
    EXPECT_FLOAT_EQ(V().Alpha(), 1);
    Tap(V().Part("Next"));
    EXPECT_EQ(next, 1);
}

TEST_F(ResultTest, StarWordsAndTheChangeSignature) {
    // A par time of 0, or one that rounds to 0 such as 0.4 s, has no clock time worth showing, so
    // the general words are used.
    EXPECT_EQ(ResultView::StarWord(2, 0), "w czasie");
    EXPECT_EQ(ResultView::StarWord(2, 0.4f), "w czasie");
    EXPECT_EQ(ResultView::StarWord(2, 95.5f), "w 1:36");
    // A half goes to the even second: 90.5 becomes 90, while 95.5 above becomes 96.
    EXPECT_EQ(ResultView::StarWord(2, 90.5f), "w 1:30");
    EXPECT_EQ(ResultView::MaterialsWord(5), "materiałów");
    HudResult a;
    const uint64_t base = ResultView::Signature(a);
    // Makes one change to a fresh default record and compares it with the untouched one, so each
    // line tests a single field. A field that the signature missed would leave an open panel
    // showing old data.
    auto differs = [&](auto change) {
        HudResult b;
        change(b);
        return ResultView::Signature(b) != base;
    };
    EXPECT_TRUE(differs([](HudResult& b) { b.Mastery = ""; })) << "set and empty differ from null";
    EXPECT_TRUE(differs([](HudResult& b) { b.Boosts = {{"x", ""}}; }));
    // An empty nested record is enough: whether it is there at all has to count, even before its
    // fields say anything.
    EXPECT_TRUE(differs([](HudResult& b) { b.Rift = std::make_shared<HudRiftResult>(); }));
    EXPECT_TRUE(differs([](HudResult& b) { b.Report = std::make_shared<HudReport>(); }));
    EXPECT_TRUE(differs([](HudResult& b) { b.Hints = {"x"}; })) << "the flow may replace them late";
}

} // namespace
