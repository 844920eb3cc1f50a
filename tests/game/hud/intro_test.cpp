// The briefing card and its elixir list: the stacked height, redraws and the opening, strips
// of chips and rewards, stars, power, forecast, boosts, fitting a short screen and presses.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "game/hud/elixir_list_view.h"
#include "game/hud/intro_view.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Hud;
using Engine::Ui::Node;

namespace {

// Each test fills a HudIntro, hands it to the state through Show and reads the drawn card back by
// part names. A changed card is redrawn once its Version goes up, while a different HudIntro
// object counts as a new card and opens again. The plate's height is the sum of its rows, so many
// checks are offsets from the 946 of the smallest card used here. Taps go through the UI tree, and
// Listen gathers the ids that the boost event reports.
class IntroTest : public Testing::HudTest {
protected:
    IntroView& V() { return *Hud.Intro(); }
    std::string Text(std::string_view part) { return V().Part(part).Label->Text; }
    // The base card: one-line waves and no threats, chips, rewards or boosts. Tests add a row to
    // it and check how much the plate grows.
    std::shared_ptr<HudIntro> Card(int waves = 3) {
        auto r = std::make_shared<HudIntro>();
        r->Region = "Zaułek Latarni";
        r->Stage = "1-7";
        r->Level = 7;
        for (int i = 0; i < waves; ++i) {
            r->Waves.push_back("Szczur ×3");
        }
        return r;
    }
    // Draws the card one short step into its opening, then lays it out so that positions and taps
    // are valid.
    void Show(const std::shared_ptr<HudIntro>& r) {
        S->Intro = r;
        Hud.Redraw(0.016);
        Ui.ApplyLayout();
    }
    // Call it before the first tap, as earlier presses are not recorded. The subscription is kept
    // in a member so that it outlasts this method.
    void Listen() {
        _boostSub = Hud.BoostPressed.Subscribe([this](const std::string& id) { _ids.push_back(id); });
    }
    // Elixir presses arrive through the same event as boosts, so their ids land here too.
    std::vector<std::string> _ids;
    Engine::Subscription _boostSub;
};

TEST_F(IntroTest, ThreeOneLineWavesAndNothingElseMake946AndVersionsRedrawInPlace) {
    auto r = Card();
    Show(r);
    EXPECT_TRUE(V().Visible());
    EXPECT_EQ(V().Panel().Size, glm::vec2(920, 946));
    EXPECT_EQ(Text("Stage"), "Etap 1-7  ·  poziom 7");
    EXPECT_FALSE(V().Part("Wave3").Active);
    EXPECT_FALSE(V().Part("Moc").Active);
    EXPECT_FALSE(V().Part("Forecast").Active);
    // With no threats the heading's place is taken by an italic sentence.
    EXPECT_EQ(V().ThreatHead().Label->Text, "Nic tu nie trzeba unikać ani przerywać.");
    EXPECT_TRUE(V().ThreatHead().Label->Style.Italic);
    // The title's centre sits 70 + 56 below the plate's top.
    EXPECT_FLOAT_EQ(V().Part("Title").Pos.y, 946 / 2.0f - 70 - 56);
    // The scale after one step of 0.016 s, kept to compare with the second opening below.
    const float opening = V().Panel().Scale.x;
    EXPECT_LT(opening, 1);
    // One second in small steps, enough for the opening to finish.
    for (int i = 0; i < 20; ++i) {
        Hud.Redraw(0.05);
    }
    EXPECT_FLOAT_EQ(V().Panel().Scale.x, 1);

    // A new version on the same card redraws without opening again; a new card opens again.
    r->Tag = "Boss";
    r->Boss = true;
    // The version must change together with the fields, as the card object stays the same.
    r->Version = 1;
    Hud.Redraw(0.016);
    EXPECT_EQ(Text("Stage"), "Etap 1-7  ·  poziom 7  ·  <color=#ff8a70>Boss</color>");
    EXPECT_FLOAT_EQ(V().Panel().Scale.x, 1);
    Show(Card());
    // The same scale after the same first step shows that the opening started over.
    EXPECT_FLOAT_EQ(V().Panel().Scale.x, opening);
    S->Intro = nullptr;
    Hud.Redraw(0.016);
    EXPECT_FALSE(V().Visible());
}

TEST_F(IntroTest, FiveWavesShowFourAndAFourthThreatIsDropped) {
    auto r = Card(5);
    r->Waves[1] = "Kultysta z latarnią i dwa szczury z kanałów portowych";
    for (int i = 0; i < 4; ++i) {
        // A null icon leaves the picture white, while a named one, set just below for the second
        // threat, is tinted steel.
        r->Threats.push_back({.Kind = IntentKind::Heavy, .Text = "Ciężki cios", .Icon = Core::Text::Null()});
    }
    r->Threats[1].Icon = "crossed_sabres";
    Show(r);
    EXPECT_TRUE(V().Part("Wave3").Active);
    EXPECT_TRUE(V().Part("Threat2").Active);
    // Child gives null for a missing node, which makes it the right lookup here: three threat rows
    // exist, and the fourth threat has no node at all.
    EXPECT_EQ(V().Panel().Child("Threat3"), nullptr);
    EXPECT_EQ(V().Part("ThreatBack1").Child("Icon")->Image->Color, UiSkin::Steel);
    EXPECT_EQ(V().Part("ThreatBack0").Child("Icon")->Image->Color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(V().ThreatHead().Label->Text, "Uważaj na");
    // The wrapped wave is 40 taller, its label level with its first line.
    const Node& wave = V().Part("Wave1");
    // A one-line wave takes 58 and the wrapped one 58 + 40 = 98, of which 8 is the gap to the next
    // row.
    EXPECT_FLOAT_EQ(wave.Size.y, 98 - 8);
    // Half of the extra 40 lifts the label from the row's centre to its first line.
    EXPECT_FLOAT_EQ(V().Part("WaveLabel1").Pos.y, wave.Pos.y + 20);
    // Neighbouring centres are half of each row apart: 29 + 49 = 78.
    EXPECT_FLOAT_EQ(V().Part("Wave0").Pos.y - wave.Pos.y, 58 / 2.0f + 98 / 2.0f);

    // A warning of three lines grows by 40 more than one of two.
    r->Threats[0].Text = "Rozpruwacz (Herszt Rzezimieszków): tnie trzy razy z rzędu, a ostatni cios "
                         "przebija tarczę i zostawia krwawienie, więc zrób Unik przy drugim cięciu i nie "
                         "czekaj na trzecie";
    r->Threats[2].Text = "Ciężki cios (Szczur z Kanałów): zrób Unik, zanim spadnie, bo zabiera pół zdrowia";
    ++r->Version;
    Hud.Redraw(0.016);
    EXPECT_FLOAT_EQ(V().Part("Threat0").Size.y, 64 + 80 - 8);
    EXPECT_FLOAT_EQ(V().Part("Threat2").Size.y, 64 + 40 - 8);
    EXPECT_FLOAT_EQ(V().Part("Threat1").Size.y, 64 - 8);
}

TEST_F(IntroTest, ChipsShareAStripUntilTheyAreTooWide) {
    auto r = Card();
    r->Incoming = {{"intent_attack", "60%"}, {"status_burn", "40%"}};
    r->Weak = {{"status_frost", "Mróz"}};
    Show(r);
    EXPECT_FLOAT_EQ(V().ChipsHeight(), 56);
    // Each group has one heading, and each chip adds a picture and a word: 1 + 2 * 2 for the
    // incoming kinds, 1 + 2 for the weakness.
    EXPECT_EQ(V().Chips().Children().size(), 1u + 4 + 1 + 2);
    EXPECT_EQ(V().Chips().Children()[1]->Image->Color, UiSkin::Cream);
    // Child 3 is the second chip's picture: burn has its own colour, the plain attack is cream.
    EXPECT_EQ(V().Chips().Children()[3]->Image->Color, UiSkin::Hex("ffa04a"));
    // The plate grows by the strip's 56 plus 6; with two strips below it is 104 plus the same 6.
    EXPECT_FLOAT_EQ(V().Panel().Size.y, 946 + 62);

    r->Incoming = {{"intent_attack", "30%"}, {"status_burn", "20%"},  {"status_acid", "20%"},
                   {"status_frost", "15%"},  {"status_shock", "10%"}, {"status_curse", "5%"}};
    r->Strong = {{"status_acid", "Kwas"}, {"status_curse", "Klątwa"}};
    r->Version = 1;
    Hud.Redraw(0.016);
    EXPECT_FLOAT_EQ(V().ChipsHeight(), 104);
    // The two strips are centred on the row, one 25 above its middle and the other 25 below.
    EXPECT_FLOAT_EQ(V().Chips().Children().front()->Pos.y, 25);
    EXPECT_FLOAT_EQ(V().Chips().Children().back()->Pos.y, -25);
    EXPECT_FLOAT_EQ(V().Panel().Size.y, 946 + 110);
}

TEST_F(IntroTest, RewardStripsAndTheLootNote) {
    auto r = Card();
    r->Xp = 420;
    r->Gold = 35;
    Show(r);
    EXPECT_FLOAT_EQ(V().RewardHeight(), 60);
    EXPECT_EQ(V().Reward().Children()[1]->Label->Text, "+420 XP");

    struct Case {
        const char* Loot;
        int Rarity;
        float Height;
        Color Colour;
    };
    // A rarity of -1 leaves the name cream, and a value as high as 9 still gets a colour. The long
    // name no longer fits beside the other rewards and moves to a second strip, from 60 to 116.
    const Case cases[] = {
        {"Rewolwer", -1, 60, UiSkin::Cream},
        {"Rewolwer", 9, 60, UiSkin::Hex("ffb347")},
        {"Pewny przedmiot rzadki lub lepszy z bossa tej krainy, raz dziennie", 2, 116, UiSkin::Hex("6fb4ff")},
    };
    for (const Case& c : cases) {
        r->Loot = c.Loot;
        r->LootRarity = c.Rarity;
        ++r->Version;
        Hud.Redraw(0.016);
        EXPECT_FLOAT_EQ(V().RewardHeight(), c.Height) << c.Loot;
        EXPECT_EQ(V().Reward().Children().back()->Label->Color, c.Colour) << c.Loot;
    }
    r->LootNote = "Pierwsza linia\nDruga\nTrzecia\nCzwarta\nPiąta";
    ++r->Version;
    Hud.Redraw(0.016);
    // Five lines are cut to three: 3 * 34 + 8 = 110.
    EXPECT_FLOAT_EQ(V().NoteHeight(), 3 * 34 + 8);
    EXPECT_TRUE(V().Part("LootNote").Active);

    // No experience and no loot: no reward rows, no fourth separator.
    Show(Card());
    EXPECT_FLOAT_EQ(V().RewardHeight(), 0);
    int rules = 0;
    // Separators may be present but switched off, so the count takes the active ones.
    for (const Node* n : V().Panel().Children()) {
        rules += n->Name == "Rule" && n->Active ? 1 : 0;
    }
    EXPECT_EQ(rules, 3);
}

TEST_F(IntroTest, StarsPowerAndForecast) {
    auto r = Card();
    r->ParSeconds = 125.4f;
    // Marks is a set of bits: 5 is binary 101, which lights the first and third star and leaves
    // the second dark. It wins over Stars, which is 0 here.
    r->Marks = 5;
    r->Stars = 0;
    // 85 of the recommended 100 still gets the neutral colour; 84, tried below, turns red.
    r->Moc = 85;
    r->RecommendedMoc = 100;
    r->WinChance = 0.45f;
    Show(r);
    // The par time loses its fraction: 125.4 s reads 2:05, and 90.5 s below reads 1:30.
    EXPECT_EQ(Text("StarWord2"), "w 2:05");
    EXPECT_EQ(V().Part("Star0").Image->Color, UiSkin::GoldLight);
    EXPECT_NE(V().Part("Star1").Image->Color, UiSkin::GoldLight);
    EXPECT_EQ(V().Part("Star2").Image->Color, UiSkin::GoldLight);
    EXPECT_EQ(V().Part("StarWord2").Label->Color, UiSkin::GoldLight);
    EXPECT_EQ(Text("Moc"), "Moc <color=#eadfc8>85</color>  ·  zalecana 100");
    EXPECT_EQ(Text("Forecast"), "Szanse: wyrównane (45%). Unik w porę zrobi różnicę.");
    EXPECT_EQ(V().Part("Forecast").Label->Color, UiSkin::GoldLight);

    // A Marks of -1 means there are no marks, and the stars are filled from the left by the count
    // in Stars.
    r->Marks = -1;
    r->Stars = 2;
    r->Moc = 84;
    r->ParSeconds = 90.5f;
    ++r->Version;
    Hud.Redraw(0.016);
    EXPECT_EQ(Text("StarWord2"), "w 1:30");
    EXPECT_EQ(V().Part("Star1").Image->Color, UiSkin::GoldLight);
    EXPECT_NE(V().Part("Star2").Image->Color, UiSkin::GoldLight);
    // Without marks the words under the stars stay dim, even below a lit star.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(V().Part("StarWord" + std::to_string(i)).Label->Color, UiSkin::CreamDim);
    }
    EXPECT_EQ(Text("Moc"), "Moc <color=#ff8a70>84</color>  ·  zalecana 100");

    EXPECT_EQ(IntroView::Forecast(0.75f, false).first, "Szanse: dobre (75%)");
    EXPECT_EQ(IntroView::Forecast(0.9f, false).second, UiSkin::Heal);
    // The flag tells whether boosts follow; with it the sentence ends in a colon that leads into
    // them.
    EXPECT_EQ(IntroView::Forecast(0.1f, true).first,
              "Szanse: małe (10%). Przegrana nic nie kosztuje, a to pomoże:");
    EXPECT_EQ(IntroView::Forecast(0.1f, false).first, "Szanse: małe (10%). Przegrana nic nie kosztuje.");
    Core::Loc::SetLanguage(Core::Language::English);
    EXPECT_EQ(IntroView::Forecast(0.75f, false).first, Core::Loc::T("Szanse: dobre") + " (75%)");
    // The language is global, so it goes back to Polish for the checks and tests that run after
    // this one.
    Core::Loc::SetLanguage(Core::Language::Polish);
}

TEST_F(IntroTest, BoostButtonsShareTheRowAndHiddenOnesRaiseNothing) {
    auto r = Card();
    r->Boosts = {{"a", "Ulepsz"}, {"b", "Ulepsz broń u kowala do +4"}, {"c", "Moc"}};
    Show(r);
    // A word too long for one line wraps; a short one stays on one.
    EXPECT_FALSE(V().BoostButton(0).Child("Word")->Label->Style.Wrap);
    EXPECT_TRUE(V().BoostButton(1).Child("Word")->Label->Style.Wrap);
    // Three buttons share 820 with two gaps of 16: 788 / 3 is about 262.67. Their centres are then
    // one width plus one gap apart.
    const float w = (820 - 32) / 3.0f;
    EXPECT_NEAR(V().BoostButton(0).Size.x, 262.67f, 0.01f);
    EXPECT_NEAR(V().BoostButton(0).Pos.x, -(w + 16), 0.01f);
    EXPECT_NEAR(V().BoostButton(2).Pos.x, w + 16, 0.01f);
    Listen();
    Tap(V().BoostButton(2));
    EXPECT_EQ(_ids, std::vector<std::string>{"c"});

    r->Boosts = {{"a", "Ulepsz"}};
    ++r->Version;
    Hud.Redraw(0.016);
    // A lone button does not stretch over the row: it keeps 300 and sits in the middle.
    EXPECT_FLOAT_EQ(V().BoostButton(0).Size.x, 300);
    EXPECT_FLOAT_EQ(V().BoostButton(0).Pos.x, 0);
    // The buttons of the previous version stay in the tree, switched off.
    EXPECT_FALSE(V().BoostButton(1).Active);
}

TEST_F(IntroTest, ABoostsFigureStaysOnTheLineOfItsUnit) {
    auto r = Card();
    r->Boosts = {{"a", "Ulepsz"}, {"b", "Załóż lepsze (1) · 14 mat."}, {"c", "Moc"}};
    Show(r);
    // This reference is used again after the redraw below, which works because the button's label
    // is updated in place.
    const Engine::Ui::Label& word = *V().BoostButton(1).Child("Word")->Label;
    EXPECT_TRUE(word.Style.Wrap);
    // C2 A0 is a no-break space in UTF-8. The literal is split because the 1 of 14 would be read
    // as part of the hex escape.
    EXPECT_EQ(word.Text, "Załóż lepsze (1) ·\xC2\xA0"
                         "14\xC2\xA0mat."); // the mark goes with them

    // Nor is a short last word left alone on the second line.
    r->Boosts = {{"a", "Ulepsz"}, {"b", "Ulepsz broń do +1"}, {"c", "Moc"}};
    ++r->Version;
    Hud.Redraw(0.016);
    // The short "+1" is tied to the word before it and wraps together with it.
    EXPECT_EQ(word.Text, "Ulepsz broń do\xC2\xA0+1");

    // The odds line that leads into the boosts keeps its last word too.
    r->WinChance = 0.1f;
    ++r->Version;
    Hud.Redraw(0.016);
    EXPECT_EQ(Text("Forecast"), "Szanse: małe (10%). Przegrana nic nie kosztuje, a to\xC2\xA0pomoże:");
}

TEST_F(IntroTest, ButtonsAndTheElixirLine) {
    auto r = Card();
    r->Elixir = "Czuwanie: +10% uniku";
    r->ElixirIcon = "elixir_vigil";
    r->ElixirButton = "Wypij";
    Show(r);
    int starts = 0, leaves = 0;
    auto s1 = Hud.StartPressed.Subscribe([&] { ++starts; });
    auto s2 = Hud.LeavePressed.Subscribe([&] { ++leaves; });
    Listen();
    // The row itself reacts to a press once ElixirMore offers a list; until then its button alone
    // does.
    Tap(V().Part("ElixirBack"));
    EXPECT_TRUE(_ids.empty()) << "no list offered";
    Tap(V().Part("ElixirButton"));
    Tap(V().Part("Fight"));
    Tap(V().Part("Back"));
    EXPECT_EQ(_ids, std::vector<std::string>{"elixir"});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(V().Part("ElixirMore").Active);
    // 88 + 8 for the elixir row.
    EXPECT_FLOAT_EQ(V().Panel().Size.y, 946 + 96);

    // The offer of a list adds 48 to the elixir row, from 96 to 144.
    r->ElixirMore = true;
    ++r->Version;
    Hud.Redraw(0.016);
    Ui.ApplyLayout();
    EXPECT_FLOAT_EQ(V().Panel().Size.y, 946 + 144);
    const float row = V().Part("Elixir").Pos.y;
    EXPECT_FLOAT_EQ(V().Part("ElixirButton").Pos.y, row + 26);
    EXPECT_FLOAT_EQ(V().Part("ElixirMore").Pos.y, row - 46);
    _ids.clear();
    Tap(V().Part("ElixirBack"));
    Tap(V().Part("ElixirMore"));
    // The row and the line beneath it report the same id.
    EXPECT_EQ(_ids, (std::vector<std::string>{"elixir_list", "elixir_list"}));
}

TEST_F(IntroTest, AShortScreenScalesThePlateDown) {
    auto r = Card(4);
    r->Epithet = "Gdzie latarnie gasną, zaczyna się ich noc.";
    r->Xp = 10;
    r->WinChance = 0.5f;
    r->RecommendedMoc = 10;
    r->Advice = "Przerywaj rzucanie zaklęć.";
    r->AdviceIcon = "skill_hex_shot";
    // Set before Show, since the fit is worked out when the card is drawn.
    Ui.SetScreen({0, 0, 1080, 1200});
    Show(r);
    const float h = V().Panel().Size.y;
    // If the plate were shorter than 1160 there would be nothing to scale, and the check of the
    // fit would prove nothing.
    ASSERT_GT(h, 1200 - 40);
    EXPECT_NEAR(V().Fit(), (1200 - 40) / h, 1e-5);
    for (int i = 0; i < 20; ++i) {
        Hud.Redraw(0.05);
    }
    // Once open, the scaled plate is exactly the screen height less the margin of 40.
    EXPECT_NEAR(V().Panel().Scale.y * h, 1200 - 40, 0.01);
    Ui.SetScreen({0, 0, 1080, 1920});
    // The screen has changed but the card has not, so the version goes up to have the fit worked
    // out again.
    ++r->Version;
    Hud.Redraw(0.016);
    EXPECT_FLOAT_EQ(V().Fit(), 1);
}

// Adds the elixir list to the base card. The list belongs to the intro view and opens when
// ElixirChoices holds a value.
class ElixirListTest : public IntroTest {
protected:
    std::shared_ptr<HudIntro> WithChoices(int n) {
        auto r = Card();
        // An empty list is still a list: with no choices the plate shows at its smallest height,
        // while a reset optional hides it.
        r->ElixirChoices.emplace();
        for (int i = 0; i < n; ++i) {
            // The rows share one id and differ by state: the first helps, the second is chosen,
            // the third cannot be used.
            r->ElixirChoices->push_back({.Id = "elixir_vigil",
                                         .Name = "Czuwanie",
                                         .Against = "ciężkie ciosy",
                                         .Chance = "62%",
                                         .Button = "Wypij",
                                         .Helps = i == 0,
                                         .Chosen = i == 1,
                                         .CanAct = i != 2});
        }
        r->ElixirWithout = "Bez eliksiru: 48%";
        return r;
    }
    ElixirListView& L() { return V().Elixirs(); }
};

TEST_F(ElixirListTest, PlateHeightAndScaleFollowTheChoicesAndTheScreen) {
    struct Case {
        int Screen;
        int Choices;
        float Height;
        float MaxScale;
    };
    // The plate is 366 without rows and 136 more for each: 366 + 6 * 136 = 1182. On a screen of
    // 1000 it has 960 to fit into, hence the last scale.
    const Case cases[] = {{1920, 0, 366, 1}, {1800, 6, 1182, 1}, {1000, 6, 1182, 960.0f / 1182}};
    for (const Case& c : cases) {
        Ui.SetScreen({0, 0, 1080, c.Screen});
        Show(WithChoices(c.Choices));
        EXPECT_TRUE(L().Visible());
        EXPECT_FLOAT_EQ(L().Plate().Size.y, c.Height);
        EXPECT_EQ(L().Rows().size(), static_cast<size_t>(c.Choices));
        EXPECT_LE(L().Plate().Scale.x, c.MaxScale + 1e-6f);
        // The list is scaled no larger than the card behind it, so the smaller of the two limits
        // decides.
        EXPECT_FLOAT_EQ(L().Plate().Scale.x, std::min(c.MaxScale, V().Fit()));
    }
    EXPECT_EQ(L().Without(), "Bez eliksiru: 48%");
    auto r = S->Intro;
    r->ElixirChoices.reset();
    ++r->Version;
    Hud.Redraw(0.016);
    EXPECT_FALSE(L().Visible());
}

TEST_F(ElixirListTest, RowsShowTheirStateAndPressesReportTheirIds) {
    Show(WithChoices(3));
    Listen();
    const Node& helps = *L().Rows()[0].Get();
    const Node& chosen = *L().Rows()[1].Get();
    const Node& idle = *L().Rows()[2].Get();
    EXPECT_EQ(chosen.Name, "Row_elixir_vigil");
    // The band marks the chosen row and is missing from the others, not just hidden.
    EXPECT_TRUE(chosen.Child("Band"));
    EXPECT_FALSE(helps.Child("Band"));
    EXPECT_EQ(chosen.Child("Name")->Label->Color, UiSkin::Heal);
    EXPECT_EQ(helps.Child("Name")->Label->Color, UiSkin::GoldLight);
    EXPECT_EQ(idle.Child("Name")->Label->Color, UiSkin::Cream);
    EXPECT_EQ(chosen.Child("Back")->Child("Ring")->Image->Color, UiSkin::GoldLight);
    EXPECT_FLOAT_EQ(idle.Child("Back")->Child("Ring")->Image->Color.a, 0.6f);
    // The row puts "na" in front of the text from the state.
    EXPECT_EQ(helps.Child("Against")->Label->Text, "na ciężkie ciosy");
    EXPECT_FLOAT_EQ(idle.Child("Act")->Image->Color.a, 0.45f);
    EXPECT_FLOAT_EQ(idle.Child("Act")->Child("Word")->Label->Color.a, 0.5f);

    // The press on a dimmed button is swallowed: it neither drinks the elixir nor closes the list.
    Tap(*idle.Child("Act"));
    EXPECT_TRUE(_ids.empty()) << "a dimmed button raises nothing";
    Tap(*helps.Child("Act"));
    // A press on a row's text or on the plate counts as one on the backdrop and closes the list.
    Tap(*helps.Child("Name"));
    Tap(L().Plate());
    EXPECT_EQ(_ids, (std::vector<std::string>{"elixir:elixir_vigil", "elixir_close", "elixir_close"}));
    // The backdrop that closes the list does not dip: that would shrink the whole list with it.
    Ui.Update(0.09);
    EXPECT_FLOAT_EQ(L().Plate().Parent()->Scale.y, 1.0f);
    EXPECT_FLOAT_EQ(L().Plate().Scale.y, L().Plate().Scale.x);
}

} // namespace
