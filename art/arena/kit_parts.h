// Helpers shared by the kits: piece templates in a kit's library, the kit's paints, and moods.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "art/arena/model_kit.h"
#include "engine/scene/material.h"
#include "engine/scene/mesh_renderer.h"
#include "game/arena/arena_kit.h"

namespace Taluma::Art::Arena {

using Game::Arena::ArenaKit;
using Game::Arena::ArenaMood;
using Game::Arena::ArenaPiece;
using Game::Arena::Piece;
using Game::Arena::PieceKind;

// A painted surface: white base so the vertex colours show, rough unless said otherwise.
std::shared_ptr<Engine::Scene::Material> Paint(const char* name, float smoothness, float metallic = 0);
// The glass of a lamp: adds its glow in the lamp's colour, by the alpha painted on the mesh, so a
// glass mesh may carry its own soft halo (ModelKit::Halo).
std::shared_ptr<Engine::Scene::Material> Glass(const char* name, glm::vec3 glow);
// The paint of a lamp's glass in its Glass: a little under full, so the flame's core glows
// into a tight halo and does not burn a wide disc into the bloom.
inline const glm::vec4 GlassCore{1, 1, 1, 0.6f};
// A ground material over a picture; a relief above 0 reads the picture's brightness as height, so
// wet stone breaks the lamps' reflections into glints stone by stone.
std::shared_ptr<Engine::Scene::Material> Ground(const char* name,
                                                std::shared_ptr<const Engine::Render::Image> map,
                                                float smoothness, glm::vec4 colour = glm::vec4(1),
                                                float relief = 0);

struct PieceSpec {
    PieceKind Kind = PieceKind::Side;
    float Width = 0;
    float Depth = 0;
    float Height = 0;
    bool Overhang = false;
    std::shared_ptr<const Engine::Scene::Mesh> FarMesh;
};

// A template in the kit's library: one renderer for the body.
Engine::Scene::Node& MakePiece(ArenaKit& kit, const std::string& name,
                               std::shared_ptr<const Engine::Scene::Mesh> mesh,
                               std::shared_ptr<const Engine::Scene::Material> material,
                               const PieceSpec& spec);
// Gives a piece its lamp: the glowing glass as a second renderer and the light's place.
void AddLamp(Engine::Scene::Node& piece, std::shared_ptr<const Engine::Scene::Mesh> glass,
             std::shared_ptr<const Engine::Scene::Material> material, glm::vec3 lightAt, float intensity,
             float range);

// The glow of a doorway lit from within: unlit, in the colours painted on its mesh, so a whole
// opening shows a soft light instead of a lamp glass's glare.
std::shared_ptr<const Engine::Scene::Material> DoorGlow();
// Gives a piece windows lit from within: a second renderer in the door glow, unlit, so a lit
// window reads from across the lane where no lamp reaches.
// The material may be another unlit glow (a far house's lamplight that the mist lets through).
void AddWindowGlow(Engine::Scene::Node& piece, std::shared_ptr<const Engine::Scene::Mesh> panes,
                   std::shared_ptr<const Engine::Scene::Material> material = DoorGlow());

// A grade for a mood: exposure, contrast, saturation, filter, lift, bloom and vignette.
std::shared_ptr<const Engine::Scene::PostProfile> Grade(float exposure, float contrast, float saturation,
                                                        glm::vec3 filter, glm::vec3 lift, float bloom,
                                                        float vignette);

// The soft additive disc laid under lamps left dark.
std::shared_ptr<const Engine::Scene::Material> PoolMaterial();
// The rift of the kit's region: its own streets torn open, drained of colour and sunk in a dark
// of the region's hue, lit low from the far end through the tear. Unknown kits get the city's.
ArenaMood RiftMood(std::string_view kitId);

} // namespace Taluma::Art::Arena
