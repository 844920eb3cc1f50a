// The arena pieces' side of the modelling kit: boxes, cylinders, roofs and arches painted in
// colours and merged into one mesh, over the shared shapes of the figures' kit.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "art/models/kit.h"
#include "engine/scene/mesh.h"

namespace Taluma::Art::Arena {

// Colours from hex values such as 0x2a211b, as the figures are painted.
using Models::Hex;
// The colour darkened (below 1) or lightened (above 1).
glm::vec4 Shade(const glm::vec4& c, float k);

class ModelKit {
public:
    // A box centred at the point, turned by yaw degrees about y.
    ModelKit& Box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, float yaw = 0);
    // A box with bevelled edges, for slabs, plinths and lids that catch the light.
    ModelKit& Bevelled(glm::vec3 centre, glm::vec3 size, float bevel, glm::vec4 colour);
    // An upright cylinder standing on the point.
    ModelKit& Cylinder(glm::vec3 foot, float radius, float height, glm::vec4 colour, int sides = 8);
    // A cylinder lying along x, centred on the point.
    ModelKit& Pipe(glm::vec3 centre, float radius, float length, glm::vec4 colour, int sides = 8);
    // A pitched roof over a box of the size whose foot centre is the point; the ridge runs along x.
    ModelKit& Roof(glm::vec3 foot, glm::vec3 size, float rise, glm::vec4 colour);
    // A half-round arch in the xy plane: inner radius, thickness, depth along z, centred at the point.
    ModelKit& Arch(glm::vec3 centre, float radius, float thickness, float depth, glm::vec4 colour,
                   int segments = 8);
    // A cone standing on the point.
    ModelKit& Cone(glm::vec3 foot, float radius, float height, glm::vec4 colour, int sides = 8);
    // A ball pushed out of round into knobs and folds, by smooth noise over its place (so no two
    // lumps are alike, mirrored or not), mottled from its colour on the knobs to `fold` in the
    // creases and at its foot, its lower part slumped and spread: flesh, fungus, the wet heaps of
    // a nest.
    ModelKit& Lump(glm::vec3 centre, glm::vec3 radii, glm::vec4 colour, glm::vec4 fold);
    // An upright cylinder narrowing (or widening) from the foot's radius to the top's.
    ModelKit& Tapered(glm::vec3 foot, float footRadius, float topRadius, float height, glm::vec4 colour,
                      int sides = 8);

    // Details shared by the kits, all laid along x from the point given.
    // A stone balustrade: plinth, turned balusters and a capping rail.
    ModelKit& Balustrade(glm::vec3 from, float length, float height, glm::vec4 colour, float spacing = 0.24f);
    // Wrought-iron railings: two bars and uprights with spear tips.
    ModelKit& Railing(glm::vec3 from, float length, float height, glm::vec4 colour, float spacing = 0.16f);
    // A moulded cornice on a façade (the plane z = at.z): three stepped courses over brackets, its
    // top at at.y, centred on at.x.
    ModelKit& Cornice(glm::vec3 at, float width, float depth, glm::vec4 colour, float bracketStep = 0.55f);
    // The iron cage of a lantern around its glass: corner bars, frames and a capped roof.
    ModelKit& Cage(glm::vec3 centre, glm::vec3 size, glm::vec4 colour);
    // A barrel of bellied staves with iron hoops, standing on the point.
    ModelKit& Barrel(glm::vec3 foot, float radius, float height, glm::vec4 wood, glm::vec4 hoop);

    // Courses of blocks standing proud of a wall (the plane z = at.z), centred on at.x and rising
    // from at.y: each block a little off in depth and shade, every other course half a block over,
    // so a wall catches the lamps in lines instead of lying flat.
    ModelKit& Masonry(glm::vec3 at, float width, float height, glm::vec4 colour, float course = 0.32f,
                      float block = 0.7f);
    // A pipe along x with flanged joints and wall brackets reaching back to z = centre.z - reach.
    ModelKit& PipeRun(glm::vec3 centre, float length, float radius, glm::vec4 colour, float step = 1.2f,
                      float reach = 0.2f);
    // A window in a façade (the plane z = at.z): frame, sill, lintel and glazing bars over a pane.
    ModelKit& Window(glm::vec3 centre, glm::vec2 size, glm::vec4 frame, glm::vec4 pane, int columns = 2,
                     int rows = 3);
    // A chain of links hanging down from the point.
    ModelKit& Chain(glm::vec3 top, float length, glm::vec4 colour, float link = 0.09f);
    // An iron ladder against a wall (the plane z = foot.z), its rungs every 0.3.
    ModelKit& Ladder(glm::vec3 foot, float height, float width, glm::vec4 colour);
    // A heap of stones around the point; the same seed gives the same heap.
    ModelKit& Rubble(glm::vec3 centre, float radius, int count, glm::vec4 colour, unsigned seed);
    // A sack standing on the point, bellied and tied at the neck.
    ModelKit& Sack(glm::vec3 foot, float radius, float height, glm::vec4 colour);
    // A crate of planks on a frame, standing on the point and turned by yaw degrees.
    ModelKit& Crate(glm::vec3 foot, glm::vec3 size, glm::vec4 wood, float yaw = 0);

    // The halo of a lamp's glass: soft discs of light crossed about the centre, standing at yaw
    // 0, 60 and 120 and one lying flat, brightest at the middle and fading to nothing at the
    // radius. The fade is painted into the colours' alpha, so it shows only in a glass that adds
    // its light by alpha (LampGlass): the lamp glows from any side with no flat card to catch.
    ModelKit& Halo(glm::vec3 centre, float radius, float strength);

    // A panel upright in the xy plane, centred on the point and seen from both faces, shaded from
    // the foot's colour to the head's and faster near the foot: the light of an opening lit from
    // below, without the bands of stacked boxes.
    ModelKit& Fade(glm::vec3 centre, glm::vec2 size, glm::vec4 foot, glm::vec4 head, int rows = 6);
    // The splash a lamp throws on a wall: an upright oval in the xy plane, centred on the point and
    // facing +z, in the colour at its middle and fading out by alpha to its rim, for a
    // material that adds its light by alpha. Lamps before a front so light it in pools rather
    // than in one even sheet.
    ModelKit& Splash(glm::vec3 centre, glm::vec2 radii, glm::vec4 colour);
    // A door in a façade (the plane z = foot.z), standing on the point: jambs and a moulded head
    // proud of the wall, a leaf of raised panels with its knob, and a fanlight of the size's width
    // over it. The leaf fills the opening's size; the fanlight's pane is painted in its colour.
    ModelKit& Door(glm::vec3 foot, glm::vec2 size, glm::vec4 frame, glm::vec4 leaf, glm::vec4 fanlight);
    // A cast-iron downpipe up a wall, its axis through the point and standing off the wall by
    // its brackets: a hopper head at the top, collared joints every metre and a shoe at the foot
    // turned out towards +z.
    ModelKit& Downpipe(glm::vec3 foot, float height, float radius, glm::vec4 colour);

    // A square bar of the thickness from one point to another, at any slant: braces and stays.
    ModelKit& Strut(glm::vec3 from, glm::vec3 to, float thickness, glm::vec4 colour);
    // A smooth round tube bent through the points, its radius easing from the first given to the last:
    // ribs, tusks, horns. Its ends close on themselves.
    ModelKit& Tube(const std::vector<glm::vec3>& points, float fromRadius, float toRadius, glm::vec4 colour,
                   int sides = 8);
    // A braced girder: two chords from `from` and from `from + across` running along `to - from`,
    // joined at every bay by a rung and a diagonal in turn, as cranes' jibs and towers and
    // gantries are built. Two lattices a depth apart make a box girder.
    ModelKit& Lattice(glm::vec3 from, glm::vec3 to, glm::vec3 across, glm::vec4 colour, float bay = 0.6f,
                      float thickness = 0.06f);

    std::shared_ptr<const Engine::Scene::Mesh> Done(const char* name);

private:
    void Add(Engine::Scene::Mesh part, const glm::mat4& m, glm::vec4 colour);
    Engine::Scene::Mesh _mesh;
};

} // namespace Taluma::Art::Arena
