// Failed sign-ins per account name over a sliding window, in a table of fixed size.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string_view>
#include <unordered_map>

namespace Taluma::Server {

// Each name is kept as a keyed digest of its lowered form, so a long name costs no more than a
// short one and a chosen name cannot collide on purpose. When the table is full, the name
// whose last miss is oldest is forgotten first.
class LoginThrottle {
public:
    LoginThrottle(int tries, int64_t windowMs, size_t maxNames);

    // True while the name has had its tries within the window; those in flight count too.
    bool Blocked(std::string_view name, int64_t nowMs);
    // Counts one try against the name.
    void Miss(std::string_view name, int64_t nowMs);
    // A right password forgets the name's misses.
    void Clear(std::string_view name);

    size_t Names() const { return _names.size(); }
    size_t MaxNames() const { return _maxNames; }

private:
    using Key = std::array<uint8_t, 16>;
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key Name;
        std::array<int64_t, 8> Times{}; // the last misses, oldest first
        int Count = 0;
    };
    using Order = std::list<Entry>; // by last miss, oldest first

    Key KeyOf(std::string_view name) const;
    void Expire(Entry& e, int64_t nowMs) const;

    int _tries;
    int64_t _windowMs;
    size_t _maxNames;
    std::array<uint8_t, 32> _secret{};
    Order _order;
    std::unordered_map<Key, Order::iterator, KeyHash> _names;
};

} // namespace Taluma::Server
