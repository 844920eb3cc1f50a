// The hero's look: one outfit model chosen by outfit id and sex, dyed in four zones, holding props
// in its two hands; the rig that names a model's animator and hand sockets; the dye view; and the
// catalogs from outfit ids and item look keys to models.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/models/figure.h"
#include "core/rules/game/character_state.h"
#include "core/rules/values.h"
#include "engine/scene/animator.h"
#include "engine/scene/material.h"
#include "engine/scene/world.h"

namespace Taluma::Game {

class OutfitCatalog {
public:
    struct Entry {
        std::string Id;
        std::shared_ptr<const Art::Models::HumanFigure> Male;
        std::shared_ptr<const Art::Models::HumanFigure> Female;
        // Sprite keys of the portraits; empty for none.
        std::string PortraitMale;
        std::string PortraitFemale;
    };
    std::vector<Entry> Entries;

    // The entry's female model when asked and present, else its male one; an unknown id gives the
    // first entry's male model; none in an empty catalog.
    std::shared_ptr<const Art::Models::HumanFigure> Model(std::string_view id, bool female) const;
    // The entry's portrait, no fallback to another outfit; empty when the id is unknown.
    std::string Portrait(std::string_view id, bool female) const;
};

class ItemCatalog {
public:
    struct Entry {
        std::string Key;
        std::shared_ptr<const Art::Models::HeldProp> Model;
        std::vector<std::shared_ptr<const Engine::Scene::Material>> Tiers;
    };
    std::vector<Entry> Entries;

    std::shared_ptr<const Art::Models::HeldProp> Model(std::string_view key) const;
    // The tier's material, capped at the last; none for tier 0 (the model's own), an empty key, an
    // unknown key or an entry without tiers.
    std::shared_ptr<const Engine::Scene::Material> Look(std::string_view key, int tier) const;
};

// The game's catalogs over the modelled outfits and weapons.
const OutfitCatalog& Outfits();
const ItemCatalog& Items();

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
Engine::Scene::Node& SpawnOutfit(Engine::Scene::World& world, const Art::Models::HumanFigure& figure,
                                 Engine::Scene::Node* parent);

} // namespace Taluma::Game
