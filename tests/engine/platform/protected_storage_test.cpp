// Protected storage: the keyring when there is one, an owner-only file otherwise, and a
// folder that remembers which, so an unreachable keyring is reported and not read as empty.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

#include "engine/platform/protected_storage.h"

using namespace Taluma::Engine;
namespace fs = std::filesystem;

namespace {

struct FakeKeyringState {
    bool Reachable = true;
    std::map<std::string, std::string> Secrets;
};

class FakeKeyring final : public IKeyring {
public:
    explicit FakeKeyring(FakeKeyringState& state) : _state(state) {}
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
        if (!_state.Reachable) {
            throw KeyringUnavailable("gone");
        }
    }
    FakeKeyringState& _state;
};

class ProtectedStorageTest : public ::testing::Test {
protected:
    fs::path Folder;
    FakeKeyringState Keyring;
    void SetUp() override {
        Folder =
            fs::path(testing::TempDir()) / ("taluma_secrets_" + std::to_string(::getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }
    std::unique_ptr<ProtectedStorage> Open() {
        return ProtectedStorage::Open(Folder, std::make_unique<FakeKeyring>(Keyring));
    }
};

} // namespace

TEST_F(ProtectedStorageTest, UsesTheKeyringAndReportsItWhenItIsGone) {
    {
        auto store = Open();
        EXPECT_EQ(store->Which(), ProtectedStorage::Backend::Keyring);
        store->Set("taluma.net.pass@host", "sekret");
        EXPECT_EQ(store->Get("taluma.net.pass@host"), "sekret");
    }
    EXPECT_FALSE(fs::exists(Folder / ProtectedStorage::FileName)); // nothing in a file
    Keyring.Reachable = false;
    EXPECT_THROW(Open(), KeyringUnavailable);
    Keyring.Reachable = true;
    auto store = Open();
    Keyring.Reachable = false; // lost while running
    EXPECT_THROW(store->Get("taluma.net.pass@host"), KeyringUnavailable);
}

TEST_F(ProtectedStorageTest, FallsBackToAnOwnerOnlyFileAndStaysWithIt) {
    Keyring.Reachable = false;
    {
        auto store = Open();
        EXPECT_EQ(store->Which(), ProtectedStorage::Backend::File);
        EXPECT_EQ(store->Get("taluma.net.token@host"), std::nullopt);
        store->Set("taluma.net.token@host", "t0ken");
        store->Set("other", "x");
        store->Remove("other");
    }
    const auto perms = fs::status(Folder / ProtectedStorage::FileName).permissions() & fs::perms::all;
    EXPECT_EQ(perms, fs::perms::owner_read | fs::perms::owner_write);
    Keyring.Reachable = true; // a keyring appearing later does not hide the stored secrets
    auto store = Open();
    EXPECT_EQ(store->Which(), ProtectedStorage::Backend::File);
    EXPECT_EQ(store->Get("taluma.net.token@host"), "t0ken");
    EXPECT_EQ(store->Get("other"), std::nullopt);
}

TEST_F(ProtectedStorageTest, RefusesToGuessWhenItsRecordsAreDamaged) {
    Open()->Set("k", "v");
    { std::ofstream(Folder / ProtectedStorage::MarkerName) << "kyring"; }
    EXPECT_THROW(Open(), SecretsUnavailable);
    Keyring.Reachable = false;
    {
        std::ofstream(Folder / ProtectedStorage::MarkerName) << "file\n";
        std::ofstream(Folder / ProtectedStorage::FileName) << "{ broken";
    }
    EXPECT_THROW(Open()->Get("k"), SecretsUnavailable);
}
