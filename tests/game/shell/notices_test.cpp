// Toasts and the busy glass: the hold, the queue and the lives of toasts; a slow reply from
// the stand-in server brings the glass, which blocks presses and gives up after 10 s; the gate
// ends the notices of the game it covers.
#include <gtest/gtest.h>

#include "game/shell/frame/busy_glass.h"
#include "game/shell/frame/toasts.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

class ToastTest : public Testing::ShellFixture {};

TEST_F(ToastTest, ADifferentToastWaitsForTheHoldAndTheSameOneRestarts) {
    Shell::Toasts t(*Kit, *Ctx.Layers.Shell);
    t.Toast("");
    EXPECT_FALSE(t.Showing());
    t.Toast("Pierwszy");
    t.Tick(0.1);
    t.Toast("Drugi");
    EXPECT_EQ(t.Current(), "Pierwszy");
    EXPECT_EQ(t.Queued(), 1u);
    t.Tick(1.0); // 1.1 s shown
    EXPECT_EQ(t.Current(), "Pierwszy");
    t.Tick(0.1); // the hold is over
    EXPECT_EQ(t.Current(), "Drugi");
    EXPECT_DOUBLE_EQ(t.Left(), Shell::Toasts::Life);
    // The same text again restarts the one showing instead of waiting.
    t.Tick(1.0);
    t.Toast("Drugi");
    EXPECT_DOUBLE_EQ(t.Left(), Shell::Toasts::Life);
    EXPECT_EQ(t.Queued(), 0u);
    // At most three different ones wait, and never twice the same.
    t.Toast("A");
    t.Toast("B");
    t.Toast("B");
    t.Toast("C");
    t.Toast("D");
    EXPECT_EQ(t.Queued(), 3u);
    // The last 0.4 s fade out.
    Shell::Toasts f(*Kit, *Ctx.Layers.Shell);
    f.Toast("Krótki");
    f.Tick(2.2);
    EXPECT_NEAR(f.Layer().Child("Toast")->Opacity, 0.5f, 1e-4);
    f.Tick(0.3);
    EXPECT_FLOAT_EQ(f.Layer().Child("Toast")->Opacity, 0);
    EXPECT_EQ(Ctx.Layers.Shell->Children().back(), &f.Layer()); // above everything when shown
}

TEST_F(ToastTest, ALongToastWrapsAndLivesLonger) {
    Shell::Toasts t(*Kit, *Ctx.Layers.Shell);
    t.Toast("Kowal otworzy się po pokonaniu Herszta Rzezimieszków (etap 1-5), a alchemik po pokonaniu bossa "
            "Mglistych Zaułków (etap 1-20).");
    EXPECT_DOUBLE_EQ(t.Left(), Shell::Toasts::LongLife);
    Node& box = *t.Layer().Child("Toast");
    EXPECT_GT(box.Size.y, 110);
    EXPECT_FLOAT_EQ(box.Size.y, box.Child("Text")->Size.y + 40);
    EXPECT_FALSE(box.HitTarget);
    EXPECT_FALSE(t.Layer().SubtreeHits);
}

class GlassTest : public Testing::ShellUiFixture {};

TEST_F(GlassTest, ASlowReplyBringsTheGlassWhichGivesUpAfterTenSeconds) {
    auto& game = SignedIn();
    Node& busy = Layer("Busy");
    Node& sign = Find("Sign", &busy);
    // A request the client does not hear back from: time passes, the replies are not read.
    game.SetAutoSalvage(0, [](const std::string&) {});
    ASSERT_TRUE(game.Awaiting());
    const auto wait = [&](double s) {
        NetClock->Advance(s);
        Frame(s);
    };
    wait(0.2);
    EXPECT_TRUE(busy.Active);
    EXPECT_FLOAT_EQ(sign.Opacity, 0); // a quick reply never shows the hourglass
    EXPECT_EQ(Ctx().Layers.Shell->Children().back(), Ctx().Layers.ToastLayer);
    Press("TabCity");
    EXPECT_EQ(Shell->Tab(), ShellTab::Map); // nothing under the glass can be pressed
    wait(0.25);
    EXPECT_NEAR(sign.Opacity, 0.5f, 0.01f);
    wait(1.0);
    EXPECT_FLOAT_EQ(sign.Opacity, 1);
    wait(9.0);
    EXPECT_FALSE(busy.Active);
    EXPECT_EQ(Text("Text", &Find("Toast", &Layer("ToastLayer"))), BusyGlass::GiveUpWords());
    wait(1.0); // one toast per wait, not one per frame
    EXPECT_FALSE(busy.Active);
    Press("TabCity");
    EXPECT_EQ(Shell->Tab(), ShellTab::City);
    Pump();
    EXPECT_FALSE(game.Awaiting());
    Frame();
    // The next slow request shows the glass again.
    game.SetAutoSalvage(-1, [](const std::string&) {});
    wait(0.5);
    EXPECT_TRUE(busy.Active);
    // While the gate shows, a wait never shows the glass.
    Gate().Show("Wczytywanie postaci…");
    wait(0.1);
    EXPECT_FALSE(busy.Active);
}

TEST_F(GlassTest, TheGateEndsTheNoticesAndTheHintOfTheGameLeftBehind) {
    SignedIn();
    Reenter([](Core::Game::CharacterState& c) { c.HighestStage = 1; }); // the chest's hint is wanted
    for (int i = 0; i < 40; ++i)
        Frame();
    Node& coach = Layer("Coach");
    ASSERT_TRUE(coach.Active);
    Shell->Toast("Otwarty etap 1-2");
    Shell->Toast("Drugi");
    Node& toast = Find("Toast", &Layer("ToastLayer"));
    ASSERT_FLOAT_EQ(toast.Opacity, 1);
    // Changing character: neither the toast, the one waiting nor the fading hint comes over the gate.
    Gate().Show("Wczytywanie postaci…");
    for (int i = 0; i < 90; ++i) {
        Frame();
        ASSERT_FALSE(coach.Active) << i;
        ASSERT_FLOAT_EQ(toast.Opacity, 0) << i;
    }
    EXPECT_EQ(Ctx().Layers.Shell->Children().back(), &Gate().Root());
    // A toast raised while the gate is up still stands in front of it.
    Shell->Toast("Po bramie");
    Frame();
    EXPECT_EQ(Ctx().Layers.Shell->Children().back(), Ctx().Layers.ToastLayer);
    EXPECT_FLOAT_EQ(toast.Opacity, 1);
}

TEST(GlassTurn, TheHourglassFlipsHalfATurnEveryBeat) {
    Engine::Testing::HeadlessWindow();
    Engine::Ui::UiTree ui;
    ShellKit kit(*Testing::BakedSkin(), ui);
    Node& shell = kit.Full("Shell", ui.Root());
    BusyGlass glass(kit, shell);
    Node& hourglass = *shell.Find("Glass");
    const std::pair<double, float> turns[] = {{0.2, 90},  {0.4, 180}, {1.2, 180}, {1.4, 270},
                                              {1.6, 360}, {2.3, 360}, {2.6, 450}};
    for (const auto& [t, degrees] : turns) {
        glass.Tick(true, t, nullptr, nullptr);
        EXPECT_NEAR(hourglass.Rotation, degrees, 1e-3) << t;
    }
}

} // namespace
} // namespace Taluma::Game::Shell
