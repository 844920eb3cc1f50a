// Rows of the picture a surface covers, cut by the lights that reach them.
#include "engine/scene/light_bands.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Taluma::Engine::Scene {

glm::ivec2 RowsOf(const Bounds& box, const glm::mat4& viewProjection, int height) {
    if (box.Empty) {
        return {0, 0};
    }
    float low = 1e30f;
    float high = -1e30f;
    for (int c = 0; c < 8; ++c) {
        const glm::vec3 corner((c & 1) ? box.Max.x : box.Min.x, (c & 2) ? box.Max.y : box.Min.y,
                               (c & 4) ? box.Max.z : box.Min.z);
        const glm::vec4 clip = viewProjection * glm::vec4(corner, 1);
        // A corner behind the eye has no place on the picture; the box may then cover any row.
        if (clip.w <= 1e-4f) {
            return {0, height};
        }
        low = std::min(low, clip.y / clip.w);
        high = std::max(high, clip.y / clip.w);
    }
    const auto row = [&](float ndc) { return (ndc * 0.5f + 0.5f) * float(height); };
    const int first = int(std::floor(std::clamp(row(low), -1.0f, float(height) + 1))) - 1;
    const int last = int(std::ceil(std::clamp(row(high), -1.0f, float(height) + 1))) + 1;
    return {std::clamp(first, 0, height), std::clamp(last, 0, height)};
}

Bounds ReachWithin(glm::vec3 at, float range, const Bounds& box) {
    // A hair beyond the range, as the renderer's test of a light's reach has it.
    const float reach = range * 1.001f;
    Bounds within{
        .Min = glm::max(box.Min, at - reach), .Max = glm::min(box.Max, at + reach), .Empty = box.Empty};
    within.Empty = within.Empty || glm::any(glm::greaterThan(within.Min, within.Max));
    return within;
}

namespace {

// The half angle a cone is tested with: a hair wider than the light's, so a pixel that the test
// and the shader's cosine round apart is kept.
float TestedHalfAngle(float outerCos) {
    return std::acos(std::clamp(outerCos, -1.0f, 1.0f)) + 0.01f;
}

} // namespace

Bounds ConeBox(glm::vec3 at, glm::vec3 axis, float outerCos, float range) {
    const float half = TestedHalfAngle(outerCos);
    const float reach = range * 1.001f;
    Bounds box{.Min = at, .Max = at, .Empty = false};
    for (int k = 0; k < 3; ++k) {
        // How far along +k and -k a direction inside the cone may point.
        for (const float sign : {1.0f, -1.0f}) {
            const float off = std::acos(std::clamp(sign * axis[k], -1.0f, 1.0f));
            const float most = off <= half ? 1.0f : std::max(0.0f, std::cos(off - half));
            if (sign > 0) {
                box.Max[k] = at[k] + reach * most;
            } else {
                box.Min[k] = at[k] - reach * most;
            }
        }
    }
    return box;
}

bool ConeMeets(glm::vec3 at, glm::vec3 axis, float outerCos, float range, const Bounds& box) {
    if (box.Empty) {
        return false;
    }
    const float half = TestedHalfAngle(outerCos);
    // A cone this wide holds every direction ahead of it and beside it; leave it to the range.
    if (half >= 1.5f) {
        return true;
    }
    const Bounds cone = ConeBox(at, axis, outerCos, range);
    if (glm::any(glm::greaterThan(cone.Min, box.Max)) || glm::any(glm::greaterThan(box.Min, cone.Max))) {
        return false;
    }
    // The box's bounding sphere against the cone: `outside` is at most the distance from the
    // sphere's centre to the cone (positive outside it).
    const glm::vec3 centre = (box.Min + box.Max) * 0.5f;
    const float radius = glm::length(box.Max - box.Min) * 0.5f;
    const glm::vec3 v = centre - at;
    const float along = glm::dot(v, axis);
    const float across = std::sqrt(std::max(glm::dot(v, v) - along * along, 0.0f));
    const float outside = std::cos(half) * across - std::sin(half) * along;
    return outside <= radius * 1.001f + 1e-3f;
}

std::vector<LightBand> LightBands(glm::ivec2 rows, std::span<const glm::ivec2> lights, int step,
                                  size_t most) {
    std::vector<LightBand> bands;
    step = std::max(step, 1);
    for (int y = rows.x; y < rows.y; y += step) {
        const glm::ivec2 band{y, std::min(y + step, rows.y)};
        uint32_t mask = 0;
        for (size_t i = 0; i < lights.size() && i < 32; ++i) {
            if (lights[i].x < band.y && band.x < lights[i].y) {
                mask |= 1u << i;
            }
        }
        if (!bands.empty() && bands.back().Lights == mask) {
            bands.back().Rows.y = band.y;
        } else {
            bands.push_back({band, mask});
        }
    }
    // Each band is a draw of its own: past `most`, the two neighbours whose joining lights the
    // fewest pixels with a light more are joined.
    const auto extra = [](const LightBand& a, const LightBand& b) {
        const uint32_t both = a.Lights | b.Lights;
        return int64_t(std::popcount(both & ~a.Lights)) * (a.Rows.y - a.Rows.x) +
               int64_t(std::popcount(both & ~b.Lights)) * (b.Rows.y - b.Rows.x);
    };
    while (bands.size() > std::max<size_t>(most, 1)) {
        size_t best = 0;
        for (size_t i = 1; i + 1 < bands.size(); ++i) {
            if (extra(bands[i], bands[i + 1]) < extra(bands[best], bands[best + 1])) {
                best = i;
            }
        }
        bands[best] = {{bands[best].Rows.x, bands[best + 1].Rows.y},
                       bands[best].Lights | bands[best + 1].Lights};
        bands.erase(bands.begin() + std::ptrdiff_t(best) + 1);
    }
    return bands;
}

} // namespace Taluma::Engine::Scene
