// A scroll view: its node is the viewport (give it a Clip), Content is the child that moves.
// Dragging moves the content; let go, it glides on with velocity × DecelerationRate^dt and
// stops at the ends. The wheel scrolls it too.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/node_handle.h"

namespace Taluma::Engine::Ui {

class Node;

class ScrollView {
public:
    NodeHandle Content;
    bool Vertical = true;
    bool Horizontal = false;
    bool Inertia = true;
    float DecelerationRate = 0.135f; // share of the velocity left after one second
    float WheelStep = 60;            // canvas units per wheel notch
    glm::vec2 Velocity{0, 0};

    // 1 at the top (or left end), 0 at the bottom (or right end); 1 when nothing scrolls.
    float VerticalPosition(const Node& view) const;
    void SetVerticalPosition(Node& view, float position);
    float HorizontalPosition(const Node& view) const;
    void SetHorizontalPosition(Node& view, float position);

    // Used by the tree's input routing and frame step.
    void BeginDrag(Node& view);
    void DragBy(Node& view, glm::vec2 delta, double dt);
    void EndDrag(Node& view);
    void Step(Node& view, double dt);
    bool Dragging() const { return _dragging; }

private:
    // Brings the content back within its ends, stopping the glide on that axis.
    void Clamp(Node& view);
    bool _dragging = false;
};

} // namespace Taluma::Engine::Ui
