// Padding the fixed arrays of a character that came from outside.
#include "core/rules/game/character_fit.h"

namespace Taluma::Core::Game::CharacterFit {

namespace {

// Lengthens the null or short arrays of a character, then judges its level, item rarities and rift
// medal. PadTo fills only the missing entries. Values out of range are not corrected, just
// reported through the result of Pad.
template <class T, bool L>
void PadTo(Sequence<T, L>& a, size_t size, const T& value) {
    if (a.IsNull() || a.size() < size)
        a.resize(std::max(a.size(), size), value);
}

} // namespace

bool Pad(CharacterState& c) {
    PadTo(c.Stats, Items::StatCount, GameRules::StartingStatValue);
    PadTo(c.OutfitColors, 4, -1);
    PadTo(c.Equipped, Items::SlotCount, 0);
    PadTo(c.PathMastery, Items::PathCount, 1);
    PadTo(c.PathMasteryXp, Items::PathCount, int64_t{0});
    PadTo(c.Chronicle.ItemsFound, Items::RarityCount, 0);
    for (Combat::PathLoadout& l : c.Loadouts)
        PadTo(l.Skills, 4, Text::Null());

    // The padding is already done here, so a character found unusable has been changed as well.
    bool usable = c.Level >= 1 && c.Level <= 100;
    for (const Items::ItemState& i : c.Inventory)
        usable = usable && Items::IsValid(i.Rarity);
    usable = usable && c.Rift.Medal >= 0 && c.Rift.Medal <= 3;
    return usable;
}

} // namespace Taluma::Core::Game::CharacterFit
