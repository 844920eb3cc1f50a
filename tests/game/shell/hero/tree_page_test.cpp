// The passive tree with real presses against the stand-in server: a keystone locks the other
// two, adds that the rules refuse never leave, and the reset takes a second tap within 3 s.
#include "core/net/edit_messages.h"
#include "core/rules/game/passive_db.h"
#include "core/text/loc.h"
#include "game/shell/hero/tree_view.h"
#include "tests/game/shell/hero/pages_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using namespace Core::Net;
using Core::Items::WeaponPath;
namespace PassiveDB = Core::Game::PassiveDB;

// Hands out a reference into the passive tree's own nodes, so callers compare and press the real
// entries. A wrong branch or row throws, which ends the test instead of letting it go on with a
// wrong node.
const Core::Game::PassiveNode& NodeAt(int branch, int row) {
    for (const auto& n : PassiveDB::Tree(WeaponPath::Firearm))
        if (n.Branch == branch && n.Row == row)
            return n;
    throw std::runtime_error("no node");
}

class TreePageTest : public Testing::PagesTest {
protected:
    std::unique_ptr<TreeView> Tree;

    // Mastery 100 (50 points, 36 spent), twelve ranks above each keystone.
    static Core::Game::CharacterState Ready() {
        auto c = Testing::MidGame();
        c.PathMastery[static_cast<size_t>(WeaponPath::Firearm)] = 100;
        // Nine nodes at rank 4 use 36 of the 50 points. The 14 left over mean that an add in these
        // tests is not short of points, and 12 ranks in each branch open all three keystones.
        for (int b = 0; b < 3; ++b)
            for (int r = 0; r < 3; ++r)
                Testing::Rank(c, NodeAt(b, r).Id, 4);
        return c;
    }
    void Open() {
        // Tree owns the view while Views gets a bare pointer, so Views has to be set again
        // whenever a new view is made.
        Tree = std::make_unique<TreeView>(Ctx);
        Views = {Tree.get()};
        Tree->Open(WeaponPath::Firearm);
        Frames(0.3);
    }
    Engine::Ui::Node& NodeView(const Core::Game::PassiveNode& n) { return Find("Node_" + n.Id); }
    // The press goes to the node's Ring child, which must exist because the pointer is
    // dereferenced unchecked.
    void Tap(const Core::Game::PassiveNode& n) {
        Press(*NodeView(n).Child("Ring"));
        Frames(0.25);
    }
};

TEST_F(TreePageTest, AKeystoneLocksTheOtherTwo) {
    GoOnline(Ready());
    Open();
    // With no keystone taken yet, none of the three in row 5 may show a lock.
    for (int b = 0; b < 3; ++b)
        EXPECT_FALSE(NodeView(NodeAt(b, 5)).Child("Lock")->Active) << b;
    const auto& taken = NodeAt(0, 5);
    Tap(taken);
    ASSERT_TRUE(Tree->CardVisible());
    EXPECT_EQ(Text("Word", &Find("Add")), "Weź zwornik");
    EXPECT_EQ(Text("Need"), "Ścieżka bierze jeden zwornik.");
    Press("Add");
    // The add is a message to the server, so the hero's rank and the card's texts are read only
    // after some frames have run.
    Frames(0.1);
    EXPECT_EQ(Sent<AddPassiveMsg>(), 1);
    EXPECT_EQ(PassiveDB::RankOf(Hero(), taken.Id), 1);
    EXPECT_EQ(Sounds.back(), "ready"); // the rank rose on the page
    EXPECT_EQ(Text("Word", &NodeView(taken)), "Wybrany");
    EXPECT_EQ(Text("Need"), "Wybrany zwornik tej ścieżki.");
    EXPECT_FALSE(Shown("Add")); // a keystone's one rank is taken
    // The search for Close is limited to the node card, so a button of the same name elsewhere on
    // the page cannot be pressed instead.
    Press("Close", &Find("NodeCard"));
    EXPECT_FALSE(Tree->CardVisible());

    for (int b : {1, 2}) {
        const auto& other = NodeAt(b, 5);
        EXPECT_TRUE(NodeView(other).Child("Lock")->Active) << b;
        Tap(other);
        EXPECT_EQ(Text("Need"),
                  "Ścieżka ma już zwornik: " + std::string(taken.Name()) + ". Inny weźmiesz po resecie.");
        // Greyed but still pressed: the rules' refusal, and nothing sent.
        Press("Add");
        EXPECT_EQ(Denied.back(), "Ten węzeł jest jeszcze zamknięty.");
        Frames(0.1);
        // The count runs over the whole test: the 1 is the first keystone's add, and neither
        // refused press raises it.
        EXPECT_EQ(Sent<AddPassiveMsg>(), 1);
        Tree->CloseCard();
    }
}

// The first tap arms the reset and the window runs out, the second arms it again, and the third
// lands 1 s later and sends. Three taps therefore make one message.
TEST_F(TreePageTest, ResetAsksForASecondTapWithinThreeSeconds) {
    GoOnline(Ready());
    Open();
    // The expected price comes from the same rule the page uses, so a new price does not break the
    // test. It is worked out while points are still spent, because the reset takes the price off
    // the button.
    const std::string word =
        "Od nowa: " + Core::Loc::Grouped(PassiveDB::ResetCost(Hero(), WeaponPath::Firearm)) + " złota";
    EXPECT_EQ(Text("Word", &Find("Reset")), word);
    Press("Reset");
    EXPECT_EQ(Text("Word", &Find("Reset")), "Dotknij jeszcze raz");
    EXPECT_EQ(Toasts.back().rfind("Od nowa: wszystkie punkty wrócą za ", 0), 0u);
    // 3.1 s is just past the 3 s window, so the next tap has to count as a first one again.
    Frames(3.1);
    EXPECT_EQ(Text("Word", &Find("Reset")), word);
    Press("Reset");
    Frames(1);
    Press("Reset");
    // The sound comes with the tap itself, before the frames that bring the server's answer.
    EXPECT_EQ(Sounds.back(), "reset");
    Frames(0.1);
    EXPECT_EQ(Sent<ResetPassivesMsg>(), 1);
    EXPECT_EQ(PassiveDB::Spent(Hero(), WeaponPath::Firearm), 0);
    EXPECT_EQ(Text("Word", &Find("Reset")), "Rozdaj od nowa");
    // With nothing spent, even the first tap is refused instead of asking for a second.
    Press("Reset");
    EXPECT_EQ(Denied.back(), "Nie ma czego rozdawać od nowa: żaden punkt nie jest wydany.");
}

// The second tap closes the window: a refused reset leaves the plain word, not "tap again".
TEST_F(TreePageTest, ARefusedResetPutsThePlainWordBack) {
    GoOnline(Ready());
    Open();
    const std::string word = Text("Word", &Find("Reset"));
    // The refusal must be queued before the second tap, since that tap sends the message it
    // applies to.
    World.Server->RefuseNext<ResetPassivesMsg>(Core::Game::ErrorCode::NotEnoughGold);
    Press("Reset");
    Press("Reset");
    Frames(0.1);
    EXPECT_EQ(Sent<ResetPassivesMsg>(), 1);
    EXPECT_FALSE(Denied.empty());
    EXPECT_GT(PassiveDB::Spent(Hero(), WeaponPath::Firearm), 0);
    // Only 0.1 s has passed since the taps, far less than the 3 s window, so the plain word is
    // back because the second tap disarmed the button and not because time ran out.
    EXPECT_EQ(Text("Word", &Find("Reset")), word);
}

TEST_F(TreePageTest, ARefusedAddShowsTheServersTextAndChangesNothing) {
    GoOnline(Ready());
    Open();
    World.Server->RefuseNext<AddPassiveMsg>(Core::Game::ErrorCode::NotEnoughPoints);
    // Row 3 needs 7 ranks above it and has 12, and points are left over, so the page's own rules
    // let this add through and the refusal comes from the server.
    const auto& node = NodeAt(0, 3);
    Tap(node);
    Press("Add");
    Frames(0.1);
    EXPECT_EQ(Denied.back(), "Za mało punktów do rozdania.");
    EXPECT_EQ(PassiveDB::RankOf(Hero(), node.Id), 0);
    EXPECT_EQ(Text("Next"), "Tyle da pierwsza ranga.");
}

TEST_F(TreePageTest, APathWithoutATreeRefusesToOpen) {
    GoOnline(Ready());
    // Built by hand instead of through the fixture's Open, which always asks for the Firearm tree.
    // The refusal is there at once, with no frames run.
    Tree = std::make_unique<TreeView>(Ctx);
    Tree->Open(WeaponPath::Heavy);
    EXPECT_FALSE(Tree->Visible());
    EXPECT_EQ(Denied.back(), "Ta ścieżka nie ma jeszcze drzewka.");
}

} // namespace
} // namespace Taluma::Game::Shell
