// The bag's filters, orders, cells and automatic-salvage words.
#include "game/shell/hero/bag_order.h"

#include <algorithm>

#include "core/rules/items/inventory.h"
#include "core/text/loc.h"

namespace Taluma::Game::Shell::BagOrder {

namespace Loc = Core::Loc;
using Core::Items::ItemKind;
using Core::Items::ItemState;

std::string SortWord(Sort s) {
    switch (s) {
    case Sort::Better:
        return Loc::T("najlepsze");
    case Sort::Level:
        return Loc::T("poziom");
    case Sort::Newest:
        return Loc::T("najnowsze");
    default:
        return Loc::T("rzadkość");
    }
}

// An offhand item counts as a weapon. The default lets everything through, including any kind that
// none of the named filters takes.
bool Shown(const Core::Items::ItemBase& b, Filter f) {
    switch (f) {
    case Filter::Weapons:
        return b.Kind == ItemKind::Weapon || b.Kind == ItemKind::Offhand;
    case Filter::Clothes:
        return b.Kind == ItemKind::Head || b.Kind == ItemKind::Body || b.Kind == ItemKind::Hands ||
               b.Kind == ItemKind::Feet;
    case Filter::Jewellery:
        return b.Kind == ItemKind::Amulet || b.Kind == ItemKind::Ring;
    default:
        return true;
    }
}

// Returns copies, so sorting leaves the character's own inventory order untouched. Worn items and
// those with an unknown base are left out.
std::vector<ItemState> List(const Core::Game::CharacterState& c, Filter f, Sort s,
                            const std::map<int32_t, double>& gains) {
    std::vector<ItemState> items;
    for (const ItemState& item : c.Inventory) {
        const auto* b = Core::Items::ItemDB::Get(item.Base);
        if (b && !Core::Items::Inventory::IsWorn(c, item.Uid) && Shown(*b, f))
            items.push_back(item);
    }
    // An item missing from gains counts as 0, so it sorts below real gains but above items with a
    // negative one.
    const auto gain = [&](const ItemState& i) {
        const auto it = gains.find(i.Uid);
        return it == gains.end() ? 0.0 : it->second;
    };
    // Also the tie-break for the Better and Level sorts. Equal rarity falls back to the higher
    // Uid, so items with different Uids keep one fixed order.
    const auto byRarity = [](const ItemState& a, const ItemState& b) {
        if (a.Rarity != b.Rarity)
            return a.Rarity > b.Rarity;
        return a.Uid > b.Uid;
    };
    std::stable_sort(items.begin(), items.end(), [&](const ItemState& a, const ItemState& b) {
        switch (s) {
        case Sort::Better:
            if (gain(a) != gain(b))
                return gain(a) > gain(b);
            return byRarity(a, b);
        case Sort::Level:
            if (a.Level != b.Level)
                return a.Level > b.Level;
            return byRarity(a, b);
        case Sort::Newest:
            return a.Uid > b.Uid;
        default:
            return byRarity(a, b);
        }
    });
    return items;
}

// With five columns, 23 items give 27 / 5 * 5 = 25 cells, while 7 items round to 10 and are raised
// to 20.
int Cells(int items) {
    if (items <= 0)
        return 0;
    const int rounded = (items + Columns - 1) / Columns * Columns;
    return std::max(MinCells, rounded);
}

// There is one gap fewer than there are rows: 20 cells make 4 rows and 3 gaps. Zero cells would
// come to minus one gap, so the result is held at 0.
float GridHeight(int cells) {
    const int rows = (cells + Columns - 1) / Columns;
    return std::max(0.0f, rows * Cell + (rows - 1) * Gap);
}

// The setting is the highest rarity salvaged, with -1 for off, so presses go -1, 0, 1, -1.
int32_t NextAuto(int32_t upTo) {
    return upTo > 0 ? -1 : upTo + 1;
}

std::string AutoWord(int32_t upTo) {
    if (upTo == 0)
        return Loc::T("zwykłe");
    if (upTo == 1)
        return Loc::T("zwykłe i niezwykłe");
    // Any value other than 0 or 1 reads as off, here and in AutoToast.
    return Loc::T("wyłączone");
}

std::string AutoToast(int32_t upTo) {
    if (upTo == 0)
        return Loc::T("Zwykłe przedmioty z łupu od razu zamienią się w materiały.");
    if (upTo == 1)
        return Loc::T("Zwykłe i niezwykłe z łupu od razu zamienią się w materiały.");
    return Loc::T("Cały łup trafi do torby.");
}

// The full test comes first, because a full bag passes the amber test too. Integer division rounds
// the amber limit down: a capacity of 25 gives 225 / 10 = 22.
Kit::Color BagColor(int32_t count, int32_t capacity, Kit::Color normal) {
    if (count >= capacity)
        return Kit::UiSkin::Danger;
    if (count >= capacity * 9 / 10)
        return Kit::UiSkin::Hex("ffb347");
    return normal;
}

} // namespace Taluma::Game::Shell::BagOrder
