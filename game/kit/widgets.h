// The static widget helpers that every screen shares: rectangles, the press punch, the
// press-and-hold tooltip, outlines, small lookups from ids to sprites and tints, the time
// formatter and the generated vignette and star sprites.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/event.h"
#include "engine/render/image.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "engine/ui/node_handle.h"
#include "game/kit/ui_skin.h"

namespace Taluma::Game::Kit {

using Engine::Ui::Node;

// A new rectangle called name under parent with the given anchors, pivot, position and size.
Node& Rect(std::string name, Node& parent, glm::vec2 aMin, glm::vec2 aMax, glm::vec2 pivot, glm::vec2 pos,
           glm::vec2 size);
// Anchors 0..1 with padX kept free at the left and right.
void Stretch(Node& rt, float padX);

// Raised by every Press button with the pressed node, before its own action.
Engine::Event<Node&>& Pressed();
// Makes the node a button: it takes presses, punches when clicked, raises Pressed, then runs
// onClick. A click that ends a hold which showed a tooltip is swallowed.
void Press(Node& target, std::function<void()> onClick);
// Press for a backdrop that covers the screen: it takes presses and raises Pressed like any
// button, but does not dip, which would shrink everything drawn on it.
void PressStill(Node& target, std::function<void()> onClick);

// The node is there and active (its parents aside).
bool Shown(const Engine::Ui::NodeHandle& node);

// Runs fn every frame after whatever the node already ticks.
void AddTick(Node& node, std::function<void(Node&, double)> fn);
void AddHidden(Node& node, std::function<void(Node&)> fn);

// The dip of a pressed graphic: to 0.92 half-way, back to 1 after 0.18 s of real time.
class PressPunch {
public:
    static constexpr float Length = 0.18f;
    void Play() { _t = 0; }
    bool Busy() const { return _t < 1; }
    // False for a backdrop's press, which plays without moving its node.
    bool Moves = true;
    // Advances and returns the scale to apply, or nothing when idle.
    bool Step(double dt, float& scale);

private:
    float _t = 1;
};
// The punch of a node made by Press, or null.
PressPunch* PunchOf(const Node& node);

// Shows a tooltip after a hold of 0.4 s of real time; the click that ends it does not act.
class HoldTip {
public:
    static constexpr double After = 0.4;
    using Say = std::function<std::pair<std::string, std::string>()>;
    using Show = std::function<void(Node&, const std::string&, const std::string&)>;
    using Hide = std::function<void(Node&)>;

    HoldTip(Say say, Show show, Hide hide)
        : _say(std::move(say)), _show(std::move(show)), _hide(std::move(hide)) {}
    void Down();
    void Up(Node& self);
    void Exit();
    void Tick(Node& self, double dt);
    void Disabled(Node& self);
    // Returns the swallow flag and clears it.
    bool Swallow() {
        const bool s = _swallow;
        _swallow = false;
        return s;
    }
    bool Shown() const { return _shown; }

private:
    Say _say;
    Show _show;
    Hide _hide;
    double _now = 0;
    double _down = -1;
    bool _shown = false;
    bool _swallow = false;
};
// Makes the node take presses and hold a tooltip; returns it.
HoldTip& AttachTip(Node& target, HoldTip::Say say, HoldTip::Show show, HoldTip::Hide hide);
HoldTip* TipOf(const Node& node);

void Outline(Engine::Ui::Label& t, float width, Color color);
// Outline plus the soft dark underlay that keeps fight texts readable over the scene.
void CombatBorder(Engine::Ui::Label& t, float width, Color border);

std::string ElixirSprite(std::string_view id);
Color ElixirTint(std::string_view id);
Color RuleTint(bool boon);
std::string MedalSprite(int medal);
// Six lower-case hex digits of a colour, for rich-text colour tags.
std::string HexOf(Color c);
// The same six digits in capitals.
std::string UpperHexOf(Color c);
// Text inside a colour tag of c.
std::string Colored(Color c, std::string_view text);
// By the value of a status (Burn 0 .. Curse 6) or an intent (None 0 .. Heal 5); anything else
// reads as a curse, or as a plain attack.
std::string StatusSprite(int status);
Color StatusColor(int status);
std::string IntentSprite(int intent);
std::string Grouped(int64_t v);
// Minutes, two-digit seconds, the decimal mark and tenths: 83.46 s is "1:23,5" in Polish.
std::string Tenths(double seconds);

// A pixel's alpha byte for a share held to [0, 1].
std::uint8_t AlphaByte(double a);
// A sprite over the whole of a generated image, smoothly filtered, clamped at its edges.
SpritePtr MakeSprite(const Engine::Render::Image& im, std::string name);

// Pixels of the generated sprites, top row first: the 64 × 64 vignette edge and the
// 128 × 128 five-pointed star.
Engine::Render::Image EdgeImage();
Engine::Render::Image StarImage();
// The same as sprites, made on first use in each GL context and kept while it is open.
SpritePtr EdgeSprite();
SpritePtr StarSprite();

} // namespace Taluma::Game::Kit
