// A change that was stored is answered as stored: when the storage fails right after the
// commit, the reply still tells what was written, and a request never gets a second reply.
#include "core/rules/items/inventory.h"
#include "tests/server/market_fixture.h"

namespace Taluma::Server::Testing {
namespace {

// From the next commit on every statement fails, as if the disk went away at that moment.
void FailAfterNextCommit(World& w) {
    auto committed = std::make_shared<bool>(false);
    w.Server->Store().FailWhen([committed](std::string_view sql) {
        if (*committed)
            return true;
        *committed = sql == "COMMIT";
        return false;
    });
}

void Heal(World& w) {
    w.Server->Store().FailWhen(nullptr);
}

Options Premium() {
    auto o = World::FastOptions();
    o.Premium = true;
    o.StartDiamonds = 40;
    return o;
}

TEST(AfterCommit, AnEditAnswersWithThePremiumFlagOfTheAccount) {
    World w(Storage::InMemory(), Premium());
    Client c(w);
    c.Join("premium_editor", "Zapisany");
    FailAfterNextCommit(w);
    SetAutoSalvageMsg m;
    m.UpTo = 1;
    auto reply = c.Ask<CharacterMsg>(m);
    ASSERT_NE(reply, nullptr) << int(c.Error);
    EXPECT_TRUE(reply->Premium);
    EXPECT_EQ(reply->Character->AutoSalvage, 1);
    Heal(w);
    EXPECT_EQ(w.Server->Store().LoadCharacter(reply->Character->Id)->AutoSalvage, 1);
}

TEST(AfterCommit, EnteringAnswersOnceAndPushesTheWardrobe) {
    World w(Storage::InMemory(), Premium());
    Client c(w);
    c.Join("premium_enterer");
    CreateCharacterMsg create;
    create.Name = "Wchodzacy";
    auto made = c.Ask<CharacterCreatedMsg>(create);
    ASSERT_NE(made, nullptr);
    FailAfterNextCommit(w);
    EnterWorldMsg e;
    e.CharacterId = made->Character.Id;
    auto in = c.Ask<CharacterMsg>(e); // fails unless it is the one reply
    ASSERT_NE(in, nullptr) << int(c.Error);
    EXPECT_TRUE(in->Premium);
    auto wardrobe = c.Take<WardrobeMsg>();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(wardrobe->RequestId, 0);
    EXPECT_EQ(wardrobe->Diamonds, 40);
}

TEST(AfterCommit, AListedItemIsAmongTheOffersOfTheReply) {
    World w;
    Client c(w);
    c.Play("lister", Trader("Kupiec", 0, 1));
    const int32_t uid = c.Me.Inventory[0].Uid;
    FailAfterNextCommit(w);
    auto status = List(c, uid, 700);
    ASSERT_NE(status, nullptr) << int(c.Error);
    ASSERT_EQ(status->Mine.size(), 1u);
    EXPECT_EQ(status->Mine[0].Price, 700);
    EXPECT_EQ(Core::Items::Inventory::Find(*status->Character, uid), nullptr);
    Heal(w);
    EXPECT_EQ(w.Server->Store().ListingsOf(c.Me.Id).size(), 1u);
}

TEST(AfterCommit, ANewGuestIsSignedInWithTheTokenThatWasStored) {
    World w;
    Client c(w);
    c.Hello();
    FailAfterNextCommit(w);
    RegisterMsg r;
    r.User = "lucky_guest";
    r.Password = "password-lucky_guest";
    auto ok = c.Ask<AuthOkMsg>(r);
    ASSERT_NE(ok, nullptr) << int(c.Error);
    Heal(w);
    // A refusal here would have left a stored account that its guest can never reach again.
    Client again(w);
    again.Hello();
    ResumeMsg resume;
    resume.Token = ok->Token;
    EXPECT_NE(again.Ask<AuthOkMsg>(resume), nullptr) << int(again.Error);
}

TEST(AfterCommit, ADeletedCharacterIsGoneFromTheListOfTheReply) {
    World w;
    Client c(w);
    c.Join("deleter");
    std::vector<int32_t> ids;
    for (const char* name : {"Pierwszy", "Drugi"}) {
        CreateCharacterMsg create;
        create.Name = name;
        auto made = c.Ask<CharacterCreatedMsg>(create);
        ASSERT_NE(made, nullptr);
        ids.push_back(made->Character.Id);
    }
    FailAfterNextCommit(w);
    DeleteCharacterMsg d;
    d.CharacterId = ids[0];
    d.Name = "Pierwszy";
    auto list = c.Ask<CharactersMsg>(d);
    ASSERT_NE(list, nullptr) << int(c.Error);
    ASSERT_EQ(list->Characters.size(), 1u);
    EXPECT_EQ(list->Characters[0].Id, ids[1]);
}

} // namespace
} // namespace Taluma::Server::Testing
