// Tables and memos are built once, whichever thread asks first, and read the same from both.
#include <gtest/gtest.h>
#include <thread>

#include "core/rules/game/mastery.h"
#include "core/rules/game/outfit_db.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/game/quests.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/items/item_db.h"
#include "core/rules/items/legendary_db.h"

using namespace Taluma::Core;

namespace {

// A digest of what one reader sees; two readers must see the same.
int64_t Read() {
    int64_t sum = 0;
    for (int level = 41; level <= 59; ++level) // levels no other test asks the memo for
        sum += Game::Mastery::AtLevel(level);
    sum += static_cast<int64_t>(Items::ItemDB::Bases().size()) * 1000;
    sum += static_cast<int64_t>(Items::AffixDB::For(Items::ItemKind::Ring).size()) * 100000;
    sum += static_cast<int64_t>(Items::LegendaryDB::Effects().size());
    sum += static_cast<int64_t>(Game::PassiveDB::All().size()) * 10;
    sum += static_cast<int64_t>(Game::OutfitDB::All().size()) * 7;
    sum += static_cast<int64_t>(Game::QuestDB::All().size()) * 3;
    return sum;
}

} // namespace

TEST(Tables, TwoReadersSeeTheSame) {
    int64_t a = 0;
    int64_t b = 0;
    std::thread first([&] { a = Read(); });
    std::thread second([&] { b = Read(); });
    first.join();
    second.join();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, Read());
}
