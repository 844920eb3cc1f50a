// The frame's screens in both languages, drawn to the captures folder at 1080 × 1920 for
// looking at, with every shown text checked by the audit: the map and City tabs, toasts, the
// busy glass, the modal cards, the welcome-back card and every box of the gate.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "engine/render/batch2d.h"
#include "game/dev/hud_capture.h"
#include "game/dev/ui_audit.h"
#include "game/shell/cards/return_view.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

namespace Loc = Core::Texts::Loc;
using Core::Items::WeaponPath;
using Core::Texts::Language;

// Each test walks the shell through a chain of states and calls Capture at every stop, which
// settles the screen, writes the picture and audits its texts. State carries over from one stop to
// the next, so a step moved or dropped changes the pictures after it. The first test goes from
// offline play to a signed-in character, the second stays inside the gate. Both run once for each
// language in the suite at the end.
class FrameCaptures : public Testing::ShellUiInLanguage {
protected:
    // Runs twenty frames of 0.05 s, one second in all, so fades and card openings have settled.
    // The language code is a folder of the path, which keeps the two runs from overwriting each
    // other. The audit answers with text, empty when it finds nothing, and a finding does not stop
    // the later captures.
    void Capture(const std::string& name) {
        for (int i = 0; i < 20; ++i) {
            Frame(0.05);
        }
        const std::string lang(Loc::Code());
        const auto path = std::filesystem::path(TALUMA_CAPTURE_DIR) / lang / ("shell_" + name + ".png");
        Engine::Render::Batch2D batch;
        Dev::HudCapture::CaptureCanvas(Ui, batch, path, 1080, 1920);
        EXPECT_EQ(Dev::UiAudit::Texts(Ui.Root(), name), "") << lang;
    }
    // Writes the away stamp as if the character was last seen the given minutes ago. The stamp
    // counts whole minutes, hence the division of NowMs by 60000. A game must already be bound, as
    // the key is built from its character's id.
    void Away(int64_t minutes) {
        const auto c = Shell->Context().Game()->Character();
        Service::SafePrefs::SetInt(AwayStamp::Key(c->Id), static_cast<int>(NowMs / 60000 - minutes));
    }
    static Core::Game::CharacterSummary Summary(int32_t id, const char* name, int level, bool female,
                                                int highest, WeaponPath path, const char* outfit) {
        Core::Game::CharacterSummary s;
        s.Id = id;
        s.Name = name;
        s.Level = level;
        s.Female = female;
        s.Outfit = outfit;
        s.HighestStage = highest;
        s.Path = path;
        return s;
    }
};

TEST_P(FrameCaptures, TabsToastsGlassAndCards) {
    Offline(25, 18);
    Capture("map");
    Press("TabCity");
    Shell->Toast(Loc::T("Gildia otworzy się z gildiami i rajdami."));
    Capture("city_offline");
    Press("TabMap");
    Shell->ShowSettings(true);
    Capture("settings_offline");
    Shell->ShowHelp(true);
    Capture("help");
    // Two calls, as the back key closes one card at a time: help first, then the settings under
    // it.
    Shell->Back();
    Shell->Back();
    // The stamp must be in place before ShowMap, the call that brings up the welcome-back card.
    Away(200);
    Shell->ShowMap(0);
    Capture("welcome_back");
    Shell->Back();

    auto& game = SignedIn("Bronisława");
    Reenter([](Core::Game::CharacterState& c) { c.HighestStage = 12; });
    Press("TabCity");
    Capture("city_online");
    Shell->ShowSettings(true);
    Capture("settings_online");
    Shell->Back();
    Ctx().Nav->ShowDeleteAccount();
    Capture("delete_account");
    // The back key leaves this card open, so its layer is switched off by hand.
    Layer("DeleteAccount").Active = false;
    // The request is left unanswered while the clock moves on, which brings up the busy glass; the
    // Pump after the capture lets the answer in.
    game.SetAutoSalvage(0, [](const std::string&) {});
    NetClock->Advance(2);
    Capture("busy");
    Pump();
}

TEST_P(FrameCaptures, TheGateBoxes) {
    Gate().Show(Loc::T("Łączenie z serwerem…"));
    Capture("gate_wait");
    Gate().Fail(
        Loc::T("Połączenie przerwane."), [] {}, [] {}, false);
    Capture("gate_fail");
    // Seeded before the create box opens, so its drawn sex and suggested name repeat from run to
    // run.
    Gate().Seed(3);
    Gate().AskForCharacter([](const std::string&, bool, WeaponPath, Service::Refused) {}, [] {});
    Gate().ShowGoogle(true);
    Press("Blades", &Gate().Root());
    Capture("gate_create");
    // By GateView::Where, stages 47, 9 and 120 read as 3-8, 1-10 and the finished campaign. The 12
    // marks the chosen row, and false means no room for another character.
    Gate().Choose(
        {Summary(11, "Bronisława", 34, true, 47, WeaponPath::Blades, "docker"),
         Summary(12, "Ambroży", 12, false, 9, WeaponPath::Sabre, "worker"),
         Summary(13, "Wiktor", 60, false, 120, WeaponPath::Firearm, "inquisitor")},
        12, false, [](int32_t, Service::Refused) {}, [] {},
        [](int32_t, const std::string&, Service::Refused) {});
    Capture("gate_choose");
    Gate().Choose(
        {Summary(11, "Bronisława", 34, true, 47, WeaponPath::Blades, "docker")}, 11, true,
        [](int32_t, Service::Refused) {}, [] {}, [](int32_t, const std::string&, Service::Refused) {},
        Loc::F("Postać {0} została usunięta.", "Ambroży"));
    Capture("gate_choose_two");
    Press("DeleteLink", &Gate().Root());
    // Only part of the name, so Confirm is refused and the picture includes the error line.
    Retype("DeleteName", "bronisł", &Gate().Root());
    Press("Confirm", &Find("Delete", &Gate().Root()));
    Capture("gate_delete");
}

INSTANTIATE_TEST_SUITE_P(Languages, FrameCaptures, ::testing::Values(Language::Polish, Language::English),
                         [](const auto& info) { return info.param == Language::Polish ? "pl" : "en"; });

} // namespace
} // namespace Taluma::Game::Shell
