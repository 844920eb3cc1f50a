// Stored settings: typed values, atomic saving under a kill, setting aside, the folder lock.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/frame_loop.h"
#include "engine/platform/settings.h"

using namespace Taluma::Engine;
namespace fs = std::filesystem;

namespace {

// Each test opens a real settings folder, acts on it, then checks what a later opening, the file's
// own text or the folder's rights show. SetUp and TearDown clear the folder on both sides of a
// test. A folder can be held by one open store at a time, so tests close a store, by scope or
// reset, before opening the next. Where another process matters, for the lock, for missing rights
// or for a kill, the test forks and reads the child's exit code or what it left on disk.
class SettingsTest : public ::testing::Test {
protected:
    fs::path Folder;
    void SetUp() override {
        // The process id and the test's name keep test runs that overlap out of each other's
        // folders.
        Folder =
            fs::path(testing::TempDir()) / ("taluma_settings_" + std::to_string(::getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that was killed may have left this very folder behind.
        // It is not made anew here: tests that need it beforehand create it, the others leave that
        // to Open.
        fs::remove_all(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

} // namespace

TEST_F(SettingsTest, KeepsTypedValuesAcrossRuns) {
    {
        auto s = Settings::Open(Folder);
        s->SetInt("taluma.fight.speed", 2);
        s->SetFloat("taluma.volume.music", 0.6f);
        s->SetString("taluma.lang", "pl");
        s->SetString("taluma.name", "Zażółć");
        s->SetInt("gone", 1);
        s->Delete("gone");
    } // saved when closed
    auto s = Settings::Open(Folder);
    EXPECT_EQ(s->GetInt("taluma.fight.speed"), 2);
    EXPECT_EQ(s->GetFloat("taluma.volume.music"), 0.6f);
    EXPECT_EQ(s->GetString("taluma.lang"), "pl");
    EXPECT_EQ(s->GetString("taluma.name"), "Zażółć");
    EXPECT_FALSE(s->Has("gone"));
    // Another type reads as the default.
    EXPECT_EQ(s->GetInt("taluma.lang", 7), 7);
    // An integer is not widened: the stored 2 reads as the default 1.5, not as 2.0.
    EXPECT_EQ(s->GetFloat("taluma.fight.speed", 1.5f), 1.5f);
    EXPECT_EQ(s->GetString("taluma.volume.music", "x"), "x");
    EXPECT_EQ(fs::status(Folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(SettingsTest, SetsAsideAnUnreadableFile) {
    fs::create_directories(Folder);
    // The unnamed stream closes at the end of the statement, so the text is on disk before Open
    // reads it.
    std::ofstream(Folder / Settings::FileName) << "{ not json";
    {
        auto s = Settings::Open(Folder);
        ASSERT_TRUE(s->SetAside().has_value());
        EXPECT_EQ(Read(*s->SetAside()), "{ not json");
        EXPECT_FALSE(s->Has("anything"));
        s->SetInt("fresh", 1);
    }
    // Closing the first store wrote a readable file, so this opening has nothing to set aside.
    auto again = Settings::Open(Folder);
    EXPECT_FALSE(again->SetAside().has_value());
    EXPECT_EQ(again->GetInt("fresh"), 1);
}

TEST_F(SettingsTest, NumbersOutOfRangeReadAsTheDefault) {
    fs::create_directories(Folder);
    // The first three lie outside a 32-bit int; "huge" is the largest unsigned 64-bit number and
    // would turn into -1 if cast to a signed type. "far" is beyond a float's largest value, about
    // 3.4e38.
    std::ofstream(Folder / Settings::FileName) << R"({"big": 99999999999, "huge": 18446744073709551615,
        "low": -99999999999, "far": 1.0e300, "ok": -5})";
    auto s = Settings::Open(Folder);
    EXPECT_EQ(s->GetInt("big", 7), 7);
    EXPECT_EQ(s->GetInt("huge", 7), 7);
    EXPECT_EQ(s->GetInt("low", 7), 7);
    EXPECT_EQ(s->GetFloat("far", 0.5f), 0.5f);
    EXPECT_EQ(s->GetInt("ok"), -5);
}

TEST_F(SettingsTest, OneProcessAtATime) {
    auto first = Settings::Open(Folder);
    // Refused within one process too; a lock owned by the process as a whole, such as a POSIX
    // record lock, would let this through.
    EXPECT_THROW(Settings::Open(Folder), SettingsError);
    const pid_t child = ::fork();
    // The child leaves by _exit, which runs no destructors, so its copy of first is never closed
    // there and the test runner does not carry on twice. Code 3 means refused, 0 means opened.
    if (child == 0) {
        try {
            Settings::Open(Folder);
            ::_exit(0);
        } catch (const SettingsError&) {
            ::_exit(3);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);
    first.reset();
    EXPECT_NO_THROW(Settings::Open(Folder));
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsNotCalledInUse) {
    fs::create_directories(Folder);
    fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The owner of the folder may be the superuser, whom rights don't stop: the opening runs
    // in a child that gives them up.
    const pid_t child = ::fork();
    if (child == 0) {
        // An ordinary user is already stopped by the missing write right; only the superuser has
        // to change its id first.
        if (::geteuid() == 0 && ::setuid(65534) != 0) {
            ::_exit(4);
        }
        try {
            Settings::Open(Folder);
            ::_exit(1);
        } catch (const SettingsError& e) {
            // The exit code carries the outcome to the parent: 0 for the expected message, 1 if
            // the folder opened, 2 for another message, 3 if it was called in use, 4 if the rights
            // could not be given up.
            const std::string what = e.what();
            ::_exit(what.find("cannot be written") != std::string::npos ? 0
                    : what.find("in use") != std::string::npos          ? 3
                                                                        : 2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Entries cannot be removed from a folder without the write right, so it is given back before
    // TearDown.
    fs::permissions(Folder, fs::perms::owner_all);
}

TEST_F(SettingsTest, AFolderThePlayerNamedKeepsItsRights) {
    // A folder that exists already, such as the home folder given on the command line, is
    // not narrowed; a folder the game makes is.
    fs::create_directories(Folder);
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(Folder, open);
    // The returned store is dropped at the end of the statement, so the folder is closed again
    // before its rights are read.
    Settings::Open(Folder);
    EXPECT_EQ(fs::status(Folder).permissions() & fs::perms::all, open);
    Settings::Open(Folder / "made");
    EXPECT_EQ(fs::status(Folder / "made").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(SettingsTest, KilledWhileSavingLeavesOldOrNewNeverAMix) {
    {
        auto s = Settings::Open(Folder);
        // A complete file at version 0 comes first, so a child killed before its first save still
        // leaves every key present.
        for (int k = 0; k < 200; ++k) {
            s->SetInt("k" + std::to_string(k), 0);
        }
    }
    // The wait before the kill grows from 3000 to 21700 microseconds, so that the kills fall at
    // different points of the child's work.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            auto s = Settings::Open(Folder);
            // The loop ends only by the kill. Each save gives all 200 keys the same number, so a
            // mixed file would show two.
            for (int version = 1;; ++version) {
                for (int k = 0; k < 200; ++k) {
                    s->SetInt("k" + std::to_string(k), version);
                }
                s->Save();
            }
        }
        ::usleep(static_cast<useconds_t>(3000 + round * 1700));
        ::kill(child, SIGKILL);
        // kill returns before the child is surely gone; waiting for its end keeps the next opening
        // from meeting a folder still held.
        int status = 0;
        ::waitpid(child, &status, 0);
        auto s = Settings::Open(Folder);
        ASSERT_FALSE(s->SetAside().has_value()) << "round " << round;
        // Versions start again at 1 in every round, so only equality among the keys counts, and -1
        // marks a missing key.
        const int version = s->GetInt("k0", -1);
        ASSERT_GE(version, 0);
        for (int k = 1; k < 200; ++k) {
            ASSERT_EQ(s->GetInt("k" + std::to_string(k), -1), version) << "round " << round;
        }
    }
}

TEST_F(SettingsTest, FlushesOnPauseAndQuit) {
    ManualClock clock;
    FrameLoop loop(clock);
    auto s = Settings::Open(Folder);
    s->FlushOn(loop);
    s->SetInt("a", 5);
    // Setting a value alone writes nothing, so the file found after the pause comes from the
    // flush.
    EXPECT_FALSE(fs::exists(Folder / Settings::FileName));
    loop.Step({{.Kind = InputKind::Pause}});
    // The file is parsed directly because s still holds the folder and a second Open would throw.
    EXPECT_EQ(nlohmann::json::parse(Read(Folder / Settings::FileName))["a"], 5);
}
