// The assets an arena is built from: a region's kit of pieces, materials and moods, the piece
// component on every template, and the root component of a built arena.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/environment.h"
#include "engine/scene/material.h"
#include "engine/scene/mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/arena/arena_def.h"

namespace Taluma::Game::Arena {

// Colours are as authored (sRGB-encoded).
struct ArenaMood {
    std::string Name;
    glm::vec4 Fog{0.1f, 0.1f, 0.115f, 1};
    float FogStart = 11;
    float FogEnd = 42;
    glm::vec4 Sky{0.2f, 0.23f, 0.3f, 1};
    glm::vec4 Equator{0.15f, 0.15f, 0.17f, 1};
    glm::vec4 Ground{0.09f, 0.08f, 0.08f, 1};
    glm::vec4 Moon{0.62f, 0.72f, 0.9f, 1};
    float MoonIntensity = 0.55f;
    // Pitch and yaw in degrees.
    glm::vec2 MoonAngles{52, -35};
    glm::vec4 Key{1, 0.66f, 0.36f, 1};
    float KeyIntensity = 45;
    glm::vec4 Lamp{1, 0.66f, 0.36f, 1};
    float LampScale = 1;
    // Scales the smoothness of the ground slabs: how wet the night is.
    float Wet = 1;
    std::shared_ptr<const Engine::Scene::PostProfile> Post;
};

enum class PieceKind : int { Side = 0, EndCap = 1, Prop = 2, StreetLight = 3, WallLight = 4, Landmark = 5 };

// On every piece template: its role, its size and its lamp.
class ArenaPiece : public Engine::Scene::ComponentOf<ArenaPiece> {
public:
    PieceKind Kind = PieceKind::Side;
    float Width = 0;
    float Depth = 0;
    float Height = 0;
    // Cheaper mesh used beyond the arena's far distance.
    std::shared_ptr<const Engine::Scene::Mesh> FarMesh;
    // Juts over the lane; placed only where its centre lies deep enough.
    bool Overhang = false;
    bool EmitsLight = false;
    glm::vec3 LightLocal{0, 0, 0};
    float LightIntensity = 10;
    float LightRange = 8;
};

using Piece = const Engine::Scene::Node*;

struct ArenaKit {
    std::string Id;
    std::vector<std::string> Layouts{"street"};
    std::shared_ptr<const Engine::Scene::Material> Road;
    std::shared_ptr<const Engine::Scene::Material> Walk;
    // Yards behind the rows; Walk when absent.
    std::shared_ptr<const Engine::Scene::Material> Backlot;
    float RoadTile = 1.6f;
    float WalkTile = 1.25f;
    // Water surfaces; Road when absent.
    std::shared_ptr<const Engine::Scene::Material> Water;
    std::vector<Piece> Sides;
    std::vector<Piece> EndCaps;
    std::vector<Piece> Props;
    std::vector<Piece> StreetLights;
    std::vector<Piece> WallLights;
    std::vector<Piece> Landmarks;
    std::vector<Piece> BossLandmarks;
    std::vector<Piece> Ribs;
    std::vector<Piece> Edge;
    std::vector<Piece> Moored;
    std::vector<Piece> Quayside;
    std::vector<Piece> Skyline;
    std::vector<Piece> Graves;
    // Laid under lamps that are switched off.
    std::shared_ptr<const Engine::Scene::Material> LightPool;
    std::vector<ArenaMood> Moods;
    int MaxLights = 8;
    // Holds the piece templates.
    std::shared_ptr<Engine::Scene::World> Library;

    // The first mood of the name, or null.
    const ArenaMood* Mood(std::string_view name) const;
    // Empty when the kit can be built from, else what is wrong: a side piece 0.05 wide or less
    // would never advance a row, and every piece needs its piece component.
    std::string Check() const;
};

// On the root of a built arena: what the builder decided and what it owns.
class ArenaInstance : public Engine::Scene::ComponentOf<ArenaInstance> {
public:
    std::shared_ptr<const ArenaKit> Kit;
    ArenaDef Def;
    std::string Layout;
    // Height added to pieces placed by a row.
    float Kerb = 0;
    // While set, placed pieces keep their full mesh.
    bool FullDetail = false;
    // Pieces placed beyond this z use their far mesh.
    float FarFrom = 15;
    ArenaMood Mood;
    // Every lamp light made for a piece, in the order made.
    std::vector<Engine::Scene::NodeHandle> Lamps;
    // Materials copied for this arena; they live as long as it.
    std::vector<std::shared_ptr<Engine::Scene::Material>> Owned;
};

} // namespace Taluma::Game::Arena
