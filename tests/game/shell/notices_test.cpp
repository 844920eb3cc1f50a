// Toasts and the busy glass: the hold, the queue and the lives of toasts, and their place above
// a card under them; a slow reply from the stand-in server brings the glass, which blocks
// presses and gives up after 10 s; the gate ends the notices of the game it covers.
#include <gtest/gtest.h>
#include <optional>

#include "core/rules/items/loot.h"
#include "core/rules/rng.h"
#include "core/text/line_breaks.h"
#include "core/text/loc.h"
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

TEST_F(ToastTest, ATimeKeepsItsUnitAndAShortLastWordItsNeighbourWhenTheToastWraps) {
    Shell::Toasts t(*Kit, *Ctx.Layers.Shell);
    t.Toast("Wystawiono: Melonik +2 z kolekcji Przemytnika za 1 500 złota na 48 h.");
    const std::string& shown = t.Layer().Child("Toast")->Child("Text")->Label->Text;
    EXPECT_NE(shown.find("48\xC2\xA0h."), std::string::npos) << shown;
    // Nor does a short last word stand alone on the second line.
    t.ShowToast("Za mało materiałów. Rozbierz zbędne przedmioty w torbie.");
    EXPECT_NE(shown.find("w\xC2\xA0torbie."), std::string::npos) << shown;
    EXPECT_EQ(t.Current(), "Za mało materiałów. Rozbierz zbędne przedmioty w torbie.");
}

TEST_F(ToastTest, AToastMovesUpOutOfTheWayOfACardUnderItAndGlidesBackOnceItCloses) {
    Shell::Toasts t(*Kit, *Ctx.Layers.Shell);
    Node& root = Kit->Full("SomeCard", *Ctx.Layers.Shell);
    Node& card = Kit->Pic("Card", root, "ledger", Frame::Center, {0, 30}, {900, 900}, true);
    Node& box = *t.Layer().Child("Toast");
    const float screenTop = Ctx.Layers.Shell->CanvasBounds().Max.y;
    struct Case {
        float Height;
        float Opening; // the card's scale against its seated fit, as while it opens
        bool Moves;
    };
    // A short card stays clear of the toast's place; a taller one, or one that had to shrink to
    // its seat, reaches under it. Half open or fully open, the toast takes the same place.
    for (const Case k : {Case{600, 1, false}, Case{900, 1, true}, Case{900, 0.96f, true}, Case{2400, 1, true},
                         Case{2400, 0.96f, true}}) {
        root.Active = true;
        card.Size.y = k.Height;
        const float fit = ShellKit::Seat(card, *Ctx.Layers.Safe);
        card.Scale = {fit * k.Opening, fit * k.Opening};
        t.ShowToast("Kupiono: Melonik za 120 złota. Jest w torbie.");
        card.Scale = {fit, fit};
        const auto toast = box.CanvasBounds();
        const float cardTop = card.CanvasBounds().Max.y;
        EXPECT_GE(toast.Min.y, cardTop + Shell::Toasts::CardGap - 0.01f) << k.Height << " " << k.Opening;
        EXPECT_LE(toast.Max.y, screenTop - Shell::Toasts::EdgeGap + 0.01f) << k.Height;
        EXPECT_EQ(box.Pos.y != Shell::Toasts::Place, k.Moves) << k.Height << " " << k.Opening;
        // The card closes: the toast glides back down to its own place, not in one jump...
        const float lifted = box.Pos.y;
        root.Active = false;
        t.Tick(0.02);
        if (k.Moves) {
            EXPECT_FLOAT_EQ(box.Pos.y,
                            std::max(Shell::Toasts::Place, lifted - 0.02f * Shell::Toasts::SinkSpeed));
        }
        t.Tick(0.5);
        EXPECT_FLOAT_EQ(box.Pos.y, Shell::Toasts::Place);
        // ...and the next one shows in its own place again.
        t.ShowToast("Drugi");
        EXPECT_FLOAT_EQ(box.Pos.y, Shell::Toasts::Place);
    }
    // A card that opens under a toast already showing pushes it up too.
    root.Active = true;
    card.Size.y = 900;
    card.Scale = {1, 1};
    ShellKit::Seat(card, *Ctx.Layers.Safe);
    t.Tick(0.1);
    EXPECT_GE(box.CanvasBounds().Min.y, card.CanvasBounds().Max.y + Shell::Toasts::CardGap - 0.01f);
}

TEST_F(ToastTest, AToastKeepsClearOfAPanelUnderTheShell) {
    Shell::Toasts t(*Kit, *Ctx.Layers.Shell);
    Node& box = *t.Layer().Child("Toast");
    const auto screen = Ctx.Layers.Shell->CanvasBounds();
    // The fight's result reaches three quarters up the screen: its title lies where a toast goes.
    std::optional<float> panel = 0.75f;
    t.Under = [&] { return panel; };
    t.ShowToast("Moc 120 \xE2\x86\x92 135");
    const float panelTop = screen.Min.y + 0.75f * (screen.Max.y - screen.Min.y);
    EXPECT_GE(box.CanvasBounds().Min.y, panelTop + Shell::Toasts::CardGap - 0.01f);
    EXPECT_LE(box.CanvasBounds().Max.y, screen.Max.y - Shell::Toasts::EdgeGap + 0.01f);
    // The panel goes (the fight was left for the map): the toast showing sinks back down.
    panel.reset();
    t.Tick(0.5);
    EXPECT_FLOAT_EQ(box.Pos.y, Shell::Toasts::Place);
    // With no panel showing, a toast takes its own place.
    t.ShowToast("Drugi");
    EXPECT_FLOAT_EQ(box.Pos.y, Shell::Toasts::Place);
}

class GlassTest : public Testing::ShellUiFixture {};

TEST_F(GlassTest, TheToastOfABuyLeavesTheBoughtItemsCardUncovered) {
    SignedIn();
    int32_t uid = 0;
    Reenter([&](Core::Game::CharacterState& c) {
        c.Level = 30;
        Core::Rng rng(19, 1);
        auto ring = Core::Items::Loot::Create(rng, 30, Core::Items::Rarity::Legendary,
                                              Core::Items::ItemKind::Ring, -1, false);
        ring.Uid = uid = c.NextItemUid++;
        c.Inventory.push_back(ring);
    });
    Shell->ShowBagItem(uid, true);
    Shell->Toast(Core::Texts::Loc::F("Kupiono: {0} za {1} złota. Jest w torbie.", "Melonik", "1 200"));
    Frame();
    Node& item = Layer("ItemCard");
    ASSERT_TRUE(item.Active);
    const auto card = Find("Card", &item).CanvasBounds();
    const auto toast = Find("Toast", &Layer("ToastLayer")).CanvasBounds();
    EXPECT_GT(card.Max.y - card.Min.y, 900); // tall enough to reach under the toast's own place
    EXPECT_GE(toast.Min.y, card.Max.y);
    EXPECT_EQ(Ctx().Layers.Shell->Children().back(), Ctx().Layers.ToastLayer);
}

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
    EXPECT_EQ(Text("Text", &Find("Toast", &Layer("ToastLayer"))),
              Core::Texts::KeepTogether(BusyGlass::GiveUpWords()));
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
