// Dressing the line-up and the hero show, and the placeholder sabre.
#include "game/dev/outfit_lab.h"

#include "engine/scene/material.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/space.h"

namespace Taluma::Game::Dev {

using namespace Engine::Scene;

// Dresses four characters in a row and swings the armed one's sabre on a timer, and dresses a
// single model for the hero show. Start has to run first, with Catalog set: it fills the handle of
// the armed character and the time of the first swing, which Update then reads. Both take the
// scene time from the caller, so the swings follow that clock.
void OutfitLabDemo::Start(float now) {
    World& world = Owner()->Owner();
    for (size_t i = 0; i < Cast.size(); ++i) {
        const Row& row = Cast[i];
        Node& n =
            world.Create("Character_" + std::string(row.Outfit) + "_" + (row.Female ? "f" : "m"), Owner());
        n.SetLocalPosition({1.5f * static_cast<float>(i) - 2.25f, 0, 0});
        auto& avatar = n.Add<CharacterAvatar>();
        avatar.Catalog = Catalog;
        Core::Game::CharacterState c;
        c.Outfit = std::string(row.Outfit);
        c.Female = row.Female;
        c.OutfitColors = Core::Array<int32_t>(std::vector<int32_t>(row.Colors.begin(), row.Colors.end()));
        avatar.Show(c);
        if (row.Armed && avatar.Rig()) {
            avatar.Rig()->Hold(CharacterRig::Hand::Right, &PlaceholderSabre(world));
            // A handle instead of a pointer lets Armed answer null once the node is gone.
            _armed = avatar.Rig()->Owner()->Handle();
        }
    }
    _next = now + FirstSwing;
}

CharacterRig* OutfitLabDemo::Armed() const {
    Node* n = _armed.Get();
    return n ? n->Get<CharacterRig>() : nullptr;
}

void OutfitLabDemo::Update(float now) {
    CharacterRig* rig = Armed();
    if (!rig || now < _next) {
        return;
    }
    // The swing is the animator's attack state, played from its start.
    if (Animator* a = rig->Animator(); a && a->HasState("Attack")) {
        a->Play("Attack");
    }
    // Counted even when the rig has no Attack state to play.
    ++_swings;
    // Set from now, not from the due time: a swing due at 1.5 and played at 1.6 puts the next at
    // 4.1.
    _next = now + Swing;
}

Node& OutfitLabDemo::PlaceholderSabre(World& world) {
    // One steel material is shared by the blade and grip of each sabre, so a change to it shows on
    // them all.
    static const auto steel = [] {
        auto m = std::make_shared<Material>();
        m->BaseColor = {0.72f, 0.74f, 0.78f, 1};
        m->Metallic = 0.9f;
        m->Smoothness = 0.7f;
        return m;
    }();
    Node& sabre = world.Create("Sabre (placeholder)");
    Node& blade = world.Create("Blade", &sabre);
    blade.SetLocal({0, 0, 0.45f}, glm::quat(1, 0, 0, 0), {0.02f, 0.06f, 0.8f});
    auto& b = blade.Add<MeshRenderer>();
    b.Mesh = Primitives::Box();
    b.Material = steel;
    Node& grip = world.Create("Grip", &sabre);
    grip.SetLocal({0, 0, 0}, Euler(90, 0, 0), {0.035f, 0.07f, 0.035f});
    auto& g = grip.Add<MeshRenderer>();
    g.Mesh = Primitives::Cylinder();
    g.Material = steel;
    return sabre;
}

namespace HeroShow {
void Start(Node& node, const OutfitCatalog& catalog) {
    auto* avatar = node.Get<CharacterAvatar>();
    // An avatar already on the node is dressed again instead of getting a second one beside it.
    if (!avatar) {
        avatar = &node.Add<CharacterAvatar>();
    }
    avatar->Catalog = &catalog;
    avatar->Show("hunter", false, Core::Array<int32_t>(4, -1));
    node.SetPositionAndRotation(node.Position(), glm::quat(1, 0, 0, 0));
}
} // namespace HeroShow

} // namespace Taluma::Game::Dev
