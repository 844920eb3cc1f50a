// An installed game reads its art beside its prefix; a built one reads the build's.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/game/baked_folders.h"

namespace Taluma::App {
namespace {

namespace fs = std::filesystem;

class BakedFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = fs::temp_directory_path() /
                ("taluma_baked_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_root);
        fs::create_directories(_root / "prefix" / "bin");
        std::ofstream(_root / "prefix" / "bin" / "taluma") << "";
    }
    void TearDown() override { fs::remove_all(_root); }

    fs::path _root;
};

TEST_F(BakedFoldersTest, AnInstalledGameReadsItsShareFolderAndABuiltOneTheBuild) {
    const fs::path executable = _root / "prefix" / "bin" / "taluma";
    const fs::path built = _root / "build" / "art";
    // Nothing installed yet: the build's folder.
    EXPECT_EQ(BakedFolder("art", built, executable), built);

    fs::create_directories(_root / "prefix" / "share" / "taluma" / "art");
    EXPECT_EQ(BakedFolder("art", built, executable), _root / "prefix" / "share" / "taluma" / "art");
    // Each folder is looked for on its own: sound that was not installed still comes from the build.
    EXPECT_EQ(BakedFolder("audio", _root / "build" / "audio", executable), _root / "build" / "audio");
    // With no executable known, the build's folder.
    EXPECT_EQ(BakedFolder("art", built, fs::path()), built);
}

} // namespace
} // namespace Taluma::App
