// One signed-in socket on a server in memory, on a clock the benchmark moves by hand: what the
// server's benchmarks stand on.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "server/game_server.h"

namespace Taluma::Bench {

struct ServerSession {
    int64_t Now = 1'800'000'000'000;
    Server::GameServer Server;
    Server::ConnId Id;
    int32_t Next = 0;

    // A hash that costs nothing, so that sign-ins do not weigh on what is timed.
    static Server::Options Fast() {
        Server::Options o;
        o.FastHashing = true;
        return o;
    }

    // Says hello and registers `user`; the replies are left for the caller to take.
    explicit ServerSession(const std::string& user)
        : Server(
              Server::Storage::InMemory(), [this] { return Now; }, Fast()),
          Id(Server.Connect()) {
        Core::Net::HelloMsg h;
        h.Fingerprint = Core::Net::Wire::Fingerprint();
        Hand(h);
        Core::Net::RegisterMsg r;
        r.User = user;
        r.Password = "bench-password";
        Hand(r);
    }

    // Hands a message in, numbered when it is a request; what the server sends back stays in
    // its outgoing queue.
    template <class M>
    void Hand(M m) {
        if constexpr (std::is_base_of_v<Core::Net::Request, M>)
            m.RequestId = ++Next;
        Server.Receive(Id, Core::Net::Wire::Encode(m));
    }
};

} // namespace Taluma::Bench
