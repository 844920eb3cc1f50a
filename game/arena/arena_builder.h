// The seeded arena builder: one generator, draws in a fixed order, the same arena every time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/rng.h"
#include "game/arena/arena_kit.h"

namespace Taluma::Game::Arena::ArenaBuilder {

inline constexpr uint64_t Stream = 54;
inline constexpr float Kerb = 0.14f;
inline constexpr float Near = -6;
inline constexpr float Far = 46;
inline constexpr float FarFromStreet = 15;
inline constexpr float FarFromSquare = 9;
inline constexpr float OverhangFrom = 14;
inline constexpr float WallLightHeight = 2.6f;
inline constexpr float GardenLawn = 3.6f;
inline constexpr float WaterDrop = 0.4f;
inline constexpr float QuayDrop = 1.1f;
inline constexpr float Draught = 0.15f;
inline constexpr float Beam = 0.82f;
// The layer of the kit's water surfaces. The teal rim leaves it unlit: its glints on wet stone are
// wanted, but on open water they turned every mood's sea the risen's teal.
inline constexpr int WaterLayer = 3;

// Builds the arena under the parent and returns its root's component.
ArenaInstance& Build(const std::shared_ptr<const ArenaKit>& kit, const ArenaDef& def,
                     Engine::Scene::Node& parent);

// One build in progress: the generator, the arena and its root.
struct Context {
    Core::Rng Rng;
    const ArenaKit& Kit;
    ArenaInstance& Arena;
    Engine::Scene::Node& Root;
};

ArenaMood SeededMood(const ArenaKit& kit, const ArenaDef& def, Core::Rng& rng);
// lo + (hi - lo) × v in single precision.
float Lerp(Core::Rng& rng, float lo, float hi);
Piece Pick(Core::Rng& rng, const std::vector<Piece>& list);
const ArenaPiece& PieceOf(Piece piece);
// The row yaw of a side: the piece turned to face the lane.
inline float RowYaw(int side) {
    return side < 0 ? 90.0f : -90.0f;
}
inline const std::shared_ptr<const Engine::Scene::Material>& YardOf(const ArenaKit& kit) {
    return kit.Backlot ? kit.Backlot : kit.Walk;
}
inline const std::shared_ptr<const Engine::Scene::Material>& WaterOf(const ArenaKit& kit) {
    return kit.Water ? kit.Water : kit.Road;
}

Engine::Scene::Node& Slab(Context& c, const std::string& name, glm::vec3 centre, glm::vec3 size,
                          const std::shared_ptr<const Engine::Scene::Material>& material, float tile);
Engine::Scene::Node& Disc(Context& c, const std::string& name, glm::vec3 centre, float radius,
                          const std::shared_ptr<const Engine::Scene::Material>& material, float tile);
Engine::Scene::Node& Spawn(Context& c, Piece piece, glm::vec3 position, float yaw, bool mirror);
void Row(Context& c, const std::function<glm::vec3(float)>& along, float yaw, float from, float to);

// Spans of z taken on a side, so lamps and props keep clear of one another.
struct Span {
    int Side;
    float From;
    float To;
};
bool Overlaps(float aFrom, float aTo, float bFrom, float bTo);
bool FreeOn(const std::vector<Span>& taken, int side, float from, float to);

// The prop-group scatter along a pavement. side 0 draws a side per attempt; every placed group's
// span is recorded in taken, and free decides whether a span may be used.
void Scatter(Context& c, int side, float edge, float pavement, int groups,
             const std::function<bool(int, float, float)>& free,
             const std::function<void(int, float, float)>& taken);
// The scatter on one side that also keeps clear of its own groups.
void Clutter(Context& c, int side, float edge, float pavement, int groups,
             const std::function<bool(int, float, float)>& free);
bool IsFence(std::string_view name);

// The layouts; Street returns the street's edge.
float Street(Context& c);
void Works(Context& c);
void Tunnel(Context& c);
void Square(Context& c);
void Cistern(Context& c);
void Quay(Context& c);
void Wharf(Context& c);
void Graves(Context& c);
void Garden(Context& c);
// The boss's landmark the definition names, the last of that name in the kit; or null.
Piece BossLandmark(Context& c);
// Graves behind the arena's fences, nearest fence first, at most this many.
void BehindFences(Context& c, int most);

// Lights and atmosphere, after the layout.
void LimitLights(Context& c);
void Atmosphere(Context& c);
void LightPools(Context& c);
void Shaft(Context& c, glm::vec3 position, float radius);

} // namespace Taluma::Game::Arena::ArenaBuilder
