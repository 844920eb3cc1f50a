// The tools over the scene: the close-up strip, the outfit line-up, the hero show, the model
// shelf, the arena report and the layout check between capture sizes.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "art/arena/arena_kits.h"
#include "engine/render/image.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/scene_shaders.h"
#include "engine/scene/space.h"
#include "game/dev/arena_report.h"
#include "game/dev/hud_capture.h"
#include "game/dev/model_capture.h"
#include "game/dev/model_shelf.h"
#include "game/dev/outfit_lab.h"
#include "game/dev/show_stage.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/support/art_models.h"

using namespace Taluma;
using namespace Taluma::Engine::Scene;
using namespace Taluma::Game::Dev;

namespace {

// The process id keeps the paths of test processes running side by side apart. Only the path is
// built here: nothing is created on disk, and the test that uses it removes the folder itself.
std::filesystem::path TempDir(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
}

class CloseupTest : public Engine::Testing::GpuTest {
protected:
    // This overrides the GPU fixture's own SetUp, so it has to call that by name, or the base
    // set-up would be skipped for every test of this class.
    void SetUp() override {
        Engine::Testing::GpuTest::SetUp();
        Testing::UseArtModels();
    }
};

// Three tiles of 400 make the width of 1200, and one yaw alone makes a strip of 400. The single
// strip at yaw 90 then serves as the reference for the middle tile of the long one.
TEST_F(CloseupTest, ThreeYawsAtTile400MakeA1200By500StripInTheirOrder) {
    World world;
    ShowStage stage(world);
    Node* model = ModelShelf::Spawn(world, "hunter_m");
    ASSERT_NE(model, nullptr);
    model->SetLocalRotation(Euler(0, 30, 0));
    world.Step(0.5f);
    const auto frame = ModelShelf::Frame(*model);
    EXPECT_GT(frame.Height, 0.5f);
    EXPECT_LT(frame.Height, 1.5f);
    SceneRenderer renderer;
    const auto dir = TempDir("closeup");
    // Closeup puts its camera and lamp into the caller's world, so the count taken here must come
    // back after each call, the failing one at the end included.
    const size_t nodes = world.NodeCount();
    const auto strip = HudCapture::Closeup(world, renderer, *model, dir / "three.png", {0, 90, 180}, 400,
                                           frame.Distance, frame.Height);
    const auto one = HudCapture::Closeup(world, renderer, *model, dir / "one.png", {90}, 400, frame.Distance,
                                         frame.Height);
    EXPECT_EQ(world.NodeCount(), nodes) << "the camera and the lamp are gone";
    const auto a = Engine::Render::Image::LoadPng(strip);
    const auto b = Engine::Render::Image::LoadPng(one);
    EXPECT_EQ(a.Width(), 1200);
    EXPECT_EQ(a.Height(), 500);
    EXPECT_EQ(b.Width(), 400);
    // The middle tile is the second yaw.
    int same = 0, differ = 0;
    // Every fifth pixel is compared: 100 rows of 80 columns, 8000 samples, and all of them must
    // match exactly.
    for (int y = 0; y < 500; y += 5) {
        for (int x = 0; x < 400; x += 5) {
            // The second tile starts at x = 400, so pixel x of the single strip lies at 400 + x of
            // the long one.
            same += a.At(400 + x, y) == b.At(x, y) ? 1 : 0;
            // The first tile has yaw 0. Counting where it differs proves that the match above does
            // not come from all the tiles showing the same view.
            differ += a.At(x, y) == b.At(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(same, 80 * 100);
    EXPECT_GT(differ, 100) << "the front and the side differ";

    // No folder can be made under /proc, so writing the picture fails. The node count after it
    // shows that the clean-up also runs when Closeup leaves by an exception.
    EXPECT_THROW(HudCapture::Closeup(world, renderer, *model, "/proc/no/such/x.png", {0}, 40, 3, 1),
                 std::exception);
    EXPECT_EQ(world.NodeCount(), nodes);
    std::filesystem::remove_all(dir);
}

TEST(OutfitLab, FourCharactersInARowAndTheArmedOneSwingsOnTime) {
    Taluma::Testing::UseArtModels();
    World world;
    auto& lab = world.Create("Lab").Add<OutfitLabDemo>();
    lab.Catalog = &Game::Outfits();
    lab.Start(10);
    const auto& row = lab.Owner()->Children();
    // This has to stop the test on a mismatch, since the loop below indexes four children.
    ASSERT_EQ(row.size(), 4u);
    const char* names[] = {"Character_worker_m", "Character_worker_f", "Character_hunter_f",
                           "Character_hunter_m"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(row[i]->Name, names[i]);
        // The characters stand 1.5 apart and centred on the lab: the first at -2.25, the last at
        // 4.5 - 2.25 = 2.25.
        EXPECT_FLOAT_EQ(row[i]->LocalPosition().x, 1.5f * static_cast<float>(i) - 2.25f);
        EXPECT_TRUE(row[i]->Get<Game::CharacterAvatar>()->Model()) << names[i];
    }
    ASSERT_NE(lab.Armed(), nullptr);
    Node* sabre = lab.Armed()->Held(Game::CharacterRig::Hand::Right);
    ASSERT_NE(sabre, nullptr);
    EXPECT_EQ(sabre->Name, "Sabre (placeholder)");
    EXPECT_EQ(sabre->Children().size(), 2u);
    // The dyed worker carries its palette.
    auto* dye = row[1]->Get<Game::CharacterAvatar>()->Model()->Get<Game::OutfitDyeView>();
    ASSERT_NE(dye, nullptr);
    EXPECT_EQ(dye->Colors(), (std::array<int, 4>{120, 106, 21, 114}));

    // The lab was started at 10. The first swing falls 1.5 later, at 11.5, and the next ones 2.5
    // apart, at 14.0 and 16.5. The times 11.4 and 13.9 lie just before a swing and must not count
    // one early.
    const std::pair<float, int> swings[] = {{11.4f, 0}, {11.5f, 1}, {13.9f, 1}, {14.0f, 2}, {16.5f, 3}};
    for (const auto& [now, count] : swings) {
        lab.Update(now);
        EXPECT_EQ(lab.Swings(), count) << now;
    }
}

TEST(HeroShowTest, DressesTheHunterUnturned) {
    Taluma::Testing::UseArtModels();
    World world;
    Node& n = world.Create("Hero");
    n.SetLocalRotation(Euler(0, 77, 0));
    HeroShow::Start(n, Game::Outfits());
    auto* avatar = n.Get<Game::CharacterAvatar>();
    ASSERT_TRUE(avatar && avatar->Model());
    // The dye view is present on this model too and is read with no null check; its four slots
    // hold -1, unlike those of the dyed worker in the lab.
    EXPECT_EQ(avatar->Model()->Get<Game::OutfitDyeView>()->Colors(), (std::array<int, 4>{-1, -1, -1, -1}));
    // A quaternion and its negative are the same rotation, hence the absolute value. Had the node
    // kept its turn of 77 degrees, the dot product would be cos(38.5°), about 0.78, so Start must
    // have reset it.
    EXPECT_NEAR(std::abs(glm::dot(n.Rotation(), glm::quat(1, 0, 0, 0))), 1, 1e-6);
}

TEST(ModelShelfTest, OutfitsInBothSexesAndTheModelledEnemies) {
    Taluma::Testing::UseArtModels();
    const auto keys = ModelShelf::Keys();
    for (const char* k : {"hunter_m", "hunter_f", "worker_m", "rat"}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << k;
    }
    World world;
    EXPECT_EQ(ModelShelf::Spawn(world, "nobody"), nullptr);
    // An outfit's key carries its sex, as in "hunter_m"; the bare outfit name is as unknown as
    // "nobody" and also gives null.
    EXPECT_EQ(ModelShelf::Spawn(world, "hunter"), nullptr);
    Node* rat = ModelShelf::Spawn(world, "rat");
    ASSERT_NE(rat, nullptr);
    EXPECT_FALSE(rat->Children().empty());
    // The renderer leaves out a skin with more bones than its shader holds.
    for (const std::string& key : keys) {
        // Each key gets a world of its own, so the models do not pile up in one scene.
        World each;
        Node* model = ModelShelf::Spawn(each, key);
        ASSERT_NE(model, nullptr) << key;
        model->Walk(true, [&](const Node& n) {
            if (const auto* r = n.Get<MeshRenderer>(); r && r->Mesh) {
                // A skin has one bind pose for each bone, so their count is the bone count. A mesh
                // with no skin has none and passes.
                EXPECT_LE(r->Mesh->BindPoses.size(), size_t(Shaders::MaxBones))
                    << key << " " << r->Mesh->Name;
            }
        });
    }
}

TEST(ArenaReportTest, IdsKitsAndTheReport) {
    struct Case {
        const char* Id;
        bool Valid;
    };
    // The first number runs from 1 to 6. The second part is either a number from 1 to 20 or an r
    // followed by digits, where 0 is allowed: "3-r0" passes and "1-0" does not. Nothing may
    // follow, so "1-7x" fails.
    const Case cases[] = {{"1-7", true},  {"6-20", true}, {"2-r20510", true}, {"3-r0", true},
                          {"0-1", false}, {"7-1", false}, {"1-21", false},    {"1-0", false},
                          {"1-", false},  {"1-r", false}, {"1-7x", false},    {"-7", false},
                          {"17", false},  {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ArenaReport::ValidId(c.Id), c.Valid) << c.Id;
    }
    const auto& kits = Art::Arena::ArenaKits();
    // Measure reports failure through Ok and Error and does not throw. A malformed id and a valid
    // id with no kit behind it have different messages, and both are checked.
    const auto bad = ArenaReport::Measure("9-9", kits);
    EXPECT_FALSE(bad.Ok);
    EXPECT_NE(bad.Error.find("unknown arena id \"9-9\""), std::string::npos);
    const auto none = ArenaReport::Measure("1-7", {});
    EXPECT_FALSE(none.Ok);
    EXPECT_NE(none.Error.find("is not made yet"), std::string::npos);
    const auto good = ArenaReport::Measure("1-7", kits);
    ASSERT_TRUE(good.Ok) << good.Error;
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the report begins with its id.
    EXPECT_EQ(good.Report.rfind("1-7: ", 0), 0u) << good.Report;
    EXPECT_NE(good.Report.find("k tris, "), std::string::npos);
}

TEST(LayoutCheck, ShrinkAveragesSquaresAndDifferenceIsAShare) {
    Engine::Render::Image big(4, 2, {0, 0, 0, 255});
    big.Set(0, 0, {255, 255, 255, 255});
    big.Set(1, 1, {255, 255, 255, 255});
    // The 4 × 2 picture becomes 2 × 1. The left square holds two white and two black pixels, 510 /
    // 4 = 127.5, rounded up to 128; the mean is taken of the stored bytes, with no conversion to
    // linear light. The right square is all black.
    const auto small = HudCapture::Shrink(big, 2);
    ASSERT_EQ(small.Width(), 2);
    EXPECT_EQ(small.At(0, 0), (Engine::Render::Rgba8{128, 128, 128, 255}));
    EXPECT_EQ(small.At(1, 0), (Engine::Render::Rgba8{0, 0, 0, 255}));
    // 3 divides neither the width 4 nor the height 2, and a side that leaves a remainder is
    // refused, not cropped.
    EXPECT_THROW(HudCapture::Shrink(big, 3), std::invalid_argument);
    Engine::Render::Image white(2, 1, {255, 255, 255, 255}), black(2, 1, {0, 0, 0, 255});
    EXPECT_DOUBLE_EQ(HudCapture::Difference(white, black), 1);
    EXPECT_DOUBLE_EQ(HudCapture::Difference(white, white), 0);
    // One of the two pixels now matches white in its colour but has alpha 0. The result drops from
    // 1 to exactly one half, so only the other pixel counts.
    black.Set(0, 0, {255, 255, 255, 0});
    EXPECT_DOUBLE_EQ(HudCapture::Difference(white, black), 0.5) << "alpha is not compared";
}

} // namespace
