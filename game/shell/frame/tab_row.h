// The row of three tab buttons at the bottom of the safe area, Character, Map and City, with
// their badges; the open tab is lifted, lit and glowing.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

class TabRow {
public:
    static constexpr float Spacing = 356;
    static constexpr float OpenY = 104;
    static constexpr float RestY = 90;
    // The node names of the tabs, by ShellTab.
    static constexpr std::array<const char*, 3> Names = {"TabCharacter", "TabMap", "TabCity"};

    // A press on tab k runs open(k), heard as the shell's click.
    TabRow(const ShellKit& kit, Node& safe, std::function<void(ShellTab)> open);

    void Style(ShellTab open);
    // The badge of a tab; text is kept when empty.
    void Badge(ShellTab tab, bool shown, const std::string& text = {});
    bool BadgeShown(ShellTab tab) const;
    Node& Tab(ShellTab tab) const { return *_tabs[Index(tab)].Get(); }

private:
    static size_t Index(ShellTab t) { return static_cast<size_t>(t); }
    std::array<Engine::Ui::NodeHandle, 3> _tabs, _icons, _glows, _words, _badges;
};

} // namespace Taluma::Game::Shell
