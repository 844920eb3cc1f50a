// taluma-server: the stand-in game server on a loopback WebSocket.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <random>
#include <spdlog/spdlog.h>

#include "server/game_server.h"
#include "server/password_work.h"
#include "server/ws_listener.h"

namespace {

// Turns the command line into a running server and its end into an exit code. The options are
// parsed and checked first, then the password pool and the server are built, and Serve holds the
// thread until it returns. A bad --listen gives 2, an exception while building or serving gives 1,
// and a normal stop gives 0.
int Run(int argc, char** argv) {
    using namespace Taluma::Server;
    CLI::App app("Taluma game server");
    std::string listen = "127.0.0.1:7780";
    std::string dataDir = "taluma-data";
    Options options;
    app.add_option("--listen", listen, "HOST:PORT to listen on (port 0 picks a free one)");
    app.add_option("--data-dir", dataDir, "folder of the database");
    app.add_flag("--shop", options.Shop, "the outfit shop sells");
    app.add_option("--diamonds", options.StartDiamonds, "diamonds of every new account");
    app.add_flag("--premium", options.Premium, "every new account has the premium right");
    double handshakeSeconds = static_cast<double>(Listener::HandshakeLimitMs) / 1000;
    app.add_option("--handshake-limit", handshakeSeconds,
                   "seconds a new socket has to finish its WebSocket upgrade")
        ->check(CLI::PositiveNumber);
    // The macro returns from Run itself on a parse error or --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // The last colon splits host from port, so an IPv6 address keeps its own: [::1]:7780 gives
    // [::1] and 7780, and the brackets come off below.
    const auto colon = listen.rfind(':');
    if (colon == std::string::npos) {
        std::fprintf(stderr, "--listen wants HOST:PORT, got %s\n", listen.c_str());
        return 2;
    }
    std::string host = listen.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    // Stays -1 when stoi throws, so text that is no number ends in the same range check as 70000
    // does.
    int port = -1;
    try {
        port = std::stoi(listen.substr(colon + 1));
    } catch (const std::exception&) {
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "--listen: bad port in %s\n", listen.c_str());
        return 2;
    }
    options.Seed = std::random_device{}();
    try {
        // Each hash takes a tenth of a second and 64 MiB: two at a time keep sign-ins moving
        // without crowding the fights' core or the memory.
        WorkPool passwords(2);
        // Declared after the pool and so destroyed before it: the server never holds the runner of
        // a pool that is gone.
        GameServer server(Storage::Open(dataDir), SystemNowMs, options);
        server.Offload = passwords.Runner();
        const auto handshakeMs = static_cast<int64_t>(handshakeSeconds * 1000);
        Serve(server, host, static_cast<uint16_t>(port), handshakeMs, [](const std::string& h, uint16_t p) {
            const bool v6 = h.find(':') != std::string::npos;
            std::printf("listening on ws://%s%s%s:%u/ws\n", v6 ? "[" : "", h.c_str(), v6 ? "]" : "", p);
            // Output to a pipe is buffered in blocks; without the flush, a program waiting for
            // this line to learn the port might not see it.
            std::fflush(stdout);
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "taluma-server: %s\n", e.what());
        return 1;
    }
    spdlog::info("stopped");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Catches what Run throws outside its own try block, such as a failing random_device.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "taluma-server: %s\n", e.what());
        return 1;
    }
}
