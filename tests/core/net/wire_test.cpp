// The byte layout of messages: the documented examples, null against empty, limits and errors.
#include <gtest/gtest.h>

#include "core/net/messages.h"
#include "tests/core/net/wire_test_util.h"

using namespace Taluma::Core;
using namespace Taluma::Core::Net;
using namespace WireTest;

// Pins the wire format byte by byte, so that a change to the layout fails here before it reaches a
// peer. Tests either compare encoded messages with written hex or decode handmade bytes and look
// at the fields or the error text. RoundTrip does both directions for one message and hands back
// the typed result, or records a failure and returns null when another type came out. Fields are
// written in the order of their names after a two-byte type id.
template <class T>
static std::unique_ptr<T> RoundTrip(const NetMessage& message) {
    auto decoded = Wire::Decode(Wire::Encode(message));
    if (dynamic_cast<T*>(decoded.get()) == nullptr) {
        ADD_FAILURE() << "decoded as another message";
        return nullptr;
    }
    // The type was checked above, so the static cast holds. Ownership leaves decoded only here; on
    // the failure path it still frees the message.
    return std::unique_ptr<T>(static_cast<T*>(decoded.release()));
}

TEST(Wire, DocumentedExamples) {
    PingMsg ping;
    ping.ClientTimeMs = 1700000000000;
    ping.RequestId = 7;
    // 2C 00 is the type id 44, then come eight bytes of ClientTimeMs and four of RequestId, each
    // with the low byte first.
    EXPECT_EQ(Hex(Wire::Encode(ping)), "2C 00 00 68 E5 CF 8B 01 00 00 07 00 00 00");

    HelloMsg hello;
    hello.Build = 42;
    hello.Fingerprint = -5;
    hello.Language = "pl";
    hello.Platform = "Android";
    // After the id, 2A is Build 42 and FB FF FF FF is Fingerprint -5. A text is a presence byte, a
    // length and its bytes, so "pl" becomes 01 02 70 6C.
    EXPECT_EQ(Hex(Wire::Encode(hello)),
              "01 00 2A 00 00 00 FB FF FF FF 01 02 70 6C 01 07 41 6E 64 72 6F 69 64");

    // The length counts bytes, not characters.
    ResumeMsg resume;
    // Four characters but seven bytes, as three of the letters take two bytes each in UTF-8.
    resume.Token = "Łódź";
    EXPECT_EQ(Hex(Wire::Encode(resume)), "34 00 00 00 00 00 01 07 C5 81 C3 B3 64 C5 BA");

    // A null message is the id 0 with no body, and it decodes to null again.
    EXPECT_EQ(Hex(Wire::Encode(nullptr)), "00 00");
    EXPECT_EQ(Wire::Decode(Hex("00 00")), nullptr);
}

TEST(Wire, InheritedRequestIdTakesItsPlaceByName) {
    AuthOkMsg ok;
    ok.Characters = List<Game::CharacterSummary>::Null();
    ok.Google = true;
    ok.RequestId = 9;
    ok.Token = Text::Null();
    ok.User = "";
    // Characters, Google, RequestId, Token, User.
    EXPECT_EQ(Hex(Wire::Encode(ok)), "06 00 FF FF FF FF 01 09 00 00 00 00 01 00");
}

TEST(Wire, TypeIdsFollowTheNames) {
    // After the first two, ids rise with the names, so a new message in the middle would move
    // those behind it. An unknown name gives 0, the id that a null message also uses.
    const std::pair<const char*, int> ids[] = {
        {"HelloMsg", 1},      {"KickedMsg", 2},      {"AccountDeletedMsg", 3},   {"CharacterCreatedMsg", 10},
        {"CharacterMsg", 11}, {"CharactersMsg", 12}, {"ErrorMsg", 28},           {"PingMsg", 44},
        {"PongMsg", 45},      {"WelcomeMsg", 68},    {"WithdrawListingMsg", 69}, {"NoSuchMsg", 0},
    };
    for (const auto& [name, id] : ids)
        EXPECT_EQ(Wire::TypeIdOf(name), id) << name;
}

TEST(Wire, NullAndEmptyTravelApart) {
    ResumeMsg resume;
    resume.RequestId = 1;
    resume.Token = Text::Null();
    // A null text is the single byte 00 and an empty one is 01 00, which is how the reader tells
    // them apart.
    EXPECT_EQ(Hex(Wire::Encode(resume)), "34 00 01 00 00 00 00");
    EXPECT_TRUE(RoundTrip<ResumeMsg>(resume)->Token.IsNull());
    resume.Token = "";
    EXPECT_EQ(Hex(Wire::Encode(resume)), "34 00 01 00 00 00 01 00");
    auto back = RoundTrip<ResumeMsg>(resume);
    EXPECT_FALSE(back->Token.IsNull());
    EXPECT_TRUE(back->Token.empty());

    // A null list on the wire replaces the constructor's empty one; -7 is null as well as -1.
    for (const char* count : {"FF FF FF FF", "F9 FF FF FF"}) {
        // The seven zero bytes after the count are Google, the four bytes of RequestId, a null
        // Token and a null User.
        auto decoded = Wire::Decode(Hex(std::string("06 00 ") + count + " 00 00 00 00 00 00 00"));
        auto* auth = dynamic_cast<AuthOkMsg*>(decoded.get());
        ASSERT_NE(auth, nullptr);
        EXPECT_TRUE(auth->Characters.IsNull());
    }
}

TEST(Wire, NestedRecordsAbsentOrNew) {
    // A record that may be absent stays absent; one that may not comes back new.
    Game::MarketListing listing;
    listing.Id = 5;
    MarketPageMsg page;
    page.Listings.push_back(listing);
    EXPECT_FALSE(RoundTrip<MarketPageMsg>(page)->Listings.at(0).Item.has_value());

    // Type id 17, CapMinutes 60 (3C) and a zero byte that marks Contents as absent. The three
    // numbers appended next follow the order of their names.
    std::vector<uint8_t> status = Hex("11 00 3C 00 00 00 00");
    Append<int32_t>(status, 2);
    Append<int32_t>(status, 8);
    Append<int64_t>(status, 123);
    auto decoded = Wire::Decode(status);
    auto* chest = dynamic_cast<ChestStatusMsg*>(decoded.get());
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->CapMinutes, 60);
    EXPECT_EQ(chest->Contents, Game::ChestContents{});
    EXPECT_EQ(chest->FastLootLeft, 2);
    EXPECT_EQ(chest->RequestId, 8);
    EXPECT_EQ(chest->ServerTimeMs, 123);
}

TEST(Wire, CollectionLimit) {
    SalvageMsg salvage;
    // Exactly the limit: 65536 entries still come back, and one more is refused below.
    salvage.Uids.assign(65536, 3);
    salvage.Uids.MarkPresent();
    auto bytes = Wire::Encode(salvage);
    EXPECT_EQ(RoundTrip<SalvageMsg>(salvage)->Uids.size(), 65536u);

    // The writer writes any count; the reader refuses the one past the limit.
    salvage.Uids.push_back(4);
    EXPECT_EQ(DecodeError(Wire::Encode(salvage)), "Wire: collection too long");

    // A count the remaining bytes cannot hold fails before anything is allocated.
    EXPECT_EQ(DecodeError(Hex("37 00 00 00 00 00 00 00 01 00")), "Wire: unexpected end of data");
    EXPECT_EQ(DecodeError(Hex("06 00 00 00 01 00 01 01 01 01 01 01 01 01")), "Wire: unexpected end of data");
}

TEST(Wire, DecodingErrors) {
    const auto ping = Wire::Encode(PingMsg{});
    auto longer = ping;
    longer.push_back(0);
    auto shorter = ping;
    shorter.pop_back();
    // A text claiming more bytes than follow, and a length of six 7-bit groups.
    const auto bigText = Hex("34 00 00 00 00 00 01 FF FF FF FF 07");
    const auto badLength = Hex("34 00 00 00 00 00 01 80 80 80 80 80 01");
    // The list covers a body too long and too short, id 70 just past the last one, a null message
    // with an extra byte, and half a type id. In the last case five groups are allowed, but the
    // value 16 << 28 needs more than 32 bits.
    const std::pair<std::vector<uint8_t>, std::string> cases[] = {
        {longer, "Wire: trailing bytes"},
        {shorter, "Wire: unexpected end of data"},
        {Hex("46 00"), "Wire: unknown type id 70"},
        {Hex("00 00 00"), "Wire: trailing bytes"},
        {Hex("2C"), "Wire: unexpected end of data"},
        {bigText, "Wire: unexpected end of data"},
        {badLength, "Wire: malformed length"},
        {Hex("34 00 00 00 00 00 01 80 80 80 80 10"), "Wire: malformed length"},
    };
    for (const auto& [bytes, error] : cases)
        EXPECT_EQ(DecodeError(bytes), error) << Hex(bytes);
}

TEST(Wire, LenientReading) {
    // Any non-zero byte is true; an enumeration number without a name is kept.
    auto decoded = Wire::Decode(Hex("21 00 02 00 00 00 00 05 00 00 00"));
    auto* lock = dynamic_cast<LockItemMsg*>(decoded.get());
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->Locked);
    EXPECT_EQ(lock->Uid, 5);

    // Type id 28 with the code 63, which is 99, then RequestId 4.
    decoded = Wire::Decode(Hex("1C 00 63 00 00 00 04 00 00 00"));
    auto* error = dynamic_cast<ErrorMsg*>(decoded.get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(static_cast<int>(error->Code), 99);
    EXPECT_EQ(error->RequestId, 4);

    // Broken UTF-8 becomes U+FFFD both ways, one replacement per broken sequence.
    decoded = Wire::Decode(Hex("34 00 00 00 00 00 01 04 61 C5 FF 62"));
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    EXPECT_EQ(dynamic_cast<ResumeMsg&>(*decoded).Token, "a\xEF\xBF\xBD\xEF\xBF\xBD"
                                                        "b");
    ResumeMsg surrogate;
    // These bytes would spell the surrogate U+D800, which UTF-8 does not allow. Each counts as
    // broken on its own, hence three replacements.
    surrogate.Token = "\xED\xA0\x80";
    EXPECT_EQ(RoundTrip<ResumeMsg>(surrogate)->Token, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Wire, DecodesARange) {
    auto bytes = Hex("AA BB");
    const auto ping = Wire::Encode(PingMsg{});
    bytes.insert(bytes.end(), ping.begin(), ping.end());
    bytes.push_back(0xCC);
    // The arguments are a start and a length: two stray bytes are skipped in front and CC stays
    // outside.
    EXPECT_NE(dynamic_cast<PingMsg*>(Wire::Decode(bytes, 2, ping.size()).get()), nullptr);
    // One byte more takes in CC, which is left over after the message and makes the decode throw.
    EXPECT_THROW(Wire::Decode(bytes, 2, ping.size() + 1), WireDataError);
}

namespace {
// Derives from NetMessage but is not in the message list, so it compiles as an argument of Encode
// and fails when run.
struct StrayMsg : NetMessage {};
} // namespace

TEST(Wire, AMessageOutsideTheListCannotBeSent) {
    try {
        Wire::Encode(StrayMsg{});
        // Reached only when Encode does not throw.
        FAIL();
    } catch (const WireUsageError& e) {
        EXPECT_STREQ(e.what(), "Wire: unregistered type StrayMsg");
    }
}

TEST(Wire, DefaultsOfNewMessages) {
    EXPECT_EQ(CreateCharacterMsg{}.Weapon, Items::WeaponPath::Firearm);
    EXPECT_EQ(MarketSearchMsg{}.Kind, -1);
    // These lists start out empty but present, so a new message does not send them as null.
    EXPECT_FALSE(AuthOkMsg{}.Characters.IsNull());
    EXPECT_FALSE(CombatEndMsg{}.QuestsDone.IsNull());
}
