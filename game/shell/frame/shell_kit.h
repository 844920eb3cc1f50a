// The widgets every screen of the shell is built from: boxes, pictures, labels, bars, buttons,
// choices and inputs on the 1080 × 1920 canvas, the generated sprites, and the formatting
// helpers. Buttons press through the shared press (punch and the click sound).
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/items/item_types.h"
#include "engine/platform/event.h"
#include "engine/render/image.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "game/kit/ui_skin.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Engine::Ui {
class TextInput;
}

namespace Taluma::Game::Shell {

using Engine::Ui::Label;
using Engine::Ui::Node;
using Kit::SpritePtr;
using Kit::UiSkin;
using FontPtr = std::shared_ptr<Engine::Text::Font>;

class ShellKit {
public:
    ShellKit(const UiSkin& skin, Engine::Ui::UiTree& tree) : _skin(skin), _tree(tree) {}

    const UiSkin& Skin() const { return _skin; }
    Engine::Ui::UiTree& Tree() const { return _tree; }

    // Layout. Each makes a named child under parent and returns it.
    Node& Box(std::string name, Node& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) const;
    Node& Full(std::string name, Node& parent) const;
    Node& Pic(std::string name, Node& parent, std::string_view sprite, glm::vec2 anchor, glm::vec2 pos,
              glm::vec2 size, bool sliced = false) const;
    Label& Text(std::string name, Node& parent, const FontPtr& font, float size, Color color,
                glm::vec2 anchor, glm::vec2 pos, glm::vec2 box,
                Engine::Text::HAlign align = Engine::Text::HAlign::Center) const;
    // A full page's back seal: the mirrored "arrow_seal" at its top left, pressed to go back.
    Node& BackSeal(Node& page, std::function<void()> back) const;
    // Returns the fill image's node; set its image's fill amount 0..1.
    Node& Bar(std::string name, Node& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) const;

    // Buttons: images that take presses with the shared press.
    Node& Primary(std::string name, Node& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                  const std::string& word, std::function<void()> action) const;
    Node& Secondary(std::string name, Node& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                    const std::string& word, std::function<void()> action) const;
    Node& Button(std::string name, Node& parent, glm::vec2 pos, glm::vec2 size, const std::string& word,
                 std::function<void()> action, float fontSize) const;
    Node& Choice(std::string name, Node& parent, glm::vec2 pos, const std::string& word,
                 std::function<void()> action, std::string_view icon = {}) const;
    Node& WeaponChoice(std::string name, Node& parent, glm::vec2 pos, const std::string& word,
                       std::function<void()> action, std::string_view icon) const;
    // A single-line text input in a "label_tab" frame; InputOf reaches its editor. Typed text
    // is shown as typed, never read for tags.
    Node& Input(std::string name, Node& parent, glm::vec2 pos, glm::vec2 size, const std::string& placeholder,
                int limit) const;
    static Engine::Ui::TextInput& InputOf(Node& input);

    // Looks only: a greyed button still takes presses; its handler refuses in its own words.
    static void Enable(Node& button, bool on);
    // Takes presses with no punch, no press event and no click.
    static void Tap(Node& node, std::function<void()> action);
    // A card over a backdrop that closes it: taps on the card's own blank parts end there
    // instead of climbing to the backdrop (a hit target alone would pass them up).
    static void KeepTaps(Node& card) { Tap(card, nullptr); }
    // A Soot gradient over the rectangle, dark at the top edge (or the bottom when not top).
    void Shade(Node& rect, bool top, float opacity) const;
    // The first label under a node, or null.
    static Label* WordOf(Node& button);
    // Keeps a picture's node covering its parent with the picture's aspect (width / height),
    // centred, so points anchored on it stay on the picture; the sprite's own aspect when it
    // has one.
    static void Cover(Node& picture, float aspect);
    // Centres a card vertically in the safe area's free part between the top bar's room and
    // the tab row's room (its horizontal place stays) and returns the scale it must shrink by.
    static float Seat(Node& card, const Node& safe);

    // Generated sprites, made once for the life of the process (per size and softness).
    // Their pixels, top row first, are the ...Image functions.
    static Engine::Render::Image DiscImage(int n, float soft);
    static Engine::Render::Image GradientImage();
    static SpritePtr Disc(int n, float soft);
    static SpritePtr DotSprite();
    static SpritePtr CircleSprite();
    static SpritePtr GradientSprite();

    // Formatting.
    static std::string Grouped(int64_t v);
    static std::string Span(int64_t minutes);
    static std::string Plus(const Core::Items::ItemState& item);
    static glm::vec2 OnRibbon(float ribbonHeight);
    static Color RarityRim(int rarity);
    static std::vector<std::string> SlotNames();
    static std::vector<std::string> RarityNames();

private:
    Label& Word(Node& button, const FontPtr& font, float size, glm::vec2 pos, glm::vec2 box,
                const std::string& word, float outline, bool autoSize) const;

    const UiSkin& _skin;
    Engine::Ui::UiTree& _tree;
};

// Where a press went down on its node, in the node's own coordinates (pivot at the origin).
struct PressSpot {
    glm::vec2 Local{0, 0};
    static PressSpot& Attach(Node& node);
};

// Drag deltas on a node (canvas units), and whether it is held: from the first drag step to
// the release, cleared when the node stops being shown.
class DragArea {
public:
    Engine::Event<glm::vec2> Dragged;
    bool Held() const { return _held; }
    static DragArea& Attach(Node& node);

private:
    bool _held = false;
    friend struct DragAreaAccess;
};

// Edge shades on a scroll view while content lies beyond an edge.
// The scroll view's node is its viewport; the shades are its children, drawn over the content.
namespace ScrollHint {
inline constexpr float Depth = 70;
inline constexpr float SideDepth = 150;
inline constexpr float Overflow = 4; // content up to this much larger than the view does not scroll
void Add(Node& scrollView, Color shade);
void AddSideways(Node& scrollView, Color shade);
// The strips' pixels, top row first: opaque at the edge the shade lies against.
Engine::Render::Image StripImage();
Engine::Render::Image SideImage();
} // namespace ScrollHint

} // namespace Taluma::Game::Shell
