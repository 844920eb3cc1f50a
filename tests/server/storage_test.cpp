// The data folder: one server at a time, and no misreading of damaged or foreign records.
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "server/secrets.h"
#include "tests/server/market_fixture.h"
#include "tests/support/temp_folder.h"

namespace Taluma::Server::Testing {
namespace {

using Folder = Taluma::Testing::TempFolder;

// Works on the database file through a connection of its own, beside a Storage that may be open on
// the same folder. Several statements can be passed at once, separated by semicolons. The file
// name must match the one Storage uses, since sqlite3_open would otherwise make a new, empty
// database.
void Sql(const Folder& f, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((f.Path / "taluma.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(Storage, OneServerAFolder) {
    Folder f("taluma-lock");
    auto first = Storage::Open(f.Str());
    // The lock holds within one process too: a second Storage is refused while the first object
    // lives.
    EXPECT_THROW(Storage::Open(f.Str()), StorageError);
    // The folder is free again only when the first Storage is destroyed.
    first.reset();
    EXPECT_NO_THROW(Storage::Open(f.Str()));
}

TEST(Storage, RecordsOfAnotherSchemaAreRefusedUntouched) {
    Folder f("taluma-print");
    {
        // The World owns the Storage, so the end of this block closes the database and frees the
        // folder for the next Open.
        World w(Storage::Open(f.Str()));
        Client c(w);
        c.Join("old_version", "Stary");
    }
    // Moving the stored fingerprint by one makes each character look as if it was written under
    // another schema.
    Sql(f, "UPDATE characters SET fingerprint = fingerprint + 1");
    EXPECT_THROW(Storage::Open(f.Str()), StorageError);
    // Taking the one away again gives the right fingerprint only if the refused start left the
    // rows as they were. The Open that follows also shows that the failed one let go of the
    // folder.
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
    // A file full of x has no SQLite header, so it cannot be read as a database. The stream is a
    // temporary, so the file is written and closed by the end of this statement.
    std::ofstream(f.Path / "taluma.db") << std::string(8192, 'x');
    EXPECT_THROW(Storage::Open(f.Str()), StorageError);
}

TEST(Storage, WhatCannotBeStoredIsNeitherPaidNorKept) {
    Folder f("taluma-unsaved");
    World w(Storage::Open(f.Str()));
    Client c(w);
    c.Join("unlucky_disk", "Pechowiec");
    // The character as it entered the world; the end message must later show the same Xp and
    // HighestStage.
    const auto before = c.Latest();
    StartStageMsg s;
    s.Stage = 1;
    ASSERT_NE(c.Ask<CombatStartMsg>(s), nullptr);
    w.Advance(3000);
    // The trigger makes every UPDATE of a character fail, while reading still works. It is set
    // only after the fight has begun, so the start is stored normally and the saving of the result
    // is what fails.
    Sql(f,
        "CREATE TRIGGER full_disk BEFORE UPDATE ON characters BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Half an hour lets the fight run to its own end, so the end message comes without a request.
    w.Advance(30 * 60 * 1000);
    auto end = c.Take<CombatEndMsg>();
    ASSERT_NE(end, nullptr);
    // The player still hears that the fight is over, but with nothing gained: the message shows
    // the character as it was before and not a reward that would be gone after a restart.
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
    // The value differs from the refused one, so the reply shows that the change made after the
    // trouble is the one that counts.
    m.UpTo = -1;
    auto same = c.Ask<CharacterMsg>(m);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->Character->AutoSalvage, -1);
    // The unsaved fight stays uncounted even now that storing works: it was dropped, not put off.
    EXPECT_EQ(same->Character->Chronicle.Wins + same->Character->Chronicle.Losses, 0);
}

TEST(Storage, SecretsAreNotKeptInTheClear) {
    World w;
    Client c(w);
    c.Join("keeps_secrets");
    const auto a = w.Server->Store().AccountByUser("keeps_secrets");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->PasswordHash.find("password-keeps_secrets"), std::string::npos);
    // The lookup expects a digest. Passing the token itself finds nothing, which shows that the
    // token is not what is stored.
    EXPECT_FALSE(w.Server->Store().AccountOfToken(c.Token, w.NowMs)) << "tokens are stored as digests";
}

// The tables as the first server made them: a listing's searched fields were only in its record,
// and a token had no time of last use.
const char* const FirstSchema = R"(
PRAGMA journal_mode=WAL;
CREATE TABLE accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password TEXT NOT NULL,
  google TEXT UNIQUE,
  diamonds INTEGER NOT NULL DEFAULT 0,
  premium INTEGER NOT NULL DEFAULT 0,
  outfits TEXT NOT NULL DEFAULT '');
CREATE TABLE tokens (
  digest TEXT PRIMARY KEY,
  account INTEGER NOT NULL,
  made_ms INTEGER NOT NULL);
CREATE TABLE characters (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account INTEGER NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  fingerprint INTEGER NOT NULL,
  state BLOB NOT NULL);
CREATE INDEX characters_account ON characters(account);
CREATE TABLE listings (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  seller INTEGER NOT NULL,
  state INTEGER NOT NULL,
  sold_ms INTEGER NOT NULL,
  listed_ms INTEGER NOT NULL,
  fingerprint INTEGER NOT NULL,
  record BLOB NOT NULL);
CREATE INDEX listings_seller ON listings(seller);
CREATE INDEX listings_state ON listings(state, listed_ms);
CREATE TABLE rift_scores (
  day INTEGER NOT NULL,
  tier INTEGER NOT NULL,
  character INTEGER NOT NULL,
  name TEXT NOT NULL,
  level INTEGER NOT NULL,
  path INTEGER NOT NULL,
  ticks INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY (day, tier, character));
CREATE TABLE counters (
  name TEXT PRIMARY KEY,
  value INTEGER NOT NULL);
)";

// Encodes a listing the way the listings table holds it. The tests also use it to compare two
// listings, since equal bytes mean that every encoded field is equal.
std::vector<uint8_t> Record(const MarketListing& l) {
    MarketPageMsg page;
    page.Listings.push_back(l);
    return Wire::Encode(page);
}

TEST(Storage, AFirstDatabaseOpensWithEveryListing) {
    Folder f("taluma-first");
    std::filesystem::create_directories(f.Path);
    const int64_t now = 1'800'000'000'000;
    std::vector<MarketListing> written;
    {
        // Written row by row as the first server wrote them: the record is the listing inside
        // a market page.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((f.Path / "taluma.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, FirstSchema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT INTO listings (seller, state, sold_ms, listed_ms, fingerprint, "
                                     "record) VALUES (?, ?, ?, ?, ?, ?)",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        const auto stock = Trader("Dawny", 0, 40, 17);
        for (int i = 0; i < 40; ++i) {
            MarketListing l;
            // The table numbers its rows from 1, so this matches the id that the insert will give.
            l.Id = i + 1;
            l.SellerId = 100 + i % 3;
            l.Seller = "Dawny";
            l.Item = stock.Inventory[static_cast<size_t>(i)];
            // Prices jump about, so sorting by price cannot agree with the order of insertion by
            // chance: i = 10 gives 50 + 370 = 420, and i = 11 gives 50 + 407 % 400 = 57.
            l.Price = 50 + (i * 37) % 400;
            l.ListedMs = now - i * 1000;
            l.ExpiresMs = l.ListedMs + Core::Game::Market::ListingMs;
            // The states take turns, ten listings each for the values 0 to 3, so the search below
            // has to leave out the ones that are not open.
            l.State = static_cast<Core::Game::ListingState>(i % 4);
            l.SoldMs = l.State == Core::Game::ListingState::Sold ? now - 5000 : 0;
            const auto record = Record(l);
            sqlite3_bind_int64(st, 1, l.SellerId);
            sqlite3_bind_int64(st, 2, int64_t(l.State));
            sqlite3_bind_int64(st, 3, l.SoldMs);
            sqlite3_bind_int64(st, 4, l.ListedMs);
            sqlite3_bind_int64(st, 5, Wire::Fingerprint());
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the binding does not depend
            // on how long record lives.
            sqlite3_bind_blob(st, 6, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
            ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
            // A statement that has been stepped must be reset before it can take new values for
            // the next row.
            sqlite3_reset(st);
            written.push_back(l);
        }
        sqlite3_finalize(st);
        // The accounts table is still empty, so this account gets id 1, which the token row names.
        // The token is stored by its digest, and the old table has no column for a last use.
        const std::string token = "INSERT INTO accounts (user, password) VALUES ('dawny_gracz', 'x');"
                                  "INSERT INTO tokens (digest, account, made_ms) VALUES ('" +
                                  Secrets::TokenDigest("old-token") + "', 1, " + std::to_string(now - 1000) +
                                  ");";
        ASSERT_EQ(sqlite3_exec(db, token.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The connection is closed before Storage opens the same file and changes its tables.
        sqlite3_close(db);
    }
    for (int open = 0; open < 2; ++open) { // brought up once, then opened as it is
        auto s = Storage::Open(f.Str());
        int live = 0;
        for (const auto& l : written) {
            const auto kept = s->Listing(l.Id);
            ASSERT_TRUE(kept) << "listing " << l.Id;
            // Comparing the encoded bytes covers the whole listing, the closed ones included, and
            // not only the fields that can be searched.
            EXPECT_EQ(Record(*kept), Record(l)) << "listing " << l.Id;
            live += l.State == Core::Game::ListingState::Open;
        }
        ListingFilter everyone;
        // The listings were made at most 39 seconds before now, so none of the open ones is
        // expected to have run out. The limit of 1000 is far above the 40 rows.
        everyone.LiveAtMs = now;
        const auto found = s->FindListings(everyone, ListingOrder::Cheapest, 0, 1000);
        EXPECT_EQ(static_cast<int>(found.size()), live) << "every open offer is found again";
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                                   [](const auto& a, const auto& b) { return a.Price < b.Price; }));
        EXPECT_EQ(s->AccountOfToken(Secrets::TokenDigest("old-token"), now), 1) << "signed-in players stay";
    }
}

// Reads the whole file for a byte by byte comparison. A file that cannot be opened gives an empty
// string.
std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Storage, ADatabaseOfANewerServerIsRefusedUntouched) {
    Folder f("taluma-newer");
    // Opening and closing once makes a complete database of the present version, which the next
    // step then alters.
    Storage::Open(f.Str()).reset();
    // A newer server has dropped a table this one would make again.
    Sql(f, "DROP TABLE rift_scores; PRAGMA user_version = 7;");
    // The connection in Sql was the last one and is closed by now, so SQLite has moved its changes
    // from the write-ahead log into the main file. The copy therefore includes the higher version
    // and the dropped table.
    const std::string before = Bytes(f.Path / "taluma.db");
    // EXPECT_THROW would check only the type. The text matters too, because a damaged database
    // throws the same StorageError.
    try {
        Storage::Open(f.Str());
        ADD_FAILURE() << "a newer database was opened";
    } catch (const StorageError& e) {
        EXPECT_NE(std::string(e.what()).find("newer server"), std::string::npos) << e.what();
    }
    // Equal bytes show that the refusal came before any table was made: a new rift_scores would
    // have changed the file.
    EXPECT_EQ(Bytes(f.Path / "taluma.db"), before);
}

TEST(Storage, AnUpgradeCutShortLeavesTheFirstDatabaseToUpgradeAgain) {
    Folder f("taluma-cut");
    std::filesystem::create_directories(f.Path);
    const int64_t now = 1'800'000'000'000;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((f.Path / "taluma.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, FirstSchema, nullptr, nullptr, nullptr), SQLITE_OK);
    // One transaction around all 700 inserts spares a separate commit for each row.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db,
                           "INSERT INTO listings (seller, state, sold_ms, listed_ms, fingerprint, record) "
                           "VALUES (1, 0, 0, ?, ?, ?)",
                           -1, &st, nullptr),
        SQLITE_OK);
    // More rows than one batch of the upgrade; one past the first batch cannot be read.
    const auto stock = Trader("Dawny", 0, 1, 17);
    const int rows = 700;
    const int broken = 650;
    std::vector<uint8_t> good;
    for (int i = 1; i <= rows; ++i) {
        MarketListing l;
        l.Id = i;
        l.SellerId = 1;
        l.Seller = "Dawny";
        l.Item = stock.Inventory[0];
        // Prices rise with the id, from 101 to 800, so the cheapest-first order at the end must be
        // the order of the ids.
        l.Price = 100 + i;
        l.ListedMs = now - i;
        l.ExpiresMs = l.ListedMs + Core::Game::Market::ListingMs;
        auto record = Record(l);
        if (i == broken) {
            // The readable record is kept aside, because the database is mended with it later.
            good = record;
            // The length stays the same and only the content becomes unreadable, so the row itself
            // is still in order for SQLite.
            record.assign(record.size(), 0xEE);
        }
        sqlite3_bind_int64(st, 1, l.ListedMs);
        sqlite3_bind_int64(st, 2, Wire::Fingerprint());
        sqlite3_bind_blob(st, 3, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // The upgrade meets the broken row after it has already worked through hundreds of good ones,
    // so there is something to undo.
    EXPECT_THROW(Storage::Open(f.Str()), StorageError);
    // Nothing of the upgrade stayed: the old version and the old columns.
    const auto one = [&](const char* sql) {
        sqlite3* d = nullptr;
        EXPECT_EQ(sqlite3_open((f.Path / "taluma.db").c_str(), &d), SQLITE_OK);
        sqlite3_stmt* q = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(d, sql, -1, &q, nullptr), SQLITE_OK);
        // A query without a row gives -1, which cannot be mistaken for the 0 expected below.
        const int64_t v = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : -1;
        sqlite3_finalize(q);
        sqlite3_close(d);
        return v;
    };
    // FirstSchema never sets user_version, and SQLite starts it at 0.
    EXPECT_EQ(one("PRAGMA user_version"), 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM pragma_table_info('listings') WHERE name = 'kind'"), 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM pragma_table_info('tokens') WHERE name = 'used_ms'"), 0);

    // Mended, the database upgrades on the next start with every listing.
    {
        sqlite3* d = nullptr;
        ASSERT_EQ(sqlite3_open((f.Path / "taluma.db").c_str(), &d), SQLITE_OK);
        // Only the one row is mended. The others must still be readable as they were first
        // written, which holds only if the failed upgrade was undone.
        ASSERT_EQ(sqlite3_prepare_v2(d, "UPDATE listings SET record = ? WHERE id = ?", -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_blob(st, 1, good.data(), static_cast<int>(good.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, broken);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(d);
    }
    // This Open also needs the folder lock, so it shows that the failed start gave it back.
    auto s = Storage::Open(f.Str());
    ListingFilter everyone;
    everyone.LiveAtMs = now;
    const auto found = s->FindListings(everyone, ListingOrder::Cheapest, 0, 1000);
    // All 700 rows are open and live at now, so a row lost or doubled by the second upgrade
    // changes this count.
    ASSERT_EQ(static_cast<int>(found.size()), rows);
    for (int i = 0; i < rows; ++i)
        EXPECT_EQ(found[static_cast<size_t>(i)].Id, i + 1);
}

// Gives only the nine permission bits, without the file type, so the result compares directly with
// values such as 0600. If stat fails, the zeroed struct gives mode 0 and the failure names the
// path.
mode_t Mode(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

TEST(Storage, TheDataIsTheServersAlone) {
    Folder f("taluma-modes");
    {
        // The data folder does not exist yet, so the server makes it and chooses its mode.
        World w(Storage::Open((f.Path / "data").string()));
        Client c(w);
        c.Join("private_player", "Skryty");
        EXPECT_EQ(Mode(f.Path / "data"), 0700u);
        // The check stands inside the block because the -wal and -shm files exist while the
        // database is open; SQLite removes them when the last connection closes.
        for (const char* file : {"taluma.db", "taluma.db-wal", "taluma.db-shm"})
            EXPECT_EQ(Mode(f.Path / "data" / file), 0600u) << file;
    }
    // A folder the owner made keeps its mode; files an older server left open are closed up.
    const auto mine = f.Path / "mine";
    std::filesystem::create_directories(mine);
    // The mode given to a new folder depends on the umask of the process, so it is set outright.
    chmod(mine.c_str(), 0750);
    // SQLite takes an empty file for a new database, so Storage can open this one and fill it.
    std::ofstream(mine / "taluma.db").close();
    chmod((mine / "taluma.db").c_str(), 0644);
    // The Storage is kept in a variable so that the database stays open and its -wal file can
    // still be looked at below.
    auto s = Storage::Open(mine.string());
    EXPECT_EQ(Mode(mine), 0750u);
    EXPECT_EQ(Mode(mine / "taluma.db"), 0600u);
    EXPECT_EQ(Mode(mine / "taluma.db-wal"), 0600u);
}

TEST(Storage, TokensLapseUnusedAndTenAreKept) {
    World w;
    Client c(w);
    c.Join("many_devices");
    // Signs in with a token from a new device and returns the token handed out in reply. An empty
    // result means SessionExpired; a different error is reported as a failure, so it cannot pass
    // for a lapsed token.
    const auto resume = [&](const std::string& token) {
        Client other(w);
        other.Hello();
        ResumeMsg m;
        m.Token = token;
        auto ok = other.Ask<AuthOkMsg>(m);
        EXPECT_TRUE(ok || other.Error == ErrorCode::SessionExpired) << int(other.Error);
        return ok ? ok->Token.str() : std::string();
    };
    // Used within the month, a token stays; each sign-in hands out a new one.
    const int64_t day = 24LL * 60 * 60 * 1000;
    w.NowMs += 29 * day;
    // On day 29 the first token is used and the second one is made. The old token is not replaced
    // by the new one; both stay valid.
    const std::string second = resume(c.Token);
    ASSERT_FALSE(second.empty());
    w.NowMs += 29 * day;
    // This is day 58. The first token was made 58 days ago but last used 29 days ago, so it still
    // works, and this use starts its month again.
    EXPECT_FALSE(resume(c.Token).empty()) << "its last use, not its making, counts";
    // The extra millisecond goes just past 30 days since the last use of the first token. The
    // second, never used since day 29, has by then been idle for 59 days.
    w.NowMs += 30 * day + 1;
    EXPECT_TRUE(resume(c.Token).empty()) << "a month unused";
    EXPECT_TRUE(resume(second).empty());

    // Eleven devices sign in; the first one's token is dropped, the ten newest work.
    std::vector<std::string> tokens;
    for (int i = 0; i < 11; ++i) {
        Client device(w);
        device.Hello();
        LoginMsg l;
        l.User = "many_devices";
        l.Password = "password-many_devices";
        auto ok = device.Ask<AuthOkMsg>(l);
        ASSERT_NE(ok, nullptr);
        tokens.push_back(ok->Token.str());
        // A second between the sign-ins gives each token a time of its own, so it is clear which
        // one is the oldest.
        w.NowMs += 1000;
    }
    const auto id = w.Server->Store().AccountByUser("many_devices")->Id;
    // The store is asked directly, by digest, because resuming through a client would hand out
    // further tokens and push out more of the old ones.
    EXPECT_FALSE(w.Server->Store().AccountOfToken(Secrets::TokenDigest(tokens[0]), w.NowMs));
    // Indexes 1 to 10 are the ten newest, and each must still lead to the same account.
    for (size_t i = 1; i < tokens.size(); ++i)
        EXPECT_EQ(w.Server->Store().AccountOfToken(Secrets::TokenDigest(tokens[i]), w.NowMs), id) << i;
}

} // namespace
} // namespace Taluma::Server::Testing
