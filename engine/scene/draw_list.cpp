// Gathering and sorting what a camera draws.
#include "engine/scene/draw_list.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Taluma::Engine::Scene {

// Decides on the CPU what one camera draws. Build takes matrices and frustum from the camera,
// walks the world once to collect renderers, effects and lights, then ranks the lights and sorts
// the meshes. The frustum has to be set before the walk, since meshes and ranged lights are tested
// against it; particles, trails and lines are collected without that test. The lists keep raw
// pointers into the scene, so they must not outlive its components. Reaches is a separate test of
// one gathered light against a box, by the squared distance to the box's nearest point.
bool Reaches(const LightItem& light, const Bounds& box) {
    if (light.Light->Type == LightType::Directional) {
        return true;
    }
    if (box.Empty) {
        return false;
    }
    const glm::vec3 nearest = glm::clamp(light.Position, box.Min, box.Max);
    const glm::vec3 to = nearest - light.Position;
    // A hair beyond the range, so a pixel the box test and the shader round apart is kept.
    const float reach = light.Light->Range * 1.001f;
    return glm::dot(to, to) <= reach * reach;
}

// Combines matrix rows into planes whose normals point inwards: a point is inside when dot(normal,
// point) + w is at least 0. glm indexes by column first, hence m[column][row].
Frustum Frustum::FromMatrix(const glm::mat4& m) {
    Frustum f;
    glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // row3 + row2 is the near plane only because Camera::Projection gives depth -1..1; with depth
    // 0..1 it would be row2 alone.
    f.Planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (auto& p : f.Planes) {
        // Unit normals make plane distances world units, which the sphere test needs to compare
        // them with a radius.
        p /= glm::length(glm::vec3(p));
    }
    return f;
}

// If even the farthest corner lies behind a plane, the whole box does. A box beyond a corner of
// the frustum can still pass, so this may keep too much.
bool Frustum::Sees(const Bounds& box) const {
    if (box.Empty) {
        return false;
    }
    for (const auto& p : Planes) {
        // The box corner farthest along the plane's normal.
        glm::vec3 c{p.x >= 0 ? box.Max.x : box.Min.x, p.y >= 0 ? box.Max.y : box.Min.y,
                    p.z >= 0 ? box.Max.z : box.Min.z};
        if (glm::dot(glm::vec3(p), c) + p.w < 0) {
            return false;
        }
    }
    return true;
}

bool Frustum::Sees(const glm::vec3& centre, float radius) const {
    for (const auto& p : Planes) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
            return false;
        }
    }
    return true;
}

void DrawList::Build(const World& world, const Camera& camera, float aspect) {
    Opaque.clear();
    Transparent.clear();
    Casters.clear();
    Particles.clear();
    Trails.clear();
    Lines.clear();
    Lights.clear();
    ShadowLight = {-1, -1};
    Aspect = aspect;
    View = camera.View();
    Projection = camera.Projection(aspect);
    Eye = camera.Owner()->Position();
    EyeForward = camera.Owner()->ForwardAxis();
    Frustum = Frustum::FromMatrix(Projection * View);
    Post = world.Environment.Post;
    const LayerMask mask = camera.CullingMask;

    struct Candidate {
        LightItem Item;
        float Score;
    };
    std::vector<Candidate> lights;
    // Lights are judged by what they give the middle of the view.
    const glm::vec3 focus = Eye + EyeForward * 10.0f;

    for (const Node* root : world.Roots()) {
        root->Walk(false, [&](const Node& n) {
            // Comes before the layer test, so a volume counts even when the camera's mask leaves
            // out its layer. Each one found overwrites the last.
            if (auto* volume = n.Get<PostVolume>(); volume && volume->Profile) {
                Post = *volume->Profile;
            }
            // The & 31 keeps the shift within 32 bits, so layer 33 would test bit 1. Returning
            // skips this node's drawables only.
            if (!(mask & (1u << (n.Layer & 31)))) {
                return;
            }
            if (auto* r = n.Get<MeshRenderer>();
                r && r->Enabled && r->Mesh && r->Material && !r->Mesh->Indices.empty()) {
                DrawItem item{r, n.WorldMatrix(), n.Mirrored(), 0, {}};
                Bounds& b = item.Box;
                b = r->Mesh->Bounds.Transformed(item.Model);
                if (r->Skinned()) {
                    // Posed bones can carry the skin away from its rest box; measure from the bones.
                    for (const auto& bone : r->Bones) {
                        if (Node* bn = bone.Get()) {
                            b.Encapsulate(bn->Position());
                        }
                    }
                    // Bones are bare points, so half a unit on each side makes room for the skin
                    // around them.
                    glm::vec3 pad = glm::vec3(0.5f);
                    b.Min -= pad;
                    b.Max += pad;
                }
                item.Distance = glm::dot(b.Center() - Eye, b.Center() - Eye);
                // Items are copied into the lists, so Box and Distance must be final by here.
                if (r->CastShadows && r->Material->Blend == BlendMode::Opaque) {
                    Casters.push_back(item);
                }
                if (Frustum.Sees(b)) {
                    (r->Material->Blend == BlendMode::Opaque ? Opaque : Transparent).push_back(item);
                }
            }
            if (auto* p = n.Get<ParticleSystem>(); p && p->ParticleCount() > 0 && p->Look.Material) {
                Particles.push_back(p);
            }
            if (auto* t = n.Get<TrailRenderer>(); t && t->Enabled && t->Material && !t->Points().empty()) {
                Trails.push_back(t);
            }
            if (auto* l = n.Get<LineRenderer>(); l && l->Enabled && l->Material && l->Positions.size() >= 2) {
                Lines.push_back(l);
            }
            if (auto* light = n.Get<Light>(); light && light->Enabled && light->Intensity > 0) {
                LightItem item{light, n.Position(), n.ForwardAxis(), -1};
                float score;
                if (light->Type == LightType::Directional) {
                    // The large base puts directional lights ahead of lamps and spots of ordinary
                    // intensity when places run out.
                    score = 1e9f + light->Intensity;
                } else {
                    // This return leaves the whole visit of the node, so a check added after the
                    // lights would be skipped too.
                    if (!Frustum.Sees(item.Position, light->Range)) {
                        return;
                    }
                    // Brighter and nearer the middle of the view first; range does not cut the score,
                    // since a lamp whose reach stops short of the middle still lights what is in view.
                    glm::vec3 to = item.Position - focus;
                    // The floor of 1 avoids dividing by 0 at the focus. Intensity 8 at 2 units
                    // scores 8 / 4 = 2 and loses to intensity 3 within 1 unit.
                    score = light->Intensity / std::max(glm::dot(to, to), 1.0f);
                }
                lights.push_back({item, score});
            }
        });
    }

    std::stable_sort(lights.begin(), lights.end(),
                     [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
    // The cut comes before the shadow slots are given out, so a light dropped here cannot hold
    // one.
    for (size_t i = 0; i < lights.size() && i < size_t(MaxLights); ++i) {
        Lights.push_back(lights[i].Item);
    }
    // Shadow slots go to the strongest shadowed directional and spot light.
    for (size_t i = 0; i < Lights.size(); ++i) {
        const Light& l = *Lights[i].Light;
        if (l.Shadows == Shadows::None) {
            continue;
        }
        int slot = l.Type == LightType::Directional ? 0 : (l.Type == LightType::Spot ? 1 : -1);
        // The strict comparison leaves the slot with the earlier light when intensities are equal.
        if (slot >= 0 && (ShadowLight[size_t(slot)] < 0 ||
                          Lights[size_t(ShadowLight[size_t(slot)])].Light->Intensity < l.Intensity)) {
            ShadowLight[size_t(slot)] = int(i);
        }
    }
    // Written only once the choice is settled, so a displaced light keeps -1. With spots of
    // intensity 2 and then 5, only the second gets slot 1.
    for (int slot = 0; slot < ShadowSlots; ++slot) {
        if (ShadowLight[size_t(slot)] >= 0) {
            Lights[size_t(ShadowLight[size_t(slot)])].Shadow = slot;
        }
    }

    // Opaque by material then near to far (fewer state changes, early depth rejection); blended far
    // to near, lower queues first.
    std::stable_sort(Opaque.begin(), Opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // Materials are compared by pointer, which is enough to group them; the order of the
        // groups means nothing and may change between runs.
        if (a.Renderer->Material != b.Renderer->Material) {
            return a.Renderer->Material < b.Renderer->Material;
        }
        return a.Distance < b.Distance;
    });
    std::stable_sort(Transparent.begin(), Transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.Renderer->Material->Queue != b.Renderer->Material->Queue) {
            return a.Renderer->Material->Queue < b.Renderer->Material->Queue;
        }
        return a.Distance > b.Distance;
    });
}

} // namespace Taluma::Engine::Scene
