// Random well-formed requests with hostile values: every one answered, nothing crashes, and
// another account stays exactly as it was.
#include <random>

#include "core/net/character_copy.h"
#include "tests/server/market_fixture.h"

namespace Taluma::Server::Testing {
namespace {

// Sends streams of random requests from one client after another and checks that a second account,
// out of play, keeps its state. Hostile draws the values, mixing edge cases, plausible ids and raw
// random bits; RandomRequest puts them into one message of a random kind; Snapshot turns a stored
// character into bytes for comparison. The test records the idle account first, then runs six
// seeds against the same World, so what one sender leaves behind is there for the next, and
// compares at the end.
class Hostile {
public:
    explicit Hostile(uint32_t seed) : _gen(seed) {}

    // One value in three is 32 raw random bits; the rest come from the edges, so small ids and
    // both ends of the range turn up often. The lowest value is a subtraction because 2147483648
    // does not fit an int.
    int32_t Int() {
        static const int32_t edges[] = {
            0, -1, 1, 2, 3, 5, 9, 10, 60, 120, 121, 1000000, -2147483647 - 1, 2147483647};
        return Pick(3) == 0 ? static_cast<int32_t>(_gen()) : edges[Pick(std::size(edges))];
    }
    // Half the values are a widened Int, which keeps small ids likely; the others join two draws
    // into 64 bits, and about half of those are negative.
    int64_t Long() {
        return Pick(2) == 0 ? static_cast<int64_t>(Int())
                            : static_cast<int64_t>((uint64_t(_gen()) << 32) | _gen());
    }
    // A quarter are null, a quarter a run of one letter from 0 to 299 long, and half from the
    // list, where plain ids stand beside bytes that are not valid UTF-8.
    Core::Text Str() {
        static const char* texts[] = {"",         "elixir_vigil", "worker",      "p_fa_1", "sk_quick_shot",
                                      "\xff\xfe", "Józefina",     "' OR 1=1 --", "a\0b",   "gosc_100000",
                                      "q_wins"};
        switch (Pick(4)) {
        case 0:
            return Core::Text::Null();
        case 1:
            return Core::Text(std::string(Pick(300), static_cast<char>('a' + Pick(26))));
        default:
            return Core::Text(texts[Pick(std::size(texts))]);
        }
    }
    template <class E>
    E Enum() {
        // Two in three fall between -1 and 8, close to the small numbers enums tend to use: a Pick
        // of 0 gives -1 and a Pick of 9 gives 8.
        return static_cast<E>(Pick(3) == 0 ? Int() : static_cast<int32_t>(Pick(10)) - 1);
    }
    // One in five is null, which is distinct from an empty array; the others hold 0 to 8 entries.
    Core::Array<int32_t> Ints() {
        if (Pick(5) == 0)
            return Core::Array<int32_t>::Null();
        Core::Array<int32_t> a = Core::Array<int32_t>::Empty();
        const size_t n = Pick(9);
        for (size_t i = 0; i < n; ++i)
            a.push_back(Int());
        return a;
    }
    size_t Pick(size_t n) { return n == 0 ? 0 : _gen() % n; }

private:
    // The standard fixes this engine's sequence for a seed, so a failing seed can be run again.
    // Each draw moves it on, so adding one changes the values after it.
    std::mt19937 _gen;
};

// One random request of a kind the client may send.
std::unique_ptr<Request> RandomRequest(Hostile& h) {
    // Cases 0 to 36 and the default, which takes 37, make 38. A new kind needs its own case and a
    // higher count here, or it is never drawn.
    switch (h.Pick(38)) {
    case 0: {
        auto m = std::make_unique<EquipMsg>();
        m->Slot = h.Enum<Core::Items::EquipSlot>();
        m->Uid = h.Int();
        return m;
    }
    case 1: {
        auto m = std::make_unique<UnequipMsg>();
        m->Slot = h.Enum<Core::Items::EquipSlot>();
        return m;
    }
    case 2: {
        auto m = std::make_unique<SalvageMsg>();
        for (int i = 0; i < 3; ++i)
            m->Uids.push_back(h.Int());
        return m;
    }
    case 3: {
        auto m = std::make_unique<LockItemMsg>();
        m->Uid = h.Int();
        m->Locked = h.Pick(2);
        return m;
    }
    case 4: {
        auto m = std::make_unique<AllocateStatsMsg>();
        m->Points = h.Ints();
        return m;
    }
    case 5: {
        auto m = std::make_unique<SetAutoSalvageMsg>();
        m->UpTo = h.Int();
        return m;
    }
    case 6: {
        auto m = std::make_unique<SetLoadoutMsg>();
        m->Path = h.Enum<Core::Items::WeaponPath>();
        for (int i = 0; i < 4; ++i)
            m->Skills.push_back(h.Str());
        if (h.Pick(4) == 0)
            m->Skills.SetNull();
        return m;
    }
    case 7: {
        auto m = std::make_unique<SetSkillRuleMsg>();
        m->Arg = h.Int();
        m->Kind = h.Enum<Core::Combat::AutoRuleKind>();
        m->Skill = h.Str();
        return m;
    }
    case 8: {
        auto m = std::make_unique<AddPassiveMsg>();
        m->Node = h.Str();
        return m;
    }
    case 9: {
        auto m = std::make_unique<ResetPassivesMsg>();
        m->Path = h.Enum<Core::Items::WeaponPath>();
        return m;
    }
    case 10: {
        auto m = std::make_unique<UpgradeItemMsg>();
        m->Uid = h.Int();
        return m;
    }
    case 11: {
        auto m = std::make_unique<TransferUpgradeMsg>();
        m->From = h.Int();
        m->To = h.Int();
        return m;
    }
    case 12: {
        auto m = std::make_unique<BrewElixirMsg>();
        m->Count = h.Int();
        m->Elixir = h.Str();
        return m;
    }
    case 13: {
        auto m = std::make_unique<TransmuteMsg>();
        m->Affix = h.Int();
        m->Uid = h.Int();
        return m;
    }
    case 14: {
        auto m = std::make_unique<PickTransmuteMsg>();
        m->Choice = h.Int();
        m->Uid = h.Int();
        return m;
    }
    case 15: {
        auto m = std::make_unique<SetOutfitMsg>();
        m->Colors = h.Ints();
        m->Outfit = h.Str();
        return m;
    }
    case 16: {
        auto m = std::make_unique<BuyOutfitMsg>();
        m->Outfit = h.Str();
        return m;
    }
    case 17:
        return std::make_unique<ChestClaimMsg>();
    case 18:
        return std::make_unique<ChestFastLootMsg>();
    case 19: {
        auto m = std::make_unique<StartStageMsg>();
        m->Stage = h.Int();
        m->Elixir = h.Str();
        return m;
    }
    case 20:
        return std::make_unique<LeaveCombatMsg>();
    case 21:
        return std::make_unique<MarketOpenMsg>();
    case 22: {
        auto m = std::make_unique<ListItemMsg>();
        m->Price = h.Long();
        m->Uid = h.Int();
        return m;
    }
    case 23: {
        auto m = std::make_unique<WithdrawListingMsg>();
        m->Id = h.Long();
        return m;
    }
    case 24: {
        auto m = std::make_unique<RepriceListingMsg>();
        m->Id = h.Long();
        m->Price = h.Long();
        return m;
    }
    case 25: {
        auto m = std::make_unique<MarketSearchMsg>();
        m->Kind = h.Int();
        m->MinLevel = h.Int();
        m->MaxLevel = h.Int();
        m->MinRarity = h.Enum<Core::Items::Rarity>();
        m->Page = h.Int();
        m->Sort = h.Enum<Core::Game::MarketSort>();
        return m;
    }
    case 26: {
        auto m = std::make_unique<BuyListingMsg>();
        m->Id = h.Long();
        m->Price = h.Long();
        return m;
    }
    case 27: {
        auto m = std::make_unique<MarketPriceCheckMsg>();
        m->ListingId = h.Long();
        m->Uid = h.Int();
        return m;
    }
    case 28: {
        auto m = std::make_unique<EnterWorldMsg>();
        m->CharacterId = h.Int();
        return m;
    }
    case 29: {
        auto m = std::make_unique<DeleteCharacterMsg>();
        m->CharacterId = h.Int();
        m->Name = h.Str();
        return m;
    }
    case 30: {
        auto m = std::make_unique<CreateCharacterMsg>();
        m->Name = h.Str();
        m->Weapon = h.Enum<Core::Items::WeaponPath>();
        return m;
    }
    case 31: {
        auto m = std::make_unique<LoginMsg>();
        // Half the logins name the account the test compares at the end, so they aim at a user
        // that exists.
        m->User = h.Pick(2) ? Core::Text("victim_acct") : h.Str();
        m->Password = h.Str();
        return m;
    }
    case 32: {
        auto m = std::make_unique<QuestClaimMsg>();
        m->Id = h.Str();
        return m;
    }
    case 33: {
        auto m = std::make_unique<QuestRerollMsg>();
        m->Id = h.Str();
        return m;
    }
    case 34:
        return std::make_unique<EquipBestMsg>();
    case 35:
        return std::make_unique<StartRiftMsg>();
    case 36:
        // The two pointer types have no common type, so both arms are converted to Request by
        // hand.
        return h.Pick(2) ? std::unique_ptr<Request>(std::make_unique<RiftPeekMsg>())
                         : std::unique_ptr<Request>(std::make_unique<ChestPeekMsg>());
    default: {
        auto m = std::make_unique<ResumeMsg>();
        m->Token = h.Str();
        return m;
    }
    }
}

// Reads the store, not a client's copy, and gives encoded bytes, so a change in any field the
// message carries shows up.
std::vector<uint8_t> Snapshot(Storage& s, int32_t id) {
    CharacterMsg m;
    m.Character = s.LoadCharacter(id);
    return Wire::Encode(m);
}

TEST(Hostile, RandomRequestsAreAnsweredAndTouchNobodyElse) {
    World w;
    Client victim(w);
    victim.Play("victim_acct", Trader("Ofiara", 5000, 5));
    // 777 is not among the edges of Int, so a purchase that hits this listing's id hardly ever
    // names its price as well.
    auto listed = List(victim, victim.Me.Inventory[0].Uid, 777);
    ASSERT_NE(listed, nullptr);
    const int64_t listing = listed->Mine[0].Id;
    // The hero leaves before the snapshot, so that its own play does not change the record later.
    ASSERT_NE(victim.Ask<CharactersMsg>(LeaveWorldMsg()), nullptr);
    const auto before = Snapshot(w.Server->Store(), victim.Me.Id);

    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Hostile h(seed);
        Client attacker(w);
        auto rich = Trader("Napastnik" + std::string(1, static_cast<char>('a' + seed)), 2000000, 8, seed);
        rich.HighestStage = 40;
        attacker.Play("attacker_" + std::to_string(seed), rich);
        int32_t fight = 0;
        for (int i = 0; i < 400 && !attacker.Closed(); ++i) {
            auto request = RandomRequest(h);
            // Unique within a run, so a reply can be matched to the one request it answers.
            request->RequestId = 100000 + i;
            const size_t heard = attacker.Inbox().size();
            attacker.Tell(*request);
            int replies = 0;
            for (size_t k = heard; k < attacker.Inbox().size(); ++k)
                if (auto* r = dynamic_cast<Reply*>(attacker.Inbox()[k].get());
                    r && r->RequestId == request->RequestId)
                    ++replies;
            // Pushed batches do not count, as they are not a reply with this id; no reply and two
            // replies both fail.
            ASSERT_EQ(replies, 1) << "seed " << seed << " request " << i;
            if (auto start = attacker.Take<CombatStartMsg>())
                fight = start->FightId;
            if (h.Pick(4) == 0) {
                CombatCommandMsg command;
                // Two in three aim at the last fight started, so that odd kinds and arguments also
                // arrive with a real fight id.
                command.FightId = h.Pick(3) == 0 ? h.Int() : fight;
                command.Command.Kind = h.Enum<Core::Combat::CombatCommandKind>();
                command.Command.Arg = h.Int();
                attacker.Tell(command);
            }
            if (h.Pick(10) == 0)
                w.Advance(static_cast<int64_t>(h.Pick(3000)));
        }
        w.Advance(10 * 60 * 1000);
    }
    EXPECT_EQ(Snapshot(w.Server->Store(), victim.Me.Id), before);
    // Snapshot covers the character alone, so the listing is checked apart.
    const auto l = w.Server->Store().Listing(listing);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Price, 777);
}

} // namespace
} // namespace Taluma::Server::Testing
