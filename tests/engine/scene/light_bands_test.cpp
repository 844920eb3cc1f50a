// The bands a wide surface is drawn in: a lamp left out of a band must not reach any of its
// pixels, and the bands stay few. A spot left out of a surface or a band must not light any of it.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/scene/light.h"
#include "engine/scene/light_bands.h"

using namespace Taluma::Engine::Scene;

namespace {

TEST(LightBands, BandsJoinWhereTheirLightsAgreeAndStayFew) {
    const glm::ivec2 lights[] = {{0, 40}, {40, 100}, {90, 160}};
    struct Case {
        size_t Most;
        std::vector<LightBand> Bands;
    };
    const Case cases[] = {
        // Bands of 32 rows: 0-32 has only the first, 32-64 the first two, 64-96 the second and
        // third (90 falls in it), 96-128 both again, 128-160 the third alone.
        {8, {{{0, 32}, 1u}, {{32, 64}, 3u}, {{64, 128}, 6u}, {{128, 160}, 4u}}},
        // Joined where it lights the fewest rows more: 0-32 takes the second light (32 rows; 128-160
        // taking it would cost as much, and the first such pair is taken).
        {3, {{{0, 64}, 3u}, {{64, 128}, 6u}, {{128, 160}, 4u}}},
        {1, {{{0, 160}, 7u}}},
    };
    for (const auto& c : cases) {
        const auto bands = LightBands({0, 160}, lights, 32, c.Most);
        ASSERT_EQ(bands.size(), c.Bands.size()) << c.Most;
        for (size_t i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(bands[i].Rows, c.Bands[i].Rows) << c.Most << " " << i;
            EXPECT_EQ(bands[i].Lights, c.Bands[i].Lights) << c.Most << " " << i;
        }
    }
    EXPECT_TRUE(LightBands({10, 10}, lights, 32, 4).empty());
}

TEST(LightBands, EveryPointOfALampsReachOnAFloorFallsInItsRows) {
    const glm::mat4 viewProjection = glm::perspective(glm::radians(40.0f), 540.0f / 960.0f, 0.3f, 80.0f) *
                                     glm::lookAt(glm::vec3(0, 9, -8), glm::vec3(0, 0, 6), glm::vec3(0, 1, 0));
    const int height = 960;
    const Bounds floor{.Min = {-3, -0.1f, -6}, .Max = {3, 0, 46}, .Empty = false};
    const glm::vec3 lamps[] = {{5.3f, 2.2f, 4.3f}, {-3.1f, 2.2f, 26.4f}, {0, 2, -7}};
    for (const glm::vec3& lamp : lamps) {
        const float range = 7.5f;
        const Bounds reach = ReachWithin(lamp, range, floor);
        ASSERT_FALSE(reach.Empty);
        const glm::ivec2 rows = RowsOf(reach, viewProjection, height);
        EXPECT_LT(rows.y - rows.x, height) << lamp.z; // a stretch of the floor, not all of it
        for (int i = 0; i <= 40; ++i) {
            for (int j = 0; j <= 40; ++j) {
                const glm::vec3 p(glm::mix(floor.Min.x, floor.Max.x, float(i) / 40), 0,
                                  glm::mix(floor.Min.z, floor.Max.z, float(j) / 40));
                if (glm::distance(p, lamp) >= range) {
                    continue;
                }
                const glm::vec4 clip = viewProjection * glm::vec4(p, 1);
                const float row = (clip.y / clip.w * 0.5f + 0.5f) * float(height);
                if (row >= 0 && row < float(height)) {
                    EXPECT_GE(row, float(rows.x)) << lamp.z;
                    EXPECT_LT(row, float(rows.y)) << lamp.z;
                }
            }
        }
    }
    // Beyond its range along the floor, a lamp reaches none of it.
    EXPECT_TRUE(ReachWithin({0, 1, 60}, 7.5f, floor).Empty);
    // A corner behind the eye: any row.
    const Bounds behind{.Min = {-1, 0, -20}, .Max = {1, 12, -10}, .Empty = false};
    EXPECT_EQ(RowsOf(behind, viewProjection, height), glm::ivec2(0, height));
}

TEST(LightBands, NoPointASpotLightsFallsOutsideItsCone) {
    struct Spot {
        glm::vec3 At;
        glm::vec3 Axis;
        float Angle;
        float Range;
    };
    const Spot spots[] = {
        {{1.5f, 7.5f, 3.9f}, {0, -1, 0}, 49, 10},
        {{-2.5f, 6.5f, -4.5f}, glm::normalize(glm::vec3(0.23f, -0.51f, 0.83f)), 60, 26},
        {{0, 2, 0}, glm::normalize(glm::vec3(1, 0.2f, 0)), 20, 6},
        {{0, 3, 0}, {0, 0, 1}, 170, 8},
    };
    for (const Spot& spot : spots) {
        const float outer = std::cos(glm::radians(spot.Angle * 0.5f));
        const Bounds cone = ConeBox(spot.At, spot.Axis, outer, spot.Range);
        int lit = 0;
        for (int i = 0; i <= 30; ++i) {
            for (int j = 0; j <= 30; ++j) {
                for (int k = 0; k <= 30; ++k) {
                    const glm::vec3 p = spot.At + (glm::vec3(i, j, k) / 15.0f - 1.0f) * spot.Range;
                    const glm::vec3 to = p - spot.At;
                    const float d = glm::length(to);
                    if (d >= spot.Range || d < 1e-3f) {
                        continue;
                    }
                    const float angle =
                        glm::degrees(std::acos(std::clamp(glm::dot(to / d, spot.Axis), -1.0f, 1.0f)));
                    if (SpotFalloff(angle, spot.Angle, 0) <= 0) {
                        continue;
                    }
                    ++lit;
                    EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, cone.Min)) &&
                                glm::all(glm::lessThanEqual(p, cone.Max)))
                        << spot.Angle << " " << i << " " << j << " " << k;
                    const Bounds speck{.Min = p - 0.01f, .Max = p + 0.01f, .Empty = false};
                    EXPECT_TRUE(ConeMeets(spot.At, spot.Axis, outer, spot.Range, speck))
                        << spot.Angle << " " << i << " " << j << " " << k;
                }
            }
        }
        EXPECT_GT(lit, 100) << spot.Angle;
    }
    // A lamp post's spot looking down lights a round patch of the street under it: a wall beside
    // the patch, a box above the lamp and one behind it are left out, the patch is not.
    const Spot& down = spots[0];
    const float outer = std::cos(glm::radians(down.Angle * 0.5f));
    const Bounds wall{.Min = {6.5f, 0, -2}, .Max = {7.5f, 5, 10}, .Empty = false};
    const Bounds above{.Min = {0, 8, 3}, .Max = {3, 9, 5}, .Empty = false};
    const Bounds patch{.Min = {-1, -0.1f, 2}, .Max = {1, 0, 4}, .Empty = false};
    EXPECT_FALSE(ConeMeets(down.At, down.Axis, outer, down.Range, wall));
    EXPECT_FALSE(ConeMeets(down.At, down.Axis, outer, down.Range, above));
    EXPECT_TRUE(ConeMeets(down.At, down.Axis, outer, down.Range, patch));
    EXPECT_FALSE(ConeMeets(down.At, down.Axis, outer, down.Range, Bounds{}));
}

} // namespace
