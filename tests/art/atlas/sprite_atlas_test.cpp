// The atlas as engine sprites: rectangles become texture coordinates, pages are shared and uploaded
// once, and missing keys or pages give no sprite.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "art/atlas/sprite_atlas.h"
#include "engine/platform/log.h"
#include "tests/engine/render/headless_fixture.h"

namespace Taluma::Art {
namespace {

// Checks first the arithmetic that turns a manifest rectangle and its page size into a sprite,
// then loaded atlases that hand out sprites with textures. Describe needs no graphics device,
// while the tests that load an atlas run on the GpuTest fixture. Two of those read the baked art
// under TALUMA_ART_DIR; the last writes its own small manifest. Sprites and textures are compared
// by pointer where sharing matters, and by value across separate atlases.
TEST(SpriteAtlasDescribe, MapsPixelsToTopDownTextureCoordinates) {
    SpriteRect r{.Key = "plate",
                 .Family = "frames",
                 .Page = 0,
                 .X = 512,
                 .Y = 256,
                 .Width = 256,
                 .Height = 128,
                 .Border = {.Left = 60, .Bottom = 10, .Right = 50, .Top = 20}};
    AtlasPage page{"atlas_0.png", 2048, 1024};
    Engine::Render::Sprite s = SpriteAtlas::Describe(r, page);
    EXPECT_EQ(s.Name, "plate");
    // Uv holds two corners, not a corner and a size: left 512/2048 = 0.25, top 256/1024 = 0.25,
    // right (512+256)/2048 = 0.375, bottom (256+128)/1024 = 0.375. The page's sides differ, so
    // swapped axes would show.
    EXPECT_FLOAT_EQ(s.Uv.x, 0.25f);
    EXPECT_FLOAT_EQ(s.Uv.y, 0.25f);
    EXPECT_FLOAT_EQ(s.Uv.z, 0.375f);
    EXPECT_FLOAT_EQ(s.Uv.w, 0.375f);
    EXPECT_EQ(s.Size.x, 256);
    EXPECT_EQ(s.Size.y, 128);
    // The engine's border order is left, bottom, right, top.
    EXPECT_EQ(s.Border.x, 60);
    EXPECT_EQ(s.Border.y, 10);
    EXPECT_EQ(s.Border.z, 50);
    EXPECT_EQ(s.Border.w, 20);
    // Describe only computes; the texture is left for the atlas to fill in.
    EXPECT_EQ(s.Texture, nullptr);
}

class SpriteAtlasGpu : public Engine::Testing::GpuTest {};

TEST_F(SpriteAtlasGpu, GivesSpritesOverSharedPagesOfTheBakedAtlas) {
    std::string error;
    auto atlas = SpriteAtlas::Load(std::filesystem::path(TALUMA_ART_DIR) / "manifest.json", &error);
    ASSERT_TRUE(atlas) << error;
    auto plate = atlas->Get("plate");
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(plate->Texture, nullptr);
    EXPECT_EQ(plate, atlas->Get("plate")); // one object per key
    EXPECT_EQ(plate->Border.x, 60);
    EXPECT_TRUE(plate->HasBorder());
    const SpriteRect* rect = atlas->Manifest().Find("plate");
    EXPECT_EQ(plate->Texture->Width(), atlas->Manifest().Pages()[static_cast<size_t>(rect->Page)].Width);

    // Another sprite on the same page shares its texture.
    for (const SpriteRect& other : atlas->Manifest().Sprites())
        if (other.Page == rect->Page && other.Key != "plate") {
            // Equal pointers prove one upload serves both sprites; one neighbour is enough, so the
            // loop stops at the first.
            EXPECT_EQ(atlas->Get(other.Key)->Texture, plate->Texture) << other.Key;
            break;
        }
    EXPECT_EQ(atlas->Get("no_such_sprite"), nullptr);
    EXPECT_FALSE(atlas->Has("no_such_sprite"));
}

// A picture page decodes when asked for ahead, and gives what an ask without it gives.
TEST_F(SpriteAtlasGpu, APictureAskedForAheadIsTheSameSprite) {
    auto ahead = SpriteAtlas::Load(std::filesystem::path(TALUMA_ART_DIR) / "manifest.json");
    auto plain = SpriteAtlas::Load(std::filesystem::path(TALUMA_ART_DIR) / "manifest.json");
    ASSERT_TRUE(ahead && plain);
    ahead->Prefetch("map_sewers");
    // Asking ahead for an unknown key must pass quietly; there is no result to check.
    ahead->Prefetch("no_such_sprite");
    auto map = ahead->Get("map_sewers");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->Texture, nullptr);
    // Asking again after the sprite was handed out must not replace it: the next Get has to return
    // the same object.
    ahead->Prefetch("map_sewers");
    EXPECT_EQ(ahead->Get("map_sewers"), map);
    // The two atlases build their own objects, so these are compared by texture coordinates, size
    // and page width instead of by pointer.
    auto other = plain->Get("map_sewers");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(map->Uv, other->Uv);
    EXPECT_EQ(map->Size, other->Size);
    EXPECT_EQ(map->Texture->Width(), other->Texture->Width());
}

TEST_F(SpriteAtlasGpu, AnUnreadablePageWarnsOnceAndGivesNoSprite) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "taluma_atlas_test";
    std::filesystem::create_directories(dir);
    // Both sprites lie on page 0, whose image gone.png is never written. Load must still succeed,
    // and the missing image shows only as null from Get.
    std::ofstream(dir / "manifest.json")
        << R"({"pages":[{"file":"gone.png","width":64,"height":64}],"sprites":[)"
        << R"({"key":"a","family":"f","page":0,"x":0,"y":0,"width":8,"height":8,"border":{"left":0,"bottom":0,"right":0,"top":0}},)"
        << R"({"key":"b","family":"f","page":0,"x":8,"y":0,"width":8,"height":8,"border":{"left":0,"bottom":0,"right":0,"top":0}}]})";
    std::vector<std::string> warnings;
    Engine::Log::SetListener([&](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Warn)
            warnings.emplace_back(message);
    });
    auto atlas = SpriteAtlas::Load(dir / "manifest.json");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Get("a"), nullptr);
    EXPECT_EQ(atlas->Get("b"), nullptr);
    // The listener refers to the local warnings, so it must not outlive this test.
    Engine::Log::SetListener(nullptr);
    // Two failed sprites but one warning: the failure is reported per page, not per sprite.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("gone.png"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace Taluma::Art
