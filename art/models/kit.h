// The modelling kit: lofted tubes, lathed solids, bevelled extrusions, mirroring and skinning, all
// writing into plain meshes with painted colours and dye zones.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/mesh.h"

namespace Taluma::Art::Models {

using Engine::Scene::Mesh;

// The four dye zones of an outfit; None keeps the painted colour whatever the dye.
enum class Zone : int { Head = 0, Body = 1, Legs = 2, Boots = 3, None = 4 };

// How a part is painted: its colour as authored (sRGB-encoded hex, e.g. 0x7e1f1d) and its dye zone.
struct Paint {
    glm::vec4 Color{1, 1, 1, 1};
    Zone Dye = Zone::None;
};
glm::vec4 Hex(unsigned rgb);
Paint P(unsigned rgb, Zone zone = Zone::None);
// The colour darkened (below 1) or lightened (above 1), kept in 0..1.
unsigned Shade(unsigned rgb, float factor);
// The paint of a part that shines in its own colour (a furnace mouth, a gauge, a lens). A figure's
// shining parts are taken out of its lit body when it is finished and drawn unlit, bright enough to
// bloom; until then they are marked by an alpha no other paint has.
Paint Shine(unsigned rgb);
// The paint of a fine part of a face (an eye, a brow, the lips) that is drawn lit like the body but
// without the dark rim, which would bury a part that small; marked by an alpha of its own until the
// figure is finished.
Paint Fine(const Paint& paint);
bool IsFine(const glm::vec4& color);

// One cross-section of a loft: an ellipse (or, with Power above 2, a rounded box) of half-widths
// Rx across and Rz through, around Center. Front stretches the half facing forward (a chest, a
// toe cap); Lobes bend the rim in and out (a tricorne's three corners).
struct Section {
    glm::vec3 Center{0};
    float Rx = 0.1f;
    float Rz = 0.1f;
    float Power = 2;
    float Front = 1;
    int Lobes = 0;
    float LobeDepth = 0;
    // Turns the lobes round the path, in degrees.
    float LobeTurn = 0;
};

struct LoftOptions {
    int Sides = 12;
    // Flat caps at the ends (a pointed or closed end wants a tiny last section instead).
    bool CapStart = false;
    bool CapEnd = false;
    // Which way the sections' Rz runs when the path is not along y (default: towards +z, or +y for
    // a path along z).
    glm::vec3 Through{0, 0, 0};
};

// A tube through the sections in order, smooth all round.
Mesh Loft(const std::vector<Section>& sections, const Paint& paint, const LoftOptions& options = {});

// A solid turned about the y axis: each (radius, height) of the profile becomes a ring. Radii of 0
// close the solid at that end.
Mesh Lathe(const std::vector<glm::vec2>& profile, const Paint& paint, int sides = 16, float squash = 1,
           int lobes = 0, float lobeDepth = 0);

// A flat outline (x, y; any simple polygon, either turn) pushed out to depth along z, centred on
// z = 0, with its rims bevelled by bevel.
Mesh Extrude(const std::vector<glm::vec2>& outline, float depth, float bevel, const Paint& paint);

// A box with bevelled edges, centred on the origin.
Mesh Block(const glm::vec3& size, float bevel, const Paint& paint);

// The mesh reflected across x = 0 (its triangles turned back to face out).
Mesh Mirror(const Mesh& mesh);
// The mesh and its reflection across x = 0.
Mesh Symmetric(const Mesh& mesh);

// Appends a part moved by a matrix (all lists kept, bones too).
void Add(Mesh& into, const Mesh& part, const glm::mat4& matrix = glm::mat4(1));
// A copy of the mesh moved by a matrix.
Mesh Moved(const Mesh& mesh, const glm::mat4& matrix);
// A smooth ellipsoid of the given half-sizes.
Mesh Ball(const glm::vec3& at, const glm::vec3& radii, const Paint& paint, int rings = 6, int segments = 8);
// The paint a shade darker or lighter.
Paint Darker(const Paint& paint, float factor);
glm::mat4 At(const glm::vec3& position, const glm::vec3& degrees = {0, 0, 0},
             const glm::vec3& scale = {1, 1, 1});

// Takes the triangles painted with Shine out of the mesh into a mesh of their own (bones, weights
// and bind poses kept, colours made opaque); the mesh keeps the rest. Empty when nothing shines.
Mesh TakeShine(Mesh& mesh);
// The same for the triangles painted Fine.
Mesh TakeFine(Mesh& mesh);

// A segment a bone covers, for skinning.
struct BoneSegment {
    int Bone = 0;
    glm::vec3 From{0};
    glm::vec3 To{0};
};
// Skins the vertices [first, end) to the nearest of the given segments, blending where two are
// about as near (a joint). Sharpness raises the falloff: higher gives stiffer joints.
void Skin(Mesh& mesh, size_t first, const std::vector<BoneSegment>& segments, float sharpness = 6);

} // namespace Taluma::Art::Models
