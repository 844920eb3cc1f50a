// Editing a one-line input and showing its caret, selection and placeholder.
#include "engine/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/system.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_tree.h"

namespace Taluma::Engine::Ui {

using Text::DecodeUtf8;
using Text::EncodeUtf8;

namespace {

// Edits a line of code points and mirrors it onto child nodes found by name. Typing and key
// presses change the characters, caret and anchor, and the UTF-8 copy is rebuilt with each edit of
// the characters; Changed is raised once per call, if the text differs at the end. The nodes are
// not touched by editing: Refresh has to run afterwards to scroll, place the parts and blink the
// caret. A negative blink start, left by caret moves and focus changes, asks Refresh to begin a
// new blink with the caret lit.
constexpr double BlinkPeriod = 1.0;

// Reuses a direct child of that name, so attaching twice makes no duplicates and a part that
// already exists is kept.
Node& Part(Node& node, const char* name) {
    if (Node* n = node.Child(name)) {
        return *n;
    }
    return node.Tree().Create(name, node);
}

} // namespace

TextInput& TextInput::Attach(Node& node, const TextInputLook& look) {
    if (!node.Input) {
        node.Input = std::make_unique<TextInput>();
    }
    TextInput& input = *node.Input;
    if (!node.Clip) {
        node.Clip = std::make_unique<Ui::Clip>();
    }
    Node& selection = Part(node, "Selection");
    selection.AddImage();
    selection.Active = false;
    for (const char* name : {"Text", "Placeholder"}) {
        Node& text = Part(node, name);
        text.AnchorMin = {0, 0};
        text.AnchorMax = {0, 1};
        text.Pivot = {0, 0.5f};
        // Far wider than ordinary input, so the text's box does not limit the line; the node's
        // clip does the cutting. The zero height adds nothing to the anchors' full height.
        text.Size = {100000, 0};
        // Always left-aligned in its wide box: centring is done by placing the box, so the
        // caret's arithmetic holds either way.
        Label& label = text.AddLabel();
        label.Style.Align = Text::HAlign::Left;
        label.Style.Rich = false;
    }
    Node& caret = Part(node, "Caret");
    caret.AddImage().Color = look.Color;
    caret.Active = false;
    // Must follow the creation of the parts, as it looks them up by name and skips those it does
    // not find.
    input.Restyle(node, look);
    Handlers& h = node.AddHandlers();
    const NodeHandle self = node.Handle();
    h.Click = [self](const PointerEvent& e) {
        if (Node* n = self.Get(); n != nullptr && n->Input) {
            n->Tree().Focus(*n);
            n->Input->PlaceCaret(*n, e.Position);
        }
    };
    return input;
}

void TextInput::Restyle(Node& node, const TextInputLook& look) {
    _look = look;
    if (Node* selection = node.Child("Selection"); selection != nullptr && selection->Image) {
        selection->Image->Color = look.SelectionColor;
    }
    for (const char* name : {"Text", "Placeholder"}) {
        if (Node* text = node.Child(name); text != nullptr && text->Label) {
            text->Label->Style.Font = look.Font;
            text->Label->Style.Size = look.Size;
            text->Label->Color = std::string_view(name) == "Text" ? look.Color : look.PlaceholderColor;
        }
    }
}

void TextInput::SetText(std::string_view text) {
    _chars.clear();
    // Insert uses the caret as an offset into the characters, so it must be zero once they are
    // cleared. Going through Insert applies the same filters and limit as typing, but raises no
    // Changed.
    _caret = _anchor = 0;
    Insert(DecodeUtf8(text));
    _caret = _anchor = Length();
}

void TextInput::Select(int from, int to) {
    // The anchor is the fixed end and the caret the moving one, so from may be larger than to for
    // a selection made backwards.
    _anchor = std::clamp(from, 0, Length());
    _caret = std::clamp(to, 0, Length());
}

void TextInput::SetFocused(bool focused) {
    _focused = focused;
    _blinkFrom = -1;
}

// Puts the accepted characters at the caret and leaves no selection. It does not remove selected
// text, so Type erases that first, which also frees room under the limit.
void TextInput::Insert(std::u32string_view chars) {
    std::u32string keep;
    for (char32_t c : chars) {
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) {
            continue; // control characters, line breaks among them
        }
        if (DigitsOnly && (c < U'0' || c > U'9')) {
            continue;
        }
        keep.push_back(c);
    }
    // The limit counts code points, not bytes, and zero or less means none. With a limit of 10 and
    // 8 present, a paste of 5 keeps its first 2.
    if (CharacterLimit > 0) {
        const int room = std::max(0, CharacterLimit - Length());
        if (static_cast<int>(keep.size()) > room) {
            keep.resize(static_cast<std::size_t>(room));
        }
    }
    _chars.insert(static_cast<std::size_t>(_caret), keep);
    _caret += static_cast<int>(keep.size());
    _anchor = _caret;
    _utf8 = EncodeUtf8(_chars);
}

// With caret and anchor together the range is empty and nothing is removed.
void TextInput::EraseSelection() {
    const int from = SelectionBegin(), to = SelectionEnd();
    _chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    _caret = _anchor = from;
    _utf8 = EncodeUtf8(_chars);
}

void TextInput::Changed_() {
    _blinkFrom = -1;
    // A listener may call SetText, which rewrites the member while later listeners still read the
    // argument; the copy stays as it was.
    const std::string copy = _utf8;
    Changed.Raise(copy);
}

void TextInput::Type(std::string_view utf8) {
    const std::string before = _utf8;
    if (SelectionBegin() != SelectionEnd()) {
        EraseSelection();
    }
    Insert(DecodeUtf8(utf8));
    // Comparing whole texts means that input filtered out entirely, or a selection replaced by the
    // same characters, raises nothing.
    if (_utf8 != before) {
        Changed_();
    }
}

void TextInput::Press(Key key, bool shift) {
    const std::string before = _utf8;
    const bool selected = SelectionBegin() != SelectionEnd();
    auto move = [&](int to) {
        _caret = std::clamp(to, 0, Length());
        // With shift the anchor stays behind, so the selection stretches from it to the caret.
        if (!shift) {
            _anchor = _caret;
        }
        _blinkFrom = -1;
    };
    switch (key) {
    case Key::Left:
        // Without shift, an arrow first collapses the selection to its edge: with 2 to 5 selected,
        // Left goes to 2 and Right to 5.
        move(selected && !shift ? SelectionBegin() : _caret - 1);
        break;
    case Key::Right:
        move(selected && !shift ? SelectionEnd() : _caret + 1);
        break;
    case Key::Home:
        move(0);
        break;
    case Key::End:
        move(Length());
        break;
    case Key::Backspace:
        // Selecting the one character before the caret lets the same erase serve both cases; at
        // the start of the text nothing gets selected and nothing is erased.
        if (!selected && _caret > 0) {
            _anchor = _caret - 1;
        }
        EraseSelection();
        break;
    case Key::Delete:
        if (!selected && _caret < Length()) {
            _anchor = _caret + 1;
        }
        EraseSelection();
        break;
    case Key::SelectAll:
        _anchor = 0;
        _caret = Length();
        break;
    case Key::Copy:
    case Key::Cut:
        if (selected) {
            System::SetClipboardText(EncodeUtf8(std::u32string_view(_chars).substr(
                static_cast<std::size_t>(SelectionBegin()),
                static_cast<std::size_t>(SelectionEnd() - SelectionBegin()))));
            if (key == Key::Cut) {
                EraseSelection();
            }
        }
        break;
    case Key::Enter: {
        const std::string copy = _utf8;
        Submitted.Raise(copy);
        break;
    }
    default:
        break;
    }
    if (_utf8 != before) {
        Changed_();
    }
}

float TextInput::XOf(int index) const {
    if (!_look.Font || index <= 0) {
        return 0;
    }
    Text::TextStyle style;
    style.Font = _look.Font;
    style.Size = _look.Size;
    style.Rich = false;
    // Trailing spaces count here, unlike in the widest-line measure.
    const std::string prefix =
        EncodeUtf8(std::u32string_view(_chars).substr(0, static_cast<std::size_t>(index))) + "|";
    return Text::PreferredWidth(prefix, style) - Text::PreferredWidth("|", style);
}

float TextInput::TextLeft(const Node& node) const {
    const float width = node.LocalRect().Size().x - 2 * _look.Padding;
    if (!_look.Centered) {
        return _look.Padding - _scroll;
    }
    // An empty input starts where its placeholder does, so the caret stands before the hint
    // rather than across it.
    float full = XOf(Length());
    if (_chars.empty() && !Placeholder.empty()) {
        Text::TextStyle style;
        style.Font = _look.Font;
        style.Size = _look.Size;
        style.Rich = false;
        full = Text::PreferredWidth(Placeholder, style);
    }
    if (full < width) {
        // Text 80 wide in a space of 200 with padding 10 starts at 10 + 120 / 2 = 70. Text that
        // does not fit falls through to the scrolled placement.
        return _look.Padding + (width - full) / 2;
    }
    return _look.Padding - _scroll;
}

void TextInput::PlaceCaret(const Node& node, glm::vec2 canvas) {
    // The point is measured from the text's left edge, the same origin as XOf, so scrolling and
    // centring are already accounted for.
    const float x = node.FromCanvasPoint(canvas).x - node.LocalRect().Min.x - TextLeft(node);
    int best = 0;
    float bestDistance = std::abs(x);
    for (int i = 1; i <= Length(); ++i) {
        const float d = std::abs(XOf(i) - x);
        // Position 0 is the starting candidate, and the strict comparison gives a tie to the
        // earlier position.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    _caret = _anchor = best;
    _blinkFrom = -1;
}

void TextInput::Refresh(Node& node, double time) {
    if (_blinkFrom < 0) {
        _blinkFrom = time;
    }
    const Rect2 rect = node.LocalRect();
    const float width = rect.Size().x - 2 * _look.Padding;
    const float caretX = XOf(_caret);
    // Scroll so the caret stays in view.
    if (caretX - _scroll > width) {
        // With a width of 100 and the caret at 130 the scroll becomes 30, just enough to put the
        // caret at the right edge.
        _scroll = caretX - width;
    } else if (caretX - _scroll < 0) {
        _scroll = caretX;
    }
    // Once text has been deleted the old scroll may be too large: at a length of 110 and a width
    // of 100 it drops from 30 to 10, leaving no empty space on the right.
    _scroll = std::max(0.0f, std::min(_scroll, std::max(0.0f, XOf(Length()) - width)));
    // TextLeft reads the scroll, so it must come after the scroll has settled; the text, caret and
    // selection all share this edge.
    const float left = TextLeft(node);

    Node* text = node.Child("Text");
    Node* placeholder = node.Child("Placeholder");
    Node* caret = node.Child("Caret");
    Node* selection = node.Child("Selection");
    if (text != nullptr) {
        text->Label->Text = _utf8;
        text->Pos = {left, 0};
    }
    if (placeholder != nullptr) {
        placeholder->Label->Text = Placeholder;
        placeholder->Pos = {_chars.empty() ? left : _look.Padding, 0};
        placeholder->Active = _chars.empty();
    }
    const float height = _look.Size * 1.1f;
    if (caret != nullptr) {
        // Lit for the first half of each period, so a fresh blink start shows the caret at once.
        const bool on = _focused && std::fmod(time - _blinkFrom, BlinkPeriod) < BlinkPeriod / 2;
        // A selection replaces the caret, so the two are not shown together.
        caret->Active = on && SelectionBegin() == SelectionEnd();
        caret->Anchor({0, 0.5f});
        caret->Pivot = {0.5f, 0.5f};
        caret->Size = {std::max(2.0f, _look.Size * 0.06f), height};
        caret->Pos = {left + caretX, 0};
    }
    if (selection != nullptr) {
        const float a = XOf(SelectionBegin()), b = XOf(SelectionEnd());
        selection->Active = _focused && b > a;
        selection->Anchor({0, 0.5f});
        selection->Pivot = {0, 0.5f};
        selection->Size = {b - a, height};
        selection->Pos = {left + a, 0};
    }
}

} // namespace Taluma::Engine::Ui
