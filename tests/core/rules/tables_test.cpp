// The item-side tables hold their counts, and every id one table names resolves in another.
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

#include "core/rules/combat/enemy_def.h"
#include "core/rules/game/alchemy.h"
#include "core/rules/game/error_code.h"
#include "core/rules/game/lore.h"
#include "core/rules/game/outfit_db.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/game/quests.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/items/item_db.h"
#include "core/rules/items/legendary_db.h"
#include "core/text/loc.h"

using namespace Taluma::Core;

// Guards the content tables for items, affixes, legendaries, passives and outfits against
// accidental changes. The first test fixes their sizes and follows ids from one table into
// another; the second asks for the shown names and texts in English and looks at which lookups Loc
// reports as missing. Adding content therefore means updating the counts here and supplying the
// English rows.
TEST(Tables, CountsAndCrossReferences) {
    EXPECT_EQ(Items::ItemDB::Bases().size(), 30u);
    int affixes = 0;
    for (int k = 0; k < Items::AffixKindCount; ++k)
        affixes += Items::AffixDB::Get(static_cast<Items::AffixKind>(k)) != nullptr;
    EXPECT_EQ(affixes, 32);
    EXPECT_EQ(Items::LegendaryDB::Effects().size(), 10u);
    EXPECT_EQ(Game::PassiveDB::All().size(), 54u);
    EXPECT_EQ(Game::OutfitDB::All().size(), 13u);
    EXPECT_EQ(Game::ErrorCodeCount, 62);
    // With 62 codes and this one at 61, inserting a code ahead of it shifts its number and fails
    // the check.
    EXPECT_EQ(static_cast<int>(Game::ErrorCode::ShopClosed), 61);

    // One set is shared by bases, outfits and passives, so an id may not repeat across them
    // either. Outfits get a prefix and may therefore reuse an id from the other two.
    std::set<std::string> ids;
    for (const Items::ItemBase& b : Items::ItemDB::Bases())
        EXPECT_TRUE(ids.insert(b.Id).second) << b.Id;
    for (const Game::OutfitDef& o : Game::OutfitDB::All())
        EXPECT_TRUE(ids.insert("outfit:" + o.Id).second) << o.Id;
    for (const Game::PassiveNode& n : Game::PassiveDB::All()) {
        EXPECT_TRUE(ids.insert(n.Id).second) << n.Id;
        // Only this kind of node refers to an affix, so only here must the lookup succeed.
        if (n.Kind == Game::PassiveKind::Affix) {
            EXPECT_NE(Items::AffixDB::Get(n.Affix), nullptr) << n.Id;
        }
    }
    // Each legendary effect can be rolled on some base.
    for (const Items::LegendaryEffect& e : Items::LegendaryDB::Effects()) {
        // Candidates are compared by address, so For must return pointers to the entries of
        // Effects() and not to copies.
        bool rollable = false;
        for (const Items::ItemBase& b : Items::ItemDB::Bases())
            for (const Items::LegendaryEffect* candidate : Items::LegendaryDB::For(&b))
                rollable = rollable || candidate == &e;
        EXPECT_TRUE(rollable) << e.Id;
    }
    // The named enemies with an epithet are enemies of the table.
    int epithets = 0;
    for (const auto& entry : Combat::EnemyDB::All())
        epithets += Game::Lore::Epithet(entry.first).has_value();
    EXPECT_EQ(epithets, 24);
}

TEST(Tables, EveryShownNameHasAnEnglishRow) {
    Loc::SetLanguage(Language::English);
    // A copy, because the set of missing rows grows as texts are requested. Subtracting it later
    // leaves only what this test added.
    const std::set<std::string> before = Loc::Missing();
    // The returned names are discarded; the calls matter for the misses they record.
    for (const Items::ItemBase& b : Items::ItemDB::Bases())
        (void)b.Name();
    // Each kind below AffixKindCount needs a row, as the result is used without a null check.
    for (int k = 0; k < Items::AffixKindCount; ++k)
        (void)Items::AffixDB::Get(static_cast<Items::AffixKind>(k))->Name();
    for (const Items::LegendaryEffect& e : Items::LegendaryDB::Effects()) {
        (void)e.Name();
        (void)e.Text();
    }
    for (const Game::PassiveNode& n : Game::PassiveDB::All()) {
        (void)n.Name();
        (void)n.Text();
    }
    for (Items::WeaponPath p : Items::ItemDB::PlayablePaths)
        for (int b = 0; b < Game::PassiveDB::Branches; ++b)
            (void)Game::PassiveDB::BranchName(p, b);
    for (const Game::OutfitDef& o : Game::OutfitDB::All()) {
        (void)o.Name();
        (void)o.NameF();
    }
    for (const Game::ElixirDef& e : Game::Alchemy::All()) {
        (void)e.Name();
        (void)e.Effect();
        (void)e.Against();
    }
    for (const Game::QuestDef& q : Game::QuestDB::All()) {
        (void)q.Name();
        (void)q.Text();
    }
    for (int i = 0; i < Game::Lore::PageCount; ++i) {
        (void)Game::Lore::Page(i)->Clue();
        (void)Game::Lore::Page(i)->Letter();
    }
    (void)Game::Lore::Signature();
    // Taken before switching back, and the language is restored before the final check so that a
    // failure cannot leave English set.
    const std::set<std::string> after = Loc::Missing();
    Loc::SetLanguage(Language::Polish);
    std::vector<std::string> missing;
    // Both inputs must be sorted, which std::set guarantees.
    std::ranges::set_difference(after, before, std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " missing, first: " << (missing.empty() ? "" : missing[0]);
}
