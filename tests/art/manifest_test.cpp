// The manifest reader: lookups on a small manifest, and every malformed entry refused.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "art/sprite_manifest.h"

namespace Taluma::Art {
namespace {

// Checks the manifest reader against JSON text put together in memory, so that a case shows only
// the values that matter to it. Sprite writes one entry, and Manifest wraps the joined entries
// with a page list that is a single 64 by 64 page unless the case gives another. The tests go from
// lookups on a sound manifest, through entries that must be refused with a telling message, to
// loading from a real file.
std::string Manifest(const std::string& sprites,
                     const std::string& pages = R"([{"file":"atlas_0.png","width":64,"height":64}])") {
    return R"({"pages":)" + pages + R"(,"sprites":[)" + sprites + "]}";
}

// The one border value is used for all four sides. The key and family go in unescaped, so they
// must not hold quotes or backslashes.
std::string Sprite(const std::string& key, int page, int x, int y, int w, int h, int border = 0,
                   const std::string& family = "frames") {
    std::string b = std::to_string(border);
    return R"({"key":")" + key + R"(","family":")" + family + R"(","page":)" + std::to_string(page) +
           R"(,"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"width":)" +
           std::to_string(w) + R"(,"height":)" + std::to_string(h) + R"(,"border":{"left":)" + b +
           R"(,"bottom":)" + b + R"(,"right":)" + b + R"(,"top":)" + b + "}}";
}

TEST(SpriteManifest, FindsSpritesByKeyAndFamily) {
    auto m = SpriteManifest::Parse(Manifest(Sprite("plate", 0, 0, 0, 32, 32, 10) + "," +
                                            Sprite("coin", 0, 32, 0, 16, 16, 0, "icons") + "," +
                                            Sprite("card", 0, 0, 32, 32, 32)),
                                   "/art");
    ASSERT_TRUE(m);
    const SpriteRect* plate = m->Find("plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->Border.Left, 10);
    EXPECT_TRUE(plate->Border.Any());
    EXPECT_FALSE(m->Find("card")->Border.Any());
    EXPECT_EQ(m->Find("coin")->X, 32);
    EXPECT_EQ(m->Find("missing"), nullptr);
    EXPECT_EQ(m->Pages().at(0).File, std::filesystem::path("/art/atlas_0.png"));
    // The size is asserted first because a failed ASSERT leaves the test before the next line
    // indexes the list.
    ASSERT_EQ(m->Family("frames").size(), 2u);
    EXPECT_EQ(m->Family("frames")[0]->Key, "card"); // key order
    EXPECT_EQ(m->Families(), (std::vector<std::string>{"frames", "icons"}));
}

TEST(SpriteManifest, RefusesMalformedEntries) {
    struct Case {
        const char* Name;
        std::string Json;
        const char* Says;
    };
    // The sprite cases break one rule at a time on the 64 by 64 page: x = 60 with width 8 ends at
    // 68, and borders of 5 on both sides need 10 of 8 pixels. The repeated key sits on two
    // rectangles that do not overlap, so only the key is at fault.
    const Case cases[] = {
        {"not json", "{", ""},
        {"no pages", R"({"sprites":[]})", ""},
        {"page out of range", Manifest(Sprite("a", 1, 0, 0, 8, 8)), "no such page"},
        {"negative page", Manifest(Sprite("a", -1, 0, 0, 8, 8)), "no such page"},
        {"past the right edge", Manifest(Sprite("a", 0, 60, 0, 8, 8)), "outside"},
        {"above the top", Manifest(Sprite("a", 0, 0, -1, 8, 8)), "outside"},
        {"empty rectangle", Manifest(Sprite("a", 0, 0, 0, 0, 8)), "empty"},
        {"border wider than the sprite", Manifest(Sprite("a", 0, 0, 0, 8, 8, 5)), "border"},
        {"key twice", Manifest(Sprite("a", 0, 0, 0, 8, 8) + "," + Sprite("a", 0, 8, 0, 8, 8)), "twice"},
        {"size as text", R"({"pages":[{"file":"p.png","width":"64","height":64}],"sprites":[]})", "integer"},
        {"page without size", Manifest("", R"([{"file":"p.png","width":0,"height":0}])"), "size"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the checks below.
        std::string error;
        EXPECT_FALSE(SpriteManifest::Parse(c.Json, "/art", &error)) << c.Name;
        EXPECT_NE(error.find(c.Says), std::string::npos) << c.Name << ": " << error;
        EXPECT_FALSE(error.empty()) << c.Name;
    }
}

TEST(SpriteManifest, LoadSaysWhenTheFileIsMissing) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "taluma_manifest_test";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_FALSE(SpriteManifest::Load(dir / "none.json", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);

    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(dir / "manifest.json") << Manifest(Sprite("a", 0, 0, 0, 8, 8));
    auto m = SpriteManifest::Load(dir / "manifest.json", &error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->Pages()[0].File, dir / "atlas_0.png");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace Taluma::Art
