// The smith's decisions apart from drawing: which items the forge lists and in which order,
// the preview of the next step, the chance, the words of the three buttons and where they
// stand, the shortfall hint and the item an upgrade could be moved from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/items/item_db.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell::ForgeText {

using Core::Game::CharacterState;
using Core::Items::ItemBase;
using Core::Items::ItemState;

// Items up to this rarity count as "worse" for the bag's salvage-worse button.
inline constexpr Core::Items::Rarity WorseUpTo = Core::Items::Rarity::Rare;

// "materiał", "materiały" or "materiałów" for n, without the number.
std::string MaterialsWord(int64_t n);
// One optional decimal, in the language's decimal mark.
std::string Number(double v);

struct Lists {
    std::vector<const ItemState*> Worn; // slot order
    std::vector<const ItemState*> Bag;  // most upgraded, then rarest, then newest first
};
// The items the forge can strengthen. Pointers into c, valid until c changes.
Lists Shelves(const CharacterState& c);

// The preview line of the next step: damage, defence or the first trait, with the value after
// the step in the good colour unless the item is fully upgraded.
std::string Gain(const ItemState& item, const ItemBase* b, bool maxed);

// A step's chance as a whole percentage: in single precision, halves to even.
int32_t Percent(double chance);
// "pewne ulepszenie" for a sure step, else "szansa {0}%".
std::string ChanceWords(double chance);

// An item above Rare or already upgraded asks for a second tap before it is salvaged.
bool SalvageAsks(const ItemState& item);
std::string SalvageWord(const ItemState& item, bool armed);
std::string WorseWord(bool armed, size_t count, int64_t pay);

// The item of the same kind with the highest upgrade above this one's (first on ties), or null.
const ItemState* MoveSource(const CharacterState& c, const ItemState& item);

// The result line's hint when the next step is short of materials or gold; empty otherwise.
// worsePay is what salvaging the worse items would bring; bagFree is a bag item not locked.
std::string Shortfall(int64_t materialsShort, int64_t goldShort, int64_t worsePay, bool bagFree);
std::string MoveHint(const ItemState& source, int64_t materials, int64_t gold);
std::string UpgradeResult(bool ok, int32_t to, int32_t failsNow);

// Where the card's buttons stand: x, width and height of Upgrade, Move and Salvage, and the
// place and box of the "done" label.
struct ButtonPlace {
    bool Shown = false;
    float X = 0;
    float W = 0;
    float H = 0;
};
struct Layout {
    std::array<ButtonPlace, 3> Buttons; // Upgrade, Move, Salvage
    float DoneX = 0, DoneY = -120, DoneW = 880, DoneH = 60;
};
Layout LayButtons(bool upgrade, bool move, bool salvage, bool maxed);

} // namespace Taluma::Game::Shell::ForgeText
