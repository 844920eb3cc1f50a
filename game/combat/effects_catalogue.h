// The effects catalogue: every visual effect and sound of a fight, by short key.
#pragma once

#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/rules/values.h"
#include "engine/scene/material.h"
#include "engine/scene/node.h"
#include "game/combat/effects_sound.h"

namespace Taluma::Game::Combat {

class CombatFx {
public:
    struct Vfx {
        std::string Key;
        // A template tree of particle systems and trails; copies of it are pooled by the player.
        const Engine::Scene::Node* Model = nullptr;
        // Multiplies the model's own scale.
        float Scale = 1;
        // Seconds a spawned copy lives before it returns to the pool.
        float Life = 2;
    };
    struct Sound {
        std::string Key;
        std::vector<Clip> Takes;
        float Volume = 0.7f;
        // Random pitch offset range, plus or minus.
        float PitchJitter = 0.04f;
        // Playback starts this far into the clip when above 0 and shorter than the clip.
        float Skip = 0;
        SfxKind Kind = SfxKind::Hit;
    };

    std::vector<Vfx> VfxEntries;
    std::vector<Sound> Sounds;
    // Material of tracer streaks and tie lines; without it none are drawn.
    std::shared_ptr<const Engine::Scene::Material> TracerMaterial;

    // Null for a null or unknown key or an entry without a model.
    const Vfx* GetVfx(const Core::Text& key) const;
    // Null for a null or unknown key.
    const Sound* GetSound(const Core::Text& key) const;
    // Called when the catalogue is (re)loaded: the lookups are rebuilt from the lists on next use.
    void OnEnable();

private:
    mutable std::unordered_map<std::string, size_t> _vfx;
    mutable std::unordered_map<std::string, size_t> _sounds;
    mutable bool _vfxBuilt = false;
    mutable bool _soundsBuilt = false;
};

} // namespace Taluma::Game::Combat
