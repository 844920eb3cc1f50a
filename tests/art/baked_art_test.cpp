// The baked atlas: every key the game asks for is there, drawn, of its own, and the sizes, borders
// and paleness that the code relies on hold. Writes one contact sheet per family.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "art/sprite_manifest.h"
#include "tests/art/atlas_pixels.h"
#include "tests/art/contact_sheet.h"
#include "tests/art/expected_keys.h"

namespace Taluma::Art::Tests {
namespace {

// Holds the manifest and the pixels once for the whole suite, so the atlas is not opened again for
// each test. Tests only read them, and must not change what the next one sees.
class BakedArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        auto m = SpriteManifest::Load(std::filesystem::path(TALUMA_ART_DIR) / "manifest.json", &error);
        ASSERT_TRUE(m) << error;
        _manifest = new SpriteManifest(std::move(*m));
        // Built from the manifest on the heap, as m has been moved from by now.
        _pixels = new AtlasPixels(*_manifest);
    }
    static void TearDownTestSuite() {
        // Reverse order of creation, since the pixels were built from the manifest.
        delete _pixels;
        delete _manifest;
    }

    // Checks of a named sprite pass over a key that is not drawn: its absence is the failure of
    // the test that walks every expected key.
    static const SpriteRect* Get(const std::string& key) { return _manifest->Find(key); }

    static SpriteManifest* _manifest;
    static AtlasPixels* _pixels;
};

// Static members need this definition outside the class. They stay null until the suite's set-up
// fills them.
SpriteManifest* BakedArt::_manifest = nullptr;
AtlasPixels* BakedArt::_pixels = nullptr;

// A missing key ends the test at once, which also protects the read of s->Family; a wrong family
// is noted and the walk goes on.
TEST_F(BakedArt, EveryKeyTheGameAsksForIsInItsFamily) {
    for (const KeyFamily& f : ExpectedKeys())
        for (const std::string& key : f.Keys) {
            const SpriteRect* s = _manifest->Find(key);
            ASSERT_NE(s, nullptr) << key << " is not drawn";
            EXPECT_EQ(s->Family, f.Family) << key;
        }
}

// Uses the raw pixel bytes as the map key, so two sprites with identical bytes collide. A
// collision keeps the first entry, and the message can name the earlier sprite.
TEST_F(BakedArt, EveryPictureIsDrawnAndOfItsOwn) {
    std::map<std::vector<unsigned char>, std::string> seen;
    for (const SpriteRect& s : _manifest->Sprites()) {
        Image img = _pixels->Sprite(s);
        ASSERT_FALSE(img.Rgba.empty()) << s.Key << ": page unreadable";
        Looks l = Measure(img);
        EXPECT_GT(l.Coverage, 0.04) << s.Key << " is nearly empty";
        EXPECT_GT(l.Spread, 0.015) << s.Key << " is one flat colour";
        auto [it, fresh] = seen.emplace(img.Rgba, s.Key);
        EXPECT_TRUE(fresh) << s.Key << " is the same picture as " << it->second;
    }
}

TEST_F(BakedArt, GlyphsThatCodeTintsArePale) {
    std::vector<std::string> pale = {"crossed_sabres", "chevron_up", "icon_dodge", "hourglass",  "padlock",
                                     "emblem_smith",   "roundel",    "node_elite", "fill_violet"};
    // Whole families join the named keys. A key that lands in the list twice is just measured
    // twice.
    for (const KeyFamily& f : ExpectedKeys())
        if (f.Family == "glyphs" || f.Family == "combat" || f.Family == "rift")
            pale.insert(pale.end(), f.Keys.begin(), f.Keys.end());
    for (const char* tab : {"tab_character", "tab_city", "tab_map"})
        pale.push_back(tab);
    for (const std::string& key : pale) {
        const SpriteRect* s = Get(key);
        if (!s)
            continue;
        Looks l = Measure(_pixels->Sprite(*s));
        // BodyLuminance is compared, not the plain Luminance the frames are judged by below.
        EXPECT_GT(l.BodyLuminance, 0.7) << key << " is too dark to take a tint";
    }
}

TEST_F(BakedArt, FramesUnderCreamTextAreDarkAndPaperIsLight) {
    // Measured over the middle of the frame, where the words sit.
    auto middle = [&](const std::string& key) {
        // Dereferences the lookup, so the caller must first check that the key is drawn.
        Image img = _pixels->Sprite(*Get(key));
        Image mid;
        // Takes the middle half of the width and the middle third of the height: for a 400 by 300
        // sprite, x from 100 to 299 and y from 100 to 199. Borders and ornaments outside it do not
        // sway the result.
        mid.Width = img.Width / 2;
        mid.Height = img.Height / 3;
        for (int y = img.Height / 3; y < img.Height / 3 + mid.Height; ++y)
            for (int x = img.Width / 4; x < img.Width / 4 + mid.Width; ++x)
                mid.Rgba.insert(mid.Rgba.end(), img.At(x, y), img.At(x, y) + 4);
        return Measure(mid).Luminance;
    };
    for (const char* dark : {"plate", "label_tab", "level_seal", "button_plain"})
        if (Get(dark)) {
            EXPECT_LT(middle(dark), 0.3) << dark;
        }
    for (const char* light : {"ledger", "ribbon_light", "brass_button"})
        if (Get(light)) {
            EXPECT_GT(middle(light), 0.45) << light;
        }
}

TEST_F(BakedArt, SlicedFramesCarryTheirBorders) {
    if (const SpriteRect* plate = Get("plate")) {
        EXPECT_EQ(plate->Border.Left, 60);
        EXPECT_EQ(plate->Border.Top, 60);
    }
    for (const char* sliced : {"plate", "button_plain", "label_tab", "ledger", "item_tile", "hero_bar",
                               "resource_bar", "enemy_bar", "cast_bar", "boss_bar"}) {
        const SpriteRect* s = Get(sliced);
        if (!s)
            continue;
        EXPECT_GT(s->Border.Left, 0) << sliced;
        EXPECT_GT(s->Border.Right, 0) << sliced;
        // Strictly less, so at least one column is left between the borders.
        EXPECT_LT(s->Border.Left + s->Border.Right, s->Width) << sliced << " leaves no middle to stretch";
    }
    // The boss bar's caps end where its fill's channel begins, 88 units in at its 96-unit height.
    if (const SpriteRect* boss = Get("boss_bar")) {
        // Scales the border from the sprite's own height to 96 units: a left border of 176 on a
        // sprite 192 high gives 176 * 96 / 192 = 88. Anything from 84 to 92 passes, and 96.0 keeps
        // the division from rounding down.
        EXPECT_NEAR(boss->Border.Left * 96.0 / boss->Height, 88, 4);
    }
}

// Sizes are exact. Both kinds have nearly the same shape, about 0.558 wide for each unit of
// height, so a redraw at another size must keep that in mind and change the numbers here.
TEST_F(BakedArt, PicturesHaveTheirFrames) {
    for (const char* map :
         {"map_alleys", "map_sewers", "map_docks", "map_factories", "map_necropolis", "map_manor"})
        if (const SpriteRect* s = Get(map)) {
            EXPECT_EQ(s->Width, 1890) << map;
            EXPECT_EQ(s->Height, 3385) << map;
        }
    for (const char* picture : {"city", "study"})
        if (const SpriteRect* s = Get(picture)) {
            EXPECT_EQ(s->Width, 1072) << picture;
            EXPECT_EQ(s->Height, 1920) << picture;
        }
}

// Goes by the families in the manifest, not the expected keys, so a sprite nobody asks for still
// appears on a sheet.
TEST_F(BakedArt, WritesAContactSheetPerFamily) {
    std::filesystem::path dir = TALUMA_CAPTURE_DIR;
    for (const std::string& family : _manifest->Families()) {
        std::vector<SheetEntry> entries;
        for (const SpriteRect* s : _manifest->Family(family))
            entries.push_back({s->Key, _pixels->Sprite(*s)});
        bool pictures = family == "pictures";
        bool wide = family == "bars" || family == "frames";
        // Pictures get 540, bars and frames 256, and other families 128. Only that last group also
        // passes 48 as the small size; the others pass 0.
        int cell = pictures ? 540 : wide ? 256 : 128;
        int small = pictures || wide ? 0 : 48;
        // Not fatal, so one sheet that cannot be written does not stop the rest.
        EXPECT_TRUE(WriteContactSheet(dir / (family + ".png"), entries, cell, small)) << family;
    }
}

} // namespace
} // namespace Taluma::Art::Tests
