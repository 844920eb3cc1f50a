// The arena modelling kit's organic shapes: lumps that shade without seams and sit on what they
// lie on, and tubes that run through the points they are given.
#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "art/arena/model_kit.h"

using namespace Taluma;
using Art::Arena::ModelKit;

namespace {

// Least distance from the point to a vertex of the mesh.
float Nearest(const Engine::Scene::Mesh& mesh, glm::vec3 p) {
    float best = 1e9f;
    for (const glm::vec3& v : mesh.Positions) {
        best = std::min(best, glm::length(v - p));
    }
    return best;
}

} // namespace

TEST(ModelKit, ALumpHasOneNormalWhereItsVerticesMeetAndSitsOnItsFoot) {
    const glm::vec3 centre{1.3f, 0.5f, -0.7f};
    const glm::vec3 radii{0.6f, 0.4f, 0.5f};
    const auto mesh =
        ModelKit().Lump(centre, radii, {0.4f, 0.2f, 0.2f, 1}, {0.1f, 0.1f, 0.05f, 1}).Done("lump");
    ASSERT_FALSE(mesh->Positions.empty());
    // The seam and the poles repeat vertices: any two at one place must shade alike, or the lump
    // shows a line down its side and a pinch at its crown.
    int shared = 0;
    for (size_t i = 0; i < mesh->Positions.size(); ++i) {
        for (size_t j = i + 1; j < mesh->Positions.size(); ++j) {
            if (glm::length(mesh->Positions[i] - mesh->Positions[j]) < 1e-5f) {
                ++shared;
                EXPECT_GT(glm::dot(mesh->Normals[i], mesh->Normals[j]), 0.9999f) << i << " " << j;
            }
        }
    }
    EXPECT_GT(shared, 0);
    // Knobbed and slumped, but still about its centre: no higher than its crown can swell, and its
    // foot drawn up into a squat rather than hanging below.
    float low = 1e9f, high = -1e9f;
    for (const glm::vec3& v : mesh->Positions) {
        low = std::min(low, v.y);
        high = std::max(high, v.y);
        EXPECT_LT(glm::length((v - centre) / radii), 1.5f);
    }
    EXPECT_LT(high, centre.y + radii.y * 1.35f);
    EXPECT_GT(low, centre.y - radii.y);
    EXPECT_LT(low, centre.y - radii.y * 0.5f);
}

TEST(ModelKit, ATubeRunsThroughItsPointsAtTheirRadii) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {0, 1, 0}, {0.6f, 1.6f, 0}, {1.4f, 1.7f, 0}};
    const auto mesh = ModelKit().Tube(points, 0.1f, 0.04f, {0.7f, 0.6f, 0.5f, 1}, 10).Done("tube");
    ASSERT_FALSE(mesh->Positions.empty());
    for (size_t i = 0; i < points.size(); ++i) {
        const float r = 0.1f + (0.04f - 0.1f) * float(i) / float(points.size() - 1);
        // Its skin a radius from the points between; the end points sit inside the rounded caps.
        if (i > 0 && i + 1 < points.size()) {
            EXPECT_NEAR(Nearest(*mesh, points[i]), r, r * 0.1f) << i;
        } else {
            EXPECT_LT(Nearest(*mesh, points[i]), r) << i;
        }
    }
    // Closed past both ends, not open rings.
    EXPECT_LT(Nearest(*mesh, {0, -0.06f, 0}), 0.01f);
    EXPECT_LT(Nearest(*mesh, {1.4f + 0.024f, 1.7f, 0}), 0.01f);
    EXPECT_TRUE(ModelKit().Tube({{0, 0, 0}}, 0.1f, 0.1f, {1, 1, 1, 1}).Done("none")->Positions.empty());
}
