// The tree drawn on a headless context, checked by pixel probes: nine slices, fills, clips,
// masks, tints above 1, cover, batching and the label cache.
#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/gpu.h"
#include "engine/render/render_target.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tree.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/engine/text/fonts.h"

using namespace Taluma::Engine;
using namespace Taluma::Engine::Ui;
using Render::Rgba8;

namespace {

// A 108 × 192 target: one pixel is ten canvas units; the canvas centre is pixel (54, 96).
class DrawTest : public Testing::GpuTest {
protected:
    UiTree Ui;
    Render::Batch2D* Batch = nullptr;
    std::unique_ptr<Render::Batch2D> OwnBatch;

    void SetUp() override {
        Testing::GpuTest::SetUp();
        Ui.SetScreen({0, 0, 108, 192});
        OwnBatch = std::make_unique<Render::Batch2D>();
        Batch = OwnBatch.get();
    }

    Render::Image Shoot(Render::TextureFormat format = Render::TextureFormat::Rgba8) {
        Render::RenderTarget target(108, 192, {.Color = format, .Depth = false});
        target.Bind();
        Render::Gpu::Clear({0, 0, 0, 1});
        Ui.Draw(*Batch);
        return target.ReadPixels();
    }

    Node& Box(Node& parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color = {1, 1, 1, 1}) {
        Node& n = Ui.Create("Box", parent);
        n.Pos = pos;
        n.Size = size;
        n.AddImage().Color = color;
        return n;
    }

    // Pixel of a canvas point, in the top-row-first picture.
    static Rgba8 At(const Render::Image& shot, glm::vec2 canvas) {
        return shot.At(static_cast<int>(canvas.x / 10), 191 - static_cast<int>(canvas.y / 10));
    }

    // A 30 × 30 sprite: a red 10-pixel border around a green middle.
    static std::shared_ptr<Render::Sprite> Framed() {
        Render::Image im(30, 30, {255, 0, 0, 255});
        for (int y = 10; y < 20; ++y) {
            for (int x = 10; x < 20; ++x) {
                im.Set(x, y, {0, 255, 0, 255});
            }
        }
        auto sprite = Render::Sprite::Whole(Render::Texture::FromImage(im, {.Linear = false}));
        sprite->Border = {10, 10, 10, 10};
        return sprite;
    }
};

// Images take four slots of a call and a distance field a unit of its own: a second field starts
// another call, which must read its own field and not the first's.
TEST_F(DrawTest, FourImagesAndOneDistanceFieldShareACall) {
    const auto texture = [](Rgba8 c) {
        const std::uint8_t px[4] = {c.R, c.G, c.B, c.A};
        return std::make_unique<Render::Texture>(1, 1, Render::TextureFormat::Rgba8,
                                                 Render::TextureOptions{.Linear = false}, px);
    };
    const Rgba8 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    std::vector<std::unique_ptr<Render::Texture>> images;
    for (const Rgba8& c : colors) {
        images.push_back(texture(c));
    }
    const auto inside = texture({255, 255, 255, 255}); // the whole quad within the outline
    const auto outside = texture({0, 0, 0, 255});      // none of it
    Render::RenderTarget target(108, 192, {.Depth = false});
    const auto quad = [&](const Render::Texture* t, Render::Shade shade, int i, glm::vec4 color) {
        const glm::vec2 lo{100.0f + 150.0f * float(i), 900};
        const glm::vec2 c[4] = {{lo.x, lo.y + 100}, {lo.x + 100, lo.y + 100}, {lo.x + 100, lo.y}, lo};
        Batch->Quad(t, shade, c, {0, 0, 1, 1}, color);
    };
    for (const bool second : {false, true}) {
        target.Bind();
        Render::Gpu::Clear({0, 0, 0, 1});
        Batch->Begin({1080, 1920});
        for (int i = 0; i < 4; ++i) {
            quad(images[size_t(i)].get(), Render::Shade::Image, i, {1, 1, 1, 1});
        }
        quad(inside.get(), Render::Shade::DistanceField, 4, {1, 0, 1, 1});
        if (second) {
            quad(outside.get(), Render::Shade::DistanceField, 5, {1, 1, 1, 1});
        }
        Batch->End();
        const Render::Image shot = target.ReadPixels();
        EXPECT_EQ(Batch->LastDrawCalls(), second ? 2 : 1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(At(shot, {150.0f + 150.0f * float(i), 950}), colors[i]) << i;
        }
        EXPECT_EQ(At(shot, {750, 950}), (Rgba8{255, 0, 255, 255}));
        EXPECT_EQ(At(shot, {900, 950}), (Rgba8{0, 0, 0, 255}));
    }
}

} // namespace

TEST_F(DrawTest, NineSliceKeepsItsBordersAndScalesThemByTheMultiplier) {
    Node& panel = Box(Ui.Root(), {0, 0}, {600, 400});
    panel.Image->Sprite = Framed();
    panel.Image->Type = ImageType::Sliced;
    panel.Image->PixelsPerUnitMultiplier = 0.25f; // borders 40 units thick
    const Render::Image shot = Shoot();
    // Panel spans x 240..840, y 760..1160.
    EXPECT_EQ(At(shot, {255, 960}), (Rgba8{255, 0, 0, 255}));  // left border
    EXPECT_EQ(At(shot, {295, 960}), (Rgba8{0, 255, 0, 255}));  // just inside it: the middle
    EXPECT_EQ(At(shot, {540, 1145}), (Rgba8{255, 0, 0, 255})); // top border
    EXPECT_EQ(At(shot, {540, 960}), (Rgba8{0, 255, 0, 255}));
    panel.Image->PixelsPerUnitMultiplier = 0.125f; // 80 units
    const Render::Image thicker = Shoot();
    EXPECT_EQ(At(thicker, {295, 960}), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(At(thicker, {335, 960}), (Rgba8{0, 255, 0, 255}));
}

TEST_F(DrawTest, FillsHorizontallyAndRadially) {
    Node& bar = Box(Ui.Root(), {0, 500}, {800, 100});
    bar.Image->Type = ImageType::Filled;
    bar.Image->FillAmount = 0.25f;
    Node& dial = Box(Ui.Root(), {0, -300}, {400, 400}, {0, 0, 1, 1});
    dial.Image->Type = ImageType::Filled;
    dial.Image->Fill = FillMethod::Radial;
    dial.Image->FillOrigin = 2; // from the top, clockwise
    dial.Image->FillAmount = 0.375f;
    const Render::Image shot = Shoot();
    EXPECT_EQ(At(shot, {150, 1460}).R, 255); // the first quarter of the bar
    EXPECT_EQ(At(shot, {450, 1460}).R, 0);
    // Dial centre (540, 660). Clockwise from the top: the upper right (0..90°), the lower right
    // (90..135°) filled; the lower left and upper left not.
    EXPECT_EQ(At(shot, {640, 760}).B, 255);
    EXPECT_EQ(At(shot, {700, 620}).B, 255); // about 104° from the top
    EXPECT_EQ(At(shot, {560, 500}).B, 0);   // about 173°
    EXPECT_EQ(At(shot, {440, 760}).B, 0);
    EXPECT_EQ(At(shot, {440, 560}).B, 0);
}

// A linear fill along either axis and from either end: the part shown, and the sprite cut to it
// rather than squeezed into it.
TEST(LinearFill, CoversItsShareFromItsOriginAndCropsTheSprite) {
    const Render::Rect2 rect{{10, 20}, {110, 70}};
    struct Case {
        FillMethod Fill;
        int Origin;
        float Amount;
        glm::vec2 Min, Max;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {10, 20}, {35, 70}},
        {FillMethod::Horizontal, 1, 0.25f, {85, 20}, {110, 70}}, // from the right
        {FillMethod::Vertical, 0, 0.4f, {10, 20}, {110, 40}},
        {FillMethod::Vertical, 1, 0.4f, {10, 50}, {110, 70}}, // from the top
        {FillMethod::Vertical, 1, 1.5f, {10, 20}, {110, 70}}, // held to the whole
        {FillMethod::Horizontal, 1, -1.0f, {0, 0}, {0, 0}},   // held to nothing
    };
    for (const Case& c : cases) {
        Image image;
        image.Type = ImageType::Filled;
        image.Fill = c.Fill;
        image.FillOrigin = c.Origin;
        image.FillAmount = c.Amount;
        std::vector<Render::Vertex2D> vertices;
        std::vector<std::uint16_t> indices;
        BuildImage(image, rect, vertices, indices);
        const std::string what =
            std::to_string(int(c.Fill)) + " " + std::to_string(c.Origin) + " " + std::to_string(c.Amount);
        if (c.Max == c.Min) {
            EXPECT_TRUE(indices.empty()) << what;
            continue;
        }
        ASSERT_EQ(vertices.size(), 4u) << what;
        glm::vec2 low{1e9f}, high{-1e9f};
        for (const Render::Vertex2D& v : vertices) {
            low = glm::min(low, v.Position);
            high = glm::max(high, v.Position);
            // The whole sprite spans the whole rectangle, its first row at the top.
            const glm::vec2 f = (v.Position - rect.Min) / rect.Size();
            EXPECT_NEAR(v.Uv.x, f.x, 1e-5f) << what;
            EXPECT_NEAR(v.Uv.y, 1 - f.y, 1e-5f) << what;
        }
        EXPECT_EQ(low, c.Min) << what;
        EXPECT_EQ(high, c.Max) << what;
    }
}

TEST_F(DrawTest, ClipsCutChildrenWithSoftEdgesAndMasksShapeThem) {
    Node& view = Ui.Create("View");
    view.Size = {400, 400};
    view.Clip = std::make_unique<Clip>();
    view.Clip->Softness = {100, 0};
    Box(view, {0, 0}, {1000, 1000});
    const Render::Image shot = Shoot();
    // The view spans x 340..740, y 760..1160.
    EXPECT_EQ(At(shot, {540, 960}).R, 255);
    EXPECT_EQ(At(shot, {540, 1300}).R, 0); // outside: cut
    EXPECT_EQ(At(shot, {300, 960}).R, 0);
    const int half = At(shot, {395, 960}).R; // half-way into the 100-unit soft edge
    EXPECT_GT(half, 90);
    EXPECT_LT(half, 170);
    EXPECT_EQ(At(shot, {540, 1155}).R, 255); // no softness vertically

    // A round mask: a disc sprite over the node.
    Render::Image disc(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
            disc.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(dx * dx + dy * dy < 256 ? 255 : 0)});
        }
    }
    view.Clip.reset();
    view.Mask = std::make_unique<ShapeMask>();
    view.Mask->Sprite = Render::Sprite::Whole(Render::Texture::FromImage(disc, {.Linear = false}));
    const Render::Image masked = Shoot();
    EXPECT_EQ(At(masked, {540, 960}).R, 255);
    EXPECT_EQ(At(masked, {355, 775}).R, 0);  // the square's corner, outside the disc
    EXPECT_EQ(At(masked, {540, 1300}).R, 0); // outside the mask's rectangle
}

TEST_F(DrawTest, TintsAboveOneReachHdrTargetsAndOpacityMultiplies) {
    Node& group = Ui.Create("Group");
    group.Opacity = 0.5f;
    Box(group, {0, 0}, {200, 200}, {4, 2, 1, 1});
    Render::RenderTarget target(108, 192, {.Color = Render::TextureFormat::Rgba16F, .Depth = false});
    target.Bind();
    Render::Gpu::Clear({0, 0, 0, 0});
    Ui.Draw(*Batch);
    const auto values = target.ReadFloatPixels();
    const glm::vec4 centre = values[96 * 108 + 54];
    // Blended at alpha 0.5 over transparent black.
    EXPECT_NEAR(centre.r, 2.0f, 0.01f);
    EXPECT_NEAR(centre.g, 1.0f, 0.01f);
    EXPECT_NEAR(centre.a, 0.5f, 0.01f);
}

TEST_F(DrawTest, CoverFillsAndAspectFits) {
    // A 2 × 1 sprite: red left half, blue right half.
    Render::Image im(2, 1);
    im.Set(0, 0, {255, 0, 0, 255});
    im.Set(1, 0, {0, 0, 255, 255});
    auto sprite = Render::Sprite::Whole(Render::Texture::FromImage(im, {.Linear = false}));
    Node& fit = Box(Ui.Root(), {0, 400}, {400, 400});
    fit.Image->Sprite = sprite;
    fit.Image->PreserveAspect = true; // 400 × 200, centred
    Node& cover = Box(Ui.Root(), {0, -400}, {100, 400});
    cover.Image->Sprite = sprite;
    cover.Image->Cover = true; // shows the middle eighth of the sprite
    const Render::Image shot = Shoot();
    EXPECT_EQ(At(shot, {400, 1360}).R, 255);
    EXPECT_EQ(At(shot, {540, 1555}), (Rgba8{0, 0, 0, 255})); // above the fitted picture
    EXPECT_EQ(At(shot, {505, 560}).R, 255);                  // cover: left of the middle is red
    EXPECT_EQ(At(shot, {575, 560}).B, 255);
    EXPECT_EQ(At(shot, {540, 770}).A, 255); // and it fills the whole height
}

// A call whose images cover much of the canvas draws its text after them in a call of its own;
// text that a later image overlaps stays under it, and text over text keeps its order.
TEST_F(DrawTest, TextDrawnApartStaysUnderWhatCoversIt) {
    const auto texture = [](Rgba8 c) {
        const std::uint8_t px[4] = {c.R, c.G, c.B, c.A};
        return std::make_unique<Render::Texture>(1, 1, Render::TextureFormat::Rgba8,
                                                 Render::TextureOptions{.Linear = false}, px);
    };
    const auto blue = texture({0, 0, 255, 255});
    const auto field = texture({255, 255, 255, 255}); // every pixel inside the outline
    Render::RenderTarget target(108, 192, {.Depth = false});
    const auto quad = [&](const Render::Texture* t, Render::Shade shade, glm::vec2 lo, glm::vec2 size,
                          glm::vec4 color) {
        const glm::vec2 c[4] = {{lo.x, lo.y + size.y}, lo + size, {lo.x + size.x, lo.y}, lo};
        Batch->Quad(t, shade, c, {0, 0, 1, 1}, color);
    };
    target.Bind();
    Render::Gpu::Clear({0, 0, 0, 1});
    Batch->Begin({1080, 1920});
    quad(blue.get(), Render::Shade::Image, {0, 0}, {1080, 1920}, {1, 1, 1, 1});
    quad(field.get(), Render::Shade::DistanceField, {100, 100}, {200, 200}, {1, 0, 0, 1}); // covered below
    quad(field.get(), Render::Shade::DistanceField, {500, 100}, {200, 200}, {0, 1, 0, 1}); // free
    quad(field.get(), Render::Shade::DistanceField, {600, 100}, {200, 200}, {1, 1, 0, 1}); // over the green
    quad(nullptr, Render::Shade::Image, {150, 150}, {100, 100}, {1, 1, 1, 1});
    Batch->End();
    const Render::Image shot = target.ReadPixels();
    EXPECT_EQ(Batch->LastDrawCalls(), 2);
    EXPECT_EQ(At(shot, {200, 200}), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(At(shot, {120, 120}), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(At(shot, {550, 200}), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(At(shot, {650, 200}), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(At(shot, {900, 900}), (Rgba8{0, 0, 255, 255}));
}

TEST_F(DrawTest, AScreenIsAFewDrawCallsAndLabelsAreNotLaidOutAgain) {
    auto atlas = Framed();
    std::vector<Label*> labels;
    for (int i = 0; i < 40; ++i) {
        Node& row = Box(Ui.Root(), {0, -900 + 45 * i}, {900, 40});
        row.Image->Sprite = atlas;
        row.Image->Type = ImageType::Sliced;
        Node& text = Ui.Create("Text", row);
        text.StretchToParent();
        Label& label = text.AddLabel();
        label.Text = "Wiersz <b>" + std::to_string(i) + "</b>";
        label.Style.Font = Testing::BodyFont();
        label.Style.Size = 30;
        label.Effects.OutlineWidth = 0.2f;
        labels.push_back(&label);
    }
    Shoot();
    EXPECT_LE(Batch->LastDrawCalls(), 4); // sprites and glyphs alternate per row only by texture
    Shoot();
    for (Label* l : labels) {
        EXPECT_EQ(l->LayoutCount(), 1);
    }
    labels[3]->Text = "Zmieniony";
    Shoot();
    EXPECT_EQ(labels[3]->LayoutCount(), 2);
    EXPECT_EQ(labels[4]->LayoutCount(), 1);
}

TEST_F(DrawTest, ALabelIsLaidOutAgainInAnotherContext) {
    // Its laid glyphs point into the atlas of the context they were laid out in.
    Node& text = Ui.Create("Text", Ui.Root());
    Label& label = text.AddLabel();
    label.Text = "Wyrwa";
    label.Style.Font = Testing::BodyFont();
    label.Style.Size = 40;
    const glm::vec2 box{600, 100};
    label.Layout(box);
    label.Layout(box);
    EXPECT_EQ(label.LayoutCount(), 1);
    {
        auto other = Window::Open({.Headless = true, .Width = 64, .Height = 64});
        EXPECT_FALSE(label.Layout(box).Glyphs.empty());
        EXPECT_EQ(label.LayoutCount(), 2);
    }
    label.Layout(box);
    EXPECT_EQ(label.LayoutCount(), 3);
}

TEST_F(DrawTest, SmallTextKeepsItsInkWhereverItFallsOnThePixels) {
    // A "+" of 9 to 13 pixels, drawn from a field made at 64, moved across one pixel in tenths:
    // a thin stroke must not vanish at some places (the bar of a "+" read as a "-"), so the ink
    // it lays stays about the same at every place.
    for (float size : {90.0f, 110.0f, 130.0f}) {
        double least = 1e18, most = 0;
        for (int phase = 0; phase < 10; ++phase) {
            if (!Ui.Root().Children().empty()) {
                Ui.Destroy(*Ui.Root().Children().front());
            }
            Node& text = Ui.Create("Plus", Ui.Root());
            text.Size = {600, 300};
            text.Pos = {static_cast<float>(phase), static_cast<float>(phase) * 0.7f};
            Label& label = text.AddLabel();
            label.Text = "+";
            label.Style.Font = Testing::BodyFont();
            label.Style.Size = size;
            Ui.EndFrame();
            const Render::Image shot = Shoot();
            double ink = 0;
            for (int y = 0; y < shot.Height(); ++y) {
                for (int x = 0; x < shot.Width(); ++x) {
                    ink += shot.At(x, y).R;
                }
            }
            least = std::min(least, ink);
            most = std::max(most, ink);
        }
        EXPECT_GE(least, most * 0.6) << size; // a lost stroke leaves under half at some places
    }
}

TEST_F(DrawTest, WhatCannotShowCostsNoDrawCall) {
    Node& view = Ui.Create("View");
    view.Size = {400, 400};
    Node& inside = Box(view, {0, 0}, {100, 100}, {0, 1, 0, 1});
    Node& away = Box(view, {0, 0}, {100, 100}, {1, 0, 0, 1});
    const struct {
        const char* What;
        glm::vec2 Pos;
        float Alpha;
        bool Clip, Mask;
    } cases[] = {
        {"beyond the clip", {300, 0}, 1, true, false},
        {"beyond the mask", {0, -300}, 1, false, true},
        {"off the picture", {3000, 0}, 1, false, false},
        {"wholly transparent", {0, 0}, 0, false, false},
    };
    for (const auto& c : cases) {
        view.Clip.reset();
        view.Mask.reset();
        if (c.Clip) {
            view.Clip = std::make_unique<Clip>();
        }
        if (c.Mask) {
            view.Mask = std::make_unique<ShapeMask>();
            view.Mask->Sprite = Framed();
        }
        away.Pos = c.Pos;
        away.Image->Color.a = c.Alpha;
        inside.Active = false;
        Shoot();
        EXPECT_EQ(Batch->LastDrawCalls(), 0) << c.What;
        inside.Active = true;
        const Render::Image shot = Shoot();
        EXPECT_EQ(Batch->LastDrawCalls(), 1) << c.What;
        EXPECT_EQ(At(shot, {540, 960}).G, 255) << c.What;
        EXPECT_EQ(At(shot, {540, 960}).R, 0) << c.What;
    }
}
