// The server's database: accounts, session tokens, characters, market listings and counters,
// all through bound parameters, each request in one transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/game/character_state.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Taluma::Server {

using Core::Game::CharacterState;
using Core::Game::MarketListing;

// A database that cannot be opened, is damaged, or holds records of another schema.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Account {
    int64_t Id = 0;
    std::string User;
    std::string PasswordHash;
    std::string GoogleSubject; // empty when not linked
    int64_t Diamonds = 0;
    bool Premium = false;
    std::vector<std::string> Outfits;
};

// Which open offers a market search reads: live ones of other sellers whose item has a known
// kind, with the kind (-1 for any), the lowest rarity and the level bounds (0 for none) asked.
struct ListingFilter {
    int32_t Kind = -1;
    int32_t MinRarity = 0;
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    int32_t NotSeller = 0;
    int64_t LiveAtMs = 0;
};

enum class ListingOrder {
    Cheapest, // price, then id
    Newest,   // the latest listed first, then id
    Latest,   // the latest listed first, ties by the later id first
};

// The similar items of a price check: the kind, the rarity and the levels within reach.
struct PriceFilter {
    int32_t Kind = 0;
    int32_t Rarity = 0;
    int64_t MinLevel = 0;
    int64_t MaxLevel = 0;
    int64_t ExceptId = 0;
};

// One row of a day's rift board.
struct RiftEntry {
    int32_t CharacterId = 0;
    std::string Name;
    int32_t Level = 0;
    int32_t Path = 0;
    int32_t Ticks = 0;
};

class Storage {
public:
    // An open database in the folder (created when missing), locked against a second server.
    // Throws StorageError.
    static std::unique_ptr<Storage> Open(const std::string& folder);
    // A private database in memory, for tests.
    static std::unique_ptr<Storage> InMemory();
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // One request's changes: begun on construction, rolled back unless committed.
    class Transaction {
    public:
        explicit Transaction(Storage& s);
        ~Transaction();
        void Commit();

    private:
        Storage& _s;
        bool _done = false;
    };

    // Accounts.
    std::optional<Account> AccountById(int64_t id);
    std::optional<Account> AccountByUser(const std::string& user);
    std::optional<Account> AccountByGoogle(const std::string& subject);
    // 0 when the user name is taken.
    int64_t AddAccount(const Account& a);
    void SaveAccount(const Account& a);
    void DeleteAccount(int64_t id);

    // Tokens, by their digest. A token unused for TokenIdleMs is dropped, and an account keeps
    // its MaxTokens newest.
    static constexpr int64_t TokenIdleMs = 30LL * 24 * 60 * 60 * 1000;
    static constexpr int MaxTokens = 10;
    void AddToken(const std::string& digest, int64_t accountId, int64_t nowMs);
    // The account of a live token, which counts as used now.
    std::optional<int64_t> AccountOfToken(const std::string& digest, int64_t nowMs);

    // Characters. Names are unique by their key.
    bool NameTaken(const std::string& key);
    // The new character's id; its state is stored with that id.
    int32_t AddCharacter(int64_t accountId, const std::string& key, CharacterState c);
    void SaveCharacter(const CharacterState& c);
    std::optional<CharacterState> LoadCharacter(int32_t id);
    // -1 when there is no such character.
    int64_t OwnerOf(int32_t id);
    std::vector<CharacterState> CharactersOf(int64_t accountId);
    void DeleteCharacter(int32_t id);

    // Listings. Id 0 adds a new one and returns its id.
    int64_t SaveListing(const MarketListing& l);
    std::optional<MarketListing> Listing(int64_t id);
    std::vector<MarketListing> ListingsOf(int32_t sellerId);
    // The seller's sales since sinceMs, the newest first, collected or not.
    std::vector<MarketListing> SalesOf(int32_t sellerId, int64_t sinceMs);
    // The open offers answering a filter in an order, skipping the first `skip`; at most `take`.
    // Only the rows returned are read whole.
    std::vector<MarketListing> FindListings(const ListingFilter& f, ListingOrder order, int64_t skip,
                                            int64_t take);
    // The prices of similar items sold since sinceMs, in no order.
    std::vector<int64_t> SalePrices(const PriceFilter& f, int64_t sinceMs);
    // The cheapest offer of a similar item live at nowMs and not of the asker (0 asks of
    // everyone's), or 0 when there is none.
    int64_t CheapestOffer(const PriceFilter& f, int64_t nowMs, int32_t askerId);

    // The rift board of a day and tier: a character's best time stays, the rest is dropped.
    void RecordRift(int32_t day, int32_t tier, const RiftEntry& e);
    // Best ticks first, ties by the earlier entry; at most limit rows.
    std::vector<RiftEntry> RiftBoard(int32_t day, int32_t tier, int limit);
    // A character's place on the board (1 = best), 0 when absent; and the board's size.
    int32_t RiftRank(int32_t day, int32_t tier, int32_t characterId);
    int32_t RiftEntries(int32_t day, int32_t tier);
    void ForgetRiftsBefore(int32_t day);

    // A counter that never gives the same number twice, across restarts too.
    int64_t NextNumber(const std::string& name);

    // For tests: a statement for which this answers true throws StorageError before it runs,
    // as on a failing disk. Empty lets every statement through.
    void FailWhen(std::function<bool(std::string_view sql)> when);

private:
    class Stmt;

    explicit Storage(sqlite3* db, int lockFd);
    void Allow(std::string_view sql);
    void Exec(const char* sql);
    void Prepare();
    void Migrate();
    bool HasColumn(const char* table, const char* column);
    // A prepared statement of this text that no caller holds, made on first use; Release gives
    // it back reset. Statements live as long as the connection.
    sqlite3_stmt* Acquire(const std::string& sql);
    void Release(const std::string& sql, sqlite3_stmt* s);

    sqlite3* _db = nullptr;
    int _lockFd = -1;
    std::function<bool(std::string_view)> _failWhen;
    std::map<std::string, std::vector<sqlite3_stmt*>, std::less<>> _idle;
    std::vector<sqlite3_stmt*> _all;
};

} // namespace Taluma::Server
