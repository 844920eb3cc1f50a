// A temporary data folder with the app's settings and a keyring in memory, bound as the
// guarded settings of the services for the length of one test.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/platform/protected_storage.h"
#include "engine/platform/settings.h"
#include "game/service/safe_prefs.h"

namespace Taluma::Game::Service::Testing {

namespace fs = std::filesystem;

struct MemoryKeyringState {
    std::map<std::string, std::string> Secrets;
    bool Reachable = true;
};

class MemoryKeyring : public Engine::IKeyring {
public:
    explicit MemoryKeyring(MemoryKeyringState& state) : _state(state) {}
    bool Reachable() override { return _state.Reachable; }
    std::optional<std::string> Lookup(const std::string& key) override {
        Check();
        auto it = _state.Secrets.find(key);
        return it == _state.Secrets.end() ? std::nullopt : std::optional(it->second);
    }
    void Store(const std::string& key, const std::string& secret) override {
        Check();
        _state.Secrets[key] = secret;
    }
    void Clear(const std::string& key) override {
        Check();
        _state.Secrets.erase(key);
    }

private:
    void Check() {
        if (!_state.Reachable)
            throw Engine::KeyringUnavailable("keyring gone");
    }
    MemoryKeyringState& _state;
};

class ServiceFixture : public ::testing::Test {
protected:
    fs::path Folder;
    MemoryKeyringState Keyring;
    std::unique_ptr<Engine::Settings> Settings;
    std::unique_ptr<Engine::ProtectedStorage> Secrets;

    void SetUp() override {
        Folder = fs::path(::testing::TempDir()) /
                 ("taluma_service_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        Reopen();
    }
    void TearDown() override {
        SafePrefs::Bind(nullptr);
        Secrets.reset();
        Settings.reset();
        fs::remove_all(Folder);
    }
    // As at a new start of the app: what was not flushed is lost.
    void Reopen() {
        SafePrefs::Bind(nullptr);
        Secrets.reset();
        Settings.reset();
        Settings = Engine::Settings::Open(Folder);
        Secrets = Engine::ProtectedStorage::Open(Folder, std::make_unique<MemoryKeyring>(Keyring));
        SafePrefs::Bind(Settings.get());
    }
    std::string SettingsFile() const {
        std::ifstream in(Folder / Engine::Settings::FileName);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

} // namespace Taluma::Game::Service::Testing
