// The server's costs: one edit from bytes in to bytes out, with its transaction, one fight
// step with its batch, and a second of many fights paced as the listener wakes for them.
#include <algorithm>
#include <benchmark/benchmark.h>

#include "bench/server/bench_session.h"
#include "core/net/messages.h"
#include "core/net/wire.h"
#include "core/rules/items/inventory.h"
#include "server/game_server.h"

namespace {

using namespace Taluma::Core::Net;
using Taluma::Server::GameServer;
using Taluma::Server::Storage;

struct Bench : Taluma::Bench::ServerSession {
    std::vector<std::unique_ptr<NetMessage>> Last;

    Bench() : ServerSession("bench_user") {
        CreateCharacterMsg c;
        c.Name = "Pomiar";
        Send(c);
        int32_t id = 0;
        for (auto& m : Last)
            if (auto* made = dynamic_cast<CharacterCreatedMsg*>(m.get()))
                id = made->Character.Id;
        EnterWorldMsg e;
        e.CharacterId = id;
        Send(e);
    }
    // Hands the message in and keeps the replies, decoded.
    template <class M>
    void Send(M m) {
        Hand(m);
        Last.clear();
        for (auto& o : Server.TakeOutgoing())
            if (!o.Close)
                Last.push_back(Wire::Decode(o.Bytes));
    }
};

void ServerEdit(benchmark::State& state) {
    Bench b;
    LockItemMsg lock;
    for (auto& m : b.Last)
        if (auto* c = dynamic_cast<CharacterMsg*>(m.get()); c && c->Character)
            lock.Uid = Taluma::Core::Items::Inventory::WornUid(*c->Character,
                                                               Taluma::Core::Items::EquipSlot::Weapon);
    for (auto _ : state) {
        lock.Locked = !lock.Locked;
        b.Send(lock);
        benchmark::DoNotOptimize(b.Last.size());
    }
}
BENCHMARK(ServerEdit);

void ServerFightStep(benchmark::State& state) {
    Bench b;
    StartStageMsg start;
    start.Stage = 1;
    b.Send(start);
    for (auto _ : state) {
        b.Now += GameServer::StepMs;
        b.Server.Tick();
        auto out = b.Server.TakeOutgoing();
        benchmark::DoNotOptimize(out.size());
        if (!b.Server.NextDeadlineMs()) {
            state.PauseTiming();
            b.Send(start);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(ServerFightStep);

// Many heroes fighting at once, their starts spread over a step, paced for one second of their
// time as the listener does it: woken at the earliest deadline, every due step run, the output
// taken. Fights that ended are started again between the timed seconds. The time per iteration
// is the CPU one second of that many fights costs the session thread.
void ServerPacing(benchmark::State& state) {
    const int fights = static_cast<int>(state.range(0));
    int64_t now = 1'800'000'000'000;
    GameServer server(
        Storage::InMemory(), [&now] { return now; }, Bench::Fast());
    std::vector<Taluma::Server::ConnId> conns;
    int32_t next = 0;
    auto send = [&](Taluma::Server::ConnId id, auto m) {
        if constexpr (std::is_base_of_v<Request, decltype(m)>)
            m.RequestId = ++next;
        server.Receive(id, Wire::Encode(m));
    };
    StartStageMsg start;
    start.Stage = 1;
    for (int i = 0; i < fights; ++i) {
        const auto id = server.Connect();
        conns.push_back(id);
        HelloMsg h;
        h.Fingerprint = Wire::Fingerprint();
        send(id, h);
        RegisterMsg r;
        r.User = "pace_" + std::to_string(i);
        r.Password = "bench-password";
        send(id, r);
        CreateCharacterMsg c;
        c.Name = "Pomiar";
        for (int k = i; k > 0; k /= 26)
            c.Name = c.Name.str() + static_cast<char>('a' + k % 26);
        send(id, c);
        int32_t character = 0;
        for (auto& o : server.TakeOutgoing())
            if (!o.Close)
                if (auto m = Wire::Decode(o.Bytes); auto* made = dynamic_cast<CharacterCreatedMsg*>(m.get()))
                    character = made->Character.Id;
        EnterWorldMsg e;
        e.CharacterId = character;
        send(id, e);
        send(id, start);
        server.TakeOutgoing();
        if (i % (fights / 100 + 1) == 0)
            now += 1; // starts spread over the first step
    }
    int64_t steps = 0;
    for (auto _ : state) {
        const int64_t end = now + 1000;
        while (now < end) {
            server.Tick();
            const auto out = server.TakeOutgoing();
            steps += static_cast<int64_t>(out.size());
            const auto due = server.NextDeadlineMs();
            now = due ? std::clamp<int64_t>(*due, now + 1, end) : end;
        }
        state.PauseTiming();
        for (const auto id : conns)
            send(id, start); // refused while its fight runs
        server.TakeOutgoing();
        state.ResumeTiming();
    }
    state.counters["messages_per_s"] = benchmark::Counter(static_cast<double>(steps) / state.iterations());
}
BENCHMARK(ServerPacing)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
