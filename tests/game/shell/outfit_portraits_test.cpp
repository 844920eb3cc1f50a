// The outfits' portraits on a headless GL context: every outfit of both sexes has its own picture,
// a head and shoulders on a clear ground, found through the skin by the catalog's keys, and a
// contact sheet of all of them is saved to be looked at.
#include <gtest/gtest.h>
#include <set>

#include "engine/render/image.h"
#include "engine/scene/render_texture.h"
#include "game/shell/portrait/outfit_portraits.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/support/art_models.h"

namespace Taluma::Game::Shell {
namespace {

using Engine::Render::Image;

class OutfitPortraitsTest : public Engine::Testing::GpuTest {
protected:
    void SetUp() override {
        Engine::Testing::GpuTest::SetUp();
        Taluma::Testing::UseArtModels();
    }
};

// How many pixels of the picture something was drawn on, and how many of them in a box.
int Drawn(const Image& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += p.At(x, y).A > 200 ? 1 : 0;
        }
    }
    return n;
}

TEST_F(OutfitPortraitsTest, EveryOutfitHasItsOwnHeadAndShouldersOnAClearGround) {
    const OutfitCatalog& catalog = Outfits();
    OutfitPortraits portraits(catalog);
    portraits.DrawAll();
    const int side = OutfitPortraits::Side;
    const int cols = 13;
    Image sheet(cols * side, 2 * side, {20, 17, 16, 255});
    std::set<std::vector<std::uint8_t>> seen;
    int row = 0;
    for (bool female : {false, true}) {
        int col = 0;
        for (const OutfitCatalog::Entry& e : catalog.Entries) {
            const std::string key = catalog.Portrait(e.Id, female);
            Kit::SpritePtr sprite = portraits.Get(key);
            ASSERT_TRUE(sprite) << key;
            EXPECT_EQ(sprite->Name, key);
            EXPECT_EQ(sprite->Size, glm::vec2(side, side));
            Image p = portraits.Picture(key)->ReadPixels();
            // The corners are clear, the face fills the middle, the shoulders reach the bottom edge.
            EXPECT_EQ(Drawn(p, 0, 0, 8, 8) + Drawn(p, side - 8, 0, side, 8), 0) << key;
            EXPECT_GT(Drawn(p, side * 3 / 8, side * 3 / 8, side * 5 / 8, side * 5 / 8), side * side / 20)
                << key;
            EXPECT_GT(Drawn(p, 0, side - 6, side, side), side) << key;
            std::vector<std::uint8_t> bytes(p.Bytes().begin(), p.Bytes().end());
            EXPECT_TRUE(seen.insert(bytes).second) << key << " looks like another outfit";
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    Engine::Render::Rgba8 c = p.At(x, y);
                    if (c.A > 0) {
                        sheet.Set(col * side + x, row * side + y, c);
                    }
                }
            }
            ++col;
        }
        ++row;
    }
    std::filesystem::path dir = std::filesystem::path(TALUMA_CAPTURE_DIR) / "figures";
    std::filesystem::create_directories(dir);
    sheet.SavePng(dir / "portraits.png");
    // A second asking hands out the same picture; a key no outfit names gets none.
    EXPECT_EQ(portraits.Get(catalog.Portrait("hunter", false)),
              portraits.Get(catalog.Portrait("hunter", false)));
    EXPECT_FALSE(portraits.Get("portrait_nobody_m"));
    EXPECT_FALSE(portraits.Get("tab_character"));
}

TEST_F(OutfitPortraitsTest, TheSkinFindsThePortraitsBeforeItsCatalogue) {
    Kit::UiSkin skin;
    std::vector<std::string> asked;
    skin.Catalog = [&](std::string_view key) -> Kit::SpritePtr {
        asked.emplace_back(key);
        auto s = std::make_shared<Engine::Render::Sprite>();
        s->Name = std::string(key);
        return s;
    };
    OutfitPortraits::Serve(skin, std::make_shared<OutfitPortraits>(Outfits()));
    Kit::SpritePtr portrait = skin.Get("portrait_diver_f");
    ASSERT_TRUE(portrait);
    EXPECT_TRUE(portrait->Texture);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(skin.Get("padlock"));
    EXPECT_EQ(asked, std::vector<std::string>{"padlock"});
}

} // namespace
} // namespace Taluma::Game::Shell
