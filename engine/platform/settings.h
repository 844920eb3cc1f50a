// Typed stored settings of the app, in one JSON file of the data folder.
//
// Saving writes a temporary file, syncs it and renames it over the old one, so a process
// killed while saving leaves the old settings or the new, never a mix. A file that cannot be
// read is set aside under a new name, never overwritten. The folder is locked while open: a
// second process cannot share it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/event.h"

namespace Taluma::Engine {

class FrameLoop;

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    static constexpr const char* FileName = "settings.json";
    static constexpr const char* LockName = "settings.lock";

    // $XDG_DATA_HOME/taluma, else ~/.local/share/taluma.
    static std::filesystem::path DefaultFolder();
    // Creates the folder (owner-only) when missing and takes its lock; a folder that already
    // exists keeps its rights. Throws SettingsError when the folder cannot be made or written,
    // or another process holds it.
    static std::unique_ptr<Settings> Open(const std::filesystem::path& folder);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Where an unreadable file was put aside at opening, if one was.
    const std::optional<std::filesystem::path>& SetAside() const { return _setAside; }

    bool Has(const std::string& key) const;
    // A value stored as another type reads as the default.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void Delete(const std::string& key);

    // Writes the file if anything changed; throws SettingsError when it cannot.
    void Save();
    // Saves on the loop's pause and quit notices (errors are logged there).
    void FlushOn(FrameLoop& loop);

private:
    Settings() = default;
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::filesystem::path _folder;
    std::optional<std::filesystem::path> _setAside;
    Subscription _onPause;
    Subscription _onQuit;
};

// Writes a file whole or not at all: a temporary file beside it, synced, renamed over it,
// and the folder synced. Owner-only permissions.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& contents);

} // namespace Taluma::Engine
