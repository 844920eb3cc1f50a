// The online service's operations against the stand-in server with a prepared hero: the weapon
// a change of path puts on, what a salvage reports, what a chest claim unlocks, and the
// wardrobe and rift replies.
#include <algorithm>

#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/outfit_db.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "game/service/server_game.h"
#include "tests/game/net/fake_connection.h"
#include "tests/game/service/server_link.h"
#include "tests/game/service/service_fixture.h"

namespace Taluma::Game::Service {
namespace {

using namespace Core::Net;
using Core::Items::ItemState;
using Core::Items::Rarity;
using Testing::ServerLink;

Server::Options ShopOptions() {
    auto o = Server::Testing::World::FastOptions();
    o.Shop = true;
    o.StartDiamonds = 1000;
    return o;
}

class ServerOpsTest : public Testing::ServiceFixture {
protected:
    Server::Testing::World World{Server::Storage::InMemory(), ShopOptions()};
    std::shared_ptr<NetTest::FakeClock> Clock = std::make_shared<NetTest::FakeClock>();
    std::unique_ptr<Net::NetClient> Client;
    std::unique_ptr<ServerGame> Game;
    int Changed = 0;
    Engine::Subscription OnChanged;

    void Pump(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            Clock->Advance(0.02);
            Client->Update();
        }
    }
    // A guest signed in and playing the given hero, stored for its account.
    void Play(Core::Game::CharacterState hero) {
        Client = std::make_unique<Net::NetClient>(
            "ws://127.0.0.1:7780/ws",
            [this](const std::string& u) { return std::make_unique<ServerLink>(World, u); }, Clock);
        Game = std::make_unique<ServerGame>(*Client, Settings.get(), Secrets.get());
        OnChanged = Game->Changed.Subscribe([this] { ++Changed; });
        Client->Connect();
        Pump();
        const auto account = World.Server->Store().AccountByUser(Game->Account().value_or(""));
        ASSERT_TRUE(account);
        const int32_t id = World.Server->StoreCharacter(account->Id, std::move(hero));
        std::string why;
        Game->Enter(id, [&](const std::string& w) { why = w; });
        Pump();
        ASSERT_TRUE(Game->Character()) << why;
    }
    // A weapon of the path at a level and rarity, with the next uid of the hero.
    static int32_t Give(Core::Game::CharacterState& c, WeaponPath path, int32_t level, Rarity rarity) {
        for (const auto& base : Core::Items::ItemDB::Bases()) {
            if (base.Kind != Core::Items::ItemKind::Weapon || base.Path != static_cast<int32_t>(path))
                continue;
            ItemState item;
            item.Uid = c.NextItemUid++;
            item.Base = base.Id;
            item.Level = level;
            item.Rarity = rarity;
            c.Inventory.push_back(item);
            return item.Uid;
        }
        ADD_FAILURE() << "no weapon of the path";
        return 0;
    }
    static Core::Game::CharacterState Hero() {
        Core::Game::CharacterState c;
        c.Name = "Józefina";
        c.Level = 20;
        c.HighestStage = 25;
        Core::Items::Inventory::GiveStarterKit(c, WeaponPath::Firearm);
        return c;
    }
};

TEST_F(ServerOpsTest, APathChangeWearsTheBestUsableWeaponAndSalvageCountsFromTheAsking) {
    auto c = Hero();
    const int32_t low = Give(c, WeaponPath::Sabre, 12, Rarity::Legendary);
    const int32_t plain = Give(c, WeaponPath::Sabre, 15, Rarity::Rare);
    const int32_t rarer = Give(c, WeaponPath::Sabre, 15, Rarity::Epic);
    const int32_t later = Give(c, WeaponPath::Sabre, 15, Rarity::Epic);
    Give(c, WeaponPath::Sabre, 30, Rarity::Legendary); // above the hero's level
    Play(c);
    ASSERT_EQ(Game->Path(), WeaponPath::Firearm);
    EXPECT_TRUE(Game->HasPath(WeaponPath::Sabre));
    EXPECT_FALSE(Game->HasPath(WeaponPath::Blades));

    // A higher level beats rarity, a rarer one of the same level wins, and of two alike the
    // first in the bag.
    std::string why;
    Game->SetPath(WeaponPath::Sabre, [&](const std::string& w) { why = w; });
    Pump();
    ASSERT_TRUE(why.empty()) << why;
    EXPECT_EQ(Game->Path(), WeaponPath::Sabre);
    const auto* worn = Core::Items::Inventory::Worn(*Game->Character(), Core::Items::EquipSlot::Weapon);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Uid, rarer);

    // Two salvages asked in one frame: each reports what came in since it was asked, so the
    // second counts the first's materials too.
    const int64_t before = Game->Character()->Materials;
    std::vector<int64_t> gained;
    Game->Salvage(
        {low}, [&](const int64_t& m) { gained.push_back(m); }, nullptr);
    Game->Salvage(
        {plain, later}, [&](const int64_t& m) { gained.push_back(m); }, nullptr);
    Pump();
    ASSERT_EQ(gained.size(), 2u);
    EXPECT_GT(gained[0], 0);
    EXPECT_GT(gained[1], gained[0]);
    EXPECT_EQ(gained[1], Game->Character()->Materials - before);
}

TEST_F(ServerOpsTest, AClaimListsWhatItsMasteryOpenedAndTheWardrobeAndRiftRepliesAreKept) {
    auto c = Hero();
    // Firearm mastery 2, a full chest: the claim's experience raises it past the next unlock.
    c.PathMastery = Core::Game::Mastery::NewLevels();
    c.PathMastery[static_cast<size_t>(WeaponPath::Firearm)] = 2;
    c.Chest.FillingSinceMs = World.NowMs - 12 * 3600 * 1000LL;
    Play(c);
    std::optional<ChestReward> reward;
    Game->ClaimChest(
        false, [&](const ChestReward& r) { reward = r; }, nullptr);
    Pump();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->MasteryPath, WeaponPath::Firearm);
    ASSERT_GT(reward->MasteryGained, 0);
    EXPECT_EQ(reward->Mastery, Core::Game::Mastery::Of(*Game->Character(), WeaponPath::Firearm));
    const auto& pool = Core::Combat::SkillDB::Pool(static_cast<int32_t>(WeaponPath::Firearm));
    ASSERT_GE(pool.size(), 2u);
    ASSERT_FALSE(reward->Unlocked.empty());
    EXPECT_EQ(reward->Unlocked.front(), pool[1]->Name()); // opened at 3

    // A bought outfit changes the wardrobe and the diamonds, not the character.
    const auto character = Game->Character();
    const int changed = Changed;
    bool bought = false;
    std::string why;
    Game->BuyOutfit(
        "plague", [&] { bought = true; }, [&](const std::string& w) { why = w; });
    Pump();
    ASSERT_TRUE(bought) << why;
    EXPECT_EQ(Game->Diamonds(), 1000 - Core::Game::OutfitDB::ShopPrice);
    const auto owned = Game->Outfits();
    EXPECT_NE(std::find(owned.begin(), owned.end(), "plague"), owned.end());
    EXPECT_GT(Changed, changed);
    EXPECT_EQ(Game->Character(), character);

    // The rift status is kept before done runs.
    bool peeked = false;
    Game->PeekRift(
        [&](const RiftStatusMsg& s) {
            peeked = true;
            ASSERT_TRUE(Game->RiftStatus());
            EXPECT_EQ(Game->RiftStatus()->Day, s.Day);
            EXPECT_EQ(Game->RiftStatus()->TriesLeft, s.TriesLeft);
        },
        [&](const std::string& w) { why = w; });
    Pump();
    EXPECT_TRUE(peeked) << why;
}

} // namespace
} // namespace Taluma::Game::Service
