// Strips of frames from simulated fights, one in each region and one against each boss, written
// for people to look at: the walk-in, blows as they land, and the end.
#include <filesystem>
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "engine/render/image.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/game/combat/fight_fixture.h"

using namespace Taluma;
using namespace Taluma::Core::Combat;
using namespace Taluma::Engine::Scene;
namespace Items = Taluma::Core::Items;

namespace {

constexpr int FrameW = 360;
constexpr int FrameH = 640;

class FightCapture : public Testing::FightTest {
protected:
    // The window comes up before the fixture builds its scene, so it is already there when Strip
    // makes its SceneRenderer.
    void SetUp() override {
        Engine::Testing::HeadlessWindow();
        Testing::FightTest::SetUp();
    }

    // Each call hangs a fresh target on the main camera and reads it back after the render, so two
    // kept images do not share a target. The camera is left pointing at the last one.
    Engine::Render::Image Take(SceneRenderer& renderer) {
        Camera& cam = Scene->MainCamera();
        cam.Target = std::make_shared<RenderTexture>(FrameW, FrameH);
        renderer.Render(World, cam);
        return cam.Target->ReadPixels();
    }

    // Plays the stage and keeps a frame at the walk-in, at the first landed blow after each mark,
    // and a second after the end.
    void Strip(const std::string& file, int stage, Items::WeaponPath path) {
        CombatSetup setup;
        setup.Stage = Campaign::Stage(stage);
        setup.Hero = HeroBuilder::Reference(setup.Stage.PlayerLevel, path);
        Scene->Build(std::to_string(setup.Stage.Region) + "-" + std::to_string(setup.Stage.Index));
        Scene->MainCamera().Far = 80;
        // The seed follows from the stage number alone, so stage 7 is fought with seed 84 on each
        // run.
        CombatSim sim(setup, 77u + uint64_t(stage));
        auto& p = P();
        p.SetManual(true);
        p.Speed = 1;
        p.Begin(setup, true);
        SceneRenderer renderer;
        std::vector<Engine::Render::Image> frames;
        const int marks[] = {16, 45, 90, 140, 200};
        size_t next = 0;
        std::vector<CombatEvent> events;
        // Fifty ticks past the stage's limit end the loop even if the outcome still reads Running.
        while (sim.Outcome == CombatOutcome::Running && sim.Tick < setup.Stage.LimitTicks + 50) {
            sim.Step();
            sim.TakeEvents(events);
            const HeroFrame* frame = sim.TakeFrame();
            p.Apply(sim.Tick, &events, frame);
            bool landed = std::any_of(events.begin(), events.end(), [](const CombatEvent& e) {
                return e.Kind == CombatEventKind::Hit && e.Source == 0 && !(e.Flags & HitFlags::Dot);
            });
            // A few frames of 1/30 s per tick so effects show as they would on screen.
            for (int i = 0; i < 3; ++i) {
                Scene->Frame(0.1f / 3);
            }
            // The size check comes first and keeps marks[next] in range once the five marks are
            // used. The walk-in needs no blow; later marks wait for one, and a tick takes one
            // frame at most. With no blow from tick 45 to 92, a blow at 93 serves mark 45 and the
            // next blow serves mark 90.
            if (next < std::size(marks) && sim.Tick >= marks[next] && (next == 0 || landed)) {
                frames.push_back(Take(renderer));
                ++next;
            }
        }
        for (int i = 0; i < 30; ++i) {
            Scene->Frame(1.0f / 30);
        }
        frames.push_back(Take(renderer));
        // The closing frame is taken without a condition, so the strip is at least one tile wide;
        // with all five marks kept it is 6 × 360 = 2160 pixels.
        Engine::Render::Image strip(FrameW * int(frames.size()), FrameH);
        for (size_t f = 0; f < frames.size(); ++f) {
            for (int y = 0; y < FrameH; ++y) {
                for (int x = 0; x < FrameW; ++x) {
                    strip.Set(int(f) * FrameW + x, y, frames[f].At(x, y));
                }
            }
        }
        std::filesystem::path dir = TALUMA_CAPTURE_DIR;
        dir = dir.parent_path() / "fights";
        std::filesystem::create_directories(dir);
        strip.SavePng(dir / (file + ".png"));
        EXPECT_GE(frames.size(), 3u) << file;
        p.Rest();
    }
};

TEST_F(FightCapture, AFightInEachRegionAndEachBoss) {
    const Items::WeaponPath paths[] = {Items::WeaponPath::Firearm, Items::WeaponPath::Sabre,
                                       Items::WeaponPath::Blades};
    for (int region = 1; region <= 6; ++region) {
        // Region 1 is fought with the firearm and its boss with the sabre, since the boss index is
        // one step further round; region 4 starts the cycle again.
        Items::WeaponPath path = paths[size_t(region - 1) % 3];
        Strip("region" + std::to_string(region), (region - 1) * Campaign::StagesPerRegion + 7, path);
        Strip("boss" + std::to_string(region), region * Campaign::StagesPerRegion, paths[size_t(region) % 3]);
    }
}

} // namespace
