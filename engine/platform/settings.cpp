// Settings in a JSON file, with atomic saving, setting aside and a folder lock.
#include "engine/platform/settings.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/frame_loop.h"
#include "engine/platform/log.h"

namespace Taluma::Engine {

namespace fs = std::filesystem;

// Holds the values as one JSON object in memory, read once by Open and written back whole by Save.
// The setters and Delete change only memory and mark it dirty; Save does nothing while the mark is
// clear. Saves come from direct calls, from the loop's notices after FlushOn, and last from the
// destructor. The lock descriptor lives beside the values, so the folder stays locked until that
// last save is over.
struct Settings::Impl {
    nlohmann::json Values = nlohmann::json::object();
    int LockFd = -1;
    bool Dirty = false;
    ~Impl() {
        if (LockFd >= 0) {
            ::close(LockFd); // releases the lock
        }
    }
};

namespace {

// One write may take only part of the data, so the loop goes on from the count already written. A
// call interrupted by a signal is simply repeated.
void WriteAll(int fd, const std::string& data, const fs::path& path) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw SettingsError("Cannot write " + path.string() + ": " + std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
    }
}

// A rename is a change to the folder, so the folder has to be synced too for the new name to
// survive a power cut. This is best effort: the new file is already in place by then.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void WriteFileAtomically(const fs::path& path, const std::string& contents) {
    const fs::path temp = path.string() + ".tmp";
    // The temporary file lies beside the target because rename can replace a file in one step only
    // within one file system. O_TRUNC drops what an interrupted write may have left there.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw SettingsError("Cannot write " + temp.string() + ": " + std::strerror(errno));
    }
    try {
        WriteAll(fd, contents, temp);
        // Synced before the rename; otherwise a crash could leave the final name on a file whose
        // data never reached the disk.
        if (::fsync(fd) != 0) {
            throw SettingsError("Cannot sync " + temp.string() + ": " + std::strerror(errno));
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which may change errno.
        const std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        throw SettingsError("Cannot replace " + path.string() + ": " + why);
    }
    SyncFolder(path.parent_path());
}

fs::path Settings::DefaultFolder() {
    // A relative XDG_DATA_HOME is passed over, so the folder never depends on the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / "taluma";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return fs::path(home) / ".local" / "share" / "taluma";
    }
    throw SettingsError("No home folder to keep the settings in");
}

std::unique_ptr<Settings> Settings::Open(const fs::path& folder) {
    std::error_code ec;
    const bool made = fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        throw SettingsError("Cannot make the data folder " + folder.string());
    }
    // A folder the game made is the player's alone; one the player named keeps its rights.
    if (made) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    }

    std::unique_ptr<Settings> settings(new Settings());
    settings->_impl = std::make_unique<Impl>();
    settings->_folder = folder;
    Impl& impl = *settings->_impl;

    const fs::path lock = folder / LockName;
    // O_CLOEXEC keeps the descriptor out of programs the game starts; one that inherited it would
    // hold the lock after the game has quit.
    impl.LockFd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (impl.LockFd < 0) {
        const std::string why = std::strerror(errno);
        throw SettingsError("The data folder " + folder.string() + " cannot be written: " + why);
    }
    // LOCK_NB makes this fail at once instead of waiting. The lock belongs to this opening of the
    // file, so a second Open of the folder in the same process is refused as well.
    if (::flock(impl.LockFd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            throw SettingsError("The data folder " + folder.string() +
                                " is in use by another copy of the game");
        }
        throw SettingsError("The data folder " + folder.string() +
                            " cannot be locked: " + std::strerror(err));
    }

    const fs::path file = folder / FileName;
    // On a first run the settings start empty and not dirty, so no file appears until something is
    // set.
    if (!fs::exists(file, ec)) {
        return settings;
    }
    std::ifstream in(file, std::ios::binary);
    bool readable = static_cast<bool>(in);
    if (readable) {
        std::stringstream text;
        text << in.rdbuf();
        try {
            // An empty file fails in the parser, and an array or bare value fails the object test;
            // both end up set aside below.
            nlohmann::json parsed = nlohmann::json::parse(text.str());
            if (parsed.is_object()) {
                impl.Values = std::move(parsed);
            } else {
                readable = false;
            }
        } catch (const nlohmann::json::exception&) {
            readable = false;
        }
    }
    if (!readable) {
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        fs::path aside = folder / ("settings.unreadable-" + std::to_string(stamp) + ".json");
        // rename would replace an existing file, so a second set-aside within the same second gets
        // -1, then -2 and so on.
        for (int n = 1; fs::exists(aside, ec); ++n) {
            aside =
                folder / ("settings.unreadable-" + std::to_string(stamp) + "-" + std::to_string(n) + ".json");
        }
        fs::rename(file, aside, ec);
        // Opening stops here because a later Save would replace the unreadable file. The Settings
        // destroyed by the throw is not dirty, so its destructor leaves the file alone.
        if (ec) {
            throw SettingsError("The settings file " + file.string() + " cannot be read nor set aside");
        }
        Log::Warn("The settings file could not be read; it was set aside as " + aside.filename().string());
        settings->_setAside = aside;
    }
    return settings;
}

Settings::~Settings() {
    try {
        // An exception leaving a destructor would end the process, so a failed save is only
        // logged.
        Save();
    } catch (const std::exception& e) {
        Log::Error(std::string("Settings not saved: ") + e.what());
    }
}

bool Settings::Has(const std::string& key) const {
    return _impl->Values.contains(key);
}

int Settings::GetInt(const std::string& key, int fallback) const {
    auto it = _impl->Values.find(key);
    if (it == _impl->Values.end() || !it->is_number_integer()) {
        return fallback;
    }
    // A number outside int reads as the default too; the file may have been edited by hand.
    if (it->is_number_unsigned()) {
        // The parser stores whole numbers without a minus sign as unsigned, while SetInt stores
        // signed ones, so both forms occur. 3000000000 is above 2147483647 and gives the fallback.
        const auto u = it->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                                : fallback;
    }
    const auto v = it->get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v)
                                                                                        : fallback;
}

float Settings::GetFloat(const std::string& key, float fallback) const {
    auto it = _impl->Values.find(key);
    // A whole number such as 1 in a hand-edited file is not a float here and gives the fallback.
    // Values from SetFloat pass, because the library writes 1.0 with its decimal point.
    if (it == _impl->Values.end() || !it->is_number_float()) {
        return fallback;
    }
    const double v = it->get<double>();
    // The range is checked before the cast: 1e300 is finite as a double but does not fit a float.
    return std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v)
                                                                                : fallback;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _impl->Values.find(key);
    return it != _impl->Values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Settings::SetInt(const std::string& key, int value) {
    _impl->Values[key] = value;
    _impl->Dirty = true;
}

void Settings::SetFloat(const std::string& key, float value) {
    // Stored as a double so that it reads back as the same float, and always as a float.
    _impl->Values[key] = static_cast<double>(value);
    _impl->Dirty = true;
}

void Settings::SetString(const std::string& key, const std::string& value) {
    _impl->Values[key] = value;
    _impl->Dirty = true;
}

void Settings::Delete(const std::string& key) {
    // Deleting a key that is not there changes nothing and so causes no write.
    if (_impl->Values.erase(key) > 0) {
        _impl->Dirty = true;
    }
}

void Settings::Save() {
    if (!_impl->Dirty) {
        return;
    }
    // Invalid UTF-8 in a value is replaced rather than failing the whole save.
    const std::string text = _impl->Values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    WriteFileAtomically(_folder / FileName, text + "\n");
    // Cleared only once the write has succeeded; after a throw the changes stay marked and the
    // next Save tries again.
    _impl->Dirty = false;
}

void Settings::FlushOn(FrameLoop& loop) {
    // Catches errors so that a failed save does not throw into the loop's notice. The values stay
    // dirty, so a later notice or the destructor tries again.
    auto flush = [this] {
        try {
            Save();
        } catch (const std::exception& e) {
            Log::Error(std::string("Settings not saved: ") + e.what());
        }
    };
    _onPause = loop.OnPause.Subscribe(flush);
    _onQuit = loop.OnQuit.Subscribe(flush);
}

} // namespace Taluma::Engine
