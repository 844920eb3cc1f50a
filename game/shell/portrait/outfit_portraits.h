// The outfits' portraits for the wardrobe's cards and the character plates: each outfit's model,
// head and shoulders, lit as the game lights its figures on a clear ground, drawn once into a
// picture of its own and handed out as a sprite under the key the outfit catalog names for it.
#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/avatar/character_avatar.h"
#include "game/kit/ui_skin.h"

namespace Taluma::Engine::Scene {
class SceneRenderer;
class RenderTexture;
class Camera;
} // namespace Taluma::Engine::Scene

namespace Taluma::Game::Shell {

class OutfitPortraits {
public:
    // Pixels a side of each picture; the largest card shows one at 146 units.
    static constexpr int Side = 224;

    // Draws with a renderer of its own (made on the first drawing, under the window's GL context).
    explicit OutfitPortraits(const OutfitCatalog& catalog);
    ~OutfitPortraits();
    OutfitPortraits(const OutfitPortraits&) = delete;
    OutfitPortraits& operator=(const OutfitPortraits&) = delete;

    // The portrait of that sprite key, drawn on its first asking; null for a key no outfit names.
    Kit::SpritePtr Get(std::string_view key);
    // Draws every outfit's two portraits now, so that no screen waits for one.
    void DrawAll();
    // The picture behind a drawn portrait, for tests and captures; null before it is drawn.
    Engine::Scene::RenderTexture* Picture(std::string_view key) const;

    // Where the camera stands and looks for a figure whose head bone is at the point, facing +z:
    // before the face, a little to the figure's right, level with the eyes, framing the shoulders.
    static glm::vec3 CameraAt(const glm::vec3& head);
    static glm::vec3 LookAt(const glm::vec3& head);

    // Lets the skin find the portraits before its own catalogue.
    static void Serve(Kit::UiSkin& skin, std::shared_ptr<OutfitPortraits> portraits);

private:
    struct Drawn {
        std::shared_ptr<Engine::Scene::RenderTexture> Picture;
        Kit::SpritePtr Sprite;
    };
    struct Stage;

    bool Find(std::string_view key, std::string& id, bool& female) const;
    Drawn Draw(const std::string& key, const std::string& id, bool female);

    const OutfitCatalog& _catalog;
    std::unique_ptr<Stage> _stage;
    std::map<std::string, Drawn, std::less<>> _drawn;
};

} // namespace Taluma::Game::Shell
