// The modelling kit: rings joined into tubes and solids, bevelled extrusions, mirroring, skinning.
#include "art/models/kit.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/primitives.h"
#include "engine/scene/space.h"

namespace Taluma::Art::Models {

namespace {

// Builds painted triangle meshes: Loft, Lathe and Extrude lay down rings of points, join them, and
// then compute normals, paint and bounds once the last vertex is in. Add merges parts under a
// matrix, and Mirror, Symmetric, Moved and Ball go through it. The alpha of a vertex colour
// doubles as a tag: Shine and Fine set it, TakeShine and TakeFine split the tagged triangles off
// and make them opaque. Skin ties vertices to the nearest bone segments. Vertex arrays run
// parallel to Positions, so a step that adds or drops vertices must keep their lengths equal.
glm::vec4 ZoneWeights(Zone zone) {
    glm::vec4 w(0);
    if (zone != Zone::None) {
        w[int(zone)] = 1;
    }
    return w;
}

// Replaces the paint of the whole mesh and sizes it by Positions, so it must come after the last
// vertex is added and before parts of other colours are merged in.
void PaintAll(Mesh& m, const Paint& paint) {
    m.Colors.assign(m.Positions.size(), paint.Color);
    m.DyeZones.assign(m.Positions.size(), ZoneWeights(paint.Dye));
}

// A triangle turned so that it faces along the expected direction.
void Facing(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    // The cross product is the normal of the order a, b, c. Just the sign of its dot with outward
    // counts, so outward needn't have unit length; at zero the order stays as given.
    glm::vec3 n = glm::cross(m.Positions[b] - m.Positions[a], m.Positions[c] - m.Positions[a]);
    if (glm::dot(n, outward) < 0) {
        std::swap(b, c);
    }
    m.Indices.insert(m.Indices.end(), {a, b, c});
}

// Joins rings of equal size, ring k+1 after ring k, so that faces look away from the axis when
// the rings advance the way their points turn (from +through towards +across).
void JoinRings(Mesh& m, uint32_t first, int rings, int sides) {
    // Ring k starts at first + k * sides, and jn wraps the last side round to the first. With
    // first 0 and 8 sides, k = 1 and j = 7 give a = 15, b = 8, c = 16, d = 23. Fewer than two
    // rings add nothing.
    for (int k = 0; k + 1 < rings; ++k) {
        for (int j = 0; j < sides; ++j) {
            uint32_t jn = uint32_t((j + 1) % sides);
            uint32_t a = first + uint32_t(k * sides + j), b = first + uint32_t(k * sides) + jn;
            uint32_t c = first + uint32_t((k + 1) * sides) + jn, d = first + uint32_t((k + 1) * sides + j);
            m.Indices.insert(m.Indices.end(), {a, b, c, a, c, d});
        }
    }
}

// A flat cap over a ring, with its own vertices so its rim stays sharp.
void Cap(Mesh& m, uint32_t ring, int sides, const glm::vec3& outward) {
    glm::vec3 centre(0);
    for (int j = 0; j < sides; ++j) {
        centre += m.Positions[ring + uint32_t(j)];
    }
    centre /= float(sides);
    uint32_t c = uint32_t(m.Positions.size());
    m.Positions.push_back(centre);
    for (int j = 0; j < sides; ++j) {
        m.Positions.push_back(m.Positions[ring + uint32_t(j)]);
    }
    for (int j = 0; j < sides; ++j) {
        // The fan runs from the centre c, with the copied rim starting at c + 1. Facing sorts out
        // the winding, so the same code closes either end of a tube.
        Facing(m, c, c + 1 + uint32_t(j), c + 1 + uint32_t((j + 1) % sides), outward);
    }
}

// The power is taken of the absolute value because a negative base with a fractional exponent
// gives NaN; the sign is put back after. For example -0.25 with 0.5 gives -0.5.
float SignedPow(float v, float e) {
    return std::copysign(std::pow(std::abs(v), e), v);
}

// Signed area by the shoelace sum: positive when the outline turns anticlockwise, negative when it
// turns clockwise. A unit square gives 1 one way round and -1 the other; Extrude reads the turn
// from this sign.
float Area(const std::vector<glm::vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec2& u = p[i];
        const glm::vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Ear clipping of a simple polygon turning anticlockwise; indices into the outline.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& p) {
    std::vector<uint32_t> out;
    std::vector<uint32_t> left(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        left[i] = uint32_t(i);
    }
    auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    size_t guard = 0;
    // A pass clips one corner or ends the loop, so an outline of n corners needs at most n - 3
    // passes.
    while (left.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                     ic = left[(i + 1) % left.size()];
            glm::vec2 a = p[ia], b = p[ib], c = p[ic];
            // A corner that bends inwards or lies on a straight line can't be an ear.
            if (cross(a, b, c) <= 1e-9f) {
                continue;
            }
            bool inside = false;
            for (uint32_t k : left) {
                if (k == ia || k == ib || k == ic) {
                    continue;
                }
                // Points on an edge of the triangle count as inside and block the ear; the ear's
                // own three corners were skipped above.
                if (cross(a, b, p[k]) >= 0 && cross(b, c, p[k]) >= 0 && cross(c, a, p[k]) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) {
                continue;
            }
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + long(i));
            clipped = true;
            break;
        }
        // With no ear to be found the loop gives up, and the triangles clipped so far are
        // returned.
        if (!clipped) {
            break;
        }
    }
    // The last three corners are a triangle as they stand. An outline of three comes straight
    // here, and one of fewer gives an empty list.
    if (left.size() == 3) {
        out.insert(out.end(), {left[0], left[1], left[2]});
    }
    return out;
}

// The outline pushed inwards by d along the corners' bisectors (kept short at sharp tips).
std::vector<glm::vec2> Inset(const std::vector<glm::vec2>& p, float d) {
    std::vector<glm::vec2> out(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        glm::vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
        // Neighbouring points must differ, since an edge of zero length can't be normalised.
        glm::vec2 e0 = glm::normalize(b - a), e1 = glm::normalize(c - b);
        // Inward normals of an anticlockwise outline point left of each edge.
        glm::vec2 n0{-e0.y, e0.x}, n1{-e1.y, e1.x};
        glm::vec2 bis = n0 + n1;
        float len = glm::length(bis);
        // The two normals cancel out where the outline doubles back on itself; the first edge's
        // normal then stands in for the bisector.
        bis = len > 1e-5f ? bis / len : n0;
        // Going d / cosHalf along the bisector moves both edges in by d: a square corner has
        // cosHalf 0.707 and moves 1.41 d. The floor of 0.35 holds a sharp tip to about 2.86 d.
        float cosHalf = std::max(0.35f, glm::dot(bis, n0));
        out[i] = b + bis * (d / cosHalf);
    }
    return out;
}

} // namespace

glm::vec4 Hex(unsigned rgb) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f,
            1};
}

Paint P(unsigned rgb, Zone zone) {
    return {Hex(rgb), zone};
}

// Works on one channel at a time and clamps it, so a brightened channel can't spill into its
// neighbour: 0x80 at factor 2 is 256 and becomes 255. Fractions are cut off, and bits above the
// low 24 are dropped.
unsigned Shade(unsigned rgb, float factor) {
    auto ch = [&](int shift) {
        float v = float((rgb >> shift) & 0xff) * factor;
        return unsigned(std::clamp(v, 0.0f, 255.0f)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

namespace {
// No authored paint is half transparent: figures are opaque.
constexpr float ShineMark = 0.5f;
// The two marks must differ from each other and from the opaque 1 by more than the tolerance in
// Marked, or triangles would land in the wrong part.
constexpr float FineMark = 0.75f;

bool Marked(const glm::vec4& color, float mark) {
    return std::abs(color.a - mark) < 1e-3f;
}

// Copies the listed vertices of a mesh into a new one, in order, with their triangles renumbered.
Mesh Pick(const Mesh& m, const std::vector<uint32_t>& triangles, std::vector<int>& slot) {
    Mesh out;
    out.Name = m.Name;
    // Bind poses are copied whole, because the vertices keep their bone numbers.
    out.BindPoses = m.BindPoses;
    // slot maps an old vertex number to its new one and needs an entry for each vertex of m.
    // Clearing it here lets TakeMarked use the same vector for both halves.
    std::fill(slot.begin(), slot.end(), -1);
    auto keep = [&](uint32_t v) {
        // A vertex is copied at its first use and found again later, so shared corners stay
        // shared: triangles 7, 9, 4 and 9, 4, 2 become 0, 1, 2 and 1, 2, 3.
        if (slot[v] < 0) {
            slot[v] = int(out.Positions.size());
            out.Positions.push_back(m.Positions[v]);
            if (!m.Normals.empty()) {
                out.Normals.push_back(m.Normals[v]);
            }
            if (!m.Colors.empty()) {
                out.Colors.push_back(m.Colors[v]);
            }
            if (!m.Uvs.empty()) {
                out.Uvs.push_back(m.Uvs[v]);
            }
            if (!m.DyeZones.empty()) {
                out.DyeZones.push_back(m.DyeZones[v]);
            }
            if (!m.BoneIndices.empty()) {
                out.BoneIndices.push_back(m.BoneIndices[v]);
            }
            if (!m.BoneWeights.empty()) {
                out.BoneWeights.push_back(m.BoneWeights[v]);
            }
        }
        return uint32_t(slot[v]);
    };
    for (uint32_t t : triangles) {
        for (int c = 0; c < 3; ++c) {
            out.Indices.push_back(keep(m.Indices[size_t(t) * 3 + size_t(c)]));
        }
    }
    return out;
}
} // namespace

Paint Shine(unsigned rgb) {
    Paint p = P(rgb);
    p.Color.a = ShineMark;
    return p;
}

// Alpha holds one mark at a time, so Fine on a paint from Shine replaces that mark. The dye zone
// is kept.
Paint Fine(const Paint& paint) {
    Paint p = paint;
    p.Color.a = FineMark;
    return p;
}

bool IsFine(const glm::vec4& color) {
    return Marked(color, FineMark);
}

namespace {

// Takes the triangles whose three corners carry the mark into a mesh of their own, made opaque.
Mesh TakeMarked(Mesh& mesh, float mark) {
    std::vector<uint32_t> rest, taken;
    for (uint32_t t = 0; t < uint32_t(mesh.Indices.size() / 3); ++t) {
        // A mesh without colours can't carry a mark, so its triangles go to the rest.
        bool all = !mesh.Colors.empty();
        for (size_t c = 0; c < 3 && all; ++c) {
            all = Marked(mesh.Colors[mesh.Indices[size_t(t) * 3 + c]], mark);
        }
        (all ? taken : rest).push_back(t);
    }
    // Nothing marked leaves the mesh untouched and returns an empty one, which MakeProp recognises
    // by its empty Positions.
    if (taken.empty()) {
        return {};
    }
    std::vector<int> slot(mesh.Positions.size(), -1);
    Mesh part = Pick(mesh, taken, slot);
    for (glm::vec4& c : part.Colors) {
        c.a = 1;
    }
    // Picked from the original mesh, whose triangle numbers rest holds, so mesh may be replaced
    // only after this. Vertices with the other mark keep it, which lets TakeShine and TakeFine run
    // one after the other.
    Mesh kept = Pick(mesh, rest, slot);
    // A stray marked vertex on an unmarked triangle (where the two parts meet) is opaque.
    for (glm::vec4& c : kept.Colors) {
        if (Marked(c, mark)) {
            c.a = 1;
        }
    }
    mesh = std::move(kept);
    return part;
}

} // namespace

Mesh TakeShine(Mesh& mesh) {
    return TakeMarked(mesh, ShineMark);
}

Mesh TakeFine(Mesh& mesh) {
    return TakeMarked(mesh, FineMark);
}

Mesh Loft(const std::vector<Section>& sections, const Paint& paint, const LoftOptions& o) {
    Mesh m;
    int n = int(sections.size());
    if (n < 2) {
        return m;
    }
    glm::vec3 through{0};
    for (int k = 0; k < n; ++k) {
        const Section& s = sections[size_t(k)];
        // The direction at a section runs from the one before to the one after, and at the two
        // ends along the single step there is. Sections that coincide fall back to straight up.
        glm::vec3 t =
            sections[size_t(std::min(n - 1, k + 1))].Center - sections[size_t(std::max(0, k - 1))].Center;
        t = glm::length(t) > 1e-6f ? glm::normalize(t) : glm::vec3(0, 1, 0);
        if (k == 0) {
            // The first ring needs a starting direction: the caller's, or else +z, or +y when the
            // path itself runs nearly along z.
            glm::vec3 ref = glm::length(o.Through) > 0 ? o.Through
                            : std::abs(t.z) > 0.9f     ? glm::vec3(0, 1, 0)
                                                       : glm::vec3(0, 0, 1);
            through = ref;
        }
        // Takes the previous ring's direction and removes what lies along the new path direction,
        // so the rings follow a bend without a sudden twist between them.
        through = through - t * glm::dot(through, t);
        through = glm::length(through) > 1e-6f ? glm::normalize(through) : glm::vec3(0, 0, 1);
        glm::vec3 across = glm::cross(t, through);
        for (int j = 0; j < o.Sides; ++j) {
            float a = glm::two_pi<float>() * float(j) / float(o.Sides);
            // Power 2 gives exponent 1, a plain ellipse; power 4 gives 0.5, which pushes the
            // diagonals out towards a box (0.707 becomes 0.841). The floor of 0.5 keeps the
            // division away from zero.
            float e = 2.0f / std::max(0.5f, s.Power);
            float sx = SignedPow(std::sin(a), e), cz = SignedPow(std::cos(a), e);
            // Scales the radius in waves around the ring: a depth of 0.1 swings it between 0.9 and
            // 1.1, with a crest at LobeTurn degrees.
            float lobe = 1 + s.LobeDepth * std::cos(float(s.Lobes) * (a - glm::radians(s.LobeTurn)));
            // Front stretches just the half of the ring on the through side.
            float rz = s.Rz * (cz > 0 ? s.Front : 1.0f);
            m.Positions.push_back(s.Center + (across * (s.Rx * sx) + through * (rz * cz)) * lobe);
        }
    }
    JoinRings(m, 0, n, o.Sides);
    glm::vec3 t0 = sections[1].Center - sections[0].Center;
    glm::vec3 t1 = sections[size_t(n - 1)].Center - sections[size_t(n - 2)].Center;
    if (o.CapStart) {
        Cap(m, 0, o.Sides, -t0);
    }
    if (o.CapEnd) {
        // The last ring's index still holds after the start cap, since caps append their vertices
        // behind the tube's.
        Cap(m, uint32_t((n - 1) * o.Sides), o.Sides, t1);
    }
    m.RecalculateNormals();
    PaintAll(m, paint);
    m.RecalculateBounds();
    return m;
}

// Each profile point is a radius and a height. Points listed from bottom to top give faces that
// look outwards, the other way round inwards. The ends get no caps, so a closed solid needs a
// profile that reaches radius 0.
Mesh Lathe(const std::vector<glm::vec2>& profile, const Paint& paint, int sides, float squash, int lobes,
           float lobeDepth) {
    Mesh m;
    for (const glm::vec2& rp : profile) {
        for (int j = 0; j < sides; ++j) {
            float a = glm::two_pi<float>() * float(j) / float(sides);
            float lobe = 1 + lobeDepth * std::cos(float(lobes) * a);
            m.Positions.push_back({rp.x * std::sin(a) * lobe, rp.y, rp.x * std::cos(a) * squash * lobe});
        }
    }
    JoinRings(m, 0, int(profile.size()), sides);
    m.RecalculateNormals();
    PaintAll(m, paint);
    m.RecalculateBounds();
    return m;
}

Mesh Extrude(const std::vector<glm::vec2>& outlineIn, float depth, float bevel, const Paint& paint) {
    Mesh m;
    std::vector<glm::vec2> outline = outlineIn;
    // Inset and Triangulate both expect an anticlockwise outline, so a clockwise one is reversed
    // first.
    if (Area(outline) < 0) {
        std::reverse(outline.begin(), outline.end());
    }
    int n = int(outline.size());
    // Leaves at least a tenth of the depth as straight wall: at depth 0.2 the bevel stops at 0.09.
    bevel = std::min(bevel, depth * 0.45f);
    std::vector<glm::vec2> inner = Inset(outline, bevel);
    float h = depth * 0.5f;
    // Four rings from back to front: depth 0.2 with bevel 0.03 puts them at -0.1, -0.07, 0.07 and
    // 0.1, the narrowed outline at both ends.
    const std::vector<glm::vec2>* rings[4] = {&inner, &outline, &outline, &inner};
    float zs[4] = {-h, -h + bevel, h - bevel, h};
    for (int r = 0; r < 4; ++r) {
        for (const glm::vec2& p : *rings[r]) {
            m.Positions.push_back({p.x, p.y, zs[r]});
        }
    }
    for (int r = 0; r < 3; ++r) {
        for (int j = 0; j < n; ++j) {
            int jn = (j + 1) % n;
            glm::vec2 e = outline[size_t(jn)] - outline[size_t(j)];
            // To the right of an anticlockwise edge is outside. The bevel rows also lean to the
            // back or the front; Facing needs no more than a rough direction.
            glm::vec3 out = glm::vec3(e.y, -e.x, 0) + glm::vec3(0, 0,
                                                                r == 0   ? -0.5f
                                                                : r == 2 ? 0.5f
                                                                         : 0.0f) *
                                                          glm::length(e);
            uint32_t a = uint32_t(r * n + j), b = uint32_t(r * n + jn), c = uint32_t((r + 1) * n + jn),
                     d = uint32_t((r + 1) * n + j);
            Facing(m, a, b, c, out);
            Facing(m, a, c, d, out);
        }
    }
    std::vector<uint32_t> tris = Triangulate(inner);
    for (int face = 0; face < 2; ++face) {
        uint32_t base = uint32_t(m.Positions.size());
        float z = face == 0 ? -h : h;
        // The flat faces get vertices of their own, so their normals aren't averaged with the
        // bevel's.
        for (const glm::vec2& p : inner) {
            m.Positions.push_back({p.x, p.y, z});
        }
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            Facing(m, base + tris[i], base + tris[i + 1], base + tris[i + 2],
                   {0, 0, face == 0 ? -1.0f : 1.0f});
        }
    }
    m.RecalculateNormals();
    PaintAll(m, paint);
    m.RecalculateBounds();
    return m;
}

Mesh Block(const glm::vec3& size, float bevel, const Paint& paint) {
    float x = size.x * 0.5f, y = size.y * 0.5f;
    // The cut corners are held to 0.45 of each half side, so opposite cuts can't meet: a height of
    // 0.1 limits them to 0.0225. Extrude limits the bevel along the depth by itself.
    float b = std::min({bevel, x * 0.45f, y * 0.45f});
    std::vector<glm::vec2> outline{{-x + b, -y}, {x - b, -y}, {x, -y + b}, {x, y - b},
                                   {x - b, y},   {-x + b, y}, {-x, y - b}, {-x, -y + b}};
    return Extrude(outline, size.z, bevel, paint);
}

// Bone numbers pass through Add unchanged, so a skinned left limb would stay tied to the left
// bones; mirror before skinning.
Mesh Mirror(const Mesh& mesh) {
    Mesh m;
    Add(m, mesh, glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));
    return m;
}

Mesh Symmetric(const Mesh& mesh) {
    Mesh m = mesh;
    Add(m, mesh, glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));
    return m;
}

void Add(Mesh& into, const Mesh& part, const glm::mat4& matrix) {
    size_t base = into.Positions.size();
    into.Append(part, matrix);
    // Two unskinned meshes stay without weights. Once either has them, the vertices of the other
    // are tied fully to bone 0: 10 plain vertices plus 4 skinned ones give 14 entries, the first
    // 10 on bone 0.
    if (!into.BoneWeights.empty() || !part.BoneWeights.empty()) {
        into.BoneIndices.resize(base, glm::u8vec4(0));
        into.BoneWeights.resize(base, glm::vec4(1, 0, 0, 0));
        if (part.BoneWeights.empty()) {
            into.BoneIndices.resize(into.Positions.size(), glm::u8vec4(0));
            into.BoneWeights.resize(into.Positions.size(), glm::vec4(1, 0, 0, 0));
        } else {
            into.BoneIndices.insert(into.BoneIndices.end(), part.BoneIndices.begin(), part.BoneIndices.end());
            into.BoneWeights.insert(into.BoneWeights.end(), part.BoneWeights.begin(), part.BoneWeights.end());
        }
    }
}

Mesh Moved(const Mesh& mesh, const glm::mat4& matrix) {
    Mesh m;
    Add(m, mesh, matrix);
    return m;
}

Mesh Ball(const glm::vec3& at, const glm::vec3& radii, const Paint& paint, int rings, int segments) {
    Mesh sphere = Engine::Scene::Primitives::MakeSphere(1, rings, segments);
    // The rows at the poles close on a point: their triangles with two corners there have no area
    // and are dropped.
    std::vector<uint32_t> kept;
    kept.reserve(sphere.Indices.size());
    for (size_t t = 0; t + 2 < sphere.Indices.size(); t += 3) {
        const glm::vec3 a = sphere.Positions[sphere.Indices[t]], b = sphere.Positions[sphere.Indices[t + 1]],
                        c = sphere.Positions[sphere.Indices[t + 2]];
        // Compared before the radii are applied, so the tolerance means the same for a tiny ball
        // as for a large one.
        auto same = [](const glm::vec3& p, const glm::vec3& q) { return glm::dot(p - q, p - q) < 1e-12f; };
        if (!same(a, b) && !same(b, c) && !same(a, c)) {
            kept.insert(kept.end(), sphere.Indices.begin() + long(t), sphere.Indices.begin() + long(t) + 3);
        }
    }
    sphere.Indices = std::move(kept);
    PaintAll(sphere, paint);
    // The other shapes built here carry no texture coordinates, so the ball drops its own.
    sphere.Uvs.clear();
    return Moved(sphere, At(at, {0, 0, 0}, radii));
}

// Alpha is left alone, so a shining or fine paint keeps its mark.
Paint Darker(const Paint& paint, float factor) {
    Paint p = paint;
    p.Color =
        glm::vec4(glm::clamp(glm::vec3(paint.Color) * factor, glm::vec3(0), glm::vec3(1)), paint.Color.a);
    return p;
}

glm::mat4 At(const glm::vec3& position, const glm::vec3& degrees, const glm::vec3& scale) {
    return Engine::Scene::Compose(position, Engine::Scene::Euler(degrees), scale);
}

// Weights the vertices from first onwards; earlier ones keep what they have, or get bone 0 if they
// had nothing. Bone numbers are stored in a byte and must fit 0 to 255.
void Skin(Mesh& mesh, size_t first, const std::vector<BoneSegment>& segments, float sharpness) {
    mesh.BoneIndices.resize(mesh.Positions.size(), glm::u8vec4(0));
    mesh.BoneWeights.resize(mesh.Positions.size(), glm::vec4(1, 0, 0, 0));
    if (segments.empty()) {
        return;
    }
    std::vector<std::pair<float, int>> w(segments.size());
    for (size_t i = first; i < mesh.Positions.size(); ++i) {
        const glm::vec3& p = mesh.Positions[i];
        for (size_t s = 0; s < segments.size(); ++s) {
            glm::vec3 ab = segments[s].To - segments[s].From;
            float len2 = glm::dot(ab, ab);
            // Clamping finds the nearest point on the segment, not on its endless line; a segment
            // without length acts as a point.
            float t = len2 > 1e-9f ? std::clamp(glm::dot(p - segments[s].From, ab) / len2, 0.0f, 1.0f) : 0.0f;
            glm::vec3 q = segments[s].From + ab * t;
            float d2 = glm::dot(p - q, p - q);
            // Weight falls with distance to the power of sharpness, halved here because d2 is
            // already squared. With sharpness 2, distances 0.1 and 0.3 give about 99 and 11,
            // shares of 0.9 and 0.1. The small term avoids dividing by zero on the bone.
            w[s] = {1.0f / std::pow(d2 + 1e-4f, sharpness * 0.5f), segments[s].Bone};
        }
        std::sort(w.begin(), w.end(), [](auto& a, auto& b) { return a.first > b.first; });
        int keep = int(std::min<size_t>(4, w.size()));
        float sum = 0;
        for (int k = 0; k < keep; ++k) {
            sum += w[size_t(k)].first;
        }
        glm::vec4 weights(0);
        glm::u8vec4 bones(0);
        float kept = 0;
        for (int k = 0; k < keep; ++k) {
            float share = w[size_t(k)].first / sum;
            // Shares under 0.03 are dropped, but the strongest stays whatever its size, so kept
            // can't be zero.
            if (k > 0 && share < 0.03f) {
                continue;
            }
            weights[k] = share;
            bones[k] = uint8_t(w[size_t(k)].second);
            kept += share;
        }
        // Brings the sum back to 1 after the drops: 0.6 and 0.38 left from 0.98 become about 0.612
        // and 0.388.
        mesh.BoneWeights[i] = weights / kept;
        mesh.BoneIndices[i] = bones;
    }
}

} // namespace Taluma::Art::Models
