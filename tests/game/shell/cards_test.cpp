// The modal cards: the settings card's rows and layout online and offline, volumes and the
// language kept over a restart and a clean rebuild in the new language, help and account
// deletion; the welcome-back card and its away stamp.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/shell/cards/return_view.h"
#include "game/shell/cards/settings_view.h"
#include "game/shell/cards/shell_settings.h"
#include "game/shell/story/lore_turn.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

namespace Loc = Core::Texts::Loc;
using Engine::Ui::Node;

class CardsTest : public Testing::ShellUiFixture {
protected:
    Node& Card(const char* overlay) { return *Layer(overlay).Child("Card"); }
    void TearDown() override {
        Loc::SetLanguage(Core::Texts::Language::Polish);
        ShellSettings::SetSfxVolume(ShellSettings::DefaultVolume);
        ShellSettings::SetMusicVolume(ShellSettings::DefaultMusic);
        Testing::ShellUiFixture::TearDown();
    }
};

TEST_F(CardsTest, SettingsOfflineHideTheAccountButtonsAndAre196Shorter) {
    Offline();
    Shell->ShowSettings(true);
    EXPECT_FALSE(Find("Google", &Layer("Settings")).Active);
    EXPECT_FALSE(Find("Change", &Layer("Settings")).Active);
    EXPECT_FALSE(Find("DeleteAccount", &Layer("Settings")).Active);
    EXPECT_EQ(Text("Account"), "Gra offline");
    EXPECT_EQ(Text("Version"), "Taluma Online  ·  wersja " + ShellSettings::Version() + "  ·  offline");
    const float offline = Card("Settings").Size.y;
    EXPECT_FLOAT_EQ(offline, 1100);

    Layer("Settings").Active = false;
    auto& game = SignedIn();
    Shell->ShowSettings(true);
    EXPECT_TRUE(Find("Change", &Layer("Settings")).Active);
    EXPECT_FLOAT_EQ(Card("Settings").Size.y, offline + 196);
    EXPECT_EQ(Text("Account"), "Gość  ·  " + Engine::Text::Literal(*game.Account()));
    EXPECT_EQ(Text("AccountNote"),
              "Postać jest na serwerze, a konto gościa zapisane w grze na tym urządzeniu.");
    int changes = 0;
    auto sub = Shell->ChangeCharacterPressed.Subscribe([&] { ++changes; });
    Press("Change");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Layer("Settings").Active);
    // Deleting the account goes through its own card, which the back key leaves open.
    Shell->ShowSettings(true);
    Press("DeleteAccount", &Layer("Settings"));
    EXPECT_FALSE(Layer("Settings").Active);
    EXPECT_TRUE(Layer("DeleteAccount").Active);
    EXPECT_FALSE(Shell->Back());
    EXPECT_TRUE(Layer("DeleteAccount").Active);
    int deletions = 0;
    auto del = Shell->DeleteAccountPressed.Subscribe([&] { ++deletions; });
    Frame(1);
    Press("Confirm", &Layer("DeleteAccount"));
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(Layer("DeleteAccount").Active);
}

TEST_F(CardsTest, VolumesAreShownQuietlyStoredOnAMoveAndKeptOverARestart) {
    Service::SafePrefs::SetFloat(ShellSettings::VolumeKey, 1.5f);
    ShellUi::LoadSettings();
    EXPECT_FLOAT_EQ(ShellSettings::SfxVolume(), 1);
    Offline();
    Service::SafePrefs::SetFloat(ShellSettings::VolumeKey, 0.3f); // opening stores nothing
    Shell->ShowSettings(true);
    EXPECT_EQ(Text("SoundsValue"), "100%");
    EXPECT_EQ(Text("MusicValue"), "60%");
    EXPECT_FLOAT_EQ(Service::SafePrefs::GetFloat(ShellSettings::VolumeKey, -1), 0.3f);
    // Pressing the left end of the strip silences the effects, and the click is heard as set.
    Node& strip = Find("Sounds", &Layer("Settings"));
    const auto r = strip.CanvasBounds();
    Sounds.clear();
    TapAt({r.Min.x + 1, (r.Min.y + r.Max.y) / 2});
    Frame(0);
    EXPECT_EQ(Text("SoundsValue"), "wył.");
    EXPECT_FLOAT_EQ(ShellSettings::SfxVolume(), 0);
    EXPECT_EQ(Sounds, (std::vector<std::string>{"click"}));
    strip.Slider->SetValue(7);
    Find("Music", &Layer("Settings")).Slider->SetValue(3);
    EXPECT_EQ(Text("MusicValue"), "30%");
    Service::SafePrefs::SetString(ShellSettings::LanguageKey, "en");
    // A new start of the game: what was stored comes back.
    Settings->Save();
    Reopen();
    ShellSettings::SetSfxVolume(0.8f);
    ShellSettings::SetMusicVolume(0.6f);
    ShellUi::LoadSettings();
    ShellUi::LoadLanguage("pl");
    EXPECT_FLOAT_EQ(ShellSettings::SfxVolume(), 0.7f);
    EXPECT_FLOAT_EQ(ShellSettings::MusicVolume(), 0.3f);
    EXPECT_TRUE(Loc::English()); // a stored "en" wins over a Polish system
}

TEST_F(CardsTest, TheFirstStartFollowsTheSystemLanguage) {
    ShellUi::LoadLanguage("pl");
    EXPECT_FALSE(Loc::English());
    ShellUi::LoadLanguage("de");
    EXPECT_TRUE(Loc::English());
}

TEST_F(CardsTest, ANewLanguageRebuildsTheShellCleanly) {
    Offline(25);
    int asked = 0;
    auto sub = ShellSettings::LanguageChanged().Subscribe([&] { ++asked; });
    Shell->ShowSettings(true);
    Press("Polish");
    EXPECT_EQ(asked, 0);
    Press("English");
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(Service::SafePrefs::GetString(ShellSettings::LanguageKey, ""), "en");
    // Between frames the game builds its shell anew; the old one and its callbacks go.
    Make();
    Shell->Bind(*Local);
    Shell->ShowMap(0);
    Frame();
    EXPECT_EQ(Text("Word", &Find("TabCity")), "City");
    Shell->ShowSettings(true);
    EXPECT_EQ(Text("Title", &Layer("Settings")), "Settings");
    EXPECT_EQ(Find("English").Image->Color.r, 1);
    EXPECT_LT(Find("Polish").Image->Color.r, 1);
}

TEST_F(CardsTest, HelpLaysOutItsNineTopicsAndOpensOverTheSettings) {
    Offline();
    Shell->ShowSettings(true);
    Press("Help", &Layer("Settings"));
    EXPECT_TRUE(Layer("Settings").Active);
    EXPECT_TRUE(Layer("Help").Active);
    EXPECT_EQ(Ctx().Layers.Shell->Children().back(), Ctx().Layers.ToastLayer);
    Node& card = Card("Help");
    float lastY = 0;
    for (int i = 0; i < 9; ++i) {
        Node& text = *card.Child("Text" + std::to_string(i));
        EXPECT_LT(text.Pos.y, lastY);
        EXPECT_GT(text.Size.y, 20);
        lastY = text.Pos.y;
    }
    EXPECT_GT(card.Size.y, 1200);
    EXPECT_EQ(card.Child("Icon0")->Image->Color, Frame::Ink());
    EXPECT_EQ(card.Child("Icon4")->Image->Color, Frame::RarityInk(1));
    EXPECT_EQ(card.Child("Icon5")->Image->Color, Color(1, 1, 1, 1));
}

class ReturnTest : public CardsTest {
protected:
    void Away(int64_t minutes) {
        Service::SafePrefs::SetInt(AwayStamp::Key(Local->Character()->Id),
                                   static_cast<int>(NowMs / 60000 - minutes));
        // No atlas page waits, so the card shows at once.
        Service::SafePrefs::SetInt(LoreMarks::SeenKey(*Local->Character()), 7);
    }
};

TEST_F(ReturnTest, ANewCharacterGetsAStampAndAnHourAwayTheCard) {
    Offline(25);
    EXPECT_FALSE(Layer("Return").Active);
    EXPECT_EQ(Service::SafePrefs::GetInt(AwayStamp::Key(Local->Character()->Id), 0), NowMs / 60000);
    Away(59);
    Shell->ShowMap(0);
    EXPECT_FALSE(Layer("Return").Active);
    Away(60);
    Shell->ShowMap(0);
    EXPECT_TRUE(Layer("Return").Active);
    EXPECT_EQ(Text("Sub", &Layer("Return")), "1 h poza grą");
    // Chest, fast loot, quests, rift: all four, in this order.
    const char* words[] = {"Skrzynia", "Szybki łup", "Zlecenia dnia", "Wyrwa"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Text("Word", &Find("Row" + std::to_string(k), &Layer("Return"))), words[k]);
    }
    EXPECT_FLOAT_EQ(Find("Card", &Layer("Return")).Size.y, 842);
    EXPECT_EQ(Text("Line", &Find("Row3", &Layer("Return"))), "próby: 3/3");
    Frame(1);
    Press("Go", &Find("Row3", &Layer("Return")));
    EXPECT_FALSE(Layer("Return").Active);
}

TEST_F(ReturnTest, NothingWaitingShowsTheEmptyLineAndComingBackSwitchesToTheMap) {
    Offline(0);
    Away(300);
    Shell->Resumed();
    EXPECT_TRUE(Layer("Return").Active);
    EXPECT_EQ(Text("Sub", &Layer("Return")), "5 h poza grą");
    EXPECT_TRUE(Find("Empty", &Layer("Return")).Active);
    EXPECT_FALSE(Find("Row0", &Layer("Return")).Active);
    EXPECT_FLOAT_EQ(Find("Card", &Layer("Return")).Size.y, 460);
    EXPECT_TRUE(Shell->Back());
    EXPECT_FALSE(Layer("Return").Active);
    // An hour and a half later, back from the background on the City tab.
    Press("TabCity");
    NowMs += 90LL * 60 * 1000;
    Shell->Resumed();
    EXPECT_EQ(Shell->Tab(), ShellTab::Map);
    EXPECT_EQ(Text("Sub", &Layer("Return")), "1 h 30 min poza grą");
    // The stamp follows the running shell every minute.
    NowMs += 5LL * 60 * 1000;
    Frame(61);
    EXPECT_EQ(Service::SafePrefs::GetInt(AwayStamp::Key(Local->Character()->Id), 0), NowMs / 60000);
}

} // namespace
} // namespace Taluma::Game::Shell
