// The keys of the outfits and enemies, spawning them, and framing them from their bounds.
#include "game/dev/model_shelf.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/mesh_renderer.h"
#include "game/avatar/character_avatar.h"

namespace Taluma::Game::Dev::ModelShelf {

using namespace Engine::Scene;

// Lists the model keys, spawns a model by key and measures where a camera should stand to frame
// it. Keys is the one source of valid keys: Spawn checks against it first, so a sex the catalogue
// entry does not offer is refused, and then rebuilds the same id and suffix to find the outfit.
// Frame works on a spawned node and reads the bounds of its mesh renderers.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const OutfitCatalog::Entry& e : Outfits().Entries) {
        if (e.Male) {
            keys.push_back(e.Id + "_m");
        }
        if (e.Female) {
            keys.push_back(e.Id + "_f");
        }
    }
    for (const EnemyCatalog::Entry& e : Enemies().Entries) {
        keys.push_back(e.Key);
    }
    return keys;
}

Node* Spawn(World& world, std::string_view key) {
    const auto all = Keys();
    if (std::find(all.begin(), all.end(), key) == all.end()) {
        return nullptr;
    }
    Node& root = world.Create(std::string(key));
    for (const OutfitCatalog::Entry& e : Outfits().Entries) {
        for (const bool female : {false, true}) {
            if (key == e.Id + (female ? "_f" : "_m")) {
                auto& avatar = root.Add<CharacterAvatar>();
                avatar.Catalog = &Outfits();
                avatar.Show(e.Id, female, Core::Array<int32_t>(4, -1));
                return &root;
            }
        }
    }
    if (auto enemy = Enemies().Model(key)) {
        enemy->Spawn(world, std::string(key), &root);
    }
    return &root;
}

Framing Frame(const Node& model) {
    Bounds b;
    bool any = false;
    for (const MeshRenderer* r : model.GetInChildren<MeshRenderer>(false)) {
        const Bounds w = r->WorldBounds();
        // The first box is taken whole, so the default Bounds never widens the result.
        b = any ? Bounds{glm::min(b.Min, w.Min), glm::max(b.Max, w.Max)} : w;
        any = true;
    }
    if (!any) {
        return {};
    }
    const glm::vec3 size = b.Max - b.Min;
    // A model 0.8 wide, 1.8 high and 0.5 deep has tallest 1.8, so the distance is 1.8 × 0.62 /
    // 0.268 + 0.4, about 4.6. The floor of 0.2 keeps the camera off a tiny model.
    const float tallest = std::max({size.y, size.x * 0.8f, size.z * 0.8f, 0.2f});
    // A 30° view 4:5 tall: the model fills about four fifths of the tile's height.
    return {.Height = b.Min.y - model.Position().y + size.y * 0.5f,
            .Distance = tallest * 0.62f / std::tan(glm::radians(15.0f)) + std::max(size.x, size.z) * 0.5f};
}

} // namespace Taluma::Game::Dev::ModelShelf
