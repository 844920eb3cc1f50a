// The server's costs: one edit from bytes in to bytes out, with its transaction, and one fight
// step with its batch.
#include <benchmark/benchmark.h>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "core/rules/items/inventory.h"
#include "server/game_server.h"

namespace {

using namespace Taluma::Core::Net;
using Taluma::Server::GameServer;
using Taluma::Server::Options;
using Taluma::Server::Storage;

struct Bench {
    int64_t Now = 1'800'000'000'000;
    GameServer Server;
    Taluma::Server::ConnId Id;
    int32_t Next = 0;
    std::vector<std::unique_ptr<NetMessage>> Last;

    static Options Fast() {
        Options o;
        o.FastHashing = true;
        return o;
    }
    Bench()
        : Server(
              Storage::InMemory(), [this] { return Now; }, Fast()),
          Id(Server.Connect()) {
        HelloMsg h;
        h.Fingerprint = Wire::Fingerprint();
        Send(h);
        RegisterMsg r;
        r.User = "bench_user";
        r.Password = "bench-password";
        Send(r);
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
    template <class M>
    void Send(M m) {
        if constexpr (std::is_base_of_v<Request, M>)
            m.RequestId = ++Next;
        Server.Receive(Id, Wire::Encode(m));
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

} // namespace
