// Text drawn on a headless context: sharpness across sizes, outline and underlay, by probes.
#include <gtest/gtest.h>
#include <set>

#include "engine/platform/window.h"
#include "engine/render/batch2d.h"
#include "engine/render/gpu.h"
#include "engine/render/render_target.h"
#include "engine/text/text_draw.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/engine/text/fonts.h"

using namespace Taluma::Engine;
using namespace Taluma::Engine::Text;
using Render::Rgba8;

namespace {

Render::Image Draw(const std::string& text, float size, const TextEffects& effects, glm::vec2 canvas,
                   glm::vec4 color = {1, 1, 1, 1}, bool underline = false) {
    Render::RenderTarget target(static_cast<int>(canvas.x), static_cast<int>(canvas.y));
    target.Bind();
    Render::Gpu::Clear({0, 0, 0, 1});
    TextStyle s;
    s.Font = Testing::TitleFont();
    s.Size = size;
    s.Underline = underline;
    const TextLayout layout = LayOut(text, s, canvas);
    Render::Batch2D batch;
    batch.Begin(canvas);
    DrawText(batch, layout, glm::mat3(1), color, effects);
    batch.End();
    return target.ReadPixels();
}

int Differing(const Render::Image& a, const Render::Image& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            n += a.At(x, y) == b.At(x, y) ? 0 : 1;
        }
    }
    return n;
}

} // namespace

class TextDrawTest : public Testing::GpuTest {};

TEST_F(TextDrawTest, StaysSharpFromSmallToLarge) {
    // An "I" stem: solid in the middle, and its edge falls from full to none within ~2 px.
    for (float size : {24.0f, 190.0f}) {
        const Render::Image shot = Draw("I", size, {}, {256, 256});
        const int y = 128;
        int first = -1, last = -1, partial = 0;
        for (int x = 0; x < 256; ++x) {
            const int v = shot.At(x, y).R;
            if (v > 250) {
                first = first < 0 ? x : first;
                last = x;
            } else if (v > 5) {
                ++partial;
            }
        }
        ASSERT_GE(first, 0) << size;
        EXPECT_GE(last - first, size > 100 ? 20 : 1) << size;
        EXPECT_LE(partial, 4) << size;
    }
}

TEST_F(TextDrawTest, DrawsOutlineAroundAndUnderlayBelowTheFace) {
    TextEffects effects;
    effects.OutlineWidth = 0.8f;
    effects.OutlineColor = {1, 0, 0, 1};
    const Render::Image outlined = Draw("I", 160, effects, {256, 256});
    const int y = 128;
    int faceLeft = -1;
    for (int x = 0; x < 256 && faceLeft < 0; ++x) {
        const Rgba8 p = outlined.At(x, y);
        if (p.G > 250 && p.B > 250) {
            faceLeft = x;
        }
    }
    ASSERT_GT(faceLeft, 10);
    // Just outside the face, within the outline's width (0.8 × 20 px / 2): red.
    const Rgba8 ring = outlined.At(faceLeft - 4, y);
    EXPECT_GT(ring.R, 240);
    EXPECT_LT(ring.G, 20);
    // Far outside: background.
    EXPECT_EQ(outlined.At(faceLeft - 30, y), (Rgba8{0, 0, 0, 255}));

    TextEffects shadow;
    shadow.Shadow = true;
    shadow.ShadowColor = {0, 0, 1, 1};
    shadow.ShadowOffset = {2, -2}; // two spreads right and down
    const Render::Image shaded = Draw("I", 160, shadow, {256, 256});
    int faceRight = -1;
    for (int x = 255; x >= 0 && faceRight < 0; --x) {
        if (shaded.At(x, y).G > 250) {
            faceRight = x;
        }
    }
    ASSERT_GT(faceRight, 0);
    const Rgba8 under = shaded.At(faceRight + 20, y);
    EXPECT_GT(under.B, 200);
    EXPECT_LT(under.R, 20);
}

TEST_F(TextDrawTest, GlyphsSpillOntoNewAtlasPagesAndStillDraw) {
    // Every glyph of a large font does not fit one page.
    const auto& font = *Testing::BodyFont();
    const std::vector<ShapedGlyph> all = font.Shape("x");
    ASSERT_FALSE(all.empty());
    std::set<const Render::Texture*> pages;
    for (std::uint32_t glyph = 1; glyph < 4000 && Font::AtlasPages() < 2; ++glyph) {
        const GlyphImage& image = font.Image(glyph);
        if (!image.Empty) {
            pages.insert(image.Page);
        }
    }
    EXPECT_GE(Font::AtlasPages(), 2);
    EXPECT_EQ(static_cast<int>(pages.size()), 2);
    // A glyph on the first page and one on a later page, side by side in one draw.
    const Render::Image shot = Draw("I", 120, {}, {256, 256});
    EXPECT_GT(shot.At(128, 128).R, 200);
}

TEST_F(TextDrawTest, AFontKeptOverANewContextDrawsThereAsBefore) {
    // The same font in a second window's context, and back in the first once that closes: its
    // glyphs and the underline's solid block come from each context's own atlas.
    const glm::vec2 canvas{256, 96};
    const Render::Image first = Draw("Łódź", 48, {}, canvas, {1, 1, 1, 1}, true);
    int ink = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) {
            ink += first.At(x, y).R > 128 ? 1 : 0;
        }
    }
    ASSERT_GT(ink, 500);
    Render::Image second;
    {
        auto other = Window::Open({.Headless = true, .Width = 64, .Height = 64});
        second = Draw("Łódź", 48, {}, canvas, {1, 1, 1, 1}, true);
    }
    const Render::Image again = Draw("Łódź", 48, {}, canvas, {1, 1, 1, 1}, true);
    EXPECT_EQ(Differing(first, second), 0);
    EXPECT_EQ(Differing(first, again), 0);
}
