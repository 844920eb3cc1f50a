// Rows of the picture a surface covers, cut by the lamps and spots that reach them: a floor that
// fills the picture is lit along its length by lamps that each light only a stretch of it.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/scene/space.h"

namespace Taluma::Engine::Scene {

// Rows [Rows.x, Rows.y) of the picture and the lights (bit i for the i-th light asked about)
// whose reach may fall on them.
struct LightBand {
    glm::ivec2 Rows{0};
    uint32_t Lights = 0;
};

// The rows of a picture `height` pixels tall that the box may cover, with a row to spare on each
// side; all of them when part of the box lies behind the eye, none for an empty box.
glm::ivec2 RowsOf(const Bounds& box, const glm::mat4& viewProjection, int height);

// The part of a lamp's or spot's reach (a sphere of `range` about `at`) that falls in the box.
Bounds ReachWithin(glm::vec3 at, float range, const Bounds& box);

// The box about the part of a spot's reach inside its outer cone (`outerCos` the cosine of half
// its angle, `axis` a unit vector): a spot adds nothing beyond its range or outside that cone.
Bounds ConeBox(glm::vec3 at, glm::vec3 axis, float outerCos, float range);

// Whether a spot's cone may light any point of the box: false only when the whole box lies outside
// the cone, where the spot adds nothing to any pixel.
bool ConeMeets(glm::vec3 at, glm::vec3 axis, float outerCos, float range, const Bounds& box);

// Cuts `rows` into bands of `step` rows, gives each band the lights whose rows overlap it, and
// joins neighbouring bands that have the same lights, then those that cost the fewest lit pixels
// to join until there are at most `most`.
std::vector<LightBand> LightBands(glm::ivec2 rows, std::span<const glm::ivec2> lights, int step, size_t most);

} // namespace Taluma::Engine::Scene
