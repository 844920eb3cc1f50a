// The game's command line: which server to play on, or offline, and where the settings live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Taluma::App {

// What the build fills in: the address played on without --server, and the three links.
struct BuiltIn {
    std::string ServerUrl;
    std::string StoreLink;
    std::string CommunityLink;
    std::string LegalLink;
    std::string Version;
};

struct LaunchOptions {
    // A checked ws:// or wss:// address; the built-in one unless --server named another.
    std::string ServerUrl;
    bool Offline = false;
    // None: the user's data folder.
    std::optional<std::filesystem::path> DataDir;
};

// The outcome of reading the command line: options to start with, or a text to print and
// the exit status to leave with (0 after --help and --version, 2 after a mistake).
struct Launch {
    std::optional<LaunchOptions> Options;
    std::string Text;
    int Exit = 0;
};

Launch ParseLaunch(const std::vector<std::string>& args, const BuiltIn& builtIn);

// The build's own values (from the CMake options).
const BuiltIn& Build();

} // namespace Taluma::App
