// The help card: nine short rules of the game, each with its icon.
#pragma once

#include <array>

#include "game/shell/frame/overlay.h"

namespace Taluma::Game::Shell {

class HelpView : public Overlay {
public:
    struct Topic {
        const char* Icon;
        const char* Title;
        const char* Text;
    };
    static const std::array<Topic, 9>& Topics();
    static constexpr float CardWidth = 960;
    static constexpr float TextWidth = 700;
    static constexpr float IconSize = 72;

    explicit HelpView(ShellContext& ctx);

protected:
    void Fill() override;

private:
    bool _laid = false;
};

} // namespace Taluma::Game::Shell
