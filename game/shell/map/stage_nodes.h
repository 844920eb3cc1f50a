// The stage nodes and the dotted road of one region, built on the map's node layer.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>

#include "core/rules/game/character_state.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_context.h"

namespace Taluma::Game::Shell {

struct NodeView {
    int32_t Stage = 0;
    Engine::Ui::NodeHandle Root;
    Engine::Ui::NodeHandle Glow;
    float Size = 108;
    bool Next = false;
};

namespace StageNodes {
// One node at (x, y) of the node layer: an open one raises the stage, a locked one refuses.
NodeView Build(ShellContext& ctx, Node& layer, const Core::Game::CharacterState& c, int32_t stage,
               glm::vec2 at);
// The dotted road under parent, lit up to the last open node.
void Road(ShellContext& ctx, Node& parent, std::span<const glm::vec2> line, std::span<const glm::vec2> spots,
          int32_t lastOpen, glm::vec2 drawn);
} // namespace StageNodes

} // namespace Taluma::Game::Shell
