// The shell's widgets: boxes, pictures, labels, bars, the button family and the text input.
#include "game/shell/frame/shell_kit.h"

#include <algorithm>

#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/polish_text.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Shell {

namespace {

using Engine::Render::WithAlpha;
using Engine::Ui::ImageType;
using Frame::Center;

// The greyed look of a button and of its word.
constexpr Color OffTint{0.62f, 0.58f, 0.56f, 0.85f};
constexpr float OffWord = 0.42f;

// Searches depth first in child order and never tests the node itself. In a Choice with an icon it
// passes the Icon, which has no label, and finds Word. Enable and WordOf rely on the word being
// the first label in the button.
Node* FirstLabelNode(Node& node) {
    for (Node* c : node.Children()) {
        if (c->Label) {
            return c;
        }
        if (Node* deeper = FirstLabelNode(*c)) {
            return deeper;
        }
    }
    return nullptr;
}

} // namespace

// Both anchors are the same point, so size is the real size and pos leads from that point to the
// box's centre.
Node& ShellKit::Box(std::string name, Node& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) const {
    return Kit::Rect(std::move(name), parent, anchor, anchor, Center, pos, size);
}

// The anchors span the parent, so Size is a difference from the parent's size: zero fills it and
// follows its changes.
Node& ShellKit::Full(std::string name, Node& parent) const {
    return Kit::Rect(std::move(name), parent, {0, 0}, {1, 1}, Center, {0, 0}, {0, 0});
}

Node& ShellKit::BackSeal(Node& page, std::function<void()> back) const {
    Node& seal = Pic("Back", page, "arrow_seal", Frame::Top, {-452, -262}, {108, 108});
    seal.Scale.x = -1;
    Kit::Press(seal, std::move(back));
    return seal;
}

// An empty sprite name leaves an image without a sprite, a plain coloured rectangle. A sliced
// picture stretches to the given size, while any other keeps its sprite's proportions within it.
Node& ShellKit::Pic(std::string name, Node& parent, std::string_view sprite, glm::vec2 anchor, glm::vec2 pos,
                    glm::vec2 size, bool sliced) const {
    Node& n = Box(std::move(name), parent, anchor, pos, size);
    auto& image = n.AddImage();
    if (!sprite.empty()) {
        image.Sprite = _skin.Get(sprite);
    }
    if (sliced) {
        image.Type = ImageType::Sliced;
        image.PixelsPerUnitMultiplier = 2;
    } else {
        image.PreserveAspect = image.Sprite != nullptr;
    }
    return n;
}

// Returns the label, not its node; a caller that needs the node must look it up among the parent's
// children. Text stays on one line, since wrapping is off.
Label& ShellKit::Text(std::string name, Node& parent, const FontPtr& font, float size, Color color,
                      glm::vec2 anchor, glm::vec2 pos, glm::vec2 box, Engine::Text::HAlign align) const {
    Node& n = Box(std::move(name), parent, anchor, pos, box);
    Label& label = n.AddLabel();
    label.Style.Font = font;
    label.Style.Size = size;
    label.Style.Align = align;
    label.Style.Wrap = false;
    label.Color = color;
    label.Preprocessor = Kit::PolishText::Instance();
    return label;
}

Node& ShellKit::Bar(std::string name, Node& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) const {
    Node& bar = Box(std::move(name), parent, anchor, pos, size);
    Node& frame = Pic("Frame", bar, "resource_bar", Center, {0, 0}, size, true);
    const auto& sprite = frame.Image->Sprite;
    // Ties the slice scale to the bar's height: a sprite 128 high in a bar 64 high gives 2.
    // Without a sprite or a height it falls back to 1, which avoids a division by zero.
    frame.Image->PixelsPerUnitMultiplier = sprite && size.y > 0 ? sprite->Size.y / size.y : 1;
    // The channel is inset in proportion to the bar: in a bar of 200 by 50 it measures 182 by 26.
    Node& channel = Kit::Rect("Channel", bar, {0.045f, 0.24f}, {0.955f, 0.76f}, Center, {0, 0}, {0, 0});
    Node& fill = Full("Fill", channel);
    auto& image = fill.AddImage();
    image.Sprite = _skin.Get("fill_teal");
    image.Type = ImageType::Filled;
    image.Fill = Engine::Ui::FillMethod::Horizontal;
    image.FillOrigin = 0;
    // The caller gets the fill, the part that shows the amount, and not the bar; the bar is the
    // fill's grandparent.
    return fill;
}

// The word of a button: Cream with a Soot outline, shrinking from size down to 26 to fit.
Label& ShellKit::Word(Node& button, const FontPtr& font, float size, glm::vec2 pos, glm::vec2 box,
                      const std::string& word, float outline, bool autoSize) const {
    Label& w = Text("Word", button, font, size, UiSkin::Cream, Center, pos, box);
    w.Text = word;
    // Without autoSize the word keeps the given size, as in Choice and WeaponChoice, where the box
    // has a fixed width.
    w.Style.AutoSize = autoSize;
    w.Style.MinSize = 26;
    w.Style.MaxSize = size;
    Kit::Outline(w, outline, UiSkin::Soot);
    return w;
}

Node& ShellKit::Primary(std::string name, Node& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                        const std::string& word, std::function<void()> action) const {
    Node& b = Pic(std::move(name), parent, "button_plain", anchor, pos, size, true);
    Kit::Press(b, std::move(action));
    // The word's box leaves 25 units free at each side: a button 300 wide gives it 250.
    Word(b, _skin.Title, 46, {0, 3}, {size.x - 50, 60}, word, 0.22f, true);
    return b;
}

Node& ShellKit::Secondary(std::string name, Node& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                          const std::string& word, std::function<void()> action) const {
    Node& b = Pic(std::move(name), parent, "label_tab", anchor, pos, size, true);
    Kit::Press(b, std::move(action));
    Word(b, _skin.Title, 42, {0, 2}, {size.x - 50, 56}, word, 0.2f, true);
    return b;
}

Node& ShellKit::Button(std::string name, Node& parent, glm::vec2 pos, glm::vec2 size, const std::string& word,
                       std::function<void()> action, float fontSize) const {
    Node& b = Pic(std::move(name), parent, "button_fight", Center, pos, size);
    Kit::Press(b, std::move(action));
    // The word sits right of the centre: at a width of 400 its box is centred at 56 and runs from
    // -44 to 156, which leaves the left part of the picture free.
    Word(b, _skin.Label, fontSize, {0.14f * size.x, 4}, {0.5f * size.x, 60}, word, 0.22f, true);
    return b;
}

Node& ShellKit::Choice(std::string name, Node& parent, glm::vec2 pos, const std::string& word,
                       std::function<void()> action, std::string_view icon) const {
    Node& b = Pic(std::move(name), parent, "label_tab", Center, pos, {376, 104}, true);
    Kit::Press(b, std::move(action));
    const bool withIcon = !icon.empty();
    if (withIcon) {
        Pic("Icon", b, icon, Center, {-124, 1}, {78, 78});
    }
    // With an icon the word moves right and its box narrows: the icon ends at x = -85 and the word
    // starts at -75. Without one the box is nearly centred on the button and 320 wide.
    Word(b, _skin.Title, 44, withIcon ? glm::vec2{40, 2} : glm::vec2{0, 2},
         withIcon ? glm::vec2{230, 56} : glm::vec2{320, 56}, word, 0.2f, false);
    return b;
}

Node& ShellKit::WeaponChoice(std::string name, Node& parent, glm::vec2 pos, const std::string& word,
                             std::function<void()> action, std::string_view icon) const {
    Node& b = Pic(std::move(name), parent, "label_tab", Center, pos, {264, 150}, true);
    Kit::Press(b, std::move(action));
    // The icon stands above the word: it reaches down to y = -19, and the word's box begins at
    // -21.
    Pic("Icon", b, icon, Center, {0, 22}, {82, 82});
    Word(b, _skin.Title, 38, {0, -44}, {236, 46}, word, 0.2f, false);
    return b;
}

// Returns the frame, while the text input itself sits on the TextArea child; InputOf leads from
// one to the other.
Node& ShellKit::Input(std::string name, Node& parent, glm::vec2 pos, glm::vec2 size,
                      const std::string& placeholder, int limit) const {
    Node& frame = Pic(std::move(name), parent, "label_tab", Center, pos, size, true);
    Node& area = Full("TextArea", frame);
    // Relative to the frame, since the area stretches with it: 24 units free at each side, 8 above
    // and below.
    area.Size = {-48, -16};
    Engine::Ui::TextInputLook look;
    look.Font = _skin.Body;
    look.Size = 42;
    look.Color = UiSkin::Cream;
    look.PlaceholderColor = WithAlpha(UiSkin::CreamDim, 0.6f);
    look.SelectionColor = WithAlpha(UiSkin::Gold, 0.4f);
    look.Padding = 0;
    auto& input = Engine::Ui::TextInput::Attach(area, look);
    input.Placeholder = placeholder;
    input.CharacterLimit = limit;
    if (Node* caret = area.Child("Caret"); caret && caret->Image) {
        caret->Image->Color = UiSkin::GoldLight;
    }
    // The whole frame takes the press, so a tap on its rim focuses the text too.
    const auto target = area.Handle();
    // Holds the area by handle, so a click after the area has gone does nothing.
    frame.AddHandlers().Click = [target](const Engine::Ui::PointerEvent& e) {
        if (Node* a = target.Get(); a && a->Input) {
            a->Tree().Focus(*a);
            a->Input->PlaceCaret(*a, e.Position);
        }
    };
    return frame;
}

// Takes either the frame made by Input or the text area itself. Any other node breaks the
// precondition, as the result is dereferenced without a check.
Engine::Ui::TextInput& ShellKit::InputOf(Node& input) {
    Node* area = input.Input ? &input : input.Child("TextArea");
    return *area->Input;
}

// Changes only the look: the button's handlers stay in place and still run, so an action that must
// not happen while greyed has to check that itself.
void ShellKit::Enable(Node& button, bool on) {
    if (button.Image) {
        button.Image->Color = on ? Color{1, 1, 1, 1} : OffTint;
    }
    if (Node* word = FirstLabelNode(button)) {
        word->Opacity = on ? 1 : OffWord;
    }
}

// Replaces the node's earlier Click handler instead of chaining to it.
void ShellKit::Tap(Node& node, std::function<void()> action) {
    node.AddHandlers().Click = [action = std::move(action)](const Engine::Ui::PointerEvent&) {
        if (action) {
            // The action may destroy the node or set a new handler, and with it the closure being
            // run; the local copy keeps the function and its captures alive until it returns.
            auto copy = action;
            copy();
        }
    };
}

void ShellKit::Shade(Node& rect, bool top, float opacity) const {
    auto& image = rect.AddImage();
    image.Sprite = GradientSprite();
    image.Color = WithAlpha(UiSkin::Soot, opacity);
    // The flip negates the current scale, so a rect that was already mirrored is turned back.
    if (!top) {
        rect.Scale.y = -rect.Scale.y;
    }
}

// Makes the picture fill its parent without gaps, letting the excess hang over. The aspect
// argument counts only when there is no sprite with a height to measure.
void ShellKit::Cover(Node& picture, float aspect) {
    if (picture.Image && picture.Image->Sprite && picture.Image->Sprite->Size.y > 0) {
        aspect = picture.Image->Sprite->Size.x / picture.Image->Sprite->Size.y;
    }
    // Keeps the division by aspect below from meeting zero or a negative number.
    aspect = std::max(aspect, 0.01f);
    picture.AnchorMin = picture.AnchorMax = {0.5f, 0.5f};
    picture.Pivot = {0.5f, 0.5f};
    picture.Pos = {0, 0};
    auto fit = [aspect](Node& n, double) {
        if (Node* parent = n.Parent()) {
            const glm::vec2 room = parent->RectSize();
            // In a room of 1000 by 1500 an aspect of 1 gives a width of max(1000, 1500) = 1500, so
            // the picture is 1500 by 1500 and 250 hang over at each side.
            const float w = std::max(room.x, room.y * aspect);
            n.Size = {w, w / aspect};
        }
    };
    // Fitted at once so that the first frame is right, then on every tick to follow the parent's
    // size. The aspect is captured here, so a sprite set later does not change it.
    fit(picture, 0);
    Kit::AddTick(picture, fit);
}

// Moves the card vertically but only returns the scale, which the caller must apply. With top 700
// and bottom -500 the middle is 100, and a card 1500 high gets 1200 / 1500 = 0.8. A card that fits
// gets 1, never more.
float ShellKit::Seat(Node& card, const Node& safe) {
    Node* parent = card.Parent();
    if (parent == nullptr) {
        return 1;
    }
    const auto r = safe.LocalRect();
    // The free band is measured in the safe area's coordinates and converted to the parent's,
    // because the card need not be a child of the safe area.
    const float top = safe.ConvertTo(*parent, {0, r.Max.y - Frame::TopRoom}).y;
    const float bottom = safe.ConvertTo(*parent, {0, r.Min.y + Frame::TabsRoom}).y;
    // The parent's point that is the pivot's anchor for the card's vertical place.
    const auto pr = parent->LocalRect();
    const float anchorY =
        pr.Min.y +
        (pr.Max.y - pr.Min.y) * (card.AnchorMin.y + (card.AnchorMax.y - card.AnchorMin.y) * card.Pivot.y);
    // Pos is an offset from the anchor, so the anchor's own height is subtracted. It is the pivot
    // that lands on the middle, which centres the card only when its pivot is at half height.
    card.Pos.y = (top + bottom) / 2 - anchorY;
    return std::min(1.0f, (top - bottom) / std::max(1.0f, card.RectSize().y));
}

// Null when no label lies under the button; the node keeps ownership, so the pointer must not
// outlive it.
Label* ShellKit::WordOf(Node& button) {
    Node* n = FirstLabelNode(button);
    return n ? n->Label.get() : nullptr;
}

} // namespace Taluma::Game::Shell
