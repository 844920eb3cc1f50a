// The slider's value, pointer mapping and visuals.
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/node.h"

namespace Taluma::Engine::Ui {

// Pointer positions become values, and values become anchors or a fill amount. Attach sends both
// presses and drags to SetFromPointer, which maps the point along the node's width and passes the
// result to SetValue, where it is limited, stored, shown and only then announced.
Slider& Slider::Attach(Node& node) {
    if (!node.Slider) {
        node.Slider = std::make_unique<Slider>();
    }
    Handlers& h = node.AddHandlers();
    const NodeHandle self = node.Handle();
    auto follow = [self](const PointerEvent& e) {
        // The handle is looked up at each event, because the node or its slider may be gone by
        // then.
        if (Node* n = self.Get(); n != nullptr && n->Slider) {
            n->Slider->SetFromPointer(*n, e.Position);
        }
    };
    h.Down = follow;
    h.Drag = follow;
    return *node.Slider;
}

void Slider::SetValue(float value, bool notify) {
    if (!std::isfinite(value)) {
        return;
    }
    // Sorting the ends lets Min be larger than Max for a reversed slider; clamp needs them in
    // order.
    float v = std::clamp(value, std::min(Min, Max), std::max(Min, Max));
    if (WholeNumbers) {
        v = std::round(v);
    }
    const bool moved = v != _value;
    _value = v;
    // Runs even if the value stayed the same, so the visuals follow a changed Min or Max.
    Show();
    if (moved && notify) {
        Changed.Raise(v);
    }
}

void Slider::SetFromPointer(const Node& node, glm::vec2 canvas) {
    const Rect2 r = node.LocalRect();
    const glm::vec2 p = node.FromCanvasPoint(canvas);
    const float t = r.Size().x > 0 ? std::clamp((p.x - r.Min.x) / r.Size().x, 0.0f, 1.0f) : 0.0f;
    SetValue(Min + (Max - Min) * t);
}

void Slider::Show() {
    const float t = Max != Min ? (_value - Min) / (Max - Min) : 0.0f;
    if (Node* fill = Fill.Get()) {
        if (fill->Image && fill->Image->Type == ImageType::Filled) {
            fill->Image->FillAmount = t;
        } else {
            fill->AnchorMax.x = t;
        }
    }
    if (Node* knob = Knob.Get()) {
        knob->AnchorMin.x = knob->AnchorMax.x = t;
    }
}

} // namespace Taluma::Engine::Ui
