// Pictures of the arenas from the fight camera, with stand-ins on the hero's spot and the enemy
// slots, so the look can be judged and the lane is known to be lit.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "art/arena/arena_kits.h"
#include "engine/render/image.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/static_batch.h"
#include "engine/scene/world.h"
#include "game/arena/arena_budget.h"
#include "game/arena/arena_builder.h"
#include "game/arena/arena_layout.h"
#include "game/arena/arena_stage.h"
#include "tests/engine/render/headless_fixture.h"

using namespace Taluma;
using namespace Taluma::Engine::Scene;
using namespace Taluma::Game::Arena;

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

// A plain figure: a body and a head, in the cream of the hero's coat or the oxblood of a foe.
void Figure(World& world, Node& parent, glm::vec3 at, float height, glm::vec4 colour) {
    auto mat = std::make_shared<Material>();
    mat->BaseColor = colour;
    mat->Smoothness = 0.3f;
    Node& body = world.Create("Figure", &parent);
    body.SetLocal(at + glm::vec3(0, height * 0.4f, 0), glm::quat(1, 0, 0, 0),
                  {height * 0.32f, height * 0.4f, height * 0.22f});
    auto& r = body.Add<MeshRenderer>();
    r.Mesh = Primitives::Cylinder();
    r.Material = mat;
    Node& head = world.Create("Head", &parent);
    head.SetLocal(at + glm::vec3(0, height * 0.9f, 0), glm::quat(1, 0, 0, 0), glm::vec3(height * 0.2f));
    auto& h = head.Add<MeshRenderer>();
    h.Mesh = Primitives::Sphere();
    h.Material = mat;
}

// Mean brightness (0..255) of a square of pixels around a viewport point.
float Brightness(const Engine::Render::Image& img, glm::vec3 viewport) {
    int cx = int(viewport.x * float(img.Width()));
    int cy = int((1 - viewport.y) * float(img.Height()));
    float sum = 0;
    int n = 0;
    for (int y = cy - 6; y <= cy + 6; ++y) {
        for (int x = cx - 6; x <= cx + 6; ++x) {
            if (x >= 0 && y >= 0 && x < img.Width() && y < img.Height()) {
                auto p = img.At(x, y);
                sum += (float(p.R) + float(p.G) + float(p.B)) / 3;
                ++n;
            }
        }
    }
    return n ? sum / float(n) : 0;
}

struct Shot {
    const char* File;
    std::shared_ptr<const ArenaKit> Kit;
    ArenaDef Def;
};

class ArenaCapture : public Engine::Testing::GpuTest {};

// One arena from the fight camera with stand-ins on the hero's spot and three slots, batched as
// the game draws it.
Engine::Render::Image Picture(SceneRenderer& renderer, const std::shared_ptr<const ArenaKit>& kit,
                              const ArenaDef& def, std::string* report = nullptr,
                              std::function<void(const Camera&, const Engine::Render::Image&)> probe = {}) {
    World world;
    Node& stage = world.Create("Stage");
    ArenaInstance& arena = ArenaBuilder::Build(kit, def, stage);
    if (report) {
        *report = ArenaBudget::Measure(arena).ToString();
    }
    Figure(world, *arena.Owner(), ArenaLayout::Hero, 1.8f, {0.92f, 0.87f, 0.78f, 1});
    for (size_t i = 0; i < 3; ++i) {
        Figure(world, *arena.Owner(), ArenaLayout::EnemySlots[i], 1.6f, {0.72f, 0.12f, 0.11f, 1});
    }
    CombineStatic(world, *arena.Owner(), ArenaStage::MergeSquare);
    Node& camNode = world.Create("Main Camera");
    auto& cam = camNode.Add<Camera>();
    ArenaLayout::Frame(cam);
    cam.Far = 80;
    cam.Background = glm::vec4(world.Environment.Fog.Color, 1);
    cam.Target = std::make_shared<RenderTexture>(Width, Height);
    renderer.Render(world, cam);
    Engine::Render::Image img = cam.Target->ReadPixels();
    if (probe) {
        probe(cam, img);
    }
    return img;
}

TEST_F(ArenaCapture, FightCameraPictures) {
    auto city = Art::Arena::CityNightKit();
    auto sewer = Art::Arena::SewerKit();
    std::vector<Shot> shots;
    for (const char* mood : {"night", "fog", "dusk", "occult", "rift"}) {
        shots.push_back({mood, city, ArenaDef::ForStage("1-7", "street", mood)});
    }
    for (const char* mood : {"dark", "lanterns", "toxic", "rift"}) {
        shots.push_back({mood, sewer, ArenaDef::ForStage("2-7", "tunnel", mood)});
    }
    auto docks = Art::Arena::DocksKit();
    for (const char* mood : {"fog", "night", "deep", "rift"}) {
        shots.push_back({mood, docks, ArenaDef::ForStage("3-7", "quay", mood)});
    }
    struct Region {
        std::shared_ptr<const ArenaKit> Kit;
        const char* Stage;
        const char* Layout;
        std::vector<const char*> Moods;
    };
    std::vector<Region> regions = {
        {Art::Arena::IndustrialKit(), "4-7", "works", {"smog", "night", "forge", "rift"}},
        {Art::Arena::CemeteryKit(), "5-7", "graves", {"mist", "night", "ritual", "rift"}},
        {Art::Arena::ManorKit(), "6-7", "garden", {"mist", "night", "ball", "rift"}},
    };
    for (const Region& r : regions) {
        for (const char* mood : r.Moods) {
            shots.push_back({mood, r.Kit, ArenaDef::ForStage(r.Stage, r.Layout, mood)});
        }
    }
    // The open layouts of elite and boss stages, with and without the boss's landmark.
    shots.push_back({"boss", city, ArenaDef::ForStage("1-20")});
    shots.push_back({"elite", city, ArenaDef::ForStage("1-15")});
    shots.push_back({"boss", sewer, ArenaDef::ForStage("2-20")});
    shots.push_back({"elite", sewer, ArenaDef::ForStage("2-15")});
    shots.push_back({"boss", docks, ArenaDef::ForStage("3-20")});
    shots.push_back({"elite", docks, ArenaDef::ForStage("3-15")});
    for (const Region& r : regions) {
        std::string region(r.Stage, 1);
        shots.push_back({"boss", r.Kit, ArenaDef::ForStage(region + "-20")});
        shots.push_back({"elite", r.Kit, ArenaDef::ForStage(region + "-15")});
    }
    // A rift as the flow builds it: the region's open layout in the rift's own mood.
    const auto& kits = Art::Arena::ArenaKits();
    for (int region = 1; region <= int(kits.size()); ++region) {
        shots.push_back({"rift", kits[size_t(region - 1)], ArenaDef::ForRift(region, 229)});
    }
    std::filesystem::path dir = TALUMA_CAPTURE_DIR;
    std::filesystem::create_directories(dir);
    SceneRenderer renderer;
    for (const Shot& s : shots) {
        std::string layout = s.Def.Layout.empty() ? s.Kit->Layouts.front() : s.Def.Layout;
        std::string name = s.Kit->Id + "_" + layout + "_" + s.File + ".png";
        float ground = 0;
        float foe = 0;
        Engine::Render::Image img = Picture(
            renderer, s.Kit, s.Def, nullptr, [&](const Camera& cam, const Engine::Render::Image& pic) {
                // The ground in front of the hero and the foes' bodies must not sink into the dark.
                float aspect = float(Width) / float(Height);
                ground = Brightness(pic, cam.WorldToViewport({1.1f, 0, 2.6f}, aspect));
                foe = Brightness(
                    pic, cam.WorldToViewport(ArenaLayout::EnemySlots[0] + glm::vec3(0, 0.7f, 0), aspect));
            });
        img.SavePng(dir / name);
        EXPECT_GT(ground, 18) << name;
        EXPECT_GT(foe, 30) << name;
        std::printf("%s: ground %.0f, foe %.0f\n", name.c_str(), double(ground), double(foe));
    }
}

// Every layout in every kit, on one sheet a kit (three by three at half size), with each
// arena's budget line printed: the kits are made for their own layouts, but any kit may be
// handed any layout, and none may break or leave the lane unlit.
TEST_F(ArenaCapture, EveryLayoutInEveryKitSheet) {
    const char* layouts[] = {"street", "works", "square", "cistern", "tunnel",
                             "quay",   "wharf", "graves", "garden"};
    std::filesystem::path dir = std::filesystem::path(TALUMA_CAPTURE_DIR) / "layouts";
    std::filesystem::create_directories(dir);
    SceneRenderer renderer;
    constexpr int Cell = 2;
    const auto& kits = Art::Arena::ArenaKits();
    for (size_t k = 0; k < kits.size(); ++k) {
        const auto& kit = kits[k];
        const std::string stage = std::to_string(k + 1) + "-7";
        Engine::Render::Image sheet(3 * Width / Cell, 3 * Height / Cell, {0, 0, 0, 255});
        for (int i = 0; i < 9; ++i) {
            std::string report;
            Engine::Render::Image img =
                Picture(renderer, kit, ArenaDef::ForStage(stage, layouts[i], ""), &report);
            std::printf("%s %s: %s\n", kit->Id.c_str(), layouts[i], report.c_str());
            EXPECT_NE(report.find(" · OK"), std::string::npos)
                << kit->Id << " " << layouts[i] << ": " << report;
            for (int y = 0; y < Height / Cell; ++y) {
                for (int x = 0; x < Width / Cell; ++x) {
                    sheet.Set((i % 3) * Width / Cell + x, (i / 3) * Height / Cell + y,
                              img.At(x * Cell, y * Cell));
                }
            }
        }
        sheet.SavePng(dir / (kit->Id + ".png"));
    }
}

} // namespace
