// The interface tree on a canvas 1080 units wide, as tall as the screen's shape makes it.
//
//   UiTree ui;
//   ui.SetScreen(window.Viewport());
//   Node& button = ui.Create("Play", ui.Root());
//   button.AddImage().Sprite = skin.Get("button_plain");
//   button.AddHandlers().Click = [](const PointerEvent&) { ... };
//   per frame: ui.HandleInput(queue, dt); ui.Update(dt); ... ui.Draw(batch); ui.EndFrame();
//
// Nodes are reached by handles that know when the node is gone. Destroy() detaches a node at
// once (its handles report it gone) and frees it at EndFrame(), so a node may be destroyed
// inside its own press.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/batch2d.h"
#include "engine/ui/node.h"

namespace Taluma::Engine::Ui {

namespace Detail {
struct Slot {
    std::unique_ptr<Ui::Node> Node;
    std::uint32_t Generation = 1;
};
struct Pool {
    std::vector<Slot> Slots;
    std::vector<std::uint32_t> Free;
};
} // namespace Detail

class UiTree {
public:
    static constexpr float ReferenceWidth = 1080;
    // A press that moves this many screen pixels becomes a drag.
    static constexpr float DragPixels = 10;

    UiTree();
    ~UiTree();
    UiTree(const UiTree&) = delete;
    UiTree& operator=(const UiTree&) = delete;

    Node& Root() { return *_root; }
    Node& Create(std::string name, Node& parent);
    Node& Create(std::string name) { return Create(std::move(name), Root()); }
    void Destroy(Node& node);
    void Destroy(const NodeHandle& handle);
    // Frees what was destroyed during the frame.
    void EndFrame();

    // The picture's rectangle in window pixels (from the top left); the canvas is 1080 wide
    // and keeps the picture's shape.
    void SetScreen(PixelRect viewport);
    PixelRect Screen() const { return _viewport; }
    glm::vec2 CanvasSize() const { return _root->Size; }
    float UnitsPerPixel() const { return _unitsPerPixel; }
    glm::vec2 PixelToCanvas(glm::vec2 windowPixel) const;
    // The safe area as a canvas rectangle.
    Rect2 SafeRect(SafeInsets insets) const;

    // Routes pointers, wheel, keys and typed text. dt is the real frame time.
    void HandleInput(const InputQueue& input, double dt);
    // Scroll inertia, caret blinking, rows, each active node's Tick and the Hidden of nodes
    // that stopped being active. dt is real seconds.
    void Update(double dt);
    // Lays out every row now, shown or hidden (the frame's Update and Draw do it too).
    void ApplyLayout();
    // Draws the tree into the bound target: Begin, every visible node, End.
    void Draw(Render::Batch2D& batch);
    // Lays out and adds every visible node to the batch after its Begin, drawing nothing: the
    // batch's End draws them.
    void Record(Render::Batch2D& batch);

    // The topmost node taking presses at a canvas point, or null.
    Node* HitTest(glm::vec2 canvas);

    void Focus(Node& input);
    void ClearFocus();
    NodeHandle Focused() const { return _focused; }
    // True while a text input has the focus: the window shows its keyboard then.
    bool WantsTextInput() const { return static_cast<bool>(_focused); }

    int NodeCount() const { return _live; }

private:
    struct Press {
        NodeHandle Handler;
        NodeHandle Target;
        NodeHandle Scroll;
        glm::vec2 Start{0, 0};
        glm::vec2 Last{0, 0};
        bool Cancelled = false;
        bool Dragging = false; // the handler takes the drag itself
        bool Scrolling = false;
    };

    friend class Node;
    // The hierarchy changed (a node came, went or moved, or took a row); `wasActive` when the
    // moved node was active in the tree, so the next step walks hidden subtrees too.
    void Restructured(bool wasActive);
    Node& CreateNode(std::string name, Node* parent);
    void ListRows(Node& node);
    void Kill(Node& node, std::vector<Node*>& hidden);
    void Visit(Node& node, const glm::mat3& parent, glm::vec2 parentSize, const Rect2& parentRect,
               float opacity, Render::Batch2D& batch);
    void PointerDown(const InputEvent& e);
    void PointerMove(const InputEvent& e, double dt);
    void PointerUp(const InputEvent& e, bool cancel);
    void Wheel(const InputEvent& e);
    void Step(Node& node, double dt, bool parentActive);
    Node* Hit(Node& node, const glm::mat3& parent, const Rect2& clip, glm::vec2 at);

    std::shared_ptr<Detail::Pool> _pool;
    Node* _root = nullptr;
    std::vector<std::unique_ptr<Node>> _graveyard;
    std::vector<std::uint32_t> _freeLater;
    std::map<int, Press> _presses;
    NodeHandle _focused;
    PixelRect _viewport{0, 0, 1080, 1920};
    float _unitsPerPixel = 1;
    double _time = 0;
    int _live = 0;
    // The nodes with rows in tree order, listed again after the hierarchy changes: the frame's
    // layout touches only these instead of every node.
    std::vector<Node*> _rows;
    std::uint64_t _structure = 1;
    std::uint64_t _rowsListed = 0;
    // Moves of nodes that were active, and how many of them the last step had seen when it
    // began: such a node's Hidden may be owed under a hidden parent, so the step after a move
    // walks hidden subtrees too.
    std::uint64_t _activeMoves = 0;
    std::uint64_t _activeMovesStepped = 0;
    // Children of the nodes being stepped, copied, as a step may change the lists it walks.
    std::vector<Node*> _stepping;
    std::vector<Render::Vertex2D> _vertices;
    std::vector<std::uint16_t> _indices;
};

} // namespace Taluma::Engine::Ui
