// The registry of arena kits.
#include "art/arena/arena_kits.h"

#include <array>
#include <atomic>
#include <stdexcept>

namespace Taluma::Art::Arena {

using Game::Arena::ArenaKit;

namespace {

using MakeKit = std::shared_ptr<const ArenaKit> (*)();

struct Entry {
    std::string_view Id;
    MakeKit Make;
};

std::shared_ptr<const ArenaKit> Registered(std::shared_ptr<const ArenaKit> kit) {
    if (std::string problem = kit->Check(); !problem.empty()) {
        throw std::invalid_argument("arena kit rejected: " + problem);
    }
    return kit;
}

// Set once a kit has passed its check; in the order of Entries.
std::array<std::atomic<bool>, 6> built{};

// Each kit function keeps its kit in a function-local static, whose first call builds it while
// any other thread that calls it waits; the check runs once, in this function's own static.
template <MakeKit Make, size_t Index>
std::shared_ptr<const ArenaKit> Checked() {
    static const std::shared_ptr<const ArenaKit> kit = [] {
        auto k = Registered(Make());
        built[Index].store(true, std::memory_order_release);
        return k;
    }();
    return kit;
}

constexpr std::array<Entry, 6> Entries = {{
    {"city_night", &Checked<&CityNightKit, 0>},
    {"sewer", &Checked<&SewerKit, 1>},
    {"docks", &Checked<&DocksKit, 2>},
    {"industrial", &Checked<&IndustrialKit, 3>},
    {"cemetery", &Checked<&CemeteryKit, 4>},
    {"manor", &Checked<&ManorKit, 5>},
}};

constexpr std::array<std::string_view, Entries.size()> Ids = [] {
    std::array<std::string_view, Entries.size()> ids{};
    for (size_t i = 0; i < Entries.size(); ++i) {
        ids[i] = Entries[i].Id;
    }
    return ids;
}();

const Entry* Find(std::string_view id) {
    for (const Entry& e : Entries) {
        if (e.Id == id) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace

std::span<const std::string_view> KitIds() {
    return Ids;
}

std::shared_ptr<const ArenaKit> KitById(std::string_view id) {
    const Entry* e = Find(id);
    return e ? e->Make() : nullptr;
}

bool KitBuilt(std::string_view id) {
    const Entry* e = Find(id);
    return e && built[size_t(e - Entries.data())].load(std::memory_order_acquire);
}

const std::vector<std::shared_ptr<const ArenaKit>>& ArenaKits() {
    static const std::vector<std::shared_ptr<const ArenaKit>> kits = [] {
        std::vector<std::shared_ptr<const ArenaKit>> all;
        all.reserve(Entries.size());
        for (const Entry& e : Entries) {
            all.push_back(e.Make());
        }
        return all;
    }();
    return kits;
}

} // namespace Taluma::Art::Arena
