// The game's command line: what starts the game, what only prints, and what is refused.
#include <gtest/gtest.h>

#include "app/game/launch_options.h"

namespace Taluma::App {
namespace {

// Feeds argument lists to ParseLaunch through Parse and checks the Launch that comes back. When
// the game may start, Options is set; otherwise it is empty, and Exit and Text say how to leave.
// Built fixes the server and version, so the tests can expect exact strings, and a test that needs
// other values passes its own copy.
const BuiltIn Built{.ServerUrl = "ws://127.0.0.1:7780/ws", .Version = "1.0 (build 7)"};

Launch Parse(const std::vector<std::string>& args, const BuiltIn& built = Built) {
    return ParseLaunch(args, built);
}

TEST(LaunchOptions, TheGameStartsOnTheBuiltInServerOrTheOneNamed) {
    const auto plain = Parse({});
    ASSERT_TRUE(plain.Options);
    EXPECT_EQ(plain.Options->ServerUrl, "ws://127.0.0.1:7780/ws");
    EXPECT_FALSE(plain.Options->Offline);
    EXPECT_FALSE(plain.Options->DataDir);

    // Arguments arrive already split, so the space in "/tmp/t d" belongs to the path and must
    // survive parsing.
    const auto named = Parse({"--server", "wss://game.example:443/ws", "--data-dir", "/tmp/t d"});
    ASSERT_TRUE(named.Options);
    EXPECT_EQ(named.Options->ServerUrl, "wss://game.example:443/ws");
    EXPECT_EQ(named.Options->DataDir, std::filesystem::path("/tmp/t d"));

    const auto offline = Parse({"--offline"});
    ASSERT_TRUE(offline.Options);
    EXPECT_TRUE(offline.Options->Offline);
    // Offline play needs no server at all, not even a built-in one that is wrong.
    BuiltIn broken = Built;
    broken.ServerUrl = "nonsense";
    EXPECT_TRUE(Parse({"--offline"}, broken).Options);
    // Without --offline the built-in address is needed after all, so the same bad value is refused
    // with the exit code of a mistyped argument.
    EXPECT_EQ(Parse({}, broken).Exit, 2);
}

TEST(LaunchOptions, HelpAndVersionPrintAndLeaveWithoutStarting) {
    const auto help = Parse({"--help"});
    EXPECT_FALSE(help.Options);
    EXPECT_EQ(help.Exit, 0);
    // The built-in server address is among the words, so the help has to show the default in use.
    for (const char* word : {"--server", "--offline", "--data-dir", "--version", "ws://127.0.0.1:7780/ws"})
        EXPECT_NE(help.Text.find(word), std::string::npos) << word;
    const auto version = Parse({"--version"});
    EXPECT_FALSE(version.Options);
    EXPECT_EQ(version.Exit, 0);
    EXPECT_EQ(version.Text, "taluma 1.0 (build 7)\n");
}

TEST(LaunchOptions, MistakesAreNamedAndLeaveWithAnError) {
    struct Case {
        std::vector<std::string> Args;
        const char* Says;
    };
    // Says is the part of the input the message must quote. Two flags that are fine alone can
    // still clash: --offline after a valid --server is refused, naming --offline.
    for (const auto& c :
         {Case{{"--servr", "ws://a:1/ws"}, "--servr"}, Case{{"--server"}, "--server"},
          Case{{"--server", "http://a:1/ws"}, "http://a:1/ws"}, Case{{"--server", "ws://"}, "ws://"},
          Case{{"--server", "ws://a:1/ws", "--offline"}, "--offline"}, Case{{"--data-dir", ""}, "--data-dir"},
          Case{{"extra"}, "extra"}}) {
        const auto out = Parse(c.Args);
        EXPECT_FALSE(out.Options) << c.Says;
        EXPECT_EQ(out.Exit, 2) << c.Says;
        EXPECT_NE(out.Text.find(c.Says), std::string::npos) << out.Text;
    }
}

} // namespace
} // namespace Taluma::App
