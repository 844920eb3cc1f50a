// The hero's portraits on a headless GL context: framing, the feet, the turned body view, and
// the fog and lights put back after every render.
#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <utility>

#include "engine/render/image.h"
#include "engine/scene/light.h"
#include "engine/scene/material.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/world.h"
#include "game/shell/portrait/hero_portrait.h"
#include "tests/engine/render/headless_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using namespace Engine::Scene;

// GoogleTest builds a new fixture for every test, so the tints, layers and nodes a test changes do
// not reach the next. Scene is declared before Renderer and so outlives it on teardown.
class Portraits : public Engine::Testing::GpuTest {
protected:
    World Scene;
    std::unique_ptr<SceneRenderer> Renderer;
    // Points at a node created in Scene, which owns it; it is set in SetUp and must not be deleted
    // here.
    Node* Hero = nullptr;

    void SetUp() override {
        GpuTest::SetUp();
        Renderer = std::make_unique<SceneRenderer>();
        // A standing figure: a body 1.7 tall with a pale front, facing +z.
        Node& hero = Scene.Create("Hero");
        Hero = &hero;
        auto m = std::make_shared<Material>();
        m->BaseColor = {0.8f, 0.6f, 0.5f, 1};
        Node& body = Scene.Create("Body", &hero);
        // Half of the height 1.7 is 0.85, so the box spans y 0 to 1.7 and the feet stand at the
        // hero's own origin.
        body.SetLocal({0, 0.85f, 0}, glm::quat(1, 0, 0, 0), {0.5f, 1.7f, 0.35f});
        auto& r = body.Add<MeshRenderer>();
        r.Mesh = Primitives::Box();
        r.Material = m;
        // Switched on here so that the checks after drawing can tell a restored fog from one left
        // off.
        Scene.Environment.Fog.Enabled = true;
    }
    // Counts the pixels with alpha above 128, so faint edges and the clear ground stay out of the
    // count.
    static int Opaque(const Engine::Render::Image& im) {
        int n = 0;
        for (int y = 0; y < im.Height(); ++y)
            for (int x = 0; x < im.Width(); ++x)
                n += im.At(x, y).A > 128 ? 1 : 0;
        return n;
    }
};

TEST_F(Portraits, FacingFallsBackToWorldForwardForAHeroLookingDown) {
    EXPECT_EQ(HeroPortrait::Facing({0.05f, -1, 0.05f}), glm::vec3(0, 0, 1));
    // The height is dropped before the length is made 1: x stays 1, while normalising first would
    // leave it at about 0.89.
    const glm::vec3 f = HeroPortrait::Facing({1, 0.5f, 0});
    EXPECT_FLOAT_EQ(f.x, 1);
    EXPECT_FLOAT_EQ(f.y, 0);
}

TEST_F(Portraits, BodyAndHeadShowTheHeroOnTransparencyAndPutTheSceneBack) {
    HeroPortrait portrait(Scene, *Renderer);
    // The value before any picture exists; a later test tells computed feet from it by their being
    // different.
    EXPECT_EQ(portrait.FeetViewport(), glm::vec2(0.5f, 0.06f));
    portrait.Render(true, true); // no hero yet: nothing
    EXPECT_EQ(portrait.Body(), nullptr);

    portrait.SetHero(Hero);
    portrait.Render(true, true);
    ASSERT_NE(portrait.Body(), nullptr);
    // The layer is still set after the render returns, unlike the fog and the lights, which are
    // put back.
    EXPECT_EQ(Hero->Find("Body")->Layer, HeroPortrait::Layer) << "the whole figure joins the portrait layer";
    const auto body = portrait.Body()->ReadPixels();
    EXPECT_EQ(body.Width(), 720);
    // A low bar: in a picture 720 wide, 1000 pixels are under two full rows, so this shows that a
    // figure was drawn, not its exact shape.
    EXPECT_GT(Opaque(body), 1000);
    EXPECT_EQ(body.At(5, 5).A, 0) << "transparent around the hero";
    const glm::vec2 feet = portrait.FeetViewport();
    EXPECT_NEAR(feet.x, 0.5f, 0.08f);
    EXPECT_GT(feet.y, 0.0f);
    EXPECT_LT(feet.y, 0.3f);
    EXPECT_GT(Opaque(portrait.Head()->ReadPixels()), 100);
    EXPECT_TRUE(Scene.Environment.Fog.Enabled) << "fog back as it was";
    for (auto* light : Scene.Find("HeroPortrait")->GetInChildren<Light>(true))
        EXPECT_FALSE(light->Enabled) << "the portrait lights are never left on";

    // Without a head bone the head camera aims 1.62 above the feet.
    EXPECT_EQ(portrait.HeadPoint({1, 0, 2}), glm::vec3(1, 1.62f, 2));
    // After a half turn the feet must still lie at mid width, between 0.42 and 0.58 of the
    // picture.
    portrait.Yaw = 180;
    portrait.Render(true, false);
    EXPECT_NEAR(portrait.FeetViewport().x, 0.5f, 0.08f);
}

TEST_F(Portraits, TheHeadIsDrawnOnceForEachLook) {
    HeroPortrait portrait(Scene, *Renderer);
    portrait.SetHero(Hero);
    portrait.Render(false, true);
    const auto first = portrait.Head()->ReadPixels();
    // A pose within the same look (a part moved by the animation) keeps the picture.
    Node& body = *Hero->Find("Body");
    // The part rises from 0.85 to 0.86. Its position is not part of the look that is compared, so
    // the count stays at 1.
    body.SetLocalPosition({0, 0.86f, 0});
    portrait.Render(false, true);
    EXPECT_EQ(portrait.HeadDraws(), 1);

    auto& renderer = *body.Get<MeshRenderer>();
    // The order matters: the hat taken off is the one added two entries before, and each change
    // stays in place for those after it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a dye",
         [&] {
             renderer.Properties.SetDye(1, {0.2f, 0.3f, 0.9f, 1});
         }},
        {"a tint",
         [&] {
             renderer.Properties.SetTint({1, 0.5f, 0.5f, 1});
         }},
        {"a new part",
         [&] {
             Node& hat = Scene.Create("Hat", Hero);
             hat.SetLocalPosition({0, 1.8f, 0});
             auto& r = hat.Add<MeshRenderer>();
             r.Mesh = Primitives::Box();
             r.Material = renderer.Material;
         }},
        {"a part taken off", [&] { Hero->Find("Hat")->Get<MeshRenderer>()->Enabled = false; }},
        {"the hero turned",
         [&] { Hero->SetLocalRotation(glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0))); }},
        {"the ambient light",
         [&] {
             Scene.Environment.AmbientSky = {0.5f, 0.2f, 0.2f};
         }},
        {"asked again", [&] { portrait.RefreshHead(); }},
    };
    // Starts at the one draw made above; seven changes with one redraw each bring it to 8.
    int draws = 1;
    for (const auto& [what, change] : changes) {
        change();
        portrait.Render(false, true);
        EXPECT_EQ(portrait.HeadDraws(), ++draws) << what;
        // The second request shows that the new look was remembered, and that RefreshHead forces
        // one redraw rather than one at every request.
        portrait.Render(false, true);
        EXPECT_EQ(portrait.HeadDraws(), draws) << what << ", then nothing changed";
    }
    EXPECT_FALSE(std::ranges::equal(portrait.Head()->ReadPixels().Bytes(), first.Bytes())) << "redrawn";
    // The body picture is drawn whenever asked.
    portrait.Render(true, true);
    // Both pictures were asked for, but the head's look had not changed, so its count stays at 8.
    EXPECT_EQ(portrait.HeadDraws(), draws);
    EXPECT_NE(portrait.Body(), nullptr);
}

TEST_F(Portraits, AskedForInTheUpdateAndDrawnInTheDrawPhase) {
    HeroPortrait portrait(Scene, *Renderer);
    portrait.SetHero(Hero);
    // Prepare makes the targets, works out the feet and marks what is due; the drawing itself
    // waits for Draw.
    portrait.Prepare(true, true);
    // The targets and the feet are there at once, for the tab's layout in the same update.
    ASSERT_NE(portrait.Body(), nullptr);
    ASSERT_NE(portrait.Head(), nullptr);
    EXPECT_TRUE(portrait.BodyDue() && portrait.HeadDue());
    EXPECT_EQ(portrait.HeadDraws(), 0);
    const glm::vec2 feet = portrait.FeetViewport();
    EXPECT_NE(feet, glm::vec2(0.5f, 0.06f));
    // The lights stay off between the asking and the drawing, so a scene drawn in between is not
    // lit by them.
    EXPECT_FALSE(Scene.Find("HeroPortrait")->Find("PortraitKey")->Get<Light>()->Enabled);

    portrait.Draw();
    EXPECT_FALSE(portrait.Pending());
    EXPECT_EQ(portrait.HeadDraws(), 1);
    EXPECT_GT(Opaque(portrait.Body()->ReadPixels()), 1000);
    EXPECT_GT(Opaque(portrait.Head()->ReadPixels()), 100);
    EXPECT_TRUE(Scene.Environment.Fog.Enabled);
    // Pose and yaw are unchanged since Prepare, so the feet can be compared exactly, without a
    // tolerance.
    portrait.Render(true, false);
    EXPECT_EQ(portrait.FeetViewport(), feet) << "the same feet as a picture drawn at once";
    portrait.Draw();
    EXPECT_EQ(portrait.HeadDraws(), 1) << "nothing asked, nothing drawn";

    // The hero gone between the asking and the drawing: nothing is drawn, and the look that
    // was asked for is drawn at the next request.
    Hero->Find("Body")->Get<MeshRenderer>()->Properties.SetTint({1, 0.5f, 0.5f, 1});
    // The tint just set makes the head due; with the old look this request would have nothing to
    // draw.
    portrait.Prepare(false, true);
    EXPECT_TRUE(portrait.HeadDue());
    portrait.SetHero(nullptr);
    portrait.Draw();
    EXPECT_EQ(portrait.HeadDraws(), 1);
    portrait.SetHero(Hero);
    portrait.Prepare(false, true);
    // Had the skipped Draw recorded the tinted look as drawn, the head would not be due here and
    // would keep its old colours.
    EXPECT_TRUE(portrait.HeadDue());
    portrait.Draw();
    EXPECT_EQ(portrait.HeadDraws(), 2);
}

} // namespace
} // namespace Taluma::Game::Shell
