// The tree's node pool, frame steps and drawing.
#include "engine/ui/ui_tree.h"

#include <glm/glm.hpp>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/row.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace Taluma::Engine::Ui {

Node* NodeHandle::Get() const {
    if (_poolAddress == nullptr || _pool.expired()) {
        return nullptr;
    }
    const Detail::Pool* pool = _poolAddress;
    if (_index >= pool->Slots.size()) {
        return nullptr;
    }
    const Detail::Slot& slot = pool->Slots[_index];
    return slot.Generation == _generation ? slot.Node.get() : nullptr;
}

UiTree::UiTree() : _pool(std::make_shared<Detail::Pool>()) {
    _root = &CreateNode("Canvas", nullptr);
    _root->AnchorMin = _root->AnchorMax = {0, 0};
    _root->Pivot = {0, 0};
    SetScreen(_viewport);
}

UiTree::~UiTree() {
    // Handles outliving the tree see an empty pool.
    _pool->Slots.clear();
}

Node& UiTree::Create(std::string name, Node& parent) {
    return CreateNode(std::move(name), &parent);
}

Node& UiTree::CreateNode(std::string name, Node* parent) {
    std::uint32_t index;
    if (!_pool->Free.empty()) {
        index = _pool->Free.back();
        _pool->Free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_pool->Slots.size());
        _pool->Slots.emplace_back();
    }
    Detail::Slot& slot = _pool->Slots[index];
    slot.Node = std::make_unique<Node>(*this, NodeHandle(_pool, index, slot.Generation), std::move(name));
    Node& node = *slot.Node;
    if (parent != nullptr) {
        node.SetParent(*parent);
    }
    ++_live;
    return node;
}

void UiTree::Restructured(bool wasActive) {
    ++_structure;
    if (wasActive) {
        ++_activeMoves;
    }
}

void UiTree::Kill(Node& node, std::vector<Node*>& hidden) {
    for (Node* child : node._children) {
        Kill(*child, hidden);
    }
    if (node._wasActive && node.Hidden) {
        hidden.push_back(&node);
    }
    const NodeHandle h = node._handle;
    Detail::Slot& slot = _pool->Slots[h._index];
    ++slot.Generation;
    _graveyard.push_back(std::move(slot.Node));
    _freeLater.push_back(h._index);
    --_live;
    ++_structure;
}

void UiTree::Destroy(Node& node) {
    if (&node == _root || !node._handle) {
        return;
    }
    if (node._parent != nullptr) {
        std::erase(node._parent->_children, &node);
        node._parent = nullptr;
    }
    std::vector<Node*> hidden;
    Kill(node, hidden);
    // The dead nodes stay allocated until the end of the frame, so their callbacks may run.
    for (Node* n : hidden) {
        auto callback = n->Hidden;
        n->_wasActive = false;
        callback(*n);
    }
}

void UiTree::Destroy(const NodeHandle& handle) {
    if (Node* node = handle.Get(); node != nullptr && &node->Tree() == this) {
        Destroy(*node);
    }
}

void UiTree::EndFrame() {
    _graveyard.clear();
    for (std::uint32_t index : _freeLater) {
        _pool->Free.push_back(index);
    }
    _freeLater.clear();
}

void UiTree::SetScreen(PixelRect viewport) {
    _viewport = viewport;
    const float w = static_cast<float>(std::max(1, viewport.Width));
    const float h = static_cast<float>(std::max(1, viewport.Height));
    _unitsPerPixel = ReferenceWidth / w;
    _root->Size = {ReferenceWidth, h * _unitsPerPixel};
}

glm::vec2 UiTree::PixelToCanvas(glm::vec2 p) const {
    return {(p.x - static_cast<float>(_viewport.X)) * _unitsPerPixel,
            (static_cast<float>(_viewport.Y + _viewport.Height) - p.y) * _unitsPerPixel};
}

Rect2 UiTree::SafeRect(SafeInsets s) const {
    const glm::vec2 size = CanvasSize();
    return {{static_cast<float>(s.Left) * _unitsPerPixel, static_cast<float>(s.Bottom) * _unitsPerPixel},
            {size.x - static_cast<float>(s.Right) * _unitsPerPixel,
             size.y - static_cast<float>(s.Top) * _unitsPerPixel}};
}

void UiTree::Focus(Node& input) {
    if (Node* old = _focused.Get(); old != nullptr && old != &input && old->Input) {
        old->Input->SetFocused(false);
    }
    _focused = input.Handle();
    if (input.Input) {
        input.Input->SetFocused(true);
    }
}

void UiTree::ClearFocus() {
    if (Node* old = _focused.Get(); old != nullptr && old->Input) {
        old->Input->SetFocused(false);
    }
    _focused = {};
}

void UiTree::ListRows(Node& node) {
    node._listedRow = static_cast<bool>(node.Row);
    if (node._listedRow) {
        _rows.push_back(&node);
    }
    for (Node* child : node._children) {
        ListRows(*child);
    }
}

void UiTree::ApplyLayout() {
    if (_rowsListed != _structure) {
        _rows.clear();
        ListRows(*_root);
        _rowsListed = _structure;
    }
    // Parents before children, as the whole tree's walk had it; a row laid out may not change
    // the hierarchy, so the list holds.
    for (Node* node : _rows) {
        if (node->Row) {
            node->Row->Apply(*node);
        }
    }
}

void UiTree::Step(Node& node, double dt, bool parentActive) {
    const bool active = parentActive && node.Active;
    if (!active && !node._wasActive && _activeMoves == _activeMovesStepped) {
        // Hidden since the last step, and so is everything below it (a node is active only
        // under an active parent): nothing to run and no Hidden owed.
        return;
    }
    if (node._wasActive && !active && node.Hidden) {
        auto hidden = node.Hidden;
        node._wasActive = false;
        hidden(node);
    }
    node._wasActive = active;
    if (node.Row && !node._listedRow) {
        ++_structure; // a row set on a node after its creation
    }
    if (active) {
        if (node.Scroll) {
            node.Scroll->Step(node, dt);
        }
        if (node.Input) {
            node.Input->Refresh(node, _time);
        }
        if (node.Tick) {
            auto tick = node.Tick;
            tick(node, dt);
        }
    }
    // What runs here may destroy nodes; walk a copy and skip the destroyed. The copies share one
    // stack, read by index as deeper steps grow it.
    const std::size_t first = _stepping.size();
    _stepping.insert(_stepping.end(), node._children.begin(), node._children.end());
    const std::size_t end = _stepping.size();
    for (std::size_t i = first; i < end; ++i) {
        Node* child = _stepping[i];
        // Still this tree's node (destroyed ones stay allocated until the frame ends); the slot is
        // read directly, as the tree holds its pool.
        const NodeHandle& h = child->_handle;
        if (_pool->Slots[h._index].Generation == h._generation) {
            Step(*child, dt, active);
        }
    }
    _stepping.resize(first);
}

void UiTree::Update(double dt) {
    _time += std::max(0.0, dt);
    if (_focused && !_focused.Get()->ActiveInTree()) {
        ClearFocus();
    }
    ApplyLayout();
    // A node moved during this step is caught by the next one.
    const std::uint64_t moves = _activeMoves;
    Step(*_root, dt, true);
    _activeMovesStepped = moves;
}

void UiTree::Draw(Render::Batch2D& batch) {
    Record(batch);
    batch.End();
}

void UiTree::Record(Render::Batch2D& batch) {
    ApplyLayout();
    batch.Begin(CanvasSize());
    Visit(*_root, glm::mat3(1), {0, 0}, Rect2{}, 1, batch);
}

void UiTree::Visit(Node& node, const glm::mat3& parent, glm::vec2 parentSize, const Rect2& parentRect,
                   float opacity, Render::Batch2D& batch) {
    if (!node.Active) {
        return;
    }
    opacity *= node.Opacity;
    if (opacity <= 0) {
        return;
    }
    const glm::mat3 m = parent * node.ToParentIn(parentRect);
    // The parent's size as its own rectangle has it, not that rectangle's span: the two can
    // differ in the last bit, and a node's places must come out as its own functions give them.
    const glm::vec2 size = node.RectSizeIn(parentSize);
    const Rect2 rect{-node.Pivot * size, (glm::vec2(1) - node.Pivot) * size};
    if (node.Image) {
        _vertices.clear();
        _indices.clear();
        BuildImage(*node.Image, rect, _vertices, _indices);
        glm::vec4 color = node.Image->Color;
        color.a *= opacity;
        for (Render::Vertex2D& v : _vertices) {
            v.Position = glm::vec2(m * glm::vec3(v.Position, 1));
            v.Color = color;
        }
        const Render::Texture* texture = node.Image->Sprite ? node.Image->Sprite->Texture.get() : nullptr;
        batch.Add(texture, Render::Shade::Image, _vertices, _indices);
    }
    if (node.Label && !node.Label->Text.empty()) {
        const Text::TextLayout& layout = node.Label->Layout(rect.Size());
        const glm::mat3 box = m * glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(rect.Min, 1));
        Text::DrawText(batch, layout, box, node.Label->Color, node.Label->Effects, opacity);
    }
    int pushed = 0;
    if (node.Clip) {
        batch.PushClip(TransformedBounds(m, rect), node.Clip->Softness);
        pushed |= 1;
    }
    if (node.Mask && node.Mask->Sprite) {
        batch.PushMask(node.Mask->Sprite->Texture.get(), TransformedBounds(m, rect), node.Mask->Sprite->Uv);
        pushed |= 2;
    }
    for (Node* child : node._children) {
        Visit(*child, m, size, rect, opacity, batch);
    }
    if ((pushed & 2) != 0) {
        batch.PopMask();
    }
    if ((pushed & 1) != 0) {
        batch.PopClip();
    }
}

} // namespace Taluma::Engine::Ui
