// A folder for one test in the temporary folder, named after the test and its process, removed
// when the test leaves it, also when an assertion ends the test early.
#pragma once

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace Taluma::Testing {

// Removes the folders "<name>-<pid>" of runs that were killed before they could tidy up (a
// time-out, a sanitizer's abort, an interrupt): their process is gone.
inline void SweepLeftovers(const std::string& name) {
    std::error_code ec;
    const std::string prefix = name + "-";
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = file.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), ec);
    }
}

// The folder "<name>-<pid>" in the temporary folder, not there yet: what this process left of it
// and the folders of killed runs are removed first.
inline std::filesystem::path FreshFolder(const std::string& name) {
    SweepLeftovers(name);
    auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path);
    return path;
}

struct TempFolder {
    std::filesystem::path Path;
    explicit TempFolder(const std::string& name) : Path(FreshFolder(name)) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Str() const { return Path.string(); }
};

} // namespace Taluma::Testing
