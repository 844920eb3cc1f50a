// The catalogues the art fills for the game: one entry for each outfit, weapon and enemy, and
// prefabs that place what the game then looks for under the names it gives.
#include <gtest/gtest.h>

#include "art/models/catalogs.h"
#include "art/models/enemies.h"
#include "art/models/outfits.h"
#include "art/models/weapons.h"
#include "core/rules/combat/enemy_def.h"
#include "engine/scene/animator.h"
#include "engine/scene/mesh_renderer.h"

using namespace Taluma::Art::Models;
using namespace Taluma::Engine::Scene;
namespace Nodes = Taluma::Game::ModelNodes;

TEST(Catalogs, EveryModelIsListedAndPlacesWhatTheGameFinds) {
    const Taluma::Game::ModelCatalogs c = Catalogs();
    ASSERT_EQ(c.Outfits.Entries.size(), OutfitIds().size());
    EXPECT_EQ(c.Items.Entries.size(), WeaponKeys().size());
    ASSERT_EQ(c.Enemies.Entries.size(), EnemyKeys().size());
    World world;

    // An outfit: the root named as asked, with its animator and both hand sockets.
    const auto& hunter = c.Outfits.Entries.front();
    ASSERT_TRUE(hunter.Male && hunter.Female);
    EXPECT_EQ(hunter.Male->Name(), OutfitFigure(hunter.Id, false)->Body->Name);
    Node& hero = hunter.Female->Spawn(world, "Hero");
    EXPECT_EQ(hero.Name, "Hero");
    EXPECT_TRUE(hero.Get<Animator>());
    EXPECT_TRUE(hero.FindDeep(Nodes::RightHandSocket) && hero.FindDeep(Nodes::LeftHandSocket));

    // A weapon: its own node with its markers, placed under the given parent.
    auto revolver = c.Items.Model("revolver");
    ASSERT_TRUE(revolver);
    EXPECT_EQ(revolver->Name(), "Gun");
    Node& gun = revolver->Spawn(world, revolver->Name(), hero.FindDeep(Nodes::RightHandSocket));
    EXPECT_EQ(gun.Parent()->Name, Nodes::RightHandSocket);
    EXPECT_TRUE(gun.Get<MeshRenderer>() && gun.Find("Muzzle"));
    EXPECT_EQ(revolver->Spawn(world, "Spare").Name, "Spare");

    // An enemy, here the seal that spins by its named node; a key with no model places nothing.
    auto seal = c.Enemies.Model("mist_seal");
    ASSERT_TRUE(seal);
    Node& placed = seal->Spawn(world, "Seal#1");
    EXPECT_EQ(placed.Name, "Seal#1");
    EXPECT_TRUE(placed.Find(Nodes::Seal));
    EXPECT_FALSE(c.Enemies.Model("nobody"));
    Node& none = EnemyPrefab("nobody")->Spawn(world, "Empty");
    EXPECT_EQ(none.Name, "Empty");
    EXPECT_TRUE(none.Children().empty());
}

// A fight shows every enemy of the rules' table by its model key; one without a figure would
// stand in as another's.
TEST(Catalogs, EveryEnemyOfTheTableHasItsFigure) {
    const Taluma::Game::ModelCatalogs c = Catalogs();
    for (const auto& [id, def] : Taluma::Core::Combat::EnemyDB::All())
        EXPECT_TRUE(c.Enemies.Model(def->Model)) << id << " wants the model " << def->Model;
}
