// The hero's look: one outfit model chosen by outfit id and sex, dyed in four zones, holding props
// in its two hands; the rig that names a model's animator and hand sockets; and the dye view.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/values.h"
#include "engine/scene/animator.h"
#include "engine/scene/material.h"
#include "engine/scene/world.h"
#include "game/avatar/model_catalogs.h"

namespace Taluma::Game {

// Names a model's animator and hand sockets, and what each hand holds.
class CharacterRig : public Engine::Scene::ComponentOf<CharacterRig> {
public:
    enum class Hand { Right = 0, Left = 1 };

    Engine::Scene::NodeHandle AnimatorNode;
    Engine::Scene::NodeHandle RightHand;
    Engine::Scene::NodeHandle LeftHand;

    Engine::Scene::Animator* Animator() const;
    // Holds the item in the hand (re-parented onto its socket at zero); another object held there
    // is destroyed; none empties the hand.
    void Hold(Hand hand, Engine::Scene::Node* item);
    Engine::Scene::Node* Held(Hand hand) const;
    Engine::Scene::Node* Socket(Hand hand) const;

    void Remap(const Engine::Scene::CloneMap& map);

private:
    Engine::Scene::NodeHandle _right;
    Engine::Scene::NodeHandle _left;
};

// Writes an outfit's four dye colours into every renderer under it.
class OutfitDyeView : public Engine::Scene::ComponentOf<OutfitDyeView> {
public:
    // Palette indices by zone (head, body, legs, boots); -1 leaves a zone undyed.
    const std::array<int, 4>& Colors() const { return _colors; }
    void SetColors(const Core::Array<int32_t>& palette);
    void Apply();

private:
    std::array<int, 4> _colors{-1, -1, -1, -1};
};

// Shows a character's outfit: swaps the model only when the outfit or sex changes, keeps the held
// props across the swap, and dyes every time.
class CharacterAvatar : public Engine::Scene::ComponentOf<CharacterAvatar> {
public:
    const OutfitCatalog* Catalog = nullptr;

    void Show(const Core::Game::CharacterState& c);
    void Show(std::string_view outfit, bool female, const Core::Array<int32_t>& colors);

    CharacterRig* Rig() const;
    Engine::Scene::Node* Model() const { return _model.Get(); }

    void Remap(const Engine::Scene::CloneMap& map);

private:
    std::string _outfit;
    bool _female = false;
    Engine::Scene::NodeHandle _model;
};

// An outfit model as the avatar places it: the figure's nodes with a rig and a dye view.
Engine::Scene::Node& SpawnOutfit(Engine::Scene::World& world, const Prefab& figure,
                                 Engine::Scene::Node* parent);

} // namespace Taluma::Game
