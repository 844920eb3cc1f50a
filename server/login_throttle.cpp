// The failed sign-in table: digests of lowered names, a bounded list ordered by last miss.
#include "server/login_throttle.h"

#include <algorithm>
#include <cstring>
#include <sodium.h>
#include <stdexcept>

#include "server/names.h"

namespace Taluma::Server {

// Counts recent failed sign-ins per name in a list and a hash map that must change together.
// _order owns the entries, with the name whose last miss is oldest at the front, and _names leads
// from a name's digest to its list node. This holds because std::list iterators stay valid while
// other nodes come and go, and through a splice. Times are compared with the nowMs passed in, so
// every call on one object needs the same clock.
LoginThrottle::LoginThrottle(int tries, int64_t windowMs, size_t maxNames)
    : _tries(tries), _windowMs(windowMs), _maxNames(std::max<size_t>(maxNames, 1)) {
    if (tries < 1 || tries > static_cast<int>(std::tuple_size_v<decltype(Entry::Times)>))
        throw std::invalid_argument("login tries out of range");
    if (sodium_init() < 0)
        throw std::runtime_error("the crypto library failed to start");
    randombytes_buf(_secret.data(), _secret.size());
}

size_t LoginThrottle::KeyHash::operator()(const Key& k) const {
    size_t h = 0;
    std::memcpy(&h, k.data(), sizeof h); // already a keyed digest
    return h;
}

LoginThrottle::Key LoginThrottle::KeyOf(std::string_view name) const {
    const std::string lowered = Names::Key(name);
    Key k;
    crypto_generichash(k.data(), k.size(), reinterpret_cast<const unsigned char*>(lowered.data()),
                       lowered.size(), _secret.data(), _secret.size());
    return k;
}

// Packs the times still in the window to the front in place, keeping their order. A miss exactly
// _windowMs old still counts: with a window of 60000 and nowMs 70000, 10000 stays and 9999 goes.
void LoginThrottle::Expire(Entry& e, int64_t nowMs) const {
    int keep = 0;
    for (int i = 0; i < e.Count; ++i)
        if (nowMs - e.Times[i] <= _windowMs)
            e.Times[keep++] = e.Times[i];
    e.Count = keep;
}

bool LoginThrottle::Blocked(std::string_view name, int64_t nowMs) {
    const auto it = _names.find(KeyOf(name));
    if (it == _names.end())
        return false;
    Expire(*it->second, nowMs);
    return it->second->Count >= _tries;
}

void LoginThrottle::Miss(std::string_view name, int64_t nowMs) {
    const Key k = KeyOf(name);
    auto it = _names.find(k);
    if (it == _names.end()) {
        if (_names.size() >= _maxNames) {
            // The map entry goes first, because its key is read from the node that pop_front
            // destroys.
            _names.erase(_order.front().Name);
            _order.pop_front();
        }
        _order.push_back(Entry{.Name = k});
        it = _names.emplace(k, std::prev(_order.end())).first;
    } else {
        _order.splice(_order.end(), _order, it->second); // now the latest
    }
    Entry& e = *it->second;
    Expire(e, nowMs);
    // With all 8 slots in use the oldest time is shifted out. Count still reaches _tries, since
    // the constructor allows at most 8.
    if (e.Count == static_cast<int>(e.Times.size())) {
        std::move(e.Times.begin() + 1, e.Times.end(), e.Times.begin());
        --e.Count;
    }
    e.Times[e.Count++] = nowMs;
}

void LoginThrottle::Clear(std::string_view name) {
    const auto it = _names.find(KeyOf(name));
    if (it == _names.end())
        return;
    _order.erase(it->second);
    _names.erase(it);
}

} // namespace Taluma::Server
