// Roots fading in over the frame's fade time: each gains dt / 0.15 of opacity a frame until
// it is whole; a root that is gone leaves the list.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "engine/ui/node_handle.h"

namespace Taluma::Game::Shell {

class Fades {
public:
    // Starts the node from clear; a node already fading is not listed twice.
    void Add(Engine::Ui::Node& root);
    void Tick(double dt);
    bool Fading(const Engine::Ui::Node& root) const;
    size_t Count() const { return _fading.size(); }

private:
    std::vector<Engine::Ui::NodeHandle> _fading;
};

} // namespace Taluma::Game::Shell
