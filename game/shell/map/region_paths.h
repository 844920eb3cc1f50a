// The road of each region over its map picture, and the rule that spreads twenty stage nodes
// along it. Points are pixels of the 1072 × 1920 picture, y growing downwards.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace Taluma::Game::Shell::RegionPaths {

// The polyline of regions 1 to 6, first stage to boss; the generic winding road otherwise.
std::span<const glm::vec2> Of(int32_t region);
// The gap before the boss, in steps: 1.3 in regions 2 to 6, 1 elsewhere.
float BossGap(int32_t region);
// The sum of the straight segment lengths.
float Length(std::span<const glm::vec2> line);
// The point at arc length d, the segment's fraction clamped (a segment shorter than minSegment
// counts as that long).
glm::vec2 At(std::span<const glm::vec2> line, float d, float minSegment = 0.001f);
// count points along the line: the first on its first point, equal steps after, the last on its
// end point lastGap steps after the one before it.
std::vector<glm::vec2> Spread(std::span<const glm::vec2> line, int32_t count, float lastGap);

} // namespace Taluma::Game::Shell::RegionPaths
