// The transmutation tab's decisions apart from drawing: which items it lists, how a trait
// reads, what each row is worth in Power for a worn item, which trait and which offer it
// proposes, and the lines of the trait pool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/items/affix_db.h"
#include "core/rules/items/item_db.h"

namespace Taluma::Game::Shell::TransmuteText {

using Core::Combat::HeroSetup;
using Core::Game::CharacterState;
using Core::Items::Affix;
using Core::Items::AffixDef;
using Core::Items::ItemBase;
using Core::Items::ItemState;

struct Lists {
    std::vector<const ItemState*> Worn; // slot order
    std::vector<const ItemState*> Bag;  // waiting offers, then rarest, highest level, newest
};
Lists Shelves(const CharacterState& c);
// The item to pick when the picked one is in neither list: a waiting offer first (worn, then
// bag), else the first worn, else the first bag item; 0 for none.
int32_t FallbackPick(const Lists& lists);

// A value as the tab shows it: one optional decimal and "%" for a percentage, else whole.
std::string Number(const AffixDef& def, double value);
// "+12 Name" as the affix works on the item; empty for an unknown kind.
std::string Trait(const ItemState& item, const ItemBase* b, const Affix& a);

// Power (the shown score) of the character with the item's pick taken, on a copy; 0 when
// the item is not the character's.
int32_t MocWith(const CharacterState& c, const ItemState& item, int32_t choice);
// Power with the trait at index set to 0, on a copy.
int32_t MocWithout(const CharacterState& c, const ItemState& item, int32_t affix);
// The offer a worn item's waiting pick should propose: the one that raises Power most, or 0
// (keep) when neither does; 1 for a bag item or when no offer waits.
int32_t BestChoice(const CharacterState& c, const ItemState& item, bool worn);
// The trait to propose changing: the bound slot, else the one whose loss costs least Power
// (worn), or a trait that does nothing for the hero, else the weakest roll (bag).
int32_t DefaultAffix(const CharacterState& c, const ItemState& item, bool worn, const HeroSetup& hero);
// The first trait that may change and that the hero does not use; -1 for none or while an
// offer waits.
int32_t IdleTrait(const HeroSetup& hero, const ItemState& item);

// The Power note of an offer row of a worn item: "Moc bez zmian" or a signed "{0} Mocy".
struct Note {
    std::string Text;
    int Tone = 0; // -1 bad, 0 ink, 1 good
};
Note OfferNote(int32_t delta);

// The result line's hint while nothing was done yet.
std::string Hint(const ItemState& item);

// One line of the trait pool and the pool's columns.
struct PoolLine {
    std::string Text;
    float X = 0;
    float Y = 0;
};
struct Pool {
    std::string Title;
    std::vector<PoolLine> Lines;
    int PerColumn = 0;
    float NoteY = 0;
    float PlateHeight = 0;
};
// Names sorted by their UTF-8 bytes, which is alphabetical in both languages.
Pool PoolOf(const ItemState& item);

} // namespace Taluma::Game::Shell::TransmuteText
