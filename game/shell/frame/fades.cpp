// Fade-ins of pages and tab layers.
#include "game/shell/frame/fades.h"

#include <algorithm>

#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell {

void Fades::Add(Engine::Ui::Node& root) {
    root.Opacity = 0;
    if (!Fading(root)) {
        _fading.push_back(root.Handle());
    }
}

void Fades::Tick(double dt) {
    // Walked from the end, so that leaving the list keeps the indices ahead valid.
    for (size_t i = _fading.size(); i-- > 0;) {
        Engine::Ui::Node* n = _fading[i].Get();
        if (n != nullptr) {
            n->Opacity = std::min(1.0f, n->Opacity + static_cast<float>(dt / Frame::FadeSeconds));
        }
        if (n == nullptr || n->Opacity >= 1) {
            _fading.erase(_fading.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool Fades::Fading(const Engine::Ui::Node& root) const {
    return std::any_of(_fading.begin(), _fading.end(), [&](const auto& h) { return h == root.Handle(); });
}

} // namespace Taluma::Game::Shell
