// Edge shades on a scroll view while more content lies beyond an edge.
#include <algorithm>
#include <memory>

#include "engine/render/per_context.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell::ScrollHint {

namespace {

using Engine::Render::Image;
using Engine::Ui::NodeHandle;

constexpr float FullVertical = 0.92f;
constexpr float FullSideways = 1.0f;
// A full fade takes 0.92 / 5 = 0.184 s vertically and 0.2 s sideways.
constexpr float EaseRate = 5; // opacity per second

// Kept for the GL context their textures were made in.
SpritePtr Strip() {
    static Engine::Render::PerContext<SpritePtr> s(
        [] { return Kit::MakeSprite(StripImage(), "shade_strip"); });
    return s.Get();
}
SpritePtr Side() {
    static Engine::Render::PerContext<SpritePtr> s([] { return Kit::MakeSprite(SideImage(), "shade_side"); });
    return s.Get();
}

struct Hints {
    bool Sideways = false;
    // Makes the next complete Update set the opacities at once instead of easing them; set again
    // whenever the view is hidden.
    bool Fresh = true;
    NodeHandle First, Second; // top and bottom, or left and right
};

Node& MakeShade(Node& view, const char* name, glm::vec2 aMin, glm::vec2 aMax, glm::vec2 pos, glm::vec2 size,
                const SpritePtr& sprite, Color shade) {
    Node& n = Kit::Rect(name, view, aMin, aMax, {0.5f, 0.5f}, pos, size);
    auto& image = n.AddImage();
    image.Sprite = sprite;
    image.Color = shade;
    n.Opacity = 0;
    return n;
}

void Ease(Node& shade, bool wanted, float full, bool fresh, double dt) {
    const float target = wanted ? full : 0;
    if (fresh) {
        shade.Opacity = target;
        return;
    }
    const float step = EaseRate * static_cast<float>(dt);
    shade.Opacity = shade.Opacity < target ? std::min(target, shade.Opacity + step)
                                           : std::max(target, shade.Opacity - step);
}

void Update(Node& view, Hints& hints, double dt) {
    Node* first = hints.First.Get();
    Node* second = hints.Second.Get();
    Node* content = view.Scroll ? view.Scroll->Content.Get() : nullptr;
    // Leaving here keeps Fresh set, so the shades still snap into place on the first tick that
    // finds everything present.
    if (!view.Scroll || !content || !first || !second) {
        return;
    }
    if (hints.Sideways) {
        // The position alone is not enough: content that exceeds the view by no more than Overflow
        // gets no shade at either edge.
        const bool over = content->RectSize().x - view.RectSize().x > Overflow;
        const float at = view.Scroll->HorizontalPosition(view);
        Ease(*first, over && at > 0.005f, FullSideways, hints.Fresh, dt);
        Ease(*second, over && at < 0.995f, FullSideways, hints.Fresh, dt);
    } else {
        const bool over = content->RectSize().y - view.RectSize().y > Overflow;
        const float at = view.Scroll->VerticalPosition(view);
        // The vertical position runs the other way from the sideways one: 1 is the top and 0 the
        // bottom, so the top shade shows below 0.995. The 0.005 margin keeps a shade away when the
        // view rests almost at its end.
        Ease(*first, over && at < 0.995f, FullVertical, hints.Fresh, dt);
        Ease(*second, over && at > 0.005f, FullVertical, hints.Fresh, dt);
    }
    hints.Fresh = false;
    // Repeated every tick, so content added to the view later does not cover the shades.
    first->SetAsLastSibling();
    second->SetAsLastSibling();
}

// Both callbacks share one Hints and keep it alive; the shades themselves are held only by handle.
void Attach(Node& view, const std::shared_ptr<Hints>& hints) {
    Kit::AddTick(view, [hints](Node& n, double dt) { Update(n, *hints, dt); });
    Kit::AddHidden(view, [hints](Node&) { hints->Fresh = true; });
}

} // namespace

Image StripImage() {
    Image im(1, 64);
    for (int i = 0; i < 64; ++i) {
        const double a = i / 63.0;
        // Row 0 is opaque and row 63 clear, with a square falloff: i = 21 gives a = 1/3, so row 42
        // gets an alpha of 1/9.
        im.Set(0, 63 - i, {255, 255, 255, Kit::AlphaByte(a * a)});
    }
    return im;
}

Image SideImage() {
    Image im(64, 1);
    for (int i = 0; i < 64; ++i) {
        const double a = 1 - i / 63.0;
        // A smoothstep from opaque at the left to clear at the right: i = 21 gives a = 2/3 and an
        // alpha of 20/27, about 0.74.
        im.Set(i, 0, {255, 255, 255, Kit::AlphaByte(a * a * (3 - 2 * a))});
    }
    return im;
}

void Add(Node& scrollView, Color shade) {
    auto hints = std::make_shared<Hints>();
    hints->First =
        MakeShade(scrollView, "ShadeTop", {0, 1}, {1, 1}, {0, -Depth / 2}, {0, Depth}, Strip(), shade)
            .Handle();
    Node& bottom =
        MakeShade(scrollView, "ShadeBottom", {0, 0}, {1, 0}, {0, Depth / 2}, {0, Depth}, Strip(), shade);
    // Both edges use the same strip; mirroring it puts the opaque end at the bottom edge. The
    // offset of half the depth keeps each shade wholly inside the view.
    bottom.Scale.y = -1;
    hints->Second = bottom.Handle();
    Attach(scrollView, hints);
}

void AddSideways(Node& scrollView, Color shade) {
    auto hints = std::make_shared<Hints>();
    hints->Sideways = true;
    hints->First =
        MakeShade(scrollView, "ShadeLeft", {0, 0}, {0, 1}, {SideDepth / 2, 0}, {SideDepth, 0}, Side(), shade)
            .Handle();
    Node& right = MakeShade(scrollView, "ShadeRight", {1, 0}, {1, 1}, {-SideDepth / 2, 0}, {SideDepth, 0},
                            Side(), shade);
    // The side sprite is opaque at its left, so the right shade is mirrored to be strongest at the
    // outer edge.
    right.Scale.x = -1;
    hints->Second = right.Handle();
    Attach(scrollView, hints);
}

} // namespace Taluma::Game::Shell::ScrollHint
