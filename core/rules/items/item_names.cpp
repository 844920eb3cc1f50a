// The shown names of item bases, affixes and legendary effects, in the current language.
#include "core/rules/items/affix_db.h"
#include "core/rules/items/legendary_db.h"
#include "core/text/loc.h"

namespace Taluma::Core::Items {

std::string_view ItemBase::Name() const {
    return Loc::T(NamePl);
}

std::string_view AffixDef::Name() const {
    return Loc::T(NamePl);
}

std::string_view LegendaryEffect::Name() const {
    return Loc::T(NamePl);
}

std::string_view LegendaryEffect::Text() const {
    return Loc::T(TextPl);
}

std::string LegendaryDB::NameOf(const ItemState& item) {
    if (const LegendaryEffect* e = Get(item.Effect))
        return std::string(e->Name());
    if (const ItemBase* b = ItemDB::Get(item.Base))
        return std::string(b->Name());
    return item.Base.str();
}

} // namespace Taluma::Core::Items
