// The character avatar swaps outfit models only when it must, keeps what the hands hold, dyes every
// time; the catalogs resolve ids and tiers as the screens expect.
#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/scene/mesh_renderer.h"
#include "game/avatar/character_avatar.h"
#include "tests/support/art_models.h"

using namespace Taluma::Engine::Scene;
using namespace Taluma::Game;
using Taluma::Core::Array;
using Hand = CharacterRig::Hand;

// Runs one avatar through a first outfit, a re-dye and a change of outfit. The order matters,
// since the first model's address and the gun placed in its hand are what the later checks compare
// with.
TEST(CharacterAvatar, SwapsOnlyOnChangeKeepsTheGunAndDyes) {
    Taluma::Testing::UseArtModels();
    World world;
    Node& self = world.Create("avatar");
    auto& avatar = self.Add<CharacterAvatar>();
    avatar.Catalog = &Outfits();
    // One number per dye slot: 5 is a colour of the palette, -1 asks for no dye, and 200 lies past
    // the end of the palette. Slot 3 gets 40, which is not checked below.
    avatar.Show("hunter", false, Array<int32_t>{5, -1, 200, 40});
    Node* first = avatar.Model();
    ASSERT_TRUE(first && avatar.Rig());
    // The figure's hand sockets are found by the names the game gives them.
    ASSERT_TRUE(avatar.Rig()->Socket(Hand::Right) && avatar.Rig()->Socket(Hand::Left));
    EXPECT_EQ(avatar.Rig()->Socket(Hand::Left)->Name, ModelNodes::LeftHandSocket);
    Node& gun = world.Create("Gun");
    avatar.Rig()->Hold(Hand::Right, &gun);
    EXPECT_EQ(gun.Parent(), avatar.Rig()->Socket(Hand::Right));

    auto* body = first->Find("Body")->Get<MeshRenderer>();
    // Alpha tells the two states apart: 1 marks a dyed slot, and white with alpha 0 marks an
    // undyed one.
    EXPECT_EQ(body->Properties.Dyes[0].a, 1);
    EXPECT_EQ(body->Properties.Dyes[1], glm::vec4(1, 1, 1, 0));
    EXPECT_EQ(body->Properties.Dyes[2], glm::vec4(1, 1, 1, 0)) << "out of the palette reads as undyed";
    // The same outfit and sex only re-dye.
    avatar.Show("hunter", false, Array<int32_t>{-1, 7, -1, -1});
    // The same address means the model was kept, so the body pointer taken above still reads live
    // dyes on the next lines.
    EXPECT_EQ(avatar.Model(), first);
    EXPECT_EQ(body->Properties.Dyes[0], glm::vec4(1, 1, 1, 0));
    EXPECT_EQ(body->Properties.Dyes[1].a, 1);
    EXPECT_EQ(avatar.Rig()->Held(Hand::Right), &gun);
    // Another outfit keeps the held gun in the new model's right hand.
    avatar.Show("plague", true, Array<int32_t>::Null());
    ASSERT_NE(avatar.Model(), first);
    EXPECT_EQ(avatar.Rig()->Held(Hand::Right), &gun);
    EXPECT_EQ(gun.Parent(), avatar.Rig()->Socket(Hand::Right));
    EXPECT_EQ(gun.LocalPosition(), glm::vec3(0));
    // Destruction waits for this flush. Before it, the gun's handle could still resolve even if
    // the gun had been queued to go together with the old model.
    world.FlushDestroyed();
    EXPECT_TRUE(gun.Handle().Get());
    // Holding another object destroys the one held before.
    Node& sabre = world.Create("Weapon");
    // The handle is taken before the swap because the gun reference is dead after the flush, while
    // a handle can still be asked and then gives null.
    NodeHandle gunHandle = gun.Handle();
    avatar.Rig()->Hold(Hand::Right, &sabre);
    world.FlushDestroyed();
    EXPECT_FALSE(gunHandle.Get());
    EXPECT_EQ(avatar.Rig()->Held(Hand::Right), &sabre);
}

TEST(CharacterAvatar, WithoutACatalogItWarnsAndShowsNothing) {
    World world;
    Node& self = world.Create("avatar");
    auto& avatar = self.Add<CharacterAvatar>();
    std::string warned;
    // The listener writes into the local string, so it is taken off again before that string goes
    // out of scope.
    Taluma::Engine::Log::SetListener([&](Taluma::Engine::Log::Level, std::string_view m) { warned = m; });
    avatar.Show("hunter", false, Array<int32_t>(4, -1));
    Taluma::Engine::Log::SetListener(nullptr);
    EXPECT_EQ(warned, "[Taluma] no outfit prefab for hunter");
    EXPECT_FALSE(avatar.Model());
}

TEST(Catalogs, OutfitsAndItemsResolveAsTheScreensExpect) {
    Taluma::Testing::UseArtModels();
    const OutfitCatalog& o = Outfits();
    // The female flag is passed on purpose: an unknown id ignores it and gives the Male model of
    // the first entry.
    EXPECT_EQ(o.Model("nobody", true), o.Entries.front().Male) << "an unknown outfit shows the first, male";
    const auto hunter =
        std::find_if(o.Entries.begin(), o.Entries.end(), [](auto& e) { return e.Id == "hunter"; });
    ASSERT_NE(hunter, o.Entries.end());
    EXPECT_EQ(o.Model("hunter", true), hunter->Female);
    // Guards the check above: if both sexes shared a model, it would pass even with the flag
    // ignored.
    EXPECT_NE(hunter->Female, hunter->Male);
    EXPECT_EQ(o.Portrait("hunter", true), "portrait_hunter_f");
    // Portraits have no fallback to the first entry as models do, so an unknown id gives an empty
    // name.
    EXPECT_EQ(o.Portrait("nobody", false), "");
    // With no entries there is no first outfit to fall back to, so the result is null.
    EXPECT_FALSE(OutfitCatalog{}.Model("hunter", false));

    const ItemCatalog& items = Items();
    EXPECT_TRUE(items.Model("revolver"));
    EXPECT_FALSE(items.Model(""));
    EXPECT_FALSE(items.Model("holster"));
    // The tiers of the first entry are compared with lookups by the id "revolver", so the revolver
    // has to stay first in the item list.
    const auto& tiers = items.Entries.front().Tiers;
    ASSERT_EQ(tiers.size(), 3u);
    // A tier past the end takes the last look: 5 with three tiers gives index 2. Tier 1 gives
    // index 1, and tier 0 gives no look at all instead of index 0.
    EXPECT_EQ(items.Look("revolver", 5), tiers[2]);
    EXPECT_EQ(items.Look("revolver", 1), tiers[1]);
    EXPECT_FALSE(items.Look("revolver", 0));
    EXPECT_FALSE(items.Look("", 2));
    // An item with an empty tier list has no last look to clamp to, so even tier 1 gives nothing.
    ItemCatalog bare{{{"stick", nullptr, {}}}};
    EXPECT_FALSE(bare.Look("stick", 1));
}
