// The alchemist and its transmutation tab with real presses against the stand-in server.
#include "core/rules/game/alchemy.h"
#include "core/rules/game/transmutation.h"
#include "core/rules/items/inventory.h"
#include "game/shell/city/alchemist_view.h"
#include "game/shell/city/transmute_view.h"
#include "tests/game/shell/city/city_capture.h"
#include "tests/game/shell/city/city_fixture.h"

namespace Taluma::Game::Shell::Testing {
namespace {

namespace Alchemy = Core::Game::Alchemy;

// Presses the alchemist page's real buttons while its requests travel over the in-memory link to a
// server that answers with new state. A test stores and enters a character with Play, creates the
// page with Build, shows it with Open, then alternates presses with Tick. What the server answers
// waits until the client polls, so checks on Now() come after a Tick. Brewer's character serves
// both tabs: eight doses of a stock that holds ten, and one worn ring with two traits. Its highest
// stage is the test's choice and decides what is locked.
class AlchemistTest : public CityFixture {
protected:
    std::unique_ptr<AlchemistView> Page;

    void Build() { Page = std::make_unique<AlchemistView>(Ctx); }
    // Each round polls the link before the page ticks, so a reply already waiting has reached the
    // game when the page updates.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Me->Pump(1);
            Page->Tick(1.0 / 60);
            Step();
        }
    }
    Node& Recipe(const char* id) { return Find(std::string("Recipe_") + id, Page->Root()); }
    std::string Word(Node& button) { return ShellKit::WordOf(button)->Text; }
    static CharacterState Brewer(int highest) {
        CharacterState c = Hero(20, highest);
        c.Gold = 200000;
        Alchemy::Add(c, Alchemy::Vigil, 8);
        Give(c,
             WithAffix(WithAffix(Item(1, "signet", 20, Rarity::Rare), AffixKind::Hp, 60), AffixKind::Luck, 4),
             int(EquipSlot::Ring1));
        return c;
    }
};

TEST_F(AlchemistTest, TheBatchBrewsWhatFitsAndTheStockFills) {
    Play(Brewer(45));
    Build();
    Page->Open(0);
    Tick();
    ASSERT_TRUE(Page->Visible());
    EXPECT_EQ(Nav.Hops.front(), "AlchemistSeen");
    Node& vigil = Recipe("elixir_vigil");
    EXPECT_EQ(Text("Stock", &vigil), "8 z 10");
    // Room is 10 - 8 = 2, so the batch button names two doses.
    EXPECT_EQ(Word(Find("Batch", &vigil)), "Uwarz 2");
    Press(Find("Batch", &vigil));
    Tick(2);
    EXPECT_EQ(Alchemy::Stock(Now(), Alchemy::Vigil), 10);
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back(), "Uwarzono: 2 × " + std::string(Alchemy::Get(Alchemy::Vigil)->Name()) + ".");
    EXPECT_EQ(Text("Stock", &vigil), "10 z 10");
    EXPECT_EQ(Word(Find("Brew", &vigil)), "Pełno");
    Press(Find("Brew", &vigil));
    EXPECT_EQ(Denied.back(), "Więcej się nie zmieści: najwyżej 10 dawek.");
}

TEST_F(AlchemistTest, ALockedTransmutationIsSkippedOnOpeningAndRefusedOnItsTab) {
    Play(Brewer(30));
    Build();
    // At highest stage 30 the request for tab 1 falls back to tab 0 without a refusal, while a
    // press on the tab itself, further down, is answered with one.
    Page->Open(1);
    Tick();
    EXPECT_EQ(Page->Shown(), 0);
    EXPECT_TRUE(Denied.empty());
    for (const auto& e : Alchemy::All())
        if (e.OpenStage == 40) {
            Node& card = Recipe(e.Id.c_str());
            EXPECT_FLOAT_EQ(card.Opacity, 0.55f);
            EXPECT_EQ(Text("Locked", &card), "Przepis po etapie 2-20");
            EXPECT_FALSE(Find("Brew", &card).ActiveInTree());
        }
    Press("Tab1", Page->Root());
    ASSERT_EQ(Denied.size(), 1u);
    EXPECT_EQ(Denied[0], "Alchemik nauczy się przemiany po pokonaniu Matki Kanałów (etap 2-20).");
}

TEST_F(AlchemistTest, AnOfferSurvivesLeavingAndAfterThePickAnotherTraitIsRefused) {
    Play(Brewer(45));
    Build();
    Page->Open(1);
    Tick();
    ASSERT_EQ(Page->Shown(), 1);
    TransmuteView& t = Page->Transmute();
    EXPECT_EQ(t.Picked(), 1);
    Node& root = *Page->Root();
    EXPECT_EQ(Text("Heading", &Find("Card", &Find("Transmute", &root))), "Którą cechę zmienić?");
    // Kept for the end: the pending offer and the bound slot after the pick must both match it.
    const int32_t affix = t.Affix();
    Press("Act", &root);
    Tick(2);
    const auto* item = Core::Items::Inventory::Find(Now(), 1);
    ASSERT_TRUE(Core::Game::Transmutation::Pending(item));
    EXPECT_EQ(item->TransmuteSlot, affix);
    EXPECT_TRUE(Find("Trait2", &root).ActiveInTree());
    EXPECT_EQ(Text("Text", &Find("Trait0", &root)).rfind("Zostaw: ", 0), 0u);
    EXPECT_EQ(ShellKit::WordOf(Find("Act", &root))->Text, "Wybierz");

    // Leave the page, come back: the offer is still there, with the row the player chose.
    Press("Trait2", &root);
    Tick();
    EXPECT_EQ(t.Choice(), 2);
    // No pool is open, so one Leave hides the page. The page object lives on, which keeps t and
    // root valid through the reopening.
    Page->Leave();
    EXPECT_FALSE(Page->Visible());
    Page->Open(1);
    Tick();
    EXPECT_EQ(t.Picked(), 1);
    EXPECT_EQ(t.Choice(), 2);
    EXPECT_TRUE(Find("Trait2", &root).ActiveInTree());

    Press("Act", &root);
    Tick(2);
    // Looked up afresh, as the earlier pointer was taken from the state before the reply.
    item = Core::Items::Inventory::Find(Now(), 1);
    EXPECT_FALSE(Core::Game::Transmutation::Pending(item));
    EXPECT_EQ(Text("Result", &Find("Card", &Find("Transmute", &root))).rfind("Nowa cecha: ", 0), 0u);
    // The slot is bound: the other trait cannot be picked.
    Denied.clear();
    // With no offer pending the rows are the ring's own traits again, so the one left unchanged is
    // Trait1 for slot 0 and Trait0 for slot 1.
    Press(affix == 0 ? "Trait1" : "Trait0", &root);
    ASSERT_EQ(Denied.size(), 1u);
    EXPECT_EQ(Denied[0], "Ten przedmiot zmienia już inną cechę: tylko ją można przemieniać dalej.");
    EXPECT_EQ(t.Affix(), affix);
}

TEST_F(AlchemistTest, BackClosesThePoolFirst) {
    Play(Brewer(45));
    Build();
    Page->Open(1);
    Tick();
    Press("PoolLink", Page->Root());
    Tick();
    EXPECT_TRUE(Page->Transmute().PoolOpen());
    Page->Leave();
    EXPECT_FALSE(Page->Transmute().PoolOpen());
    EXPECT_TRUE(Page->Visible());
    Page->Leave();
    EXPECT_FALSE(Page->Visible());
}

TEST_F(AlchemistTest, CapturedInBothLanguages) {
    Play(Brewer(45));
    // The character is entered once, outside the loop, because Enter asserts a Ready count of
    // exactly one.
    InBothLanguages([&] {
        Build();
        Page->Open(0);
        Tick(12);
        EXPECT_EQ(Shoot(Ui, *Page->Root(), "city_alchemist"), "");
        Press("Tab1", Page->Root());
        Tick(12);
        EXPECT_EQ(Shoot(Ui, *Page->Root(), "city_transmute"), "");
        Press("PoolLink", Page->Root());
        Tick(12);
        EXPECT_EQ(Shoot(Ui, *Page->Root(), "city_transmute_pool"), "");
        Page->Close();
        // Build would create the new page before its assignment drops the old one, so the old page
        // is released here and the two never exist together.
        Page.reset();
    });
}

} // namespace
} // namespace Taluma::Game::Shell::Testing
