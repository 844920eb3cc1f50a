// Measures a built arena against the rendering budgets and finds scenery reaching into the lane.
#pragma once

#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "engine/scene/mesh.h"
#include "engine/scene/space.h"
#include "game/arena/arena_kit.h"

namespace Taluma::Game::Arena {

struct ArenaBudget {
    static constexpr int MaxTriangles = 150000;
    static constexpr int MaxRenderers = 80;
    static constexpr int MaxTexture = 2048;

    int Triangles = 0;
    int Renderers = 0;
    int Materials = 0;
    int Lamps = 0;
    int RealLamps = 0;
    int OtherLights = 0;
    int LargestTexture = 0;
    std::vector<std::string> Problems;

    bool Ok() const { return Problems.empty(); }

    // Looks at the arena without changing it.
    static ArenaBudget Measure(const ArenaInstance& arena);
    // True when a vertex of the mesh, carried by the placement, lies inside the box.
    static bool Reaches(const Engine::Scene::Mesh& mesh, const glm::mat4& placement,
                        const Engine::Scene::Bounds& box);
    // The box where the hero and the enemies stand and move.
    static Engine::Scene::Bounds Lane();
    // One line: the counts, then the problems or OK.
    std::string ToString() const;
};

} // namespace Taluma::Game::Arena
