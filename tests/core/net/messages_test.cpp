// Every message survives the wire, and a character copy is whole and independent.
#include <gtest/gtest.h>
#include <set>

#include "core/net/character_copy.h"
#include "core/net/messages.h"
#include "core/net/wire.h"
#include "tests/core/net/sample_character.h"
#include "tests/core/net/wire_test_util.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Net;

// Sends messages through Encode and Decode and compares what comes back with what went in. The
// template takes its types from the AllMessages list, so a message added there is tested without
// further code, though the expected count has to follow. The other tests fill single messages to
// check nested and absent parts, and the last one checks that a character copy shares nothing with
// its source.
template <class... M>
static void EachMessageRoundTrips(MessageList<M...>) {
    std::set<uint16_t> ids;
    (
        [&] {
            const auto bytes = Wire::Encode(M{});
            // The first two bytes are the type id, low byte first: 2C 00 is 44.
            const uint16_t id = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
            EXPECT_EQ(id, Wire::TypeIdOf(M::WireName));
            ids.insert(id);
            auto decoded = Wire::Decode(bytes);
            // A failed ASSERT returns from this lambda alone, so the fold still goes on to the
            // remaining message types.
            ASSERT_NE(dynamic_cast<M*>(decoded.get()), nullptr) << M::WireName;
            // Comparing the bytes of a second encoding needs no equality operator on the message
            // types.
            EXPECT_EQ(Wire::Encode(*decoded), bytes) << M::WireName;
        }(),
        ...);
    // Together the three checks leave no gap and no duplicate: 69 different ids between 1 and 69
    // must be exactly 1 to 69.
    EXPECT_EQ(ids.size(), 69u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 69);
}

TEST(Messages, EveryMessageRoundTrips) {
    EachMessageRoundTrips(AllMessages{});
}

TEST(Messages, AFullCharacterComesBackEqual) {
    CharacterMsg message;
    message.Character = WireTest::FullCharacter();
    // The sample leaves this Effect null, as 3 % 5 is not 4. Making it empty puts both kinds in
    // one bag: item 0 null, item 3 empty.
    message.Character->Inventory[3].Effect = "";
    message.Character->StageMarks.SetNull();
    message.Premium = true;
    message.RequestId = 12;
    message.ServerTimeMs = 1700000000123;
    const auto bytes = Wire::Encode(message);
    auto decoded = Wire::Decode(bytes);
    // A cast to a reference throws on the wrong type, which fails the test without a null check.
    auto& back = dynamic_cast<CharacterMsg&>(*decoded);
    ASSERT_TRUE(back.Character.has_value());
    EXPECT_EQ(*back.Character, *message.Character);
    EXPECT_TRUE(back.Character->StageMarks.IsNull());
    EXPECT_TRUE(back.Character->Inventory[0].Effect.IsNull());
    EXPECT_FALSE(back.Character->Inventory[3].Effect.IsNull());
    EXPECT_EQ(back.RequestId, 12);
    EXPECT_EQ(Wire::Encode(back), bytes);

    CharacterMsg none;
    EXPECT_FALSE(dynamic_cast<CharacterMsg&>(*Wire::Decode(Wire::Encode(none))).Character.has_value());
}

TEST(Messages, CombatEndCarriesTheRiftNested) {
    CombatEndMsg end;
    end.Won = true;
    // Rift and its Status are both optional, so each has to be created before its fields are set.
    end.Rift.emplace();
    end.Rift->Medal = Combat::RiftMedal::Gold;
    end.Rift->Status.emplace();
    end.Rift->Status->Top.push_back({37, "Ala", Items::WeaponPath::Blades, 1, 1500, true});
    auto decoded = Wire::Decode(Wire::Encode(end));
    const auto& back = dynamic_cast<CombatEndMsg&>(*decoded);
    ASSERT_TRUE(back.Rift && back.Rift->Status);
    EXPECT_EQ(back.Rift->Medal, Combat::RiftMedal::Gold);
    EXPECT_EQ(back.Rift->Status->Top, end.Rift->Status->Top);
    EXPECT_FALSE(back.Character.has_value());
}

TEST(CharacterCopy, IsWholeAndIndependent) {
    const Game::CharacterState original = WireTest::FullCharacter(5);
    Game::CharacterState copy = CharacterCopy::Of(original);
    EXPECT_EQ(copy, original);
    // The changes reach three depths: a value inside an item's affix list, the length of the bag,
    // and a text. A copy that shared any of these would alter the original.
    copy.Inventory[0].Affixes[0].Value = 99;
    copy.Inventory.pop_back();
    copy.Name = "Inna";
    EXPECT_EQ(original.Inventory.size(), 5u);
    // The sample gives the first affix of item 0 the value 0.125 * 0, which is 0.
    EXPECT_EQ(original.Inventory[0].Affixes[0].Value, 0);
    EXPECT_EQ(original.Name, "Łucja z Portu");

    // The cast gives the null a type, which picks the pointer overload; that one returns an empty
    // optional for null.
    EXPECT_FALSE(CharacterCopy::Of(static_cast<const Game::CharacterState*>(nullptr)).has_value());
    const Items::ItemState item = original.Inventory[2];
    EXPECT_EQ(CharacterCopy::Of(&item)->Uid, item.Uid);
}
