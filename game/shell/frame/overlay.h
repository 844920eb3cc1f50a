// The base of the shell's modal cards: a paper card over a dark backdrop directly under the
// shell's root, with a title and a close seal, opening in 0.2 s. A tap on the backdrop closes
// it without a click; the seal closes it with one.
#pragma once

#include <string>

#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class Overlay : public ShellView {
public:
    // Builds the backdrop, the card, the title and the seal; the subclass builds its content
    // and then calls Close(), so every card starts hidden.
    Overlay(ShellContext& ctx, std::string name, float width, const std::string& title);

    // Raised to the front with the toasts above it, filled and seated; instant shows it fully
    // open at once. Plays "card".
    void Show(bool instant = false);

    Node& Card() const { return *_card.Get(); }
    Label& Heading() const { return *_heading.Get()->Label; }
    float Width() const { return _width; }

    static constexpr float SectionSize = 30;
    static constexpr const char* SectionHex = "8a5a1c";

protected:
    // Fills the card from the bound character; the card is seated again afterwards.
    virtual void Fill() = 0;
    // A section heading anchored at the card's top, reading text; the subclass places it.
    Node& Head(std::string name, float width, const std::string& text);
    // The element's place: x across, y units below the card's top edge.
    static void Place(Node& element, float x, float y) { element.Pos = {x, -y}; }

    void TickTimers(double dt) override;

private:
    void Refresh() final;
    static Engine::Ui::NodeHandle FindLabelNode(const Label& label, Node& card);

    Engine::Ui::NodeHandle _card;
    Engine::Ui::NodeHandle _heading;
    float _width;
    CardOpening _opening;
};

} // namespace Taluma::Game::Shell
