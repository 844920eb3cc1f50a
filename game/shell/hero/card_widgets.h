// Small building helpers of the hero cards over the shell's kit: a label whose node is kept,
// ink at an alpha, placing a top-anchored row on a card, and the round brass button.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_tree.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell::CardWidgets {

// A card that is not an overlay: a root over the whole shell with the dark backdrop that
// closes it on a tap, holding a sliced "ledger" card that keeps its own taps.
struct CardParts {
    Node& Root;
    Node& Card;
};
CardParts LedgerCard(const ShellKit& kit, std::string name, Node& shell, glm::vec2 pos, glm::vec2 size,
                     std::function<void()> close);

// Puts a shown card last under its parent and the toast layer after it, so toasts stay above.
void AboveAllButToasts(Node& root, const ShellContext& ctx);

// The kit's label, returning its node.
Node& Text(const ShellKit& kit, std::string name, Node& parent, const FontPtr& font, float size, Color color,
           glm::vec2 anchor, glm::vec2 pos, glm::vec2 box,
           Engine::Text::HAlign align = Engine::Text::HAlign::Center);
void SetText(Node* n, const std::string& text);
void SetColor(Node* n, Color c);
Color Ink(float alpha);

// Puts a top-anchored element's centre height / 2 + y below its parent's top edge (x kept),
// then advances y by height + gapAfter.
void Place(Node& rt, float& y, float height, float gapAfter);
// The preferred height of a wrapping label at a width, rounded up; the label takes that box.
float FitHeight(Node& n, float width);

// A round "brass_button" of size × size at (x, y) from the parent's centre, pressed with the
// shared press, carrying a centred glyph in ink.
Node& RoundButton(const ShellKit& kit, Node& parent, float x, float y, const std::string& glyph,
                  std::function<void()> onClick, float size);

} // namespace Taluma::Game::Shell::CardWidgets
