// The reward card's words and layout as plain functions: title, duration line, amounts, news
// lines, the held-back experience line, the order and places of the item tiles, and the fast-
// loot offer's texts.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/game/character_state.h"
#include "game/service/fight_records.h"

namespace Taluma::Game::Shell::ChestWords {

using Core::Game::CharacterState;
using Core::Game::ChestContents;
using Service::ChestReward;

inline constexpr float Width = 900;
inline constexpr float Inner = 748;
inline constexpr float Tile = 140;
inline constexpr float TileGap = 12;
inline constexpr int32_t Columns = 5;
inline constexpr const char* Good = "2f6e28";
inline constexpr const char* Bad = "8a2420";
inline constexpr const char* Amber = "a8561a";

std::string Title(const ChestReward& r);
std::string Sub(const ChestReward& r);
// "+" and the grouped amount.
std::string Amount(int64_t v);
// None when less than half a percent of the experience was held back.
std::optional<std::string> HeldBack(const ChestContents& got, const CharacterState& c);
// The news lines joined by line breaks; empty for none.
std::string News(const ChestReward& r, const CharacterState& c, bool bagFull, bool online);

// Highest rarity first, then the newest (highest uid).
std::vector<Core::Items::ItemState> TileOrder(std::vector<Core::Items::ItemState> items);
std::string ItemsHead(size_t n);
float GridHeight(size_t n);
// The centre of tile i of n from the grid's top centre, every row centred.
glm::vec2 TileSpot(size_t i, size_t n);

// The fast-loot offer.
std::string OfferSub(const ChestContents& got);
std::string OfferNews(const ChestContents& got, const CharacterState& c, int32_t left, int64_t resetMs);

} // namespace Taluma::Game::Shell::ChestWords
