// Protected storage: the keyring when there is one, an owner-only file otherwise, and a
// folder that remembers which, so an unreachable keyring is reported and not read as empty.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

#include "engine/platform/protected_storage.h"
#include "tests/engine/platform/fake_keyring.h"

using namespace Taluma::Engine;
using Taluma::Engine::Testing::FakeKeyring;
using Taluma::Engine::Testing::FakeKeyringState;
namespace fs = std::filesystem;

namespace {

class ProtectedStorageTest : public ::testing::Test {
protected:
    fs::path Folder;
    // Belongs to the fixture and is passed by reference to each fake keyring, so secrets outlive a
    // closed store and a change to Reachable also affects one already open.
    FakeKeyringState Keyring;
    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folders;
        // removing the folder first clears what a broken-off run with the same id left.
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
    // The folder was first used with a keyring, so opening it without one fails instead of
    // starting an empty file in which the password would seem to be missing.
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
        // A key that was never stored gives no value rather than an error, unlike a store that
        // cannot be read.
        EXPECT_EQ(store->Get("taluma.net.token@host"), std::nullopt);
        store->Set("taluma.net.token@host", "t0ken");
        store->Set("other", "x");
        store->Remove("other");
    }
    // The mask leaves the nine read, write and execute bits, so the comparison is with exactly
    // 0600.
    const auto perms = fs::status(Folder / ProtectedStorage::FileName).permissions() & fs::perms::all;
    EXPECT_EQ(perms, fs::perms::owner_read | fs::perms::owner_write);
    Keyring.Reachable = true; // a keyring appearing later does not hide the stored secrets
    auto store = Open();
    EXPECT_EQ(store->Which(), ProtectedStorage::Backend::File);
    EXPECT_EQ(store->Get("taluma.net.token@host"), "t0ken");
    // The removal was written to the file too, not just made in the closed store's memory.
    EXPECT_EQ(store->Get("other"), std::nullopt);
}

TEST_F(ProtectedStorageTest, RefusesToGuessWhenItsRecordsAreDamaged) {
    // Goes through a reachable keyring, so the folder now has a record naming the keyring, which
    // the next line overwrites with a word that names neither backend.
    Open()->Set("k", "v");
    { std::ofstream(Folder / ProtectedStorage::MarkerName) << "kyring"; }
    // The keyring can be reached and still holds "k", but a record that cannot be understood stops
    // the opening; it is not replaced by a fresh choice.
    EXPECT_THROW(Open(), SecretsUnavailable);
    Keyring.Reachable = false;
    {
        std::ofstream(Folder / ProtectedStorage::MarkerName) << "file\n";
        std::ofstream(Folder / ProtectedStorage::FileName) << "{ broken";
    }
    // Here the record is valid and the secrets file is not. The error may come from opening or
    // from reading, as both are inside the check; what matters is that "k" is not reported as
    // absent.
    EXPECT_THROW(Open()->Get("k"), SecretsUnavailable);
}
