// The hero screens with real presses against the stand-in server, and offline.
#include <gtest/gtest.h>

#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "game/shell/hero/bag_view.h"
#include "game/shell/hero/character_tab.h"
#include "game/shell/hero/item_card.h"
#include "game/shell/hero/sheet_view.h"
#include "game/shell/hero/stats_view.h"
#include "tests/game/shell/hero/hero_screens.h"

namespace Taluma::Game::Shell {
namespace {

using Core::Items::EquipSlot;
using Core::Items::Rarity;
using Core::Net::AllocateStatsMsg;
using Core::Net::EquipMsg;
using Core::Net::SalvageMsg;
using Testing::Own;
namespace Inv = Core::Items::Inventory;

// Presses the named nodes of the hero screens and checks the texts, the requests sent and the
// character that comes back. An online test prepares a character and hands it to PlayOnline, which
// stores it on the in-memory server, so items must be added before that call. A press sends its
// request at once, but the reply lands only in Pump; checks placed between the two see what the
// screen does without waiting. An open view takes up the new character on its next tick. The "are
// you sure" windows run on Clock, which the tests move by hand, apart from the network clock that
// Pump advances.
class HeroScreensTest : public Testing::HeroScreens {};

TEST_F(HeroScreensTest, SuggestedPointsGoOutAsOneRequestOnConfirm) {
    auto c = MidGame();
    c.UnspentPoints = 10;
    PlayOnline(c);
    StatsView stats(Ctx);
    stats.Open();
    Step();
    // The button sat on the first row's name; both hang from the card's centre.
    const Engine::Ui::Node& suggest = Find("Suggest");
    const Engine::Ui::Node& first = Find("Name0");
    // The button's bottom edge against the name's top edge, with y upward: at least 16 units must
    // separate them.
    EXPECT_GE((suggest.Pos.y - suggest.Size.y / 2) - (first.Pos.y + first.Size.y / 2), 16);
    Press("Suggest");
    // The suggestion spends the whole budget: 1 + 5 + 3 + 1 = 10. The points stay pending in the
    // view, so nothing has been sent yet.
    EXPECT_EQ(stats.Pending(), (StatPoints::Pending{0, 1, 5, 0, 3, 1}));
    EXPECT_EQ(Text("Plus2"), "+5");
    EXPECT_EQ(Text("Plus4"), "+3");
    EXPECT_EQ(Text("Left"), "0");
    EXPECT_EQ(Sent<AllocateStatsMsg>(), 0);
    // A plus with nothing left refuses in its own words.
    Press("More0");
    EXPECT_EQ(Denied.back(), "Nie ma więcej punktów: każdy poziom daje 5.");
    // Taken as a copy before the reply changes the character, so that the gains below can be
    // measured against it.
    const auto before = Online->Character()->Stats;
    Press("Confirm");
    // The view closes on the press itself, before the reply.
    EXPECT_FALSE(stats.Visible());
    Pump();
    EXPECT_EQ(Sent<AllocateStatsMsg>(), 1);
    const auto& after = Online->Character()->Stats;
    EXPECT_EQ(after[2], before[2] + 5);
    EXPECT_EQ(after[4], before[4] + 3);
    EXPECT_EQ(after[5], before[5] + 1);
    EXPECT_EQ(after[1], before[1] + 1);
    EXPECT_EQ(Online->Character()->UnspentPoints, 0);
    // Nothing pending: the confirm refuses without a request.
    stats.Open();
    Press("Confirm");
    EXPECT_EQ(Denied.back(), "Najpierw rozdaj punkty.");
    Pump();
    // Still the one request from the first confirm.
    EXPECT_EQ(Sent<AllocateStatsMsg>(), 1);
}

TEST_F(HeroScreensTest, WithBothRingsWornTheCardEquipsToTheChosenFinger) {
    auto c = MidGame();
    // Slots 7 and 8 are the two ring fingers. With both filled, the card has to ask which ring the
    // new one replaces.
    c.Equipped[7] = Own(c, "signet", Rarity::Rare, 20);
    c.Equipped[8] = Own(c, "signet", Rarity::Uncommon, 20);
    const int32_t ring = Own(c, "band_brass", Rarity::Epic, 22);
    PlayOnline(c);
    ItemCard card(Ctx);
    ASSERT_TRUE(card.OpenOwned(ring));
    Step();
    EXPECT_TRUE(card.TwoRings());
    EXPECT_TRUE(Shown("Finger0"));
    Press("Finger1");
    EXPECT_EQ(card.Finger(), EquipSlot::Ring2);
    // Finding the text at position 0 is a prefix check; it leaves the computed rest of the label
    // open. The same form is used for other labels and toasts below.
    EXPECT_EQ(Text("Word", &Find("Finger1")).rfind("2. palec · ", 0), 0u);
    Press("Primary");
    // The card closes and the sound plays before the reply; only the worn ring has to wait for
    // Pump.
    EXPECT_FALSE(card.Visible());
    EXPECT_EQ(Sounds.back(), "equip");
    Pump();
    EXPECT_EQ(Sent<EquipMsg>(), 1);
    EXPECT_EQ(Inv::WornUid(*Online->Character(), EquipSlot::Ring2), ring);
}

TEST_F(HeroScreensTest, AReplyThatRemovesTheItemClosesTheCard) {
    auto c = MidGame();
    const int32_t hat = Own(c, "bowler", Rarity::Common, 3);
    PlayOnline(c);
    ItemCard card(Ctx);
    ASSERT_TRUE(card.OpenOwned(hat));
    Step();
    // Salvages through the service and not through the card's button, so the card has to notice by
    // itself that its item is gone.
    Online->Salvage({hat}, nullptr, Ctx.Deny);
    Step();
    EXPECT_TRUE(card.Visible()); // the reply has not landed yet
    Pump();
    // Landing the reply does not close the card by itself; its next tick finds the item missing
    // and does.
    card.Tick(0.016);
    EXPECT_FALSE(card.Visible());
}

TEST_F(HeroScreensTest, SalvageWorseActsOnASecondTapWithinThreeSeconds) {
    auto c = MidGame();
    Own(c, "work_coat", Rarity::Common, 2);
    Own(c, "work_coat", Rarity::Uncommon, 3);
    PlayOnline(c);
    BagView bag(Ctx);
    bag.Open();
    Step();
    const std::string plain = Text("Word", &Find("Salvage"));
    // Both coats count as worse than the worn one, and the label carries their number.
    ASSERT_EQ(plain, "Rozbierz gorsze (2)");
    Press("Salvage");
    EXPECT_EQ(Text("Word", &Find("Salvage")).rfind("Na pewno? 2 za +", 0), 0u);
    // Just past the three seconds. The window is measured on Clock, so a tick of zero length is
    // enough to take the question back.
    Clock += 3.1;
    bag.Tick(0);
    EXPECT_EQ(Text("Word", &Find("Salvage")), plain);
    Press("Salvage"); // arms anew
    Pump();
    // Two presses so far and no request: the first one's window ran out, so the second only asked
    // again.
    EXPECT_EQ(Sent<SalvageMsg>(), 0);
    // 2.9 s after the second press is still inside the window, so this one acts.
    Clock += 2.9;
    Press("Salvage");
    Pump();
    // One request covers both coats.
    EXPECT_EQ(Sent<SalvageMsg>(), 1);
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back().rfind("Rozebrano 2: +", 0), 0u) << Toasts.back();
    EXPECT_EQ(Inv::BagCount(*Online->Character()), 0);
}

TEST_F(HeroScreensTest, ARefusedRequestShowsItsTextAndChangesNothing) {
    auto c = MidGame();
    const int32_t hat = Own(c, "bowler", Rarity::Rare, 20);
    PlayOnline(c);
    ItemCard card(Ctx);
    // Salvaged twice before the first reply lands: the server no longer has it the second time.
    for (int i = 0; i < 2; i++) {
        // Opens the second time too, because until a reply lands the client's character still
        // holds the hat.
        ASSERT_TRUE(card.OpenOwned(hat));
        Step();
        // A Rare item goes on the first press; an Epic one would ask first and leave the card
        // open.
        Press("Secondary");
        EXPECT_FALSE(card.Visible());
    }
    EXPECT_EQ(Sent<SalvageMsg>(), 2);
    Pump();
    const auto after = Online->Character();
    // Read after both replies, so it already includes the pay for the first salvage. The later
    // Pump shows that no second payment follows.
    const int64_t materials = after->Materials;
    ASSERT_EQ(Denied.size(), 1u);
    EXPECT_EQ(Denied[0], "Tego przedmiotu już nie ma w torbie.");
    EXPECT_EQ(Sounds.back(), "deny");
    EXPECT_EQ(Inv::Find(*after, hat), nullptr);
    Pump();
    EXPECT_EQ(Online->Character()->Materials, materials); // paid once
}

TEST_F(HeroScreensTest, OfflineTheCardHasItsHintAndNoButtons) {
    PlayOffline();
    ItemCard card(Ctx);
    ASSERT_TRUE(card.OpenWorn(EquipSlot::Weapon));
    Step();
    EXPECT_TRUE(Shown("Hint"));
    EXPECT_FALSE(Shown("Buttons"));
    EXPECT_FALSE(Shown("LockButton"));
    EXPECT_FALSE(Shown("Sell"));
    CharacterTab tab(Ctx);
    tab.Redraw(*Service->Character());
    Step();
    // The path tabs take the place of the bag, stats and skills buttons, which need the online
    // service.
    EXPECT_TRUE(Shown("Path0"));
    EXPECT_FALSE(Shown("BagButton"));
    EXPECT_FALSE(Shown("StatsButton"));
    EXPECT_FALSE(Shown("SkillsButton"));
}

TEST_F(HeroScreensTest, TheLedgerOpensTheSheetAtThePressedLine) {
    PlayOnline(MidGame());
    CharacterTab tab(Ctx);
    tab.Redraw(*Service->Character());
    Step();
    EXPECT_TRUE(Shown("BagButton"));
    // The point lies on the line between the top two rows of the left column and counts as the
    // upper one, health. The tab only asks the navigation for the sheet, so the sheet is opened
    // separately below.
    tab.PressLedger({-100, 38});
    EXPECT_EQ(Nav.Hops.back(), "ShowSheet hp");
    SheetView sheet(Ctx);
    sheet.Open("");
    Step();
    EXPECT_EQ(sheet.Key(), "moc");
    EXPECT_EQ(Text("Name", &Find("Detail")), "Moc");
    Press("Hit0_1");
    EXPECT_EQ(sheet.Key(), "atk");
}

} // namespace
} // namespace Taluma::Game::Shell

namespace Taluma::Game::Shell {
namespace {

using Core::Items::Rarity;
using Testing::Own;
namespace Inv = Core::Items::Inventory;

// Adds nothing to the bench. As in the other suites here, each test gets its own instance, with a
// new server world and clock.
class HeroCardTest : public Testing::HeroScreens {};

TEST_F(HeroCardTest, ShowSwitchesToTheWornItemAndBackComesBack) {
    auto c = MidGame();
    const int32_t coat = Own(c, "work_coat", Rarity::Rare, 20);
    PlayOnline(c);
    ItemCard card(Ctx);
    ASSERT_TRUE(card.OpenOwned(coat));
    Step();
    // The starter kit includes a coat, so the card names the piece the new one would replace.
    EXPECT_EQ(Text("Instead").rfind("Zamiast: ", 0), 0u);
    Press("Instead");
    // The same link now leads the other way: the card shows the worn coat, with the buttons for
    // worn gear, and remembers the bag item it came from.
    EXPECT_TRUE(card.Worn());
    EXPECT_EQ(Text("Instead").rfind("Porównujesz z: ", 0), 0u);
    EXPECT_EQ(Text("Word", &Find("Primary")), "Ulepsz");
    EXPECT_EQ(Text("Word", &Find("Secondary")), "Zdejmij");
    Press("Instead");
    EXPECT_FALSE(card.Worn());
    EXPECT_EQ(card.Item()->Uid, coat);
    EXPECT_EQ(Sounds.back(), "card");
}

TEST_F(HeroCardTest, AnEpicItemIsSalvagedOnASecondTapAndARareOnTheFirst) {
    auto c = MidGame();
    const int32_t epic = Own(c, "bowler", Rarity::Epic, 20);
    const int32_t rare = Own(c, "bowler", Rarity::Rare, 20);
    PlayOnline(c);
    ItemCard card(Ctx);
    ASSERT_TRUE(card.OpenOwned(epic));
    Step();
    Press("Secondary");
    EXPECT_TRUE(card.Visible());
    EXPECT_EQ(Text("Word", &Find("Secondary")), "Na pewno?");
    Clock += 3.1;
    // The tick redraws the button; the time that counts has already passed on Clock.
    card.Tick(0);
    EXPECT_EQ(Text("Word", &Find("Secondary")).rfind("Rozbierz +", 0), 0u); // the window ran out
    Press("Secondary");
    // One second after arming is inside the window, so the next press salvages.
    Clock += 1;
    Press("Secondary");
    EXPECT_FALSE(card.Visible());
    Pump();
    EXPECT_EQ(Sent<Core::Net::SalvageMsg>(), 1);
    EXPECT_EQ(Toasts.back().rfind('+', 0), 0u) << Toasts.back();
    ASSERT_TRUE(card.OpenOwned(rare));
    // The Rare hat needs no second tap, and the question asked for the Epic one does not carry
    // over to it.
    Press("Secondary");
    EXPECT_FALSE(card.Visible());
    Pump();
    // The count runs over the whole test: one request for each hat.
    EXPECT_EQ(Sent<Core::Net::SalvageMsg>(), 2);
    EXPECT_EQ(Inv::BagCount(*Online->Character()), 0);
}

// A listing that is not the player's: measured against the worn gear, no lock and no sell
// link, the caller's action on a second tap only, and the plain word back once it has run.
TEST_F(HeroCardTest, AForeignItemActsOnASecondTapAndTakesItsWordBack) {
    PlayOnline(MidGame());
    // The listing is never put into the character's inventory; the card gets it directly from the
    // caller.
    Core::Items::ItemState listing;
    listing.Uid = 9001;
    listing.Base = "bowler";
    listing.Rarity = Rarity::Rare;
    listing.Level = 20;
    int bought = 0;
    ForeignItem foreign;
    foreign.Lines = "Cena: 1 000";
    foreign.Word = "Kup";
    foreign.Confirm = "Na pewno?";
    foreign.Enabled = true;
    // The callback holds a reference to bought, which is declared before the card and so outlives
    // it.
    foreign.Act = [&] { bought++; };
    foreign.Compare = true;
    ItemCard card(Ctx);
    card.OpenForeign(listing, foreign);
    Step();
    ASSERT_TRUE(card.Foreign());
    EXPECT_FALSE(Shown("LockButton"));
    EXPECT_FALSE(Shown("Sell"));
    EXPECT_TRUE(Shown("Market"));
    // The mid-game hero wears nothing on the head, so the hat is compared with an empty slot.
    EXPECT_EQ(Text("Instead").rfind("Na pusty slot", 0), 0u) << Text("Instead");
    Press("Primary");
    // The first press only changes the word; the caller's action has not run.
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Text("Word", &Find("Primary")), "Na pewno?");
    Press("Primary");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Text("Word", &Find("Primary")), "Kup");
    EXPECT_EQ(Inv::BagCount(*Online->Character()), 0) << "the probe is the card's own copy";
}

TEST_F(HeroCardTest, EquipAndLockToastsShowBeforeTheReply) {
    auto c = MidGame();
    const int32_t hat = Own(c, "bowler", Rarity::Epic, 24);
    PlayOnline(c);
    ItemCard card(Ctx);
    ASSERT_TRUE(card.OpenOwned(hat));
    Step();
    Press("LockButton");
    // The toast comes from the press itself, while the lock still has to come back from the
    // server.
    EXPECT_EQ(Toasts.back(), "Zablokowany: nie rozbierzesz go przez pomyłkę.");
    Pump();
    card.Tick(0);
    EXPECT_TRUE(card.Item()->Locked); // redrawn from the reply
    EXPECT_EQ(Text("Word", &Find("Secondary")), "Zablokowany");
    // The lock is checked in the client: the press is refused with its own text and the hat stays.
    Press("Secondary");
    EXPECT_EQ(Denied.back(), "Ten przedmiot jest zablokowany: dotknij kłódki, żeby go odblokować.");
    // A lock guards against salvage only, so the locked hat can still be equipped. The power toast
    // and the request both precede the reply.
    Press("Primary");
    EXPECT_EQ(Toasts.back().rfind("Moc ", 0), 0u) << Toasts.back();
    EXPECT_EQ(Sent<Core::Net::EquipMsg>(), 1);
    Pump();
    EXPECT_TRUE(Inv::IsWorn(*Online->Character(), hat));
}

TEST_F(HeroCardTest, TheBagMarksNewItemsUntilItIsClosed) {
    auto c = MidGame();
    Own(c, "bowler", Rarity::Uncommon, 3);
    const int32_t locked = Own(c, "bowler", Rarity::Rare, 3);
    Inv::Find(c, locked)->Locked = true;
    PlayOnline(c);
    BagView bag(Ctx);
    bag.Open();
    Step();
    EXPECT_EQ(Find("Grid").Find("New"), nullptr); // the first opening sees everything as seen
    bag.Close();
    // Two items came in since the bag was last closed: the unlocked one gets the dot, the
    // locked one its padlock instead.
    Service::SafePrefs::SetInt(BagView::SeenKey(*Online->Character()), locked - 2);
    bag.Open();
    Step();
    int dots = 0, locks = 0;
    for (Engine::Ui::Node* tile : Find("Grid").Children()) {
        // A tile has these children only when it carries the mark, so counting them counts the
        // marked tiles.
        dots += tile->Child("New") != nullptr;
        locks += tile->Child("Lock") != nullptr;
    }
    EXPECT_EQ(dots, 1);
    EXPECT_EQ(locks, 1);
    bag.Close();
    // Closing the bag stored the newest uid as seen, so the dot is gone on reopening.
    bag.Open();
    Step();
    EXPECT_EQ(Find("Grid").Find("New"), nullptr);
    // Only the two hats in the bag count towards the capacity; worn gear does not.
    EXPECT_EQ(Text("Count", &Find("Capacity")), "2 / 60");
    bag.StepSort();
    EXPECT_EQ(Text("Value", &Find("Sort")), "najlepsze");
    // The order is saved as soon as it is stepped. The default of -1 tells an unsaved order from
    // the stored 1.
    EXPECT_EQ(Service::SafePrefs::GetInt(BagView::SortKey, -1), 1);
    // The bag holds two hats and nothing else, so this filter comes up empty and the text speaks
    // of the category, not of an empty bag.
    Press("Filter3");
    EXPECT_TRUE(Shown("Empty"));
    EXPECT_EQ(Text("Head", &Find("Empty")), "Nic w tej kategorii");
}

} // namespace
} // namespace Taluma::Game::Shell

namespace Taluma::Game::Shell {
namespace {

using Core::Items::Rarity;
using Testing::Own;
namespace Inv = Core::Items::Inventory;

class HeroBagTest : public Testing::HeroScreens {};

TEST_F(HeroBagTest, EquipBestAsksTwiceOnlyWhenItCarriesAnUpgradeForAFee) {
    auto c = MidGame();
    c.Equipped[2] = Own(c, "bowler", Rarity::Common, 10);
    // This upgrade is what makes the button ask: moving the +3 to the better hat costs a fee.
    // Without it the press would go out at once, as in the last test.
    Inv::Find(c, c.Equipped[2])->Upgrade = 3;
    const int32_t hat = Own(c, "bowler", Rarity::Epic, 24);
    PlayOnline(c);
    BagView bag(Ctx);
    bag.Open();
    Step();
    Press("Best");
    const std::string asked = Text("Word", &Find("Best"));
    EXPECT_EQ(asked.rfind("Na pewno? ", 0), 0u) << asked;
    Pump();
    // The first press only asked; Pump would have delivered anything sent.
    EXPECT_EQ(Sent<Core::Net::EquipBestMsg>(), 0);
    Clock += 3.1; // the window runs out: a press arms again
    bag.Tick(0);
    EXPECT_EQ(Text("Word", &Find("Best")).rfind("Załóż najlepsze", 0), 0u);
    Press("Best");
    Clock += 1;
    Press("Best");
    EXPECT_EQ(Sounds.back(), "equip");
    Pump();
    EXPECT_EQ(Sent<Core::Net::EquipBestMsg>(), 1);
    EXPECT_TRUE(Inv::IsWorn(*Online->Character(), hat));
    ASSERT_FALSE(Toasts.empty());
    // The toast names the hat with the +3 it took over from the old one.
    EXPECT_EQ(Toasts.back().rfind("Założone: Melonik +3. Moc ", 0), 0u) << Toasts.back();
    EXPECT_NE(Toasts.back().find(" · ulepszenia przeniesione za "), std::string::npos);
    // Nothing better left: the greyed button refuses in its own words.
    bag.Tick(0);
    Press("Best");
    EXPECT_EQ(Denied.back(), "Nic w torbie nie jest lepsze od tego, co nosisz.");
}

TEST_F(HeroBagTest, TheSheetFollowsAReplyAndKeepsItsPickedLine) {
    auto c = MidGame();
    c.UnspentPoints = 5;
    PlayOnline(c);
    SheetView sheet(Ctx);
    sheet.Open("hp");
    sheet.Tick(1);
    const std::string before = Text("Value", &Find("Detail"));
    // Sent through the service while the sheet is open, so the new value can reach it only through
    // the changed character.
    Online->AllocateStats({0, 0, 0, 0, 5, 0}, Ctx.Deny);
    Pump();
    sheet.Tick(0.016);
    EXPECT_EQ(sheet.Key(), "hp");
    EXPECT_NE(Text("Value", &Find("Detail")), before);
    // A key the sheet lacks falls back to the power score; a zero line says where it comes from.
    sheet.Open("no_such_line");
    EXPECT_EQ(sheet.Key(), "moc");
    sheet.Pick("res1");
    sheet.Tick(1);
    EXPECT_TRUE(Find("Where", &Find("Detail")).ActiveInTree());
    EXPECT_EQ(Text("Where", &Find("Detail")).rfind("Na razie nic tego nie daje. ", 0), 0u);
    // A line worth zero has nothing to divide into shares, so the bar gives way to the hint on
    // where the value comes from.
    EXPECT_FALSE(Find("Bar", &Find("Detail")).ActiveInTree());
}

TEST_F(HeroBagTest, AFreeEquipBestGoesOutOnTheFirstPress) {
    auto c = MidGame();
    // The hero's head is bare, so no upgrade has to be carried and there is no fee to confirm.
    const int32_t hat = Own(c, "bowler", Rarity::Epic, 24);
    PlayOnline(c);
    BagView bag(Ctx);
    bag.Open();
    Step();
    EXPECT_EQ(Text("Word", &Find("Best")), "Załóż najlepsze (1)");
    Press("Best");
    Pump();
    EXPECT_EQ(Sent<Core::Net::EquipBestMsg>(), 1);
    EXPECT_TRUE(Inv::IsWorn(*Online->Character(), hat));
}

} // namespace
} // namespace Taluma::Game::Shell
