// The sources of the sheet's numbers: the hero rebuilt layer by layer from a bare weapon.
#include <cmath>

#include "core/rules/combat/hero_builder.h"
#include "core/rules/items/gear.h"
#include "core/rules/items/hero_sheet.h"
#include "core/rules/items/inventory.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"

namespace Taluma::Core::Items {

// Splits each number on a hero's sheet into the shares that base, stats, items, upgrades, tree and
// aura contribute. Sources builds the hero once per layer, each copy keeping one thing more than
// the last, and Split turns the running totals into differences. The results are stored under the
// line's key through Set and read back with Of. Names and Meanings describe the same layers, so
// their order must match the layer indices that Layered tests.
std::vector<std::string> SheetSources::Names() {
    return {Loc::T("Podstawa"),   Loc::T("Statystyki"), Loc::T("Przedmioty"),
            Loc::T("Ulepszenia"), Loc::T("Drzewko"),    Loc::T("Aura")};
}

std::vector<std::string> SheetSources::Meanings() {
    // AuraStep is a fraction, and the text wants percent: a step of 0.1 would read 10 for epic and
    // 20 for legendary.
    const double epic = Combat::Gear::AuraStep * 100;
    const double legendary = 2 * Combat::Gear::AuraStep * 100;
    return {
        Loc::T("Podstawa: to, co daje sam poziom i mistrzostwo, z gołą bronią w ręku (bez cech i ulepszeń)."),
        Loc::T("Statystyki: punkty rozdane na karcie postaci, ponad startowe."),
        Loc::T("Przedmioty: pancerz i cechy założonych przedmiotów, z ich statystykami."),
        Loc::T("Ulepszenia: to, co kowal dodał założonym przedmiotom (+1, +2…)."),
        Loc::T("Drzewko: węzły drzewka broni w ręku i połowa drzewka broni w drugiej ręce."),
        Loc::F("Aura: pełny zestaw Epickich daje {0:0}% Ataku i Zdrowia, pełny zestaw Legendarnych {1:0}%. "
               "Liczona od "
               "całej reszty.",
               epic, legendary),
    };
}

// Null means no line was stored under that key. Otherwise the pointer leads into this object's own
// map, so it must not outlive the object.
const SheetSources::Parts* SheetSources::Of(std::string_view key) const {
    const auto it = _parts.find(key);
    return it == _parts.end() ? nullptr : &it->second;
}

void SheetSources::Set(std::string_view key, const Parts& parts) {
    _parts[std::string(key)] = parts;
}

namespace HeroSheet {

namespace {

// The character with the layers above L taken away.
Game::CharacterState Layered(const Game::CharacterState& c, int layer) {
    Game::CharacterState copy = c;
    if (layer <= 0)
        copy.Stats = Game::CharacterState::NewStats();
    if (layer <= 3)
        copy.Passives = List<Game::PassiveRank>::Empty();
    if (layer <= 2)
        for (size_t s = 0; s < copy.Equipped.size() && s < static_cast<size_t>(SlotCount); ++s)
            if (ItemState* worn = Inventory::Find(copy, copy.Equipped[s]))
                worn->Upgrade = 0;
    if (layer <= 1) {
        // The weapon stays in hand even in the lowest layers, stripped of affixes and effect, so
        // its bare numbers count as base.
        if (ItemState* weapon = Inventory::Find(copy, Inventory::WornUid(copy, EquipSlot::Weapon))) {
            weapon->Affixes = List<Affix>::Empty();
            weapon->Effect = Core::Text::Null();
        }
        for (size_t s = 1; s < copy.Equipped.size() && s < static_cast<size_t>(SlotCount); ++s)
            copy.Equipped[s] = 0;
    }
    return copy;
}

// Each layer's share of the value, adding up to the whole rounded to its decimals.
SheetSources::Parts Split(const SheetSources::Parts& values, int decimals) {
    SheetSources::Parts parts{};
    double previous = 0;
    for (int i = 0; i < SheetSources::Count; ++i) {
        // Differences are taken between rounded totals so the shares add up. With one decimal,
        // totals 10.24 and 12.26 become 10.2 and 12.3, giving shares 10.2 and 2.1; rounding the
        // raw gap of 2.02 would give 2.0 and lose a tenth.
        const double r = Rounded(values[static_cast<size_t>(i)], decimals);
        parts[static_cast<size_t>(i)] = Num::RoundHalfEven(r - previous, decimals);
        previous = r;
    }
    return parts;
}

} // namespace

SheetSources Sources(const Game::CharacterState& c, const Game::CharacterState* where) {
    const Game::CharacterState& at = where != nullptr ? *where : c;
    std::array<std::vector<SheetLine>, SheetSources::Count> sheets;
    SheetSources::Parts mocs{};
    for (int layer = 0; layer < SheetSources::Count; ++layer) {
        const Game::CharacterState copy = Layered(c, layer);
        const Combat::HeroSetup setup = Combat::HeroBuilder::From(copy, layer == SheetSources::Aura);
        sheets[static_cast<size_t>(layer)] = Of(setup);
        mocs[static_cast<size_t>(layer)] = Gear::Moc(at, setup);
    }
    SheetSources sources;
    for (const SheetLine& line : sheets[SheetSources::Aura]) {
        // Starts at zero, so a line missing from the lower layers gives its whole value to the
        // first layer that shows it.
        SheetSources::Parts values{};
        for (int layer = 0; layer < SheetSources::Count; ++layer)
            for (const SheetLine& l : sheets[static_cast<size_t>(layer)])
                if (l.Key == line.Key)
                    values[static_cast<size_t>(layer)] = l.Value;
        sources.Set(line.Key, Split(values, line.Decimals));
    }
    sources.Set(SheetSources::Moc, Split(mocs, 0));
    return sources;
}

} // namespace HeroSheet

} // namespace Taluma::Core::Items
