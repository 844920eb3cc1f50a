// A data folder for one test in the temporary folder, removed when the test leaves it, also
// when an assertion ends the test early.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

namespace Taluma::Server::Testing {

struct TempFolder {
    std::filesystem::path Path;
    explicit TempFolder(const std::string& name)
        : Path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(Path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Str() const { return Path.string(); }
};

} // namespace Taluma::Server::Testing
