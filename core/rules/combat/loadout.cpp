// Loadout rules: stored choices, their checks, and the skills resolved for a fight.
#include "core/rules/combat/loadout.h"

#include <algorithm>

#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"

namespace Taluma::Core::Combat::Loadout {

namespace {

// Keeps a character's chosen skills per weapon path and settles which of them enter a fight. Set
// checks a whole request before it writes anything, so a refusal leaves the character unchanged.
// Resolve checks the stored choice again, because the off hand worn may no longer suit it, and
// fills the gaps from the weapon path's pool.
int32_t PathNumber(Items::WeaponPath path) {
    return static_cast<int32_t>(path);
}

bool Contains(const std::vector<const SkillDef*>& taken, const SkillDef* s) {
    return std::find(taken.begin(), taken.end(), s) != taken.end();
}

} // namespace

std::optional<PathLoadout> Of(const Game::CharacterState& c, Items::WeaponPath path) {
    for (const PathLoadout& l : c.Loadouts)
        if (l.Path == PathNumber(path))
            return l;
    return std::nullopt;
}

// Does not look at unlocks; Resolve drops the locked skills when it uses this list.
Array<Text> Default(Items::WeaponPath path) {
    Array<Text> skills(Slots);
    const auto& pool = SkillDB::Pool(PathNumber(path));
    for (size_t i = 0; i < skills.size() && i < pool.size(); ++i)
        skills[i] = pool[i]->Id;
    return skills;
}

Game::ErrorCode Set(Game::CharacterState& c, Items::WeaponPath path, const Array<Text>& skills) {
    using Game::ErrorCode;
    if (skills.IsNull() || skills.size() != Slots || SkillDB::Pool(PathNumber(path)).empty())
        return ErrorCode::BadRequest;
    std::vector<const SkillDef*> seen;
    for (int slot = 0; slot < Slots; ++slot) {
        if (skills[slot].empty())
            continue;
        // Ultimates are refused because the hero builder takes them from the off hand, outside
        // these four slots.
        const SkillDef* s = SkillDB::Get(skills[slot]);
        if (s == nullptr || s->Ultimate || Contains(seen, s))
            return ErrorCode::BadRequest;
        // The open slot accepts a skill of any path here; whether it suits the off hand is decided
        // in Resolve.
        if (slot != OpenSlot && s->Path != PathNumber(path))
            return ErrorCode::BadRequest;
        if (!Game::Mastery::Unlocked(c, s))
            return ErrorCode::SkillLocked;
        seen.push_back(s);
    }
    if (seen.empty())
        return ErrorCode::BadRequest;

    Array<Text> stored(Slots);
    for (int slot = 0; slot < Slots; ++slot)
        if (!skills[slot].empty())
            stored[slot] = skills[slot].str();
    auto it = std::find_if(c.Loadouts.begin(), c.Loadouts.end(),
                           [&](const PathLoadout& l) { return l.Path == PathNumber(path); });
    // Replacing the entry in place keeps one loadout per path, which matters because Of returns
    // the first match.
    if (it == c.Loadouts.end()) {
        c.Loadouts.push_back(PathLoadout{.Path = PathNumber(path), .Skills = stored});
    } else {
        it->Skills = stored;
    }
    return ErrorCode::None;
}

Array<Text> Resolve(const Game::CharacterState& c, Items::WeaponPath weapon, int32_t offhandPath) {
    std::optional<PathLoadout> stored = Of(c, weapon);
    const Array<Text> source = stored && !stored->Skills.IsNull() ? stored->Skills : Default(weapon);

    // Two passes are needed. If slot 0 were refilled at once, it could take a pool skill that slot
    // 2 holds by choice, and slot 2 would then lose it as a duplicate.
    std::array<const SkillDef*, Slots> kept{};
    std::vector<const SkillDef*> taken;
    // A saved list may be shorter or longer than four; missing entries are filled below and extra
    // ones ignored.
    for (int slot = 0; slot < Slots && slot < static_cast<int>(source.size()); ++slot) {
        const SkillDef* s = SkillDB::Get(source[slot]);
        if (s == nullptr || s->Ultimate || Contains(taken, s) || !Game::Mastery::Unlocked(c, s))
            continue;
        const bool ofPath = s->Path == PathNumber(weapon) || (slot == OpenSlot && s->Path == offhandPath);
        if (!ofPath)
            continue;
        kept[slot] = s;
        taken.push_back(s);
    }
    const auto& pool = SkillDB::Pool(PathNumber(weapon));
    for (int slot = 0; slot < Slots; ++slot) {
        if (kept[slot] != nullptr)
            continue;
        // Searches from the start of the pool for each gap, with taken preventing repeats. When no
        // unlocked skill is left, the slot stays empty.
        for (const SkillDef* s : pool) {
            if (Contains(taken, s) || !Game::Mastery::Unlocked(c, s))
                continue;
            kept[slot] = s;
            taken.push_back(s);
            break;
        }
    }
    Array<Text> skills(Slots);
    for (int slot = 0; slot < Slots; ++slot)
        if (kept[slot] != nullptr)
            skills[slot] = kept[slot]->Id;
    return skills;
}

} // namespace Taluma::Core::Combat::Loadout
