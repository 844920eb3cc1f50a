// Finds the baked art and sound of an installed game.
#include "app/game/baked_folders.h"

#include <system_error>

namespace Taluma::App {

namespace fs = std::filesystem;

// Prefers the installed folder and falls back to the built one when the executable is unknown or
// that folder is missing.
fs::path BakedFolder(std::string_view name, const fs::path& built, const fs::path& executable) {
    if (executable.empty())
        return built;
    // /opt/x/bin/game with the name art gives /opt/x/share/taluma/art.
    const fs::path installed = executable.parent_path().parent_path() / "share" / "taluma" / name;
    std::error_code error;
    return fs::is_directory(installed, error) ? installed : built;
}

fs::path BakedFolder(std::string_view name, const fs::path& built) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    // A failed read passes an empty path, which selects the built folder.
    return BakedFolder(name, built, error ? fs::path() : self);
}

} // namespace Taluma::App
