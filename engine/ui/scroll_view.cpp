// Scrolling, inertia and the ends of the content.
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/node.h"

namespace Taluma::Engine::Ui {
namespace {

// The content's rectangle in the viewport's coordinates.
Rect2 ContentRect(const Node& view, const Node& content) {
    // Two opposite corners are enough as long as the content is not turned against the viewport;
    // the min and max restore their order when a negative scale swaps them.
    const Rect2 r = content.LocalRect();
    const glm::vec2 a = content.ConvertTo(view, r.Min);
    const glm::vec2 b = content.ConvertTo(view, r.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

// Offsets (to add to the content's position) that bring it back within its range, where the
// range keeps the viewport covered, or the content at its start when it is the smaller.
glm::vec2 Correction(const Node& view, const Node& content) {
    const Rect2 v = view.LocalRect();
    const Rect2 c = ContentRect(view, content);
    glm::vec2 fix{0, 0};
    // Vertical: the start is the top.
    if (c.Size().y <= v.Size().y || c.Max.y < v.Max.y) {
        // A viewport from 0 to 100 with content from -150 to 50 gives +50, which brings the tops
        // together. Content smaller than the viewport lands here too, whichever way it strayed.
        fix.y = v.Max.y - c.Max.y;
    } else if (c.Min.y > v.Min.y) {
        // Content from 20 to 220 over the same viewport gives -20, closing the gap at the bottom.
        fix.y = v.Min.y - c.Min.y;
    }
    // Horizontal: the start is the left.
    if (c.Size().x <= v.Size().x || c.Min.x > v.Min.x) {
        fix.x = v.Min.x - c.Min.x;
    } else if (c.Max.x < v.Max.x) {
        fix.x = v.Max.x - c.Max.x;
    }
    return fix;
}

} // namespace

void ScrollView::Clamp(Node& view) {
    Node* content = Content.Get();
    if (content == nullptr) {
        return;
    }
    const glm::vec2 fix = Correction(view, *content);
    // Differences this small are rounding left over from the transforms; acting on them would stop
    // a glide that has not reached an end.
    if (Vertical && std::abs(fix.y) > 1e-4f) {
        content->Pos.y += fix.y;
        Velocity.y = 0;
    }
    if (Horizontal && std::abs(fix.x) > 1e-4f) {
        content->Pos.x += fix.x;
        Velocity.x = 0;
    }
}

float ScrollView::VerticalPosition(const Node& view) const {
    const Node* content = Content.Get();
    if (content == nullptr) {
        return 1;
    }
    const Rect2 v = view.LocalRect();
    const Rect2 c = ContentRect(view, *content);
    const float range = c.Size().y - v.Size().y;
    // With a viewport 100 high and content 300 high the range is 200; a content top 50 above the
    // viewport's gives 1 - 50 / 200 = 0.75.
    return range <= 0 ? 1.0f : std::clamp(1.0f - (c.Max.y - v.Max.y) / range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalPosition(Node& view, float position) {
    Node* content = Content.Get();
    if (content == nullptr) {
        return;
    }
    const Rect2 v = view.LocalRect();
    const Rect2 c = ContentRect(view, *content);
    const float range = std::max(0.0f, c.Size().y - v.Size().y);
    // The inverse of VerticalPosition: 0.75 over a range of 200 puts the content's top 50 above
    // the viewport's. Without a range the tops meet.
    const float wantTop = v.Max.y + (1.0f - std::clamp(position, 0.0f, 1.0f)) * range;
    content->Pos.y += wantTop - c.Max.y;
    Velocity.y = 0;
}

float ScrollView::HorizontalPosition(const Node& view) const {
    const Node* content = Content.Get();
    if (content == nullptr) {
        return 0;
    }
    const Rect2 v = view.LocalRect();
    const Rect2 c = ContentRect(view, *content);
    const float range = c.Size().x - v.Size().x;
    // This runs from 0 at the left end to 1 at the right, and is 0 when nothing scrolls: a content
    // edge 50 left of the viewport's over a range of 200 gives 0.25.
    return range <= 0 ? 0.0f : std::clamp((v.Min.x - c.Min.x) / range, 0.0f, 1.0f);
}

void ScrollView::SetHorizontalPosition(Node& view, float position) {
    Node* content = Content.Get();
    if (content == nullptr) {
        return;
    }
    const Rect2 v = view.LocalRect();
    const Rect2 c = ContentRect(view, *content);
    const float range = std::max(0.0f, c.Size().x - v.Size().x);
    const float wantLeft = v.Min.x - std::clamp(position, 0.0f, 1.0f) * range;
    content->Pos.x += wantLeft - c.Min.x;
    Velocity.x = 0;
}

void ScrollView::BeginDrag(Node&) {
    // While this is set Step does nothing, so the glide cannot move the content against the
    // finger.
    _dragging = true;
    Velocity = {0, 0};
}

void ScrollView::DragBy(Node& view, glm::vec2 delta, double dt) {
    Node* content = Content.Get();
    if (content == nullptr) {
        return;
    }
    const glm::vec2 move{Horizontal ? delta.x : 0.0f, Vertical ? delta.y : 0.0f};
    content->Pos += move;
    if (dt > 0) {
        // Smoothed over the last few moves, as a finger's speed is uneven.
        const glm::vec2 now = move / static_cast<float>(dt);
        // The weight grows with the time covered: a move of 0.016 s counts for 0.16 of the new
        // speed, and one of 0.1 s or longer replaces the old speed entirely.
        const float k = std::min(1.0f, static_cast<float>(dt) * 10.0f);
        Velocity = Velocity + (now - Velocity) * k;
    }
    // Clamping comes after the velocity is updated, so that a drag against an end also clears the
    // speed just gathered on that axis.
    Clamp(view);
}

void ScrollView::EndDrag(Node& view) {
    _dragging = false;
    if (!Inertia) {
        Velocity = {0, 0};
    }
    Clamp(view);
}

void ScrollView::Step(Node& view, double dt) {
    Node* content = Content.Get();
    if (content == nullptr || _dragging || dt <= 0) {
        return;
    }
    if (Velocity != glm::vec2(0, 0)) {
        content->Pos += Velocity * static_cast<float>(dt);
        // The power makes the slowing independent of the frame rate: two steps of half a second
        // leave the same share as one of a full second.
        Velocity *= static_cast<float>(std::pow(static_cast<double>(DecelerationRate), dt));
        // The decay alone would only creep towards zero, so speeds below one unit per second are
        // cut off.
        if (std::abs(Velocity.x) < 1) {
            Velocity.x = 0;
        }
        if (std::abs(Velocity.y) < 1) {
            Velocity.y = 0;
        }
    }
    // Runs even without velocity, so content that was resized while at rest is still brought back
    // within its ends.
    Clamp(view);
}

} // namespace Taluma::Engine::Ui
