// Lists, trait texts, Power previews, proposals and the trait pool of the transmutation tab.
#include "game/shell/city/transmute_text.h"

#include <algorithm>

#include "core/net/character_copy.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/transmutation.h"
#include "core/rules/items/gear.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_insight.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "game/shell/city/shelf_order.h"

namespace Taluma::Game::Shell::TransmuteText {

namespace Items = Core::Items;
namespace Tm = Core::Game::Transmutation;
namespace Loc = Core::Loc;

// The lists hold pointers, not copies: the bag ones point into c.Inventory, so they last only as
// long as that character stays alive and its inventory unchanged.
Lists Shelves(const CharacterState& c) {
    Lists out;
    for (int s = 0; s < Items::SlotCount; ++s) {
        const ItemState* worn = Items::Inventory::Worn(c, static_cast<Items::EquipSlot>(s));
        if (Tm::Transmutable(worn))
            out.Worn.push_back(worn);
    }
    for (const ItemState& item : c.Inventory)
        if (!Items::Inventory::IsWorn(c, item.Uid) && Tm::Transmutable(&item))
            out.Bag.push_back(&item);
    // Returning pa when the two differ puts the waiting item first whichever side it is on, so a
    // waiting common item stands before a legendary without an offer. RarerFirst then orders each
    // of the two groups.
    std::stable_sort(out.Bag.begin(), out.Bag.end(), [](const ItemState* a, const ItemState* b) {
        const bool pa = Tm::Pending(a), pb = Tm::Pending(b);
        if (pa != pb)
            return pa;
        return ShelfOrder::RarerFirst(*a, *b);
    });
    return out;
}

// Both lists are expected in the order Shelves gives them, so front() of the bag is its rarest
// item. Refresh calls this only when the picked uid has left both lists.
int32_t FallbackPick(const Lists& lists) {
    for (const auto* list : {&lists.Worn, &lists.Bag})
        for (const ItemState* item : *list)
            if (Tm::Pending(item))
                return item->Uid;
    if (!lists.Worn.empty())
        return lists.Worn.front()->Uid;
    if (!lists.Bag.empty())
        return lists.Bag.front()->Uid;
    return 0;
}

// A percentage is already in percent units and isn't multiplied by 100. PoolOf strips the trailing
// "%" again for its ranges, so the sign has to stay the last character.
std::string Number(const AffixDef& def, double value) {
    if (def.Percent)
        return Loc::Number(value, "0.#") + "%";
    return std::to_string(Core::Num::RoundLong(value));
}

std::string Trait(const ItemState& item, const ItemBase* b, const Affix& a) {
    const AffixDef* def = Items::AffixDB::Get(a.Kind);
    if (!def)
        return "";
    return "+" + Number(*def, Items::ItemBalance::AffixValue(item, b, a)) + " " + std::string(def->Name());
}

namespace {
// The hero is rebuilt from the same character that is scored, so an item changed on a copy counts
// in the setup as well.
int32_t MocOf(const CharacterState& c) {
    return Items::Gear::Moc(c, Core::Combat::HeroBuilder::From(c));
}
// The copy's own item of that uid, or null.
ItemState* Mine(CharacterState& copy, int32_t uid) {
    return Items::Inventory::Find(copy, uid);
}
} // namespace

// Choices count from 1 here: choice k stands for Offer[k - 1], as in the offer rows of the card.
// Only the copy's item is replaced, so the character on show stays as it was.
int32_t MocWith(const CharacterState& c, const ItemState& item, int32_t choice) {
    CharacterState copy = Core::Net::CharacterCopy::Of(c);
    ItemState* own = Mine(copy, item.Uid);
    if (!own)
        return 0;
    *own = Tm::WithChoice(item, choice);
    return MocOf(copy);
}

int32_t MocWithout(const CharacterState& c, const ItemState& item, int32_t affix) {
    CharacterState copy = Core::Net::CharacterCopy::Of(c);
    ItemState* own = Mine(copy, item.Uid);
    if (!own)
        return 0;
    // The value is zeroed rather than the trait erased, so the other indices hold. An index
    // outside the list changes nothing and the result is the plain current Power.
    if (affix >= 0 && static_cast<size_t>(affix) < own->Affixes.size())
        own->Affixes[affix].Value = 0;
    return MocOf(copy);
}

// The current Power is the mark to beat, and only a strictly higher one counts. With 500 now and
// offers worth 500 and 520 the answer is 2; with 490 and 500 it is 0. Between two equal gains the
// first offer wins.
int32_t BestChoice(const CharacterState& c, const ItemState& item, bool worn) {
    if (!Tm::Pending(&item) || !worn)
        return 1;
    int32_t best = 0;
    int32_t top = MocOf(c);
    for (int32_t k = 1; k <= static_cast<int32_t>(item.Offer.size()); ++k) {
        const int32_t with = MocWith(c, item, k);
        if (with > top) {
            top = with;
            best = k;
        }
    }
    return best;
}

// Each trait gets a score and the lowest one is proposed; an item without traits gives 0.
int32_t DefaultAffix(const CharacterState& c, const ItemState& item, bool worn, const HeroSetup& hero) {
    if (item.TransmuteSlot >= 0)
        return item.TransmuteSlot;
    int32_t best = 0;
    double low = 0;
    for (int32_t k = 0; k < static_cast<int32_t>(item.Affixes.size()); ++k) {
        double score;
        if (worn) {
            // A fresh copy for each trait, or the zeroes of earlier rounds would add up.
            CharacterState copy = Core::Net::CharacterCopy::Of(c);
            ItemState* own = Mine(copy, item.Uid);
            if (own && static_cast<size_t>(k) < own->Affixes.size())
                own->Affixes[k].Value = 0;
            // Negated so that the cheapest loss scores lowest: if 1000 Power remains without one
            // trait and 950 without another, -1000 is below -950 and the first is proposed.
            score = -Items::Gear::Power(copy, Core::Combat::HeroBuilder::From(copy));
        } else if (Items::ItemInsight::Idle(hero, item.Affixes[k])) {
            // Ranks an idle trait below one whose Quality is zero or more.
            score = -1;
        } else {
            score = Items::ItemInsight::Quality(item, item.Affixes[k]);
        }
        // The first trait sets the mark, so no starting value is needed, and on a tie the earlier
        // trait stays.
        if (k == 0 || score < low) {
            low = score;
            best = k;
        }
    }
    return best;
}

// An idle trait that may not be changed is passed over, so the shelf's "!" shows only where a
// transmutation could replace something.
int32_t IdleTrait(const HeroSetup& hero, const ItemState& item) {
    if (Tm::Pending(&item))
        return -1;
    for (int32_t k = 0; k < static_cast<int32_t>(item.Affixes.size()); ++k)
        if (Tm::MayChange(item, k) && Items::ItemInsight::Idle(hero, item.Affixes[k]))
            return k;
    return -1;
}

Note OfferNote(int32_t delta) {
    if (delta == 0)
        return {Loc::T("Moc bez zmian").str(), 0};
    if (delta > 0)
        return {Loc::F("{0} Mocy", "+" + std::to_string(delta)), 1};
    // Widened to 64 bits before negating, since the lowest int32_t has no positive counterpart. A
    // delta of -15 reads "−15 Mocy".
    return {Loc::F("{0} Mocy", "\u2212" + std::to_string(-static_cast<int64_t>(delta))), -1};
}

std::string Hint(const ItemState& item) {
    if (Tm::Pending(&item))
        return Loc::T("Propozycja poczeka, jeśli wyjdziesz.");
    if (item.TransmuteSlot < 0)
        return Loc::T("Pierwsza przemiana wiąże przedmiot z wybraną cechą na dobre.");
    return Loc::F("Próba {0}: każda kolejna na tym przedmiocie drożeje.", item.Transmutes + 1);
}

Pool PoolOf(const ItemState& item) {
    Pool p;
    std::vector<const AffixDef*> defs = Tm::Pool(item);
    std::stable_sort(defs.begin(), defs.end(),
                     [](const AffixDef* a, const AffixDef* b) { return a->Name() < b->Name(); });
    const int n = static_cast<int>(defs.size());
    p.Title = Loc::F("Możliwe cechy: {0}", n);
    // Rounded up so the left column takes the odd one: 7 traits give 4 on the left and 3 on the
    // right.
    p.PerColumn = (n + 1) / 2;
    const ItemBase* base = Items::ItemDB::Get(item.Base.str());
    // Runs one end of the roll range through the same AffixValue as Trait, so the pool and the
    // trait rows speak in the same units. The "%" is dropped because the line adds it once, after
    // the second number.
    auto end = [&](const AffixDef& d, double v) {
        Affix a;
        a.Kind = d.Kind;
        a.Value = v;
        std::string s = Number(d, Items::ItemBalance::AffixValue(item, base, a));
        if (!s.empty() && s.back() == '%')
            s.pop_back();
        return s;
    };
    for (int i = 0; i < n; ++i) {
        const AffixDef& d = *defs[i];
        const auto [lo, hi] = Tm::Range(item, d);
        const std::string low = end(d, lo), high = end(d, hi);
        std::string text = std::string(d.Name()) + " <alpha=#C0>+" + low;
        // The finished texts are compared, not the values: whole-number ends of 12.1 and 12.3 both
        // read 12 and show as a single number.
        if (high != low)
            text += "\u2013" + high;
        if (d.Percent)
            text += "%";
        PoolLine line;
        line.Text = std::move(text);
        line.X = i < p.PerColumn ? -230.0f : 230.0f;
        // Rows are 48 apart with the first at -24. With 4 per column, entry 5 is row 1 of the
        // right column, at -72.
        line.Y = -static_cast<float>(i % std::max(1, p.PerColumn)) * 48.0f - 24.0f;
        p.Lines.push_back(std::move(line));
    }
    // Both sizes follow the longer column: with 4 rows the note sits at -238 and the plate is 482
    // high.
    p.NoteY = -48.0f * p.PerColumn - 46.0f;
    p.PlateHeight = 48.0f * p.PerColumn + 290.0f;
    return p;
}

} // namespace Taluma::Game::Shell::TransmuteText
