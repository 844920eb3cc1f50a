// Characters: names, the limit, entering with its repairs and pushes, leaving and deleting.
#include "core/rules/items/inventory.h"
#include "server/names.h"
#include "tests/server/server_harness.h"

namespace Taluma::Server::Testing {
namespace {

TEST(Names, CharacterNamesCountCharacters) {
    struct Case {
        const char* Name;
        bool Valid;
    };
    // The limits are 3 and 16 characters, not bytes: "Źdźbło Żółte Ćma" is 16 characters in 23
    // bytes of UTF-8 and passes, while the 17 letters of "Siedemnaścieliter" don't. The last row
    // but one ends in a UTF-8 lead byte with nothing after it, so broken text is refused too.
    const Case cases[] = {
        {"Józefina", true},           {"Ala", true},      {"Zbigniew Łęcki", true},
        {"Źdźbło Żółte Ćma", true},   {"Al", false},      {"Szesnaścieliterr", true},
        {"Siedemnaścieliter", false}, {" Ala", false},    {"Ala ", false},
        {"Ala  Ma", false},           {"R2D2", false},    {"Ala_Ma", false},
        {"\xff\xfe\xfd", false},      {"Ala\xc3", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names::ValidCharacter(c.Name), c.Valid) << c.Name;
    // The key folds case for Polish letters as well as ASCII ones. Two spellings with one key
    // count as one name, which is why "JÓZEFINA" is NameTaken in the next test.
    EXPECT_EQ(Names::Key("JÓZEFINA Łęcka"), Names::Key("józefina łęcka"));
    // Account names follow other rules: digits and the underscore pass here, though "R2D2" and
    // "Ala_Ma" are refused above.
    EXPECT_TRUE(Names::ValidUser("gosc_123456"));
    EXPECT_FALSE(Names::ValidUser("gość_12"));
}

TEST(Characters, CreateEnterAndTheLimitOfThree) {
    World w;
    Client c(w);
    c.Join("three_heroes");
    // One message is reused for every attempt, so a field set earlier stays set until it is
    // overwritten.
    CreateCharacterMsg m;
    m.Name = "Józefina";
    m.Female = true;
    auto made = c.Ask<CharacterCreatedMsg>(m);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Character.Name, "Józefina");
    EXPECT_TRUE(made->Character.Female);
    m.Name = "JÓZEFINA";
    EXPECT_EQ(c.Refusal(m), ErrorCode::NameTaken);
    // Two characters but three bytes: a check that counted bytes would let it through.
    m.Name = "Jó";
    EXPECT_EQ(c.Refusal(m), ErrorCode::NameInvalid);
    m.Name = "Bartosz";
    m.Weapon = Core::Items::WeaponPath::Occult; // not a playable path
    EXPECT_EQ(c.Refusal(m), ErrorCode::BadRequest);
    // The name is still "Bartosz", so this also proves that the refused attempt did not reserve
    // it.
    m.Weapon = Core::Items::WeaponPath::Sabre;
    ASSERT_NE(c.Ask<CharacterCreatedMsg>(m), nullptr);
    m.Name = "Celina";
    ASSERT_NE(c.Ask<CharacterCreatedMsg>(m), nullptr);
    // Józefina, Bartosz and Celina fill the three places; the refused attempts in between took
    // none.
    m.Name = "Dorota";
    EXPECT_EQ(c.Refusal(m), ErrorCode::TooManyCharacters);

    EnterWorldMsg e;
    e.CharacterId = made->Character.Id;
    // Messages from creation are already in the inbox, so the order of the reply and the push is
    // checked from this index on.
    const size_t before = c.Inbox().size();
    auto in = c.Ask<CharacterMsg>(e);
    ASSERT_NE(in, nullptr);
    ASSERT_TRUE(in->Character);
    EXPECT_EQ(in->ServerTimeMs, w.NowMs);
    // The starter kit is worn, the chest fills from creation.
    EXPECT_NE(Core::Items::Inventory::WornUid(*in->Character, Core::Items::EquipSlot::Weapon), 0);
    EXPECT_EQ(in->Character->Chest.FillingSinceMs, w.NowMs);
    // The reply comes first, then the wardrobe the client never asks for.
    ASSERT_EQ(c.Inbox().size(), before + 2);
    EXPECT_NE(dynamic_cast<CharacterMsg*>(c.Inbox()[before].get()), nullptr);
    auto wardrobe = std::dynamic_pointer_cast<WardrobeMsg>(c.Inbox()[before + 1]);
    ASSERT_NE(wardrobe, nullptr);
    // Id 0 marks a message that answers no request.
    EXPECT_EQ(wardrobe->RequestId, 0);

    auto list = c.Ask<CharactersMsg>(LeaveWorldMsg());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Characters.size(), 3u);
    // Leaving ends play on this connection but not the login, so an edit is refused for want of a
    // character, not with NotLoggedIn.
    EXPECT_EQ(c.Refusal(EquipBestMsg()), ErrorCode::NoCharacter);
}

TEST(Characters, OwnershipIsCheckedOnEveryId) {
    World w;
    Client anna(w);
    anna.Join("anna_account", "Anna");
    const int32_t annaId = anna.Latest().Id;
    Client bob(w);
    bob.Join("bob_account", "Bob");
    EnterWorldMsg e;
    e.CharacterId = annaId;
    EXPECT_EQ(bob.Refusal(e), ErrorCode::NoCharacter);
    DeleteCharacterMsg d;
    d.CharacterId = annaId;
    // The name is the right one, so the refusal can only come from the ownership check, not from a
    // name mismatch.
    d.Name = "Anna";
    EXPECT_EQ(bob.Refusal(d), ErrorCode::NoCharacter);
    // Bob's uids never reach Anna's items.
    const auto annaWeapon = Core::Items::Inventory::WornUid(anna.Latest(), Core::Items::EquipSlot::Weapon);
    LockItemMsg lock;
    lock.Uid = annaWeapon + 1000;
    lock.Locked = true;
    EXPECT_EQ(bob.Refusal(lock), ErrorCode::ItemNotFound);
}

TEST(Characters, AnotherDeviceTakesTheCharacterOver) {
    World w;
    Client first(w);
    first.Join("two_phones", "Marta");
    const int32_t id = first.Latest().Id;
    Client second(w);
    second.Hello();
    ResumeMsg r;
    r.Token = first.Token;
    ASSERT_NE(second.Ask<AuthOkMsg>(r), nullptr);
    // The second connection is signed in to the same account but has not entered. Deleting is
    // refused while the first one plays, whereas entering takes the character over and closes the
    // first connection.
    DeleteCharacterMsg d;
    d.CharacterId = id;
    d.Name = "Marta";
    EXPECT_EQ(second.Refusal(d), ErrorCode::CharacterInUse);
    EnterWorldMsg e;
    e.CharacterId = id;
    ASSERT_NE(second.Ask<CharacterMsg>(e), nullptr);
    auto kick = first.Kick();
    ASSERT_NE(kick, nullptr);
    EXPECT_EQ(kick->Reason, KickReason::LoggedInElsewhere);
    EXPECT_TRUE(first.Closed());
}

TEST(Characters, DeletingNeedsTheNameAndAccountsCanGo) {
    World w;
    Client c(w);
    c.Join("leaving_soon", "Wiktor");
    const int32_t id = c.Latest().Id;
    ASSERT_NE(c.Ask<CharactersMsg>(LeaveWorldMsg()), nullptr);
    DeleteCharacterMsg d;
    d.CharacterId = id;
    d.Name = "wiktr";
    EXPECT_EQ(c.Refusal(d), ErrorCode::NameMismatch);
    // A name of blanks must not pass as a match once its spaces are trimmed.
    d.Name = " ";
    EXPECT_EQ(c.Refusal(d), ErrorCode::NameMismatch);
    // Outer spaces and case are ignored, so this matches "Wiktor"; "wiktr" failed because a letter
    // is left out.
    d.Name = "  wIKTOR ";
    auto left = c.Ask<CharactersMsg>(d);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->Characters.empty());

    DeleteAccountMsg del;
    del.User = "someone_else";
    EXPECT_EQ(c.Refusal(del), ErrorCode::BadRequest);
    del.User = "leaving_soon";
    ASSERT_NE(c.Ask<AccountDeletedMsg>(del), nullptr);
    // The socket stays open, signed out; the token is gone with the account.
    EXPECT_FALSE(c.Closed());
    EXPECT_EQ(c.Refusal(CreateCharacterMsg()), ErrorCode::NotLoggedIn);
    ResumeMsg r;
    r.Token = c.Token;
    EXPECT_EQ(c.Refusal(r), ErrorCode::SessionExpired);
    // Deleting the account frees its name at once, and the same connection can register again
    // without a new Hello.
    RegisterMsg again;
    again.User = "leaving_soon";
    again.Password = "a-new-password";
    EXPECT_NE(c.Ask<AuthOkMsg>(again), nullptr);
}

} // namespace
} // namespace Taluma::Server::Testing

namespace Taluma::Server::Testing {
namespace {

TEST(Edits, ARuleRefusalChangesNothingAndASuccessIsStored) {
    World w;
    Client c(w);
    c.Join("gear_fan", "Gerwazy");
    const auto fresh = c.Latest();
    EXPECT_EQ(c.Refusal(EquipBestMsg()), ErrorCode::NothingBetter);
    AllocateStatsMsg tooMany;
    tooMany.Points = Core::Array<int32_t>{100, 0, 0, 0, 0, 0};
    EXPECT_EQ(c.Refusal(tooMany), ErrorCode::NotEnoughPoints);
    // Comparing the encoded messages covers every field the wire carries, so a stray change shows
    // up without a list of fields here.
    CharacterMsg a, b;
    a.Character = fresh;
    b.Character = w.Server->Store().LoadCharacter(fresh.Id);
    EXPECT_EQ(Wire::Encode(a), Wire::Encode(b)) << "a refusal changes nothing";

    LockItemMsg lock;
    lock.Uid = Core::Items::Inventory::WornUid(fresh, Core::Items::EquipSlot::Weapon);
    lock.Locked = true;
    auto locked = c.Ask<CharacterMsg>(lock);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Core::Items::Inventory::Find(*locked->Character, lock.Uid)->Locked);
    // The reply alone could come from memory; loading the character again proves that the lock
    // reached the store.
    EXPECT_TRUE(Core::Items::Inventory::Find(*w.Server->Store().LoadCharacter(fresh.Id), lock.Uid)->Locked);
}

TEST(Edits, TheDaysQuestsAreDrawnBeforeAChange) {
    World w;
    Client c(w);
    CharacterState hero;
    hero.Name = "Zlecenia";
    hero.HighestStage = 10;
    Core::Items::Inventory::GiveStarterKit(hero, Core::Items::WeaponPath::Sabre);
    c.Play("quest_taker", hero);
    // This edit has nothing to do with quests, so the ones in its reply must come from the draw
    // made before the change.
    SetAutoSalvageMsg m;
    m.UpTo = 0;
    auto changed = c.Ask<CharacterMsg>(m);
    ASSERT_NE(changed, nullptr) << int(c.Error);
    // The day is a whole number of 86400000 ms days: a clock at 90000000 gives day 1, as the
    // division drops the rest.
    EXPECT_EQ(changed->Character->Quests.Day, static_cast<int32_t>(w.NowMs / 86400000));
    EXPECT_FALSE(changed->Character->Quests.Quests.empty());
    QuestClaimMsg claim;
    claim.Id = changed->Character->Quests.Quests[0].Id;
    EXPECT_EQ(c.Refusal(claim), ErrorCode::NothingToClaim) << "not done yet";
    QuestRerollMsg swap;
    // The refused claim left the quest in its place, so the same id can still be swapped.
    swap.Id = claim.Id;
    auto swapped = c.Ask<CharacterMsg>(swap);
    ASSERT_NE(swapped, nullptr) << int(c.Error);
    // The id is taken from the new list, since the swapped quest may no longer be there. With a
    // quest that exists, the refusal comes from the daily limit and not from an unknown id.
    swap.Id = swapped->Character->Quests.Quests.back().Id;
    EXPECT_EQ(c.Refusal(swap), ErrorCode::DailyLimitReached) << "one swap a day";
}

} // namespace
} // namespace Taluma::Server::Testing
