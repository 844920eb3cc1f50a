// The hand-made looks of a dozen skills.
#include <string>
#include <unordered_map>

#include "game/combat/skill_look.h"

namespace Taluma::Game::Combat {

namespace Detail {

// Builds the table of hand-set looks, keyed by skill id, on the first call and hands out the same
// read-only map from then on. Indexing the map creates an entry with the SkillLook defaults, and
// its block then writes over some of them. SkillLook::Of searches here first and returns an entry
// as it is, with nothing mixed in from the skill's damage or traits, so whatever a skill needs
// beyond the defaults has to be written in its block.
const std::unordered_map<std::string, SkillLook>& OwnLooks() {
    static const std::unordered_map<std::string, SkillLook> own = [] {
        std::unordered_map<std::string, SkillLook> m;
        {
            SkillLook& l = m["skill_smoke_grenade"];
            l.Thrown = true;
            // Nulls switch off the gun defaults, which would otherwise leave a thrown grenade with
            // the keys of a muzzle flash and a gunshot.
            l.Muzzle = l.Impact = l.ShotSound = l.HitSound = Core::Text::Null();
            l.Area = "smoke_bomb";
            l.AreaSound = "smoke_bomb";
            l.StartSound = "throw";
            l.Shake = 0.2f;
        }
        {
            SkillLook& l = m["skill_explosive_round"];
            l.Muzzle = "muzzle_big";
            l.Impact = "hit_fire";
            l.Area = "explosion_fire";
            // The same colour that Derive gives fire skills, repeated because a hand-made look
            // takes nothing from Derive.
            l.Tracer = {1, 0.55f, 0.2f, 1};
            l.TracerWidth = 0.09f;
            l.ShotSound = "gunshot_heavy";
            // Switches off the default bullet_hit, leaving the area's explosion as the sound of
            // the landing.
            l.HitSound = Core::Text::Null();
            l.AreaSound = "explosion";
            l.Recoil = 1.6f;
            l.Shake = 0.45f;
        }
        {
            SkillLook& l = m["skill_fan_the_hammer"];
            // Both values sit just under the defaults of 1 and 0.12, so each shot kicks a little
            // less.
            l.Recoil = 0.8f;
            l.Shake = 0.1f;
        }
        {
            SkillLook& l = m["skill_iron_guard"];
            l.Swing = "Cleave";
            l.Arc = "slash_heavy";
            l.SwingSound = "swing_heavy";
            l.CutSound = "blade_crit";
            l.StartSound = "ult";
            l.Shake = 0.4f;
        }
        {
            SkillLook& l = m["skill_rip_open"];
            // Arc and CutSound below restate the defaults, so Swing is what sets this look apart.
            l.Swing = "Cut3";
            l.Arc = "slash";
            l.CutSound = "blade_hit";
        }
        {
            SkillLook& l = m["skill_backstab"];
            l.Swing = "Lunge";
            l.Arc = Core::Text::Null();
            l.CutSound = "blade_crit";
            l.Shake = 0.25f;
        }
        {
            SkillLook& l = m["skill_knife_throw"];
            l.Thrown = true;
            // Without this the default slash arc would stay set for a thrown knife.
            l.Arc = Core::Text::Null();
            l.Cut = "hit_blade";
            l.CutSound = "knife_hit";
        }
        {
            SkillLook& l = m["skill_shadow_step"];
            l.Swing = "Parry";
            l.Arc = Core::Text::Null();
            l.SwingSound = Core::Text::Null();
            l.SelfFx = "shadow_step";
            l.SelfSound = "dodge";
        }
        {
            SkillLook& l = m["skill_blade_frenzy"];
            l.Swing = "Parry";
            l.Arc = Core::Text::Null();
            l.SwingSound = "swing";
            l.SelfFx = "enrage";
            l.SelfSound = "ult";
        }
        {
            SkillLook& l = m["skill_artery_cut"];
            l.Swing = "Cleave";
            l.Arc = "slash_heavy";
            l.SwingSound = "swing_heavy";
            l.CutSound = "blade_crit";
            l.Shake = 0.3f;
        }
        {
            SkillLook& l = m["skill_knife_storm"];
            l.Thrown = true;
            l.Arc = Core::Text::Null();
            l.Cut = "hit_blade";
            l.CutSound = "knife_hit";
            l.StartSound = "ult";
            l.Shake = 0.3f;
        }
        {
            SkillLook& l = m["skill_dead_eye"];
            l.Muzzle = "muzzle_big";
            l.Impact = "hit_crit";
            l.Tracer = {0.45f, 1, 0.92f, 1};
            // The widest tracer in this table, and the recoil below is its strongest, against
            // defaults of 0.05 and 1.
            l.TracerWidth = 0.11f;
            l.ShotSound = "gunshot_heavy";
            l.HitSound = "hit_crit";
            l.StartSound = "ult";
            l.Recoil = 1.8f;
            l.Shake = 0.4f;
        }
        return m;
    }();
    return own;
}

} // namespace Detail

} // namespace Taluma::Game::Combat
