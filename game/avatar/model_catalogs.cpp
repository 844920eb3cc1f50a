// The model catalogs: lookups by id, key and tier, and the game's own three.
#include "game/avatar/model_catalogs.h"

#include <algorithm>
#include <utility>

namespace Taluma::Game {

using Engine::Scene::Material;

// The search stops at the first match, so of two entries with one Id the earlier counts.
std::shared_ptr<const Prefab> OutfitCatalog::Model(std::string_view id, bool female) const {
    for (const Entry& e : Entries) {
        if (e.Id == id) {
            return female && e.Female ? e.Female : e.Male;
        }
    }
    return Entries.empty() ? nullptr : Entries.front().Male;
}

std::string OutfitCatalog::Portrait(std::string_view id, bool female) const {
    for (const Entry& e : Entries) {
        if (e.Id == id) {
            // An outfit with no female portrait shows its male one, which may be empty as well.
            return female && !e.PortraitFemale.empty() ? e.PortraitFemale : e.PortraitMale;
        }
    }
    return {};
}

std::shared_ptr<const Prefab> ItemCatalog::Model(std::string_view key) const {
    if (key.empty()) {
        return nullptr;
    }
    for (const Entry& e : Entries) {
        if (e.Key == key) {
            return e.Model;
        }
    }
    return nullptr;
}

std::shared_ptr<const Material> ItemCatalog::Look(std::string_view key, int tier) const {
    if (tier < 1 || key.empty()) {
        return nullptr;
    }
    for (const Entry& e : Entries) {
        if (e.Key == key) {
            if (e.Tiers.empty()) {
                return nullptr;
            }
            // The tier itself is the index, so slot 0 is used only when it is the sole one: with
            // four slots, tier 2 takes Tiers[2] and tier 7 takes Tiers[3].
            return e.Tiers[std::min(size_t(tier), e.Tiers.size() - 1)];
        }
    }
    return nullptr;
}

std::shared_ptr<const Prefab> EnemyCatalog::Model(std::string_view key) const {
    for (const Entry& e : Entries) {
        if (e.Key == key) {
            return e.Model;
        }
    }
    return nullptr;
}

namespace {
ModelCatalogs& Current() {
    // Built on the first call, so a catalog can be asked for at any time and is empty until
    // UseModels has run.
    static ModelCatalogs catalogs;
    return catalogs;
}
} // namespace

const OutfitCatalog& Outfits() {
    return Current().Outfits;
}

const ItemCatalog& Items() {
    return Current().Items;
}

const EnemyCatalog& Enemies() {
    return Current().Enemies;
}

void UseModels(ModelCatalogs catalogs) {
    // Assigns into the one static object, so references to the catalogs hold. Pointers into the
    // old Entries do not, though a model held by shared_ptr lives on.
    Current() = std::move(catalogs);
}

} // namespace Taluma::Game
