// A small arena kit of plain boxes whose sizes the tests choose.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/world.h"
#include "game/arena/arena_kit.h"

namespace Taluma::Game::Arena::Testing {

// Copying a TestKit copies only the pointer, so both share one ArenaKit: to add pieces to a
// variant alone, give it a new ArenaKit first.
struct TestKit {
    std::shared_ptr<Game::Arena::ArenaKit> Kit = std::make_shared<Game::Arena::ArenaKit>();

    TestKit() {
        Kit->Id = "test";
        Kit->Library = std::make_shared<Engine::Scene::World>();
    }
    // The new node belongs to the kit's library, and the list keeps only a pointer to it. The box
    // mesh is the same for every piece; w, d and h go only into the ArenaPiece.
    Engine::Scene::Node& Piece(std::vector<Game::Arena::Piece>& list, const std::string& name, float w,
                               float d, float h, Game::Arena::PieceKind kind = Game::Arena::PieceKind::Side) {
        Engine::Scene::Node& n = Kit->Library->Create(name);
        n.Add<Engine::Scene::MeshRenderer>().Mesh = Engine::Scene::Primitives::Box();
        auto& p = n.Add<Game::Arena::ArenaPiece>();
        p.Kind = kind;
        p.Width = w;
        p.Depth = d;
        p.Height = h;
        list.push_back(&n);
        return n;
    }
    void Lamp(std::vector<Game::Arena::Piece>& list, const std::string& name, Game::Arena::PieceKind kind) {
        auto& p = *Piece(list, name, 0.4f, 0.4f, 3, kind).Get<Game::Arena::ArenaPiece>();
        p.EmitsLight = true;
        // Level with the top of the 3 high piece.
        p.LightLocal = {0, 3, 0};
    }
};

} // namespace Taluma::Game::Arena::Testing
