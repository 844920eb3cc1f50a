// Server addresses taken apart, and the ones refused.
#include <gtest/gtest.h>

#include "game/net/server_url.h"

using Taluma::Game::Net::ServerUrl;

TEST(ServerUrl, Parses) {
    struct Case {
        const char* Url;
        bool Secure;
        const char* Host;
        const char* Port;
        const char* Target;
    };
    // A missing port follows the scheme: 443 for wss, 80 for ws. The scheme's case does not
    // matter, an IPv6 host loses its brackets, the fragment is dropped, and a target without a
    // path gains a slash, so "?x" becomes "/?x".
    const Case cases[] = {
        {"ws://127.0.0.1:7780/ws", false, "127.0.0.1", "7780", "/ws"},
        {"wss://game.example/ws", true, "game.example", "443", "/ws"},
        {"WS://host", false, "host", "80", "/"},
        {"ws://[::1]:9000/ws?x=1#frag", false, "::1", "9000", "/ws?x=1"},
        {"ws://host?x", false, "host", "80", "/?x"},
    };
    for (const auto& c : cases) {
        const auto url = ServerUrl::Parse(c.Url);
        ASSERT_TRUE(url.has_value()) << c.Url;
        EXPECT_EQ(url->Secure, c.Secure) << c.Url;
        EXPECT_EQ(url->Host, c.Host) << c.Url;
        EXPECT_EQ(url->Port, c.Port) << c.Url;
        EXPECT_EQ(url->Target, c.Target) << c.Url;
    }
    // The handshake names the host as the address did: an IPv6 address keeps its brackets.
    EXPECT_EQ(ServerUrl::Parse("ws://[::1]:9000/ws")->Authority(), "[::1]:9000");
    // The default port is written out even when the address left it out.
    EXPECT_EQ(ServerUrl::Parse("wss://game.example/ws")->Authority(), "game.example:443");
    // In order: wrong scheme, no host, a port without a host, a port that is no number, one above
    // 65535, a user and password, an unclosed bracket.
    for (const char* bad : {"http://host/", "ws://", "ws://:80/", "ws://host:http/", "ws://host:70000/",
                            "ws://user:pass@host/", "ws://[::1/"})
        EXPECT_FALSE(ServerUrl::Parse(bad).has_value()) << bad;
}
