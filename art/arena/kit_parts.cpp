// Piece templates, paints and grades for the kits.
#include "art/arena/kit_parts.h"

#include "art/arena/ground_maps.h"
#include "engine/scene/world.h"

namespace Taluma::Art::Arena {

using namespace Engine::Scene;

std::shared_ptr<Material> Paint(const char* name, float smoothness, float metallic) {
    auto m = std::make_shared<Material>();
    m->Name = name;
    m->Smoothness = smoothness;
    m->Metallic = metallic;
    m->TwoSided = true;
    return m;
}

std::shared_ptr<Material> Glass(const char* name, glm::vec3 glow) {
    auto m = std::make_shared<Material>();
    m->Name = name;
    // Adds its light by the painted alpha: the glass itself at full, its halo fading out, so the
    // glow is soft at its rim and never covers what stands behind it.
    m->BaseColor = {1, 0.85f, 0.6f, 1};
    m->Unlit = true;
    m->Blend = BlendMode::Additive;
    m->Emission = true;
    m->EmissionColor = glow * 2.2f;
    m->TwoSided = true;
    return m;
}

std::shared_ptr<Material> Ground(const char* name, std::shared_ptr<const Engine::Render::Image> map,
                                 float smoothness, glm::vec4 colour, float relief) {
    auto m = std::make_shared<Material>();
    m->Name = name;
    m->BaseMap = std::move(map);
    m->BaseColor = colour;
    m->Smoothness = smoothness;
    m->Relief = relief;
    return m;
}

Node& MakePiece(ArenaKit& kit, const std::string& name, std::shared_ptr<const Mesh> mesh,
                std::shared_ptr<const Material> material, const PieceSpec& spec) {
    if (!kit.Library) {
        kit.Library = std::make_shared<World>();
    }
    Node& n = kit.Library->Create(name);
    auto& r = n.Add<MeshRenderer>();
    r.Mesh = std::move(mesh);
    r.Material = std::move(material);
    auto& p = n.Add<ArenaPiece>();
    p.Kind = spec.Kind;
    p.Width = spec.Width;
    p.Depth = spec.Depth;
    p.Height = spec.Height;
    p.Overhang = spec.Overhang;
    p.FarMesh = spec.FarMesh;
    return n;
}

void AddLamp(Node& piece, std::shared_ptr<const Mesh> glass, std::shared_ptr<const Material> material,
             glm::vec3 lightAt, float intensity, float range) {
    Node& g = piece.Owner().Create("Glass", &piece);
    auto& r = g.Add<MeshRenderer>();
    r.Mesh = std::move(glass);
    r.Material = std::move(material);
    r.CastShadows = false;
    auto* p = piece.Get<ArenaPiece>();
    p->EmitsLight = true;
    p->LightLocal = lightAt;
    p->LightIntensity = intensity;
    p->LightRange = range;
}

void AddWindowGlow(Node& piece, std::shared_ptr<const Mesh> panes, std::shared_ptr<const Material> material) {
    Node& g = piece.Owner().Create("Windows", &piece);
    auto& r = g.Add<MeshRenderer>();
    r.Mesh = std::move(panes);
    r.Material = std::move(material);
    r.CastShadows = false;
}

std::shared_ptr<const PostProfile> Grade(float exposure, float contrast, float saturation, glm::vec3 filter,
                                         glm::vec3 lift, float bloom, float vignette) {
    auto p = std::make_shared<PostProfile>();
    p->Exposure = exposure;
    p->Contrast = contrast;
    p->Saturation = saturation;
    p->ColorFilter = filter;
    p->Lift = lift;
    p->BloomIntensity = bloom;
    // Only what is brighter than lit stone blooms, and it spreads a little: a lamp glows in a
    // tight soft halo about its glass instead of a wide blob, however near the camera it hangs.
    p->BloomThreshold = 1.4f;
    p->BloomScatter = 0.5f;
    p->VignetteIntensity = vignette;
    return p;
}

std::shared_ptr<const Material> DoorGlow() {
    static const std::shared_ptr<const Material> glow = [] {
        auto m = std::make_shared<Material>();
        m->Name = "Door_Glow";
        m->Unlit = true;
        return std::shared_ptr<const Material>(m);
    }();
    return glow;
}

std::shared_ptr<const Material> PoolMaterial() {
    static const std::shared_ptr<const Material> pool = [] {
        auto m = std::make_shared<Material>();
        m->Name = "Light_Pool";
        m->BaseMap = GroundMaps::PoolDisc();
        m->Blend = BlendMode::Additive;
        m->Unlit = true;
        // Lies 0.02 above the ground: without a bias it flickers into the slab at a distance.
        m->DepthBias = 2;
        return std::shared_ptr<const Material>(m);
    }();
    return pool;
}

} // namespace Taluma::Art::Arena
