// Node placement, hierarchy and coordinate conversion.
#include "engine/ui/node.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/row.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_tree.h"

namespace Taluma::Engine::Ui {

// Turns anchors, pivot and offsets into sizes and transforms, and keeps the links between parents
// and children. Nodes refer to one another by plain pointers and own only their parts. Nothing is
// cached here: RectSize climbs to the root, and ToCanvas chains one ToParent per ancestor, each of
// which needs its own parent's rectangle. Changes to the links, and a newly added row, are
// reported to the tree through Restructured.
Node::Node(UiTree& tree, NodeHandle handle, std::string name)
    : Name(std::move(name)), _tree(tree), _handle(std::move(handle)) {}

Node::~Node() = default;

Node* Node::Child(std::string_view name) const {
    for (Node* c : _children) {
        if (c->Name == name) {
            return c;
        }
    }
    return nullptr;
}

// Each child is checked before its own subtree, and that subtree before the next sibling, so a
// deep match under an early child wins over a direct child further on.
Node* Node::Find(std::string_view name) const {
    for (Node* c : _children) {
        if (c->Name == name) {
            return c;
        }
        if (Node* found = c->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::SetParent(Node& parent, int index) {
    for (const Node* p = &parent; p != nullptr; p = p->_parent) {
        if (p == this) {
            return; // a node cannot go under its own subtree
        }
    }
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
    _parent = &parent;
    _tree.Restructured(_wasActive);
    auto& list = parent._children;
    // The node has already left its old list, so the index counts only the others: moving A to 1
    // in A, B, C gives B, A, C.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        list.push_back(this);
    } else {
        list.insert(list.begin() + index, this);
    }
}

int Node::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& list = _parent->_children;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Node::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& list = _parent->_children;
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    _tree.Restructured(false);
}

bool Node::ActiveInTree() const {
    for (const Node* n = this; n != nullptr; n = n->_parent) {
        if (!n->Active) {
            return false;
        }
    }
    return true;
}

glm::vec2 Node::RectSize() const {
    if (_parent == nullptr) {
        return Size;
    }
    return RectSizeIn(_parent->RectSize());
}

glm::vec2 Node::RectSizeIn(glm::vec2 parentSize) const {
    if (_parent == nullptr) {
        return Size;
    }
    // In a parent 800 wide, anchors 0 to 1 with Size -40 give 760; equal anchors leave just Size.
    return (AnchorMax - AnchorMin) * parentSize + Size;
}

Rect2 Node::LocalRect() const {
    const glm::vec2 size = RectSize();
    return {-Pivot * size, (glm::vec2(1) - Pivot) * size};
}

glm::mat3 Node::ToParent() const {
    return ToParentIn(_parent != nullptr ? _parent->LocalRect() : Rect2{});
}

glm::mat3 Node::ToParentIn(const Rect2& pr) const {
    glm::vec2 at = Pos;
    if (_parent != nullptr) {
        const glm::vec2 ps = pr.Size();
        // In a parent reaching from -400 to 400, anchors 0 to 1 with pivot 0.5 give -400 + 800 ×
        // 0.5 = 0, so Pos is then the offset from the centre.
        at = pr.Min + ps * (AnchorMin + (AnchorMax - AnchorMin) * Pivot) + Pos;
    }
    // Most nodes are not turned, and their cosine and sine are exactly 1 and 0.
    float c = 1, s = 0;
    if (Rotation != 0) {
        const float r = glm::radians(Rotation);
        c = std::cos(r);
        s = std::sin(r);
    }
    // Columns: x axis, y axis, translation.
    return glm::mat3(glm::vec3(c * Scale.x, s * Scale.x, 0), glm::vec3(-s * Scale.y, c * Scale.y, 0),
                     glm::vec3(at, 1));
}

glm::mat3 Node::ToCanvas() const {
    glm::mat3 m = ToParent();
    for (const Node* p = _parent; p != nullptr; p = p->_parent) {
        // Each ancestor goes on the left, because a point must pass through the nearest parent
        // first.
        m = p->ToParent() * m;
    }
    return m;
}

glm::vec2 Node::ToCanvasPoint(glm::vec2 local) const {
    return glm::vec2(ToCanvas() * glm::vec3(local, 1));
}

glm::vec2 Node::FromCanvasPoint(glm::vec2 canvas) const {
    return glm::vec2(glm::inverse(ToCanvas()) * glm::vec3(canvas, 1));
}

glm::vec2 Node::ConvertTo(const Node& other, glm::vec2 local) const {
    return other.FromCanvasPoint(ToCanvasPoint(local));
}

Rect2 TransformedBounds(const glm::mat3& m, const Rect2& r) {
    const glm::vec2 corners[4] = {r.Min, {r.Max.x, r.Min.y}, r.Max, {r.Min.x, r.Max.y}};
    const glm::vec2 first(m * glm::vec3(corners[0], 1));
    // Starting from a real corner, not from zero, keeps the origin out of the bounds when the
    // rectangle lies away from it.
    Rect2 out{first, first};
    for (const glm::vec2& c : corners) {
        const glm::vec2 p(m * glm::vec3(c, 1));
        out.Min = glm::min(out.Min, p);
        out.Max = glm::max(out.Max, p);
    }
    return out;
}

Rect2 Node::CanvasBounds() const {
    return TransformedBounds(ToCanvas(), LocalRect());
}

void Node::StretchToParent(glm::vec2 inset) {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    Pivot = {0.5f, 0.5f};
    Pos = {0, 0};
    // Size adds to the anchored span, so an inset of 10 takes off 20: a parent 200 wide gives 180,
    // centred.
    Size = -2.0f * inset;
}

Ui::Image& Node::AddImage() {
    if (!Image) {
        Image = std::make_unique<Ui::Image>();
    }
    return *Image;
}

Ui::Label& Node::AddLabel() {
    if (!Label) {
        Label = std::make_unique<Ui::Label>();
    }
    return *Label;
}

Ui::Row& Node::AddRow() {
    if (!Row) {
        Row = std::make_unique<Ui::Row>();
        _tree.Restructured(false);
    }
    return *Row;
}

Ui::Handlers& Node::AddHandlers() {
    if (!Handlers) {
        Handlers = std::make_unique<Ui::Handlers>();
    }
    // Set on each call, so presses are taken again even if the handlers already existed and
    // HitTarget had been cleared.
    HitTarget = true;
    return *Handlers;
}

} // namespace Taluma::Engine::Ui
