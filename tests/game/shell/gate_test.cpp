// The entry gate against the stand-in server: the create box's local check and the trimmed
// name, the character list, deleting after the typed name, typed and received names shown
// literally, the status dots, the back key and the Google link.
#include <gtest/gtest.h>

#include "core/net/account_messages.h"
#include "core/rules/combat/campaign.h"
#include "core/text/loc.h"
#include "engine/render/batch2d.h"
#include "engine/ui/capture.h"
#include "engine/ui/image.h"
#include "game/shell/cards/shell_settings.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

namespace Loc = Core::Texts::Loc;
using Core::Items::WeaponPath;
using Core::Net::CreateCharacterMsg;
using Core::Net::DeleteCharacterMsg;
using Box = GateView::Box;

// The gate is driven by presses and typed text, and checked by the texts it shows and the messages
// counted on the link. AskOnline and ChooseOnline wire its boxes to the online service as a real
// caller would; other tests pass empty, counting or null callbacks where no server is needed. A
// request stays out until Pump delivers the answer, so checks placed between a press and its Pump
// see the gate while it waits. The expected texts are Polish, so a test that changes the language
// has to put it back.
class GateTest : public Testing::ShellUiFixture {
protected:
    // The name exactly as the gate handed it to the delete callback, before any server work.
    std::string Typed;
    int Made = 0;

    // Searches for a name field start here, because the character plates hold nodes called Name
    // too.
    Node& CreateBox() { return Find("Create", &Gate().Root()); }
    std::string NameInput() { return ShellKit::InputOf(Find("Name", &CreateBox())).Text(); }
    // Hands the gate's refusal callback straight to Create, so a refusal by the service returns to
    // the box. No back callback is given, so the back key has nothing to do in this box.
    void AskOnline() {
        Gate().AskForCharacter(
            [this](const std::string& name, bool female, WeaponPath weapon, Service::Refused refused) {
                Online->Create(name, female, weapon, refused);
            });
    }
    // Opens the list from the service's own state: its characters, the last one played and whether
    // there is room for more. The typed name is stored before Delete is called, so a test can
    // compare what the gate passed on with what was typed.
    void ChooseOnline(const std::optional<std::string>& note = {}) {
        Gate().Choose(
            Online->Characters(), Online->LastPlayed(), Online->CanMakeMore(),
            [this](int32_t id, Service::Refused r) { Online->Enter(id, r); }, [this] { ++Made; },
            [this](int32_t id, const std::string& typed, Service::Refused r) {
                Typed = typed;
                Online->Delete(
                    id, typed, [] {}, r);
            },
            note);
    }
};

TEST_F(GateTest, ATooShortNameIsRefusedHereAndTheNameSentIsTrimmed) {
    Connected();
    AskOnline();
    Frame();
    EXPECT_EQ(Gate().Showing(), Box::Create);
    // A suggestion of the sex drawn, replaced by one of the other sex on a switch.
    const auto own = Gate().Female() ? GateView::FemaleNames() : GateView::MaleNames();
    EXPECT_NE(std::find(own.begin(), own.end(), NameInput()), own.end()) << NameInput();
    // Presses the sex not chosen now. As the first one is drawn, the test asks the gate instead of
    // assuming either.
    Press(Gate().Female() ? "Male" : "Female");
    const auto other = Gate().Female() ? GateView::FemaleNames() : GateView::MaleNames();
    EXPECT_NE(std::find(other.begin(), other.end(), NameInput()), other.end()) << NameInput();
    Retype("Name", "Kleofas", &CreateBox());
    Press(Gate().Female() ? "Male" : "Female");
    EXPECT_EQ(NameInput(), "Kleofas"); // a typed name stays
    Press("Sabre", &Gate().Root());
    EXPECT_EQ(Gate().Weapon(), WeaponPath::Sabre);
    EXPECT_EQ(Text("WeaponLine", &Gate().Root()),
              "Szabla i puklerz: walka z bliska.\nUdany unik otwiera Gardę i kontrę.");

    // Two letters once trimmed, yet four characters with the spaces and four bytes in UTF-8
    // without them. It is refused only if the check trims first and then counts letters, not
    // bytes.
    Retype("Name", " Żó ", &CreateBox());
    Sounds.clear();
    Press("CreateButton", &Gate().Root());
    EXPECT_EQ(Text("Error", &Gate().Root()), "Imię musi mieć co najmniej 3 litery.");
    // The refusal is local: nothing has gone out on the link.
    EXPECT_EQ(Link->Count<CreateCharacterMsg>(), 0);
    EXPECT_EQ(Sounds, (std::vector<std::string>{"click"})); // the press only, no refusal sound

    Retype("Name", "  Bronisława ", &CreateBox());
    Press("CreateButton", &Gate().Root());
    // A press that passes the check also clears the earlier error.
    EXPECT_EQ(Text("Error", &Gate().Root()), "");
    EXPECT_TRUE(Gate().Busy());
    Press("CreateButton", &Gate().Root()); // ignored while the request is out
    EXPECT_EQ(Link->Count<CreateCharacterMsg>(), 1);
    // Only now does the answer arrive. The listed character shows that the trimmed name and the
    // chosen weapon both reached the server.
    Pump();
    ASSERT_EQ(Online->Characters().size(), 1u);
    EXPECT_EQ(Online->Characters()[0].Name, "Bronisława");
    EXPECT_EQ(Online->Characters()[0].Path, WeaponPath::Sabre);
}

TEST_F(GateTest, DeletingNeedsTheNameTypedInAnyCaseAndSendsItAsTyped) {
    SignedIn("Bronisława");
    // Leaving the character returns to the point where a list can be offered, and the Pump
    // completes it before the list is read.
    Online->Leave([](const std::string&) {});
    Pump();
    ChooseOnline();
    Frame();
    EXPECT_EQ(Gate().Showing(), Box::Choose);
    EXPECT_EQ(Text("Count", &Gate().Root()), "1/3");
    const int32_t id = Online->Characters()[0].Id;
    // The last played character is the one chosen when the list opens.
    EXPECT_TRUE(Find("Rim_" + std::to_string(id)).Active);
    EXPECT_TRUE(Find("New", &Gate().Root()).ActiveInTree()); // room for more, on the second row
    EXPECT_FLOAT_EQ(Find("New", &Gate().Root()).Pos.y, 12);
    // A new character has cleared nothing, and Where(0) names the first stage of the first region.
    EXPECT_EQ(Text("Where", &Find("Character_" + std::to_string(id), &Gate().Root())),
              "Mgliste Zaułki  ·  etap 1-1");

    Press("DeleteLink", &Gate().Root());
    EXPECT_EQ(Gate().Showing(), Box::Delete);
    EXPECT_EQ(Text("Ask", &Gate().Root()), "Wpisz imię „Bronisława”, żeby potwierdzić:");
    // Looked up inside the Delete box and kept, so the same button can be checked before and after
    // the name is typed.
    Node& confirm = Find("Confirm", &Find("Delete", &Gate().Root()));
    EXPECT_LT(confirm.Image->Color.r, 1); // greyed, yet it answers
    Sounds.clear();
    Press(confirm);
    EXPECT_EQ(Text("DeleteError", &Gate().Root()), "Wpisz imię postaci tak, jak jest na karcie.");
    // Unlike the create box's short name, a wrong name here is heard as a refusal in place of the
    // click.
    EXPECT_EQ(Sounds, (std::vector<std::string>{"deny"}));
    EXPECT_EQ(Link->Count<DeleteCharacterMsg>(), 0);

    // Matches once the spaces are trimmed and case is ignored. The Ł has to fold to ł as well, so
    // a comparison that folds ASCII letters alone would fail here.
    Retype("DeleteName", "  bRONISŁAWA ", &Gate().Root());
    EXPECT_TRUE(Gate().NameTyped());
    EXPECT_FLOAT_EQ(confirm.Image->Color.r, 1);
    Press(confirm);
    EXPECT_EQ(Link->Count<DeleteCharacterMsg>(), 1);
    // The forgiving match serves the check only; the callback gets the raw text, spaces and
    // capitals included.
    EXPECT_EQ(Typed, "  bRONISŁAWA ");
    // While the deletion is out the back key is used up and changes nothing.
    EXPECT_TRUE(Gate().Back());
    EXPECT_EQ(Gate().Showing(), Box::Delete);
    Pump();
    // The box's error text is printed on failure, as it would hold the server's reason.
    EXPECT_TRUE(Online->Characters().empty()) << Text("DeleteError", &Gate().Root());
}

TEST_F(GateTest, TypedAndReceivedNamesShowAsTheyAre) {
    Connected();
    AskOnline();
    Retype("Name", "<u>x", &CreateBox());
    EXPECT_EQ(NameInput(), "<u>x");
    Node& typed = Find("Text", &Find("Name", &CreateBox()));
    Frame();
    const auto& shown = typed.Label->Layout(typed.RectSize());
    // One glyph for each of the four characters typed. Read as markup, the tag would vanish and
    // leave a single underlined x.
    EXPECT_EQ(shown.Glyphs.size(), 4u);
    EXPECT_TRUE(shown.Underlines.empty());

    Core::Game::CharacterSummary odd;
    odd.Id = 7;
    odd.Name = "<u>x";
    odd.Level = 3;
    // The received name takes another path to the screen than the typed one, so it is checked
    // separately. The callbacks are null because no button is pressed.
    Gate().Choose({odd}, 7, false, nullptr, nullptr, nullptr);
    Frame();
    Node& name = Find("Name", &Find("Character_7", &Gate().Root()));
    const auto& plate = name.Label->Layout(name.RectSize());
    EXPECT_EQ(plate.Glyphs.size(), 4u);
    EXPECT_TRUE(plate.Underlines.empty());
    // Child can answer null for a row that was not built, while Find returns a reference and so
    // needs the node to exist.
    EXPECT_EQ(Find("Rows", &Gate().Root()).Child("New"), nullptr); // no room for more
    EXPECT_EQ(Text("Count", &Gate().Root()), "1/3");
}

TEST_F(GateTest, APlateShowsItsOutfitsPortraitOrTheTabsFigureAndItsPathsWeapon) {
    Core::Game::CharacterSummary known, unknown;
    known.Id = 1;
    known.Name = "Ambroży";
    known.Outfit = "docker";
    unknown.Id = 2;
    unknown.Name = "Wiktor";
    // An outfit with no portrait, which makes the plate fall back to the figure of the character
    // tab.
    unknown.Outfit = "gone";
    unknown.Female = true;
    known.Path = WeaponPath::Sabre;
    unknown.Path = WeaponPath::Heavy; // not one of the three: the revolver stands for it
    Gate().Choose({known, unknown}, 1, false, nullptr, nullptr, nullptr);
    Frame();
    // Reads a sprite's name from a part of one plate. A missing sprite becomes "none", so it shows
    // up as a plain mismatch instead of a null access.
    const auto sprite = [this](const char* plate, const char* part) {
        const auto& s = Find(part, &Find(plate, &Gate().Root())).Image->Sprite;
        return s ? s->Name : std::string("none");
    };
    EXPECT_EQ(sprite("Character_1", "Portrait"), "portrait_docker_m");
    EXPECT_EQ(sprite("Character_2", "Portrait"), "tab_character");
    EXPECT_EQ(sprite("Character_1", "Weapon"), "sabre_cavalry");
    EXPECT_EQ(sprite("Character_2", "Weapon"), "revolver_service");
}

TEST_F(GateTest, TheChosenRowStandsInAGoldRim) {
    Core::Game::CharacterSummary a, b;
    a.Id = 1;
    a.Name = "Ambroży";
    b.Id = 2;
    b.Name = "Wiktor";
    Gate().Choose({a, b}, 2, false, nullptr, nullptr, nullptr);
    // One second of frames, so the picture is taken of a settled box.
    for (int i = 0; i < 20; ++i)
        Frame(0.05);
    Engine::Render::Batch2D batch;
    const Engine::Render::Image shot = Engine::Ui::CaptureCanvas(Ui, batch, {1080, 1920});
    // The rim shows 8 units round its plate: the middle of its left band, in pixels from the top.
    const auto band = [&](const char* row) {
        // Four units in from the left edge is the middle of the 8-unit band, and half the height
        // keeps clear of the corners.
        Node& rim = Find(row, &Gate().Root());
        const auto r = rim.LocalRect();
        const glm::vec2 p = rim.ToCanvasPoint({r.Min.x + 4, (r.Min.y + r.Max.y) / 2});
        // Canvas and picture are both 1080 × 1920, so a unit is a pixel, but canvas y runs up and
        // picture rows run down, hence 1920 - p.y.
        return shot.At(static_cast<int>(p.x), static_cast<int>(1920 - p.y));
    };
    // The skin's gold, c9a25a, give or take the edge's smoothing.
    const auto gold = [](Engine::Render::Rgba8 p) {
        // Each channel may be off by 24: red 177 to 225, green 138 to 186, blue 66 to 114.
        return std::abs(p.R - 0xc9) <= 24 && std::abs(p.G - 0xa2) <= 24 && std::abs(p.B - 0x5a) <= 24;
    };
    EXPECT_TRUE(gold(band("Rim_2")));
    // Moves the choice within the open list, without calling Choose again.
    Gate().PickCharacter(1);
    Frame();
    const Engine::Render::Image after = Engine::Ui::CaptureCanvas(Ui, batch, {1080, 1920});
    Node& old = Find("Rim_2", &Gate().Root());
    const glm::vec2 p = old.ToCanvasPoint({old.LocalRect().Min.x + 4, 0});
    EXPECT_FALSE(gold(after.At(static_cast<int>(p.x), static_cast<int>(1920 - p.y)))); // gone with the pick
}

TEST_F(GateTest, StatusDotsRunOnAndTheBackKeyIsOnlyForTheCreateAndDeleteBoxes) {
    Gate().Show("Łączenie z serwerem…");
    Frame(0.01);
    EXPECT_EQ(Text("Status", &Gate().Root()), "Łączenie z serwerem.");
    // The dots grow by one each half second: one at 0.01 s, two at 0.51 s and three at 1.01 s.
    // They take the place of the ellipsis in the given text.
    Frame(0.5);
    EXPECT_EQ(Text("Status", &Gate().Root()), "Łączenie z serwerem..");
    Gate().Hide();
    Frame(3);
    Gate().Show("Łączenie z serwerem…");
    Frame(0.5); // the clock was not reset: 1.01 s
    EXPECT_EQ(Text("Status", &Gate().Root()), "Łączenie z serwerem...");
    EXPECT_FALSE(Gate().Back());
    // The shell's own back key gives the same answer while the wait box is up.
    EXPECT_FALSE(Shell->Back());

    int retried = 0, offline = 0;
    Gate().Fail(
        "Połączenie przerwane.", [&] { ++retried; }, [&] { ++offline; }, true);
    // The last argument of Fail, true here, puts this word on the retry button.
    EXPECT_EQ(Text("Word", &Find("Retry", &Gate().Root())), "ZAKTUALIZUJ");
    EXPECT_FALSE(Gate().Back());
    Press("Retry", &Gate().Root());
    // The box stays up after Retry, so the second button can still be pressed, and each callback
    // runs once.
    Press("Offline", &Gate().Root());
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(offline, 1);

    int back = 0;
    // With a back callback the create box shows its Back button and the key runs that callback.
    // Without one, as in the second call below, the key is not used.
    Gate().AskForCharacter([](const std::string&, bool, WeaponPath, Service::Refused) {}, [&] { ++back; });
    EXPECT_TRUE(Find("Back", &Find("Create", &Gate().Root())).Active);
    EXPECT_TRUE(Gate().Back());
    EXPECT_EQ(back, 1);
    Gate().AskForCharacter([](const std::string&, bool, WeaponPath, Service::Refused) {});
    EXPECT_FALSE(Gate().Back());
}

TEST_F(GateTest, TheGoogleLinkIsIgnoredWhileACharacterIsBeingMade) {
    std::vector<bool> asked;
    // Records the flag passed with each press: false for a plain link, true for a confirmed switch
    // of account.
    Gate().GooglePressed = [&](bool s) { asked.push_back(s); };
    Gate().AskForCharacter([](const std::string&, bool, WeaponPath, Service::Refused) {});
    Gate().ShowGoogle(true);
    Frame();
    Press("Google", &Find("Create", &Gate().Root()));
    // Puts the warning in the box's error line and turns the next Google press into the
    // confirmation, which is why the second press passes true.
    Gate().AskGoogleSwitch();
    EXPECT_EQ(Text("Error", &Gate().Root()),
              "To konto Google ma już inne postacie. Postacie z tego telefonu zostaną na koncie gościa.");
    Press("Google", &Find("Create", &Gate().Root()));
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    // The suggested name is long enough to pass the local check. The callback never answers, so
    // the gate stays busy and the Google press after it adds nothing to the list.
    Press("CreateButton", &Gate().Root());
    ASSERT_TRUE(Gate().Busy());
    Press("Google", &Find("Create", &Gate().Root()));
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(GateTest, TheLanguageTabOfTheLanguageInUseChangesNothing) {
    int changed = 0;
    // The subscription is held for the whole test, so both presses are counted.
    auto sub = ShellSettings::LanguageChanged().Subscribe([&] { ++changed; });
    Gate().Show("…");
    Frame();
    Press("PL", &Gate().Root());
    EXPECT_EQ(changed, 0);
    // The fallback comes back, so the press on the language in use did not write the setting
    // either.
    EXPECT_EQ(Service::SafePrefs::GetString(ShellSettings::LanguageKey, "none"), "none");
    Press("EN", &Gate().Root());
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(Loc::English());
    EXPECT_EQ(Service::SafePrefs::GetString(ShellSettings::LanguageKey, "none"), "en");
    // The language is shared beyond this gate, and later tests compare Polish texts.
    Loc::SetLanguage(Core::Texts::Language::Polish);
}

// Twenty stages make a region, so n gives region n / 20 + 1 and stage n % 20 + 1: 119 is 5 and 19,
// shown as 6-20. At 120 the six regions are used up and the finished text replaces the place.
TEST(GateWhere, CampaignPlaces) {
    EXPECT_EQ(GateView::Where(0), "Mgliste Zaułki  ·  etap 1-1");
    EXPECT_EQ(GateView::Where(19), "Mgliste Zaułki  ·  etap 1-20");
    EXPECT_EQ(GateView::Where(20), Core::Combat::Campaign::RegionNames()[1] + "  ·  etap 2-1");
    EXPECT_EQ(GateView::Where(119), Core::Combat::Campaign::RegionNames()[5] + "  ·  etap 6-20");
    EXPECT_EQ(GateView::Where(120), "Kampania ukończona");
}

} // namespace
} // namespace Taluma::Game::Shell
