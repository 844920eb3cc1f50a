// The smith page with real presses against the stand-in server.
#include "core/rules/items/inventory.h"
#include "game/shell/city/forge_view.h"
#include "tests/game/shell/city/city_capture.h"
#include "tests/game/shell/city/city_fixture.h"

namespace Taluma::Game::Shell::Testing {
namespace {

class ForgeTest : public CityFixture {
protected:
    std::unique_ptr<ForgeView> Forge;

    void Build() { Forge = std::make_unique<ForgeView>(Ctx); }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Me->Pump(1);
            Forge->Tick(1.0 / 60);
            Step();
        }
    }
    std::string Card(std::string_view name) { return Text(name, Forge->Root()); }
    static CharacterState Smith() {
        CharacterState c = Hero(10, 10);
        c.Gold = 5000;
        c.Materials = 100;
        Give(c, Item(1, "revolver_service", 10, Rarity::Rare, 6), int(EquipSlot::Weapon));
        return c;
    }
    // The smith open on an epic bag item beside a common one worse than the worn weapon.
    void OpenWithWorse() {
        CharacterState c = Smith();
        Give(c, Item(2, "bowler", 5, Rarity::Epic));
        Give(c, Item(3, "revolver_service", 2, Rarity::Common)); // worse than the worn one
        Play(c);
        Build();
        Forge->Open(2);
        Tick();
    }
};

TEST_F(ForgeTest, ALevelTenItemAtSixFailsShakesAndPromisesASureNextStep) {
    // The server decides; find a world whose first draw misses the 90 % step.
    bool failed = false;
    for (uint64_t seed = 1; seed <= 80 && !failed; ++seed) {
        Reset(seed);
        Play(Smith());
        Build();
        Forge->Open(0);
        Tick();
        ASSERT_TRUE(Forge->Visible());
        EXPECT_EQ(Forge->Picked(), 1);
        EXPECT_EQ(Card("MatCost"), "28");
        EXPECT_EQ(Card("GoldCost"), "1 470");
        EXPECT_EQ(Card("Chance"), "szansa 90%");
        EXPECT_EQ(Card("Result"), "Porażka zabiera materiały, nigdy poziom. Następna próba: +10%.");
        Sounds.clear();
        Press("Upgrade", Forge->Root());
        Tick(2);
        const auto* item = Core::Items::Inventory::Find(Now(), 1);
        ASSERT_NE(item, nullptr);
        if (item->Upgrade == 6) {
            failed = true;
            EXPECT_EQ(Card("Result"), "Nie udało się. Następna próba: 100%.");
            EXPECT_EQ(Card("Chance"), "pewne ulepszenie");
            EXPECT_EQ(Now().Materials, 72); // the step's materials are spent, the gold is not
            EXPECT_EQ(Sounds, (std::vector<std::string>{"anvil", "deny"}));
            // The card shakes sideways for 0.3 s, then rests where it was.
            Node& card = Find("Card", Forge->Root());
            float widest = 0;
            for (int i = 0; i < 10; ++i) {
                Tick();
                widest = std::max(widest, std::abs(card.Pos.x));
            }
            EXPECT_GT(widest, 2.0f);
            Tick(20);
            EXPECT_EQ(card.Pos.x, 0);
        } else {
            EXPECT_EQ(Card("Result"), "Udało się: +7.");
        }
    }
    EXPECT_TRUE(failed);
}

TEST_F(ForgeTest, RefusesOfflineAndBeforeTheUnlock) {
    CharacterState early = Smith();
    early.HighestStage = 4;
    Play(early);
    Build();
    Forge->Open(0);
    EXPECT_FALSE(Forge->Visible());
    ASSERT_EQ(Denied.size(), 1u);
    EXPECT_EQ(Denied[0], "Kowal otworzy się po pokonaniu Herszta Rzezimieszków (etap 1-5).");
}

TEST_F(ForgeTest, SalvageAsksTwiceForAnEpicAndOnceForACommon) {
    CharacterState c = Smith();
    Give(c, Item(2, "bowler", 5, Rarity::Epic));
    Give(c, Item(3, "bowler", 5, Rarity::Common));
    Play(c);
    Build();
    Forge->Open(2);
    Tick();
    Press("Salvage", Forge->Root());
    Tick();
    EXPECT_NE(Core::Items::Inventory::Find(Now(), 2), nullptr);
    EXPECT_EQ(ShellKit::WordOf(Find("Salvage", Forge->Root()))->Text, "Na pewno?");
    Press("Salvage", Forge->Root());
    Tick(2);
    EXPECT_EQ(Core::Items::Inventory::Find(Now(), 2), nullptr);
    EXPECT_EQ(Card("Result").rfind("Rozebrano: +", 0), 0u) << Card("Result");

    // The common bag item goes at the first tap.
    Press(Find("Tile3", Forge->Root()));
    Tick();
    EXPECT_EQ(Forge->Picked(), 3);
    Press("Salvage", Forge->Root());
    Tick(2);
    EXPECT_EQ(Core::Items::Inventory::Find(Now(), 3), nullptr);
}

// Both armed buttons of the forge keep one window: a second tap up to 3.0 s after the first acts,
// a later one arms again.
TEST_F(ForgeTest, ASecondTapActsUpToThreeSecondsAfterTheFirst) {
    struct Case {
        const char* button;
        int32_t goes; // the bag item the button takes
        double gap;
        bool acts;
    };
    for (const Case k :
         {Case{"Salvage", 2, 2.9, true}, Case{"Salvage", 2, 3.0, true}, Case{"Salvage", 2, 3.1, false},
          Case{"Worse", 3, 3.0, true}, Case{"Worse", 3, 3.1, false}}) {
        SCOPED_TRACE(std::string(k.button) + " after " + std::to_string(k.gap) + " s");
        Reset();
        OpenWithWorse();
        Node& button = Find(k.button, Forge->Root());
        const std::string plain = ShellKit::WordOf(button)->Text;
        Clock = 100;
        Press(button);
        EXPECT_NE(ShellKit::WordOf(button)->Text, plain);
        Clock = 100 + k.gap;
        Press(button);
        Tick(2);
        EXPECT_EQ(Core::Items::Inventory::Find(Now(), k.goes) == nullptr, k.acts);
        if (!k.acts) { // armed anew by the late tap, then the word returns once its window runs out
            EXPECT_NE(ShellKit::WordOf(button)->Text, plain);
            Clock += 3.1;
            Tick();
            EXPECT_EQ(ShellKit::WordOf(button)->Text, plain);
        }
    }
}

// A reply that replaces the character while the finger rests on "salvage worse" (here the lock
// of the worn weapon; in play a sale on the market or an earlier press) redraws the shelves: the
// confirming tap still acts.
TEST_F(ForgeTest, AConfirmingTapSurvivesARedrawUnderTheFinger) {
    OpenWithWorse();
    Press("Worse", Forge->Root());
    Tick();
    const glm::vec2 finger = Down(Find("Worse", Forge->Root()));
    Me->Game->Lock(1, true, [](const std::string& why) { ADD_FAILURE() << why; });
    Tick(3);
    ASSERT_TRUE(Core::Items::Inventory::Find(Now(), 1)->Locked);
    Up(finger);
    Tick(2);
    EXPECT_EQ(Core::Items::Inventory::Find(Now(), 3), nullptr);
    EXPECT_EQ(Card("Result").rfind("Rozebrano 1: +", 0), 0u) << Card("Result");
}

TEST_F(ForgeTest, MoveOffersTheHighestUpgradeOfTheKind) {
    CharacterState c = Smith();
    Give(c, Item(2, "bowler", 5, Rarity::Rare, 9));
    Give(c, Item(3, "constable_helmet", 10, Rarity::Rare, 12), int(EquipSlot::Head));
    Give(c, Item(4, "bowler", 5, Rarity::Rare, 4));
    Play(c);
    Build();
    Forge->Open(4);
    Tick();
    Node& move = Find("Move", Forge->Root());
    EXPECT_TRUE(move.ActiveInTree());
    EXPECT_EQ(ShellKit::WordOf(move)->Text, "Przenieś +12");
    Press(move);
    Tick(2);
    EXPECT_EQ(Core::Items::Inventory::Find(Now(), 4)->Upgrade, 12);
    EXPECT_EQ(Card("Result"), "Przeniesione: +12.");
    // Nothing of the kind is above it now: no Move.
    EXPECT_FALSE(Find("Move", Forge->Root()).ActiveInTree());
}

TEST_F(ForgeTest, CapturedInBothLanguages) {
    CharacterState c = Smith();
    c.Materials = 10;
    Give(c, Item(2, "bowler", 5, Rarity::Epic, 3));
    Give(c, WithAffix(Item(3, "signet", 5, Rarity::Rare), AffixKind::Hp, 40));
    Give(c, Item(4, "work_coat", 9, Rarity::Legendary, 15));
    Play(c);
    InBothLanguages([&] {
        Build();
        Forge->Open(1);
        Tick(12);
        EXPECT_EQ(Shoot(Ui, *Forge->Root(), "city_smith"), "");
        Press(Find("Tile4", Forge->Root()));
        Tick();
        EXPECT_EQ(Shoot(Ui, *Forge->Root(), "city_smith_done"), "");
        Forge->Close();
        Forge.reset();
    });
}

} // namespace
} // namespace Taluma::Game::Shell::Testing
