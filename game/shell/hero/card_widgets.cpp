// Small building helpers of the hero cards.
#include "game/shell/hero/card_widgets.h"

#include <cmath>

#include "core/rules/numbers.h"
#include "engine/render/color.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Shell::CardWidgets {

// Building blocks shared by the hero pages: they create nodes through the shell's kit, and small
// setters change labels afterwards. The setters accept a null node or one without a label and then
// do nothing, so callers can pass a handle's result directly. Place and FitHeight work as a pair
// for stacked rows: measure first, then place with a running y.
CardParts LedgerCard(const ShellKit& kit, std::string name, Node& shell, glm::vec2 pos, glm::vec2 size,
                     std::function<void()> close) {
    Node& root = kit.Full(std::move(name), shell);
    root.AddImage().Color = Frame::CardBackdrop;
    ShellKit::Tap(root, std::move(close));
    Node& card = kit.Pic("Card", root, "ledger", Frame::Center, pos, size, true);
    ShellKit::KeepTaps(card);
    return {root, card};
}

void AboveAllButToasts(Node& root, const ShellContext& ctx) {
    root.SetAsLastSibling();
    if (Node* toasts = ctx.Layers.ToastLayer)
        toasts->SetAsLastSibling();
}

Node& Text(const ShellKit& kit, std::string name, Node& parent, const FontPtr& font, float size, Color color,
           glm::vec2 anchor, glm::vec2 pos, glm::vec2 box, Engine::Text::HAlign align) {
    // The name is moved into the kit call below, so a copy is kept for the search.
    const std::string key = name;
    kit.Text(std::move(name), parent, font, size, color, anchor, pos, box, align);
    // The label is the newest child of that name.
    const auto& children = parent.Children();
    // Searching from the back finds the label just made even if an older sibling has the same
    // name.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Name == key)
            return **it;
    return *parent.Child(key);
}

void SetText(Node* n, const std::string& text) {
    if (n && n->Label)
        n->Label->Text = text;
}

void SetColor(Node* n, Color c) {
    if (n && n->Label)
        n->Label->Color = c;
}

Color Ink(float alpha) {
    return Engine::Render::WithAlpha(Frame::Ink(), alpha);
}

void Place(Node& rt, float& y, float height, float gapAfter) {
    rt.Anchor(Frame::Top);
    // Positions grow upwards, hence the minus. With y = 100, height 60 and gap 10, the centre goes
    // to -130 and y becomes 170.
    rt.Pos = {rt.Pos.x, -(height / 2 + y)};
    y += height + gapAfter;
}

float FitHeight(Node& n, float width) {
    // Without a label the node keeps its size and adds no height.
    if (!n.Label)
        return 0;
    const float h = std::ceil(n.Label->PreferredHeight(width));
    n.Size = {width, h};
    return h;
}

Node& RoundButton(const ShellKit& kit, Node& parent, float x, float y, const std::string& glyph,
                  std::function<void()> onClick, float size) {
    Node& b = kit.Pic("Round" + glyph, parent, "brass_button", Frame::Center, {x, y}, {size, size});
    Kit::Press(b, std::move(onClick));
    // The glyph's size follows the button's: 84 × 0.56 = 47.04 gives 47.
    const float font = static_cast<float>(Core::Num::RoundHalfEven(size * 0.56));
    Text(kit, "Glyph", b, kit.Skin().Number, font, Frame::Ink(), Frame::Center, {0, 3},
         {size - 14, size - 24})
        .Label->Text = glyph;
    return b;
}

} // namespace Taluma::Game::Shell::CardWidgets
