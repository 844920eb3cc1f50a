// Hands on the headless game: find a widget by its text or name and press its centre, drag,
// type, press back, and run frames on the hand-driven clock. Everything goes in as the window's
// own input events, so a press reaches only what a player's finger would.
//
//   Hands hands(game, clock);
//   ASSERT_TRUE(hands.WaitFor("Graj", 5)) << hands.Seen();
//   hands.Press("Graj");
#pragma once

#include <chrono>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/game_app.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_tree.h"

namespace Taluma::App::Testing {

class Hands {
public:
    // frame: the game seconds each stepped frame moves the clock on.
    Hands(GameApp& game, Engine::ManualClock& clock, double frame = 1.0 / 30);

    // Runs after every stepped frame: an online test lets the network breathe here.
    std::function<void()> AfterFrame;
    // Whether the game waits on something outside it (the server's answer). A wait does not
    // count such frames against its game seconds, only against its ceiling of real time: a
    // busy machine makes the wait longer, not shorter in the game's terms.
    std::function<bool()> Waiting;
    std::chrono::milliseconds Ceiling{60000};

    // The tree that takes presses now: the shell's while it shows, else the fight's HUD.
    Engine::Ui::UiTree& Tree();

    // The topmost shown node whose label reads `text`, or whose name is `text`, that a press at
    // its centre reaches; null when there is none.
    Engine::Ui::Node* Find(std::string_view text);
    // The same for a label that holds `part` anywhere in its text.
    Engine::Ui::Node* FindPart(std::string_view part);
    // A shown label that reads `text` (or holds it, when `part`), pressable or not.
    Engine::Ui::Node* Shown(std::string_view text, bool part = false);
    // Every shown node with press handlers, whether in front or covered.
    std::vector<Engine::Ui::Node*> Buttons();
    // Whether a press at the node's centre reaches it (or the button it sits in).
    bool Reachable(Engine::Ui::Node& node);
    // The node's centre in window pixels.
    glm::vec2 Centre(const Engine::Ui::Node& node);

    // Finds and presses once the widget stands still; false when nothing of that text or name
    // can be pressed.
    bool Press(std::string_view text);
    bool PressPart(std::string_view part);
    void Press(Engine::Ui::Node& node);
    // A pointer down and up at a window pixel, a frame apart.
    void PressAt(glm::vec2 pixel);
    // A pointer down, moves in `steps` frames and up.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6);
    // Typed characters and editing keys go to the focused text input.
    void Type(const std::string& text);
    void Key(Engine::Key key);
    // The phone's back button (Escape on the desktop).
    void Back();

    // Steps frames with no input.
    void Frames(int count);
    // Steps frames for this many game seconds.
    void Wait(double seconds);
    // Steps frames until `done` holds, for at most this many game seconds that the game did not
    // spend waiting (and at most the ceiling of real time); true when it held.
    bool Until(const std::function<bool()>& done, double seconds);
    bool WaitFor(std::string_view text, double seconds);
    bool WaitForPart(std::string_view part, double seconds);

    // One step with the given events.
    void Step(const Engine::InputQueue& input);

    // The shown labels' texts, one a line: what a failing test prints.
    std::string Seen();

private:
    bool PressWhenStill(const std::function<Engine::Ui::Node*()>& find);

    GameApp& _game;
    Engine::ManualClock& _clock;
    double _frame;
};

} // namespace Taluma::App::Testing
