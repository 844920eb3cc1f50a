// The market's buy page: how much better each listed item would make the hero.
#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/market.h"
#include "core/rules/items/gear_choice.h"

namespace Taluma::Core::Game::Market {

std::vector<double> Gains(const CharacterState& c, std::span<const ItemState> items) {
    std::vector<double> gains(items.size(), 0.0);
    CharacterState copy = c;
    const double current = Items::Gear::Power(copy, Combat::HeroBuilder::From(copy));
    if (current <= 0)
        return gains;
    for (size_t i = 0; i < items.size(); ++i) {
        if (Items::ItemDB::Get(items[i].Base) == nullptr)
            continue;
        const int32_t uid = Receive(copy, items[i]);
        const ItemState received = copy.Inventory.back();
        Items::EquipSlot slot;
        if (Items::Gear::IsBetter(copy, received, slot))
            if (const auto hero = Items::Gear::WithItem(copy, received, slot))
                gains[i] = Items::Gear::Power(copy, *hero) / current;
        std::erase_if(copy.Inventory, [&](const ItemState& it) { return it.Uid == uid; });
    }
    return gains;
}

} // namespace Taluma::Core::Game::Market
