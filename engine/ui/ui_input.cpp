// Input routing: hit tests, presses that climb to their handler, drags that cancel a press
// and scroll, the wheel, and keys for the focused input.
#include <glm/glm.hpp>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_tree.h"

namespace Taluma::Engine::Ui {
namespace {

// One handler of any kind is enough, so a node with only Drag set stops the climb too; with all
// five empty the press passes to the parent.
bool HasPressHandlers(const Node& n) {
    return n.Handlers &&
           (n.Handlers->Down || n.Handlers->Up || n.Handlers->Click || n.Handlers->Exit || n.Handlers->Drag);
}

Node* HandlerFor(Node* target) {
    for (Node* n = target; n != nullptr; n = n->Parent()) {
        if (HasPressHandlers(*n)) {
            return n;
        }
    }
    return nullptr;
}

Node* ScrollFor(Node* target) {
    for (Node* n = target; n != nullptr; n = n->Parent()) {
        if (n->Scroll) {
            return n;
        }
    }
    return nullptr;
}

// Copies the handler out before calling it: it may destroy its own node.
void Call(const NodeHandle& node, std::function<void(const PointerEvent&)> Handlers::*which,
          const PointerEvent& e) {
    // Looked up anew for each call: PointerUp may call Exit, Up and Click in a row, and once one
    // of them destroys the node the rest do nothing.
    Node* n = node.Get();
    if (n == nullptr || !n->Handlers) {
        return;
    }
    auto handler = (*n->Handlers).*which;
    if (handler) {
        handler(e);
    }
}

} // namespace

// Asks the children even when the point lies outside this node, so a child that overhangs its
// parent can be hit. The node's own Clip narrows only what its children get; the node itself is
// tested against the clip it was given.
Node* UiTree::Hit(Node& node, const glm::mat3& parent, const Rect2& clip, glm::vec2 at) {
    if (!node.Active || !node.SubtreeHits) {
        return nullptr;
    }
    const glm::mat3 m = parent * node.ToParent();
    Rect2 inner = clip;
    if (node.Clip) {
        inner = inner.Intersect(TransformedBounds(m, node.LocalRect()));
    }
    // Later children draw on top, so they are asked first.
    for (auto it = node._children.rbegin(); it != node._children.rend(); ++it) {
        if (Node* hit = Hit(**it, m, inner, at)) {
            return hit;
        }
    }
    // A scroll view takes presses on its empty parts too, so the whole list drags.
    if ((node.HitTarget || node.Scroll) && clip.Contains(at)) {
        const float det = glm::determinant(m);
        // A node scaled to almost nothing has no usable inverse and takes no press: both axes at
        // 1e-7 give a determinant of 1e-14.
        if (std::abs(det) > 1e-12f) {
            const glm::vec2 local(glm::inverse(m) * glm::vec3(at, 1));
            if (node.LocalRect().Contains(local)) {
                return &node;
            }
        }
    }
    return nullptr;
}

Node* UiTree::HitTest(glm::vec2 canvas) {
    ApplyLayout();
    constexpr float Far = 1e9f;
    return Hit(*_root, glm::mat3(1), {{-Far, -Far}, {Far, Far}}, canvas);
}

void UiTree::HandleInput(const InputQueue& input, double dt) {
    for (const InputEvent& e : input) {
        switch (e.Kind) {
        case InputKind::PointerDown:
            PointerDown(e);
            break;
        case InputKind::PointerMove:
            PointerMove(e, dt);
            break;
        case InputKind::PointerUp:
            PointerUp(e, false);
            break;
        case InputKind::PointerCancel:
            PointerUp(e, true);
            break;
        case InputKind::Wheel:
            Wheel(e);
            break;
        case InputKind::Text:
            // Focus is read per event, so text that follows a press in the same queue goes to the
            // input that press focused.
            if (Node* n = _focused.Get(); n != nullptr && n->Input) {
                n->Input->Type(e.Text);
            }
            break;
        case InputKind::Key:
            if (Node* n = _focused.Get(); n != nullptr && n->Input) {
                n->Input->Press(e.Key, e.Shift);
            }
            break;
        default:
            break;
        }
    }
}

void UiTree::PointerDown(const InputEvent& e) {
    const glm::vec2 at = PixelToCanvas(e.Position);
    Node* target = HitTest(at);
    Node* handler = HandlerFor(target);
    Node* scroll = ScrollFor(target);
    // A press anywhere but on the focused input takes its focus away.
    if (Node* focused = _focused.Get(); focused != nullptr && handler != focused) {
        // Runs before Down is called, so a handler that focuses an input there keeps it focused.
        ClearFocus();
    }
    Press press;
    press.Target = target != nullptr ? target->Handle() : NodeHandle{};
    press.Handler = handler != nullptr ? handler->Handle() : NodeHandle{};
    press.Scroll = scroll != nullptr ? scroll->Handle() : NodeHandle{};
    press.Start = press.Last = e.Position;
    _presses[e.Pointer] = press;
    Call(press.Handler, &Handlers::Down, {e.Pointer, at, {0, 0}, press.Target});
}

void UiTree::PointerMove(const InputEvent& e, double dt) {
    auto it = _presses.find(e.Pointer);
    if (it == _presses.end()) {
        return;
    }
    Press& press = it->second;
    const glm::vec2 at = PixelToCanvas(e.Position);
    // Window y runs down and canvas y up, hence the minus. A viewport 540 pixels wide has 2 units
    // per pixel, so (3, 5) pixels become (6, -10) units.
    const glm::vec2 delta = (e.Position - press.Last) * glm::vec2(_unitsPerPixel, -_unitsPerPixel);
    press.Last = e.Position;
    // The straight distance from the start counts, not the path: (6, 8) pixels away is exactly 10
    // and is enough.
    if (!press.Dragging && !press.Scrolling && glm::length(e.Position - press.Start) >= DragPixels) {
        Node* handler = press.Handler.Get();
        if (handler != nullptr && handler->Handlers && handler->Handlers->Drag) {
            press.Dragging = true;
        } else {
            // With no scroll view to take over, later moves come here again; the flag keeps Exit
            // to one call.
            if (!press.Cancelled) {
                press.Cancelled = true;
                Call(press.Handler, &Handlers::Exit, {e.Pointer, at, delta, press.Target});
            }
            // Looked up after Exit has run, as that handler may have destroyed the scroll view's
            // node.
            if (Node* scroll = press.Scroll.Get()) {
                press.Scrolling = true;
                scroll->Scroll->BeginDrag(*scroll);
                // The move that crossed the threshold scrolls too.
                const glm::vec2 whole =
                    (e.Position - press.Start) * glm::vec2(_unitsPerPixel, -_unitsPerPixel);
                scroll->Scroll->DragBy(*scroll, whole, dt);
                // Two moves of 6 pixels scroll by 12 at the second; going on would add its own 6
                // again.
                return;
            }
        }
    }
    if (press.Dragging) {
        Call(press.Handler, &Handlers::Drag, {e.Pointer, at, delta, press.Target});
    } else if (press.Scrolling) {
        if (Node* scroll = press.Scroll.Get(); scroll != nullptr && scroll->Scroll) {
            scroll->Scroll->DragBy(*scroll, delta, dt);
        }
    }
}

void UiTree::PointerUp(const InputEvent& e, bool cancel) {
    auto it = _presses.find(e.Pointer);
    if (it == _presses.end()) {
        return;
    }
    // A copy, since the entry is erased before the handlers run.
    const Press press = it->second;
    _presses.erase(it);
    const glm::vec2 at = PixelToCanvas(e.Position);
    if (press.Scrolling) {
        if (Node* scroll = press.Scroll.Get(); scroll != nullptr && scroll->Scroll) {
            scroll->Scroll->EndDrag(*scroll);
        }
    }
    const PointerEvent pe{e.Pointer, at, {0, 0}, press.Target};
    if (cancel && !press.Cancelled) {
        Call(press.Handler, &Handlers::Exit, pe);
    }
    // Comes after a cancel or a drag as well, so what Down began can be ended here.
    Call(press.Handler, &Handlers::Up, pe);
    if (!cancel && !press.Cancelled && !press.Dragging && press.Handler) {
        // Compares handlers, not targets, so a press on a button's label released on its image
        // still clicks. The test is made after Up, which may have moved or destroyed nodes.
        if (HandlerFor(HitTest(at)) == press.Handler.Get()) {
            Call(press.Handler, &Handlers::Click, pe);
        }
    }
}

void UiTree::Wheel(const InputEvent& e) {
    Node* scroll = ScrollFor(HitTest(PixelToCanvas(e.Position)));
    if (scroll == nullptr) {
        return;
    }
    ScrollView& view = *scroll->Scroll;
    view.BeginDrag(*scroll);
    // A positive wheel y acts like dragging the content down: with a WheelStep of 60, one notch of
    // (0, 1) moves by (0, -60) units.
    view.DragBy(*scroll, glm::vec2(-e.Wheel.x, -e.Wheel.y) * view.WheelStep, 0);
    view.EndDrag(*scroll);
    // Cleared last, so whatever speed the drag calls leave does not carry on as inertia in later
    // updates.
    view.Velocity = {0, 0};
}

} // namespace Taluma::Engine::Ui
