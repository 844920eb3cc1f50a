// Skill looks: the hand-made ones first, else one derived from the skill's damage and traits.
#include "game/combat/skill_look.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Taluma::Game::Combat {

using Core::Combat::DamageType;
using Core::Combat::SkillDef;
using Core::Combat::SkillTarget;
using Core::Combat::StatusKind;

namespace Detail {
// Picks the effect and sound keys for a skill or an enemy's hit. Of is the way in for skills: a
// null one gets Basic, an id in the hand-made map gets that entry whole, and any other id is built
// once by Derive and kept. Derive writes over the defaults in layers, damage type, then frost
// status, then strength, then blade move, so later layers win. EnemyImpact stands apart and shares
// no state with the rest.
const std::unordered_map<std::string, SkillLook>& OwnLooks();
}

namespace {
void FrostLook(SkillLook& l) {
    l.Impact = "hit_frost";
    l.HitSound = "frost_hit";
    l.Tracer = {0.6f, 0.9f, 1, 1};
}

void HeavySwing(SkillLook& l, const char* swing) {
    l.Swing = swing;
    l.Arc = "slash_heavy";
    l.SwingSound = "swing_heavy";
}
} // namespace

const SkillLook& SkillLook::Basic() {
    static const SkillLook basic = [] {
        SkillLook l;
        l.Announce = false;
        return l;
    }();
    return basic;
}

SkillLook SkillLook::Derive(const SkillDef& s) {
    SkillLook l;
    switch (s.Damage) {
    case DamageType::Fire:
        l.Muzzle = "muzzle_big";
        l.Impact = "hit_fire";
        l.HitSound = "fire_hit";
        l.Tracer = {1, 0.55f, 0.2f, 1};
        break;
    case DamageType::Acid:
        l.Impact = "hit_acid";
        l.Tracer = {0.6f, 1, 0.35f, 1};
        break;
    case DamageType::Frost:
        FrostLook(l);
        break;
    case DamageType::Shock:
        l.Impact = "hit_shock";
        l.Tracer = {1, 0.95f, 0.5f, 1};
        break;
    case DamageType::Occult:
        l.Muzzle = "muzzle_occult";
        l.Impact = "hit_occult";
        l.Tracer = {0.3f, 1, 0.85f, 1};
        l.ShotSound = "occult_shot";
        l.HitSound = "occult_hit";
        break;
    case DamageType::Physical:
        break;
    }
    // Runs after the damage switch, so a fire skill that also inflicts frost gets frost's impact,
    // sound and tracer but keeps muzzle_big.
    if (s.Status == int32_t(StatusKind::Frost)) {
        FrostLook(l);
    }
    bool heavy = s.Multiplier >= 2;
    if (heavy) {
        l.TracerWidth = 0.08f;
        l.Recoil = 1.4f;
        l.Shake = 0.25f;
        // Only the default shot is swapped: an occult skill keeps occult_shot even at a multiplier
        // of 2.
        if (l.ShotSound == "gunshot") {
            l.ShotSound = "gunshot_heavy";
        }
    }
    // The first matching trait decides the blade move, so the order is a ranking: 3 hits with a
    // multiplier of 2.5 give Whirl, not Cleave, yet keep the heavy recoil of 1.4. With no match
    // Swing stays null.
    if (s.SelfOnly()) {
        l.Muzzle = l.Impact = l.ShotSound = l.HitSound = Core::Text::Null();
        l.Swing = s.SelfShield > 0 ? "Block" : "Parry";
        l.Arc = Core::Text::Null();
        l.SwingSound = "parry";
    } else if (s.Hits > 1) {
        HeavySwing(l, "Whirl");
    } else if (s.Target == SkillTarget::All) {
        HeavySwing(l, "Sweep");
    } else if (s.Pierce > 0) {
        l.Swing = "Lunge";
        l.Arc = Core::Text::Null();
        l.CutSound = "blade_crit";
    } else if (s.Interrupts || s.StunTicks > 0) {
        l.Swing = "Shove";
        l.Arc = Core::Text::Null();
        l.Cut = "blunt";
        l.SwingSound = Core::Text::Null();
        l.CutSound = "blunt";
    } else if (s.GardaBonus > 0) {
        l.Swing = "Thrust";
        l.Arc = Core::Text::Null();
    } else if (heavy) {
        HeavySwing(l, "Cleave");
    }
    return l;
}

const SkillLook& SkillLook::Of(const SkillDef* skill) {
    if (!skill) {
        return Basic();
    }
    const auto& own = Detail::OwnLooks();
    if (auto it = own.find(skill->Id); it != own.end()) {
        return it->second;
    }
    // Kept for the life of the program; looks are small and there are a few dozen skills.
    static std::unordered_map<std::string, std::unique_ptr<SkillLook>> derived;
    // A new id gets an empty pointer here, which marks a look still to be built. The key is the id
    // alone, so the first definition seen under an id settles its look.
    auto& slot = derived[skill->Id];
    if (!slot) {
        slot = std::make_unique<SkillLook>(Derive(*skill));
    }
    // The look stays at one address while the map grows, so references handed out earlier remain
    // valid.
    return *slot;
}

std::pair<Core::Text, Core::Text> SkillLook::EnemyImpact(DamageType type, bool creature, bool heavy) {
    switch (type) {
    case DamageType::Fire:
        return {"hit_fire", "fire_hit"};
    case DamageType::Acid:
        return {"hit_acid", heavy ? "blunt_heavy" : "bite"};
    case DamageType::Frost:
        return {"hit_frost", "frost_hit"};
    case DamageType::Shock:
        return {"hit_shock", "occult_hit"};
    case DamageType::Occult:
        return {"hit_curse", "occult_hit"};
    case DamageType::Physical:
        break;
    }
    // Physical hits get here, and creature outranks heavy: a heavy creature hit is still claw and
    // bite.
    if (creature) {
        return {"claw", "bite"};
    }
    const char* key = heavy ? "blunt_heavy" : "blunt";
    return {key, key};
}

} // namespace Taluma::Game::Combat
