// The outfit line-up, four dressed characters side by side with the armed one swinging a
// placeholder sabre, and the hero show, which dresses one model in the hunter's outfit.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/world.h"
#include "game/avatar/character_avatar.h"

namespace Taluma::Game::Dev {

class OutfitLabDemo : public Engine::Scene::ComponentOf<OutfitLabDemo> {
public:
    struct Row {
        std::string_view Outfit;
        bool Female;
        std::array<int, 4> Colors; // palette indices; -1 is the outfit's own colour
        bool Armed;
    };
    static constexpr std::array<Row, 4> Cast{{
        {"worker", false, {-1, -1, -1, -1}, false},
        {"worker", true, {120, 106, 21, 114}, false},
        {"hunter", true, {114, 131, 41, 114}, false},
        {"hunter", false, {-1, -1, -1, -1}, true},
    }};
    static constexpr float FirstSwing = 1.5f, Swing = 2.5f;

    const OutfitCatalog* Catalog = nullptr;

    // Places the four characters at x = −2.25, −0.75, 0.75, 2.25; now is the scene time.
    void Start(float now);
    // Swings the armed one's sabre every 2.5 s, the first 1.5 s after the start.
    void Update(float now);
    CharacterRig* Armed() const;
    int Swings() const { return _swings; }

    // A blade and a grip, without collision.
    static Engine::Scene::Node& PlaceholderSabre(Engine::Scene::World& world);

private:
    Engine::Scene::NodeHandle _armed;
    float _next = 0;
    int _swings = 0;
};

namespace HeroShow {
// Dresses the avatar on the node as the male hunter in the outfit's own colours, unturned.
void Start(Engine::Scene::Node& node, const OutfitCatalog& catalog);
} // namespace HeroShow

} // namespace Taluma::Game::Dev
