// Programs, textures and targets on a real headless GL ES context, checked by pixel probes.
#include <filesystem>
#include <glm/glm.hpp>

#include "engine/platform/window.h"
#include "engine/render/gpu.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"
#include "tests/engine/render/headless_fixture.h"

using namespace Taluma::Engine;
using namespace Taluma::Engine::Render;

namespace {

const char* QuadVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() { vUv = aUv; gl_Position = vec4(aPos, 0.0, 1.0); }
)";

const char* TexturedFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uTint;
out vec4 outColor;
void main() { outColor = texture(uTex, vUv) * uTint; }
)";

struct Vertex {
    float X, Y, U, V;
};

// Covers the left half of the target: x from -1 to 0, all of y. uv (0,0) at the top left.
std::unique_ptr<GpuMesh> LeftHalf() {
    auto mesh =
        std::make_unique<GpuMesh>(std::vector<VertexAttribute>{{.Location = 0, .Components = 2, .Offset = 0},
                                                               {.Location = 1, .Components = 2, .Offset = 8}},
                                  sizeof(Vertex));
    const Vertex v[] = {{-1, 1, 0, 0}, {0, 1, 1, 0}, {0, -1, 1, 1}, {-1, -1, 0, 1}};
    const std::uint32_t i[] = {0, 1, 2, 0, 2, 3};
    mesh->Upload(std::span<const Vertex>(v), std::span<const std::uint32_t>(i));
    return mesh;
}

// The texture over the left half of a 16 × 16 target cleared green.
Image DrawLeftHalf(const Texture& texture) {
    ShaderProgram program(QuadVertex, TexturedFragment);
    auto mesh = LeftHalf();
    RenderTarget target(16, 16);
    target.Bind();
    Gpu::Clear({0, 1, 0, 1});
    Gpu::SetBlend(Blend::Off);
    Gpu::SetDepth(false, false);
    program.Set("uTex", 0);
    program.Set("uTint", glm::vec4(1));
    texture.Bind(0);
    mesh->Draw();
    return target.ReadPixels();
}

} // namespace

class RenderTargetTest : public Testing::GpuTest {};

TEST_F(RenderTargetTest, DrawsATexturedQuadAndReadsItBackTopRowFirst) {
    // A 2×2 texture: red top row, blue bottom row.
    Image picture(2, 2);
    picture.Set(0, 0, {255, 0, 0, 255});
    picture.Set(1, 0, {255, 0, 0, 255});
    picture.Set(0, 1, {0, 0, 255, 255});
    picture.Set(1, 1, {0, 0, 255, 255});
    auto texture = Texture::FromImage(picture, {.Linear = false});

    Gpu::ResetDrawCalls();
    const Image shot = DrawLeftHalf(*texture);
    EXPECT_EQ(Gpu::DrawCalls(), 1);

    EXPECT_EQ(shot.At(2, 2), (Rgba8{255, 0, 0, 255}));  // top left: the texture's top row
    EXPECT_EQ(shot.At(2, 13), (Rgba8{0, 0, 255, 255})); // bottom left: its bottom row
    EXPECT_EQ(shot.At(12, 8), (Rgba8{0, 255, 0, 255})); // right half: the clear colour

    const auto file = std::filesystem::temp_directory_path() / "taluma_render_target_test.png";
    shot.SavePng(file);
    const Image again = Image::LoadPng(file);
    EXPECT_EQ(again.At(2, 2), shot.At(2, 2));
    EXPECT_EQ(again.At(12, 8), shot.At(12, 8));
    std::filesystem::remove(file);
}

TEST_F(RenderTargetTest, HdrTargetKeepsValuesAboveOneAndStaysTransparent) {
    Image white(1, 1, {255, 255, 255, 255});
    auto texture = Texture::FromImage(white);
    ShaderProgram program(QuadVertex, TexturedFragment);
    auto mesh = LeftHalf();
    RenderTarget target(8, 8, {.Color = TextureFormat::Rgba16F, .Samples = 4});
    target.Bind();
    Gpu::Clear({0, 0, 0, 0});
    Gpu::SetBlend(Blend::Off);
    program.Set("uTex", 0);
    program.Set("uTint", glm::vec4(3.5f, 0.5f, 1.0f, 1.0f));
    texture->Bind(0);
    mesh->Draw();
    const auto values = target.ReadFloatPixels();
    EXPECT_NEAR(values[4 * 8 + 1].r, 3.5f, 0.01f);
    EXPECT_NEAR(values[4 * 8 + 1].g, 0.5f, 0.01f);
    EXPECT_EQ(values[4 * 8 + 6].a, 0.0f);
    EXPECT_EQ(target.ReadPixels().At(1, 4), (Rgba8{255, 128, 255, 255}));
}

TEST_F(RenderTargetTest, ReportsCompilerErrors) {
    try {
        ShaderProgram broken(QuadVertex, "out vec4 c; void main() { c = undefined_name; }");
        FAIL() << "a broken shader built";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Fragment shader does not compile"), std::string::npos);
    }
}

TEST_F(RenderTargetTest, AClosedContextsTextureLeavesTheNextContextsOwnAlone) {
    // Each context numbers its objects from the start, so a texture kept from a closed window
    // bears the name of one in the next: letting it go there must not delete that one.
    const Image red(1, 1, {255, 0, 0, 255});
    std::shared_ptr<Texture> stale;
    {
        auto closed = Window::Open({.Headless = true, .Width = 16, .Height = 16});
        stale = Texture::FromImage(red);
    }
    auto next = Window::Open({.Headless = true, .Width = 16, .Height = 16});
    auto blue = Texture::FromImage(Image(1, 1, {0, 0, 255, 255}), {.Linear = false});
    if (blue->Id() != stale->Id()) {
        GTEST_SKIP() << "this driver names the two contexts' textures apart";
    }
    stale.reset();
    EXPECT_EQ(DrawLeftHalf(*blue).At(2, 8), (Rgba8{0, 0, 255, 255}));
}

TEST(Image, RefusesUnreadablePictures) {
    const std::uint8_t junk[] = {1, 2, 3, 4};
    EXPECT_THROW(Image::DecodePng(junk), std::runtime_error);
    EXPECT_THROW(Image::LoadPng("/nonexistent/picture.png"), std::runtime_error);
    EXPECT_THROW(Image(2, 2).At(2, 0), std::out_of_range);
}
