// A horizontal slider: pressing or dragging along the node sets the value. The fill follows
// (a filled image's amount, else its right anchor) and so does the knob (its anchor).
#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/event.h"
#include "engine/ui/node_handle.h"

namespace Taluma::Engine::Ui {

class Node;

class Slider {
public:
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    NodeHandle Fill;
    NodeHandle Knob;
    Event<float> Changed;

    // Makes the node a slider: it takes presses and drags.
    static Slider& Attach(Node& node);

    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); raises Changed when it moves and notify is set.
    void SetValue(float value, bool notify = true);
    // The value under a canvas point.
    void SetFromPointer(const Node& node, glm::vec2 canvas);

private:
    void Show();
    float _value = 0;
};

} // namespace Taluma::Engine::Ui
