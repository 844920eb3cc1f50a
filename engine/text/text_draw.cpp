// Emitting glyph quads for the shadow, outline and face passes.
#include "engine/text/text_draw.h"

#include "engine/text/font.h"

namespace Taluma::Engine::Text {
namespace {

// Turns a finished layout into batch quads, built in box coordinates and mapped to the canvas by a
// matrix. The same pass runs up to three times, back to front, so the outline covers the shadow
// and the face covers both. A pass widens glyphs by lowering the field threshold and widens
// underline bars by padding their rectangles. Glyph images are reached through pointers held by
// the layout, so they must still exist when it is drawn.
constexpr float SpreadEm = static_cast<float>(SpreadPixels) / static_cast<float>(BasePixels);

// A negative r means the tag set no colour, a negative a that it set no alpha: (-1, -1, -1, 0.5)
// keeps the label's rgb and takes alpha 0.5.
glm::vec4 GlyphColor(const PlacedGlyph& g, glm::vec4 label) {
    if (!g.OwnColor) {
        return label;
    }
    return {g.Color.r >= 0 ? g.Color.r : label.r, g.Color.r >= 0 ? g.Color.g : label.g,
            g.Color.r >= 0 ? g.Color.b : label.b, g.Color.a >= 0 ? g.Color.a : label.a};
}

void Pass(Render::Batch2D& batch, const TextLayout& layout, const glm::mat3& m, glm::vec2 offset, float grow,
          float soft, const glm::vec4* fixed, glm::vec4 label, float opacity) {
    for (const PlacedGlyph& g : layout.Glyphs) {
        const GlyphImage& im = *g.Image;
        const glm::vec2 tl = g.Pen + offset + im.Offset * g.Size;
        const glm::vec2 sz = im.Size * g.Size;
        glm::vec2 local[4] = {tl, {tl.x + sz.x, tl.y}, {tl.x + sz.x, tl.y - sz.y}, {tl.x, tl.y - sz.y}};
        glm::vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            // Shears about the baseline: a corner 20 above the pen at slant 0.21 moves 4.2 to the
            // right, and one below it moves left.
            local[i].x += g.Slant * (local[i].y - g.Pen.y);
            corners[i] = glm::vec2(m * glm::vec3(local[i], 1));
        }
        glm::vec4 c = fixed != nullptr ? *fixed : GlyphColor(g, label);
        // A fixed colour is also scaled by the glyph's resolved alpha, so shadow and outline fade
        // along with a faded face.
        c.a *= opacity * (fixed != nullptr ? GlyphColor(g, label).a : 1.0f);
        batch.Quad(im.Page, Render::Shade::DistanceField, corners, im.Uv, c,
                   {0.5f - g.Dilate - grow * 0.5f, soft});
    }
    const glm::vec4 solid = Font::SolidUv();
    for (const UnderlineBar& bar : layout.Underlines) {
        const glm::vec2 bl = bar.From + offset;
        const float pad = grow * SpreadEm * layout.FontSize * 0.5f;
        glm::vec2 local[4] = {{bl.x - pad, bl.y + bar.Thickness + pad},
                              {bl.x + bar.Length + pad, bl.y + bar.Thickness + pad},
                              {bl.x + bar.Length + pad, bl.y - pad},
                              {bl.x - pad, bl.y - pad}};
        glm::vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = glm::vec2(m * glm::vec3(local[i], 1));
        }
        PlacedGlyph probe;
        probe.OwnColor = bar.OwnColor;
        probe.Color = bar.Color;
        glm::vec4 c = fixed != nullptr ? *fixed : GlyphColor(probe, label);
        c.a *= opacity;
        batch.Quad(&Font::SolidPage(), Render::Shade::DistanceField, corners, solid, c);
    }
}

} // namespace

void DrawText(Render::Batch2D& batch, const TextLayout& layout, const glm::mat3& toCanvas, glm::vec4 color,
              const TextEffects& effects, float opacity) {
    if (layout.Glyphs.empty() && layout.Underlines.empty()) {
        return;
    }
    const float unit = SpreadEm * layout.FontSize;
    if (effects.Shadow && effects.ShadowColor.a > 0) {
        // The shadow grows by the outline width too, so it matches the outlined shape and not the
        // bare face.
        Pass(batch, layout, toCanvas, effects.ShadowOffset * unit,
             effects.ShadowDilate + effects.OutlineWidth, effects.ShadowSoftness * 0.5f, &effects.ShadowColor,
             color, opacity);
    }
    if (effects.OutlineWidth > 0 && effects.OutlineColor.a > 0) {
        Pass(batch, layout, toCanvas, {0, 0}, effects.OutlineWidth, 0, &effects.OutlineColor, color, opacity);
    }
    Pass(batch, layout, toCanvas, {0, 0}, 0, 0, nullptr, color, opacity);
}

} // namespace Taluma::Engine::Text
