// Hands on the headless game: widgets found in the live tree, pressed through window events.
#include "tests/play/presses.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/ui/label.h"
#include "game/flow/game_flow.h"
#include "game/shell/frame/shell_ui.h"

namespace Taluma::App::Testing {

using Engine::InputEvent;
using Engine::InputKind;
using Engine::Ui::Node;

namespace {

// A label's text without its markup tags, as the player reads it.
std::string Plain(const std::string& text) {
    // A '<' opens a tag and everything up to the next '>' is dropped; a '>' outside a tag is kept.
    // So "<b>Play</b> 5 > 3" gives "Play 5 > 3", while a '<' that is not closed swallows the rest
    // of the text.
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    for (const char ch : text) {
        if (ch == '<')
            inTag = true;
        else if (ch == '>' && inTag)
            inTag = false;
        else if (!inTag)
            out += ch;
    }
    return out;
}

// Climbs from the inner node to the root, so a node also counts as within itself.
bool Within(const Node& inner, const Node& outer) {
    for (const Node* n = &inner; n != nullptr; n = n->Parent())
        if (n == &outer)
            return true;
    return false;
}

// Parents come before their children, and an inactive node leaves out its whole subtree. The
// searches below walk this list backwards and rely on that order.
void Collect(Node& node, std::vector<Node*>& out) {
    if (!node.Active)
        return;
    out.push_back(&node);
    for (Node* child : node.Children())
        Collect(*child, out);
}

// Names what the hit test finds at the node's centre, so that Seen shows which node covers a
// label; " []" means nothing was hit.
std::string HitName(Node& n) {
    const auto b = n.CanvasBounds();
    Node* hit = n.Tree().HitTest((b.Min + b.Max) * 0.5f);
    return hit ? " [" + hit->Name + "]" : " []";
}

} // namespace

// The game and clock are held by reference and must outlive the hands. The frame must be above
// zero, because the waits divide by it.
Hands::Hands(GameApp& game, Engine::ManualClock& clock, double frame)
    : _game(game), _clock(clock), _frame(frame) {}

Engine::Ui::UiTree& Hands::Tree() {
    if (!_game.Shell().Enabled() && _game.Flow().ShowingCombat())
        return _game.FightTree();
    return _game.ShellTree();
}

// Canvas heights grow upwards while window pixels grow downwards, so y is taken from the screen's
// bottom edge. With a screen at 0,0 that is 1920 high and 0.5 units a pixel, canvas point (100,
// 200) becomes pixel (200, 1520).
glm::vec2 Hands::Centre(const Node& node) {
    const auto& tree = node.Tree();
    const auto bounds = node.CanvasBounds();
    const glm::vec2 canvas = (bounds.Min + bounds.Max) * 0.5f;
    const auto screen = tree.Screen();
    const float upp = tree.UnitsPerPixel();
    return {static_cast<float>(screen.X) + canvas.x / upp,
            static_cast<float>(screen.Y + screen.Height) - canvas.y / upp};
}

bool Hands::Reachable(Node& node) {
    if (!node.ActiveInTree())
        return false;
    auto& tree = node.Tree();
    const auto bounds = node.CanvasBounds();
    const glm::vec2 centre = (bounds.Min + bounds.Max) * 0.5f;
    const glm::vec2 size = tree.CanvasSize();
    if (centre.x < 0 || centre.y < 0 || centre.x > size.x || centre.y > size.y)
        return false;
    Node* hit = tree.HitTest(centre);
    // A label inside a button is reached through the button, a button through its parts, and
    // a sign's words through the board drawn beside them that takes their presses.
    return hit != nullptr &&
           (Within(*hit, node) || Within(node, *hit) || (hit->Handlers && hit->Parent() == node.Parent()));
}

std::vector<Node*> Hands::Buttons() {
    std::vector<Node*> all;
    Collect(Tree().Root(), all);
    std::erase_if(all, [](const Node* n) { return !n->Handlers || !n->SubtreeHits; });
    return all;
}

Node* Hands::Find(std::string_view text) {
    std::vector<Node*> all;
    Collect(Tree().Root(), all);
    // Later nodes draw on top, so the last match is the one in front.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Node* n = *it;
        const bool named = n->Name == text;
        const bool reads = n->Label && (n->Label->Text == text || Plain(n->Label->Text) == text);
        // The hit test comes last, so it runs just for nodes whose name or text already matches.
        if ((named || reads) && Reachable(*n))
            return n;
    }
    return nullptr;
}

Node* Hands::Shown(std::string_view text, bool part) {
    std::vector<Node*> all;
    Collect(Tree().Root(), all);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Node* n = *it;
        // Reachable is not asked here, so a label under another panel still counts.
        if (!n->Label || n->Opacity <= 0)
            continue;
        const std::string plain = Plain(n->Label->Text);
        if (part ? plain.find(text) != std::string::npos : plain == text)
            return n;
    }
    return nullptr;
}

Node* Hands::FindPart(std::string_view part) {
    std::vector<Node*> all;
    Collect(Tree().Root(), all);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Node* n = *it;
        if (n->Label && Plain(n->Label->Text).find(part) != std::string::npos && Reachable(*n))
            return n;
    }
    return nullptr;
}

bool Hands::PressWhenStill(const std::function<Node*()>& find) {
    // A panel sliding in moves its buttons: a finger waits until the button stands still, or
    // near enough for a sign that swings on its chains.
    constexpr int MostFrames = 90;
    constexpr float Still = 4; // window pixels a frame
    // So far away that the first look never passes for standing still: at least one frame runs
    // before a press.
    glm::vec2 last{-1e9f, -1e9f};
    // The node is looked up afresh each round, since it may vanish or be covered meanwhile. With
    // centres at x 100, 110 and 113 the moves are 10 and 3 pixels, so the press lands at 113 on
    // the third look.
    for (int i = 0; i < MostFrames; ++i) {
        Node* n = find();
        if (n == nullptr)
            return false;
        const glm::vec2 at = Centre(*n);
        if (glm::length(at - last) <= Still) {
            PressAt(at);
            return true;
        }
        last = at;
        Step({});
    }
    return false;
}

bool Hands::Press(std::string_view text) {
    return PressWhenStill([&] { return Find(text); });
}

bool Hands::PressPart(std::string_view part) {
    return PressWhenStill([&] { return FindPart(part); });
}

void Hands::Press(Node& node) {
    // Frames run before the press and may destroy the node, so a handle is kept instead of the
    // reference.
    const auto handle = node.Handle();
    PressWhenStill([&]() -> Node* {
        Node* n = handle.Get();
        return n != nullptr && Reachable(*n) ? n : nullptr;
    });
}

void Hands::PressAt(glm::vec2 pixel) {
    Step({InputEvent{.Kind = InputKind::PointerDown, .Position = pixel}});
    Step({InputEvent{.Kind = InputKind::PointerUp, .Position = pixel}});
    // One more frame lets the game act on the release before the caller looks at the tree.
    Step({});
}

void Hands::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Step({InputEvent{.Kind = InputKind::PointerDown, .Position = from}});
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1/steps to 1, so the last move already lies on the target before the pointer
        // goes up. From x 0 to 60 in 6 steps the moves are at 10, 20 and so on to 60.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Step({InputEvent{.Kind = InputKind::PointerMove, .Position = from + (to - from) * t}});
    }
    Step({InputEvent{.Kind = InputKind::PointerUp, .Position = to}});
}

void Hands::Type(const std::string& text) {
    Step({InputEvent{.Kind = InputKind::Text, .Text = text}});
}

void Hands::Key(Engine::Key key) {
    Step({InputEvent{.Kind = InputKind::Key, .Key = key}});
}

void Hands::Back() {
    Step({InputEvent{.Kind = InputKind::Back}});
    Step({});
}

void Hands::Step(const Engine::InputQueue& input) {
    // The clock moves first, so the game's step already sees the new time.
    _clock.Advance(_frame);
    _game.Step(input);
    if (AfterFrame)
        AfterFrame();
}

void Hands::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Step({});
}

void Hands::Wait(double seconds) {
    // Rounded to the nearest frame: at 1/30 a frame, 0.5 seconds is 15 frames and 0.01 seconds is
    // none.
    Frames(static_cast<int>(std::lround(seconds / _frame)));
}

bool Hands::Until(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / _frame));
    const auto until = std::chrono::steady_clock::now() + Ceiling;
    for (int counted = 0; counted < frames;) {
        // Asked before stepping, so a condition that already holds costs no frame.
        if (done())
            return true;
        // Read before the step, so a frame is charged by the state it began in. Waiting frames
        // leave the count alone, and the real-time ceiling is what ends a wait made of them.
        const bool waiting = Waiting && Waiting();
        Step({});
        if (!waiting)
            ++counted;
        else if (std::chrono::steady_clock::now() >= until)
            break;
    }
    // The last step may have fulfilled the condition after the loop's last look.
    return done();
}

bool Hands::WaitFor(std::string_view text, double seconds) {
    // Find wants a reachable node, so a label that is drawn but covered does not end the wait.
    return Until([&] { return Find(text) != nullptr; }, seconds);
}

bool Hands::WaitForPart(std::string_view part, double seconds) {
    return Until([&] { return FindPart(part) != nullptr; }, seconds);
}

std::string Hands::Seen() {
    std::vector<Node*> all;
    Collect(Tree().Root(), all);
    std::string out;
    for (Node* n : all)
        if (n->Label && !n->Label->Text.empty() && n->ActiveInTree())
            out +=
                (Reachable(*n) ? "* " : "  ") + n->Name + ": " + Plain(n->Label->Text) + HitName(*n) + "\n";
    return out;
}

} // namespace Taluma::App::Testing
