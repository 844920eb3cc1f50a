// Automatic-use rules of skills: one stored rule per skill, Smart never stored.
#include <algorithm>
#include <set>

#include "core/rules/combat/loadout.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"

namespace Taluma::Core::Combat::AutoRules {

namespace {

bool InRange(AutoRuleKind kind, int32_t arg) {
    // Both ends are inclusive. A kind without an argument has the range 0 to 0, so it accepts only
    // 0.
    auto [low, high] = ArgRange(kind);
    return arg >= low && arg <= high;
}

} // namespace

std::optional<SkillRule> Of(const Game::CharacterState& c, std::string_view skill) {
    // The first match wins, and entries with an empty skill never match. Smart is not stored by
    // Set, so a skill set to Smart comes back as nullopt.
    for (const SkillRule& r : c.SkillRules)
        if (!r.Skill.empty() && r.Skill == skill)
            return r;
    return std::nullopt;
}

bool IsKind(AutoRuleKind kind) {
    // An enum variable can hold a number that no enumerator names, so the number itself is
    // checked.
    const int32_t k = static_cast<int32_t>(kind);
    return k >= 0 && k < KindCount;
}

std::pair<int32_t, int32_t> ArgRange(AutoRuleKind kind) {
    switch (kind) {
    case AutoRuleKind::EnemiesAtLeast:
        return {2, 5};
    case AutoRuleKind::HpBelow:
        return {10, 90};
    case AutoRuleKind::ZealAtLeast:
        return {1, 100};
    default:
        return {0, 0};
    }
}

Game::ErrorCode Set(Game::CharacterState& c, std::string_view skill, AutoRuleKind kind, int32_t arg) {
    using Game::ErrorCode;
    // All checks come before the first change, so a refused call leaves the character as it was. A
    // locked skill is reported before a bad argument.
    const SkillDef* s = SkillDB::Get(skill);
    if (s == nullptr || !IsKind(kind))
        return ErrorCode::BadRequest;
    if (!Game::Mastery::Unlocked(c, s))
        return ErrorCode::SkillLocked;
    if (!InRange(kind, arg))
        return ErrorCode::BadRequest;

    List<SkillRule> kept = List<SkillRule>::Empty();
    // Copies every rule but this skill's; the new one then goes to the end. For Smart nothing is
    // added, so choosing it deletes the stored rule.
    for (const SkillRule& r : c.SkillRules)
        if (!r.Skill.empty() && r.Skill != s->Id)
            kept.push_back(r);
    if (kind != AutoRuleKind::Smart)
        kept.push_back(SkillRule{.Skill = s->Id, .Kind = kind, .Arg = arg});
    c.SkillRules = std::move(kept);
    return ErrorCode::None;
}

void Clean(Game::CharacterState& c) {
    List<SkillRule> kept = List<SkillRule>::Empty();
    std::set<std::string, std::less<>> seen;
    for (const SkillRule& r : c.SkillRules) {
        if (r.Skill.empty() || SkillDB::Get(r.Skill) == nullptr)
            continue;
        // HpBelow with 90 stays, with 95 it is dropped.
        if (!IsKind(r.Kind) || r.Kind == AutoRuleKind::Smart || !InRange(r.Kind, r.Arg))
            continue;
        // Runs after the other checks, so a broken rule does not block a later good one for the
        // same skill; among good ones the first stays.
        if (!seen.insert(r.Skill.str()).second)
            continue;
        kept.push_back(r);
    }
    c.SkillRules = std::move(kept);
}

} // namespace Taluma::Core::Combat::AutoRules
