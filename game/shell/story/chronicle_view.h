// The chronicle: a modal card of the hero's lifetime figures in two columns of three sections,
// the note on who keeps them, and the way to the hunter's atlas; and its button on the
// Character tab.
#pragma once

#include <array>
#include <vector>

#include "game/shell/frame/overlay.h"
#include "game/shell/story/chronicle_lines.h"

namespace Taluma::Game::Shell {

class ChronicleView : public Overlay {
public:
    static constexpr float Column = 410;
    static constexpr float Gap = 40;
    static constexpr float Row = 40;
    static constexpr float HeadRow = 50;
    static constexpr int MaxHeads = 3;
    static constexpr int Rows = 17; // the longer column's lines

    explicit ChronicleView(ShellContext& ctx);
    // The button on the Character tab's interface layer.
    void BuildButton(Node& charUi);

protected:
    void Fill() override;

private:
    float Lay(size_t column, const std::vector<ChronicleLines::Section>& sections, float top);

    Label* _sub = nullptr;
    Label* _note = nullptr;
    Engine::Ui::NodeHandle _atlas;
    std::array<std::array<Engine::Ui::NodeHandle, MaxHeads>, 2> _heads;
    std::array<std::array<Engine::Ui::NodeHandle, Rows>, 2> _names;
    std::array<std::array<Engine::Ui::NodeHandle, Rows>, 2> _values;
};

} // namespace Taluma::Game::Shell
