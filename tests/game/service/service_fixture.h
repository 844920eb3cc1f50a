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
#include "tests/engine/platform/fake_keyring.h"

namespace Taluma::Game::Service::Testing {

namespace fs = std::filesystem;

using MemoryKeyringState = Engine::Testing::FakeKeyringState;
using MemoryKeyring = Engine::Testing::FakeKeyring;

class ServiceFixture : public ::testing::Test {
protected:
    fs::path Folder;
    MemoryKeyringState Keyring;
    std::unique_ptr<Engine::Settings> Settings;
    std::unique_ptr<Engine::ProtectedStorage> Secrets;

    void SetUp() override {
        Folder = fs::path(::testing::TempDir()) / FolderName();
        fs::remove_all(Folder);
        Reopen();
    }
    // One flat folder a test: a parameterised test's name ("Name/0") would otherwise make a
    // folder inside a folder, and only the inner one would be removed.
    static std::string FolderName() {
        std::string name = "taluma_service_" + std::to_string(::getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& ch : name)
            if (ch == '/' || ch == '\\')
                ch = '_';
        return name;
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
