// The atlas packer run on a few tiny sprites: a repack that changes nothing leaves the pages
// alone, and a redrawn sprite rewrites its page and the manifest.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Runs the packer as a separate process on two 8 by 8 sprites and judges it by the files it leaves
// behind. SetUp writes the images and the source list, Pack runs the tool on them, and Age moves a
// file's time back so that a later write can be told from none. The steps of the test build on
// each other: each Pack meets the output of the one before.
class PackerTest : public ::testing::Test {
protected:
    Taluma::Testing::TempFolder Temp{"taluma-packer-test"};
    // Initialised from Temp, so it has to be declared after it.
    fs::path Dir = Temp.Path;

    void SetUp() override {
        fs::create_directories(Dir);
        // The stream closes when SetUp returns, so the list is complete on disk before a test body
        // calls Pack.
        std::ofstream list(Dir / "sources.txt");
        for (const char* key : {"a", "b"}) {
            Sprite(key, 0x40);
            std::ofstream(Dir / (std::string(key) + ".svg")) << R"(<svg width="8" height="8"></svg>)";
            // One line per sprite: the group, the key, the PNG path and the SVG path, parted by
            // spaces.
            list << "icons " << key << " " << (Dir / (std::string(key) + ".png")).string() << " "
                 << (Dir / (std::string(key) + ".svg")).string() << "\n";
        }
    }

    void Sprite(const std::string& key, unsigned char grey) {
        // The value fills all four channels, alpha included, so another grey changes every byte of
        // the image.
        std::vector<unsigned char> px(8 * 8 * 4, grey);
        ASSERT_TRUE(stbi_write_png((Dir / (key + ".png")).c_str(), 8, 8, 4, px.data(), 8 * 4));
    }
    void Pack() {
        const std::string cmd =
            std::string(TALUMA_ART_PACK) + " " + (Dir / "sources.txt").string() + " " + Dir.string();
        // A non-zero result from the command counts as a failed pack.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    // Backdates a file so that a rewrite shows in its time.
    void Age(const fs::path& file) {
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
    }
};

TEST_F(PackerTest, AnUnchangedRepackLeavesThePagesAndARedrawnSpriteRewritesThem) {
    Pack();
    const fs::path page = Dir / "atlas_0.png";
    const fs::path manifest = Dir / "manifest.json";
    ASSERT_TRUE(fs::exists(page));
    // Without this, a rewrite soon after the first pack could carry the same time on a file system
    // with coarse times.
    Age(page);
    Age(manifest);
    // Read after the ageing, so that both later comparisons start from the backdated times.
    const auto pageTime = fs::last_write_time(page);
    const auto manifestTime = fs::last_write_time(manifest);

    Pack();
    EXPECT_EQ(fs::last_write_time(page), pageTime) << "the same pixels are not written again";
    EXPECT_GT(fs::last_write_time(manifest), manifestTime) << "the build must see the manifest as fresh";

    // Only b changes, from 0x40 to 0xc0; a keeps its pixels.
    Sprite("b", 0xc0);
    Pack();
    EXPECT_GT(fs::last_write_time(page), pageTime) << "a redrawn sprite rewrites its page";

    // The sprites are the same as in the last pack, so the missing file is the one reason left to
    // write the page.
    fs::remove(page);
    Pack();
    EXPECT_TRUE(fs::exists(page)) << "a page that went missing is written even when its sum is known";
}

} // namespace
