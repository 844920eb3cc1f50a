// The modelling kit's shapes.
#include "art/arena/model_kit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/scene/noise.h"
#include "engine/scene/primitives.h"

namespace Taluma::Art::Arena {

using Engine::Scene::Mesh;
namespace Primitives = Engine::Scene::Primitives;

// Scales red, green and blue by `k` and leaves alpha alone. Each channel is capped at 1 by itself:
// {0.9, 0.5, 0.2} by 1.2 gives {1, 0.6, 0.24}, so strong brightening also shifts the hue.
glm::vec4 Shade(const glm::vec4& c, float k) {
    return {glm::min(glm::vec3(c) * k, glm::vec3(1)), c.a};
}

// The way into `_mesh` for parts of one flat colour. It writes over whatever colours the part
// brought, one per vertex, so shapes that vary their colour or alpha from vertex to vertex (Lump,
// Halo, Fade, Splash) append to `_mesh` themselves. Parts pile up there until Done takes the mesh
// away.
void ModelKit::Add(Mesh part, const glm::mat4& m, glm::vec4 colour) {
    part.Colors.assign(part.Positions.size(), colour);
    _mesh.Append(part, m);
}

// `yaw` is in degrees about the upright axis. The turn is multiplied in after the move, so it acts
// on the box first: the box spins about its own middle and `centre` stays put.
ModelKit& ModelKit::Box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, float yaw) {
    glm::mat4 m = glm::translate(glm::mat4(1), centre);
    m = glm::rotate(m, glm::radians(yaw), glm::vec3(0, 1, 0));
    Add(Primitives::MakeBox(size), m, colour);
    return *this;
}

ModelKit& ModelKit::Strut(glm::vec3 from, glm::vec3 to, float thickness, glm::vec4 colour) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Too short a run has no direction to divide out; nothing is added and the chain of calls goes
    // on.
    if (length < 1e-4f) {
        return *this;
    }
    // The box's y axis laid along the run; x and z at right angles to it.
    const glm::vec3 y = d / length;
    // The helper axis must not lie near the run, or the cross product shrinks towards zero and
    // cannot be normalised. A strut straight up has y.y = 1, so it takes the x axis instead.
    const glm::vec3 ref = std::abs(y.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 x = glm::normalize(glm::cross(ref, y));
    // Both factors are unit length and at right angles, so no normalising is needed. The order
    // keeps the frame right-handed; swapped, it would mirror the box and turn its faces inside
    // out.
    const glm::vec3 z = glm::cross(x, y);
    glm::mat4 m(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4((from + to) * 0.5f, 1));
    Add(Primitives::MakeBox({thickness, length, thickness}), m, colour);
    return *this;
}

// Samples a curve into rings whose radius runs from `fromRadius` to `toRadius`, caps both ends and
// lofts a skin over them. The first two points must differ, and so must the last two, because the
// end directions are normalised.
ModelKit& ModelKit::Tube(const std::vector<glm::vec3>& points, float fromRadius, float toRadius,
                         glm::vec4 colour, int sides) {
    if (points.size() < 2) {
        return *this;
    }
    // Bent through the points on a smooth curve, four sections to a span, so it does not kink.
    std::vector<Models::Section> sections;
    constexpr int Steps = 4;
    const size_t spans = points.size() - 1;
    for (size_t i = 0; i < spans; ++i) {
        // A Catmull-Rom span: it starts on p1, ends on p2 and takes its slope from the points
        // either side. At the ends of the run the missing neighbour is replaced by the end point
        // itself.
        const glm::vec3 p0 = points[i > 0 ? i - 1 : i], p1 = points[i], p2 = points[i + 1];
        const glm::vec3 p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
        // A span leaves out its own end, which the next one starts on, so no ring is doubled; the
        // last span alone takes the extra step. Three points give 4 + 5 = 9 rings.
        for (int k = 0; k < Steps || (i + 1 == spans && k == Steps); ++k) {
            const float t = float(k) / float(Steps);
            const glm::vec3 at =
                0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                        (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
            // The taper goes by the count of spans, not by distance: with two spans, halfway along
            // the second is (1 + 0.5) / 2 = 0.75 of the way, however long either is.
            const float r = glm::mix(fromRadius, toRadius, (float(i) + t) / float(spans));
            sections.push_back({.Center = at, .Rx = r, .Rz = r});
        }
    }
    // A sliver past each end rounds it off instead of leaving it open. Each closes on a point a
    // little further out than its last ring: the rings take their bearing from their neighbours,
    // and a point standing on a ring leaves the end ring none, so a tube leaving straight along
    // the depth would be flattened into a sheet.
    const glm::vec3 headward = glm::normalize(points[0] - points[1]);
    const glm::vec3 tailward = glm::normalize(points.back() - points[points.size() - 2]);
    const glm::vec3 head = points[0] + headward * (fromRadius * 0.6f);
    const glm::vec3 tail = points.back() + tailward * (toRadius * 0.6f);
    // The cap ring goes in front first and the closing point in front of that, so the finished
    // order is point, cap, body, cap, point. A radius of 0.1 puts the cap ring 0.06 out and the
    // point 0.005 beyond it.
    sections.insert(sections.begin(), {.Center = head, .Rx = fromRadius * 0.45f, .Rz = fromRadius * 0.45f});
    sections.push_back({.Center = tail, .Rx = toRadius * 0.45f, .Rz = toRadius * 0.45f});
    sections.insert(sections.begin(),
                    {.Center = head + headward * (fromRadius * 0.05f), .Rx = 0.001f, .Rz = 0.001f});
    sections.push_back({.Center = tail + tailward * (toRadius * 0.05f), .Rx = 0.001f, .Rz = 0.001f});
    Add(Models::Loft(sections, Models::Paint{colour}, {.Sides = sides}), glm::mat4(1), colour);
    return *this;
}

// Two chords, the second set off by `across`, joined by rungs and diagonals that are thinner than
// the chords.
ModelKit& ModelKit::Lattice(glm::vec3 from, glm::vec3 to, glm::vec3 across, glm::vec4 colour, float bay,
                            float thickness) {
    const float length = glm::length(to - from);
    // Rounds to whole bays and lets them stretch to fit: a length of 5 with a bay of 1.2 gives 4
    // bays of 1.25. The floor of 0.05 keeps a bay of zero from dividing, and a short run still
    // gets one bay.
    const int bays = std::max(1, int(std::round(length / std::max(bay, 0.05f))));
    Strut(from, to, thickness, colour);
    Strut(from + across, to + across, thickness, colour);
    // One more rung than there are bays, so both ends are closed; the diagonal is skipped on the
    // last turn, which has no bay after it.
    for (int i = 0; i <= bays; ++i) {
        const glm::vec3 a = from + (to - from) * (float(i) / float(bays));
        Strut(a, a + across, thickness * 0.7f, colour);
        if (i < bays) {
            const glm::vec3 b = from + (to - from) * (float(i + 1) / float(bays));
            // Diagonals lean the same way in each bay, so the girder reads as a run of Ns.
            Strut(a, b + across, thickness * 0.6f, colour);
        }
    }
    return *this;
}

ModelKit& ModelKit::Bevelled(glm::vec3 centre, glm::vec3 size, float bevel, glm::vec4 colour) {
    Add(Models::Block(size, bevel, Models::Paint{colour}), glm::translate(glm::mat4(1), centre), colour);
    return *this;
}

// Starts from a ball about the origin, pushes its vertices in and out by noise, squashes the
// underside, mends the normals and then colours from the same noise. The steps depend on this
// order: the push needs the ball's own normals, and the colours need the `rise` and `drawn` kept
// from it.
ModelKit& ModelKit::Lump(glm::vec3 centre, glm::vec3 radii, glm::vec4 colour, glm::vec4 fold) {
    // Fine enough that the swells shade smoothly and the creases run as lines, not as facets.
    const float size = (radii.x + radii.y + radii.z) / 3;
    // Detail follows the mean radius within limits: 0.4 gives 8.8, so 9 rings, and 9 * 8 / 5 in
    // whole numbers is 14 for the other count.
    const int rings = std::clamp(int(std::round(size * 22)), 7, 10);
    Mesh part = Models::Ball(glm::vec3(0), radii, Models::Paint{colour}, rings, rings * 8 / 5);
    // Two or three broad swells across, and over them folds: where a finer noise passes through
    // naught the skin is drawn in to a narrow crease, so the lines wander and branch like folds
    // of flesh instead of the even dimples of a single noise.
    const float swell = 1.3f / size;
    // Both frequencies are divided by the size, so a large lump shows as many swells and folds as
    // a small one, only broader.
    const float crease = 2.4f / size;
    const float creaseWidth = 0.3f;
    std::vector<float> rise(part.Positions.size());
    std::vector<float> drawn(part.Positions.size());
    for (size_t i = 0; i < part.Positions.size(); ++i) {
        // The noise is read at the lump's place in the model, not about its own middle, so equal
        // lumps set apart get different skins while the same call repeats exactly.
        const glm::vec3 w = centre + part.Positions[i];
        rise[i] = Engine::Scene::Noise::Smooth3(w.x * swell, w.y * swell, w.z * swell);
        // The offsets read the noise in another region, so the folds do not follow the swells.
        const float c = std::abs(
            Engine::Scene::Noise::Smooth3(w.x * crease + 17.3f, w.y * crease - 5.1f, w.z * crease + 9.7f));
        const float t = glm::clamp(c / creaseWidth, 0.0f, 1.0f);
        // 1 on the crease's line, easing to 0 at its shoulders.
        drawn[i] = 1 - t * t * (3 - 2 * t);
        // Swell and fold are summed before scaling by the size: with a rise of 0.5 on a crease's
        // line and a size of 0.5, the vertex moves (0.1 - 0.09) * 0.5 = 0.005 outwards.
        part.Positions[i] += part.Normals[i] * ((rise[i] * 0.2f - drawn[i] * 0.09f) * size);
        // The lower part slumps under its own weight, spreading out as it squats, so a lump sits
        // heavy on what it lies on instead of floating on it like a ball.
        const float below = -part.Positions[i].y / radii.y - 0.3f;
        // Only what lies more than 0.3 of the radius under the middle slumps. With radii.y = 1 a
        // vertex at -0.9 has `below` 0.6: it rises to -0.63 and spreads by 1.108. The shift starts
        // from zero at the limit, so no step shows there.
        if (below > 0) {
            part.Positions[i].y += below * 0.45f * radii.y;
            part.Positions[i].x *= 1 + below * 0.18f;
            part.Positions[i].z *= 1 + below * 0.18f;
        }
    }
    // The ball's normals no longer fit the moved surface. This must come before the welding, which
    // averages the fresh ones.
    part.RecalculateNormals();
    // The ball's seam and poles repeat their vertices; each group takes one normal so neither shows.
    std::vector<bool> welded(part.Positions.size(), false);
    std::vector<size_t> group;
    for (size_t i = 0; i < part.Positions.size(); ++i) {
        if (welded[i]) {
            continue;
        }
        group.assign(1, i);
        glm::vec3 sum = part.Normals[i];
        // Compares vertices pair by pair, so the cost grows with the square of their number; the
        // limit on the rings above keeps that number small.
        for (size_t j = i + 1; j < part.Positions.size(); ++j) {
            if (!welded[j] && glm::length(part.Positions[i] - part.Positions[j]) < 1e-5f) {
                group.push_back(j);
                sum += part.Normals[j];
            }
        }
        const float l = glm::length(sum);
        for (size_t j : group) {
            welded[j] = true;
            // Where the normals in a group cancel out there is no common direction, and each
            // vertex keeps its own.
            if (l > 1e-6f) {
                part.Normals[j] = sum / l;
            }
        }
    }
    part.Colors.resize(part.Positions.size());
    for (size_t i = 0; i < part.Positions.size(); ++i) {
        // Rises of about -0.31 and below count as hollow and take the darker shade, 0.31 and above
        // as full swell and the lighter; a rise of zero lies midway.
        const float knob = glm::clamp(rise[i] * 1.6f + 0.5f, 0.0f, 1.0f);
        // Measured after the slump and only under the middle: the vertex now at -0.63 of the
        // radius takes 0.63 * 0.6, about 0.38, of the fold colour.
        const float foot = glm::clamp(-part.Positions[i].y / radii.y, 0.0f, 1.0f);
        const glm::vec4 skin =
            glm::mix(glm::mix(Shade(colour, 0.8f), Shade(colour, 1.2f), knob), fold, drawn[i] * 0.85f);
        part.Colors[i] = glm::mix(skin, fold, foot * 0.6f);
    }
    // Appended directly, since Add would paint over the skin just mixed. The vertices are still
    // about the origin; `centre` has served only the noise until here.
    _mesh.Append(part, glm::translate(glm::mat4(1), centre));
    return *this;
}

// The lift by half the height sets the bottom on `foot`, because the primitive is placed by its
// middle.
ModelKit& ModelKit::Cylinder(glm::vec3 foot, float radius, float height, glm::vec4 colour, int sides) {
    Add(Primitives::MakeCylinder(radius, height, sides),
        glm::translate(glm::mat4(1), foot + glm::vec3(0, height / 2, 0)), colour);
    return *this;
}

// A cylinder stands along y; the quarter turn about z lays it along x, so these pipes run sideways
// only.
ModelKit& ModelKit::Pipe(glm::vec3 centre, float radius, float length, glm::vec4 colour, int sides) {
    glm::mat4 m = glm::translate(glm::mat4(1), centre);
    m = glm::rotate(m, glm::half_pi<float>(), glm::vec3(0, 0, 1));
    Add(Primitives::MakeCylinder(radius, length, sides), m, colour);
    return *this;
}

// `size.y` is the height of the body the roof sits on, which is not drawn here. With the foot at
// 0, a size.y of 3 and a rise of 1, the eaves are at 3 and the ridge, which runs along x, at 4.
// The underside stays open.
ModelKit& ModelKit::Roof(glm::vec3 foot, glm::vec3 size, float rise, glm::vec4 colour) {
    Mesh m;
    float hx = size.x / 2;
    float hz = size.z / 2;
    float y = foot.y + size.y;
    glm::vec3 c = foot;
    auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 cc, glm::vec3 d) {
        uint32_t base = uint32_t(m.Positions.size());
        for (auto p : {a, b, cc, d}) {
            m.Positions.push_back(p);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            m.Indices.push_back(base + i);
        }
    };
    glm::vec3 fl{c.x - hx, y, c.z - hz}, fr{c.x + hx, y, c.z - hz}, bl{c.x - hx, y, c.z + hz},
        br{c.x + hx, y, c.z + hz}, rl{c.x - hx, y + rise, c.z}, rr{c.x + hx, y + rise, c.z};
    // Slopes facing -z and +z, and the two gables.
    quad(fl, rl, rr, fr);
    // Corners go counter-clockwise as seen from outside, here and in the gables; another order
    // would turn a face inwards.
    quad(br, rr, rl, bl);
    uint32_t base = uint32_t(m.Positions.size());
    for (auto p : {fl, bl, rl, br, fr, rr}) {
        m.Positions.push_back(p);
    }
    for (uint32_t i : {0u, 1u, 2u, 3u, 4u, 5u}) {
        m.Indices.push_back(base + i);
    }
    // Flat-shaded: every face keeps its own vertices.
    m.RecalculateNormals();
    Add(std::move(m), glm::mat4(1), colour);
    return *this;
}

// A half ring in the xy plane, from +x over the top to -x, made of straight boxes. `centre` is the
// middle at springing height, and `radius` reaches to the inner side of the stones.
ModelKit& ModelKit::Arch(glm::vec3 centre, float radius, float thickness, float depth, glm::vec4 colour,
                         int segments) {
    for (int i = 0; i < segments; ++i) {
        // The half step takes the middle of each stone's share: four segments stand at 22.5, 67.5,
        // 112.5 and 157.5 degrees.
        float a = glm::pi<float>() * (float(i) + 0.5f) / float(segments);
        // The straight distance a segment spans at mid-thickness, with 8% over so that neighbours
        // overlap at the joints. Radius 1, thickness 0.2 and 8 segments give 0.429, lengthened to
        // about 0.464.
        float chord = 2 * (radius + thickness / 2) * std::sin(glm::pi<float>() / float(segments) / 2) * 1.08f;
        glm::vec3 at = centre + glm::vec3(std::cos(a) * (radius + thickness / 2),
                                          std::sin(a) * (radius + thickness / 2), 0);
        glm::mat4 m = glm::translate(glm::mat4(1), at);
        // Lays the box's length along the arc: the stone at the crown, at 90 degrees, is not
        // turned at all.
        m = glm::rotate(m, a - glm::half_pi<float>(), glm::vec3(0, 0, 1));
        Add(Primitives::MakeBox({chord, thickness, depth}), m, i % 2 ? colour : Shade(colour, 0.9f));
    }
    return *this;
}

// Side faces alone, with no disc under the foot. The ring starts at +z, so four sides put the
// corners on the x and z axes.
ModelKit& ModelKit::Cone(glm::vec3 foot, float radius, float height, glm::vec4 colour, int sides) {
    Mesh m;
    glm::vec3 tip = foot + glm::vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        float a0 = glm::two_pi<float>() * float(i) / float(sides);
        float a1 = glm::two_pi<float>() * float(i + 1) / float(sides);
        glm::vec3 p0 = foot + glm::vec3(std::sin(a0) * radius, 0, std::cos(a0) * radius);
        glm::vec3 p1 = foot + glm::vec3(std::sin(a1) * radius, 0, std::cos(a1) * radius);
        uint32_t base = uint32_t(m.Positions.size());
        // Each face gets three vertices of its own; shared ones would have their normals averaged
        // and the facets would look round.
        m.Positions.insert(m.Positions.end(), {p0, p1, tip});
        m.Indices.insert(m.Indices.end(), {base, base + 1, base + 2});
    }
    m.RecalculateNormals();
    Add(std::move(m), glm::mat4(1), colour);
    return *this;
}

// Closed at both ends, and either radius may be the larger: sacks, balusters and hoppers stack
// these with matching radii to get a curved outline.
ModelKit& ModelKit::Tapered(glm::vec3 foot, float footRadius, float topRadius, float height, glm::vec4 colour,
                            int sides) {
    Mesh m;
    glm::vec3 top = foot + glm::vec3(0, height, 0);
    auto ring = [&](glm::vec3 c, float r, float a) {
        return c + glm::vec3(std::sin(a) * r, 0, std::cos(a) * r);
    };
    for (int i = 0; i < sides; ++i) {
        float a0 = glm::two_pi<float>() * float(i) / float(sides);
        float a1 = glm::two_pi<float>() * float(i + 1) / float(sides);
        glm::vec3 b0 = ring(foot, footRadius, a0), b1 = ring(foot, footRadius, a1);
        glm::vec3 t0 = ring(top, topRadius, a0), t1 = ring(top, topRadius, a1);
        uint32_t base = uint32_t(m.Positions.size());
        // The side, and a slice of each cap; every face keeps its own corners (flat-shaded).
        m.Positions.insert(m.Positions.end(), {b0, b1, t1, t0, top, t0, t1, foot, b1, b0});
        // Offsets 0 to 3 are the side, 4 to 6 the slice of the top and 7 to 9 the slice of the
        // foot. The foot lists its ring corners the other way round from the top, so it faces
        // down.
        m.Indices.insert(m.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base + 4,
                                           base + 5, base + 6, base + 7, base + 8, base + 9});
    }
    m.RecalculateNormals();
    Add(std::move(m), glm::mat4(1), colour);
    return *this;
}

// Runs along +x from `from`, the left end at ground level; the rails are centred on its z.
ModelKit& ModelKit::Balustrade(glm::vec3 from, float length, float height, glm::vec4 colour, float spacing) {
    const float rail = std::min(0.14f, height * 0.16f);
    glm::vec3 mid = from + glm::vec3(length / 2, 0, 0);
    Box(mid + glm::vec3(0, rail / 2, 0), {length, rail, 0.26f}, Shade(colour, 0.9f));
    Box(mid + glm::vec3(0, height - rail / 2, 0), {length + 0.04f, rail, 0.3f}, Shade(colour, 1.08f));
    // Rounds down and then spreads the balusters over the whole length: 2 at a spacing of 0.3
    // gives 6, about 0.333 apart. Each stands in the middle of its share, so none is at the very
    // ends.
    int count = std::max(1, int(length / spacing));
    float step = length / float(count);
    float span = height - 2 * rail;
    for (int i = 0; i < count; ++i) {
        glm::vec3 foot = from + glm::vec3(step * (float(i) + 0.5f), rail, 0);
        // A turned baluster: bellied below, necked above.
        Tapered(foot, 0.045f, 0.075f, span * 0.4f, colour, 6);
        // The three pieces take 0.4, 0.45 and 0.15 of the span between the rails, and each starts
        // with the radius the one below ended on, so the outline has no steps.
        Tapered(foot + glm::vec3(0, span * 0.4f, 0), 0.075f, 0.035f, span * 0.45f, colour, 6);
        Tapered(foot + glm::vec3(0, span * 0.85f, 0), 0.035f, 0.06f, span * 0.15f, colour, 6);
    }
    return *this;
}

ModelKit& ModelKit::Railing(glm::vec3 from, float length, float height, glm::vec4 colour, float spacing) {
    glm::vec3 mid = from + glm::vec3(length / 2, 0, 0);
    Box(mid + glm::vec3(0, 0.12f, 0), {length, 0.04f, 0.04f}, colour);
    Box(mid + glm::vec3(0, height - 0.12f, 0), {length, 0.04f, 0.04f}, colour);
    int count = std::max(1, int(length / spacing));
    float step = length / float(count);
    // Unlike the balustrade, bars stand on both ends, hence one more than `count`.
    for (int i = 0; i <= count; ++i) {
        glm::vec3 foot = from + glm::vec3(step * float(i), 0, 0);
        // Every eighth bar, counted from the left end, is a heavier post with a taller point. The
        // points stand on top of `height`, up to 0.14 above it.
        bool post = i % 8 == 0;
        float w = post ? 0.06f : 0.025f;
        Box(foot + glm::vec3(0, height / 2, 0), {w, height, w}, colour);
        Cone(foot + glm::vec3(0, height, 0), w * 1.4f, post ? 0.14f : 0.09f, colour, 4);
    }
    return *this;
}

// `at` is the middle of the top edge on the wall face; everything hangs below it and comes out
// towards +z.
ModelKit& ModelKit::Cornice(glm::vec3 at, float width, float depth, glm::vec4 colour, float bracketStep) {
    // Courses step out as they rise: a thin fillet, the frieze and the overhanging crown.
    Box(at + glm::vec3(0, -0.5f, depth * 0.25f), {width, 0.08f, depth * 0.5f}, Shade(colour, 0.92f));
    Box(at + glm::vec3(0, -0.3f, depth * 0.3f), {width + 0.04f, 0.22f, depth * 0.6f}, colour);
    // Each course is moved out by half its own depth, which keeps its back on the wall. The crown
    // fills the top 0.18.
    Box(at + glm::vec3(0, -0.09f, depth * 0.5f), {width + 0.12f, 0.18f, depth}, Shade(colour, 1.1f));
    int count = std::max(2, int(width / bracketStep));
    float step = width / float(count);
    for (int i = 0; i < count; ++i) {
        float x = at.x - width / 2 + step * (float(i) + 0.5f);
        // Brackets reach from 0.16 to 0.32 below the top, so their heads are buried in the crown
        // and leave no gap.
        Box({x, at.y - 0.24f, at.z + depth * 0.45f}, {0.09f, 0.16f, depth * 0.9f}, Shade(colour, 0.85f));
    }
    return *this;
}

ModelKit& ModelKit::Cage(glm::vec3 centre, glm::vec3 size, glm::vec4 colour) {
    glm::vec3 h = size / 2.0f;
    const float bar = 0.025f;
    for (float x : {-h.x, h.x}) {
        for (float z : {-h.z, h.z}) {
            Box(centre + glm::vec3(x, 0, z), {bar, size.y, bar}, colour);
        }
    }
    for (float y : {-h.y, h.y}) {
        // Rails are longer by one bar, so they run to the outer faces of the corner posts and
        // leave no notch.
        Box(centre + glm::vec3(0, y, -h.z), {size.x + bar, bar, bar}, colour);
        Box(centre + glm::vec3(0, y, h.z), {size.x + bar, bar, bar}, colour);
        Box(centre + glm::vec3(-h.x, y, 0), {bar, bar, size.z + bar}, colour);
        Box(centre + glm::vec3(h.x, y, 0), {bar, bar, size.z + bar}, colour);
    }
    // A middle bar across each face, then the roof, its chimney and the ring to hang it by.
    Box(centre + glm::vec3(0, 0, -h.z), {bar, size.y, bar}, colour);
    Box(centre + glm::vec3(0, 0, h.z), {bar, size.y, bar}, colour);
    Box(centre + glm::vec3(-h.x, 0, 0), {bar, size.y, bar}, colour);
    Box(centre + glm::vec3(h.x, 0, 0), {bar, size.y, bar}, colour);
    Cone(centre + glm::vec3(0, h.y, 0), std::max(h.x, h.z) * 1.5f, size.y * 0.35f, colour, 4);
    // Starts at 0.3 of the height above the cage, inside the roof that ends at 0.35, and comes out
    // through its tip.
    Cylinder(centre + glm::vec3(0, h.y + size.y * 0.3f, 0), 0.035f, size.y * 0.2f, colour, 6);
    Box(centre + glm::vec3(0, -h.y - 0.03f, 0), {size.x * 0.7f, 0.05f, size.z * 0.7f}, colour);
    return *this;
}

ModelKit& ModelKit::Barrel(glm::vec3 foot, float radius, float height, glm::vec4 wood, glm::vec4 hoop) {
    const float belly = radius * 1.12f;
    Tapered(foot, radius, belly, height / 2, wood, 12);
    Tapered(foot + glm::vec3(0, height / 2, 0), belly, radius, height / 2, Shade(wood, 1.06f), 12);
    for (float t : {0.08f, 0.3f, 0.7f, 0.92f}) {
        // Follows the staves, full at mid-height and straight to either end, plus 0.012 to stand
        // proud. With a radius of 0.5 the belly is 0.56 and the hoop at 0.3 gets 0.5 + 0.036 +
        // 0.012 = 0.548.
        float r = radius + (belly - radius) * (1 - std::abs(t - 0.5f) * 2) + 0.012f;
        Cylinder(foot + glm::vec3(0, height * t - 0.025f, 0), r, 0.05f, hoop, 12);
    }
    // The lid ends 0.005 above the staves; level with them, the two faces would share a plane and
    // flicker.
    Cylinder(foot + glm::vec3(0, height - 0.01f, 0), radius * 0.9f, 0.015f, Shade(wood, 0.7f), 12);
    return *this;
}

namespace {

// A fixed scatter in 0..1 from a seed and an index: art that varies, the same on every build.
float Jitter(unsigned seed, unsigned i) {
    // Unsigned products wrap round by rule, so the result is the same everywhere. Altering a
    // constant changes the look of every wall and rubble heap.
    unsigned h = seed * 0x9E3779B9u ^ (i + 0x7F4A7C15u) * 0x85EBCA6Bu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Only the low 16 bits count, and both 0 and 1 can come out.
    return float(h & 0xFFFFu) / 65535.0f;
}

} // namespace

// `at` is the middle of the wall's foot on its face. Courses are rounded down and stretched to
// fill the height: 2 at 0.3 gives 6 of about 0.333.
ModelKit& ModelKit::Masonry(glm::vec3 at, float width, float height, glm::vec4 colour, float course,
                            float block) {
    const int courses = std::max(1, int(height / course));
    const float ch = height / float(courses);
    // The pattern comes from place and size, so walls differ without a seed being passed in. `abs`
    // matters: turning a negative float into an unsigned number is undefined.
    const unsigned seed = unsigned(std::abs(at.x * 131 + at.y * 17 + width * 7 + height * 3)) + 1;
    for (int row = 0; row < courses; ++row) {
        const float offset = row % 2 ? block / 2 : 0;
        const float left = at.x - width / 2;
        float x = left - offset;
        // Odd rows begin half a block to the left and are cut at both edges: a width of 2 with
        // blocks of 0.8 gives 0.8, 0.8, 0.4 and then 0.4, 0.8, 0.8. The 0.01 stops a last sliver
        // from being laid.
        for (unsigned i = 0; x < left + width - 0.01f; ++i) {
            const float from = std::max(x, left);
            const float to = std::min(x + block, left + width);
            // Numbers the blocks so that rows do not repeat each other, as long as a row has no
            // more than 97.
            const unsigned n = unsigned(row) * 97u + i;
            const float proud = 0.02f + 0.035f * Jitter(seed, n);
            const float tone = 0.82f + 0.3f * Jitter(seed + 1, n);
            // The back stays on the wall face while the front stands 0.02 to 0.055 out. Taking
            // 0.035 off each side length leaves the joints open.
            Box({(from + to) / 2, at.y + ch * (float(row) + 0.5f), at.z + proud / 2},
                {to - from - 0.035f, ch - 0.035f, proud}, Shade(colour, tone));
            x += block;
        }
    }
    return *this;
}

ModelKit& ModelKit::PipeRun(glm::vec3 centre, float length, float radius, glm::vec4 colour, float step,
                            float reach) {
    Pipe(centre, radius, length, colour, 10);
    // Collars sit on both ends and at each joint between; every second one also has a bracket
    // reaching back towards -z.
    const int joints = std::max(1, int(length / step));
    for (int i = 0; i <= joints; ++i) {
        const float x = centre.x - length / 2 + length * float(i) / float(joints);
        Pipe({x, centre.y, centre.z}, radius * 1.35f, 0.08f, Shade(colour, 0.8f), 10);
        if (i % 2 == 0) {
            Box({x, centre.y, centre.z - reach / 2}, {0.05f, radius * 0.8f, reach}, Shade(colour, 0.7f));
        }
    }
    return *this;
}

// `centre` lies on the wall face and the parts come out towards +z: pane to 0.02, side frames to
// 0.08, lintel to 0.12 and sill to 0.16.
ModelKit& ModelKit::Window(glm::vec3 centre, glm::vec2 size, glm::vec4 frame, glm::vec4 pane, int columns,
                           int rows) {
    const float bar = 0.04f;
    Box(centre + glm::vec3(0, 0, 0.01f), {size.x, size.y, 0.02f}, pane);
    // Frame, sill and lintel stand out from the wall; the bars are flush with the frame.
    for (float s : {-1.0f, 1.0f}) {
        Box(centre + glm::vec3(s * (size.x / 2 + 0.03f), 0, 0.04f), {0.07f, size.y + 0.06f, 0.08f}, frame);
    }
    Box(centre + glm::vec3(0, size.y / 2 + 0.07f, 0.06f), {size.x + 0.24f, 0.12f, 0.12f}, Shade(frame, 1.1f));
    Box(centre + glm::vec3(0, -size.y / 2 - 0.05f, 0.08f), {size.x + 0.2f, 0.08f, 0.16f},
        Shade(frame, 1.15f));
    // Starts at 1, so only inner bars are drawn: three columns in a width of 0.9 put them 0.15
    // either side of the middle, and a single column has none.
    for (int c = 1; c < columns; ++c) {
        const float x = centre.x - size.x / 2 + size.x * float(c) / float(columns);
        Box({x, centre.y, centre.z + 0.04f}, {bar, size.y, 0.04f}, frame);
    }
    for (int r = 1; r < rows; ++r) {
        const float y = centre.y - size.y / 2 + size.y * float(r) / float(rows);
        Box({centre.x, y, centre.z + 0.04f}, {size.x, bar, 0.04f}, frame);
    }
    return *this;
}

ModelKit& ModelKit::Chain(glm::vec3 top, float length, glm::vec4 colour, float link) {
    // Whole links only, so the chain may hang a little short: a length of 1 with links of 0.2
    // steps by 0.16 and gives 6 links, 0.96 in all. There is at least one.
    const int links = std::max(1, int(length / (link * 0.8f)));
    for (int i = 0; i < links; ++i) {
        // Links alternate a quarter turn; each is an open ring of two bars and two ends.
        const glm::vec3 c = top - glm::vec3(0, link * 0.8f * (float(i) + 0.5f), 0);
        const float yaw = i % 2 ? 90.0f : 0.0f;
        const float t = link * 0.22f;
        Box(c + glm::vec3(0, link * 0.4f, 0), {link * 0.6f, t, t}, colour, yaw);
        Box(c - glm::vec3(0, link * 0.4f, 0), {link * 0.6f, t, t}, colour, yaw);
        // The side bars are moved along z on turned links, matching the end bars' quarter turn.
        // They are square in plan and need no yaw themselves.
        const glm::vec3 side = i % 2 ? glm::vec3(0, 0, link * 0.3f) : glm::vec3(link * 0.3f, 0, 0);
        Box(c + side, {t, link * 0.8f, t}, colour);
        Box(c - side, {t, link * 0.8f, t}, colour);
    }
    return *this;
}

// `foot` is on the wall face; the ladder stands 0.14 in front of it.
ModelKit& ModelKit::Ladder(glm::vec3 foot, float height, float width, glm::vec4 colour) {
    for (float s : {-0.5f, 0.5f}) {
        Box(foot + glm::vec3(s * width, height / 2, 0.14f), {0.05f, height, 0.05f}, colour);
        // Brackets hold it off the wall.
        for (float y : {0.4f, height - 0.4f}) {
            Box(foot + glm::vec3(s * width, y, 0.07f), {0.04f, 0.04f, 0.14f}, colour);
        }
    }
    // Rungs stop short of the top: a height of 3 gets nine, from 0.3 to 2.7.
    for (float y = 0.3f; y < height - 0.1f; y += 0.3f) {
        Pipe(foot + glm::vec3(0, y, 0.14f), 0.018f, width, colour, 5);
    }
    return *this;
}

ModelKit& ModelKit::Rubble(glm::vec3 centre, float radius, int count, glm::vec4 colour, unsigned seed) {
    for (int i = 0; i < count; ++i) {
        // Three numbers apart for each stone, so its angle, distance and size are drawn separately
        // and no stone reuses another's.
        const unsigned n = unsigned(i) * 3u;
        const float a = glm::two_pi<float>() * Jitter(seed, n);
        // The square root spreads the stones evenly over the disc; without it they would crowd in
        // the middle. A draw of 0.25 lands at half the radius.
        const float d = radius * std::sqrt(Jitter(seed, n + 1));
        // Stones get smaller outwards: at most 0.22 in the middle and about 0.15 at the rim. The
        // added 0.01 keeps a radius of zero from dividing by zero.
        const float s = 0.08f + 0.14f * Jitter(seed, n + 2) * (1 - d / (radius + 0.01f) * 0.5f);
        // Lifted by 0.35 of `s` but half of 0.8 high, so each stone sinks slightly into the
        // ground.
        Box(centre + glm::vec3(std::cos(a) * d, s * 0.35f, std::sin(a) * d), {s * 1.4f, s * 0.8f, s},
            Shade(colour, 0.8f + 0.35f * Jitter(seed + 5, n)), glm::degrees(a) * 1.7f);
    }
    return *this;
}

ModelKit& ModelKit::Sack(glm::vec3 foot, float radius, float height, glm::vec4 colour) {
    Tapered(foot, radius * 0.85f, radius, height * 0.45f, colour, 9);
    Tapered(foot + glm::vec3(0, height * 0.45f, 0), radius, radius * 0.35f, height * 0.4f,
            Shade(colour, 1.06f), 9);
    // The tie begins at 0.83 of the height, just inside the shoulder that ends at 0.85, and meets
    // the flared mouth at 0.88, so the neck has no gap.
    Cylinder(foot + glm::vec3(0, height * 0.83f, 0), radius * 0.3f, height * 0.05f, Shade(colour, 0.7f), 7);
    Tapered(foot + glm::vec3(0, height * 0.88f, 0), radius * 0.3f, radius * 0.5f, height * 0.12f, colour, 7);
    return *this;
}

ModelKit& ModelKit::Crate(glm::vec3 foot, glm::vec3 size, glm::vec4 wood, float yaw) {
    glm::mat4 m = glm::translate(glm::mat4(1), foot);
    m = glm::rotate(m, glm::radians(yaw), glm::vec3(0, 1, 0));
    // Takes a point in the crate's own frame to the model's. Positions go through here and each
    // Box gets the same `yaw`; both are needed for the parts to turn as one body.
    auto at = [&](glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1)); };
    const glm::vec3 h = size / 2.0f;
    Box(at({0, h.y, 0}), size - glm::vec3(0.03f), Shade(wood, 0.85f), yaw);
    // Corner posts and the rails of the frame, proud of the boards.
    const glm::vec4 frame = Shade(wood, 1.12f);
    for (float x : {-h.x, h.x}) {
        for (float z : {-h.z, h.z}) {
            Box(at({x * 0.97f, h.y, z * 0.97f}), {0.07f, size.y, 0.07f}, frame, yaw);
        }
    }
    for (float y : {0.04f, size.y - 0.04f}) {
        Box(at({0, y, -h.z}), {size.x, 0.07f, 0.05f}, frame, yaw);
        Box(at({0, y, h.z}), {size.x, 0.07f, 0.05f}, frame, yaw);
        Box(at({-h.x, y, 0}), {0.05f, 0.07f, size.z}, frame, yaw);
        Box(at({h.x, y, 0}), {0.05f, 0.07f, size.z}, frame, yaw);
    }
    // A brace across the front and the back.
    const float diag = std::atan2(size.y, size.x);
    for (float z : {-h.z - 0.01f, h.z + 0.01f}) {
        // Box can only turn about the upright axis, so the brace builds on the crate's own matrix
        // and tilts within it before going to Add.
        glm::mat4 b = glm::translate(m, {0, h.y, z});
        b = glm::rotate(b, diag, glm::vec3(0, 0, 1));
        // Cut 0.1 short of the full diagonal to stay within the frame: a face of 0.8 by 0.6 has a
        // diagonal of 1 and a brace of 0.9.
        Add(Primitives::MakeBox({std::hypot(size.x, size.y) - 0.1f, 0.07f, 0.03f}), b, frame);
    }
    return *this;
}

ModelKit& ModelKit::Halo(glm::vec3 centre, float radius, float strength) {
    // Three rings: the middle, a knee at a third of the radius and the rim, so the fade falls
    // steeply near the glass and trails off softly, as light does in damp air.
    constexpr int Sides = 10;
    const float knee = 0.3f;
    // One disc in the xy plane about the origin, placed by `m`. The fade is carried in the alpha,
    // for example 0.5, 0.15 and 0 from middle to rim, so it goes in without Add, which would
    // flatten it.
    auto disc = [&](const glm::mat4& m) {
        Mesh d;
        d.Positions.push_back({0, 0, 0});
        d.Colors.push_back({1, 1, 1, strength});
        for (int i = 0; i < Sides; ++i) {
            const float a = glm::two_pi<float>() * float(i) / float(Sides);
            const glm::vec2 dir(std::cos(a), std::sin(a));
            d.Positions.push_back(glm::vec3(dir * (radius * knee), 0));
            d.Colors.push_back({1, 1, 1, strength * 0.3f});
            d.Positions.push_back(glm::vec3(dir * radius, 0));
            d.Colors.push_back({1, 1, 1, 0});
        }
        for (int i = 0; i < Sides; ++i) {
            // Vertex 0 is the middle, then each side adds its knee and its rim. The remainder
            // closes the ring: side 9 has a = 19 and b = 1.
            const uint32_t a = 1 + 2 * uint32_t(i);
            const uint32_t b = 1 + 2 * uint32_t((i + 1) % Sides);
            d.Indices.insert(d.Indices.end(), {0, b, a, a, b, b + 1, a, b + 1, a + 1});
        }
        d.Normals.assign(d.Positions.size(), glm::vec3(0, 0, -1));
        _mesh.Append(d, m);
    };
    const glm::mat4 at = glm::translate(glm::mat4(1), centre);
    // Three upright discs spread evenly over the half turn, as 180 degrees would repeat the first;
    // the flat one after them serves views from above and below.
    for (float yaw : {0.0f, 60.0f, 120.0f}) {
        disc(glm::rotate(at, glm::radians(yaw), glm::vec3(0, 1, 0)));
    }
    disc(glm::rotate(at, glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    return *this;
}

// An upright panel facing z, coloured row by row from `foot` to `head`, alpha included.
ModelKit& ModelKit::Fade(glm::vec3 centre, glm::vec2 size, glm::vec4 foot, glm::vec4 head, int rows) {
    Mesh m;
    // Zero or fewer rows would leave nothing to divide by below.
    rows = std::max(1, rows);
    for (int r = 0; r <= rows; ++r) {
        const float t = float(r) / float(rows);
        // The square root: most of the change comes low, then the light thins slowly upwards.
        const glm::vec4 c = foot + (head - foot) * std::sqrt(t);
        const float y = centre.y - size.y / 2 + size.y * t;
        // Two vertices to a line, left then right, so line r holds 2r and 2r + 1 and the indices
        // below rely on that. With four rows, the first line above the foot is already half way to
        // `head`.
        for (float x : {centre.x - size.x / 2, centre.x + size.x / 2}) {
            m.Positions.push_back({x, y, centre.z});
            m.Colors.push_back(c);
        }
    }
    for (uint32_t r = 0; r < uint32_t(rows); ++r) {
        const uint32_t a = 2 * r;
        // Both windings, so the panel shows from either face whatever its material culls.
        m.Indices.insert(m.Indices.end(),
                         {a, a + 2, a + 1, a + 1, a + 2, a + 3, a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    // Given outright, because triangles wound both ways would cancel out in a computed normal.
    m.Normals.assign(m.Positions.size(), glm::vec3(0, 0, 1));
    _mesh.Append(m);
    return *this;
}

ModelKit& ModelKit::Splash(glm::vec3 centre, glm::vec2 radii, glm::vec4 colour) {
    // A knee ring at two fifths of the radii, as in a halo: bright about the lamp, trailing off.
    constexpr int Sides = 12;
    constexpr float Knee = 0.4f;
    Mesh m;
    m.Positions.push_back(centre);
    m.Colors.push_back(colour);
    for (int i = 0; i < Sides; ++i) {
        const float a = glm::two_pi<float>() * float(i) / float(Sides);
        // An ellipse: x and y have their own radii, and the knee ring is the same shape at 0.4.
        const glm::vec3 dir(std::cos(a) * radii.x, std::sin(a) * radii.y, 0);
        m.Positions.push_back(centre + dir * Knee);
        // Only the alpha falls, to 0.4 and then to 0; the rim keeps the colour, so the blend does
        // not darken on its way out.
        m.Colors.push_back({colour.r, colour.g, colour.b, colour.a * 0.4f});
        m.Positions.push_back(centre + dir);
        m.Colors.push_back({colour.r, colour.g, colour.b, 0});
    }
    for (int i = 0; i < Sides; ++i) {
        const uint32_t a = 1 + 2 * uint32_t(i);
        const uint32_t b = 1 + 2 * uint32_t((i + 1) % Sides);
        // Wound to face +z only: a splash lies on the face of a wall, which is seen from before.
        m.Indices.insert(m.Indices.end(), {0, a, b, a, b + 1, b, a, a + 1, b + 1});
    }
    m.Normals.assign(m.Positions.size(), glm::vec3(0, 0, 1));
    _mesh.Append(m);
    return *this;
}

ModelKit& ModelKit::Door(glm::vec3 foot, glm::vec2 size, glm::vec4 frame, glm::vec4 leaf,
                         glm::vec4 fanlight) {
    // The fanlight takes a fifth of the height, up to 0.45, and the leaf gets the rest: a height
    // of 2.1 splits into 0.42 and 1.68.
    const float fan = std::min(0.45f, size.y * 0.2f);
    const float leafH = size.y - fan;
    // The leaf and its four raised panels, then the rail between leaf and fanlight.
    Box(foot + glm::vec3(0, leafH / 2, 0.03f), {size.x, leafH, 0.06f}, leaf);
    for (float u : {-0.25f, 0.25f}) {
        for (float v : {0.28f, 0.7f}) {
            // Each panel is 0.34 of the leaf high, so the lower runs from 0.11 to 0.45 and the
            // upper from 0.53 to 0.87, with a rail left between them.
            Bevelled(foot + glm::vec3(u * size.x, leafH * v, 0.07f), {size.x * 0.36f, leafH * 0.34f, 0.04f},
                     0.015f, Shade(leaf, 1.12f));
        }
    }
    Cylinder(foot + glm::vec3(size.x * 0.36f, leafH * 0.48f, 0.08f), 0.03f, 0.05f, Hex(0xc9a25a), 6);
    Box(foot + glm::vec3(0, size.y - fan / 2, 0.02f), {size.x, fan, 0.03f}, fanlight);
    Box(foot + glm::vec3(0, leafH, 0.07f), {size.x, 0.06f, 0.06f}, frame);
    Box(foot + glm::vec3(0, size.y - fan / 2, 0.06f), {0.04f, fan, 0.03f}, frame);
    // Jambs and a head that steps out over them.
    for (float s : {-1.0f, 1.0f}) {
        Box(foot + glm::vec3(s * (size.x / 2 + 0.06f), size.y / 2, 0.06f), {0.12f, size.y + 0.06f, 0.12f},
            frame);
    }
    Box(foot + glm::vec3(0, size.y + 0.08f, 0.08f), {size.x + 0.34f, 0.12f, 0.16f}, Shade(frame, 1.08f));
    // Jambs, lower head and upper head come out to 0.12, 0.16 and 0.2, all with their backs on the
    // wall, so each overhangs the one below.
    Box(foot + glm::vec3(0, size.y + 0.2f, 0.1f), {size.x + 0.44f, 0.1f, 0.2f}, Shade(frame, 1.15f));
    return *this;
}

// Needs a height above 0.5, which is what the shoe below and the hopper above take off the pipe;
// it ends at height - 0.32, where the hopper starts.
ModelKit& ModelKit::Downpipe(glm::vec3 foot, float height, float radius, glm::vec4 colour) {
    const glm::vec4 collar = Shade(colour, 1.25f);
    Cylinder(foot + glm::vec3(0, 0.18f, 0), radius, height - 0.5f, colour, 8);
    // The hopper catches the gutter: wide at the top, narrowing into the pipe.
    Tapered(foot + glm::vec3(0, height - 0.32f, 0), radius, radius * 2.6f, 0.22f, colour, 8);
    Cylinder(foot + glm::vec3(0, height - 0.1f, 0), radius * 2.7f, 0.05f, collar, 8);
    // Collars and brackets come at every whole unit and stop before the hopper: a height of 4 has
    // them at 1, 2 and 3. The brackets reach 0.08 behind the pipe, so `foot` should stand that far
    // plus the radius off the wall.
    for (float y = 1.0f; y < height - 0.5f; y += 1.0f) {
        Cylinder(foot + glm::vec3(0, y - 0.03f, 0), radius * 1.3f, 0.06f, collar, 8);
        Box(foot + glm::vec3(0, y, -radius - 0.04f), {radius * 2.4f, 0.05f, 0.08f}, Shade(colour, 0.8f));
    }
    // The shoe throws the water out over the pavement.
    Box(foot + glm::vec3(0, 0.12f, radius * 0.8f), {radius * 2, radius * 1.6f, radius * 3.6f}, colour);
    return *this;
}

// Ends a model. The bounds are computed here, once all parts are in, as the adding methods leave
// them alone; the result is shared and read-only.
std::shared_ptr<const Mesh> ModelKit::Done(const char* name) {
    _mesh.Name = name;
    _mesh.RecalculateBounds();
    auto out = std::make_shared<const Mesh>(std::move(_mesh));
    // A moved-from mesh has no promised contents. Starting a new one lets the same kit build
    // another model with nothing left over.
    _mesh = Mesh{};
    return out;
}

} // namespace Taluma::Art::Arena
