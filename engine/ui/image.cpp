// Image geometry: quads, nine slices and fills.
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

namespace Taluma::Engine::Ui {
namespace {

using Render::Rect2;
using Render::Vertex2D;

// Maps a point given as fractions of the sprite (x from the left, y from the bottom) to uv.
glm::vec2 UvAt(const glm::vec4& uv, glm::vec2 f) {
    // The y fraction runs from uv.w at the bottom to uv.y at the top, so with uv (0, 0, 1, 1) the
    // point (0.25, 0.25) maps to (0.25, 0.75).
    return {uv.x + (uv.z - uv.x) * f.x, uv.w + (uv.y - uv.w) * f.y};
}

// Appends to the caller's vectors. Indices count from the start of the vertex vector, so geometry
// already in it stays valid; being 16-bit, they can address at most 65536 vertices.
struct Builder {
    std::vector<Vertex2D>& Vertices;
    std::vector<std::uint16_t>& Indices;

    std::uint16_t Vertex(glm::vec2 p, glm::vec2 uv) {
        Vertices.push_back({p, uv, glm::vec4(1), {0.5f, 0}});
        return static_cast<std::uint16_t>(Vertices.size() - 1);
    }

    // An axis-aligned quad from rectangle r with sprite fractions f0 (lower left) to f1.
    void Quad(const Rect2& r, glm::vec2 f0, glm::vec2 f1, const glm::vec4& uv) {
        // Callers rely on this to drop empty pieces, such as a slice without a border or a fill of
        // zero.
        if (r.Max.x - r.Min.x <= 0 || r.Max.y - r.Min.y <= 0) {
            return;
        }
        const auto a = Vertex({r.Min.x, r.Max.y}, UvAt(uv, {f0.x, f1.y}));
        const auto b = Vertex(r.Max, UvAt(uv, f1));
        const auto c = Vertex({r.Max.x, r.Min.y}, UvAt(uv, {f1.x, f0.y}));
        const auto d = Vertex(r.Min, UvAt(uv, f0));
        Indices.insert(Indices.end(), {a, b, c, a, c, d});
    }
};

// The fallback of 1 by 1 keeps the aspect and border divisions away from zero.
glm::vec2 SpriteSize(const Image& image) {
    if (image.Sprite && image.Sprite->Size.x > 0 && image.Sprite->Size.y > 0) {
        return image.Sprite->Size;
    }
    return {1, 1};
}

void Simple(const Image& image, Rect2 rect, const glm::vec4& uv, Builder& b) {
    glm::vec2 f0{0, 0}, f1{1, 1};
    // Cover wins when both flags are set: it keeps the rectangle and trims the uv, while
    // PreserveAspect keeps the uv and shrinks the rectangle.
    if (image.Sprite && (image.PreserveAspect || image.Cover)) {
        const glm::vec2 sprite = SpriteSize(image);
        const glm::vec2 size = rect.Size();
        const float spriteAspect = sprite.x / sprite.y;
        const float rectAspect = size.y > 0 ? size.x / size.y : spriteAspect;
        if (image.Cover) {
            // Crop the sprite so that its aspect matches the rectangle.
            if (rectAspect > spriteAspect) {
                // A square sprite in a 200 by 100 rectangle keeps 0.5 of its height, fractions
                // 0.25 to 0.75.
                const float keep = spriteAspect / rectAspect;
                f0.y = (1 - keep) * 0.5f;
                f1.y = 1 - f0.y;
            } else {
                const float keep = rectAspect / spriteAspect;
                f0.x = (1 - keep) * 0.5f;
                f1.x = 1 - f0.x;
            }
        } else {
            const glm::vec2 centre = (rect.Min + rect.Max) * 0.5f;
            glm::vec2 fit = size;
            // The same sprite would instead be fitted to 100 by 100 around the centre.
            if (rectAspect > spriteAspect) {
                fit.x = size.y * spriteAspect;
            } else {
                fit.y = size.x / spriteAspect;
            }
            rect = {centre - fit * 0.5f, centre + fit * 0.5f};
        }
    }
    b.Quad(rect, f0, f1, uv);
}

void Sliced(const Image& image, const Rect2& rect, const glm::vec4& uv, Builder& b) {
    const Render::Sprite* sprite = image.Sprite.get();
    if (sprite == nullptr || !sprite->HasBorder()) {
        b.Quad(rect, {0, 0}, {1, 1}, uv);
        return;
    }
    const glm::vec2 px = SpriteSize(image);
    // At 2 pixels per unit and a multiplier of 1, a 20-pixel border is 10 units wide. The floor
    // avoids dividing by zero.
    const float unitsPerPixel = 1.0f / std::max(1e-4f, sprite->PixelsPerUnit * image.PixelsPerUnitMultiplier);
    // Border in canvas units: left, bottom, right, top; shrunk together when the rectangle is
    // too small for both sides.
    glm::vec4 border = sprite->Border * unitsPerPixel;
    const glm::vec2 size = rect.Size();
    // Borders of 20 and 20 in a width of 30 scale by 0.75 to 15 each; the middle column is then
    // empty and Quad skips it.
    if (border.x + border.z > size.x && border.x + border.z > 0) {
        const float k = size.x / (border.x + border.z);
        border.x *= k;
        border.z *= k;
    }
    if (border.y + border.w > size.y && border.y + border.w > 0) {
        const float k = size.y / (border.y + border.w);
        border.y *= k;
        border.w *= k;
    }
    const float xs[4] = {rect.Min.x, rect.Min.x + border.x, rect.Max.x - border.z, rect.Max.x};
    const float ys[4] = {rect.Min.y, rect.Min.y + border.y, rect.Max.y - border.w, rect.Max.y};
    // The fractions use the sprite's unshrunk border in pixels, so a squeezed corner still shows
    // its whole piece of the picture.
    const float fx[4] = {0, sprite->Border.x / px.x, 1 - sprite->Border.z / px.x, 1};
    const float fy[4] = {0, sprite->Border.y / px.y, 1 - sprite->Border.w / px.y, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !image.FillCenter) {
                continue;
            }
            b.Quad({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, {fx[i], fy[j]}, {fx[i + 1], fy[j + 1]}, uv);
        }
    }
}

void Linear(const Image& image, const Rect2& rect, const glm::vec4& uv, Builder& b) {
    const float amount = std::clamp(image.FillAmount, 0.0f, 1.0f);
    Rect2 r = rect;
    glm::vec2 f0{0, 0}, f1{1, 1};
    // Origin 1 fills from the far end of the axis: the right, or the top.
    const int axis = image.Fill == FillMethod::Horizontal ? 0 : 1;
    const float filled = rect.Size()[axis] * amount;
    // Rectangle and uv are cut by the same share, so the sprite is revealed and not squeezed. With
    // width 200 and amount 0.25, origin 1 keeps the right 50 units and fractions 0.75 to 1.
    if (image.FillOrigin == 1) {
        r.Min[axis] = rect.Max[axis] - filled;
        f0[axis] = 1 - amount;
    } else {
        r.Max[axis] = rect.Min[axis] + filled;
        f1[axis] = amount;
    }
    b.Quad(r, f0, f1, uv);
}

// Where a ray from the centre at angle a (radians, from +x, counter-clockwise) leaves the
// rectangle.
glm::vec2 OnEdge(const Rect2& rect, float a) {
    const glm::vec2 centre = (rect.Min + rect.Max) * 0.5f;
    const glm::vec2 half = rect.Size() * 0.5f;
    const glm::vec2 dir{std::cos(a), std::sin(a)};
    // The nearer of the two side distances wins. An axis the ray barely moves along is skipped to
    // avoid dividing by zero, and the other one then gives a finite distance.
    float t = std::numeric_limits<float>::infinity();
    if (std::abs(dir.x) > 1e-6f) {
        t = std::min(t, half.x / std::abs(dir.x));
    }
    if (std::abs(dir.y) > 1e-6f) {
        t = std::min(t, half.y / std::abs(dir.y));
    }
    return centre + dir * t;
}

void Radial(const Image& image, const Rect2& rect, const glm::vec4& uv, Builder& b) {
    const float amount = std::clamp(image.FillAmount, 0.0f, 1.0f);
    // Returning on an empty rectangle also protects the division by size in fraction.
    if (amount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) {
        return;
    }
    constexpr float Pi = std::numbers::pi_v<float>;
    const float starts[4] = {-Pi / 2, 0, Pi / 2, Pi}; // bottom, right, top, left
    const float start = starts[std::clamp(image.FillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise fill has a negative sweep.
    const float sweep = 2 * Pi * amount * (image.Clockwise ? -1.0f : 1.0f);
    const glm::vec2 centre = (rect.Min + rect.Max) * 0.5f;
    const glm::vec2 size = rect.Size();
    auto fraction = [&](glm::vec2 p) { return (p - rect.Min) / size; };

    // Edge points at the start, at every corner passed, and at the end.
    std::vector<float> angles{start};
    const glm::vec2 half = size * 0.5f;
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    // Corners inside the sweep need their own vertices, or a triangle would cut straight across
    // them.
    std::vector<float> passed;
    for (float c : cornerAngles) {
        // The corner's offset along the sweep, in [0, 2π).
        float d = (c - start) * (sweep < 0 ? -1.0f : 1.0f);
        // fmod keeps the sign of its input, hence the added turn and second fmod. From the bottom
        // of a square, clockwise, the upper right corner gives -135 degrees, which becomes 225.
        d = std::fmod(std::fmod(d, 2 * Pi) + 2 * Pi, 2 * Pi);
        // Corners at either end of the sweep are left out, as the end points already cover them.
        if (d > 1e-5f && d < std::abs(sweep) - 1e-5f) {
            passed.push_back(d);
        }
    }
    // The corners were tested in a fixed order; the fan needs them in the order the sweep meets
    // them.
    std::sort(passed.begin(), passed.end());
    for (float d : passed) {
        angles.push_back(start + d * (sweep < 0 ? -1.0f : 1.0f));
    }
    angles.push_back(start + sweep);

    const auto c = b.Vertex(centre, UvAt(uv, {0.5f, 0.5f}));
    std::uint16_t previous = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const glm::vec2 p = OnEdge(rect, angles[i]);
        const auto v = b.Vertex(p, UvAt(uv, fraction(p)));
        if (i > 0) {
            // Each edge point after the first closes a triangle with the centre and the point
            // before it, so the winding follows the sweep direction.
            b.Indices.insert(b.Indices.end(), {c, previous, v});
        }
        previous = v;
    }
}

} // namespace

// Adds to both vectors without clearing them. An image without a sprite gets the full 0 to 1 uv
// range.
void BuildImage(const Image& image, const Rect2& rect, std::vector<Vertex2D>& vertices,
                std::vector<std::uint16_t>& indices) {
    Builder b{vertices, indices};
    const glm::vec4 uv = image.Sprite ? image.Sprite->Uv : glm::vec4(0, 0, 1, 1);
    switch (image.Type) {
    case ImageType::Simple:
        Simple(image, rect, uv, b);
        break;
    case ImageType::Sliced:
        Sliced(image, rect, uv, b);
        break;
    case ImageType::Filled:
        if (image.Fill == FillMethod::Radial) {
            Radial(image, rect, uv, b);
        } else {
            Linear(image, rect, uv, b);
        }
        break;
    }
}

} // namespace Taluma::Engine::Ui
