// Reading the command line with CLI11; an address is only taken once it parses as a server.
#include "app/game/launch_options.h"

#include <CLI/CLI.hpp>

#include "game/net/server_url.h"

namespace Taluma::App {

namespace {

// Returns the url unchanged even when it does not parse. The failure shows only in error, which a
// good url leaves as it was, so the caller must look at error before using the result. The what
// text opens the message, as in "the address 'foo' is not a server address".
std::string Checked(const std::string& url, const char* what, std::string& error) {
    if (!Game::Net::ServerUrl::Parse(url))
        error = std::string(what) + " '" + url +
                "' is not a server address: give ws://HOST:PORT/PATH or wss://...";
    return url;
}

} // namespace

Launch ParseLaunch(const std::vector<std::string>& args, const BuiltIn& builtIn) {
    CLI::App app{"Taluma, a portrait-mode role-playing game", "taluma"};
    std::string server;
    bool offline = false;
    std::string dataDir;
    auto* serverOpt =
        app.add_option("--server", server, "play on this server (ws://HOST:PORT/PATH)")->type_name("URL");
    auto* offlineOpt = app.add_flag("--offline", offline, "play offline with the hero kept on this computer");
    // Giving both makes the parse throw and ends with exit 2, so wherever offline is true below,
    // server is empty.
    serverOpt->excludes(offlineOpt);
    app.add_option("--data-dir", dataDir, "keep settings and the offline hero in this folder")
        ->type_name("DIR");
    app.set_version_flag("--version", "taluma " + builtIn.Version);
    app.footer("Without --server the game plays on " + builtIn.ServerUrl + ".");

    // CLI11 takes the arguments without the program's name, last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    Launch out;
    try {
        // CLI11 reports help and version by exceptions too, and their types derive from
        // ParseError. Their handlers must stand first, or --help would end as a mistake with exit
        // 2. These returns leave Options empty, which is how main knows to print and leave.
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out.Text = app.help();
        return out;
    } catch (const CLI::CallForVersion&) {
        out.Text = "taluma " + builtIn.Version + "\n";
        return out;
    } catch (const CLI::ParseError& e) {
        out.Text = "taluma: " + std::string(e.what()) + "\nRun 'taluma --help' for the options.\n";
        out.Exit = 2;
        return out;
    }
    std::string error;
    LaunchOptions options;
    options.Offline = offline;
    options.ServerUrl = server.empty() ? Checked(builtIn.ServerUrl, "the built-in address", error)
                                       : Checked(server, "the address", error);
    // A bad built-in address stops only an online start; with --offline the error is dropped.
    if (!error.empty() && !offline) {
        out.Text = "taluma: " + error + "\n";
        out.Exit = 2;
        return out;
    }
    // The count tells an absent option, which leaves DataDir unset, from one given with an empty
    // text, which is a mistake.
    if (app.count("--data-dir") > 0) {
        if (dataDir.empty()) {
            out.Text = "taluma: --data-dir needs a folder\n";
            out.Exit = 2;
            return out;
        }
        options.DataDir = std::filesystem::path(dataDir);
    }
    out.Options = std::move(options);
    return out;
}

// Filled once, on the first call; later calls return the same object, so the reference can be
// kept.
const BuiltIn& Build() {
    static const BuiltIn built{.ServerUrl = TALUMA_SERVER_URL,
                               .StoreLink = TALUMA_STORE_LINK,
                               .CommunityLink = TALUMA_COMMUNITY_LINK,
                               .LegalLink = TALUMA_LEGAL_LINK,
                               .Version = TALUMA_VERSION_TEXT};
    return built;
}

} // namespace Taluma::App
