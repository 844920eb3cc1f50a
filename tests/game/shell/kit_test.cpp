// The shell's widget kit: formatting, generated sprites, buttons and their click, taps, the
// greyed look, the text input, scroll shades, seating a card, the second tap and the openings.
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/frame/shell_view.h"
#include "tests/game/shell/shell_fixture.h"

namespace Taluma::Game::Shell {
namespace {

namespace Loc = Core::Texts::Loc;
using Engine::Ui::Node;

// Adds nothing to the shared fixture; it gives the tests that need a canvas a suite name of their
// own. Tests of plain functions use TEST and skip that setup.
class KitTest : public Testing::ShellFixture {};

TEST(ShellKitFormat, SpanPlusAndRibbon) {
    // Zero and negative spans are raised to one minute, a zero minutes part is left out, and hours
    // never turn into days: 1501 = 25 * 60 + 1 reads as 25 h 1 min.
    const std::pair<int64_t, const char*> spans[] = {{-5, "1 min"},  {0, "1 min"},        {1, "1 min"},
                                                     {59, "59 min"}, {60, "1 h"},         {61, "1 h 1 min"},
                                                     {1440, "24 h"}, {1501, "25 h 1 min"}};
    for (const auto& [minutes, text] : spans) {
        EXPECT_EQ(ShellKit::Span(minutes), text) << minutes;
    }
    Core::Items::ItemState item;
    EXPECT_EQ(ShellKit::Plus(item), "");
    item.Upgrade = 7;
    // The text brings its own leading space and is empty at upgrade 0, so it can be appended to a
    // name without a check.
    EXPECT_EQ(ShellKit::Plus(item), " +7");
    EXPECT_FLOAT_EQ(ShellKit::OnRibbon(166).y, 0.115f * 166);
}

TEST(ShellKitFormat, NamesFollowTheLanguage) {
    Loc::SetLanguage(Core::Texts::Language::English);
    const auto slots = ShellKit::SlotNames();
    const auto rarities = ShellKit::RarityNames();
    // Polish is restored before the first ASSERT, which would leave the test at once and pass
    // English on to later tests. The lists read above must keep their English texts after the
    // switch.
    Loc::SetLanguage(Core::Texts::Language::Polish);
    ASSERT_EQ(slots.size(), 9u);
    EXPECT_EQ(slots[1], "Off hand");
    EXPECT_EQ(slots[7], slots[8]);
    ASSERT_EQ(rarities.size(), 5u);
    EXPECT_EQ(rarities[4], "Legendary");
    EXPECT_EQ(ShellKit::SlotNames()[0], "Broń");
    EXPECT_EQ(ShellKit::Grouped(1234567), "1 234 567");
}

TEST(ShellKitSprites, DiscsGradientAndStrips) {
    // The second argument is the share of the radius over which the edge fades. Pixel 48 has its
    // centre at 48.5, 16.5 from the middle of 64, so its alpha is about 0.646 * 255 = 165.
    const auto dot = ShellKit::DiscImage(64, 0.75f);
    EXPECT_GE(dot.At(32, 32).A, 250);
    EXPECT_EQ(dot.At(0, 0).A, 0);
    // Soft: half-way out it is about (1 - 0.5) / 0.75 opaque.
    EXPECT_NEAR(dot.At(48, 32).A, 255 * (1 - 16.5 / 32) / 0.75, 2);
    // With a fade of 0.04, the pixel at row 4 lies 59.5 of 64 out; 0.07 / 0.04 is above 1 and is
    // capped at full alpha.
    const auto hard = ShellKit::DiscImage(128, 0.04f);
    EXPECT_EQ(hard.At(64, 64).A, 255);
    EXPECT_EQ(hard.At(64, 4).A, 255); // a hard disc is opaque almost to its rim
    const auto g = ShellKit::GradientImage();
    EXPECT_EQ(g.At(0, 0).A, 255); // the top row is the opaque end
    EXPECT_EQ(g.At(0, 63).A, 0);
    // An eased curve t * t * (3 - 2t) gives this 0.488, or 124; a straight ramp would give 125, so
    // this row tells the two apart.
    EXPECT_EQ(g.At(0, 32).A, 124); // row 31 from the bottom: s(31/63) = 0.488
    const auto strip = ScrollHint::StripImage();
    EXPECT_EQ(strip.At(0, 0).A, 255);
    EXPECT_EQ(strip.At(0, 63).A, 0);
    const auto side = ScrollHint::SideImage();
    EXPECT_EQ(side.At(0, 0).A, 255);
    EXPECT_EQ(side.At(63, 0).A, 0);
}

TEST_F(KitTest, WidgetsTakeTheirSpritesAndShapes) {
    Node& pic = Kit->Pic("Seal", *Ctx.Layers.Safe, "wax_stamp", Frame::Center, {0, 0}, {64, 64});
    ASSERT_NE(pic.Image->Sprite, nullptr);
    EXPECT_TRUE(pic.Image->PreserveAspect);
    EXPECT_FALSE(pic.HitTarget);
    Node& bare = Kit->Pic("Bare", *Ctx.Layers.Safe, "", Frame::Center, {0, 0}, {64, 64});
    EXPECT_EQ(bare.Image->Sprite, nullptr);
    EXPECT_FALSE(bare.Image->PreserveAspect);
    // Bar hands back the inner fill, the node whose amount changes, not the outer frame. The fill
    // sits in a channel smaller than the bar: 364 by 20.8 for a bar of 400 by 40.
    Node& fill = Kit->Bar("Xp", *Ctx.Layers.Safe, Frame::Center, {0, 0}, {400, 40});
    EXPECT_EQ(fill.Image->Type, Engine::Ui::ImageType::Filled);
    EXPECT_EQ(fill.Parent()->Name, "Channel");
    // Sizes that depend on the parent are read after a step, once the layout has run.
    Step();
    EXPECT_NEAR(fill.RectSize().x, 400 * 0.91f, 0.01f);
    EXPECT_NEAR(fill.RectSize().y, 40 * 0.52f, 0.01f);
    Label& l = Kit->Text("Name", *Ctx.Layers.Safe, Skin->Title, 44, Kit::UiSkin::Cream, Frame::Center, {0, 0},
                         {300, 50});
    EXPECT_NE(l.Preprocessor, nullptr);
    EXPECT_FALSE(l.Style.Wrap);
}

TEST_F(KitTest, ButtonsClickOnceAndGreyedOnesStillAct) {
    int acted = 0;
    Node& b =
        Kit->Primary("Go", *Ctx.Layers.Safe, Frame::Center, {0, 0}, {400, 104}, "Dalej", [&] { ++acted; });
    Step();
    Press("Go");
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(Clicks, 1);
    // Enable changes the look alone: the tint and the word's opacity. The action still runs on a
    // press, so a greyed button can answer with a reason, and callers must check for themselves
    // whether the act is allowed.
    ShellKit::Enable(b, false);
    EXPECT_FLOAT_EQ(b.Image->Color.r, 0.62f);
    EXPECT_FLOAT_EQ(b.Child("Word")->Opacity, 0.42f);
    Press("Go");
    EXPECT_EQ(acted, 2);
    ShellKit::Enable(b, true);
    EXPECT_FLOAT_EQ(b.Child("Word")->Opacity, 1);
    // An action with its own sound (or a refusal) is heard without the click.
    Kit->Secondary("Deny", *Ctx.Layers.Safe, Frame::Center, {0, 300}, {400, 104}, "Nie",
                   [&] { Ctx.Deny("nie"); });
    // Drops the sounds of the earlier presses, so the comparison sees this press alone and would
    // show an extra click.
    Sounds.clear();
    Press("Deny");
    EXPECT_EQ(Sounds, (std::vector<std::string>{"deny"}));
    // A tap neither punches nor clicks.
    Node& card = Kit->Box("Card", *Ctx.Layers.Safe, Frame::Center, {0, -400}, {300, 100});
    ShellKit::Tap(card, [&] { ++acted; });
    Sounds.clear();
    Press("Card");
    EXPECT_EQ(acted, 3);
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(KitTest, InputShowsTypedTextAsTypedUpToItsLimit) {
    Node& in = Kit->Input("Name", *Ctx.Layers.Safe, {0, 0}, {560, 92}, "Imię łowcy", 16);
    Step();
    EXPECT_EQ(Text("Placeholder", &in), "Imię łowcy");
    // Text that looks like markup must stay as typed, so the shown label has rich text off;
    // otherwise the tag would vanish from a name.
    Type("Name", "<u>x");
    EXPECT_EQ(ShellKit::InputOf(in).Text(), "<u>x");
    Step();
    Node& shown = Find("Text", &in);
    EXPECT_FALSE(shown.Label->Style.Rich);
    // Eighteen letters run past the limit of 16; the surplus is dropped and the rest stays, rather
    // than the whole input being refused.
    Type("Name", "ąęśćżźółńĄĘŚĆŻŹÓŁŃ");
    EXPECT_EQ(ShellKit::InputOf(in).Length(), 16);
}

TEST_F(KitTest, ScrollShadesShowOnlyBeyondAnEdge) {
    Node& view = Kit->Box("List", *Ctx.Layers.Safe, Frame::Center, {0, 0}, {600, 400});
    view.Clip = std::make_unique<Engine::Ui::Clip>();
    view.Scroll = std::make_unique<Engine::Ui::ScrollView>();
    // The content is 4 taller than its view, yet both shades stay at 0: so small an overflow does
    // not count as more to scroll.
    Node& content = Kit->Box("Content", view, Frame::Top, {0, 0}, {600, 404});
    // With the pivot at the top, the later growth to 1000 extends downwards, so the hidden part
    // lies below and the bottom shade answers.
    content.Pivot = {0.5f, 1};
    view.Scroll->Content = content.Handle();
    ScrollHint::Add(view, Kit::UiSkin::Soot);
    Step();
    EXPECT_FLOAT_EQ(Find("ShadeTop").Opacity, 0);
    EXPECT_FLOAT_EQ(Find("ShadeBottom").Opacity, 0);
    content.Size.y = 1000;
    Step(1); // the first update set them at once; later ones ease
    EXPECT_FLOAT_EQ(Find("ShadeBottom").Opacity, 0.92f);
    EXPECT_FLOAT_EQ(Find("ShadeTop").Opacity, 0);
    // Position 0 is the bottom end. Both shades then move by 0.5 in 0.1 seconds: the top one rises
    // from 0 and the bottom one falls from 0.92 to 0.42.
    view.Scroll->SetVerticalPosition(view, 0);
    Step(0.1);
    EXPECT_NEAR(Find("ShadeTop").Opacity, 0.5f, 1e-4);
    EXPECT_NEAR(Find("ShadeBottom").Opacity, 0.42f, 1e-4);
    EXPECT_EQ(view.Children().back()->Name, "ShadeBottom"); // drawn over the content
}

TEST_F(KitTest, SeatCentresACardInTheFreeSpaceAndShrinksATallOne) {
    Node& card = Kit->Box("Card", *Ctx.Layers.Shell, Frame::Center, {0, 30}, {900, 800});
    // Seat returns the scale the card needs, and 1 means it fits. It also moves the card: the
    // offset of 30 given above no longer shows in the position checked below.
    EXPECT_FLOAT_EQ(ShellKit::Seat(card, *Ctx.Layers.Safe), 1);
    // Free space 1920 - 240 - 190, centred at 190 + 745 = 935 from the bottom.
    Step();
    EXPECT_NEAR(card.CanvasBounds().Min.y + 400, 935, 0.01f);
    // Twice the free height of 1490, so the scale comes out as one half.
    card.Size.y = 2980;
    EXPECT_NEAR(ShellKit::Seat(card, *Ctx.Layers.Safe), 1490.0f / 2980, 1e-6);
}

TEST(ShellFrameTimers, SecondTapAndCardOpening) {
    SecondTap tap;
    // The first tap arms and returns false; a second within 3 seconds returns true and disarms, so
    // a third tap cannot confirm again. Armed at 10, the window lasts to 13, and 12.9 still
    // counts.
    EXPECT_FALSE(tap.Tap(10));
    EXPECT_TRUE(tap.Armed(12.9));
    EXPECT_TRUE(tap.Tap(12.9));
    EXPECT_FALSE(tap.Armed(12.9));
    EXPECT_FALSE(tap.Tap(20));
    EXPECT_TRUE(tap.Armed(23)); // the window's last instant still confirms
    EXPECT_FALSE(tap.Expired(23));
    EXPECT_TRUE(tap.Expired(23.1));
    EXPECT_FALSE(tap.Expired(23.5)); // once
    EXPECT_FALSE(tap.Tap(24));       // the ran-out window arms anew
    EXPECT_TRUE(tap.Armed(24));
    tap.Disarm();
    EXPECT_FALSE(tap.Tap(24.5)); // a disarmed button arms again

    Engine::Ui::UiTree ui;
    Node& card = ui.Create("Card");
    CardOpening open;
    // The argument is the final scale. The card starts at 0.96 of it, 0.48, and grows as it fades
    // in: at opacity 0.75 the scale is 0.99 * 0.5 = 0.495. Step returns true while the opening
    // runs and false once it is done.
    open.Start(0.5f);
    EXPECT_TRUE(open.Step(card, 0));
    EXPECT_FLOAT_EQ(card.Opacity, 0);
    EXPECT_FLOAT_EQ(card.Scale.x, 0.48f);
    EXPECT_TRUE(open.Step(card, 0.1));
    EXPECT_FLOAT_EQ(card.Opacity, 0.75f);
    EXPECT_FLOAT_EQ(card.Scale.y, (0.96f + 0.04f * 0.75f) * 0.5f);
    EXPECT_FALSE(open.Step(card, 0.2));
    EXPECT_FLOAT_EQ(card.Scale.x, 0.5f);
}

TEST_F(KitTest, FadesRiseOverTheirTimeAndForgetGoneRoots) {
    Node& a = Kit->Full("A", *Ctx.Layers.Safe);
    Node& b = Kit->Full("B", *Ctx.Layers.Safe);
    Fading.Add(a);
    // Adding the same root again must not make a second entry, hence a count of 2 after three
    // calls.
    Fading.Add(a);
    Fading.Add(b);
    EXPECT_EQ(Fading.Count(), 2u);
    // The destroyed root is still listed here; the next tick has to drop it without touching the
    // gone node. Half opacity after 0.075 seconds means a fade of 0.15, so the following 0.1
    // overshoots and must stop at 1.
    Ui.Destroy(b);
    Fading.Tick(0.075);
    EXPECT_FLOAT_EQ(a.Opacity, 0.5f);
    EXPECT_EQ(Fading.Count(), 1u);
    Fading.Tick(0.1);
    EXPECT_FLOAT_EQ(a.Opacity, 1);
    EXPECT_EQ(Fading.Count(), 0u);
}

TEST_F(KitTest, PressSpotAndDragArea) {
    Node& hero = Kit->Box("Hero", *Ctx.Layers.Safe, Frame::Center, {0, 0}, {400, 600});
    PressSpot& spot = PressSpot::Attach(hero);
    DragArea& drag = DragArea::Attach(hero);
    // Attaching twice returns the spot already there, so callers need not remember whether a node
    // has one.
    EXPECT_EQ(&spot, &PressSpot::Attach(hero));
    glm::vec2 moved{0, 0};
    bool heldWhileMoving = false;
    auto sub = drag.Dragged.Subscribe([&](glm::vec2 d) {
        moved += d;
        // Held is read inside the callback because it is false again once the drag has ended, as
        // checked below.
        heldWhileMoving = drag.Held();
    });
    Step();
    // The canvas centre is (540, 960) and the node sits on it, so Local counts from the node's
    // middle: 50 to the right and 100 down.
    TapAt({540 + 50, 960 - 100});
    EXPECT_NEAR(spot.Local.x, 50, 0.5f);
    EXPECT_NEAR(spot.Local.y, -100, 0.5f);
    Drag(hero, {200, 0});
    EXPECT_TRUE(heldWhileMoving);
    EXPECT_FALSE(drag.Held());
    EXPECT_GT(moved.x, 100); // the step that crossed the threshold is not a drag step
}

} // namespace
} // namespace Taluma::Game::Shell
