// Roll quality and the idle-element warning.
#include "core/rules/items/item_insight.h"

#include <algorithm>

#include "core/rules/combat/skill_def.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/items/item_db.h"
#include "core/text/loc.h"

namespace Taluma::Core::Items::ItemInsight {

// Judges one affix: Quality turns its value back into a roll factor and places that within the
// range of the item's rarity, while Idle compares its element with what the hero's first four
// skills and ultimate deal. If nothing matches, Idle words the warning with ElementGenitive. The
// functions keep no state of their own.
double Quality(const ItemState& item, const Affix& a) {
    const AffixDef* def = AffixDB::Get(a.Kind);
    if (def == nullptr)
        return 1;
    const auto r = static_cast<int32_t>(item.Rarity);
    if (r <= 0 || r >= RarityCount)
        return 1;
    const double avg = def->Average(std::max(1, item.Level));
    if (avg <= 0)
        return 1;
    const double lo = ItemBalance::RollMin[r];
    const double hi = ItemBalance::RollMax[r];
    if (lo >= hi)
        return 1;
    // Dividing by the level's average leaves the bare roll factor. A Rare affix worth 0.95 of the
    // average gives (0.95 - 0.8) / (1.1 - 0.8) = 0.5.
    return std::clamp((a.Value / avg - lo) / (hi - lo), 0.0, 1.0);
}

std::optional<std::string> Idle(const Combat::HeroSetup& hero, const Affix& a) {
    const auto k = static_cast<int32_t>(a.Kind);
    if (k < static_cast<int32_t>(AffixKind::DamageFire) || k > static_cast<int32_t>(AffixKind::DamageOccult))
        return std::nullopt;
    // The damage affixes are consecutive, so the distance from DamagePhysical is the element:
    // DamageFire gives 1. DamageType has to keep the same order.
    const auto element = static_cast<Combat::DamageType>(k - static_cast<int32_t>(AffixKind::DamagePhysical));
    auto deals = [&](const Core::Text& id) {
        const Combat::SkillDef* s = Combat::SkillDB::Get(id);
        // A skill with no damage multiplier does not count, whatever its element.
        return s != nullptr && s->Multiplier > 0 && s->Damage == element;
    };
    for (size_t i = 0; i < hero.Skills.size() && i < 4; ++i)
        if (deals(hero.Skills[i]))
            return std::nullopt;
    if (deals(hero.Ultimate))
        return std::nullopt;
    return Loc::F("żadna umiejętność w zestawie nie zadaje {0}", ElementGenitive(element));
}

std::string_view ElementGenitive(Combat::DamageType type) {
    switch (type) {
    case Combat::DamageType::Physical:
        return Loc::T("deals", "obrażeń fizycznych");
    case Combat::DamageType::Fire:
        return Loc::T("deals", "ognia");
    case Combat::DamageType::Acid:
        return Loc::T("deals", "kwasu");
    case Combat::DamageType::Frost:
        return Loc::T("deals", "mrozu");
    case Combat::DamageType::Shock:
        return Loc::T("deals", "iskry");
    default:
        return Loc::T("deals", "okultyzmu");
    }
}

} // namespace Taluma::Core::Items::ItemInsight
