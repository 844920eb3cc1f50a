// The skills page and the skill card with real presses against the stand-in server: a rule
// goes out once, on closing, only when changed; slot presses send the loadout they should.
#include "core/net/edit_messages.h"
#include "core/rules/combat/loadout.h"
#include "core/rules/combat/skill_def.h"
#include "game/shell/hero/skill_card.h"
#include "game/shell/hero/skills_view.h"
#include "tests/game/shell/hero/pages_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using namespace Core::Net;
using Core::Combat::AutoRuleKind;
using Core::Items::WeaponPath;
namespace SkillDB = Core::Combat::SkillDB;

class SkillPagesTest : public Testing::PagesTest {
protected:
    std::unique_ptr<SkillsView> Page;
    std::unique_ptr<SkillCard> Card;

    void Build() {
        Page = std::make_unique<SkillsView>(Ctx);
        Card = std::make_unique<SkillCard>(Ctx);
        Views = {Page.get(), Card.get()};
    }
    void OpenCard(const std::string& skill, WeaponPath path = WeaponPath::Firearm) {
        Card->Open(skill, path);
        Frames(0.3);
    }
    std::vector<std::string> Loadout() const {
        std::vector<std::string> out;
        for (const auto& id : Core::Combat::Loadout::Resolve(Hero(), WeaponPath::Firearm, 0))
            out.push_back(id.str());
        return out;
    }
};

TEST_F(SkillPagesTest, ARuleIsSentOnceOnClosingAndOnlyWhenChanged) {
    GoOnline(Testing::MidGame());
    Build();
    const std::string hex = SkillDB::HexShot().Id;
    OpenCard(hex);
    EXPECT_EQ(Sounds.back(), "card");
    // Smart → Always → EnemiesAtLeast 3, then + gives 4.
    Press("Plate");
    Press("Plate");
    EXPECT_EQ(Card->Edit(), (SkillCardRules::RuleEdit{AutoRuleKind::EnemiesAtLeast, 3}));
    Press("Round+");
    EXPECT_EQ(Text("Value"), "od 4 wrogów");
    Frames(0.2);
    EXPECT_EQ(Sent<SetSkillRuleMsg>(), 0);
    Press("Done");
    EXPECT_FALSE(Card->Visible());
    Frames(0.1);
    EXPECT_EQ(Sent<SetSkillRuleMsg>(), 1);
    auto rule = Core::Combat::AutoRules::Of(Hero(), hex);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->Kind, AutoRuleKind::EnemiesAtLeast);
    EXPECT_EQ(rule->Arg, 4);

    // Changed and changed back: nothing goes out, whichever way the card closes.
    OpenCard(hex);
    EXPECT_EQ(Text("Value"), "od 4 wrogów");
    // Eight steps come round to 3 enemies; + makes it the stored 4 again.
    for (int i = 0; i < 8; ++i)
        Press("Plate");
    Press("Round+");
    Press("SkillCard"); // the backdrop
    Frames(0.1);
    EXPECT_EQ(Sent<SetSkillRuleMsg>(), 1);

    // A number on a kind without one is refused with its own words.
    OpenCard(hex);
    Press("Plate"); // HpBelow 50
    Press("Plate"); // EnemyCasting
    Press("Round+");
    EXPECT_EQ(Denied.back(), "Ten warunek nie ma liczby.");
    EXPECT_EQ(Sounds.back(), "deny");
    // Opening another skill commits this one's edit first.
    OpenCard(SkillDB::FanTheHammer().Id);
    Frames(0.1);
    EXPECT_EQ(Sent<SetSkillRuleMsg>(), 2);
    Card->Close();
    // A locked skill shows why and sends nothing on closing.
    const auto* locked = SkillDB::Pool(SkillDB::Firearm).back();
    OpenCard(locked->Id);
    EXPECT_FALSE(Shown("RuleRow"));
    EXPECT_FALSE(Shown("SlotRow"));
    EXPECT_TRUE(Shown("LockRow"));
    EXPECT_EQ(Text("Text", &Find("LockRow")),
              "Odblokuje się na maestrii 40. Masz 30: maestria rośnie, gdy walczysz tą bronią.");
    Card->Close();
    Frames(0.1);
    EXPECT_EQ(Sent<SetSkillRuleMsg>(), 2);
}

TEST_F(SkillPagesTest, SlotButtonsSwapThroughTheServerAndKeepOffHandSkillsInTheFourth) {
    GoOnline(Testing::MidGame());
    Build();
    const auto before = Loadout();
    // The skill in the fourth slot moved to the first swaps the two.
    OpenCard(before[3]);
    EXPECT_EQ(Text("Word", &Find("SlotRow")), "W zestawie");
    Press("Round1");
    Frames(0.1);
    EXPECT_EQ(Sent<SetLoadoutMsg>(), 1);
    auto after = Loadout();
    EXPECT_EQ(after[0], before[3]);
    EXPECT_EQ(after[3], before[0]);
    // Pressing the slot it holds sends nothing.
    Press("Round1");
    EXPECT_EQ(Sent<SetLoadoutMsg>(), 1);
    Card->Close();

    // A sabre skill from the buckler fits the fourth slot only.
    const std::string off = SkillDB::Pool(SkillDB::Sabre)[0]->Id;
    OpenCard(off);
    EXPECT_EQ(Text("Word", &Find("SlotRow")), "Do zestawu");
    Press("Round2");
    EXPECT_EQ(Denied.back(), "Umiejętność z drugiej ręki pasuje tylko do czwartego slotu.");
    Press("Round4");
    Frames(0.1);
    EXPECT_EQ(Sent<SetLoadoutMsg>(), 2);
    EXPECT_EQ(Loadout()[3], off);
}

TEST_F(SkillPagesTest, TheSkillsPageShowsSlotsAndLeadsOn) {
    auto hero = Testing::MidGame();
    hero.Equipped[static_cast<size_t>(Core::Items::EquipSlot::Offhand)] = 0;
    GoOnline(hero);
    Build();
    Page->Open(Online->Path());
    Frames(0.3);
    EXPECT_EQ(Sounds.back(), "page");
    EXPECT_EQ(Text("Rule4"), "brak");
    EXPECT_EQ(Text("Sub", &Find("Tab0")), "w dłoni");
    Press("Slot4");
    EXPECT_EQ(Toasts.back(), "Ultimate daje przedmiot w drugiej ręce.");
    Press("Slot0");
    EXPECT_EQ(Nav.Hops.back(), "ShowSkillCard " + Loadout()[0] + " 3");
    Press("TreeButton");
    EXPECT_EQ(Nav.Hops.back(), "ShowTree 3");
    // The sabre tab: another path's page, nothing pulses, the hint asks to take the weapon up.
    Press("Tab1");
    EXPECT_EQ(Page->Path(), WeaponPath::Sabre);
    EXPECT_NE(Text("Hint").find("załóż tę broń"), std::string::npos);
    EXPECT_EQ(Text("Number", &Find("MasterySeal")), "14");
    Press("Back");
    EXPECT_FALSE(Page->Visible());
    EXPECT_EQ(Nav.Hops.back(), "SkillsPageClosed");
}

TEST_F(SkillPagesTest, OfflineTheCardRefusesWithTheServersWords) {
    GoOffline();
    Build();
    OpenCard(SkillDB::HexShot().Id);
    Press("Plate");
    Press("Done");
    EXPECT_EQ(Denied.back(), Service::LocalGame::NeedsServer());
}

} // namespace
} // namespace Taluma::Game::Shell
