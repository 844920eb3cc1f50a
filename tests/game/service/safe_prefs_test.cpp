// Guarded settings: fallbacks for what is absent or unreadable, one flush after a string.
#include "game/service/safe_prefs.h"
#include "tests/game/service/service_fixture.h"

namespace Taluma::Game::Service {
namespace {

using Testing::ServiceFixture;

using SafePrefsTest = ServiceFixture;

TEST_F(SafePrefsTest, AbsentKeysGiveTheFallback) {
    EXPECT_EQ(SafePrefs::GetInt("taluma.fight.speed", 1), 1);
    EXPECT_EQ(SafePrefs::GetFloat("taluma.music.volume", 0.6f), 0.6f);
    EXPECT_EQ(SafePrefs::GetString("taluma.language", "pl"), "pl");
    SafePrefs::SetString("taluma.language", "en");
    EXPECT_EQ(SafePrefs::GetString("taluma.language", "pl"), "en");
}

TEST_F(SafePrefsTest, SetStringFlushesEarlierIntAndFloatWrites) {
    SafePrefs::SetInt("taluma.fight.speed", 2);
    SafePrefs::SetFloat("taluma.sfx.volume", 0.5f);
    EXPECT_EQ(SettingsFile().find("taluma.fight.speed"), std::string::npos);
    SafePrefs::SetString("taluma.language", "en");
    EXPECT_NE(SettingsFile().find("taluma.fight.speed"), std::string::npos);
    EXPECT_NE(SettingsFile().find("taluma.sfx.volume"), std::string::npos);
    Reopen();
    EXPECT_EQ(SafePrefs::GetInt("taluma.fight.speed", 1), 2);
    EXPECT_EQ(SafePrefs::GetFloat("taluma.sfx.volume", 0.8f), 0.5f);
    EXPECT_EQ(SafePrefs::GetString("taluma.language", "pl"), "en");
}

TEST_F(SafePrefsTest, AFailingPlatformNeverReachesTheCaller) {
    // The folder is gone, so the flush cannot write.
    std::filesystem::remove_all(Folder);
    EXPECT_NO_THROW(SafePrefs::SetString("taluma.language", "en"));
    EXPECT_NO_THROW(SafePrefs::SetInt("a", 1));
    // Nothing bound: reads give the fallback, writes go nowhere.
    SafePrefs::Bind(nullptr);
    EXPECT_EQ(SafePrefs::GetString("taluma.language", "fallback"), "fallback");
    EXPECT_EQ(SafePrefs::GetInt("a", 7), 7);
    EXPECT_NO_THROW(SafePrefs::SetString("taluma.language", "en"));
}

} // namespace
} // namespace Taluma::Game::Service
