// The bag's decisions as plain functions: filters, sort orders, how many cells the grid
// shows, the automatic-salvage cycle and its words, and the colour of a filling bag.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/items/item_db.h"
#include "game/kit/ui_skin.h"
#include "game/shell/frame/item_tile.h"

namespace Taluma::Game::Shell::BagOrder {

enum class Filter { All = 0, Weapons = 1, Clothes = 2, Jewellery = 3 };
enum class Sort { Rarity = 0, Better = 1, Level = 2, Newest = 3 };
inline constexpr int SortCount = 4;
inline constexpr int Columns = 5;
inline constexpr float Cell = ItemTileSize;
inline constexpr float Gap = 14;
inline constexpr int MinCells = 20;
// Salvage-worse takes items up to this rarity.
inline constexpr Core::Items::Rarity WorseUpTo = Core::Items::Rarity::Rare;

std::string SortWord(Sort s);
bool Shown(const Core::Items::ItemBase& b, Filter f);

// The bag items of known bases that pass the filter, in the sort's order.
std::vector<Core::Items::ItemState> List(const Core::Game::CharacterState& c, Filter f, Sort s,
                                         const std::map<int32_t, double>& gains);
// Cells drawn for a list: none for an empty one, else the count rounded up to a row, at least 20.
int Cells(int items);
float GridHeight(int cells);

// The next automatic-salvage setting: off, commons, commons and uncommons, off.
int32_t NextAuto(int32_t upTo);
std::string AutoWord(int32_t upTo);
// The notice shown as the new setting goes out.
std::string AutoToast(int32_t upTo);

// Danger when the bag is full, amber from nine tenths, else the normal colour.
Kit::Color BagColor(int32_t count, int32_t capacity, Kit::Color normal);

} // namespace Taluma::Game::Shell::BagOrder
