// Lays out the active children of a node in a row or a column with spacing and padding.
// Each child is anchored to the start edge (left, or top for a column) and placed one after
// another by its own size; across, it sits at Align (0 bottom or left, 1 top or right).
#pragma once

#include <glm/vec4.hpp>

namespace Taluma::Engine::Ui {

class Node;

class Row {
public:
    bool Vertical = false;
    float Spacing = 0;
    glm::vec4 Padding{0, 0, 0, 0}; // left, right, top, bottom
    float Align = 0.5f;
    // Sets the node's own size along the row to what the children take.
    bool FitContent = false;

    void Apply(Node& node) const;
};

} // namespace Taluma::Engine::Ui
