// SQLite storage: the schema, the folder lock and the records kept as the wire encodes them.
#include "server/storage.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "core/rules/game/market.h"

namespace Taluma::Server {

namespace {

using Core::Net::Wire::Decode;
using Core::Net::Wire::Encode;

// Keeps accounts, tokens, characters, listings, rift scores and counters in one SQLite database.
// Open takes the folder lock and, like InMemory, runs Prepare, which checks, creates and upgrades
// the tables before other calls use them. Queries go through Stmt, which borrows a prepared
// statement by its SQL text and gives it back when destroyed. Characters and listings are stored
// as encoded blobs, with the fields that queries need repeated in columns, so both must be written
// together. Apart from Migrate, the methods open no transaction themselves; grouping writes is up
// to a caller's Transaction.
const char* const Schema = R"(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password TEXT NOT NULL,
  google TEXT UNIQUE,
  diamonds INTEGER NOT NULL DEFAULT 0,
  premium INTEGER NOT NULL DEFAULT 0,
  outfits TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS tokens (
  digest TEXT PRIMARY KEY,
  account INTEGER NOT NULL,
  made_ms INTEGER NOT NULL,
  used_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS characters (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account INTEGER NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  fingerprint INTEGER NOT NULL,
  state BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS characters_account ON characters(account);
CREATE TABLE IF NOT EXISTS listings (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  seller INTEGER NOT NULL,
  state INTEGER NOT NULL,
  sold_ms INTEGER NOT NULL,
  listed_ms INTEGER NOT NULL,
  fingerprint INTEGER NOT NULL,
  record BLOB NOT NULL,
  kind INTEGER NOT NULL DEFAULT -1,
  rarity INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL DEFAULT 0,
  price INTEGER NOT NULL DEFAULT 0,
  expires_ms INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS listings_seller ON listings(seller);
CREATE TABLE IF NOT EXISTS rift_scores (
  day INTEGER NOT NULL,
  tier INTEGER NOT NULL,
  character INTEGER NOT NULL,
  name TEXT NOT NULL,
  level INTEGER NOT NULL,
  path INTEGER NOT NULL,
  ticks INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY (day, tier, character));
CREATE TABLE IF NOT EXISTS counters (
  name TEXT PRIMARY KEY,
  value INTEGER NOT NULL);
)";

// The schema's version, kept in the database's user_version. Version 0 (the first) kept a
// listing's searched fields only inside its record, and tokens had no time of last use.
constexpr int SchemaVersion = 1;

// A market search walks one of these in order, one rarity at a time, and reads the record of a
// row only once it is on the page. Only open offers with an item of a known kind are in them,
// and each holds every column the walk tests, so the walk never leaves the index.
const char* const MarketIndexes = R"(
CREATE INDEX IF NOT EXISTS market_price ON listings(rarity, price, id, level, expires_ms, seller, kind, state)
  WHERE state = 0 AND kind >= 0;
CREATE INDEX IF NOT EXISTS market_kind_price
  ON listings(kind, rarity, price, id, level, expires_ms, seller, state) WHERE state = 0 AND kind >= 0;
CREATE INDEX IF NOT EXISTS market_newest
  ON listings(rarity, listed_ms DESC, id, level, expires_ms, seller, kind, state) WHERE state = 0 AND kind >= 0;
CREATE INDEX IF NOT EXISTS market_kind_newest
  ON listings(kind, rarity, listed_ms DESC, id, level, expires_ms, seller, state) WHERE state = 0 AND kind >= 0;
CREATE INDEX IF NOT EXISTS market_sales ON listings(kind, rarity, sold_ms, level, price) WHERE sold_ms > 0;
CREATE INDEX IF NOT EXISTS tokens_account ON tokens(account, made_ms);
CREATE INDEX IF NOT EXISTS tokens_used ON tokens(used_ms);
)";

std::vector<uint8_t> EncodeCharacter(const CharacterState& c) {
    Core::Net::CharacterMsg m;
    m.Character = c;
    return Encode(m);
}

// Unreadable bytes, a message of another type and a message without a character all end in the
// same StorageError, so callers need not handle WireDataError.
CharacterState DecodeCharacter(const std::vector<uint8_t>& bytes) {
    try {
        auto m = Decode(bytes);
        auto* cm = dynamic_cast<Core::Net::CharacterMsg*>(m.get());
        if (cm && cm->Character)
            return std::move(*cm->Character);
    } catch (const Core::Net::WireDataError&) {
    }
    throw StorageError("database: a stored character cannot be read");
}

// A listing travels inside a market page, which the wire knows.
std::vector<uint8_t> EncodeListing(const MarketListing& l) {
    Core::Net::MarketPageMsg m;
    m.Listings.push_back(l);
    return Encode(m);
}

MarketListing DecodeListing(const std::vector<uint8_t>& bytes) {
    try {
        auto m = Decode(bytes);
        auto* pm = dynamic_cast<Core::Net::MarketPageMsg*>(m.get());
        if (pm && pm->Listings.size() == 1)
            return std::move(pm->Listings[0]);
    } catch (const Core::Net::WireDataError&) {
    }
    throw StorageError("database: a stored listing cannot be read");
}

// Undoes JoinLines. "a\nb" gives two entries, "a\n\nb" three with an empty one between, and an
// empty string none; a line break at the very end adds no empty entry.
std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from < s.size()) {
        const size_t end = s.find('\n', from);
        out.push_back(s.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    return out;
}

// Entries survive the round trip through SplitLines if they are not empty and hold no line break
// themselves.
std::string JoinLines(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) {
        if (!out.empty())
            out += '\n';
        out += s;
    }
    return out;
}

// AccountRow reads these columns by number, so both change together. COALESCE turns an account
// without a Google subject into an empty string; callers append the condition.
const char* const AccountColumns =
    "SELECT id, user, password, COALESCE(google, ''), diamonds, premium, outfits "
    "FROM accounts WHERE ";

} // namespace

// One use of a kept prepared statement, with its parameters bound in order.
class Storage::Stmt {
public:
    Stmt(Storage& store, std::string sql) : _store(store), _sql(std::move(sql)) {
        store.Allow(_sql);
        _s = store.Acquire(_sql);
        _db = store._db;
    }
    ~Stmt() { _store.Release(_sql, _s); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    Stmt& Bind(int64_t v) {
        // SQLite numbers parameters from 1, so the counter rises before use. The order of Bind
        // calls must match the order of the question marks.
        Check(sqlite3_bind_int64(_s, ++_n, v));
        return *this;
    }
    Stmt& Bind(const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so callers may pass temporaries such as
        // the result of JoinLines.
        Check(sqlite3_bind_text(_s, ++_n, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Stmt& BindNull() {
        Check(sqlite3_bind_null(_s, ++_n));
        return *this;
    }
    Stmt& Bind(const std::vector<uint8_t>& v) {
        if (v.empty()) { // an empty vector has no data pointer, which would bind NULL
            Check(sqlite3_bind_zeroblob(_s, ++_n, 0));
            return *this;
        }
        Check(sqlite3_bind_blob(_s, ++_n, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(_s);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw StorageError(std::string("database: ") + sqlite3_errmsg(_db));
    }
    // Runs a change; false when a unique key refused it.
    bool Run() {
        const int rc = sqlite3_step(_s);
        if (rc == SQLITE_DONE)
            return true;
        if (rc == SQLITE_CONSTRAINT)
            return false;
        throw StorageError(std::string("database: ") + sqlite3_errmsg(_db));
    }
    // Runs a change that must go through.
    void Must() {
        if (!Run())
            throw StorageError(std::string("database: ") + sqlite3_errmsg(_db));
    }
    int64_t Int(int col) { return sqlite3_column_int64(_s, col); }
    std::string Str(int col) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(_s, col));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(_s, col))) : std::string();
    }
    std::vector<uint8_t> Blob(int col) {
        // SQLite returns a null pointer for a zero-length blob as well as for NULL; both become an
        // empty vector.
        const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(_s, col));
        return p ? std::vector<uint8_t>(p, p + sqlite3_column_bytes(_s, col)) : std::vector<uint8_t>();
    }

    // A listing's searched fields: its item's kind, rarity and level, its price and its end.
    Stmt& BindSearched(const MarketListing& l) {
        // Fills five parameters, so the SQL must name kind, rarity, level, price and expiry in
        // this order. A listing without an item gets rarity 0 and level 0, and KindOf is asked
        // with a null pointer.
        const Core::Items::ItemState* item = l.Item ? &*l.Item : nullptr;
        Bind(int64_t{Core::Game::Market::KindOf(item)});
        Bind(item ? static_cast<int64_t>(item->Rarity) : 0);
        Bind(item ? int64_t{item->Level} : 0);
        return Bind(l.Price).Bind(l.ExpiresMs);
    }

    // The row of a query over AccountColumns.
    Account AccountRow() {
        Account a;
        a.Id = Int(0);
        a.User = Str(1);
        a.PasswordHash = Str(2);
        a.GoogleSubject = Str(3);
        a.Diamonds = Int(4);
        a.Premium = Int(5) != 0;
        a.Outfits = SplitLines(Str(6));
        return a;
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK)
            throw StorageError(std::string("database: ") + sqlite3_errmsg(_db));
    }
    Storage& _store;
    std::string _sql;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _s = nullptr;
    int _n = 0;
};

// Each SQL text has a list of idle statements, since one text can be in use several times at once:
// FindListings holds one walk per rarity with the same SQL. When none is idle, another is
// prepared.
sqlite3_stmt* Storage::Acquire(const std::string& sql) {
    if (auto it = _idle.find(sql); it != _idle.end() && !it->second.empty()) {
        sqlite3_stmt* s = it->second.back();
        it->second.pop_back();
        return s;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &s,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        throw StorageError(std::string("database: ") + sqlite3_errmsg(_db));
    }
    _all.push_back(s);
    return s;
}

void Storage::Release(const std::string& sql, sqlite3_stmt* s) {
    // Reset ends the statement's read, so a kept statement holds no snapshot between uses.
    sqlite3_reset(s);
    // Reset keeps the bound values; clearing them means a later borrower starts with none of this
    // use's data.
    sqlite3_clear_bindings(s);
    auto it = _idle.find(sql);
    if (it == _idle.end())
        it = _idle.emplace(sql, std::vector<sqlite3_stmt*>()).first;
    it->second.push_back(s);
}

Storage::Storage(sqlite3* db, int lockFd) : _db(db), _lockFd(lockFd) {}

// Statements must be finalized before the close, as sqlite3_close refuses a connection that still
// has them. The lock goes last, so another server cannot enter the folder while this database is
// open.
Storage::~Storage() {
    for (sqlite3_stmt* st : _all)
        sqlite3_finalize(st);
    sqlite3_close(_db);
    if (_lockFd >= 0)
        close(_lockFd); // releases the folder lock
}

std::unique_ptr<Storage> Storage::Open(const std::string& folder) {
    // Accounts, token digests and heroes are for the server's user alone: a folder the server
    // makes is 0700 and the database's files are 0600, whoever made them.
    std::error_code ec;
    // Asked before the folder is created, so a folder that already existed keeps its permissions.
    const bool made = !std::filesystem::exists(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw StorageError("data folder " + folder + " cannot be made: " + ec.message());
    if (made)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    const std::string lockPath = folder + "/server.lock";
    // The lock belongs to the open descriptor. It lasts until Storage closes it or the process
    // dies, so a leftover server.lock file does not block the next start.
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw StorageError("data folder " + folder + " cannot be locked");
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        throw StorageError("data folder " + folder + " is in use by another server");
    }
    const std::string dbPath = folder + "/taluma.db";
    // The journal files take the database file's mode when they are made, so the database
    // file is made here first.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // The empty suffix is the database itself, created if absent; the -wal and -shm files are
        // opened if they are already there and otherwise skipped.
        const std::string path = dbPath + suffix;
        const int dbFd = open(path.c_str(), O_RDWR | O_CLOEXEC | (*suffix ? 0 : O_CREAT), 0600);
        if (dbFd >= 0) {
            // The mode given to open counts for a new file alone, so an existing one is changed
            // here.
            fchmod(dbFd, 0600);
            close(dbFd);
        }
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        close(fd);
        throw StorageError("database " + dbPath + " cannot be opened");
    }
    // From here the Storage owns the handle and the lock, so a throw from Prepare closes both.
    std::unique_ptr<Storage> s(new Storage(db, fd));
    s->Prepare();
    return s;
}

std::unique_ptr<Storage> Storage::InMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw StorageError("database in memory cannot be opened");
    }
    std::unique_ptr<Storage> s(new Storage(db, -1));
    s->Prepare();
    return s;
}

// The predicate sees the SQL of each Stmt and Exec before it runs, and a true answer raises a
// StorageError in its place.
void Storage::FailWhen(std::function<bool(std::string_view sql)> when) {
    _failWhen = std::move(when);
}

void Storage::Allow(std::string_view sql) {
    if (_failWhen && _failWhen(sql))
        throw StorageError("database: disk I/O error");
}

void Storage::Exec(const char* sql) {
    Allow(sql);
    char* err = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string text = err ? err : "unknown error";
        sqlite3_free(err);
        throw StorageError("database: " + text);
    }
}

// Order matters: damage and a newer schema are refused before the tables are touched, fingerprints
// are compared before Migrate decodes a record, and MarketIndexes come last because they name
// columns that an older listings table gains in Migrate. A new database also reads version 0 and
// passes through Migrate, which finds the columns present and no listings, then sets the version.
void Storage::Prepare() {
    sqlite3_busy_timeout(_db, 2000);
    {
        Stmt check(*this, "PRAGMA quick_check");
        if (!check.Step() || check.Str(0) != "ok")
            throw StorageError("database is damaged");
    }
    // A newer server's database is refused before anything is written to it.
    int64_t version = 0;
    {
        Stmt s(*this, "PRAGMA user_version");
        if (s.Step())
            version = s.Int(0);
    }
    if (version > SchemaVersion)
        throw StorageError("database is of a newer server (schema " + std::to_string(version) +
                           ", this server knows up to " + std::to_string(SchemaVersion) +
                           "); it is left untouched");
    // The journal mode cannot be switched to WAL inside a transaction, so this comes before
    // Migrate opens its own.
    Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    Exec(Schema);
    // Records written under another wire fingerprint may not decode, so a single one stops the
    // start.
    const int64_t print = Core::Net::Wire::Fingerprint();
    for (const char* sql : {"SELECT COUNT(*) FROM characters WHERE fingerprint <> ?",
                            "SELECT COUNT(*) FROM listings WHERE fingerprint <> ?"}) {
        Stmt s(*this, sql);
        s.Bind(print);
        if (s.Step() && s.Int(0) > 0)
            throw StorageError("database holds records of another game version; it is left untouched");
    }
    if (version < SchemaVersion)
        Migrate();
    Exec(MarketIndexes);
}

bool Storage::HasColumn(const char* table, const char* column) {
    Stmt s(*this, std::string("PRAGMA table_info(") + table + ")");
    while (s.Step())
        if (s.Str(1) == column)
            return true;
    return false;
}

// Brings an older database to this schema in one transaction: a start cut short leaves it as
// it was, to be brought up on the next.
void Storage::Migrate() {
    Transaction tx(*this);
    // A table that Schema has just made has these columns already, and adding one twice is an
    // error.
    if (!HasColumn("listings", "kind"))
        Exec("ALTER TABLE listings ADD COLUMN kind INTEGER NOT NULL DEFAULT -1;"
             "ALTER TABLE listings ADD COLUMN rarity INTEGER NOT NULL DEFAULT 0;"
             "ALTER TABLE listings ADD COLUMN level INTEGER NOT NULL DEFAULT 0;"
             "ALTER TABLE listings ADD COLUMN price INTEGER NOT NULL DEFAULT 0;"
             "ALTER TABLE listings ADD COLUMN expires_ms INTEGER NOT NULL DEFAULT 0;"
             "DROP INDEX IF EXISTS listings_state;");
    // Without the copy, old tokens would carry a last use of 0, which the idle tests in AddToken
    // and AccountOfToken compare with the present time.
    if (!HasColumn("tokens", "used_ms"))
        Exec("ALTER TABLE tokens ADD COLUMN used_ms INTEGER NOT NULL DEFAULT 0;"
             "UPDATE tokens SET used_ms = made_ms;");
    // Every listing's searched fields come out of its record, in batches by id.
    for (int64_t after = 0;;) {
        // Each batch is read out in full before its rows are updated, so no read is open during
        // the writes and at most 500 records sit in memory. With ids 1 to 1200 the batches end at
        // 500, 1000 and 1200, and an empty fourth ends the loop.
        std::vector<std::pair<int64_t, std::vector<uint8_t>>> batch;
        {
            Stmt s(*this, "SELECT id, record FROM listings WHERE id > ? ORDER BY id LIMIT 500");
            s.Bind(after);
            while (s.Step())
                batch.emplace_back(s.Int(0), s.Blob(1));
        }
        if (batch.empty())
            break;
        for (const auto& [id, record] : batch)
            Stmt(*this, "UPDATE listings SET kind = ?, rarity = ?, level = ?, price = ?, expires_ms = ? "
                        "WHERE id = ?")
                .BindSearched(DecodeListing(record))
                .Bind(id)
                .Must();
        after = batch.back().first;
    }
    Exec(("PRAGMA user_version = " + std::to_string(SchemaVersion)).c_str());
    tx.Commit();
}

// IMMEDIATE takes the write lock at the start rather than at the first write. SQLite refuses a
// BEGIN inside another, so transactions must not be nested. If this throws, the destructor does
// not run and the outer transaction is not rolled back here.
Storage::Transaction::Transaction(Storage& s) : _s(s) {
    Stmt(_s, "BEGIN IMMEDIATE").Must();
}

// Rolls back whatever Commit did not finish, a failed COMMIT included. It calls SQLite directly
// and ignores the result, because a Stmt could throw, which a destructor must not.
Storage::Transaction::~Transaction() {
    if (!_done)
        sqlite3_exec(_s._db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Storage::Transaction::Commit() {
    Stmt(_s, "COMMIT").Must();
    _done = true;
}

std::optional<Account> Storage::AccountById(int64_t id) {
    Stmt s(*this, (std::string(AccountColumns) + "id = ?"));
    s.Bind(id);
    if (!s.Step())
        return std::nullopt;
    return s.AccountRow();
}

// The user column compares without regard to ASCII case, so "Anna" finds "ANNA".
std::optional<Account> Storage::AccountByUser(const std::string& user) {
    Stmt s(*this, (std::string(AccountColumns) + "user = ?"));
    s.Bind(user);
    if (!s.Step())
        return std::nullopt;
    return s.AccountRow();
}

// An empty subject finds nobody, since accounts without one hold NULL and NULL equals nothing.
std::optional<Account> Storage::AccountByGoogle(const std::string& subject) {
    Stmt s(*this, (std::string(AccountColumns) + "google = ?"));
    s.Bind(subject);
    if (!s.Step())
        return std::nullopt;
    return s.AccountRow();
}

// Returns 0 when the user name or Google subject is already taken; AUTOINCREMENT ids begin at 1,
// so 0 is not a real id.
int64_t Storage::AddAccount(const Account& a) {
    Stmt s(*this,
           "INSERT INTO accounts (user, password, google, diamonds, premium, outfits) VALUES (?, ?, ?, "
           "?, ?, ?)");
    s.Bind(a.User).Bind(a.PasswordHash);
    // A UNIQUE column accepts many NULLs but one empty string, so accounts without a Google
    // subject must store NULL.
    if (a.GoogleSubject.empty())
        s.BindNull();
    else
        s.Bind(a.GoogleSubject);
    s.Bind(a.Diamonds).Bind(int64_t{a.Premium}).Bind(JoinLines(a.Outfits));
    if (!s.Run())
        return 0;
    return sqlite3_last_insert_rowid(_db);
}

// The user name is not written, so a changed a.User is ignored. A Google subject that another
// account holds throws here, where AddAccount would return 0.
void Storage::SaveAccount(const Account& a) {
    Stmt s(
        *this,
        "UPDATE accounts SET password = ?, google = ?, diamonds = ?, premium = ?, outfits = ? WHERE id = ?");
    s.Bind(a.PasswordHash);
    if (a.GoogleSubject.empty())
        s.BindNull();
    else
        s.Bind(a.GoogleSubject);
    s.Bind(a.Diamonds).Bind(int64_t{a.Premium}).Bind(JoinLines(a.Outfits)).Bind(a.Id);
    if (!s.Run())
        throw StorageError("database: account change refused");
}

// The schema declares no foreign keys, so the tokens are removed explicitly. Characters are not
// touched here.
void Storage::DeleteAccount(int64_t id) {
    Stmt(*this, "DELETE FROM tokens WHERE account = ?").Bind(id).Must();
    Stmt(*this, "DELETE FROM accounts WHERE id = ?").Bind(id).Must();
}

// Idle tokens of all accounts go first, then this account keeps its MaxTokens most recently made.
// With a limit of 2 and tokens made at 10, 20 and 30, the one from 10 is deleted; equal times are
// settled by the higher rowid.
void Storage::AddToken(const std::string& digest, int64_t accountId, int64_t nowMs) {
    Stmt(*this, "DELETE FROM tokens WHERE used_ms < ?").Bind(nowMs - TokenIdleMs).Must();
    Stmt(*this, "INSERT OR REPLACE INTO tokens (digest, account, made_ms, used_ms) VALUES (?, ?, ?, ?)")
        .Bind(digest)
        .Bind(accountId)
        .Bind(nowMs)
        .Bind(nowMs)
        .Must();
    Stmt(*this, "DELETE FROM tokens WHERE account = ? AND rowid NOT IN (SELECT rowid FROM tokens WHERE "
                "account = ? ORDER BY made_ms DESC, rowid DESC LIMIT ?)")
        .Bind(accountId)
        .Bind(accountId)
        .Bind(int64_t{MaxTokens})
        .Must();
}

// A token counts while its last use is no older than TokenIdleMs, the boundary included, which
// matches what AddToken deletes. Finding it renews it.
std::optional<int64_t> Storage::AccountOfToken(const std::string& digest, int64_t nowMs) {
    int64_t account = 0;
    {
        Stmt s(*this, "SELECT account FROM tokens WHERE digest = ? AND used_ms >= ?");
        s.Bind(digest).Bind(nowMs - TokenIdleMs);
        if (!s.Step())
            return std::nullopt;
        account = s.Int(0);
    }
    // The time moves forward alone: a clock set back does not shorten the token's life, and a
    // second use in the same millisecond writes nothing.
    Stmt(*this, "UPDATE tokens SET used_ms = ? WHERE digest = ? AND used_ms < ?")
        .Bind(nowMs)
        .Bind(digest)
        .Bind(nowMs)
        .Must();
    return account;
}

bool Storage::NameTaken(const std::string& key) {
    Stmt s(*this, "SELECT 1 FROM characters WHERE name_key = ?");
    s.Bind(key);
    return s.Step();
}

// The state carries its own id, which is not known until the insert, so the row is first made with
// an empty blob and then filled by SaveCharacter. A taken name key returns 0 and stores nothing.
int32_t Storage::AddCharacter(int64_t accountId, const std::string& key, CharacterState c) {
    Stmt s(*this, "INSERT INTO characters (account, name_key, fingerprint, state) VALUES (?, ?, ?, ?)");
    s.Bind(accountId).Bind(key).Bind(int64_t{Core::Net::Wire::Fingerprint()}).Bind(std::vector<uint8_t>());
    if (!s.Run())
        return 0;
    c.Id = static_cast<int32_t>(sqlite3_last_insert_rowid(_db));
    SaveCharacter(c);
    return c.Id;
}

// Stamps the current fingerprint along with the blob, for Prepare to compare at the next start.
// name_key and account stay as inserted, and an id with no row changes nothing without an error.
void Storage::SaveCharacter(const CharacterState& c) {
    Stmt s(*this, "UPDATE characters SET state = ?, fingerprint = ? WHERE id = ?");
    s.Bind(EncodeCharacter(c)).Bind(int64_t{Core::Net::Wire::Fingerprint()}).Bind(int64_t{c.Id});
    s.Must();
}

std::optional<CharacterState> Storage::LoadCharacter(int32_t id) {
    Stmt s(*this, "SELECT state FROM characters WHERE id = ?");
    s.Bind(int64_t{id});
    if (!s.Step())
        return std::nullopt;
    CharacterState c = DecodeCharacter(s.Blob(0));
    // The row's id wins over whatever the blob holds.
    c.Id = id;
    return c;
}

int64_t Storage::OwnerOf(int32_t id) {
    Stmt s(*this, "SELECT account FROM characters WHERE id = ?");
    s.Bind(int64_t{id});
    return s.Step() ? s.Int(0) : -1;
}

std::vector<CharacterState> Storage::CharactersOf(int64_t accountId) {
    Stmt s(*this, "SELECT id, state FROM characters WHERE account = ? ORDER BY id");
    s.Bind(accountId);
    std::vector<CharacterState> out;
    while (s.Step()) {
        CharacterState c = DecodeCharacter(s.Blob(1));
        c.Id = static_cast<int32_t>(s.Int(0));
        out.push_back(std::move(c));
    }
    return out;
}

void Storage::DeleteCharacter(int32_t id) {
    Stmt(*this, "DELETE FROM characters WHERE id = ?").Bind(int64_t{id}).Must();
}

// Id 0 marks a new listing. Its row is inserted with an empty record to obtain the id, then the
// update below, shared with existing listings, stores the record with that id inside. The seller
// and listed_ms columns are written by the insert alone, so those two values must not change
// later, or record and columns would disagree.
int64_t Storage::SaveListing(const MarketListing& l) {
    MarketListing copy = l;
    if (copy.Id == 0) {
        Stmt s(*this, "INSERT INTO listings (seller, state, sold_ms, listed_ms, fingerprint, record) "
                      "VALUES (?, ?, ?, ?, ?, ?)");
        s.Bind(int64_t{l.SellerId})
            .Bind(int64_t(l.State))
            .Bind(l.SoldMs)
            .Bind(l.ListedMs)
            .Bind(int64_t{Core::Net::Wire::Fingerprint()})
            .Bind(std::vector<uint8_t>());
        s.Must();
        copy.Id = sqlite3_last_insert_rowid(_db);
    }
    Stmt s(*this, "UPDATE listings SET state = ?, sold_ms = ?, record = ?, kind = ?, rarity = ?, level = ?, "
                  "price = ?, expires_ms = ? WHERE id = ?");
    s.Bind(int64_t(copy.State)).Bind(copy.SoldMs).Bind(EncodeListing(copy)).BindSearched(copy).Bind(copy.Id);
    s.Must();
    return copy.Id;
}

std::optional<MarketListing> Storage::Listing(int64_t id) {
    Stmt s(*this, "SELECT record FROM listings WHERE id = ?");
    s.Bind(id);
    if (!s.Step())
        return std::nullopt;
    return DecodeListing(s.Blob(0));
}

std::vector<MarketListing> Storage::ListingsOf(int32_t sellerId) {
    Stmt s(*this, "SELECT record FROM listings WHERE seller = ? AND state <> 3 ORDER BY id");
    s.Bind(int64_t{sellerId});
    std::vector<MarketListing> out;
    while (s.Step())
        out.push_back(DecodeListing(s.Blob(0)));
    return out;
}

// Testing sold_ms above 0 keeps rows without a sale time out even when sinceMs is 0.
std::vector<MarketListing> Storage::SalesOf(int32_t sellerId, int64_t sinceMs) {
    Stmt s(*this, "SELECT record FROM listings WHERE seller = ? AND sold_ms > 0 AND sold_ms >= ? "
                  "ORDER BY sold_ms DESC, id DESC");
    s.Bind(int64_t{sellerId}).Bind(sinceMs);
    std::vector<MarketListing> out;
    while (s.Step())
        out.push_back(DecodeListing(s.Blob(0)));
    return out;
}

namespace {

// One walk of a market index: the rows of one rarity in the index's order.
const char* const ByPrice = "SELECT id, price FROM listings INDEXED BY market_price WHERE state = 0 AND "
                            "kind >= 0 AND rarity = ? AND expires_ms > ? AND seller <> ? AND level >= ? "
                            "AND level <= ? ORDER BY price, id";
// kind >= 0 is repeated beside kind = ? because SQLite cannot tell from a bound value that the
// partial index applies, and INDEXED BY makes the statement fail when it does not.
const char* const ByKindPrice =
    "SELECT id, price FROM listings INDEXED BY market_kind_price WHERE state = 0 "
    "AND kind >= 0 AND kind = ? AND rarity = ? AND expires_ms > ? AND seller <> ? "
    "AND level >= ? AND level <= ? ORDER BY price, id";
// The mixed order, time falling and id rising, is the index's own, so rows come out one at a time
// without a sort.
const char* const ByListed =
    "SELECT id, listed_ms FROM listings INDEXED BY market_newest WHERE state = 0 AND "
    "kind >= 0 AND rarity = ? AND expires_ms > ? AND seller <> ? AND level >= ? "
    "AND level <= ? ORDER BY listed_ms DESC, id";
const char* const ByKindListed =
    "SELECT id, listed_ms FROM listings INDEXED BY market_kind_newest WHERE state "
    "= 0 AND kind >= 0 AND kind = ? AND rarity = ? AND expires_ms > ? AND seller "
    "<> ? AND level >= ? AND level <= ? ORDER BY listed_ms DESC, id";
// The next rarity present at or above one, found by a seek.
const char* const NextRarity =
    "SELECT rarity FROM listings INDEXED BY market_price WHERE state = 0 AND kind >= 0 "
    "AND rarity >= ? ORDER BY rarity LIMIT 1";
const char* const NextKindRarity =
    "SELECT rarity FROM listings INDEXED BY market_kind_price WHERE state = 0 AND "
    "kind >= 0 AND kind = ? AND rarity >= ? ORDER BY rarity LIMIT 1";

struct Row {
    int64_t Id = 0;
    int64_t Key = 0; // the price or the listing time
};

} // namespace

// Returns one page of open offers that fit the filter, after skip rows of the chosen order. It
// opens a walk per rarity, merges them by repeatedly taking the best head, and loads the records
// at the end. A kind below 0 means any kind, and a level limit of 0 or less means no limit.
std::vector<MarketListing> Storage::FindListings(const ListingFilter& f, ListingOrder order, int64_t skip,
                                                 int64_t take) {
    if (take <= 0)
        return {};
    const bool byPrice = order == ListingOrder::Cheapest;
    const bool anyKind = f.Kind < 0;
    const int64_t minLevel = f.MinLevel > 0 ? f.MinLevel : std::numeric_limits<int64_t>::min();
    const int64_t maxLevel = f.MaxLevel > 0 ? f.MaxLevel : std::numeric_limits<int64_t>::max();

    // Each rarity is one ordered walk; the walks are merged, so only the rows up to the last
    // one asked for are visited.
    struct Walk {
        std::unique_ptr<Stmt> S;
        Row Head;
    };
    std::vector<Walk> walks;
    // Jumps from one rarity present to the next. With 0, 2 and 5 stored and MinRarity 1, it opens
    // walks for 2 and 5, then looks from 6, finds none and leaves the loop.
    for (int64_t rarity = f.MinRarity;;) {
        {
            Stmt next(*this, anyKind ? NextRarity : NextKindRarity);
            if (!anyKind)
                next.Bind(int64_t{f.Kind});
            next.Bind(rarity);
            if (!next.Step())
                break;
            rarity = next.Int(0);
        }
        auto s = std::make_unique<Stmt>(*this, byPrice ? (anyKind ? ByPrice : ByKindPrice)
                                                       : (anyKind ? ByListed : ByKindListed));
        if (!anyKind)
            s->Bind(int64_t{f.Kind});
        s->Bind(rarity).Bind(f.LiveAtMs).Bind(int64_t{f.NotSeller}).Bind(minLevel).Bind(maxLevel);
        // A rarity can be in the index with no row that passes the filter. Such a walk is dropped,
        // so each walk kept has a valid head.
        if (s->Step()) {
            const Row head{s->Int(0), s->Int(1)};
            walks.push_back({std::move(s), head});
        }
        ++rarity;
    }
    // Must match the order inside a single walk, or the merged rows would not come out sorted.
    const auto first = [&](const Row& a, const Row& b) {
        if (a.Key != b.Key)
            return byPrice ? a.Key < b.Key : a.Key > b.Key;
        return a.Id < b.Id;
    };
    // The latest first with ties by the later id: the rows are walked newest first with ties by
    // the earlier id, and the last tie group is read whole before it is turned round.
    const bool latest = order == ListingOrder::Latest;
    // The sum is capped, since skip + take could overflow for a huge skip. Skip 20 and take 10
    // give 30.
    const int64_t want =
        skip > std::numeric_limits<int64_t>::max() - take ? std::numeric_limits<int64_t>::max() : skip + take;
    std::vector<Row> rows;
    for (int64_t n = 0; !walks.empty(); ++n) {
        size_t best = 0;
        for (size_t i = 1; i < walks.size(); ++i)
            if (first(walks[i].Head, walks[best].Head))
                best = i;
        const Row head = walks[best].Head;
        // For Latest, reading goes on past want while the key equals the last one. With skip 0,
        // take 1 and ids 5 and 9 both listed at 100, 5 comes first and 9 must be read too, as it
        // belongs at the top.
        if (n >= want && !(latest && !rows.empty() && head.Key == rows.back().Key))
            break;
        // Skipped rows are kept for Latest, because turning a tie group round can move them across
        // the page's edge.
        if (latest || n >= skip)
            rows.push_back(head);
        if (walks[best].S->Step())
            walks[best].Head = {walks[best].S->Int(0), walks[best].S->Int(1)};
        else
            walks.erase(walks.begin() + static_cast<std::ptrdiff_t>(best));
    }
    if (latest) {
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.Key != b.Key ? a.Key > b.Key : a.Id > b.Id;
        });
        rows.erase(rows.begin(), rows.begin() + std::min<int64_t>(skip, static_cast<int64_t>(rows.size())));
        if (static_cast<int64_t>(rows.size()) > take)
            rows.resize(static_cast<size_t>(take));
    }
    walks.clear(); // the walks' reads end before the records are read
    std::vector<MarketListing> out;
    out.reserve(rows.size());
    // A listing whose row is no longer found is passed over, so the page can be shorter than take.
    for (const Row& r : rows)
        if (auto l = Listing(r.Id))
            out.push_back(std::move(*l));
    return out;
}

// The prices come in no promised order. Both level limits are inclusive and used as given, unlike
// in FindListings, where 0 means no limit.
std::vector<int64_t> Storage::SalePrices(const PriceFilter& f, int64_t sinceMs) {
    Stmt s(*this, "SELECT price FROM listings INDEXED BY market_sales WHERE sold_ms > 0 AND kind = ? AND "
                  "rarity = ? AND sold_ms >= ? AND level >= ? AND level <= ? AND id <> ?");
    s.Bind(int64_t{f.Kind})
        .Bind(int64_t{f.Rarity})
        .Bind(sinceMs)
        .Bind(f.MinLevel)
        .Bind(f.MaxLevel)
        .Bind(f.ExceptId);
    std::vector<int64_t> out;
    while (s.Step())
        out.push_back(s.Int(0));
    return out;
}

// Returns 0 when no offer fits. askerId is bound twice because each question mark is its own
// parameter: 0 switches the seller test off, another value leaves out that seller's offers.
int64_t Storage::CheapestOffer(const PriceFilter& f, int64_t nowMs, int32_t askerId) {
    Stmt s(*this, "SELECT price FROM listings INDEXED BY market_kind_price WHERE state = 0 AND kind >= 0 AND "
                  "kind = ? AND rarity = ? AND level >= ? AND level <= ? AND expires_ms > ? AND (? = 0 OR "
                  "seller <> ?) AND id <> ? ORDER BY price LIMIT 1");
    s.Bind(int64_t{f.Kind})
        .Bind(int64_t{f.Rarity})
        .Bind(f.MinLevel)
        .Bind(f.MaxLevel)
        .Bind(nowMs)
        .Bind(int64_t{askerId})
        .Bind(int64_t{askerId})
        .Bind(f.ExceptId);
    return s.Step() ? s.Int(0) : 0;
}

// Keeps a character's best run per day and tier. With 900 ticks stored, a run of 950 or 900
// changes nothing and 850 replaces the row with a new seq. Since an equal time keeps its old seq,
// whoever reached a time first stays ahead.
void Storage::RecordRift(int32_t day, int32_t tier, const RiftEntry& e) {
    const int64_t seq = NextNumber("rift");
    Stmt(*this, "INSERT INTO rift_scores (day, tier, character, name, level, path, ticks, seq) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(day, tier, character) DO UPDATE SET "
                "name = excluded.name, level = excluded.level, path = excluded.path, ticks = excluded.ticks, "
                "seq = excluded.seq WHERE excluded.ticks < ticks")
        .Bind(int64_t{day})
        .Bind(int64_t{tier})
        .Bind(int64_t{e.CharacterId})
        .Bind(e.Name)
        .Bind(int64_t{e.Level})
        .Bind(int64_t{e.Path})
        .Bind(int64_t{e.Ticks})
        .Bind(seq)
        .Must();
}

// seq breaks ties, the same order RiftRank counts by, so a board position and a rank agree.
std::vector<RiftEntry> Storage::RiftBoard(int32_t day, int32_t tier, int limit) {
    Stmt s(*this, "SELECT character, name, level, path, ticks FROM rift_scores WHERE day = ? AND tier = ? "
                  "ORDER BY ticks, seq LIMIT ?");
    s.Bind(int64_t{day}).Bind(int64_t{tier}).Bind(int64_t{limit});
    std::vector<RiftEntry> out;
    while (s.Step()) {
        RiftEntry e;
        e.CharacterId = static_cast<int32_t>(s.Int(0));
        e.Name = s.Str(1);
        e.Level = static_cast<int32_t>(s.Int(2));
        e.Path = static_cast<int32_t>(s.Int(3));
        e.Ticks = static_cast<int32_t>(s.Int(4));
        out.push_back(std::move(e));
    }
    return out;
}

// One more than the number of rows ahead of this one. With times 800, 900 and 900, the later of
// the two 900s gets 3. A character without a score gets 0.
int32_t Storage::RiftRank(int32_t day, int32_t tier, int32_t characterId) {
    Stmt s(*this,
           "SELECT 1 + (SELECT COUNT(*) FROM rift_scores o WHERE o.day = m.day AND o.tier = m.tier AND "
           "(o.ticks < m.ticks OR (o.ticks = m.ticks AND o.seq < m.seq))) FROM rift_scores m "
           "WHERE m.day = ? AND m.tier = ? AND m.character = ?");
    s.Bind(int64_t{day}).Bind(int64_t{tier}).Bind(int64_t{characterId});
    return s.Step() ? static_cast<int32_t>(s.Int(0)) : 0;
}

int32_t Storage::RiftEntries(int32_t day, int32_t tier) {
    Stmt s(*this, "SELECT COUNT(*) FROM rift_scores WHERE day = ? AND tier = ?");
    s.Bind(int64_t{day}).Bind(int64_t{tier});
    return s.Step() ? static_cast<int32_t>(s.Int(0)) : 0;
}

void Storage::ForgetRiftsBefore(int32_t day) {
    Stmt(*this, "DELETE FROM rift_scores WHERE day < ?").Bind(int64_t{day}).Must();
}

// The first call for a name stores 0 and returns 1, the next stores 1 and returns 2. If a
// surrounding Transaction rolls back, the same number is given out again.
int64_t Storage::NextNumber(const std::string& name) {
    Stmt(*this,
         "INSERT INTO counters (name, value) VALUES (?, 0) ON CONFLICT(name) DO UPDATE SET value = value + 1")
        .Bind(name)
        .Must();
    Stmt s(*this, "SELECT value FROM counters WHERE name = ?");
    s.Bind(name);
    s.Step();
    return s.Int(0) + 1;
}

} // namespace Taluma::Server
