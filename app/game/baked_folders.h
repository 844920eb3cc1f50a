// Where the game finds its baked art and sound: beside an installed game, else in the build.
#pragma once

#include <filesystem>
#include <string_view>

namespace Taluma::App {

// The folder <prefix>/share/taluma/<name> when the running executable sits in <prefix>/bin and
// that folder exists; otherwise `built`, the folder the build baked into.
std::filesystem::path BakedFolder(std::string_view name, const std::filesystem::path& built);

// The same, for an executable at `executable` (tests use this one).
std::filesystem::path BakedFolder(std::string_view name, const std::filesystem::path& built,
                                  const std::filesystem::path& executable);

} // namespace Taluma::App
