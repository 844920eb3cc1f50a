// Every hero screen with a mid-game hero, in both languages, drawn to the captures folder at
// 1080 × 1920 for looking at, and every shown text checked by the audit.
#include <gtest/gtest.h>

#include "core/rules/items/legendary_db.h"
#include "core/text/loc.h"
#include "engine/render/batch2d.h"
#include "game/dev/hud_capture.h"
#include "game/dev/ui_audit.h"
#include "game/service/safe_prefs.h"
#include "game/shell/hero/bag_view.h"
#include "game/shell/hero/character_tab.h"
#include "game/shell/hero/item_card.h"
#include "game/shell/hero/sheet_view.h"
#include "game/shell/hero/stats_view.h"
#include "tests/game/shell/hero/hero_screens.h"

namespace Taluma::Game::Shell {
namespace {

using Core::Items::Affix;
using Core::Items::AffixKind;
using Core::Items::EquipSlot;
using Core::Items::Rarity;
using Testing::Own;
namespace Inv = Core::Items::Inventory;

class HeroCaptures : public Testing::HeroScreens, public ::testing::WithParamInterface<Core::Language> {
protected:
    void TearDown() override {
        Core::Loc::SetLanguage(Core::Language::Polish);
        HeroScreens::TearDown();
    }
    // A hero in the middle of the campaign: worn gear of several rarities, an upgraded weapon,
    // points to spend and a bag of loot.
    struct Cards {
        int32_t Hat = 0;   // an Epic hat for the head
        int32_t Ring = 0;  // a ring while both fingers are taken
        int32_t Sabre = 0; // a weapon of another path, with a legendary effect
        int32_t Band = 0;  // a ring above the hero's level
    };
    static Core::Game::CharacterState Hero(Cards& cards) {
        auto c = MidGame();
        c.UnspentPoints = 10;
        c.Xp = 4200;
        auto* gun = Inv::Find(c, c.Equipped[0]);
        gun->Rarity = Rarity::Rare;
        gun->Level = 22;
        gun->Upgrade = 4;
        gun->Affixes = {Affix{AffixKind::AtkPct, 6.2}, Affix{AffixKind::CritRating, 31}};
        c.Equipped[2] = Own(c, "bowler", Rarity::Uncommon, 20);
        c.Equipped[5] = Own(c, "boots_work", Rarity::Epic, 21);
        c.Equipped[6] = Own(c, "medallion", Rarity::Rare, 19);
        c.Equipped[7] = Own(c, "signet", Rarity::Uncommon, 18);
        c.Equipped[8] = Own(c, "band_brass", Rarity::Rare, 20);
        cards.Hat = Own(c, "bowler", Rarity::Epic, 23);
        auto* hat = Inv::Find(c, cards.Hat);
        hat->Affixes = {Affix{AffixKind::Hp, 120}, Affix{AffixKind::DamageFire, 9},
                        Affix{AffixKind::Dodge, 4}};
        Own(c, "work_gloves", Rarity::Rare, 24);
        cards.Band = Own(c, "band_brass", Rarity::Legendary, 30);
        Inv::Find(c, Own(c, "work_coat", Rarity::Common, 12))->Locked = true;
        Own(c, "revolver_officer", Rarity::Uncommon, 21);
        cards.Ring = Own(c, "signet", Rarity::Epic, 23);
        Inv::Find(c, cards.Ring)->Affixes = {Affix{AffixKind::CritRating, 40}};
        cards.Sabre = Own(c, "sabre_cavalry", Rarity::Legendary, 24);
        auto* sabre = Inv::Find(c, cards.Sabre);
        sabre->Effect = std::string(Core::Items::LegendaryDB::Executioner);
        sabre->Affixes = {Affix{AffixKind::AtkPct, 8}};
        return c;
    }
    void Capture(const std::string& name) {
        Step(1);
        const std::string lang(Core::Loc::Code());
        const auto path = std::filesystem::path(TALUMA_CAPTURE_DIR) / lang / ("hero_" + name + ".png");
        Dev::HudCapture::CaptureCanvas(Ui, *std::make_unique<Engine::Render::Batch2D>(), path, 1080, 1920);
        EXPECT_EQ(Dev::UiAudit::Texts(Ui.Root(), name), "") << lang;
    }
};

TEST_P(HeroCaptures, EveryScreen) {
    Core::Loc::SetLanguage(GetParam());
    Cards cards;
    auto hero = Hero(cards);
    PlayOnline(hero);
    // The last three items came after the bag was last closed: they carry the new dot, the
    // locked coat its padlock instead.
    Service::SafePrefs::SetInt(BagView::SeenKey(*Service->Character()), cards.Band);
    CharacterTab tab(Ctx);
    BagView bag(Ctx);
    StatsView stats(Ctx);
    ItemCard item(Ctx);
    SheetView sheet(Ctx);
    tab.Redraw(*Service->Character());
    tab.FitStage();
    Capture("character");
    bag.Open();
    Capture("bag");
    bag.Close();
    stats.Open();
    Press("Suggest");
    stats.Tick(1);
    Capture("stats");
    stats.Close();
    ASSERT_TRUE(item.OpenOwned(cards.Hat));
    item.Tick(1);
    Capture("item_bag");
    // Both fingers taken: the ring tabs, the chosen one in gold.
    ASSERT_TRUE(item.OpenOwned(cards.Ring));
    item.Tick(1);
    ASSERT_TRUE(item.TwoRings());
    Capture("item_rings");
    // Another path: the carried upgrade, the path and the legendary effect in the notes.
    ASSERT_TRUE(item.OpenOwned(cards.Sabre));
    item.Tick(1);
    Capture("item_notes");
    ASSERT_TRUE(item.OpenOwned(cards.Band));
    item.Tick(1);
    Capture("item_level");
    ASSERT_TRUE(item.OpenWorn(EquipSlot::Weapon));
    item.Tick(1);
    Capture("item_worn");
    item.Close();
    sheet.Open("atk");
    sheet.Tick(1);
    Capture("sheet");
}

// Offline: the path tabs in place of the buttons, and a card with its hint and no buttons.
TEST_P(HeroCaptures, OfflineScreens) {
    Core::Loc::SetLanguage(GetParam());
    PlayOffline();
    CharacterTab tab(Ctx);
    ItemCard item(Ctx);
    tab.Redraw(*Service->Character());
    tab.FitStage();
    Capture("character_offline");
    ASSERT_TRUE(item.OpenWorn(EquipSlot::Weapon));
    item.Tick(1);
    Capture("item_offline");
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroCaptures,
                         ::testing::Values(Core::Language::Polish, Core::Language::English));

} // namespace
} // namespace Taluma::Game::Shell
