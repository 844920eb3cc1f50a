// Outfits belong to the account: bought in the shop, earned in fights, worn by any hero.
#include "core/rules/game/outfit_db.h"
#include "core/rules/items/inventory.h"
#include "tests/server/server_harness.h"

namespace Taluma::Server::Testing {
namespace {

TEST(Wardrobe, TheShopSellsForDiamondsOnlyWhenOpen) {
    {
        // Built with no options, this server keeps its shop closed, so the same "plague" order
        // that succeeds further down is refused here.
        World closed;
        Client c(closed);
        c.Join("no_shop", "Bezsklepu");
        BuyOutfitMsg b;
        b.Outfit = "plague";
        EXPECT_EQ(c.Refusal(b), ErrorCode::ShopClosed);
    }
    auto options = World::FastOptions();
    options.Shop = true;
    // One purchase at ShopPrice leaves exactly 100, which the balance check below relies on and
    // which is too little for a second outfit.
    options.StartDiamonds = Core::Game::OutfitDB::ShopPrice + 100;
    World w(Storage::InMemory(), options);
    Client c(w);
    c.Join("shopper", "Elegant");
    BuyOutfitMsg b;
    b.Outfit = "plague";
    auto bought = c.Ask<WardrobeMsg>(b);
    ASSERT_NE(bought, nullptr) << int(c.Error);
    EXPECT_EQ(bought->Diamonds, 100);
    ASSERT_EQ(bought->Outfits.size(), 1u);
    EXPECT_EQ(bought->Outfits[0], "plague");
    // With 100 diamonds left the account could not pay again either, so this answer also shows
    // that ownership is checked before the balance.
    EXPECT_EQ(c.Refusal(b), ErrorCode::AlreadyOwned);
    b.Outfit = "razor";
    EXPECT_EQ(c.Refusal(b), ErrorCode::NotEnoughDiamonds);

    SetOutfitMsg wear;
    wear.Outfit = "socialite";
    wear.Colors = Core::Array<int32_t>{-1, -1, -1, -1};
    // The account owns only "plague" at this point, so wearing anything else must fail.
    EXPECT_EQ(c.Refusal(wear), ErrorCode::OutfitLocked);
    wear.Outfit = "plague";
    auto worn = c.Ask<CharacterMsg>(wear);
    ASSERT_NE(worn, nullptr) << int(c.Error);
    EXPECT_EQ(worn->Character->Outfit, "plague");

    // Another hero of the account wears it too.
    ASSERT_NE(c.Ask<CharactersMsg>(LeaveWorldMsg()), nullptr);
    CreateCharacterMsg second;
    second.Name = "Drugi";
    auto made = c.Ask<CharacterCreatedMsg>(second);
    ASSERT_NE(made, nullptr);
    EnterWorldMsg e;
    e.CharacterId = made->Character.Id;
    ASSERT_NE(c.Ask<CharacterMsg>(e), nullptr);
    std::shared_ptr<WardrobeMsg> pushed;
    // Several wardrobe messages may be waiting; the loop takes them until none is left and keeps
    // the last. If none came, the pointer stays null and the next assertion stops the test.
    while (auto next = c.Take<WardrobeMsg>())
        pushed = next;
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->Outfits.size(), 1u);
    EXPECT_NE(c.Ask<CharacterMsg>(wear), nullptr);
}

TEST(Wardrobe, AWinThatEarnsAnOutfitNamesAndPushesIt) {
    World w;
    Client c(w);
    CharacterState hero;
    hero.Name = "Latarnik";
    Core::Items::Inventory::GiveStarterKit(hero, Core::Items::WeaponPath::Firearm);
    // The count starts at the threshold, so a single won fight is enough to earn the outfit.
    hero.Chronicle.RiftGolds = Core::Game::OutfitDB::LamplighterGolds;
    c.Play("lamp_owner", hero);
    StartStageMsg s;
    s.Stage = 1;
    ASSERT_NE(c.Ask<CombatStartMsg>(s), nullptr);
    // The fight must end within this half hour (1,800,000 ms), because its end message is taken
    // straight afterwards.
    w.Advance(30 * 60 * 1000);
    auto end = c.Take<CombatEndMsg>();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->Won);
    ASSERT_EQ(end->NewOutfits.size(), 1u);
    EXPECT_EQ(end->NewOutfits[0], "lamplighter");
    auto pushed = c.Take<WardrobeMsg>();
    ASSERT_NE(pushed, nullptr) << "pushed after the end";
    // Id 0 tells a push from a reply: the client never asked for its wardrobe here.
    EXPECT_EQ(pushed->RequestId, 0);
    ASSERT_EQ(pushed->Outfits.size(), 1u);
    // Reading the account from the store shows the outfit was recorded there and not merely
    // announced to the client.
    EXPECT_EQ(w.Server->Store().AccountByUser("lamp_owner")->Outfits,
              std::vector<std::string>{"lamplighter"});
}

} // namespace
} // namespace Taluma::Server::Testing
