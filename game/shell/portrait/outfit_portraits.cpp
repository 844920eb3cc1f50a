// Drawing the outfits' portraits from their models.
#include "game/shell/portrait/outfit_portraits.h"

#include "engine/render/sprite.h"
#include "engine/scene/animator.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/world.h"

namespace Taluma::Game::Shell {

using namespace Engine::Scene;

// A small world of its own: the camera and the three lights of the game's look (a warm key from
// the upper left, an amber lamp low at the side, a teal rim from behind), with no fog and no ground.
struct OutfitPortraits::Stage {
    World Scene;
    Camera* Eye = nullptr;
    std::unique_ptr<SceneRenderer> Renderer;

    Stage() {
        Scene.Environment.Fog.Enabled = false;
        Scene.Environment.AmbientSky = {0.28f, 0.29f, 0.34f};
        Scene.Environment.AmbientEquator = {0.2f, 0.18f, 0.17f};
        Scene.Environment.AmbientGround = {0.12f, 0.1f, 0.09f};
        AddSun(Scene, "Key", 38, 225, {1, 0.9f, 0.76f}, 1.25f, Shadows::None);
        AddLamp(Scene, "Lamp", {-1.2f, 1.3f, 1.4f}, {1, 0.66f, 0.36f}, 1.3f, 6);
        AddLamp(Scene, "Rim", {0.9f, 2.0f, -1.4f}, {0.25f, 0.84f, 0.78f}, 4.0f, 6);
        Node& cam = Scene.Create("PortraitCamera");
        Eye = &cam.Add<Camera>();
        Eye->FieldOfView = 24;
        Eye->Near = 0.1f;
        Eye->Far = 10;
        Eye->Background = {0, 0, 0, 0};
        // Post-processing would fill the clear ground; the rim of every figure is its outline.
        Eye->PostProcessing = false;
    }
};

OutfitPortraits::OutfitPortraits(const OutfitCatalog& catalog) : _catalog(catalog) {}

OutfitPortraits::~OutfitPortraits() = default;

glm::vec3 OutfitPortraits::CameraAt(const glm::vec3& head) {
    return head + glm::vec3(0.2f, 0.06f, 1.42f);
}

glm::vec3 OutfitPortraits::LookAt(const glm::vec3& head) {
    // The head sits in the upper part of the picture, the shoulders and the top of the chest below.
    return head + glm::vec3(0, 0.07f, 0);
}

bool OutfitPortraits::Find(std::string_view key, std::string& id, bool& female) const {
    for (const OutfitCatalog::Entry& e : _catalog.Entries) {
        if (!e.PortraitMale.empty() && key == e.PortraitMale && e.Male) {
            id = e.Id;
            female = false;
            return true;
        }
        if (!e.PortraitFemale.empty() && key == e.PortraitFemale && e.Female) {
            id = e.Id;
            female = true;
            return true;
        }
    }
    return false;
}

OutfitPortraits::Drawn OutfitPortraits::Draw(const std::string& key, const std::string& id, bool female) {
    if (!_stage) {
        _stage = std::make_unique<Stage>();
    }
    Stage& st = *_stage;
    if (!st.Renderer) {
        st.Renderer = std::make_unique<SceneRenderer>();
    }
    auto figure = _catalog.Model(id, female);
    Node& hero = figure->Spawn(st.Scene, key);
    // Standing at ease, as the wardrobe shows him: the first moment of the idle.
    if (auto* animator = hero.Get<Animator>()) {
        animator->Play("Idle", 0);
    }
    st.Scene.Step(0);
    Node* head = hero.FindDeep("Head");
    glm::vec3 at = head ? head->Position() : glm::vec3(0, 1.6f, 0);
    Drawn d;
    d.Picture = std::make_shared<RenderTexture>(Side, Side);
    st.Eye->Target = d.Picture;
    Node& cam = *st.Eye->Owner();
    cam.SetPosition(CameraAt(at));
    cam.LookAt(LookAt(at));
    st.Renderer->Render(st.Scene, *st.Eye);
    st.Eye->Target = nullptr;
    st.Scene.DestroyNow(hero);
    d.Sprite = Engine::Render::Sprite::OfTarget(d.Picture->Target(), key);
    return d;
}

Kit::SpritePtr OutfitPortraits::Get(std::string_view key) {
    if (auto it = _drawn.find(key); it != _drawn.end()) {
        return it->second.Sprite;
    }
    std::string id;
    bool female = false;
    if (!Find(key, id, female)) {
        return nullptr;
    }
    Drawn d = Draw(std::string(key), id, female);
    Kit::SpritePtr sprite = d.Sprite;
    _drawn.emplace(std::string(key), std::move(d));
    return sprite;
}

void OutfitPortraits::DrawAll() {
    for (const OutfitCatalog::Entry& e : _catalog.Entries) {
        for (const std::string& key : {e.PortraitMale, e.PortraitFemale}) {
            if (!key.empty()) {
                Get(key);
            }
        }
    }
    // The pictures stay; the figures' meshes the renderer uploaded for them need not.
    _stage.reset();
}

RenderTexture* OutfitPortraits::Picture(std::string_view key) const {
    auto it = _drawn.find(key);
    return it == _drawn.end() ? nullptr : it->second.Picture.get();
}

void OutfitPortraits::Serve(Kit::UiSkin& skin, std::shared_ptr<OutfitPortraits> portraits) {
    Kit::SpriteCatalog next = std::move(skin.Catalog);
    skin.Catalog = [portraits = std::move(portraits), next = std::move(next)](std::string_view key) {
        if (Kit::SpritePtr s = portraits->Get(key)) {
            return s;
        }
        return next ? next(key) : Kit::SpritePtr{};
    };
}

} // namespace Taluma::Game::Shell
