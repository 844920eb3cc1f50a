// The shell's frame: its build order, the back key's order, tab switching with its fades and
// closings, the one click a press, and the drawing stopping while the shell is hidden.
#include <gtest/gtest.h>

#include "game/shell/cards/return_view.h"
#include "game/shell/cards/shell_settings.h"
#include "game/shell/frame/tab_row.h"
#include "game/shell/story/lore_turn.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using Engine::Ui::Node;

// These tests drive the whole shell through the fixture and read the result from the node tree,
// the open tab and the list of sounds heard. Most bind an offline game first; the build order and
// the gate's notch are checked without one. Sounds pile up in one shared list, so a test clears it
// just before the action it measures. Frame moves the shell's clock, and a frame of zero seconds
// gives the shell a turn without letting time pass.
class FrameTest : public Testing::ShellUiFixture {};

// Lists the direct children only, in tree order, which is also the order they are drawn in.
std::vector<std::string> Names(const Node& n) {
    std::vector<std::string> out;
    for (const Node* c : n.Children()) {
        out.push_back(c->Name);
    }
    return out;
}

TEST_F(FrameTest, TheBuildOrderIsTheDrawingOrder) {
    // The whole list is compared, so a new layer has to be entered here at its exact place. Later
    // names cover earlier ones: Busy lies over the Gate, and Coach over everything.
    EXPECT_EQ(Names(*Ctx().Layers.Shell),
              (std::vector<std::string>{"Back",        "Map",           "City",      "Character", "ShadeTop",
                                        "ShadeBottom", "Safe",          "Stats",     "SkillCard", "NodeCard",
                                        "ToastLayer",  "ItemCard",      "Sheet",     "Return",    "Settings",
                                        "Help",        "DeleteAccount", "Chronicle", "LorePage",  "ChestCard",
                                        "Fx",          "MarketForm",    "Gate",      "Busy",      "Coach"}));
    const auto safe = Names(*Ctx().Layers.Safe);
    // Turns a name into its position, so the checks below fix the relative order of a few nodes
    // without pinning the full list.
    const auto at = [&](const char* n) { return std::find(safe.begin(), safe.end(), n) - safe.begin(); };
    EXPECT_LT(at("CityUi"), at("CharacterUi"));
    EXPECT_LT(at("MapActions"), at("TabMap"));
    EXPECT_LT(at("TabCity"), at("Settings"));
    // Built hidden, before any service: only the gate could show.
    EXPECT_FALSE(Layer("Settings").Active);
    EXPECT_FALSE(Layer("Gate").Active);
    EXPECT_FALSE(Layer("Busy").Active);
    EXPECT_EQ(Shell->Tab(), ShellTab::Map);
}

// One row a case: what is open, what the key closes first, and whether it is used.
TEST_F(FrameTest, TheBackKeyTakesTheFirstThatAppliesInItsOrder) {
    Offline(25);
    struct Case {
        const char* Name;
        std::function<void()> Setup;
        bool Used;
        std::vector<const char*> Closed; // shell children hidden by the key
        std::vector<const char*> Open;   // still showing after it
        ShellTab Tab;
        // What the key alone sounds like: the list is cleared after Setup, so the sounds of
        // opening a card do not count.
        std::vector<std::string> Heard;
    };
    // The setups are only stored here and run one by one in the loop below, each from a reset
    // shell.
    const std::vector<Case> cases = {
        {"nothing on the map", [] {}, false, {}, {}, ShellTab::Map, {}},
        {"help over settings",
         [&] {
             Shell->ShowSettings();
             Shell->ShowHelp();
         },
         true,
         {"Help"},
         {"Settings"},
         ShellTab::Map,
         {}},
        {"settings", [&] { Shell->ShowSettings(); }, true, {"Settings"}, {}, ShellTab::Map, {}},
        {"welcome-back over settings",
         [&] {
             Ctx().Nav->ShowSettings();
             Game::Service::SafePrefs::SetInt(AwayStamp::Key(Local->Character()->Id),
                                              static_cast<int>(NowMs / 60000 - 120));
             // No atlas page waits, so the card shows at once.
             Game::Service::SafePrefs::SetInt(LoreMarks::SeenKey(*Local->Character()), 7);
             // ShowMap reads the stamp of two hours ago and raises the welcome-back card. The
             // settings opened after it lie above it, so the key takes them and leaves the card
             // standing.
             Shell->ShowMap(0);
             Shell->ShowSettings();
         },
         true,
         {"Settings"},
         {"Return"},
         ShellTab::Map,
         {}},
        {"account deletion stays",
         [&] { Ctx().Nav->ShowDeleteAccount(); },
         false,
         {},
         {"DeleteAccount"},
         ShellTab::Map,
         {}},
        {"city tab", [&] { Ctx().Nav->Open(ShellTab::City); }, true, {}, {}, ShellTab::Map, {"page"}},
        {"character tab",
         [&] { Ctx().Nav->Open(ShellTab::Character); },
         true,
         {},
         {},
         ShellTab::Map,
         {"page"}},
        {"gate up",
         [&] {
             // The city tab is opened under the gate to show that the key does not fall through:
             // without the gate this same tab would go back to the map.
             Ctx().Nav->Open(ShellTab::City);
             Gate().Show("Łączenie z serwerem…");
         },
         false,
         {},
         {},
         ShellTab::City,
         {}},
        {"shell hidden",
         [&] {
             // Again a tab the key would otherwise leave; a hidden shell does not use the key and
             // keeps its tab.
             Ctx().Nav->Open(ShellTab::City);
             Shell->Hide();
         },
         false,
         {},
         {},
         ShellTab::City,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Undoes the previous case. The cards are switched off directly because the back key would
        // not close DeleteAccount, and ShowMap both returns to the map tab and wakes the shell
        // after the case that hid it.
        for (const char* n : {"Settings", "Help", "DeleteAccount", "Return"}) {
            Layer(n).Active = false;
        }
        Gate().Hide();
        Shell->ShowMap(0);
        c.Setup();
        Sounds.clear();
        // Pressed once a case, so a row with two cards open shows which one goes first.
        EXPECT_EQ(Shell->Back(), c.Used);
        for (const char* n : c.Closed) {
            EXPECT_FALSE(Layer(n).Active) << n;
        }
        for (const char* n : c.Open) {
            EXPECT_TRUE(Layer(n).Active) << n;
        }
        EXPECT_EQ(Shell->Tab(), c.Tab);
        EXPECT_EQ(Sounds, c.Heard);
    }
}

TEST_F(FrameTest, OpeningATabFadesItOnceButAlwaysClosesTheCards) {
    Offline();
    Press("TabCity");
    EXPECT_EQ(Shell->Tab(), ShellTab::City);
    EXPECT_TRUE(Ctx().Layers.CityUi->ActiveInTree());
    EXPECT_FALSE(Ctx().Layers.MapHeader->ActiveInTree());
    // Read right after the press, while the fade has barely begun.
    EXPECT_LT(Ctx().Layers.CityLayer->Opacity, 0.2f);
    for (int i = 0; i < 12; ++i) {
        Frame();
    }
    EXPECT_FLOAT_EQ(Ctx().Layers.CityLayer->Opacity, 1);
    // The open tab stands 14 units higher than a closed one, and the closed one has its glow off.
    EXPECT_FLOAT_EQ(Find("TabCity").Pos.y, 104);
    EXPECT_FLOAT_EQ(Find("TabMap").Pos.y, 90);
    EXPECT_FALSE(Find("Glow", &Find("TabMap")).Active);
    Shell->ShowSettings(true);
    // The tab is already open, so this press has only the card to close. A restarted fade would
    // show at once as an opacity under 0.2, as after the first press.
    Press("TabCity");
    EXPECT_FALSE(Layer("Settings").Active);
    EXPECT_FLOAT_EQ(Ctx().Layers.CityLayer->Opacity, 1); // no second fade
}

TEST_F(FrameTest, EveryPressIsHeardOnceAndOwnSoundsReplaceTheClick) {
    Offline();
    Sounds.clear();
    Press("TabCity");
    EXPECT_EQ(Sounds, (std::vector<std::string>{"click"}));
    Sounds.clear();
    Press("Gildia"); // a sign with no screen: a toast, heard as the click
    EXPECT_EQ(Sounds, (std::vector<std::string>{"click"}));
    Sounds.clear();
    // Searched from the Safe layer, since the settings card itself is also a node named Settings.
    Press("Settings", Ctx().Layers.Safe);
    EXPECT_EQ(Sounds, (std::vector<std::string>{"card"})); // the card's own sound
    // Gives the card a second to open before the backdrop is tapped.
    Frame(1);
    Sounds.clear();
    TapAt({540, 60}); // the backdrop, below the card: a tap closes it without a sound
    Frame(0);
    EXPECT_FALSE(Layer("Settings").Active);
    EXPECT_TRUE(Sounds.empty());
    Shell->ShowSettings(true);
    Sounds.clear();
    Press("Close", &Layer("Settings"));
    EXPECT_FALSE(Layer("Settings").Active);
    EXPECT_EQ(Sounds, (std::vector<std::string>{"click"}));
    Sounds.clear();
    // A refusal brings its own sound, and no click is heard beside it.
    Shell->Deny("Nie teraz.");
    Frame(0);
    EXPECT_EQ(Sounds, (std::vector<std::string>{"deny"}));
}

TEST_F(FrameTest, AHiddenShellNeitherTicksNorTakesPresses) {
    Offline();
    Shell->Hide();
    EXPECT_FALSE(Shell->Enabled());
    // Raised while hidden, to be found still showing after the shell returns.
    Shell->Toast("Witaj");
    const double before = Shell->Time();
    Frame(5);
    EXPECT_DOUBLE_EQ(Shell->Time(), before);
    Press("TabCity");
    EXPECT_EQ(Shell->Tab(), ShellTab::Map);
    // Showing the map wakes the shell. One second later the toast is still at full opacity, so the
    // five hidden seconds were not taken from its life.
    Shell->ShowMap(0);
    Frame(1);
    EXPECT_TRUE(Find("Toast", &Layer("ToastLayer")).Opacity > 0.99f); // the toast kept its life while hidden
}

TEST_F(FrameTest, TheSafeLayerAndTheToastsFollowTheSafeAreaWhenItChanges) {
    Offline();
    EXPECT_EQ(Ctx().Layers.Safe->AnchorMin, glm::vec2(0, 0));
    Shell->SafeArea = {.Left = 0, .Top = 96, .Right = 0, .Bottom = 48};
    // The new area is picked up by the next frame, not by the assignment.
    Frame();
    for (Node* layer : {Ctx().Layers.Safe, Ctx().Layers.ToastLayer}) {
        // Anchors are fractions of the canvas height and y runs upwards, so the bottom inset moves
        // the lower anchor and the top inset the upper one: 48 / 1920 = 0.025 and 1 - 96 / 1920 =
        // 0.95.
        EXPECT_FLOAT_EQ(layer->AnchorMin.y, 48.0f / 1920) << layer->Name;
        EXPECT_FLOAT_EQ(layer->AnchorMax.y, 1 - 96.0f / 1920) << layer->Name;
    }
    // The tab row stands on the safe area's bottom edge.
    EXPECT_NEAR(Find("TabMap").CanvasBounds().Min.y, 48 + TabRow::OpenY - 86, 0.5f);
}

TEST_F(FrameTest, TheGatesLanguageTabsComeDownOutOfANotchBeforeAnyGameIsBound) {
    Gate().Show("");
    Shell->SafeArea = {.Left = 0, .Top = 96, .Right = 0, .Bottom = 48};
    Frame();
    // The sum is 1770. One of the two 96s is the notch, so without it the tab's top edge would
    // stand at 1866.
    EXPECT_NEAR(Find("PL", &Gate().Root()).CanvasBounds().Max.y, 1920 - 96 - 96 + 42, 0.5f);
}

} // namespace
} // namespace Taluma::Game::Shell
