// The skills a mastery gain unlocked, for the reward panels.
#include "game/service/fight_records.h"

#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"

namespace Taluma::Game::Service {

std::vector<std::string> ChestReward::UnlockedBetween(Core::Items::WeaponPath path, int32_t before,
                                                      int32_t now) {
    std::vector<std::string> names;
    const auto p = static_cast<int32_t>(path);
    for (const auto* skill : Core::Combat::SkillDB::Pool(p)) {
        // The range is open below and closed above: a gain from 3 to 5 names a skill unlocked at 5
        // but not one at 3. Back-to-back gains therefore never name the same skill twice.
        if (skill->Unlock > before && skill->Unlock <= now)
            names.push_back(skill->Name());
    }
    if (before < Core::Game::Mastery::UltimateUnlock && now >= Core::Game::Mastery::UltimateUnlock) {
        // A path without an ultimate simply adds no name.
        if (const auto* ultimate = Core::Combat::SkillDB::UltimateOf(p))
            names.push_back(ultimate->Name());
    }
    return names;
}

} // namespace Taluma::Game::Service
