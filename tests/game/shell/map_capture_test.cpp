// Pictures of the map's screens in both languages for the authors, under the build's
// captures folder, each passing the text audit.
#include <filesystem>
#include <gtest/gtest.h>

#include "core/text/loc.h"
#include "engine/render/batch2d.h"
#include "engine/ui/capture.h"
#include "game/dev/ui_audit.h"
#include "game/shell/map/map_plan.h"
#include "game/shell/story/chronicle_view.h"
#include "game/shell/story/coach_view.h"
#include "game/shell/story/page_view.h"
#include "tests/game/shell/map_bench.h"

namespace Taluma::Game::Shell {
namespace {

namespace fs = std::filesystem;
using Core::Texts::Language;

class MapCaptures : public Testing::MapBench, public ::testing::WithParamInterface<Language> {
protected:
    std::unique_ptr<MapTab> Map;
    std::unique_ptr<TopBar> Top;
    std::unique_ptr<ChestCard> Card;
    std::unique_ptr<RiftView> Rift;
    std::unique_ptr<QuestsView> Quests;
    std::unique_ptr<ChronicleView> Chronicle;
    std::unique_ptr<PageView> Page;
    std::unique_ptr<Engine::Render::Batch2D> Batch;

    void SetUp() override {
        MapBench::SetUp();
        Core::Texts::Loc::SetLanguage(GetParam());
        Batch = std::make_unique<Engine::Render::Batch2D>();
    }
    void TearDown() override {
        Core::Texts::Loc::SetLanguage(Language::Polish);
        MapBench::TearDown();
    }
    void Build(Core::Game::CharacterState hero) {
        SignIn(std::move(hero));
        // The frame's drawing order: pictures, the safe layer's controls and pages, the cards.
        auto& L = Ctx.Layers;
        Map = std::make_unique<MapTab>(Ctx);
        Top = std::make_unique<TopBar>(Ctx);
        Top->Build();
        Map->BuildMap();
        Map->BuildMapHeader();
        Map->BuildMapActions();
        Map->BuildFastLoot();
        Rift = std::make_unique<RiftView>(Ctx, *L.MapActions->Child("MapActions"));
        Quests = std::make_unique<QuestsView>(Ctx, *L.MapActions->Child("MapActions"));
        Card = std::make_unique<ChestCard>(Ctx);
        Top->SetFxLayer(Card->Fx());
        Chronicle = std::make_unique<ChronicleView>(Ctx);
        Page = std::make_unique<PageView>(Ctx);
        Routes.Map = Map.get();
        Routes.Top = Top.get();
        Routes.Card = Card.get();
        Routes.Rift = Rift.get();
        Routes.Quests = Quests.get();
        L.CityLayer->Active = false;
        L.CharLayer->Active = false;
        L.CityUi->Active = false;
        L.CharUi->Active = false;
        const auto c = Service->Character();
        Top->SetName(c->Name.str());
        Map->BindTo(*c);
        Ui.ApplyLayout();
        Map->Rebuild();
        Map->RedrawFrame(*c);
        Map->FocusStage(MapPlan::NextStage(*c));
        Frames(1.2);
    }
    void Frame(double dt = 1.0 / 60) {
        Step(dt);
        Map->Redraw(dt);
        Top->Redraw(*Service->Character());
        Rift->RedrawButton(dt);
        Quests->RedrawButton(dt);
        Card->Tick(dt);
        Rift->Tick(dt);
        Quests->Tick(dt);
        Chronicle->Tick(dt);
        Page->Tick(dt);
        Top->TickFlyers();
    }
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            Frame();
    }
    // Writes the picture and returns what the audit found on the shown labels.
    std::string Capture(const std::string& name) {
        Frames(0.5);
        const fs::path dir = fs::path(TALUMA_CAPTURE_DIR) / std::string(Core::Texts::Loc::Code());
        fs::create_directories(dir);
        Engine::Ui::CaptureCanvas(Ui, *Batch, {1080, 1920}).SavePng(dir / (name + ".png"));
        return Dev::UiAudit::Texts(Ui.Root(), name);
    }
};

TEST_P(MapCaptures, MapChestAndReward) {
    Build(Hero(27, World.NowMs, 190));
    EXPECT_EQ(Capture("map"), "");
    Press("Chest");
    Pump();
    Frames(0.3);
    EXPECT_EQ(Capture("chest_card"), "");
    Card->Close();
    Press("FastLoot");
    EXPECT_EQ(Capture("fast_loot"), "");
}

TEST_P(MapCaptures, NewHeroMap) {
    Build(Hero(0, World.NowMs));
    EXPECT_EQ(Capture("map_new"), "");
}

TEST_P(MapCaptures, RiftAndQuests) {
    Build(Hero(27, World.NowMs, 30));
    Press(*Rift->Button());
    Pump();
    Frames(1.1);
    EXPECT_EQ(Capture("rift"), "");
    Rift->Close();
    Press(*Quests->Button());
    EXPECT_EQ(Capture("quests"), "");
}

TEST_P(MapCaptures, ChronicleAndAtlas) {
    Build(Hero(45, World.NowMs));
    Chronicle->Show(true);
    EXPECT_EQ(Capture("chronicle"), "");
    Chronicle->Close();
    Page->Open(2, -1, true);
    EXPECT_EQ(Capture("atlas"), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, MapCaptures, ::testing::Values(Language::Polish, Language::English),
                         [](const auto& info) { return info.param == Language::Polish ? "pl" : "en"; });

} // namespace
} // namespace Taluma::Game::Shell
