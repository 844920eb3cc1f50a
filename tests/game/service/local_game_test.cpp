// The offline service: first start, the saved changes, fights settled into the hero, refusals.
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/game/idle_chest.h"
#include "game/service/local_game.h"
#include "game/service/local_save.h"
#include "game/service/locked_words.h"
#include "tests/game/service/service_fixture.h"

namespace Taluma::Game::Service {
namespace {

using namespace Core::Combat;
using Core::Game::CharacterState;
using Core::Items::WeaponPath;

// Runs LocalGame on a clock the tests move by hand. A test may Store a hero first, then Loads the
// game, adds to Now to let time pass, and reads ChangedCount to see how many changes were
// announced. Store writes only the saved line, so it has to come before the Load that should see
// it.
class LocalGameTest : public Testing::ServiceFixture {
protected:
    // Ten hours past a whole number of days, so adding an hour or so does not cross into the next
    // one.
    int64_t Now = 20000LL * Core::Game::IdleChest::MsPerDay + 10 * 3600 * 1000;
    int ChangedCount = 0;
    Engine::Subscription OnChanged;

    std::unique_ptr<LocalGame> Load() {
        // The game asks for the time through this lambda, so a later change of Now reaches a game
        // that is already loaded.
        auto game = LocalGame::Load([this] { return Now; });
        OnChanged = game->Changed.Subscribe([this] { ++ChangedCount; });
        return game;
    }
    // A hero stored as at the given highest stage and level.
    void Store(int32_t highest, int32_t level) {
        CharacterState c;
        c.Level = level;
        c.HighestStage = highest;
        // The chest starts filling at Now and is therefore empty until a test moves the clock.
        c.Chest.FillingSinceMs = Now;
        SafePrefs::SetString(LocalGame::Key, LocalSave::Write(c, WeaponPath::Firearm));
    }
    // A fight run to its end (or for at most ticks) by a hero far stronger than the stage.
    static std::unique_ptr<CombatSim> Fight(const StageDef& stage, int32_t level, int ticks = 100000) {
        CombatSetup setup;
        setup.Stage = stage;
        setup.Hero = HeroBuilder::Reference(level, WeaponPath::Firearm);
        // Fifty times the health lets the hero outlast the enemies. A small ticks value returns
        // the fight while it is still running, which the tests of unfinished fights use.
        setup.Hero.MaxHp *= 50;
        auto sim = std::make_unique<CombatSim>(setup, 5);
        for (int i = 0; i < ticks && sim->Outcome == CombatOutcome::Running; ++i) {
            sim->Step();
            sim->TakeEvents();
            sim->TakeFrame();
        }
        return sim;
    }
    static int64_t KillXp(const CombatSim& sim) {
        // Adds up the experience straight from the list of kills, with no first-clear bonus, as a
        // figure to hold the game's rewards against.
        int64_t xp = 0;
        for (const auto& k : sim.Kills)
            xp += Campaign::KillXp(*k.Def, k.Level);
        return xp;
    }
};

TEST_F(LocalGameTest, AFirstStartIsANewHunterAndWritesNothing) {
    auto game = Load();
    const auto hero = game->Character();
    EXPECT_EQ(hero->Level, 1);
    EXPECT_EQ(hero->Name, "Łowca");
    EXPECT_EQ(game->Path(), WeaponPath::Firearm);
    EXPECT_EQ(hero->Chest.FillingSinceMs, Now);
    EXPECT_FALSE(game->Online());
    EXPECT_FALSE(game->Account());
    // Getting the fallback back shows that nothing is stored under the key: loading alone does not
    // save.
    EXPECT_EQ(SafePrefs::GetString(LocalGame::Key, "none"), "none");
}

TEST_F(LocalGameTest, ChangesAreSavedThenAnnouncedAndLoadBack) {
    auto game = Load();
    // The path in use and an unplayable path change nothing.
    std::vector<std::string> refusals;
    auto refused = [&](const std::string& why) { refusals.push_back(why); };
    // A new hunter already uses Firearm, so this call neither refuses nor announces; only Heavy
    // adds a message.
    game->SetPath(WeaponPath::Firearm, refused);
    game->SetPath(WeaponPath::Heavy, refused);
    EXPECT_EQ(refusals, std::vector<std::string>{"Tej ścieżki jeszcze nie ma."});
    EXPECT_EQ(ChangedCount, 0);
    bool sawSaved = false;
    // This handler reads the store while the announcement is running. The line must already hold a
    // field of 2 for the new path, which proves that saving comes before announcing.
    auto check = game->Changed.Subscribe(
        [&] { sawSaved = SafePrefs::GetString(LocalGame::Key, "").find("|2|") != std::string::npos; });
    game->SetPath(WeaponPath::Blades, refused);
    EXPECT_TRUE(sawSaved);
    EXPECT_EQ(ChangedCount, 1);
    EXPECT_TRUE(game->HasPath(WeaponPath::Sabre));
    EXPECT_FALSE(game->HasPath(WeaponPath::Occult));
    Reopen();
    // A second game has only the stored line to take the path from.
    EXPECT_EQ(Load()->Path(), WeaponPath::Blades);
}

TEST_F(LocalGameTest, ServerOnlyOperationsAreRefusedAndChangeNothing) {
    auto game = Load();
    // A copy, so that the comparison at the end is against the old values and not against the
    // game's own object.
    const auto before = *game->Character();
    std::vector<std::string> refusals;
    auto refused = [&](const std::string& why) { refusals.push_back(why); };
    bool done = false;
    game->Equip(1, Core::Items::EquipSlot::Weapon, refused);
    game->Salvage(
        {1}, [&](const int64_t&) { done = true; }, refused);
    game->UpgradeItem(
        1, [&](const bool&) { done = true; }, refused);
    game->BrewElixir(
        "tonic", 1, [&] { done = true; }, refused);
    game->BuyOutfit(
        "diver", [&] { done = true; }, refused);
    // Without a handler the refusal has nowhere to go and must simply be dropped. The count below
    // is therefore five: equip, salvage, upgrade, brew and buy.
    game->Lock(1, true, nullptr); // silent
    ASSERT_EQ(refusals.size(), 5u);
    EXPECT_EQ(refusals[0], LocalGame::NeedsServer());
    EXPECT_EQ(refusals[3], LocalGame::NeedsServer());
    EXPECT_EQ(refusals[4], "Sklep działa po połączeniu z serwerem.");
    EXPECT_FALSE(done);
    EXPECT_EQ(*game->Character(), before);
    EXPECT_EQ(ChangedCount, 0);
    // Outfits: one not earned, and a wrong colour array.
    refusals.clear();
    // The first call has four colours but an outfit the hero lacks; the second has an owned outfit
    // but two colours instead of four. Each gets its own message.
    game->SetOutfit("diver", {-1, -1, -1, -1}, nullptr, refused);
    game->SetOutfit("worker", {1, 2}, nullptr, refused);
    EXPECT_EQ(refusals, (std::vector<std::string>{
                            "Tego stroju jeszcze nie masz.",
                            "Serwer nie przyjął tej prośby. Odśwież ekran i spróbuj jeszcze raz."}));
}

TEST_F(LocalGameTest, TheChestIsLockedThenEmptyThenPaysBeforeTheCallReturns) {
    auto game = Load();
    std::string why;
    game->ClaimChest(false, nullptr, [&](const std::string& w) { why = w; });
    EXPECT_EQ(why, LockedWords::ChestLockedWords());
    Store(3, 5);
    game = Load();
    // No time has passed since the stored FillingSinceMs, so the chest is open to this hero but
    // holds nothing.
    game->ClaimChest(false, nullptr, [&](const std::string& w) { why = w; });
    EXPECT_EQ(why, "Skrzynia jest jeszcze pusta.");
    Now += 90 * Core::Game::IdleChest::MsPerMinute;
    bool returned = false;
    std::optional<ChestReward> got;
    game->ClaimChest(
        false,
        [&](const ChestReward& r) {
            got = r;
            // The handler runs inside ClaimChest, while returned is still false, and after the
            // change was announced, so ChangedCount is already 1.
            EXPECT_FALSE(returned);
            EXPECT_EQ(ChangedCount, 1);
        },
        nullptr);
    returned = true;
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Contents.Minutes, 90);
    EXPECT_FALSE(got->Fast);
    EXPECT_EQ(got->MasteryPath, WeaponPath::Firearm);
    EXPECT_GT(game->Character()->Gold, 0);
}

TEST_F(LocalGameTest, AFirstClearDoublesTheKillExperienceAndBanksTheChestFirst) {
    Store(1, 3);
    auto game = Load();
    // The hour passes while stage 1 is the highest. Winning stage 2 must bank those 60 minutes
    // before the highest stage moves up.
    Now += 60 * Core::Game::IdleChest::MsPerMinute;
    const auto sim = Fight(Campaign::Stage(2), 3);
    ASSERT_EQ(sim->Outcome, CombatOutcome::Won);
    std::vector<std::string> quests{"stale"};
    const auto reward = game->Finish(2, *sim, quests);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Xp, Campaign::StageXp(KillXp(*sim), true));
    // Checked against the plain sum as well, so the doubling does not rest on StageXp alone.
    EXPECT_EQ(reward->Xp, 2 * KillXp(*sim));
    EXPECT_TRUE(reward->NewStage);
    const auto hero = game->Character();
    EXPECT_EQ(hero->HighestStage, 2);
    // Banked at the old stage's rate, and filling again from now.
    EXPECT_EQ(hero->Chest.BankedMinutes, 60);
    EXPECT_EQ(hero->Chest.FillingSinceMs, Now);
    EXPECT_EQ(ChangedCount, 1);
    // Winning it again neither doubles nor banks.
    Now += 10 * Core::Game::IdleChest::MsPerMinute;
    // The same finished fight can be handed in again. The ten minutes since then stay unbanked,
    // because the highest stage does not change.
    const auto again = game->Finish(2, *sim, quests);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Xp, KillXp(*sim));
    EXPECT_FALSE(again->NewStage);
    EXPECT_EQ(game->Character()->Chest.BankedMinutes, 60);
    // A lost fight or a locked stage pays and saves nothing.
    const auto line = SafePrefs::GetString(LocalGame::Key, "");
    // Stopped after at most five steps, so it counts as a fight without a win.
    auto lost = Fight(Campaign::Stage(3), 3, 5);
    EXPECT_FALSE(game->Finish(3, *lost, quests));
    // The list began with "stale" and must be empty now: Finish does not just add to what the
    // caller passes, even when it pays nothing.
    EXPECT_TRUE(quests.empty());
    // The fight was won, but stage 50 is far beyond a hero whose highest is 2, so the win alone is
    // not enough.
    EXPECT_FALSE(game->Finish(50, *sim, quests));
    EXPECT_EQ(SafePrefs::GetString(LocalGame::Key, ""), line);
}

TEST_F(LocalGameTest, ALeftRiftSpendsItsTryAndPaysItsKills) {
    Store(20, 20);
    auto game = Load();
    const int32_t day = game->Today();
    const int32_t triesBefore = game->RiftStatus()->TriesLeft;
    // Starts filled, so the check below proves that a successful entry clears it.
    std::string why = "x";
    const auto stage = game->EnterRift(why);
    ASSERT_TRUE(stage);
    EXPECT_TRUE(why.empty());
    // The try is stored before the fight.
    Reopen();
    game = Load();
    // The reloaded game sees one try fewer, although no fight has been finished yet.
    EXPECT_EQ(game->RiftStatus()->TriesLeft, triesBefore - 1);
    auto sim = Fight(*stage, 20, 400);
    // Goes on until there is at least one kill to pay for. The check after it makes sure the fight
    // is still running, since a finished one would be a different case.
    while (sim->Kills.empty() && sim->Outcome == CombatOutcome::Running) {
        sim->Step();
        sim->TakeEvents();
        sim->TakeFrame();
    }
    ASSERT_EQ(sim->Outcome, CombatOutcome::Running);
    const auto goldBefore = game->Character()->Gold;
    StageReward paid;
    std::vector<std::string> quests;
    const auto result = game->FinishRift(day, 20, *sim, paid, quests);
    EXPECT_EQ(result.Medal, RiftMedal::None);
    EXPECT_EQ(result.Materials, 0);
    EXPECT_GT(paid.Xp, 0);
    // The plain sum of the kills, with no first-clear doubling.
    EXPECT_EQ(paid.Xp, KillXp(*sim));
    EXPECT_EQ(game->Character()->Gold, goldBefore + paid.Gold);
    ASSERT_TRUE(result.Status);
    // Entering took the try; finishing must not take a second one.
    EXPECT_EQ(result.Status->TriesLeft, triesBefore - 1);
}

TEST_F(LocalGameTest, ARiftWonAfterMidnightPaysItsDayButNotTheNewDaysQuests) {
    Store(20, 20);
    auto game = Load();
    const int32_t day = game->Today();
    std::string why;
    const auto stage = game->EnterRift(why);
    ASSERT_TRUE(stage);
    // A level 40 hero against a rift entered with a level 20 save makes the win certain enough to
    // assert.
    const auto sim = Fight(*stage, 40);
    ASSERT_EQ(sim->Outcome, CombatOutcome::Won);
    // The clock passes into the next day between entering and finishing, while FinishRift is still
    // given the day of entry.
    Now += Core::Game::IdleChest::MsPerDay;
    StageReward paid;
    std::vector<std::string> quests;
    const auto result = game->FinishRift(day, 20, *sim, paid, quests);
    EXPECT_NE(result.Medal, RiftMedal::None);
    EXPECT_EQ(result.Day, day);
    EXPECT_GT(result.Materials, 0);
    // The stored hero had no materials, so the total equals this one reward.
    EXPECT_EQ(game->Character()->Materials, result.Materials);
    EXPECT_EQ(std::count(quests.begin(), quests.end(), "q_wins"), 0);
}

TEST_F(LocalGameTest, GearIsRebuiltOnlyForANewLevelOrPath) {
    Store(1, 3);
    auto game = Load();
    const auto gear = game->Gear();
    // The very same object comes back while level and path are unchanged; a new one means a
    // rebuild.
    EXPECT_EQ(game->Gear(), gear);
    game->SetPath(WeaponPath::Sabre, nullptr);
    const auto sabre = game->Gear();
    EXPECT_NE(sabre, gear);
    const auto sim = Fight(Campaign::Stage(2), 3);
    std::vector<std::string> quests;
    // Pays the same won fight until the level rises. The limit of 20 keeps the loop from running
    // on for ever, and the ASSERT after it reports a level that never moved.
    for (int i = 0; i < 20 && game->Character()->Level == 3; ++i)
        game->Finish(2, *sim, quests);
    ASSERT_GT(game->Character()->Level, 3);
    EXPECT_NE(game->Gear(), sabre);
    EXPECT_EQ(game->Gear()->Level, game->Character()->Level);
}

} // namespace
} // namespace Taluma::Game::Service
