// The arena modelling kit's organic shapes: lumps that shade without seams and sit on what they
// lie on, and tubes that run through the points they are given.
#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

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
    // Bent across the view, and leaving its root straight along the depth (a tusk, a horn).
    struct Path {
        std::vector<glm::vec3> Points;
        bool StraightRoot;
    };
    const Path paths[] = {
        {{{0, 0, 0}, {0, 1, 0}, {0.6f, 1.6f, 0}, {1.4f, 1.7f, 0}}, false},
        {{{0, 0, 0}, {0, 0, 0.8f}, {0, 0, 1.6f}, {0.4f, 0.6f, 2.1f}}, true},
    };
    for (size_t path = 0; path < std::size(paths); ++path) {
        const std::vector<glm::vec3>& points = paths[path].Points;
        const size_t spans = points.size() - 1;
        const auto mesh = ModelKit().Tube(points, 0.1f, 0.04f, {0.7f, 0.6f, 0.5f, 1}, 10).Done("tube");
        ASSERT_FALSE(mesh->Positions.empty());
        const auto radius = [&](float along) { return 0.1f + (0.04f - 0.1f) * along / float(spans); };
        for (size_t i = 0; i < points.size(); ++i) {
            const float r = radius(float(i));
            // Its skin a radius from the points between; the end points sit inside the rounded caps.
            if (i > 0 && i + 1 < points.size()) {
                EXPECT_NEAR(Nearest(*mesh, points[i]), r, r * 0.1f) << "path " << path << " point " << i;
            } else {
                EXPECT_LT(Nearest(*mesh, points[i]), r) << "path " << path << " point " << i;
            }
        }
        // A straight root runs on the line between its points, round all the way and not
        // flattened into a sheet along it.
        if (paths[path].StraightRoot) {
            // Between rings, so a little further from the nearest corner than the radius.
            const float r = radius(0.5f), d = Nearest(*mesh, (points[0] + points[1]) * 0.5f);
            EXPECT_GT(d, r * 0.9f) << "path " << path;
            EXPECT_LT(d, r * 1.25f) << "path " << path;
        }
        // Closed past both ends, not open rings.
        const glm::vec3 root = points[0], end = points.back();
        EXPECT_LT(Nearest(*mesh, root - glm::normalize(points[1] - root) * 0.06f), 0.01f) << path;
        EXPECT_LT(Nearest(*mesh, end + glm::normalize(end - points[spans - 1]) * 0.024f), 0.01f) << path;
    }
    EXPECT_TRUE(ModelKit().Tube({{0, 0, 0}}, 0.1f, 0.1f, {1, 1, 1, 1}).Done("none")->Positions.empty());
}
