// The development tools: the text audit, the capture's blend and sizes, and the fake fight.
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/arena/arena_layout.h"
#include "game/dev/hud_capture.h"
#include "game/dev/hud_demo_arena.h"
#include "game/dev/hud_demo_driver.h"
#include "game/dev/ui_audit.h"
#include "game/hud/floating_texts.h"
#include "tests/game/hud/hud_fixture.h"

using namespace Taluma;
using namespace Taluma::Game;
using Engine::Ui::Node;

namespace {

// Holds a UI tree that gtest builds anew for each test, so labels from one test can't show up in
// the report of another.
class AuditTest : public Engine::Testing::GpuTest {
protected:
    Engine::Ui::UiTree Ui;
    // Returns the label so that a test can adjust its style afterwards. The box is the node's
    // size, against which the audit measures the text. The default letter size of 30 passes the
    // audit, while 20 is reported as small.
    Engine::Ui::Label& Add(Node& parent, const char* name, std::string text, glm::vec2 box, float size = 30) {
        Node& n = Ui.Create(name, parent);
        n.Size = box;
        auto& l = n.AddLabel();
        l.Text = std::move(text);
        l.Style.Font = Testing::FontSkin()->Body;
        l.Style.Size = size;
        return l;
    }
};

TEST_F(AuditTest, ReportsWhatDoesNotFitAndIsSilentOnTheRest) {
    Node& panel = Ui.Create("Panel");
    Add(panel, "Fits", "Zapał", {200, 50});
    // Sits directly under the root, so its path in the report is just "Wide", without the "Panel/"
    // prefix.
    Add(Ui.Root(), "Wide", "Bardzo długi tekst, który nie zmieści się w pudełku", {120, 50});
    Add(panel, "Small", "ok", {200, 50}, 20);
    // The box is lower than the letters, yet this label must stay silent because its text isn't
    // wrapped. TallWrapped turns wrapping on and has to be reported.
    Add(panel, "TallPlain", "Zapał", {200, 10});
    auto& wrap = Add(panel, "TallWrapped", "Jeden dwa trzy cztery pięć sześć", {120, 30});
    wrap.Style.Wrap = true;
    // Auto-sizing may go from 28 down to 26, and the text is too wide even at 26. The report must
    // therefore name both the width and the minimum that was reached.
    auto& fit = Add(panel, "Auto", "Przypływ przypływ przypływ", {150, 40});
    fit.Style.AutoSize = true;
    fit.Style.MinSize = 26;
    fit.Style.MaxSize = 28;
    Add(panel, "Empty", "", {10, 10});
    auto& cut = Add(panel, "Cut", "Bardzo długi tekst, który nie zmieści się w pudełku", {120, 50});
    cut.Style.Overflow = Engine::Text::Overflow::Truncate;
    cut.Style.Wrap = true;
    // Same text and box as Cut, but an ellipsis is an accepted way to shorten text, so this label
    // must not be reported.
    auto& ellipsis = Add(panel, "Ellipsis", "Bardzo długi tekst, który nie zmieści się w pudełku", {120, 50});
    ellipsis.Style.Overflow = Engine::Text::Overflow::Ellipsis;
    Add(panel, "Off", "Bardzo długi tekst poza ekranem", {10, 10}).Text += "";
    panel.Child("Off")->Active = false;
    // Covers inactivity that comes from a parent: Under is itself active, so the audit has to skip
    // the whole branch below an inactive node and not just test the label's own flag.
    Node& hidden = Ui.Create("Hidden", panel);
    hidden.Active = false;
    Add(hidden, "Under", "Bardzo długi tekst poza ekranem", {10, 10});

    const std::string report = Dev::UiAudit::Texts(Ui.Root(), "test");
    // An entry starts with the name passed to Texts, then the path below the given root, then the
    // quoted text.
    EXPECT_NE(report.find("test Wide: \"Bardzo"), std::string::npos) << report;
    EXPECT_NE(report.find("wider than its box ("), std::string::npos);
    EXPECT_NE(report.find("test Panel/Small: \"ok\" small letters (20)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Panel/TallWrapped"), std::string::npos);
    EXPECT_NE(report.find("taller than its box"), std::string::npos);
    EXPECT_NE(report.find("Panel/Auto: \"Przypływ przypływ przypływ\" wider than its box"), std::string::npos)
        << report;
    EXPECT_NE(report.find("auto-sized down to its minimum (26)"), std::string::npos);
    EXPECT_NE(report.find("Panel/Cut: \"Bardzo"), std::string::npos);
    EXPECT_NE(report.find("truncated"), std::string::npos);
    // The search runs over the whole report, so these names must not occur in the text or path of
    // a label that is reported.
    for (const char* quiet : {"Fits", "TallPlain", "Empty", "Off", "Under", "Ellipsis"}) {
        EXPECT_EQ(report.find(quiet), std::string::npos) << quiet;
    }

    Engine::Ui::UiTree clean;
    Node& n = clean.Create("Label");
    n.Size = {300, 60};
    auto& l = n.AddLabel();
    l.Text = "Zapał";
    l.Style.Font = Testing::FontSkin()->Body;
    l.Style.Size = 30;
    // With nothing to report the result is an empty string, without any heading, so callers can
    // test for emptiness.
    EXPECT_EQ(Dev::UiAudit::Texts(clean.Root(), "clean"), "");
    EXPECT_EQ(Dev::UiAudit::Path(n, clean.Root()), "Label");
}

TEST(Capture, ComposeLaysTheHudOverTheScene) {
    Engine::Render::Image hud(3, 1), scene(3, 1, {100, 150, 200, 255});
    hud.Set(0, 0, {0, 0, 0, 0});       // transparent: the scene shows
    hud.Set(1, 0, {10, 20, 30, 255});  // opaque: the HUD replaces it
    // The HUD colour is added as it stands, not multiplied by its alpha again. The scene keeps
    // 127/255 of its value: red 128 + 49.8 gives 177, green 0 + 74.7 gives 74, and blue 200 + 99.6
    // is capped at 255. Fractions are dropped, not rounded.
    hud.Set(2, 0, {128, 0, 200, 128}); // half: added over the scene's remaining share
    const auto out = Dev::HudCapture::Compose(hud, scene);
    EXPECT_EQ(out.At(0, 0), (Engine::Render::Rgba8{100, 150, 200, 255}));
    EXPECT_EQ(out.At(1, 0), (Engine::Render::Rgba8{10, 20, 30, 255}));
    EXPECT_EQ(out.At(2, 0), (Engine::Render::Rgba8{177, 74, 255, 255}));
}

class DriverTest : public Testing::HudTest {
protected:
    // Belongs to the derived fixture, so it is destroyed before the base fixture's own members.
    std::unique_ptr<Dev::HudDemoDriver> D;
    void SetUp() override {
        Testing::HudTest::SetUp();
        D = std::make_unique<Dev::HudDemoDriver>(Hud, 7);
    }
    // Returns the floating texts in the order of the live list; the tests compare that order as
    // well as the words.
    std::vector<std::string> Floats() {
        std::vector<std::string> out;
        for (const auto& f : Hud.Floating()->Live()) {
            out.push_back(f->Shown());
        }
        return out;
    }
};

TEST_F(DriverTest, SixShotsEmptyTheDrumAndItRefills) {
    auto& s = D->State();
    s.Ammo = 6;
    int steps = 0;
    // The step limit ends the loop if the drum never empties, so a broken driver fails the test
    // instead of hanging it.
    while (s.Ammo > 0 && steps < 1000) {
        D->Step(0.05f);
        ++steps;
    }
    EXPECT_EQ(s.Ammo, 0);
    // The first shot falls on the first step and the other five follow 0.6 s apart, about 3.05 s
    // in all. The tolerance is a little over one step.
    EXPECT_NEAR(steps * 0.05f, 0.05f + 5 * 0.6f, 0.06f);
    // 29 steps make 1.45 s, when the drum must still be empty. The last step of 0.06 reaches 1.51
    // s, which clears 1.5 without depending on how the float sums round.
    for (int i = 0; i < 29; ++i) {
        D->Step(0.05f);
    }
    EXPECT_EQ(s.Ammo, 0);
    D->Step(0.06f);
    EXPECT_EQ(s.Ammo, 6);
}

TEST_F(DriverTest, TheElitesShieldAbsorbsFirst) {
    auto& elite = D->State().Enemies[1];
    D->Hit(elite, 120, false);
    EXPECT_FLOAT_EQ(elite.Shield, 230);
    EXPECT_FLOAT_EQ(elite.Hp, 1400);
    // The shield has 230 left of its 350, so 70 of the 300 passes through and health drops from
    // 1400 to 1330. The floating number shows that 70, not the full blow.
    D->Hit(elite, 300, false);
    EXPECT_FLOAT_EQ(elite.Shield, 0);
    EXPECT_FLOAT_EQ(elite.Hp, 1330);
    EXPECT_EQ(Floats(), (std::vector<std::string>{"Tarcza", "70"}));
}

TEST_F(DriverTest, TheSmokeGrenadeNeeds70ZealAndStopsEveryCast) {
    auto& s = D->State();
    for (auto& e : s.Enemies) {
        e.Cast = 0.5f;
    }
    // One point short, the call must change nothing. It must also leave the skill usable, since
    // the next call with 70 goes through at once.
    s.Zeal = 69;
    D->UseSkill(3);
    EXPECT_FLOAT_EQ(s.Enemies[0].Cast, 0.5f);
    s.Zeal = 70;
    D->UseSkill(3);
    for (auto& e : s.Enemies) {
        EXPECT_FLOAT_EQ(e.Cast, 0);
    }
    EXPECT_FLOAT_EQ(s.Skills[3].Cooldown, 14);
    EXPECT_FLOAT_EQ(s.Zeal, 0);
}

TEST_F(DriverTest, ADodgeInTheWindowCancelsTheHeavyBlow) {
    auto& s = D->State();
    s.Enemies[1].Intent = Hud::IntentKind::Heavy;
    s.Enemies[1].Cast = 0.8f;
    s.DodgeWindow = true;
    s.Zeal = 50;
    D->Dodge();
    EXPECT_EQ(s.Enemies[1].Intent, Hud::IntentKind::Attack);
    EXPECT_FLOAT_EQ(s.Zeal, 65);
    EXPECT_FLOAT_EQ(s.DodgeCooldown, 3);
    // No time passes in this test, so the cooldown is cleared by hand to let the second dodge
    // happen. Outside the window a dodge still costs its cooldown but earns no zeal; inside, it
    // earned 15.
    s.DodgeCooldown = 0;
    s.DodgeWindow = false;
    D->Dodge();
    EXPECT_FLOAT_EQ(s.Zeal, 65);
    EXPECT_FLOAT_EQ(s.DodgeCooldown, 3);
    EXPECT_EQ(Floats(), (std::vector<std::string>{"Unik!", "Unik"}));
}

TEST_F(DriverTest, PotionsWaitForTheirCooldownAndRunOut) {
    auto& s = D->State();
    s.Zeal = 10;
    D->Drink(1);
    EXPECT_FLOAT_EQ(s.Zeal, 100);
    EXPECT_EQ(s.PotionCounts[1], 0);
    s.Zeal = 10;
    D->Drink(1);
    EXPECT_FLOAT_EQ(s.Zeal, 10);
    // With the cooldown out of the way, the empty stock is what must refuse this drink.
    s.PotionCooldown = 0;
    D->Drink(1);
    EXPECT_FLOAT_EQ(s.Zeal, 10); // none left
    D->Drink(0);
    EXPECT_FLOAT_EQ(s.Hp, 1000); // 846 + 250, capped
}

TEST_F(DriverTest, AutoPlayLowersItsGlowAndTheHudPressesReachTheDriver) {
    auto& s = D->State();
    s.Auto = true;
    s.Zeal = 100;
    D->Step(0.016f);
    EXPECT_GT(s.Skills[0].Cooldown, 0);
    EXPECT_GT(s.Skills[0].Used, 0);
    // 30 steps are 0.48 s, by which time the glow must have settled at exactly 0. Auto-play is
    // still on, so this also relies on the skill not firing again within that time.
    for (int i = 0; i < 30; ++i) {
        D->Step(0.016f);
    }
    EXPECT_FLOAT_EQ(s.Skills[0].Used, 0);
    // Raises the HUD's own signal instead of calling the driver, which proves that the driver is
    // subscribed to it.
    Hud.AutoToggled.Raise();
    EXPECT_FALSE(s.Auto);
}

TEST_F(DriverTest, PlatesFollowTheEnemyModelsAndStayWithoutThem) {
    Engine::Scene::World world;
    Engine::Scene::Node& eye = world.Create("Camera");
    auto& cam = eye.Add<Engine::Scene::Camera>();
    Engine::Scene::Node& rat = world.Create("Rat");
    rat.SetPosition({1, 0, 6});
    world.Create("PlateAnchor", &rat).SetLocalPosition({0, 2, 0});
    Engine::Scene::Node& bare = world.Create("Bare"); // no anchor: its plate stays
    const float aspect = 9.0f / 16;
    // The position in the list is the enemy's index: Bare drives enemy 0, the rat enemy 1, and
    // enemy 2 has no model. Enemies without a usable anchor keep their starting plate position.
    D->FollowBodies({bare.Handle(), rat.Handle()}, eye.Handle(), aspect);

    const auto& s = D->State();
    EXPECT_EQ(s.Enemies[0].Anchor, glm::vec2(0.373f, 0.665f));
    const glm::vec3 top = cam.WorldToViewport({1, 2, 6}, aspect);
    const glm::vec3 mid = cam.WorldToViewport({1, 1.1f, 6}, aspect);
    EXPECT_NEAR(s.Enemies[1].Anchor.x, top.x, 1e-5);
    // The plate floats 10 canvas units above the projected anchor. Dividing by the canvas height
    // turns that into the 0 to 1 viewport scale.
    EXPECT_NEAR(s.Enemies[1].Anchor.y, top.y + 10 / Hud::CombatHud::CanvasHeight(aspect), 1e-5);
    EXPECT_NEAR(s.Enemies[1].Body.y, mid.y, 1e-5);
    EXPECT_EQ(s.Enemies[2].Anchor, glm::vec2(0.643f, 0.665f)); // past the list of models

    // The model moves and the plate follows on the next step; once it is gone the plate stays.
    rat.SetPosition({-1, 0, 6});
    D->Step(0.016f);
    EXPECT_LT(s.Enemies[1].Anchor.x, 0.5f);
    // A copy, because the state behind s is updated by the next step.
    const glm::vec2 last = s.Enemies[1].Anchor;
    // The driver was given handles rather than pointers, so it can notice that the node is gone.
    // The rat reference must not be used after this.
    world.Destroy(rat);
    D->Step(0.016f);
    EXPECT_EQ(s.Enemies[1].Anchor, last);
}

TEST_F(DriverTest, TheDemoArenaPlacesTheModelsAndThePlatesRideOverThem) {
    Engine::Scene::World world;
    // A two-metre post as the enemy's model, and one that brings its own plate anchor.
    Engine::Scene::Node& shelf = world.Create("Templates");
    // The templates hang under an inactive node, which keeps them from taking part in the scene
    // themselves.
    shelf.SetActive(false);
    Engine::Scene::Node& post = world.Create("Post", &shelf);
    Engine::Scene::Node& body = world.Create("Body", &post);
    // Centred at height 1 and scaled to 2, the box reaches from the ground to height 2, where the
    // arena is expected to put the anchor it makes.
    body.SetLocal({0, 1, 0}, glm::quat(1, 0, 0, 0), {0.5f, 2, 0.5f});
    auto& mesh = body.Add<Engine::Scene::MeshRenderer>();
    mesh.Mesh = Engine::Scene::Primitives::Box();
    Engine::Scene::Node& marked = world.Instantiate(post, &shelf);
    world.Create("PlateAnchor", &marked).SetLocalPosition({0, 3, 0});
    // List order and slot order are crossed on purpose: bodies come back in list order, so the
    // first one stands in slot 1 and drives enemy 0.
    Dev::HudDemoArena arena(world, {}, {{.Template = &post, .Slot = 1}, {.Template = &marked, .Slot = 0}});

    const auto bodies = arena.Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].Get()->Position(), Arena::ArenaLayout::EnemySlots[1]);
    Engine::Scene::Node* made = bodies[0].Get()->FindDeep("PlateAnchor");
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->Position().y, 2, 0.01);                                     // the top of the post
    EXPECT_NEAR(bodies[1].Get()->FindDeep("PlateAnchor")->Position().y, 3, 1e-5); // its own kept

    const float aspect = 9.0f / 16;
    D->FollowBodies(bodies, arena.Camera().Owner()->Handle(), aspect);
    const auto& s = D->State();
    const glm::vec3 top = arena.Camera().WorldToViewport(made->Position(), aspect);
    EXPECT_NEAR(s.Enemies[0].Anchor.x, top.x, 1e-5);
    EXPECT_LT(s.Enemies[0].Anchor.x, s.Enemies[1].Anchor.x); // the left slot, left of the front one
    // Viewport y grows upwards, so the plate above the model has the larger value.
    EXPECT_GT(s.Enemies[0].Anchor.y, s.Enemies[0].Body.y);
}

TEST_F(DriverTest, CapturesKeepTheLayoutAtDoubleSize) {
    D->Showcase();
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("hud_capture_" + std::to_string(::getpid()));
    const auto small =
        Dev::HudCapture::Capture(Hud, *std::make_unique<Engine::Render::Batch2D>(), dir / "a.png", 540, 960);
    const Engine::Render::Image a = Engine::Render::Image::LoadPng(small);
    EXPECT_EQ(a.Width(), 540);
    EXPECT_EQ(a.Height(), 960);
    EXPECT_EQ(Ui.Screen(), (Engine::PixelRect{0, 0, 1080, 1920})); // restored
    EXPECT_FLOAT_EQ(Ui.CanvasSize().x, 1080);
    // No folder can be created under /proc, so saving must fail with an exception. The check after
    // it shows that the screen size is put back on this path too, not just after a successful
    // capture.
    EXPECT_THROW(Dev::HudCapture::Capture(Hud, *std::make_unique<Engine::Render::Batch2D>(),
                                          "/proc/no/such/folder/x.png", 64, 64),
                 std::exception);
    EXPECT_EQ(Ui.Screen(), (Engine::PixelRect{0, 0, 1080, 1920}));
    std::filesystem::remove_all(dir);
}

// The showcase drawn by a HUD of its own at a size, as the capture tool does it.
class LayoutTest : public Engine::Testing::GpuTest {
protected:
    const std::filesystem::path Dir =
        std::filesystem::temp_directory_path() / ("hud_layout_" + std::to_string(::getpid()));
    void TearDown() override {
        std::filesystem::remove_all(Dir);
        Engine::Testing::GpuTest::TearDown();
    }
    // Builds a separate tree, HUD and driver for the shot, so no state carries over between sizes.
    // They are declared in order of dependence and so destroyed in reverse: the driver before the
    // HUD, the HUD before its tree.
    Engine::Render::Image Shot(int w, int h, bool withResult) {
        Engine::Ui::UiTree ui;
        Hud::CombatHud hud(ui);
        hud.Skin = Testing::FontSkin();
        Dev::HudDemoDriver driver(hud, 7);
        ui.SetScreen({0, 0, w, h});
        hud.Redraw(0.3);
        driver.Showcase();
        if (withResult) {
            driver.State().Result = std::make_shared<Hud::HudResult>();
            // Twelve redraws of 0.15 s advance the HUD by 1.8 s, so the result has time to appear
            // before the capture.
            for (int i = 0; i < 12; ++i) {
                hud.Redraw(0.15);
            }
        }
        Engine::Render::Batch2D batch;
        // The "r" keeps a result shot from overwriting the plain one of the same width, as in
        // 540r.png and 540.png.
        const auto name = std::to_string(w) + (withResult ? "r" : "") + ".png";
        return Engine::Render::Image::LoadPng(Dev::HudCapture::Capture(hud, batch, Dir / name, w, h));
    }
};

TEST_F(LayoutTest, TheShowcaseAtDoubleSizeKeepsItsLayoutAndAnotherFrameDoesNot) {
    const auto small = Shot(540, 960, false);
    const auto large = Shot(1080, 1920, false);
    // The large shot is halved first, so that both images are 540 by 960 when they are compared.
    const double same = Dev::HudCapture::Difference(Dev::HudCapture::Shrink(large, 2), small);
    EXPECT_LT(same, Dev::HudCapture::SameLayout);
    const double other = Dev::HudCapture::Difference(Shot(540, 960, true), small);
    // The counter-check: a frame with a different layout must land above the same limit, otherwise
    // the limit would be too loose to tell layouts apart.
    EXPECT_GT(other, Dev::HudCapture::SameLayout);
}

} // namespace
