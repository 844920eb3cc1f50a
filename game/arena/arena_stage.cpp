// Building a stage's or rift's arena and placing enemy models on its slots.
#include "game/arena/arena_stage.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/static_batch.h"
#include "engine/scene/world.h"
#include "game/arena/arena_builder.h"
#include "game/arena/arena_layout.h"

namespace Taluma::Game::Arena {

using namespace Engine::Scene;

namespace {

// True only when the whole text is one number that fits an int, so "12a" and an empty text fail. A
// failed call may still have written to out, so read it only after true.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) {
        return false;
    }
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Changes only the skinned renderers of the copy, so rigid parts keep their own material. A null
// skin leaves the copy as the template made it.
void Reskin(Node& copy, const std::shared_ptr<const Material>& skin) {
    if (!skin) {
        return;
    }
    for (MeshRenderer* r : copy.GetInChildren<MeshRenderer>(true)) {
        if (r->Skinned()) {
            r->Material = skin;
        }
    }
}

} // namespace

// The returned lookup owns the list. It searches from the back, which is what makes the last kit
// of an id win, and it passes over null entries.
KitLookup KitsAmong(std::vector<std::shared_ptr<const ArenaKit>> kits) {
    return [kits = std::move(kits)](std::string_view id) -> std::shared_ptr<const ArenaKit> {
        for (auto k = kits.rbegin(); k != kits.rend(); ++k) {
            if (*k && (*k)->Id == id) {
                return *k;
            }
        }
        return nullptr;
    };
}

ArenaInstance* ArenaStage::Arena() const {
    Node* root = _root.Get();
    return root ? root->Get<ArenaInstance>() : nullptr;
}

// Replaces the arena in a fixed order: the old one goes, the new one is built and merged, then the
// enemies are placed and the camera framed. The reference returned holds only until the next Build
// destroys that arena.
ArenaInstance& ArenaStage::Build(std::string_view arenaId, std::optional<std::string_view> mood,
                                 std::optional<std::string_view> layout) {
    Node& self = *Owner();
    World& world = self.Owner();
    if (Node* old = _root.Get()) {
        world.DestroyNow(*old);
    }
    // The handles belong to enemies placed under the old arena.
    _placed.clear();
    StageId = std::string(arenaId);
    // A build without a mood clears the last one, while a build without a layout keeps the Layout
    // already set.
    Mood = std::string(mood.value_or(""));
    if (layout) {
        Layout = std::string(*layout);
    }
    // The lookup is asked first, then the fixed Kit, then an empty kit stands in, so the builder
    // is not handed a null one.
    std::shared_ptr<const ArenaKit> kit = Kits ? Kits(ArenaDef::KitOf(arenaId)) : nullptr;
    if (!kit) {
        kit = Kit;
    }
    if (!kit) {
        kit = std::make_shared<ArenaKit>();
    }
    ArenaDef def;
    size_t dash = arenaId.find('-');
    int region = 0;
    int day = 0;
    // "3-r12" gives region 3 and day 12; "3-12", "3-r" and ids with a second dash go to ForStage.
    // The test for 'r' must come before the day is cut out, as it ensures that dash + 2 is within
    // the text.
    if (dash != std::string_view::npos && arenaId.find('-', dash + 1) == std::string_view::npos &&
        arenaId.substr(dash + 1).starts_with('r') && ParseInt(arenaId.substr(0, dash), region) &&
        ParseInt(arenaId.substr(dash + 2), day)) {
        def = ArenaDef::ForRift(region, day);
    } else {
        def = ArenaDef::ForStage(arenaId, Layout, Mood);
    }
    ArenaInstance& arena = ArenaBuilder::Build(kit, def, self);
    _root = arena.Owner()->Handle();
    // The enemies are put under this same node below, so merging has to be finished before they
    // join it.
    if (MergeStatic) {
        CombineStatic(world, *arena.Owner(), MergeSquare);
    }
    for (size_t j = 0; j < Enemies.size(); ++j) {
        const EnemySpawn& e = Enemies[j];
        if (!e.Template) {
            continue;
        }
        // A negative slot on the third entry means slot 2. Entries without a template still count
        // towards the index, and a slot past the last is skipped, not clamped.
        int slot = e.Slot < 0 ? int(j) : e.Slot;
        if (slot >= int(ArenaLayout::EnemySlots.size())) {
            continue;
        }
        glm::vec3 at = ArenaLayout::EnemySlots[size_t(slot)];
        Node& copy = world.Instantiate(*e.Template, arena.Owner());
        copy.SetLocalPosition(at);
        copy.SetLocalRotation(ArenaLayout::FacingHero(at));
        copy.Name = "Enemy" + std::to_string(j + 1) + "_" + e.Template->Name;
        Reskin(copy, e.Skin);
        _placed.push_back(copy.Handle());
    }
    if (MainCamera) {
        ArenaLayout::Frame(*MainCamera);
        // Matches the fog, so distant pieces fade into the background without a visible edge.
        MainCamera->Background = glm::vec4(world.Environment.Fog.Color, 1);
    }
    return arena;
}

Node* ArenaStage::SpawnModel(std::string_view key, int slot, int rank) {
    const EnemyModel* entry = nullptr;
    // Runs through the whole list, so the last entry of a key wins. An unknown key falls back to
    // the first model.
    for (const EnemyModel& m : Models) {
        if (m.Key == key) {
            entry = &m;
        }
    }
    if (!entry && !Models.empty()) {
        entry = &Models.front();
    }
    ArenaInstance* arena = Arena();
    if (!entry || !arena) {
        return nullptr;
    }
    // Made is asked only when there is no ready template, and may itself give none.
    const Node* model = entry->Template ? entry->Template : entry->Made ? entry->Made() : nullptr;
    if (!model) {
        return nullptr;
    }
    glm::vec3 at = ArenaLayout::EnemySlots[size_t(std::clamp(slot, 0, 4))];
    Node& copy = Owner()->Owner().Instantiate(*model, arena->Owner());
    copy.SetLocalPosition(at);
    copy.SetLocalRotation(ArenaLayout::FacingHero(at));
    // Carries the slot as it was asked for, before clamping.
    copy.Name = std::string(key) + "_" + std::to_string(slot);
    // An entry scale of 1.1 becomes 1.65 at rank 2 and 1.32 at rank 1; other ranks leave it alone.
    // The result replaces the template's own scale.
    float scale = entry->Scale * (rank == 2 ? 1.5f : rank == 1 ? 1.2f : 1.0f);
    copy.SetLocalScale(glm::vec3(scale));
    Reskin(copy, entry->Skin);
    return &copy;
}

} // namespace Taluma::Game::Arena
