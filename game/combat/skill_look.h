// How a hero skill looks and sounds: effects, tracer, sounds, recoil, shake and the blade swing.
#pragma once

#include <glm/vec4.hpp>
#include <utility>

#include "core/rules/combat/skill_def.h"
#include "core/rules/values.h"

namespace Taluma::Game::Combat {

// Keys are effect and sound keys of the effects catalogue, or animator states of the hero. A null
// key means none: the fresh values below are not null.
struct SkillLook {
    // Throws a projectile (knives, a grenade) instead of firing a shot.
    bool Thrown = false;
    Core::Text Muzzle = "muzzle";
    Core::Text Impact = "hit_bullet";
    // At the centre of the enemy group, for a skill that hits them all.
    Core::Text Area;
    glm::vec4 Tracer{1, 0.86f, 0.55f, 1};
    float TracerWidth = 0.05f;
    Core::Text ShotSound = "gunshot";
    Core::Text HitSound = "bullet_hit";
    Core::Text AreaSound;
    Core::Text StartSound;
    // Gun recoil multiplier and camera shake per shot or cut.
    float Recoil = 1;
    float Shake = 0.12f;
    // The skill's name floats up when it starts.
    bool Announce = true;
    // Hero animator state of a blade skill; null plays the plain cut cycle.
    Core::Text Swing;
    Core::Text Arc = "slash";
    Core::Text Cut = "hit_blade";
    Core::Text SwingSound = "swing";
    Core::Text CutSound = "blade_hit";
    // On the hero, for a skill that targets only the hero.
    Core::Text SelfFx;
    Core::Text SelfSound;

    // The look of a skill: hand-made, or derived from its damage type and traits and kept per id.
    // Looks are shared; callers must not change them. A null skill gets the plain attack's look.
    static const SkillLook& Of(const Core::Combat::SkillDef* skill);
    // The look of a plain attack: fresh, not announced.
    static const SkillLook& Basic();
    // The look derived from the skill's traits alone, uncached.
    static SkillLook Derive(const Core::Combat::SkillDef& skill);

    // Effect and sound of an enemy's hit landing on the hero.
    static std::pair<Core::Text, Core::Text> EnemyImpact(Core::Combat::DamageType type, bool creature,
                                                         bool heavy);
};

} // namespace Taluma::Game::Combat
