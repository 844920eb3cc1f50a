// A one-line text input: caret, selection, placeholder, a character limit and a digits-only
// mode. Typed text never parses tags. Attach() builds its parts under the node:
//   "Selection" (image), "Text" (label), "Placeholder" (label), "Caret" (image)
// and gives the node a clip, so long text scrolls to keep the caret in view.
#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/platform/event.h"
#include "engine/platform/input.h"
#include "engine/text/font.h"
#include "engine/ui/node_handle.h"

namespace Taluma::Engine::Ui {

class Node;

struct TextInputLook {
    std::shared_ptr<Text::Font> Font;
    float Size = 40;
    glm::vec4 Color{1, 1, 1, 1};
    glm::vec4 PlaceholderColor{1, 1, 1, 0.45f};
    glm::vec4 SelectionColor{0.25f, 0.84f, 0.78f, 0.35f};
    float Padding = 16; // left and right, canvas units
    // Text shorter than the box stands in its middle, as does the placeholder; longer text
    // scrolls as it does when left-aligned.
    bool Centered = false;
};

class TextInput {
public:
    std::string Placeholder;
    int CharacterLimit = 0; // characters; 0 for none
    bool DigitsOnly = false;
    Event<const std::string&> Changed;
    Event<const std::string&> Submitted;

    static TextInput& Attach(Node& node, const TextInputLook& look);
    // A new look for an attached input: its font, size, colours of text, placeholder and
    // selection, padding and alignment. The caret keeps its colour.
    void Restyle(Node& node, const TextInputLook& look);
    const TextInputLook& Look() const { return _look; }

    const std::string& Text() const { return _utf8; }
    // Replaces the text (filtered and cut like typing) without raising Changed.
    void SetText(std::string_view text);
    // Characters, not bytes.
    int Length() const { return static_cast<int>(_chars.size()); }
    int Caret() const { return _caret; }
    int SelectionBegin() const { return std::min(_anchor, _caret); }
    int SelectionEnd() const { return std::max(_anchor, _caret); }
    void Select(int from, int to);

    bool Focused() const { return _focused; }
    void SetFocused(bool focused);
    // Editing, from the tree's routing of the focused input.
    void Type(std::string_view utf8);
    void Press(Key key, bool shift);
    // Puts the caret at the character nearest a canvas point.
    void PlaceCaret(const Node& node, glm::vec2 canvas);

    // Copies the state into the parts; blink is the time for the caret's blinking.
    void Refresh(Node& node, double blinkTime);

private:
    void Insert(std::u32string_view chars);
    void EraseSelection();
    void Changed_();
    float XOf(int index) const;
    // Where the text's first character starts in the node, after scrolling or centring.
    float TextLeft(const Node& node) const;

    TextInputLook _look;
    std::u32string _chars;
    std::string _utf8;
    int _caret = 0;
    int _anchor = 0;
    bool _focused = false;
    double _blinkFrom = 0;
    float _scroll = 0;
};

} // namespace Taluma::Engine::Ui
