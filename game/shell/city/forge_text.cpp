// The smith's lists, previews, words and button places.
#include "game/shell/city/forge_text.h"

#include <algorithm>

#include "core/rules/items/affix_db.h"
#include "core/rules/items/forge.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/legendary_db.h"
#include "core/rules/items/loot.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell::ForgeText {

namespace Items = Core::Items;
namespace Loc = Core::Loc;

// The three forms follow Polish counting: 1 materiał, 2 materiały, 5 materiałów.
std::string MaterialsWord(int64_t n) {
    return Loc::Plural(n, "materiał", "materiały", "materiałów");
}

std::string Number(double v) {
    return Loc::Number(v, "0.#");
}

namespace {
// The null test comes first because Shelves passes on whatever Worn returns for a slot, and that
// may be no item.
bool Upgradable(const ItemState* item) {
    return item && Items::Forge::Upgradable(item, Items::ItemDB::Get(item->Base.str()));
}
} // namespace

Lists Shelves(const CharacterState& c) {
    Lists out;
    for (int s = 0; s < Items::SlotCount; ++s) {
        const ItemState* worn = Items::Inventory::Worn(c, static_cast<Items::EquipSlot>(s));
        if (Upgradable(worn))
            out.Worn.push_back(worn);
    }
    // The loop must bind by reference, since the address of each item is kept in the list; a copy
    // would leave dangling pointers.
    for (const ItemState& item : c.Inventory)
        if (!Items::Inventory::IsWorn(c, item.Uid) && Upgradable(&item))
            out.Bag.push_back(&item);
    // Upgrade outweighs rarity: a +3 of low rarity stands before a +2 of a high one. The higher
    // Uid counts as the newer item.
    std::stable_sort(out.Bag.begin(), out.Bag.end(), [](const ItemState* a, const ItemState* b) {
        if (a->Upgrade != b->Upgrade)
            return a->Upgrade > b->Upgrade;
        if (a->Rarity != b->Rarity)
            return a->Rarity > b->Rarity;
        return a->Uid > b->Uid;
    });
    return out;
}

// Shows the first of damage, defence and first trait that the item has, so an item with damage
// never shows its defence. An item with none of them gives an empty line.
std::string Gain(const ItemState& item, const ItemBase* b, bool maxed) {
    // The next step is worked out on a partial copy with the upgrade raised by one. Only these
    // fields are carried over, so a balance formula that starts reading another field needs it
    // copied here too, or the preview will drift from the real value.
    ItemState next;
    next.Base = item.Base;
    next.Level = item.Level;
    next.Rarity = item.Rarity;
    next.Affixes = item.Affixes;
    next.Upgrade = item.Upgrade + 1;
    std::string hex = Frame::GoodHex;
    for (char& ch : hex)
        if (ch >= 'a' && ch <= 'f')
            ch = static_cast<char>(ch - 'a' + 'A');
    const std::string arrow = " → <color=#" + hex + ">";
    const double damage = Items::ItemBalance::BlowDamage(item, b);
    if (damage > 0) {
        std::string s = Loc::F("Obrażenia {0}", Number(damage));
        if (!maxed)
            s += arrow + Number(Items::ItemBalance::BlowDamage(next, b)) + "</color>";
        return s;
    }
    const double defense = Items::ItemBalance::Defense(item, b);
    if (defense > 0) {
        std::string s = Loc::F("Obrona {0}", Number(defense));
        if (!maxed)
            s += arrow + Number(Items::ItemBalance::Defense(next, b)) + "</color>";
        return s;
    }
    if (item.Affixes.empty())
        return "";
    const Items::Affix& first = item.Affixes.front();
    const Items::AffixDef* def = Items::AffixDB::Get(first.Kind);
    const std::string name = def && !def->NamePl.empty() ? std::string(def->Name()) : Loc::T("Cecha").str();
    const std::string unit = def && def->Percent ? "%" : "";
    // Both values use the same trait of the current item; only the item passed in differs, so the
    // change shown comes from the upgrade alone.
    auto value = [&](const ItemState& x) {
        return Number(Items::ItemBalance::AffixValue(x, b, first)) + unit;
    };
    const std::string tail = item.Affixes.size() > 1 ? " " + Loc::T("i pozostałe cechy") : std::string();
    if (maxed)
        return name + " +" + value(item) + tail;
    return name + " +" + value(item) + arrow + "+" + value(next) + "</color>" + tail;
}

// The product is taken in float before rounding, and changing that to double could shift results
// that lie near a half. A chance of 0.125 gives 12.5 and rounds to 12, while 0.375 gives 37.5 and
// rounds to 38.
int32_t Percent(double chance) {
    const float p = static_cast<float>(chance) * 100.0f;
    return Core::Num::RoundInt(static_cast<double>(p));
}

std::string ChanceWords(double chance) {
    // Only a chance of 1 or more is called sure; 0.996 still reads as a chance, though it rounds
    // to 100%.
    if (chance >= 1)
        return Loc::T("pewne ulepszenie");
    return Loc::F("szansa {0}%", Percent(chance));
}

bool SalvageAsks(const ItemState& item) {
    return item.Rarity > Items::Rarity::Rare || item.Upgrade > 0;
}

std::string SalvageWord(const ItemState& item, bool armed) {
    // The lock is tested before armed, so a locked item never shows the confirming question.
    if (item.Locked)
        return Loc::T("Zablokowany");
    if (armed)
        return Loc::T("Na pewno?");
    return Loc::F("Rozbierz +{0}", Loc::Grouped(Items::Loot::SalvageValue(item)));
}

std::string WorseWord(bool armed, size_t count, int64_t pay) {
    if (armed)
        return Loc::F("Na pewno? {0} za +{1}", static_cast<int64_t>(count), Loc::Grouped(pay));
    if (count == 0)
        return Loc::T("Rozbierz gorsze");
    return Loc::F("Rozbierz gorsze ({0})", static_cast<int64_t>(count));
}

// Worn items are not left out of the search. For a +2 item, others of its kind at +2, +4 and +4
// yield the first +4: equal upgrades are skipped, and a later tie does not replace the best. The
// result points into c, so it lasts only until the inventory changes.
const ItemState* MoveSource(const CharacterState& c, const ItemState& item) {
    const ItemBase* mine = Items::ItemDB::Get(item.Base.str());
    if (!mine)
        return nullptr;
    const ItemState* best = nullptr;
    for (const ItemState& other : c.Inventory) {
        if (other.Uid == item.Uid || other.Upgrade <= item.Upgrade)
            continue;
        const ItemBase* b = Items::ItemDB::Get(other.Base.str());
        if (!b || b->Kind != mine->Kind)
            continue;
        if (!best || other.Upgrade > best->Upgrade)
            best = &other;
    }
    return best;
}

// Zero or negative shortfalls mean there is enough. Salvage is suggested only when materials are
// short, so a lack of gold alone returns early. Lacking 5 materials with a worsePay of 12 gives
// "Brakuje 5 materiałów. Rozbierz gorsze: +12 mat."
std::string Shortfall(int64_t materialsShort, int64_t goldShort, int64_t worsePay, bool bagFree) {
    if (materialsShort <= 0 && goldShort <= 0)
        return "";
    std::string s;
    const std::string gold = Loc::Grouped(goldShort);
    if (materialsShort <= 0)
        return Loc::F("Brakuje {0} złota.", gold);
    // "Brakuje" takes the genitive, hence "materiału" for one here but "materiał" in MoveHint.
    const std::string mats = Loc::Count(materialsShort, "materiału", "materiałów", "materiałów");
    s = goldShort > 0 ? Loc::F("Brakuje {0} i {1} złota.", mats, gold) : Loc::F("Brakuje {0}.", mats);
    if (worsePay > 0)
        s += " " + Loc::F("Rozbierz gorsze: +{0} mat.", Loc::Grouped(worsePay));
    else if (bagFree)
        s += " " + Loc::T("Rozbierz coś z torby.");
    return s;
}

std::string MoveHint(const ItemState& source, int64_t materials, int64_t gold) {
    return Loc::F("{0} +{1} odda ulepszenie za {2} i {3} złota.", Items::LegendaryDB::NameOf(source),
                  source.Upgrade, Loc::Count(materials, "materiał", "materiały", "materiałów"),
                  Loc::Grouped(gold));
}

std::string UpgradeResult(bool ok, int32_t to, int32_t failsNow) {
    if (ok)
        return Loc::F("Udało się: +{0}.", to);
    // After a failure, to is still the step that was tried, so its chance is asked again with the
    // present count of failures.
    return Loc::F("Nie udało się. Następna próba: {0}%.", Percent(Items::Forge::Chance(to, failsNow)));
}

Layout LayButtons(bool upgrade, bool move, bool salvage, bool maxed) {
    Layout l;
    const bool flags[3] = {upgrade, move, salvage};
    int n = 0;
    for (bool f : flags)
        n += f ? 1 : 0;
    // Counts the shown buttons only, so places are handed out by rank and not by index. With
    // Upgrade hidden, Move takes -250 and Salvage 226.
    int k = 0;
    for (int i = 0; i < 3; ++i) {
        ButtonPlace& p = l.Buttons[i];
        p.Shown = flags[i];
        p.W = i == 0 ? 416 : 452;
        p.H = i == 0 ? 112 : 108;
        if (!p.Shown)
            continue;
        // A fully upgraded item puts any shown button in the same right-hand place, so the caller
        // should pass at most one flag with maxed.
        if (maxed) {
            p.X = 226;
        } else if (n == 3) {
            // Three buttons shrink to 300 wide; with centres 320 apart, that leaves 20 between
            // them.
            static constexpr float Xs[3] = {-320, 0, 320};
            p.X = Xs[k];
            p.W = 300;
        } else if (n == 2) {
            p.X = k == 0 ? -250 : 226;
        } else {
            p.X = 0;
        }
        ++k;
    }
    // The label moves left to make way for the button: 440 wide around -250, it ends at -30, while
    // a 452 wide button around 226 begins at 0. Without a button it keeps the wide, centred
    // defaults.
    if (maxed && n > 0) {
        l.DoneX = -250;
        l.DoneY = -160;
        l.DoneW = 440;
    }
    return l;
}

} // namespace Taluma::Game::Shell::ForgeText
