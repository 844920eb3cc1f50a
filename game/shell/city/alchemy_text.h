// The alchemist's decisions apart from drawing: what a recipe card shows for the hero, how
// many doses a press brews, and why a brew is refused before anything is sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/rules/game/alchemy.h"

namespace Taluma::Game::Shell::AlchemyText {

using Core::Game::CharacterState;
using Core::Game::ElixirDef;

struct Card {
    bool Open = false;
    float Alpha = 1;        // the whole card; a closed recipe is dimmed
    std::string Stock;      // "{0} z {1}", empty when closed
    bool StockEmpty = true; // faint ink at 0 doses, else good
    std::string Locked;     // "Przepis po etapie {0}-{1}"
    std::string Price;      // grouped gold of one dose
    bool PriceShort = false;
    std::string BrewWord;
    bool BrewOn = false;
    std::string BatchWord;
    bool BatchOn = false;
};
Card RecipeCard(const CharacterState& c, const ElixirDef& e);

// What a press asking for count doses does: the doses to brew, or the refusal to show.
struct Brew {
    int Count = 0;
    std::optional<std::string> Refusal;
};
Brew Decide(const CharacterState& c, const ElixirDef& e, int count);

// The toast after a brew of count doses.
std::string Brewed(const ElixirDef& e, int count);

} // namespace Taluma::Game::Shell::AlchemyText
