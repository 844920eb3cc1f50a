// The row of diamond stones that tells an item's rarity: none for common, four for legendary.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/node.h"
#include "game/kit/ui_skin.h"

namespace Taluma::Game::Kit::RarityMark {

inline constexpr int Most = 4;
inline const Color Setting{0.07f, 0.05f, 0.04f, 0.95f};
Color Light(int rarity);

Engine::Ui::Node& Add(Engine::Ui::Node& parent, glm::vec2 at, int rarity, float size);
void Set(Engine::Ui::Node& row, int rarity, float size);

} // namespace Taluma::Game::Kit::RarityMark
