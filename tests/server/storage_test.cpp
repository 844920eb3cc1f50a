// The data folder: one server at a time, and no misreading of damaged or foreign records.
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <unistd.h>

#include "tests/server/server_harness.h"
#include "tests/support/temp_folder.h"

namespace Taluma::Server::Testing {
namespace {

using Folder = Taluma::Testing::TempFolder;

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

TEST(Storage, WhatCannotBeStoredIsNeitherPaidNorKept) {
    Folder f("taluma-unsaved");
    World w(Storage::Open(f.Str()));
    Client c(w);
    c.Join("unlucky_disk", "Pechowiec");
    const auto before = c.Latest();
    StartStageMsg s;
    s.Stage = 1;
    ASSERT_NE(c.Ask<CombatStartMsg>(s), nullptr);
    w.Advance(3000);
    Sql(f,
        "CREATE TRIGGER full_disk BEFORE UPDATE ON characters BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    w.Advance(30 * 60 * 1000);
    auto end = c.Take<CombatEndMsg>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->Unsaved);
    EXPECT_EQ(end->Xp, 0);
    EXPECT_EQ(end->Gold, 0);
    EXPECT_TRUE(end->Items.empty());
    ASSERT_TRUE(end->Character);
    EXPECT_EQ(end->Character->Xp, before.Xp);
    EXPECT_EQ(end->Character->HighestStage, before.HighestStage);

    // A passing trouble is ServerBusy, and changes nothing.
    SetAutoSalvageMsg m;
    m.UpTo = 0;
    EXPECT_EQ(c.Refusal(m), ErrorCode::ServerBusy);
    Sql(f, "DROP TRIGGER full_disk");
    m.UpTo = -1;
    auto same = c.Ask<CharacterMsg>(m);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->Character->AutoSalvage, -1);
    EXPECT_EQ(same->Character->Chronicle.Wins + same->Character->Chronicle.Losses, 0);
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
