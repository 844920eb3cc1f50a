// Billboards, stretched sparks, flat rings, mesh particles and ribbons.
#include "engine/scene/effect_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/color_space.h"

namespace Taluma::Engine::Scene {

namespace {

// Turns the particles, trails and lines of a DrawList into shared vertex and index buffers plus a
// list of batches. Build brackets each source with begin and end, which record where its slice
// starts and how much was added; Particles or Ribbon append in between. Anything added outside
// that pair would belong to no batch. Colours are decoded to linear light on the way in. Only the
// batch records are sorted at the end, while the buffers stay in gathering order. Quad appends the
// four corners and two triangles of one sprite.
void Quad(std::vector<EffectVertex>& v, std::vector<uint32_t>& idx, uint32_t base, const glm::vec3& c,
          const glm::vec3& right, const glm::vec3& up, const glm::vec4& color) {
    v.push_back({c - right - up, {0, 0}, color});
    v.push_back({c - right + up, {0, 1}, color});
    v.push_back({c + right + up, {1, 1}, color});
    v.push_back({c + right - up, {1, 0}, color});
    // Makes the index relative to the batch: with base 100, the second quad leaves 108 vertices,
    // so a = 108 - 4 - 100 = 4.
    uint32_t a = uint32_t(v.size()) - 4 - base;
    idx.insert(idx.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
}

} // namespace

void EffectGeometry::Particles(const ParticleSystem& s, const DrawList& list) {
    // The view matrix carries no scale, so transposing its rotation inverts it, and the columns
    // become the camera's axes in the world.
    glm::mat3 camWorld = glm::transpose(glm::mat3(list.View));
    glm::vec3 camRight = camWorld[0];
    glm::vec3 camUp = camWorld[1];
    // Equals the FirstVertex that begin has just recorded, so Particles must run directly after
    // it.
    size_t base = Vertices.size();
    // Returning without geometry leaves the batch empty, and end then removes it.
    if (s.Look.Mode == ParticleRenderMode::Mesh && (!s.Look.Mesh || !s.Look.Mesh->Validate().empty())) {
        return;
    }
    const glm::quat plane = s.Owner() ? s.Owner()->Rotation() : glm::quat(1, 0, 0, 0);
    for (const Particle& p : s.Particles()) {
        glm::vec3 at = s.WorldPosition(p);
        glm::vec4 color = ToLinear(s.ColorOf(p));
        float size = s.SizeOf(p);
        float half = size * 0.5f;
        float rot = glm::radians(p.Rotation);
        float cr = std::cos(rot), sr = std::sin(rot);
        switch (s.Look.Mode) {
        case ParticleRenderMode::Billboard: {
            // Turns the camera's axes by the particle's angle: at 90 degrees r points along camUp
            // and u along -camRight.
            glm::vec3 r = (camRight * cr + camUp * sr) * half;
            glm::vec3 u = (-camRight * sr + camUp * cr) * half;
            Quad(Vertices, Indices, uint32_t(base), at, r, u, color);
            break;
        }
        case ParticleRenderMode::Stretched: {
            // In a local-space system the velocity is in the node's frame and must be turned into
            // the world before it is used with the eye position.
            glm::vec3 vel = s.Main.Space == SimulationSpace::Local && s.Owner()
                                ? s.Owner()->TransformDirection(p.Velocity)
                                : p.Velocity;
            float speed = glm::length(vel);
            // A particle at rest has no direction of its own, so it stands along the camera's up.
            glm::vec3 along = speed > 1e-5f ? vel / speed : camUp;
            // Perpendicular to both the motion and the line of sight, so the strip shows its width
            // to the eye. When the motion points straight along that line the cross product
            // vanishes, and camRight takes over.
            glm::vec3 side = glm::cross(along, at - list.Eye);
            float sl = glm::length(side);
            side = sl > 1e-6f ? side / sl : camRight;
            // Size 0.2 with LengthScale 2 and speed 5 with SpeedScale 0.1 give 0.4 + 0.5 = 0.9, so
            // the quad's centre lies 0.45 behind the particle.
            float length = size * s.Look.LengthScale + speed * s.Look.SpeedScale;
            // The head leads; the tail trails behind along the motion.
            Quad(Vertices, Indices, uint32_t(base), at - along * (length * 0.5f), side * half,
                 along * (length * 0.5f), color);
            break;
        }
        case ParticleRenderMode::Horizontal: {
            // Flat in the plane of the system's node, so a disc under a node turned upright
            // stands up; under an unturned node it lies on the ground.
            glm::vec3 r = plane * glm::vec3(cr * half, 0, -sr * half);
            glm::vec3 u = plane * glm::vec3(sr * half, 0, cr * half);
            Quad(Vertices, Indices, uint32_t(base), at, r, u, color);
            break;
        }
        case ParticleRenderMode::Vertical: {
            glm::vec3 to = list.Eye - at;
            // Dropping y lets the sprite turn about the up axis only. With the eye straight above
            // or below the result is zero, and Right is used. The particle's rotation has no
            // effect in this mode.
            glm::vec3 r = glm::cross(Up, glm::vec3(to.x, 0, to.z));
            float rl = glm::length(r);
            r = rl > 1e-6f ? r / rl : Right;
            Quad(Vertices, Indices, uint32_t(base), at, r * half, Up * half, color);
            break;
        }
        case ParticleRenderMode::Mesh: {
            if (!s.Look.Mesh) {
                break;
            }
            const Mesh& m = *s.Look.Mesh;

            // Each particle tumbles about its own axis, drawn from its seed.
            glm::vec3 axis =
                glm::normalize(glm::vec3(float(p.Seed & 255u) - 127.5f, float((p.Seed >> 8) & 255u) - 127.5f,
                                         float((p.Seed >> 16) & 255u) - 127.5f) +
                               glm::vec3(0, 0.001f, 0));
            // The axis cannot be zero: a whole byte minus 127.5 is about 0.5 or more away from 0,
            // so normalize has a length to divide by.
            glm::mat4 model = Compose(at, glm::angleAxis(rot, axis), glm::vec3(size));
            // Taken before this copy's vertices are added. With a mesh of 24 vertices the third
            // particle starts at 48, and its indices are shifted by that.
            uint32_t first = uint32_t(Vertices.size() - base);
            for (size_t i = 0; i < m.Positions.size(); ++i) {
                glm::vec4 vc = i < m.Colors.size() ? ToLinear(m.Colors[i]) : glm::vec4(1);
                Vertices.push_back({glm::vec3(model * glm::vec4(m.Positions[i], 1)),
                                    i < m.Uvs.size() ? m.Uvs[i] : glm::vec2(0), vc * color});
            }
            for (uint32_t i : m.Indices) {
                Indices.push_back(first + i);
            }
            break;
        }
        }
    }
}

// The indices are copied without a shift, so a ribbon must be the first and only geometry of its
// batch.
void EffectGeometry::Ribbon(const std::vector<RibbonPoint>& points, const glm::vec3& eye, int caps) {
    _ribbon.clear();
    _ribbonIndices.clear();
    BuildRibbon(points, eye, caps, _ribbon, _ribbonIndices);
    for (const auto& v : _ribbon) {
        Vertices.push_back({v.Position, v.Uv, v.Color});
    }
    Indices.insert(Indices.end(), _ribbonIndices.begin(), _ribbonIndices.end());
}

std::vector<EffectBatch> EffectGeometry::Build(const DrawList& list) {
    Vertices.clear();
    Indices.clear();
    std::vector<EffectBatch> batches;
    auto begin = [&](const Material* m, const glm::vec3& at) {
        // One squared distance stands for the whole batch, so particles inside it are not sorted
        // among themselves.
        batches.push_back({m, Vertices.size(), 0, Indices.size(), 0, glm::dot(at - list.Eye, at - list.Eye)});
    };
    auto end = [&] {
        auto& b = batches.back();
        b.VertexCount = Vertices.size() - b.FirstVertex;
        b.IndexCount = Indices.size() - b.FirstIndex;
        // Vertices left by a removed batch do no harm, as the next begin starts after them.
        if (b.IndexCount == 0) {
            batches.pop_back();
        }
    };
    for (const ParticleSystem* s : list.Particles) {
        begin(s->Look.Material.get(), s->Owner()->Position());
        Particles(*s, list);
        end();
    }
    for (const TrailRenderer* t : list.Trails) {
        const auto& pts = t->Points();
        _points.clear();
        // From the head (the node now) back to the oldest point.
        glm::vec3 head = t->Owner()->Position();
        auto add = [&](const glm::vec3& p, float age) {
            // Age 0.5 of Time 2 gives f = 0.25. A Time of 0 or less counts as fully aged, which
            // avoids the division.
            float f = t->Time > 0 ? std::clamp(age / t->Time, 0.0f, 1.0f) : 1.0f;
            _points.push_back(
                {p, t->StartWidth + (t->EndWidth - t->StartWidth) * f, ToLinear(t->Color.At(f)), f});
        };
        // Skipped when the newest point already sits at the head, since coincident points give a
        // segment no direction.
        if (t->Emitting && (pts.empty() || glm::distance(pts.back().Position, head) > 1e-4f)) {
            add(head, 0);
        }
        // Testing before the decrement lets the unsigned index reach 0 without wrapping round.
        for (size_t i = pts.size(); i-- > 0;) {
            add(pts[i].Position, t->Now() - pts[i].Born);
        }
        // Has to come before begin, or the continue would leave a batch that end never closes.
        if (_points.size() < 2) {
            continue;
        }
        begin(t->Material.get(), head);
        Ribbon(_points, list.Eye, 0);
        end();
    }
    for (const LineRenderer* l : list.Lines) {
        _points.clear();
        size_t n = l->Positions.size();
        float total = 0;
        for (size_t i = 0; i < n; ++i) {
            glm::vec3 p = l->WorldPoint(i);
            if (i > 0) {
                total += glm::distance(p, _points.back().Position);
            }
            // DrawList::Build takes only lines with at least two positions; a single one would
            // make this 0 / 0.
            float f = float(i) / float(n - 1);
            // Points at lengths 0, 1 and 4 get u = 0, 0.5, 1 when stretched, by index, and 0, 1, 4
            // otherwise.
            float u = l->Texture == LineTexture::Stretch ? f : total;
            _points.push_back({p, l->StartWidth + (l->EndWidth - l->StartWidth) * f,
                               ToLinear(glm::mix(l->StartColor, l->EndColor, f)), u});
        }
        begin(l->Material.get(), (_points.front().Position + _points.back().Position) * 0.5f);
        Ribbon(_points, list.Eye, l->CapVertices);
        end();
    }
    // Blended effects go far to near; the opaque ones first of all.
    std::stable_sort(batches.begin(), batches.end(), [](const EffectBatch& a, const EffectBatch& b) {
        bool ao = a.Material->Blend == BlendMode::Opaque, bo = b.Material->Blend == BlendMode::Opaque;
        if (ao != bo) {
            return ao;
        }
        return a.Distance > b.Distance;
    });
    return batches;
}

} // namespace Taluma::Engine::Scene
