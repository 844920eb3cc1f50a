// The market page and its price form with real presses against the stand-in server: one
// player lists, another finds and buys, delayed and refused replies.
#include "core/rules/game/market.h"
#include "core/rules/items/inventory.h"
#include "engine/text/text_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "game/service/safe_prefs.h"
#include "game/shell/city/market_text.h"
#include "game/shell/city/market_view.h"
#include "game/shell/city/sell_form.h"
#include "tests/game/shell/city/city_capture.h"
#include "tests/game/shell/city/city_fixture.h"

namespace Taluma::Game::Shell::Testing {
namespace {

namespace Market = Core::Game::Market;
using Core::Game::MarketListing;

// The fake navigation, counting the openings of the item card as the shell does; an update in
// place changes the last card's words.
class CardNavigation : public Taluma::Testing::FakeNavigation {
public:
    // Each opening adds a request, so a test can look back at earlier cards and not just at the
    // last one.
    std::vector<ItemCardRequest> Cards;
    uint64_t Openings = 0;
    int Updates = 0;
    void ShowItem(const ItemCardRequest& r) override {
        FakeNavigation::ShowItem(r);
        Cards.push_back(r);
        ++Openings;
    }
    // Needs an open card. It swaps the foreign part of the latest request and leaves Openings
    // alone, so a test can tell an update in place from a card opened anew.
    void UpdateItem(const ForeignItem& f) override {
        ASSERT_TRUE(Item && !Cards.empty());
        Cards.back().Foreign = f;
        ++Updates;
    }
    // Gives the number of the current opening, or 0 while no card is shown. A caller that kept the
    // number can tell whether another card has been opened since.
    uint64_t ItemOpening() const override { return Item ? Openings : 0; }
};

// Strips the colour and weight tags, as the label draws the text.
std::string Plain(std::string s) {
    // Each round cuts from the first '<' through the next '>': "<b>940</b>" becomes "940</b>" and
    // then "940".
    for (size_t at; (at = s.find('<')) != std::string::npos;)
        s.erase(at, s.find('>', at) - at + 1);
    return s;
}

// Puts two players on one server and drives a single market page for either of them. Join enters
// both and leaves the page with the buyer, As hands it to the other player, and Tick carries
// replies to both. Offer and Sale write listings straight into the server's store, for tests that
// need a market but no second player acting.
class MarketTest : public CityFixture {
protected:
    CardNavigation Cards;
    // Stays null in the tests that don't call Join.
    std::unique_ptr<Player> Seller;
    std::unique_ptr<MarketView> Page;
    Engine::Subscription SoldHook;

    void SetUp() override {
        CityFixture::SetUp();
        // Set after the base has prepared the context and before a page is built from it, so that
        // opened cards are recorded here.
        Ctx.Nav = &Cards;
        Service::SafePrefs::SetInt(MarketText::BetterKey, 0); // every offer, not only better ones
    }
    void TearDown() override {
        // The page goes first because its context may still point at the seller's game. The seller
        // goes before the settings and the protected storage, since it was given plain pointers to
        // both.
        Page.reset();
        Seller.reset();
        SellerSecrets.reset();
        SellerSettings.reset();
        CityFixture::TearDown();
    }
    // The seller's own phone: settings in a folder of its own and a keyring of its own.
    Service::Testing::MemoryKeyringState SellerKeyring;
    std::unique_ptr<Engine::Settings> SellerSettings;
    std::unique_ptr<Engine::ProtectedStorage> SellerSecrets;
    // The worn revolver takes Uid 1, so the tests number their own items from 2 up.
    static CharacterState Trader(const char* name, int64_t gold) {
        CharacterState c = Hero(12, 15);
        c.Name = name;
        c.Gold = gold;
        Give(c, Item(1, "revolver_service", 12, Rarity::Rare), int(EquipSlot::Weapon));
        return c;
    }
    void Join(CharacterState seller, CharacterState buyer) {
        const auto folder = Folder / "seller";
        // The folder is made before the settings and the protected storage are opened in it.
        std::filesystem::create_directories(folder);
        SellerSettings = Engine::Settings::Open(folder);
        SellerSecrets = Engine::ProtectedStorage::Open(
            folder, std::make_unique<Service::Testing::MemoryKeyring>(SellerKeyring));
        Seller = std::make_unique<Player>(*World, SellerSettings.get(), SellerSecrets.get());
        Seller->Enter(*World, std::move(seller));
        // The buyer plays through the fixture's own Me, and the page is built after that, so it
        // starts out speaking for the buyer. A test that begins with the seller must call As
        // first.
        Play(std::move(buyer));
        Page = std::make_unique<MarketView>(Ctx);
    }
    // The context speaks for one player or the other.
    void As(Player& p) {
        // Both ways to the server are switched before Rebound tells the page, otherwise it would
        // rebind to the previous player. The lambda keeps a reference, so the player must outlive
        // the page's use of the context.
        Service = p.Game.get();
        Ctx.Server = [&p] { return p.Game.get(); };
        Page->Rebound();
    }
    // Replies are pumped before the page ticks and the frame steps, so a reply that arrives in
    // this round is drawn in the same one. A request sent by a press needs a later round, which is
    // why the tests tick a few times after pressing.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Me->Pump(1);
            if (Seller)
                Seller->Pump(1);
            Page->TickAll(1.0 / 60);
            Step();
        }
    }
    Node& List() { return Find("List", Page->Root()); }
    // Typing into the price form's input.
    void TypePrice(const std::string& text) {
        auto& in = ShellKit::InputOf(Find("Price", Page->Form().Root()));
        in.SetText(text);
        // The form hears of new digits through Changed, so it is raised by hand here with the text
        // as the input kept it.
        in.Changed.Raise(in.Text());
    }
    // The list scrolled to its end, where the next-page button is.
    void ScrollDown() {
        // The scroll range depends on the laid-out height, so the layout runs before the move. It
        // runs again after it, so that a press finds the button at its new place.
        Ui.ApplyLayout();
        Node& view = Find("View", Page->Root());
        view.Scroll->SetVerticalPosition(view, 0);
        Ui.ApplyLayout();
    }
    // Picks the rows out of the list's other children, in the order they are drawn. The pointers
    // belong to the present drawing, so the tests ask again after a change.
    std::vector<Node*> Rows() {
        std::vector<Node*> out;
        for (Node* n : List().Children())
            if (n->Name == "Row")
                out.push_back(n);
        return out;
    }
    // An offer of another seller stored straight on the server.
    int64_t Offer(ItemState item, int64_t price, int32_t seller = 999) {
        MarketListing l;
        l.SellerId = seller;
        l.Seller = "Zbir";
        l.Item = std::move(item);
        l.Price = price;
        l.ListedMs = World->NowMs;
        l.ExpiresMs = World->NowMs + Market::ListingMs;
        return World->Server->Store().SaveListing(l);
    }
    // A hero whose bag is full, with one offer of their own (a rare hat for 500) on the server.
    void FullBagAndOwnOffer(int64_t listedMs, int64_t expiresMs) {
        CharacterState c = Trader("Zbieracz", 100);
        // One bowler for each bag place, with Uids from 10 up. The weapon is worn and takes no
        // place, so salvaging a single bowler later makes room for exactly one item.
        for (int32_t uid = 10; uid < 10 + Core::Items::Inventory::BagSize; ++uid)
            Give(c, Item(uid, "bowler", 5));
        Play(c);
        Page = std::make_unique<MarketView>(Ctx);
        As(*Me);
        MarketListing l;
        // The offer needs the id of the character in play, so it is written after Play. The two
        // times passed in decide whether it is still running or already over.
        l.SellerId = Now().Id;
        l.Seller = Now().Name;
        l.Item = Item(200, "hunter_hat", 12, Rarity::Rare);
        l.Price = 500;
        l.ListedMs = listedMs;
        l.ExpiresMs = expiresMs;
        World->Server->Store().SaveListing(l);
    }
    int64_t Sale(ItemState item, int64_t price) {
        MarketListing l;
        l.SellerId = 998;
        l.Seller = "Kupiec";
        l.Item = std::move(item);
        l.Price = price;
        l.ListedMs = World->NowMs - 3600000;
        l.ExpiresMs = World->NowMs + Market::ListingMs;
        // A finished sale from a minute ago, well inside the 14 days that the price check looks
        // back over. It feeds the median and is not an offer to be found.
        l.State = Core::Game::ListingState::Done;
        l.SoldMs = World->NowMs - 60000;
        l.BuyerId = 997;
        return World->Server->Store().SaveListing(l);
    }
};

TEST_F(MarketTest, OneListsAnotherBuysAndTheSellerSeesTheSaleAndItsGold) {
    CharacterState seller = Trader("Sprzedawca", 100);
    Give(seller, Item(2, "bowler", 12, Rarity::Rare));
    Join(seller, Trader("Kupiec", 5000));

    // The seller opens the market on the sell tab and prices the bowler.
    As(*Seller);
    Page->Open(1);
    Tick(3);
    ASSERT_TRUE(Page->Visible());
    EXPECT_EQ(Plain(Text("Text", &Find("Head", Page->Root()))),
              "Miejsca na rynku: 0 z 10 · podatek 6% od sprzedaży");
    // This is the button named "List" inside the row, not the page's list of the same name.
    Press(Find("List", Rows().front()));
    Tick(3);
    SellForm& form = Page->Form();
    ASSERT_TRUE(form.Visible());
    TypePrice("1000");
    Tick();
    const std::string proceeds = Text("Proceeds", Page->Form().Root());
    // The tax on 1 000 is 6%, so 60 is held back and 940 is left. The next check compares the same
    // line with its tags.
    EXPECT_EQ(Plain(proceeds), "Dostaniesz 940 · podatek 60");
    EXPECT_EQ(proceeds, "Dostaniesz <color=#2f6e28><b>940</b></color> · podatek 60");
    Press("List", Page->Form().Root());
    Tick(3);
    EXPECT_FALSE(form.Visible());
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back(), "Wystawiono: Melonik za 1 000 złota na 48 h.");
    // The item leaves the bag as soon as it is listed, not when it is sold.
    EXPECT_EQ(Core::Items::Inventory::Find(*Seller->Game->Character(), 2), nullptr);
    Page->Close();

    // The buyer finds it and buys it through the item card.
    std::vector<Core::Net::MarketSoldMsg> pushed;
    // Subscribed before the purchase, so the push is caught. It is handed on to the page, which
    // shows the notice even though the page now speaks for the buyer.
    SoldHook = Seller->Game->MarketSold.Subscribe([&](const Core::Net::MarketSoldMsg& m) {
        pushed.push_back(m);
        Page->Sold(m);
    });
    As(*Me);
    Page->Open(0);
    Tick(3);
    ASSERT_EQ(Page->Found().size(), 1u);
    ASSERT_EQ(Rows().size(), 1u);
    Press(*Rows().front());
    Tick(3);
    ASSERT_FALSE(Cards.Cards.empty());
    const ItemCardRequest& card = Cards.Cards.back();
    ASSERT_TRUE(card.Foreign);
    EXPECT_EQ(card.Foreign->Word, "Kup · 1 000");
    EXPECT_EQ(card.Foreign->Confirm, "Na pewno? 1 000");
    EXPECT_TRUE(card.Foreign->Enabled);
    EXPECT_NE(card.Foreign->Lines.find("To najtańsza podobna oferta."), std::string::npos)
        << card.Foreign->Lines;
    // Copied out because buying opens the card of the new item. That adds to Cards.Cards and may
    // move its elements while the action held in one of them is still running.
    const auto act = card.Foreign->Act;
    act();
    Tick(4);
    // 5 000 less the full price of 1 000; the tax falls on the seller alone.
    EXPECT_EQ(Now().Gold, 4000);
    // The offer's card gives way to the card of the bought item, now the last one in the buyer's
    // inventory.
    EXPECT_EQ(Cards.Hops.back(), "ShowItem " + std::to_string(Now().Inventory.back().Uid));
    // Searched for among all toasts, because the seller's notice comes after it and is the last
    // one.
    EXPECT_NE(std::find(Toasts.begin(), Toasts.end(), "Kupiono: Melonik za 1 000 złota. Jest w torbie."),
              Toasts.end());

    // The seller, still online, is told at once, with the gold already in the purse.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].Gold, 940);
    EXPECT_EQ(Seller->Game->Character()->Gold, 100 + 940);
    EXPECT_EQ(Toasts.back(), "Sprzedano na rynku: Melonik za 1 000. Na konto: +940 złota.");
    EXPECT_EQ(Sounds.back(), "coins");
}

TEST_F(MarketTest, AChangedPriceClosesTheCardAndSearchesAgain) {
    CharacterState seller = Trader("Sprzedawca", 100);
    Give(seller, Item(2, "bowler", 12, Rarity::Rare));
    Join(seller, Trader("Kupiec", 5000));
    int64_t id = 0;
    // The reply with the new status is the only source of the listing's id, so the seller is
    // pumped before it is checked.
    Seller->Game->ListItem(2, 300, [&](const Core::Net::MarketStatusMsg& s) { id = s.Mine.front().Id; }, {});
    Seller->Pump();
    ASSERT_NE(id, 0);
    Page->Open(0);
    Tick(3);
    Press(*Rows().front());
    Tick(3);
    // Taken while the card still shows 300, so that pressing it after the change to 450 buys at a
    // price that no longer holds.
    const auto act = Cards.Cards.back().Foreign->Act;
    Seller->Game->RepriceListing(id, 450, {}, {});
    Seller->Pump();
    act();
    Tick(4);
    EXPECT_EQ(Cards.Hops.back(), "CloseItem");
    ASSERT_FALSE(Denied.empty());
    EXPECT_EQ(Denied.back(), "Sprzedawca zmienił właśnie cenę. Lista pokazuje już nową.");
    // The refused purchase costs nothing. The list is searched again by itself, so it already
    // shows 450 without another press.
    EXPECT_EQ(Now().Gold, 5000);
    ASSERT_EQ(Page->Found().size(), 1u);
    EXPECT_EQ(Page->Found()[0].Price, 450);
    EXPECT_EQ(Text("Price", Rows().front()), "450");
}

TEST_F(MarketTest, ALatePriceReplyForAnotherOfferIsDropped) {
    Join(Trader("Sprzedawca", 0), Trader("Kupiec", 5000));
    Offer(Item(10, "bowler", 12, Rarity::Rare), 200);
    Offer(Item(11, "work_coat", 12, Rarity::Rare), 300);
    Page->Open(0);
    Tick(3);
    ASSERT_EQ(Rows().size(), 2u);
    // Both price checks wait on the server while the player taps A, then B.
    World->Server->HoldReplies(true);
    Press(*Rows()[0]);
    Tick();
    Press(*Rows()[1]);
    Tick();
    // Both waiting replies are let go together, after the second card has been opened.
    World->Server->HoldReplies(false);
    World->Pump();
    Tick(3);
    // A's reply came while B was shown: only B's card took its fuller lines, in place.
    ASSERT_EQ(Cards.Cards.size(), 2u);
    // Two replies arrived but one update was made. Had A's reply been taken too, the count would
    // be 2 and its lines could have landed on B's card.
    EXPECT_EQ(Cards.Updates, 1);
    EXPECT_EQ(Cards.Cards[0].Listing->Price, 200);
    EXPECT_EQ(Cards.Cards[1].Listing->Price, 300);
    EXPECT_NE(Cards.Cards[1].Foreign->Lines.find("Podobnych nikt"), std::string::npos);
    EXPECT_EQ(Cards.Cards[1].Foreign->Word, "Kup · 300");
    // A seller's name is shown as written.
    EXPECT_NE(Cards.Cards[1].Foreign->Lines.find("Zbir"), std::string::npos);
}

TEST_F(MarketTest, ARefusedNextPageIsAskedAgainNotSkipped) {
    Join(Trader("Sprzedawca", 0), Trader("Kupiec", 5000));
    // Prices run from 100 to 124, one for each offer, so the last price shows whether the whole
    // list was reached. A page holds 20, which leaves five for the second.
    for (int i = 0; i < 25; ++i)
        Offer(Item(100 + i, "bowler", 12, Rarity::Rare), 100 + i);
    Page->Open(0);
    Tick(3);
    ASSERT_EQ(Page->Found().size(), 20u);
    // Just the next search is refused, so the second press below goes through.
    World->Server->RefuseNext<Core::Net::MarketSearchMsg>(Core::Game::ErrorCode::BadRequest);
    ScrollDown();
    Press("More", Page->Root());
    Tick(3);
    EXPECT_FALSE(Denied.empty());
    // The page number moves on only with a successful reply. Had it advanced at the press, the
    // next try would ask for page 2 and lose the last five offers.
    EXPECT_EQ(Page->PageAsked(), 0);
    EXPECT_EQ(Page->Found().size(), 20u);
    ScrollDown();
    Press("More", Page->Root());
    Tick(3);
    EXPECT_EQ(Page->PageAsked(), 1);
    EXPECT_EQ(Page->Found().size(), 25u);
    EXPECT_EQ(Page->Found().back().Price, 124);
}

TEST_F(MarketTest, AnotherCharactersFullMarketDoesNotBlockASale) {
    CharacterState seller = Trader("Sprzedawca", 0);
    // Eleven bowlers with Uids 2 to 12. Ten of them fill the market places, and 12 stays in the
    // bag as the one that can't be listed.
    for (int i = 0; i < 11; ++i)
        Give(seller, Item(2 + i, "bowler", 12, Rarity::Common));
    CharacterState buyer = Trader("Kupiec", 0);
    Give(buyer, Item(5, "bowler", 12, Rarity::Common));
    Join(seller, buyer);
    for (int i = 0; i < 10; ++i)
        Seller->Game->ListItem(2 + i, 100, {}, {});
    Seller->Pump(12);
    As(*Seller);
    // Opening the tab of own offers fetches the status, so the page knows that the places are full
    // before the sale is tried.
    Page->Open(2);
    Tick(3);
    Page->SellFromBag(12);
    ASSERT_FALSE(Denied.empty());
    EXPECT_EQ(Denied.back(),
              "Wszystkie miejsca na rynku są zajęte. Poczekaj na sprzedaż albo zdejmij którąś ofertę.");
    Page->Close();
    // The shell binds the other character: its own sale opens the form.
    As(*Me);
    Denied.clear();
    // The buyer has no offers at all. If the seller's status were kept through Rebound, this sale
    // would be refused as well.
    Page->SellFromBag(5);
    EXPECT_TRUE(Denied.empty());
    EXPECT_TRUE(Page->Form().Visible());
}

TEST_F(MarketTest, PriceChecksAndSecondTaps) {
    CharacterState me = Trader("Kupiec", 0);
    Give(me, Item(7, "bowler", 12, Rarity::Rare));
    Join(Trader("Sprzedawca", 0), me);
    // Three finished sales of the same base, level and rarity, with a median of 500.
    for (int64_t p : {400, 500, 600})
        Sale(Item(50, "bowler", 12, Rarity::Rare), p);

    // A late price reply never overwrites typed digits.
    World->Server->HoldReplies(true);
    Page->SellFromBag(7);
    SellForm& form = Page->Form();
    ASSERT_TRUE(form.Visible());
    TypePrice("123");
    World->Server->HoldReplies(false);
    World->Pump();
    Tick(3);
    EXPECT_EQ(form.Typed(), "123");
    // The late reply still fills in the price line; it is the typed field alone that it leaves
    // untouched.
    EXPECT_NE(Text("Prices", Page->Form().Root()).find("mediana <b>500</b>"), std::string::npos);

    // Under half the median of 500 asks twice; half of it goes at once.
    TypePrice("249");
    // 249 is below 500 / 2 = 250, so this press arms the button and sends nothing; the form stays
    // open.
    Press("List", Page->Form().Root());
    Tick();
    EXPECT_TRUE(form.Confirming());
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(ShellKit::WordOf(Find("List", Page->Form().Root()))->Text, "Na pewno? 249");
    EXPECT_TRUE(Find("Warning", Page->Form().Root()).ActiveInTree());
    // Exactly half is not under half, so after this change one press is enough.
    TypePrice("250");
    EXPECT_FALSE(form.Confirming()); // typing cancels the pending tap
    Press("List", Page->Form().Root());
    Tick(3);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(Toasts.back(), "Wystawiono: Melonik za 250 złota na 48 h.");
}

// The form keeps the shell's window: a tap more than 3 s after the first only asks again, and one
// 3.0 s after that sends.
TEST_F(MarketTest, ALowPriceGoesOnASecondTapUpToThreeSecondsAfterTheFirst) {
    CharacterState me = Trader("Kupiec", 0);
    Give(me, Item(7, "bowler", 12, Rarity::Rare));
    Join(Trader("Sprzedawca", 0), me);
    for (int64_t p : {400, 500, 600})
        Sale(Item(50, "bowler", 12, Rarity::Rare), p);
    Page->SellFromBag(7);
    Tick(3);
    SellForm& form = Page->Form();
    // Well below half the median of 500, so the form asks before it lists.
    TypePrice("100");
    Node& list = Find("List", form.Root());
    Clock = 100;
    Press(list);
    EXPECT_TRUE(form.Confirming());
    // 3.25 s after the first tap the window has run out. This tap counts as a new first one, and
    // the window starts again from 103.25.
    Clock = 103.25;
    Press(list);
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.Confirming());
    EXPECT_EQ(ShellKit::WordOf(list)->Text, "Na pewno? 100");
    // Exactly 3.0 s after the second tap. Quarters of a second have exact binary values, so the
    // difference has no rounding error and the edge itself is tested.
    Clock = 106.25;
    Press(list);
    Tick(3);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(Toasts.back(), "Wystawiono: Melonik za 100 złota na 48 h.");
}

TEST_F(MarketTest, TheDigitsBeingTypedStandInTheMiddleOfThePriceBox) {
    CharacterState me = Trader("Kupiec", 0);
    Give(me, Item(7, "bowler", 12, Rarity::Rare));
    Join(Trader("Sprzedawca", 0), me);
    Page->SellFromBag(7);
    Tick(3);
    // Goes through the fixture's Type rather than TypePrice, which sets the text directly; the
    // caret is checked below along with the digits.
    Type("Price", "50", Page->Form().Root());
    Tick();
    ASSERT_EQ(Page->Form().Typed(), "50");
    Node& area = Find("TextArea", &Find("Price", Page->Form().Root()));
    const Node& text = Find("Text", &area);
    const float width = area.LocalRect().Size().x;
    const float digits = Engine::Text::PreferredWidth("50", text.Label->Style);
    EXPECT_EQ(text.Opacity, 1.0f);
    // Centred text begins half the free space in, and the caret stands right after it. With a box
    // 200 wide and digits 30 wide, that is 85 and 115.
    EXPECT_NEAR(text.Pos.x, (width - digits) / 2, 0.5f);
    EXPECT_NEAR(Find("Caret", &area).Pos.x, (width + digits) / 2, 0.5f);
}

TEST_F(MarketTest, AnExpiredOfferWaitsForRoomInTheBagAndComesBackOnTheClaim) {
    // The hero's own offer ran out while the bag filled up.
    FullBagAndOwnOffer(World->NowMs - Market::ListingMs - 1000, World->NowMs - 1000);
    const size_t held = Now().Inventory.size();

    // Opening the page asks the status without scolding about the full bag.
    Page->Open(2);
    Tick(3);
    // Opening asks for the status without a press of the collect button, so a full bag causes no
    // refusal.
    EXPECT_TRUE(Denied.empty());
    EXPECT_EQ(Plain(Text("Text", &Find("Head", Page->Root()))),
              "Miejsca na rynku: 1 z 10 · czeka w odbiorze: 1");
    // The waiting offer still takes one of the ten places and keeps its row, and the collect
    // button appears for it.
    ASSERT_TRUE(Find("Collect", Page->Root()).Active);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_NE(Text("Note", Rows().front()).find("wygasła: czeka na miejsce w torbie"), std::string::npos);

    // A press of "Odbierz" does, while nothing can come back.
    Press(Find("Collect", Page->Root()));
    Tick(3);
    ASSERT_EQ(Denied.size(), 1u);
    EXPECT_EQ(Denied.back(), "Torba jest pełna: zrób w niej miejsce, a przedmioty wrócą.");
    // The refused claim leaves the bag as it was, and the hat stays on the server.
    EXPECT_EQ(Now().Inventory.size(), held);

    // Room made, the claim brings the hat back and says so.
    Me->Game->Salvage({10}, {}, {});
    Tick(3);
    Press(Find("Collect", Page->Root()));
    Tick(3);
    // Still the one refusal from before: the second claim went through.
    EXPECT_EQ(Denied.size(), 1u);
    EXPECT_EQ(Toasts.back(), "Wróciło do torby: 1 przedmiot.");
    EXPECT_EQ(Sounds.back(), "equip");
    // One bowler out and one hat in, so the count matches the start. That is why the hat itself is
    // looked for next.
    EXPECT_EQ(Now().Inventory.size(), held);
    EXPECT_TRUE(std::any_of(Now().Inventory.begin(), Now().Inventory.end(),
                            [](const ItemState& i) { return i.Base == "hunter_hat"; }));
    EXPECT_EQ(Plain(Text("Text", &Find("Head", Page->Root()))), "Miejsca na rynku: 0 z 10");
}

TEST_F(MarketTest, WithdrawingWithAFullBagSaysTheItemWaits) {
    // Listed a second ago with its full time ahead, so the offer ends here through the press and
    // not through the clock.
    FullBagAndOwnOffer(World->NowMs - 1000, World->NowMs + Market::ListingMs);

    Page->Open(2);
    Tick(3);
    ASSERT_EQ(Rows().size(), 1u);
    Press(Find("Withdraw", Rows().front()));
    Tick(3);
    EXPECT_EQ(Toasts.back(), "Zdjęto z rynku: Kapelusz łowcy. Czeka na miejsce w torbie.");
    EXPECT_EQ(Sounds.back(), "equip");
    // The row stays, because the withdrawn item has no place in the bag yet; its note changes from
    // the time left to the wait.
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_NE(Text("Note", Rows().front()).find("zdjęta: czeka na miejsce w torbie"), std::string::npos);
}

TEST_F(MarketTest, RefusesOfflineAndBeforeTheUnlock) {
    CharacterState early = Trader("Nowy", 0);
    // One stage short of the tenth, which opens the market according to the message below.
    early.HighestStage = 9;
    Join(Trader("Sprzedawca", 0), early);
    Page->Open(0);
    EXPECT_FALSE(Page->Visible());
    EXPECT_EQ(Denied.back(), "Rynek otworzy się po drugiej elicie Mglistych Zaułków (etap 1-10).");
    // The hero is still too early, yet the message is about the connection, so the server is
    // checked before the stage.
    Ctx.Server = [] { return nullptr; };
    Page->Open(0);
    EXPECT_EQ(Denied.back(), "Rynek działa po połączeniu z serwerem.");
}

TEST_F(MarketTest, CapturedInBothLanguages) {
    CharacterState seller = Trader("Sprzedawca", 0);
    // An upgraded epic from the seller and two stored offers fill the buy tab, while the signet
    // stays in the buyer's bag for the sell tab. The coat listed below gives the third tab a row
    // of its own.
    Give(seller, Item(2, "bowler", 12, Rarity::Epic, 2));
    CharacterState buyer = Trader("Kupiec", 1500);
    Give(buyer, WithAffix(Item(5, "signet", 12, Rarity::Rare), AffixKind::Hp, 50));
    Give(buyer, Item(6, "work_coat", 12, Rarity::Legendary));
    Join(seller, buyer);
    Seller->Game->ListItem(2, 1200, {}, {});
    Seller->Pump();
    Offer(Item(10, "constable_helmet", 15, Rarity::Rare), 2400);
    Offer(Item(11, "work_coat", 12, Rarity::Uncommon, 4), 380);
    Me->Game->ListItem(6, 9000, {}, {});
    Me->Pump();
    InBothLanguages([&] {
        // Built anew for each language, so none of its words remain from the previous one.
        Page = std::make_unique<MarketView>(Ctx);
        Page->Open(0);
        // Twelve frames let the replies arrive and the page settle before it is captured.
        Tick(12);
        EXPECT_EQ(Shoot(Ui, *Page->Root(), "city_market_buy"), "");
        Press("Sort", Page->Root());
        Tick(12);
        EXPECT_EQ(Shoot(Ui, *Page->Root(), "city_market_sort"), "");
        // Leaves the open sort list first, so that the press on the tab reaches the page; the same
        // is done for the price form further down.
        Page->Leave();
        Press("Tab1", Page->Root());
        Tick(12);
        EXPECT_EQ(Shoot(Ui, *Page->Root(), "city_market_sell"), "");
        Press(Find("List", Rows().front()));
        Tick(16);
        TypePrice("100");
        Tick();
        EXPECT_EQ(Shoot(Ui, *Page->Form().Root(), "city_market_form"), "");
        TypePrice("1000000000"); // the longest proceeds line keeps clear of the suggest button
        Tick();
        EXPECT_EQ(Shoot(Ui, *Page->Form().Root(), "city_market_form_dear"), "");
        Page->Leave();
        Press("Tab2", Page->Root());
        Tick(12);
        EXPECT_EQ(Shoot(Ui, *Page->Root(), "city_market_mine"), "");
        Page->Close();
    });
}

} // namespace
} // namespace Taluma::Game::Shell::Testing
