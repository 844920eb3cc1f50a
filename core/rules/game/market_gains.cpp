// The market's buy page: how much better each listed item would make the hero.
#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/market.h"
#include "core/rules/items/gear_choice.h"

namespace Taluma::Core::Game::Market {

std::vector<double> Gains(const CharacterState& c, std::span<const ItemState> items) {
    std::vector<double> gains(items.size(), 0.0);
    CharacterState copy = c;
    // The hero is built from the worn gear alone, and an item just taken into the bag is worn
    // nowhere (or judged no better), so the current power stands for every item.
    const double current = Items::Gear::Power(copy, Combat::HeroBuilder::From(copy));
    if (current <= 0)
        return gains;
    for (size_t i = 0; i < items.size(); ++i) {
        if (Items::ItemDB::Get(items[i].Base) == nullptr)
            continue;
        const int32_t uid = Receive(copy, items[i]);
        Items::EquipSlot slot;
        double power = 0;
        if (Items::Gear::IsBetter(copy, copy.Inventory.back(), current, slot, power))
            gains[i] = power / current;
        std::erase_if(copy.Inventory, [&](const ItemState& it) { return it.Uid == uid; });
    }
    return gains;
}

} // namespace Taluma::Core::Game::Market
