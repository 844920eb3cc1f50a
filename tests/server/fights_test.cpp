// Fights on the server: the timer, speed, the end and its pay, leaving and disconnecting.
#include <filesystem>

#include "core/rules/combat/combat_records.h"
#include "tests/server/server_harness.h"
#include "tests/support/temp_folder.h"

namespace Taluma::Server::Testing {
namespace {

using Taluma::Testing::TempFolder;

using Core::Combat::CombatCommandKind;
using Core::Combat::CombatEventKind;

// Runs fights on a World whose clock the tests move by hand, so the number of event batches in a
// client's inbox tells how often the server stepped. Start asks for a fight and gives null on a
// refusal, with the reason in the client's Error; Speed only sends, as a command has no reply to
// wait for. Time passes through Advance, which lets the tests expect exact batch counts, and each
// settlement is then checked in the end message or in the stored character.
int Batches(Client& c) {
    return c.Count<CombatEventsMsg>();
}

std::shared_ptr<CombatStartMsg> Start(Client& c, int stage = 1) {
    StartStageMsg s;
    s.Stage = stage;
    return c.Ask<CombatStartMsg>(s);
}

void Speed(Client& c, int32_t fight, int arg) {
    CombatCommandMsg m;
    m.FightId = fight;
    m.Command.Kind = CombatCommandKind::Speed;
    m.Command.Arg = arg;
    c.Tell(m);
}

TEST(Fights, StepsEveryTenthOfASecondAndPaysTheWin) {
    World w;
    Client c(w);
    c.Join("first_fight", "Hubert");
    StartStageMsg locked;
    locked.Stage = 2;
    EXPECT_EQ(c.Refusal(locked), ErrorCode::StageLocked);
    locked.Stage = -5;
    EXPECT_EQ(c.Refusal(locked), ErrorCode::StageLocked);
    // Stage 1 is open to a new hero, so this refusal comes from the elixir he does not own.
    StartStageMsg noElixir;
    noElixir.Stage = 1;
    noElixir.Elixir = "elixir_vigil";
    EXPECT_EQ(c.Refusal(noElixir), ErrorCode::NoElixir);

    auto start = Start(c);
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->CanSpeedUp);
    EXPECT_EQ(Batches(c), 0) << "the start comes before any batch";
    EXPECT_EQ(c.Refusal(EquipBestMsg()), ErrorCode::InCombat);
    EXPECT_EQ(c.Refusal(ChestClaimMsg()), ErrorCode::InCombat);
    EXPECT_EQ(Start(c), nullptr);
    EXPECT_EQ(c.Error, ErrorCode::InCombat);

    w.Advance(99);
    EXPECT_EQ(Batches(c), 0);
    w.Advance(1);
    EXPECT_EQ(Batches(c), 1);
    // Double speed is not allowed on a stage not yet cleared.
    Speed(c, start->FightId, 2);
    // One batch so far plus ten steps of 100 ms makes 11; had the double speed been taken, 20
    // steps would make 21.
    w.Advance(1000);
    EXPECT_EQ(Batches(c), 11);

    w.Advance(30 * 60 * 1000);
    auto end = c.Take<CombatEndMsg>();
    ASSERT_NE(end, nullptr) << "the fight ends";
    EXPECT_EQ(end->RequestId, 0);
    EXPECT_EQ(end->FightId, start->FightId);
    // The batch with the end comes first.
    auto& inbox = c.Inbox();
    // The end is found by address, so the inbox must still hold the very object Take returned,
    // with at least one message before it.
    size_t endAt = 0;
    while (inbox[endAt].get() != static_cast<NetMessage*>(end.get()))
        ++endAt;
    auto last = std::dynamic_pointer_cast<CombatEventsMsg>(inbox[endAt - 1]);
    ASSERT_NE(last, nullptr);
    bool hasEnd = false;
    for (const auto& e : last->Events)
        hasEnd = hasEnd || e.Kind == CombatEventKind::End;
    EXPECT_TRUE(hasEnd);
    EXPECT_EQ(end->Ticks, last->Tick);
    ASSERT_TRUE(end->Won) << "a starter hero wins the first stage";
    EXPECT_GT(end->Xp, 0);
    EXPECT_GT(end->Gold, 0);
    EXPECT_TRUE(end->NewStage);
    EXPECT_FALSE(end->Unsaved);
    ASSERT_TRUE(end->Character);
    EXPECT_EQ(end->Character->HighestStage, 1);
    EXPECT_EQ(end->Character->Chronicle.Wins, 1);
    EXPECT_EQ(end->Character->Chronicle.XpEarned, end->Xp);
    for (const auto& item : end->Items)
        EXPECT_NE(item.Uid, 0) << "kept drops carry their uids";

    // Cleared now: double speed halves the step.
    auto again = Start(c);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->CanSpeedUp);
    EXPECT_GT(again->FightId, start->FightId);
    const int before = Batches(c);
    Speed(c, again->FightId, 2);
    Speed(c, again->FightId + 1, 1); // another fight's command is ignored
    w.Advance(1000);
    // A step of 50 ms gives 20 batches in a second; had the command with the other fight id
    // counted, speed 1 would bring that back to 10.
    EXPECT_EQ(Batches(c) - before, 20);
}

TEST(Fights, LeavingOrDisconnectingSettlesAsALoss) {
    World w;
    Client c(w);
    c.Join("quitter", "Ludwik");
    EXPECT_EQ(c.Refusal(LeaveCombatMsg()), ErrorCode::NotInCombat);
    ASSERT_NE(Start(c), nullptr);
    w.Advance(500);
    auto left = c.Ask<CombatEndMsg>(LeaveCombatMsg());
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(left->Won);
    EXPECT_EQ(left->Xp, 0);
    EXPECT_EQ(left->Gold, 0);
    ASSERT_TRUE(left->Character);
    EXPECT_EQ(left->Character->Chronicle.Losses, 1);
    EXPECT_EQ(left->Character->HighestStage, 0);
    // Counted after the end message, so 5000 ms, time enough for 50 steps, must add nothing.
    const int batches = Batches(c);
    w.Advance(5000);
    EXPECT_EQ(Batches(c), batches) << "no batch after the end";

    ASSERT_NE(Start(c), nullptr);
    // Read before the disconnect, since the stored hero is looked up by it afterwards.
    const int32_t id = c.Latest().Id;
    w.Server->Disconnect(c.Id);
    // No deadline means that the abandoned fight left no timer running.
    EXPECT_FALSE(w.Server->NextDeadlineMs());
    const auto stored = w.Server->Store().LoadCharacter(id);
    ASSERT_TRUE(stored);
    // One loss from leaving and one from the disconnect.
    EXPECT_EQ(stored->Chronicle.Losses, 2);
}

TEST(Fights, FightIdsNeverRepeatAcrossRestarts) {
    const TempFolder data("taluma-fights");
    const auto& folder = data.Path;
    int32_t first = 0;
    {
        // Each World lives in its own block, so the first is destroyed before the second opens the
        // same folder.
        World w(Storage::Open(folder.string()));
        Client c(w);
        c.Join("restarts", "Feliks");
        auto s = Start(c);
        ASSERT_NE(s, nullptr);
        first = s->FightId;
        w.Server->Shutdown();
        w.Pump();
        ASSERT_NE(c.Take<CombatEndMsg>(), nullptr) << "shutting down settles the fight first";
        auto kick = c.Kick();
        ASSERT_NE(kick, nullptr);
        EXPECT_EQ(kick->Reason, KickReason::ServerShutdown);
    }
    {
        World w(Storage::Open(folder.string()));
        Client c(w);
        // The account and its hero exist from the first run, so this logs in and enters step by
        // step; the password has to match the one Join registered.
        c.Hello();
        LoginMsg l;
        l.User = "restarts";
        l.Password = "password-restarts";
        auto ok = c.Ask<AuthOkMsg>(l);
        ASSERT_NE(ok, nullptr);
        ASSERT_EQ(ok->Characters.size(), 1u);
        EnterWorldMsg e;
        e.CharacterId = ok->Characters[0].Id;
        ASSERT_NE(c.Ask<CharacterMsg>(e), nullptr);
        auto s = Start(c);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->FightId, first);
    }
}

} // namespace
} // namespace Taluma::Server::Testing
