// Rendering the hero's body and head pictures.
#include "game/shell/portrait/hero_portrait.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/animator.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/world.h"

namespace Taluma::Game::Shell {

using Engine::Scene::Node;

namespace {
// Draws the hero as it stands in the world into two textures, one of the body and one of the head,
// with a camera for each and two shared lights. Prepare takes the requests: it aims the cameras
// and marks what is due, and for the head it first compares the current look with the last one
// requested. Draw then renders what is due, with the lights on and the fog off only for that time.
// Prepare must therefore run before Draw in a frame. Textures, cameras and lights are made by
// Ready at the first request that needs them.
constexpr glm::vec3 Up{0, 1, 0};
// Cameras and lights share this one layer bit, which keeps the rest of the world out of the
// pictures.
constexpr Engine::Scene::LayerMask PortraitMask = 1u << HeroPortrait::Layer;

// Words of a look, compared exactly: a float by its bits, a pointer by its address.
struct LookWords {
    std::vector<std::uint64_t>& Out;
    void Add(std::uint64_t w) { Out.push_back(w); }
    void Add(const void* p) { Out.push_back(reinterpret_cast<std::uintptr_t>(p)); }
    // Comparing bits makes the test exact: the smallest change counts as a new look, and a NaN
    // equals itself, so it cannot force a redraw every frame.
    void Add(float f) { Out.push_back(std::bit_cast<std::uint32_t>(f)); }
    template <int N>
    void Add(const glm::vec<N, float>& v) {
        for (int i = 0; i < N; ++i)
            Add(v[i]);
    }
};
} // namespace

HeroPortrait::HeroPortrait(Engine::Scene::World& world, Engine::Scene::SceneRenderer& renderer)
    : _world(world), _renderer(renderer) {}

// The cameras and lights are children of the root and go with it. If no picture was ever requested
// the handle is empty and there is nothing to destroy. The world must still exist here.
HeroPortrait::~HeroPortrait() {
    if (Node* root = _root.Get())
        _world.Destroy(*root);
}

void HeroPortrait::SetLayer(Node& node, int layer) {
    node.Layer = layer;
    for (Node* child : node.Children())
        SetLayer(*child, layer);
}

// Drops the vertical part of the direction. A squared length of 0.01 or less, as for {0.05, 1, 0}
// with 0.0025, is too short to give a steady heading, so +Z is used instead.
glm::vec3 HeroPortrait::Facing(const glm::vec3& forward) {
    const glm::vec3 flat{forward.x, 0, forward.z};
    if (glm::dot(flat, flat) <= 0.01f)
        return {0, 0, 1};
    return glm::normalize(flat);
}

glm::vec3 HeroPortrait::HeadPoint(const glm::vec3& feet) const {
    if (Node* hero = _hero.Get()) {
        for (auto* animator : hero->GetInChildren<Engine::Scene::Animator>())
            if (Node* bone = animator->Owner()->FindDeep("Head"))
                return {feet.x, bone->Position().y + 0.09f, feet.z};
    }
    return feet + Up * 1.62f;
}

// Writes down what the head picture depends on as a flat list of words, so that comparing two
// lists tells whether to draw again. Whatever else comes to affect the picture must be added here,
// or the head would keep its old look. The hero's position is left out on purpose of the
// comparison: the camera moves along with the hero, so walking by itself asks for no new picture.
void HeroPortrait::HeadLook(const Node& hero, std::vector<std::uint64_t>& look) const {
    look.clear();
    LookWords w{look};
    w.Add(std::uint64_t{HeadSide});
    w.Add(Facing(hero.ForwardAxis()));
    w.Add(hero.LocalScale());
    const auto& env = _world.Environment;
    w.Add(env.AmbientSky);
    w.Add(env.AmbientEquator);
    w.Add(env.AmbientGround);
    hero.Walk(false, [&](const Node& n) {
        if (const auto* r = n.Get<Engine::Scene::MeshRenderer>(); r != nullptr && r->Enabled) {
            w.Add(&n);
            w.Add(r->Mesh.get());
            // The version catches a mesh whose contents changed while its address stayed the same.
            w.Add(r->Mesh ? r->Mesh->Version : 0);
            w.Add(r->Material.get());
            w.Add(r->Properties.Tint);
            w.Add(std::uint64_t{r->Properties.HasEmission});
            w.Add(r->Properties.Emission);
            for (const glm::vec4& dye : r->Properties.Dyes)
                w.Add(dye);
            w.Add(r->OutlineWidth);
            w.Add(r->OutlineColor);
        }
        if (const auto* a = n.Get<Engine::Scene::Animator>(); a != nullptr && a->Usable()) {
            // A state that stops at its end is drawn again there, in its last pose.
            const auto now = a->Current();
            w.Add(std::uint64_t{now.NameHash});
            // Tells the final pose apart from the last step before it, which may fall into the
            // same time slot below.
            w.Add(std::uint64_t{!now.Loop && now.NormalizedTime >= 1});
            // The pose moves the picture on PoseRate times a second, so the head stays alive
            // without being drawn every frame.
            const float played = now.Loop ? now.NormalizedTime : std::min(now.NormalizedTime, 1.0f);
            // Seconds played, cut into slots. With a PoseRate of 10, a 2 s state at 0.26 gives
            // floor(5.2) = 5, and the word stays 5 until the state reaches 0.3.
            w.Add(std::uint64_t(std::floor(played * now.Length * PoseRate)));
            w.Add(std::uint64_t{a->InTransition()});
        }
    });
}

// Runs once, from Prepare, so a hero who is never pictured costs no textures, cameras or lights.
void HeroPortrait::Ready() {
    _ready = true;
    _bodyTexture = std::make_shared<Engine::Scene::RenderTexture>(BodyWidth, BodyHeight);
    _headTexture = std::make_shared<Engine::Scene::RenderTexture>(HeadSide, HeadSide);
    Node& root = _world.Create("HeroPortrait");
    _root = root.Handle();
    const auto camera = [&](const char* name, const std::shared_ptr<Engine::Scene::RenderTexture>& target,
                            float fov) {
        Node& n = _world.Create(name, &root);
        auto& c = n.Add<Engine::Scene::Camera>();
        c.FieldOfView = fov;
        c.Near = 0.1f;
        c.Far = 20;
        c.Clear = Engine::Scene::ClearMode::Color;
        // Zero alpha leaves the area around the figure transparent, so the picture can lie over
        // any background.
        c.Background = {0, 0, 0, 0};
        c.CullingMask = PortraitMask;
        c.Target = target;
        c.PostProcessing = false;
        c.Enabled = false; // draws only when asked
        return n.Handle();
    };
    _body = camera("PortraitBody", _bodyTexture, 26);
    _head = camera("PortraitHead", _headTexture, 22);
    const auto light = [&](const char* name, float intensity, glm::vec3 color) {
        Node& n = _world.Create(name, &root);
        n.Layer = Layer;
        auto& l = n.Add<Engine::Scene::Light>();
        l.Type = Engine::Scene::LightType::Directional;
        l.Intensity = intensity;
        l.Color = color;
        l.Shadows = Engine::Scene::Shadows::None;
        l.CullingMask = PortraitMask;
        // Off except during Draw, which switches both lights on and off again.
        l.Enabled = false;
        return n.Handle();
    };
    _key = light("PortraitKey", 1.35f, {1, 0.86f, 0.68f});
    _fill = light("PortraitFill", 0.55f, {0.55f, 0.85f, 0.85f});
}

// Null until the first request has built the cameras; callers must check.
const Engine::Scene::Camera* HeroPortrait::BodyCamera() const {
    const Node* n = _body.Get();
    return n != nullptr ? n->Get<Engine::Scene::Camera>() : nullptr;
}

const Engine::Scene::Camera* HeroPortrait::HeadCamera() const {
    const Node* n = _head.Get();
    return n != nullptr ? n->Get<Engine::Scene::Camera>() : nullptr;
}

// For a front of +Z this gives +X. The result has unit length only if front is horizontal and of
// unit length, as Facing returns it.
glm::vec3 HeroPortrait::Side(const glm::vec3& front) {
    return glm::cross(Up, front);
}

// These lights are directional, so only their rotation counts and each looks at a point offset
// from its own place. The key shines from the front, from above and from the Side direction; the
// weaker fill comes from the front on the opposite side. Draw calls this before each picture,
// because the body's front is turned by Yaw and the head's is not.
void HeroPortrait::Light(const glm::vec3& front) {
    const glm::vec3 side = Side(front);
    Node& key = *_key.Get();
    Node& fill = *_fill.Get();
    key.LookAt(key.Position() + (front * -0.8f + side * -0.6f + Up * -0.7f), Up);
    fill.LookAt(fill.Position() + (side * 0.8f + front * -0.6f + Up * -0.2f), Up);
}

void HeroPortrait::Prepare(bool body, bool head) {
    Node* hero = _hero.Get();
    // Without a hero nothing is marked, so Draw has nothing new to do.
    if ((!body && !head) || hero == nullptr)
        return;
    // The look is taken into a list kept from frame to frame, so asking allocates nothing.
    std::vector<std::uint64_t>& look = _lookNow;
    if (head) {
        HeadLook(*hero, look);
        // The head is dropped from the request when its look matches the last one. A body request
        // is not compared and is always carried out.
        head = !_ready || look != _headLook;
    }
    if (!body && !head)
        return;
    if (!_ready)
        Ready();
    const glm::vec3 facing = Facing(hero->ForwardAxis());
    const glm::vec3 feet = hero->Position();
    if (body) {
        const float yaw = glm::radians(Yaw);
        // facing turned by Yaw about world up.
        const glm::vec3 turned{facing.x * std::cos(yaw) + facing.z * std::sin(yaw), 0,
                               -facing.x * std::sin(yaw) + facing.z * std::cos(yaw)};
        const glm::vec3 target = feet + Up * 0.92f;
        Node& cam = *_body.Get();
        // The camera stands 4.6 in front of the turned hero, slightly to the side and above, and
        // aims at a point 0.92 over the feet.
        cam.SetPosition(target + turned * 4.6f + Side(turned) * 0.35f + Up * 0.25f);
        cam.LookAt(target, Up);
        // The feet are known from the aimed camera, so the tab places the figure in this same
        // update, before the picture is drawn.
        const glm::vec3 v = cam.Get<Engine::Scene::Camera>()->WorldToViewport(
            feet, static_cast<float>(BodyWidth) / BodyHeight);
        _feetViewport = {v.x, v.y};
        _bodyFront = turned;
        _bodyDue = true;
    }
    if (head) {
        // The swap stores the new look and hands the old list back as scratch space, so both keep
        // their memory. After it, look holds the outdated words, which HeadLook clears on its next
        // run.
        std::swap(_headLook, look);
        const glm::vec3 point = HeadPoint(feet);
        Node& cam = *_head.Get();
        cam.SetPosition(point + facing * 1.15f + Side(facing) * 0.25f + Up * 0.05f);
        cam.LookAt(point, Up);
        _headFront = facing;
        _headDue = true;
    }
}

void HeroPortrait::Draw() {
    if (!Pending())
        return;
    const bool body = _bodyDue;
    const bool head = _headDue;
    // Cleared before anything can return, so one request leads to at most one attempt to draw.
    _bodyDue = _headDue = false;
    Node* hero = _hero.Get();
    if (hero == nullptr || !_ready) {
        // The look asked for was never drawn: the next request draws whatever it is.
        RefreshHead();
        return;
    }
    // Parts put on the hero later (a new outfit, a held weapon) join the picture at once.
    SetLayer(*hero, Layer);
    auto& fog = _world.Environment.Fog;
    // The fog belongs to the whole world, so its earlier state is kept and put back after the
    // pictures.
    const bool fogWas = fog.Enabled;
    fog.Enabled = false;
    auto* fill = _fill.Get()->Get<Engine::Scene::Light>();
    auto* key = _key.Get()->Get<Engine::Scene::Light>();
    fill->Enabled = true;
    key->Enabled = true;
    // Restoring in a destructor covers each way out of the function, an exception from the
    // renderer included; the lights and fog cannot stay switched for the world's own picture.
    struct Restore {
        Engine::Scene::Light* Fill;
        Engine::Scene::Light* Key;
        Engine::Scene::Fog& Fog;
        bool Was;
        ~Restore() {
            Fill->Enabled = false;
            Key->Enabled = false;
            Fog.Enabled = Was;
        }
    } restore{fill, key, fog, fogWas};

    if (body) {
        // The body and head may both be due in one call, so the lights are aimed anew for each.
        Light(_bodyFront);
        _renderer.Render(_world, *_body.Get()->Get<Engine::Scene::Camera>());
    }
    if (head) {
        ++_headDraws;
        Light(_headFront);
        _renderer.Render(_world, *_head.Get()->Get<Engine::Scene::Camera>());
    }
}

} // namespace Taluma::Game::Shell
