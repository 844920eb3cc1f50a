// Choosing gear over a full bag: the equip-best preview and the bag's gains.
#include <benchmark/benchmark.h>

#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/loot.h"

using namespace Taluma::Core;

namespace {

// A level-30 firearm hero with its starter kit and a bag of 60 rolled items.
Game::CharacterState FullBag() {
    Game::CharacterState c;
    c.Level = 30;
    c.HighestStage = 45;
    c.Materials = 100000;
    c.Gold = 10000000;
    Items::Inventory::GiveStarterKit(c, Items::WeaponPath::Firearm);
    Rng rng(2026, 1);
    std::vector<Items::ItemState> loot;
    for (int n = 0; n < Items::Inventory::BagSize - 1; ++n) {
        const Items::Rarity rarity = Items::Loot::RollRarity(rng, 3, 0, Items::Rarity::Common);
        loot.push_back(Items::Loot::Create(rng, 10 + n % 20, rarity, std::nullopt, 3, false));
    }
    int64_t salvaged = 0;
    Items::Inventory::Add(c, loot, false, salvaged);
    return c;
}

void EquipBestFullBag(benchmark::State& state) {
    const Game::CharacterState bag = FullBag();
    for (auto _ : state) {
        Game::CharacterState c = bag;
        benchmark::DoNotOptimize(Items::Gear::EquipBest(c));
    }
}
BENCHMARK(EquipBestFullBag)->Unit(benchmark::kMillisecond);

void GainsFullBag(benchmark::State& state) {
    const Game::CharacterState bag = FullBag();
    for (auto _ : state)
        benchmark::DoNotOptimize(Items::Gear::Gains(bag));
}
BENCHMARK(GainsFullBag)->Unit(benchmark::kMillisecond);

} // namespace
