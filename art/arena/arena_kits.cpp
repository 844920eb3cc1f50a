// The registry of arena kits.
#include "art/arena/arena_kits.h"

#include <stdexcept>

namespace Taluma::Art::Arena {

using Game::Arena::ArenaKit;

namespace {

std::shared_ptr<const ArenaKit> Registered(std::shared_ptr<const ArenaKit> kit) {
    if (std::string problem = kit->Check(); !problem.empty()) {
        throw std::invalid_argument("arena kit rejected: " + problem);
    }
    return kit;
}

} // namespace

const std::vector<std::shared_ptr<const ArenaKit>>& ArenaKits() {
    static const std::vector<std::shared_ptr<const ArenaKit>> kits = {
        Registered(CityNightKit()),  Registered(SewerKit()),    Registered(DocksKit()),
        Registered(IndustrialKit()), Registered(CemeteryKit()), Registered(ManorKit())};
    return kits;
}

std::shared_ptr<const ArenaKit> KitById(std::string_view id) {
    for (const auto& k : ArenaKits()) {
        if (k->Id == id) {
            return k;
        }
    }
    return nullptr;
}

} // namespace Taluma::Art::Arena
