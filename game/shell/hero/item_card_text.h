// What the item card says, as plain functions over the character and the item: the head and
// base lines, the trait rows with their quality bars, the line naming the worn item it would
// replace, the comparison with its notes, and which buttons show with which words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"
#include "core/rules/items/hero_sheet.h"
#include "core/rules/items/item_db.h"

namespace Taluma::Game::Shell::ItemCardText {

using Core::Combat::HeroSetup;
using Core::Game::CharacterState;
using Core::Items::EquipSlot;
using Core::Items::ItemBase;
using Core::Items::ItemState;

inline constexpr int MaxCells = 9;
inline constexpr int MaxTraits = 4;
inline constexpr int MaxNotes = 5;
// Quality from this share up shows its bars in gold.
inline constexpr double GoldQuality = 0.95;
// The teal of a trait under transmutation.
inline constexpr const char* TransmuteHex = "1f6f68";

// Lower case of our own words (ASCII and the Polish capitals).
std::string Lower(std::string_view s);

// The item's name and upgrade in its rarity's ink, or "pusty" for none.
std::string Named(const ItemState* item);
// At most one decimal.
std::string Tenth(double v);
// "Rzadki · poziom 12 · głowa", and "· noszony" for a worn item.
std::string KindLine(const ItemState& item, EquipSlot slot, bool worn);
// Blow damage with its pace, else defence, else empty.
std::string BaseLine(const ItemState& item, const ItemBase* b);

struct TraitRow {
    std::string Text;
    std::string Reason; // empty: no reason label
    bool Idle = false;  // the trait does nothing for this hero
    bool Teal = false;  // the reason speaks of transmutation
    int Lit = 0;        // quality bars lit, 1..4; 0 for the plain row
    bool Gold = false;  // lit bars in gold
    bool Plain = false; // the grey row of an item without traits
};
// Up to four rows, judged for hero h; one plain row for an item without known traits.
std::vector<TraitRow> Traits(const ItemState& item, const ItemBase* b, const HeroSetup& h);

struct Row {
    std::string Name;
    std::string Value;
    bool Good = false;
    Core::Items::SheetLine Line;
};

struct Comparison {
    bool Shown = false; // rule, head, rows and notes show
    std::string Head;
    std::vector<Row> Rows;
    std::vector<std::string> Notes;
    // The hero with the item on, when it can be put on.
    std::optional<HeroSetup> With;
};

// g holds the gear compared against, c the character whose level and region measure power;
// finger is the chosen ring slot when the ring choice is on. Nothing shows for a worn item,
// an unknown base, or when `compare` is off.
Comparison Compare(const CharacterState& g, const CharacterState& c, const ItemState& item, bool worn,
                   std::optional<EquipSlot> finger, bool compare);

// The notes under the rows: a carried upgrade, a changed path or ultimate, legendary effects
// won and lost, the set aura.
std::vector<std::string> Notes(const CharacterState& c, const HeroSetup& now, const HeroSetup& with,
                               const ItemState& item, EquipSlot slot);

// The worn item the card compares with: none for a worn item; the chosen finger's ring; else
// the item in the slot the base goes to.
const ItemState* Counterpart(const CharacterState& g, const ItemState& item, bool worn, EquipSlot slot,
                             std::optional<EquipSlot> finger);

// The line under the head: coming back from a worn item, the item it replaces (with a way to
// look at it for an own item), or an empty slot. Empty for a worn item and a foreign one that
// is not compared.
std::string ReplacedLine(const ItemState* from, bool worn, bool foreign, bool compare,
                         const ItemState* counterpart);

// "1. palec · Sygnet +2"
std::string FingerWord(int finger, const ItemState* ringWorn);

struct ButtonsIn {
    bool Foreign = false;
    bool Worn = false;
    bool Online = false;
    bool OverFight = false;
    bool LevelTooLow = false;
    bool ForgeOpen = false;  // the smith is open for the character, the item upgradable and below 15
    bool Pending = false;    // a first tap waits for its second
    bool WeaponSlot = false; // worn as the weapon, which can only be replaced
    bool MarketOk = false;   // server game, market open, the item may be offered
    int64_t Salvage = 0;     // materials the item gives
    bool Locked = false;
    // Foreign mode.
    std::optional<std::string> Word, Confirm, Word2;
    bool ForeignOn = false;
};

struct Buttons {
    bool Primary = false;
    std::string PrimaryWord;
    bool PrimaryOn = true;
    bool Secondary = false;
    std::string SecondaryWord;
    bool SecondaryOn = true;
    bool Lock = false;
    bool Sell = false;
    bool Hint = false;
};
Buttons Plan(const ButtonsIn& in);

} // namespace Taluma::Game::Shell::ItemCardText
