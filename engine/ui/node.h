// A node of the interface tree: a named rectangle placed by anchors, pivot and offsets in its
// parent, with scale (negative mirrors), rotation, an active flag, sibling order and group
// opacity, and the parts that make it an image, a label, a clip, a button and so on.
//
// Placement follows the usual rectangle rules, y up: the rectangle's size is
// (AnchorMax − AnchorMin) × parent size + Size; its pivot sits at
// lerp(AnchorMin, AnchorMax, Pivot) of the parent's rectangle plus Pos.
#pragma once

#include <functional>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/batch2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/node_handle.h"

namespace Taluma::Engine::Ui {

class UiTree;
class Image;
class Label;
class ScrollView;
class Slider;
class TextInput;
class Row;

using Render::Rect2;

// The axis-aligned bounds of a rectangle carried by a transform.
Rect2 TransformedBounds(const glm::mat3& m, const Rect2& r);

// Children of a clipping node are cut to its rectangle (axis-aligned on the canvas), faded
// over Softness units inside its edges. Clips also cut presses.
struct Clip {
    glm::vec2 Softness{0, 0};
};

// Children are multiplied by the alpha of a sprite laid over this node's rectangle.
struct ShapeMask {
    std::shared_ptr<const Render::Sprite> Sprite;
};

struct PointerEvent {
    int Pointer = 0;
    glm::vec2 Position{0, 0}; // canvas units
    glm::vec2 Delta{0, 0};    // canvas units since the last event of this pointer
    NodeHandle Target;        // the node that took the press
};

// What a node does with presses. A press climbs from the topmost hit to the nearest node that
// has handlers. Down and Up come in pairs; Exit comes when the press is cancelled (a drag of
// 10 pixels); Click when the pointer goes up over the node after an uncancelled press. A node
// with Drag set takes the drag itself (a slider) instead of being cancelled.
struct Handlers {
    std::function<void(const PointerEvent&)> Down;
    std::function<void(const PointerEvent&)> Up;
    std::function<void(const PointerEvent&)> Exit;
    std::function<void(const PointerEvent&)> Click;
    std::function<void(const PointerEvent&)> Drag;
};

class Node {
public:
    std::string Name;
    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};
    glm::vec2 Pos{0, 0};
    glm::vec2 Size{100, 100};
    glm::vec2 Scale{1, 1};
    float Rotation = 0; // degrees, counter-clockwise
    bool Active = true;
    float Opacity = 1; // multiplies the alpha of the whole subtree
    // This node's rectangle takes presses (whatever its image's alpha).
    bool HitTarget = false;
    // False turns presses off for the whole subtree.
    bool SubtreeHits = true;

    std::unique_ptr<Ui::Image> Image;
    std::unique_ptr<Ui::Label> Label;
    std::unique_ptr<Ui::Clip> Clip;
    std::unique_ptr<Ui::ShapeMask> Mask;
    std::unique_ptr<Ui::Handlers> Handlers;
    std::unique_ptr<Ui::ScrollView> Scroll;
    std::unique_ptr<Ui::Slider> Slider;
    std::unique_ptr<Ui::TextInput> Input;
    std::unique_ptr<Ui::Row> Row;

    // Runs every frame while the node is active in the tree (UiTree::Update), with real time.
    std::function<void(Node&, double)> Tick;
    // Runs once when the node stops being active in the tree: deactivated (itself or an
    // ancestor, seen at the next Update) or destroyed (at once).
    std::function<void(Node&)> Hidden;

    Node(UiTree& tree, NodeHandle handle, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    UiTree& Tree() const { return _tree; }
    NodeHandle Handle() const { return _handle; }
    Node* Parent() const { return _parent; }
    const std::vector<Node*>& Children() const { return _children; }
    Node* Child(std::string_view name) const;
    // Depth-first search of the subtree (this node excluded) by name.
    Node* Find(std::string_view name) const;

    // Moves under a new parent, at the end of its children or at the given index; the
    // placement fields are kept as they are (not the canvas position).
    void SetParent(Node& parent, int index = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Active and every ancestor active.
    bool ActiveInTree() const;

    // The rectangle's size, and the rectangle in own coordinates (pivot at the origin).
    glm::vec2 RectSize() const;
    Rect2 LocalRect() const;
    // Own coordinates to the parent's, and to the canvas (origin lower left, y up).
    glm::mat3 ToParent() const;
    glm::mat3 ToCanvas() const;
    glm::vec2 ToCanvasPoint(glm::vec2 local) const;
    glm::vec2 FromCanvasPoint(glm::vec2 canvas) const;
    // A point of this node's coordinates in another node's.
    glm::vec2 ConvertTo(const Node& other, glm::vec2 local) const;
    // The axis-aligned canvas bounds of the rectangle.
    Rect2 CanvasBounds() const;

    // Conveniences for the usual anchor setups.
    void StretchToParent(glm::vec2 inset = {0, 0});
    void Anchor(glm::vec2 anchor) { AnchorMin = AnchorMax = anchor; }

    Ui::Image& AddImage();
    Ui::Label& AddLabel();
    Ui::Handlers& AddHandlers();
    Ui::Row& AddRow();

private:
    friend class UiTree;
    // The rectangle's size and the transform to the parent, given the parent's rectangle (the
    // tree's walks know it, sparing the climb to the root).
    glm::vec2 RectSizeIn(glm::vec2 parentSize) const;
    glm::mat3 ToParentIn(const Rect2& parentRect) const;

    UiTree& _tree;
    NodeHandle _handle;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    bool _wasActive = false;
    bool _listedRow = false; // in the tree's list of rows
};

} // namespace Taluma::Engine::Ui
