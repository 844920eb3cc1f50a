// Every id the content tables can hand the skin has a picture: skills, item bases, passive nodes,
// elixirs and rift rules, read from the tables themselves so that a new row without art fails.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "art/sprite_manifest.h"
#include "core/rules/combat/rift.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/alchemy.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/item_db.h"

namespace Taluma::Art::Tests {
namespace {

TEST(ContentArt, EveryTableRowHasItsPicture) {
    auto m = SpriteManifest::Load(std::filesystem::path(TALUMA_ART_DIR) / "manifest.json");
    ASSERT_TRUE(m);
    std::vector<std::string> keys;
    for (const Core::Combat::SkillDef* s : Core::Combat::SkillDB::All())
        keys.push_back(s->Id);
    for (const Core::Items::ItemBase& b : Core::Items::ItemDB::Bases())
        keys.push_back(b.Id);
    // The tree shows "node_" and the node id without its "p_".
    for (const Core::Game::PassiveNode& n : Core::Game::PassiveDB::All())
        keys.push_back("node_" + n.Id.substr(2));
    for (const Core::Game::ElixirDef& e : Core::Game::Alchemy::All())
        keys.push_back(e.Id);
    for (const auto& r : Core::Combat::RiftDB::Curses())
        keys.push_back("rift_" + r.Id);
    for (const auto& r : Core::Combat::RiftDB::Boons())
        keys.push_back("rift_" + r.Id);
    EXPECT_GE(keys.size(), 27u + 30u + 54u + 6u + 10u);
    for (const std::string& key : keys)
        EXPECT_NE(m->Find(key), nullptr) << key << " has no picture";
}

} // namespace
} // namespace Taluma::Art::Tests
