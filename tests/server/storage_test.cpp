// The data folder: one server at a time, and no misreading of damaged or foreign records.
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <unistd.h>

#include "tests/server/server_harness.h"

namespace Taluma::Server::Testing {
namespace {

struct Folder {
    std::filesystem::path Path;
    explicit Folder(const std::string& name)
        : Path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(Path);
    }
    ~Folder() { std::filesystem::remove_all(Path); }
    std::string Str() const { return Path.string(); }
};

void Sql(const Folder& f, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((f.Path / "taluma.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(Storage, OneServerAFolder) {
    Folder f("taluma-lock");
    auto first = Storage::Open(f.Str());
    EXPECT_THROW(Storage::Open(f.Str()), StorageError);
    first.reset();
    EXPECT_NO_THROW(Storage::Open(f.Str()));
}

TEST(Storage, RecordsOfAnotherSchemaAreRefusedUntouched) {
    Folder f("taluma-print");
    {
        World w(Storage::Open(f.Str()));
        Client c(w);
        c.Join("old_version", "Stary");
    }
    Sql(f, "UPDATE characters SET fingerprint = fingerprint + 1");
    EXPECT_THROW(Storage::Open(f.Str()), StorageError);
    Sql(f, "UPDATE characters SET fingerprint = fingerprint - 1");
    auto s = Storage::Open(f.Str());
    const auto a = s->AccountByUser("old_version");
    ASSERT_TRUE(a);
    const auto heroes = s->CharactersOf(a->Id);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].Name, "Stary");
}

TEST(Storage, ADamagedDatabaseStopsTheStart) {
    Folder f("taluma-damage");
    std::filesystem::create_directories(f.Path);
    std::ofstream(f.Path / "taluma.db") << std::string(8192, 'x');
    EXPECT_THROW(Storage::Open(f.Str()), StorageError);
}

TEST(Storage, SecretsAreNotKeptInTheClear) {
    World w;
    Client c(w);
    c.Join("keeps_secrets");
    const auto a = w.Server->Store().AccountByUser("keeps_secrets");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->PasswordHash.find("password-keeps_secrets"), std::string::npos);
    EXPECT_FALSE(w.Server->Store().AccountOfToken(c.Token)) << "tokens are stored as digests";
}

} // namespace
} // namespace Taluma::Server::Testing
