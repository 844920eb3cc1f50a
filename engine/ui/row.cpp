// Row and column layout.
#include "engine/ui/row.h"

#include "engine/ui/node.h"

namespace Taluma::Engine::Ui {

// Walks the children in sibling order with a cursor that counts sizes and gaps but no padding, and
// overwrites each active child's anchors and Pos. Inactive children take neither room nor spacing.
void Row::Apply(Node& node) const {
    float cursor = 0;
    bool first = true;
    for (Node* child : node.Children()) {
        if (!child->Active) {
            continue;
        }
        if (!first) {
            cursor += Spacing;
        }
        first = false;
        const glm::vec2 size = child->RectSize();
        if (Vertical) {
            child->AnchorMin = child->AnchorMax = {Align, 1};
            const float across = Align <= 0 ? Padding.x : Align >= 1 ? -Padding.y : 0;
            child->Pos = {(child->Pivot.x - Align) * size.x + across,
                          -(Padding.z + cursor) - (1 - child->Pivot.y) * size.y};
            cursor += size.y;
        } else {
            child->AnchorMin = child->AnchorMax = {0, Align};
            const float across = Align <= 0 ? Padding.w : Align >= 1 ? -Padding.z : 0;
            // With left padding 10, spacing 5 and two children 100 wide with pivot 0.5, Pos.x is
            // 60, then 10 + 105 + 50 = 165.
            child->Pos = {Padding.x + cursor + child->Pivot.x * size.x,
                          (child->Pivot.y - Align) * size.y + across};
            cursor += size.x;
        }
    }
    // Without active children the cursor is 0 and only the padding remains.
    if (FitContent) {
        if (Vertical) {
            node.Size.y = Padding.z + cursor + Padding.w;
        } else {
            node.Size.x = Padding.x + cursor + Padding.y;
        }
    }
}

} // namespace Taluma::Engine::Ui
