// The hero's two live pictures: the full figure for the Character tab and the head for the top
// bar, drawn on request from the scene's hero model by two cameras and two lights of their own
// that see only the portrait layer. It also tells where the feet fall in the body picture.
//
// The shell asks for the pictures in its update (Prepare: what to draw, the cameras aimed, the
// feet placed) and the game draws them in its draw phase (Draw), before the interface that
// shows them, so a frame that is only stepped does no GL work for them.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace Taluma::Engine::Scene {
class World;
class SceneRenderer;
class RenderTexture;
class Camera;
class Light;
} // namespace Taluma::Engine::Scene

namespace Taluma::Game::Shell {

class HeroPortrait {
public:
    // The layer only the portrait cameras see; the fight's camera draws every layer, this one too.
    static constexpr int Layer = 8;
    static constexpr int BodyWidth = 720, BodyHeight = 1080, HeadSide = 256;
    // Head pictures a second at most while the hero's animation plays.
    static constexpr float PoseRate = 12;

    HeroPortrait(Engine::Scene::World& world, Engine::Scene::SceneRenderer& renderer);
    ~HeroPortrait();
    HeroPortrait(const HeroPortrait&) = delete;
    HeroPortrait& operator=(const HeroPortrait&) = delete;

    void SetHero(Engine::Scene::Node* hero) {
        _hero = hero != nullptr ? hero->Handle() : Engine::Scene::NodeHandle{};
    }
    Engine::Scene::Node* Hero() const { return _hero.Get(); }
    // Asks for the body picture and/or the head picture; nothing without a hero. The head is
    // asked for again only when its look has changed since the last time (see HeadLook). The
    // cameras are aimed and the feet placed at once; the textures exist from the first call.
    void Prepare(bool body, bool head);
    // Draws what was asked for since the last Draw; nothing when nothing was. Leaves the last
    // picture's target bound.
    void Draw();
    // Prepare, then Draw.
    void Render(bool body, bool head) {
        Prepare(body, head);
        Draw();
    }
    // Pictures asked for and not yet drawn, and the cameras that will draw them.
    bool Pending() const { return _bodyDue || _headDue; }
    bool BodyDue() const { return _bodyDue; }
    bool HeadDue() const { return _headDue; }
    const Engine::Scene::Camera* BodyCamera() const;
    const Engine::Scene::Camera* HeadCamera() const;
    // The next head request draws, whatever the look.
    void RefreshHead() { _headLook.clear(); }
    // Head pictures drawn so far.
    int HeadDraws() const { return _headDraws; }

    // None before the first render.
    const std::shared_ptr<Engine::Scene::RenderTexture>& Body() const { return _bodyTexture; }
    const std::shared_ptr<Engine::Scene::RenderTexture>& Head() const { return _headTexture; }
    // The feet in the last body picture, 0..1 from its lower left; (0.5, 0.06) before it.
    glm::vec2 FeetViewport() const { return _feetViewport; }
    // The body camera's turn around the hero, degrees; the head view is never turned.
    float Yaw = 0;

    static void SetLayer(Engine::Scene::Node& node, int layer);
    // The facing used for a hero forward: its horizontal part, or world forward when that is
    // almost nothing.
    static glm::vec3 Facing(const glm::vec3& forward);
    // The point the head camera looks at: above the head bone, else 1.62 above the feet.
    glm::vec3 HeadPoint(const glm::vec3& feet) const;

private:
    // What the head picture shows, as words to compare: each part the hero wears (its mesh and
    // version, material and per-renderer look), the way the hero faces, the scene's ambient light,
    // the animation state it stands in, the pose within it counted PoseRate times a second, and
    // the picture's size.
    void HeadLook(const Engine::Scene::Node& hero, std::vector<std::uint64_t>& look) const;
    void Ready();
    // The side direction of a view from the front.
    static glm::vec3 Side(const glm::vec3& front);
    // Aims the two lights for a view from the front.
    void Light(const glm::vec3& front);

    Engine::Scene::World& _world;
    Engine::Scene::SceneRenderer& _renderer;
    Engine::Scene::NodeHandle _hero, _root, _body, _head, _key, _fill;
    std::shared_ptr<Engine::Scene::RenderTexture> _bodyTexture, _headTexture;
    glm::vec2 _feetViewport{0.5f, 0.06f};
    // Where each camera looks from, for its lights when it draws.
    glm::vec3 _bodyFront{0, 0, 1}, _headFront{0, 0, 1};
    bool _ready = false;
    bool _bodyDue = false, _headDue = false;
    std::vector<std::uint64_t> _headLook;
    std::vector<std::uint64_t> _lookNow;
    int _headDraws = 0;
};

} // namespace Taluma::Game::Shell
