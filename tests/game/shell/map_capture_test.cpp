// Pictures of the map's screens in both languages for the authors, drawn in the whole shell (top
// bar, tab row and all) against the stand-in server, under the build's captures folder, each
// passing the text audit.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "core/rules/game/idle_chest.h"
#include "core/text/loc.h"
#include "engine/render/batch2d.h"
#include "game/dev/hud_capture.h"
#include "game/dev/ui_audit.h"
#include "tests/game/shell/shell_ui_fixture.h"

namespace Taluma::Game::Shell {
namespace {

namespace Loc = Core::Texts::Loc;
using Core::Texts::Language;

class MapCaptures : public Testing::ShellUiInLanguage {
protected:
    // A new guest's hero on the server, moved on to a highest stage with its stars, the level
    // that goes with it, some gold and a chest filling for minutes; the map on the next stage.
    void Hero(int32_t highest, int minutes = 0,
              const std::function<void(Core::Game::CharacterState&)>& more = nullptr) {
        SignedIn();
        const int64_t now = World.NowMs;
        Reenter([&](Core::Game::CharacterState& c) {
            c.HighestStage = highest;
            c.Level = std::max(1, highest / 2);
            c.Gold = 1245;
            c.StageStars.clear();
            for (int32_t s = 0; s < highest; ++s)
                c.StageStars.push_back(s % 3 + 1);
            if (highest > 0)
                Core::Game::IdleChest::Start(c, now - minutes * Core::Game::IdleChest::MsPerMinute);
            if (more)
                more(c);
        });
        // The flow binds anew after entering a character.
        Shell->Bind(*Online);
        Shell->ShowMap(0);
        Frames(1.2);
    }
    void Frames(double seconds, double dt = 1.0 / 60) {
        for (double t = 0; t < seconds; t += dt)
            Frame(dt);
    }
    // Lets the screen settle, writes its picture and checks every shown text.
    void Capture(const std::string& name, double settle = 1.0) {
        Frames(settle, 0.05);
        const std::string lang(Loc::Code());
        const auto path = std::filesystem::path(TALUMA_CAPTURE_DIR) / lang / ("map_" + name + ".png");
        Engine::Render::Batch2D batch;
        Dev::HudCapture::CaptureCanvas(Ui, batch, path, 1080, 1920);
        EXPECT_EQ(Dev::UiAudit::Texts(Ui.Root(), name), "") << lang;
    }
};

TEST_P(MapCaptures, MapChestAndReward) {
    Hero(27, 190);
    Capture("region");
    Press("Chest");
    Pump();
    Capture("chest_card");
    // Taken: the coins and sparkles in the air over the top bar.
    Shell->Back();
    Capture("flyers", 0.25);
    Frames(1.5);
    Press("FastLoot");
    Capture("fast_loot");
    Shell->Back();
    Press("Next", Ctx().Layers.MapHeader);
    Capture("locked");
}

TEST_P(MapCaptures, NewHeroMap) {
    SignedIn();
    Capture("new");
}

TEST_P(MapCaptures, ACampaignWonToTheEnd) {
    Hero(120, 30);
    Capture("last");
}

TEST_P(MapCaptures, RiftAndQuests) {
    Hero(27, 30);
    Press("Rift");
    Pump();
    Capture("rift");
    Shell->Back();
    Press("Quests");
    Capture("quests");
}

TEST_P(MapCaptures, ChronicleAndAtlas) {
    Hero(45, 0, [](Core::Game::CharacterState& c) {
        auto& k = c.Chronicle;
        k = {.Wins = 212,
             .Losses = 17,
             .RiftRuns = 9,
             .FightTicks = 48'213,
             .Kills = 5'230,
             .EliteKills = 88,
             .BossKills = 4,
             .HandDodges = 340,
             .XpEarned = 1'204'500,
             .GoldEarned = 96'410,
             .MaterialsEarned = 1'875,
             .ItemsFound = {120, 61, 22, 5, 1},
             .ChestsClaimed = 40,
             .FastLoots = 12,
             .QuestsDone = 33,
             .Caskets = 9,
             .Upgrades = 27,
             .UpgradesFailed = 6,
             .ElixirsBrewed = 14,
             .ElixirsDrunk = 11,
             .Transmutes = 3};
        const char* beasts[] = {"rat", "thug", "dog", "acolyte", "giant_rat", "adept", "swarm_rat", "leech"};
        int32_t n = 900;
        for (const char* id : beasts)
            k.Bestiary.push_back({.Id = id, .Count = n -= 97});
    });
    Press("TabCharacter");
    Press("Chronicle", Ctx().Layers.CharUi);
    Capture("chronicle");
    Press("Atlas", &Layer("Chronicle"));
    Capture("atlas");
}

INSTANTIATE_TEST_SUITE_P(Languages, MapCaptures, ::testing::Values(Language::Polish, Language::English),
                         [](const auto& info) { return info.param == Language::Polish ? "pl" : "en"; });

} // namespace
} // namespace Taluma::Game::Shell
