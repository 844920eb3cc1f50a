// The offline service's rules: each change is applied to the hero, saved, announced by
// Changed, and only then reported to done.
#include "game/service/local_game.h"

#include <algorithm>
#include <chrono>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/rift.h"
#include "core/rules/game/character_fit.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/outfit_db.h"
#include "core/rules/game/progression.h"
#include "core/rules/game/quests.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "core/text/loc.h"
#include "game/service/local_save.h"
#include "game/service/locked_words.h"
#include "game/service/refusals.h"
#include "game/service/safe_prefs.h"

namespace Taluma::Game::Service {

namespace Loc = Core::Texts::Loc;
namespace Campaign = Core::Combat::Campaign;
namespace Rift = Core::Combat::Rift;
namespace IdleChest = Core::Game::IdleChest;
namespace Quests = Core::Game::Quests;
using Core::Game::ErrorCode;

int64_t LocalGame::DeviceNowMs() {
    using namespace std::chrono;
    // The system clock counts from the Unix epoch, so a time kept in the save still means
    // something after a restart; a steady clock would not give that.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The hero exists from construction on and is changed in place, so Character is never null here
// and keeps returning the same object. Changed, not a new pointer, tells a listener that something
// moved.
LocalGame::LocalGame(Clock clock) : _clock(std::move(clock)), _hero(std::make_shared<CharacterState>()) {}

// Builds a default hero, lays the stored line over it, and then lets CharacterFit judge the
// result. The name is set first because the save line doesn't hold it.
std::unique_ptr<LocalGame> LocalGame::Load(Clock clock) {
    std::unique_ptr<LocalGame> game(new LocalGame(std::move(clock)));
    game->_hero->Name = std::string(Loc::T("Łowca"));
    const std::string stored = SafePrefs::GetString(Key, "");
    bool read = LocalSave::Read(stored, *game->_hero, game->_path);
    // The save accepts values the rules can't index by; a hero the rules can't run on is
    // started afresh rather than crash the game.
    if (!Core::Game::CharacterFit::Pad(*game->_hero)) {
        *game->_hero = CharacterState();
        // The fresh state above wiped the name, so it is set a second time.
        game->_hero->Name = std::string(Loc::T("Łowca"));
        game->_path = WeaponPath::Firearm;
        read = false;
    }
    // A line that broke off at a bad value also lands here: the fields read before it are kept,
    // but the chest starts over.
    if (!read)
        IdleChest::Start(*game->_hero, game->NowMs());
    return game;
}

std::string LocalGame::NeedsServer() {
    return std::string(Loc::T("Torba, statystyki i umiejętności działają po połączeniu z serwerem."));
}

// Shared answer of the operations that need the server. The hero isn't touched, so nothing is
// saved and Changed stays quiet.
void LocalGame::Deny(const Refused& refused) const {
    Call(refused, NeedsServer());
}

void LocalGame::Save() {
    SafePrefs::SetString(Key, LocalSave::Write(*_hero, _path));
}

// Saving comes first, so a listener of Changed that reads the setting finds the new state. Callers
// apply the whole change before this call and run done after it.
void LocalGame::Saved() {
    Save();
    Changed.Raise();
}

// Sets back progress field by field instead of assigning a new state, which would also lose the
// name, the outfit and the count of dodges by hand. A new progress field has to be added here as
// well.
void LocalGame::Reset() {
    auto& h = *_hero;
    h.Level = 1;
    h.HighestStage = 0;
    h.Materials = 0;
    h.Xp = 0;
    h.Gold = 0;
    h.Rift = {};
    h.Quests = {};
    h.StageStars = Core::Array<int32_t>::Empty();
    IdleChest::Start(h, NowMs());
    Saved();
}

// Keeps the reference character until the level or the path differs from the one it was built for.
// Its own Level serves as half of that key, while the path is remembered in _gearPath. Between
// changes the screens get the same pointer.
CharacterPtr LocalGame::Gear() {
    if (!_gear || _gear->Level != _hero->Level || _gearPath != _path) {
        _gearPath = _path;
        _gear = std::make_shared<const CharacterState>(
            Core::Combat::HeroBuilder::ReferenceCharacter(_hero->Level, _path));
    }
    return _gear;
}

Core::Combat::HeroSetup LocalGame::Hero() {
    return Core::Combat::HeroBuilder::Reference(_hero->Level, _path);
}

bool LocalGame::HasPath(WeaponPath path) const {
    const auto& paths = Core::Items::ItemDB::PlayablePaths;
    return std::find(std::begin(paths), std::end(paths), path) != std::end(paths);
}

void LocalGame::SetPath(WeaponPath path, Refused refused) {
    if (!HasPath(path)) {
        Call(refused, std::string(Loc::T("Tej ścieżki jeszcze nie ma.")));
        return;
    }
    // Tested after HasPath, so an unavailable path is refused. Choosing the path in use causes no
    // save, no Changed and no callback.
    if (path == _path)
        return;
    Quests::Ensure(*_hero, Today());
    _path = path;
    Saved();
}

int32_t LocalGame::BagCapacity() const {
    return Core::Items::Inventory::Capacity(false);
}

bool LocalGame::ChestUnlocked() const {
    return IdleChest::Unlocked(*_hero);
}

Core::Game::ChestContents LocalGame::PeekChest() const {
    return IdleChest::Peek(*_hero, NowMs(), false);
}

int32_t LocalGame::FastLootLeft() const {
    return IdleChest::FastLootLeft(*_hero, NowMs(), false);
}

// The rift and the quests return this same value for their own reset, since all three count by the
// day that Today gives.
int64_t LocalGame::FastLootResetMs() const {
    return IdleChest::MsToNextDay(NowMs());
}

// The day number is whole days since the Unix epoch, so it turns over at midnight UTC, not local
// time. 1,700,000,000,000 ms gives day 19675, with 80,000,000 ms of that day gone.
int32_t LocalGame::Today() const {
    return IdleChest::DayOf(NowMs());
}

// Pays the hero inside the IdleChest call, then saves, then reports. An empty result means nothing
// was paid, and the refusal is chosen afterwards from the hero's state.
void LocalGame::ClaimChest(bool fast, DoneWith<ChestReward> done, Refused refused) {
    // Taken before the claim, because the claim itself may raise the level; LevelsGained is the
    // difference, so 9 before and 11 after reports 2.
    const int32_t before = _hero->Level;
    Quests::Ensure(*_hero, Today());
    const int64_t now = NowMs();
    const auto contents = fast ? IdleChest::FastLoot(*_hero, now, false, LevelCap)
                               : IdleChest::Claim(*_hero, now, false, LevelCap);
    if (!contents) {
        // The quests drawn above stay in memory and go out with the next save.
        if (!IdleChest::Unlocked(*_hero))
            Call(refused, LockedWords::ChestLockedWords());
        else if (fast)
            Call(refused, std::string(Loc::T("Szybki łup na dziś już wzięty.")));
        else
            Call(refused, std::string(Loc::T("Skrzynia jest jeszcze pusta.")));
        return;
    }
    Saved();
    // Items, salvage and mastery keep their zero defaults, as this claim fills in none of them.
    ChestReward reward;
    reward.Contents = *contents;
    reward.Fast = fast;
    reward.LevelsGained = _hero->Level - before;
    reward.MasteryPath = _path;
    Call(done, reward);
}

bool LocalGame::CanStart(int32_t stage, bool& canSpeedUp) const {
    // Written before the answer is known, so the caller may read it even when the stage can't be
    // started.
    canSpeedUp = Campaign::IsCleared(*_hero, stage);
    return Campaign::IsOpen(*_hero, stage);
}

bool LocalGame::RiftUnlocked() const {
    return Rift::Unlocked(*_hero);
}

Core::Combat::RiftDef LocalGame::RiftToday() const {
    return Rift::Of(*_hero, Today());
}

// Builds the message that the server would otherwise send, with device time in ServerTimeMs. The
// day is read once, so the tries, best time, medal and tier all belong to the same day.
Core::Net::RiftStatusMsg LocalGame::BuiltStatus() const {
    const int32_t today = Today();
    Core::Net::RiftStatusMsg s;
    s.Day = today;
    s.ServerTimeMs = NowMs();
    s.TriesLeft = Rift::TriesLeft(*_hero, today);
    s.BestTicks = Rift::Best(*_hero, today);
    s.Medal = Rift::Earned(*_hero, today);
    s.Tier = Rift::TierOn(*_hero, today);
    return s;
}

std::optional<Core::Net::RiftStatusMsg> LocalGame::RiftStatus() const {
    if (!RiftUnlocked())
        return std::nullopt;
    return BuiltStatus();
}

// Answers before returning, with the same status that RiftStatus gives; nothing is changed or
// saved.
void LocalGame::PeekRift(DoneWith<Core::Net::RiftStatusMsg> done, Refused refused) {
    if (!RiftUnlocked()) {
        Call(refused, LockedWords::RiftLockedWords());
        return;
    }
    Call(done, BuiltStatus());
}

bool LocalGame::QuestsUnlocked() const {
    return Quests::Unlocked(*_hero);
}

void LocalGame::ClaimQuest(std::string id, DoneWith<ChestReward> done, Refused refused) {
    const int32_t before = _hero->Level;
    std::optional<Core::Game::QuestReward> paid;
    // Claim changes the hero and fills paid through its last argument. Level must be read before
    // this line for the difference below to be right.
    const auto code = Quests::Claim(*_hero, Today(), id, LevelCap, paid);
    if (code != ErrorCode::None) {
        if (code == ErrorCode::QuestsLocked)
            Call(refused, LockedWords::QuestsLockedWords());
        else
            Call(refused, std::string(Loc::T("To zlecenie nie jest jeszcze wykonane albo już odebrane.")));
        return;
    }
    Saved();
    ChestReward reward;
    if (paid) {
        reward.Contents = paid->Contents;
        reward.Casket = paid->Casket;
    }
    reward.Quest = id;
    reward.LevelsGained = _hero->Level - before;
    reward.MasteryPath = _path;
    Call(done, reward);
}

void LocalGame::RerollQuest(std::string id, Done done, Refused refused) {
    // Only a successful swap is saved and announced. A used-up daily limit has its own words, and
    // every other code shares one refusal.
    const auto code = Quests::Reroll(*_hero, Today(), id);
    if (code == ErrorCode::None) {
        Saved();
        Call(done);
    } else if (code == ErrorCode::DailyLimitReached) {
        Call(refused, LockedWords::QuestNoSwapWords());
    } else {
        Call(refused, std::string(Loc::T("Tego zlecenia nie da się zmienić.")));
    }
}

std::vector<std::string> LocalGame::Outfits() const {
    // No list of held outfits is stored offline; it is worked out from the hero on each call,
    // against an empty list.
    return Core::Game::OutfitDB::Missing(*_hero, {});
}

void LocalGame::SetOutfit(std::string outfit, std::vector<int32_t> colors, Done done, Refused refused) {
    const auto held = Outfits();
    Core::Array<int32_t> dyes = Core::Array<int32_t>::Empty();
    dyes.assign(colors.begin(), colors.end());
    // Wear gets the held outfits and decides whether this one may be worn. On a refusal the method
    // returns without saving or raising Changed.
    const auto code = Core::Game::OutfitDB::Wear(*_hero, outfit, dyes, held);
    if (code != ErrorCode::None) {
        Call(refused, Refusals::Say(code));
        return;
    }
    Saved();
    Call(done);
}

void LocalGame::BuyOutfit(std::string, Done, Refused refused) {
    Call(refused, std::string(Loc::T("Sklep działa po połączeniu z serwerem.")));
}

// Spends a try and hands out the stage. The caller should keep the day and level of the run, since
// FinishRift takes both when it settles the fight.
std::optional<Core::Combat::StageDef> LocalGame::EnterRift(std::string& why) {
    const int32_t today = Today();
    Quests::Ensure(*_hero, today);
    const auto code = Rift::Enter(*_hero, today);
    if (code != ErrorCode::None) {
        why =
            code == ErrorCode::RiftLocked ? LockedWords::RiftLockedWords() : LockedWords::RiftNoTriesWords();
        return std::nullopt;
    }
    // Success leaves no old refusal text in the caller's string.
    why.clear();
    // The used try is stored before the fight starts.
    Saved();
    return Rift::Stage(RiftToday(), _hero->Level, _path);
}

// Settles in a fixed order: dodges, pay, chest, campaign record, quests, then a single save.
// Listeners of Changed thus see the whole win at once.
std::optional<StageReward> LocalGame::Finish(int32_t stage, const Core::Combat::CombatSim& sim,
                                             std::vector<std::string>& questsDone) {
    // Cleared before the early returns, so a loss doesn't show the quests of an earlier fight.
    questsDone.clear();
    if (!Campaign::IsOpen(*_hero, stage))
        return std::nullopt;
    // The dodge lesson of the early stages ends with the first dodge by hand, won or lost.
    _hero->Chronicle.HandDodges += sim.HandDodges;
    if (sim.Outcome != Core::Combat::CombatOutcome::Won) {
        // A loss pays nothing, and the dodge count is the only thing it can change, so it is saved
        // only when that count moved.
        if (sim.HandDodges > 0)
            Saved();
        return std::nullopt;
    }
    const int32_t today = Today();
    Quests::Ensure(*_hero, today);
    StageReward reward;
    for (const auto& kill : sim.Kills) {
        reward.Xp += Campaign::KillXp(*kill.Def, kill.Level);
        reward.Gold += Campaign::KillGold(*kill.Def, kill.Level);
    }
    // Must be read before RecordWin stores the win. With HighestStage at 4, stage 5 is a first
    // clear and a replay of stage 3 is not.
    const bool firstClear = stage == _hero->HighestStage + 1;
    // Until here Xp is the plain sum over the kills. From here on it holds the stage's final
    // amount, which is both added to the hero and reported.
    reward.Xp = Campaign::StageXp(reward.Xp, firstClear);
    reward.LevelsGained = Core::Game::Progression::AddXp(*_hero, reward.Xp, LevelCap);
    _hero->Gold += reward.Gold;
    // The minutes filled so far keep the old stage's rate.
    if (firstClear)
        IdleChest::Bank(*_hero, NowMs(), false);
    // Comes after Bank, so the chest's past minutes are settled while the hero still stands at the
    // old stage.
    reward.NewStage = Campaign::RecordWin(*_hero, stage, sim.Stars, sim.StarMarks);
    questsDone = Quests::Record(*_hero, today, Quests::Tally(sim));
    Saved();
    return reward;
}

// Settles the run under two days: day is the one it was entered on, today the one it ends on.
// Medal and best time go to the first, quest progress to the second.
Core::Net::RiftResult LocalGame::FinishRift(int32_t day, int32_t level, const Core::Combat::CombatSim& sim,
                                            StageReward& paid, std::vector<std::string>& questsDone) {
    const int32_t today = Today();
    Quests::Ensure(*_hero, today);
    const bool won = sim.Outcome == Core::Combat::CombatOutcome::Won;
    // The medal compares the run's ticks with the stage's par. A lost or abandoned run gets none,
    // however quick it was.
    const auto medal = won ? Rift::Medal(sim.Tick, sim.Stage().ParTicks) : Core::Combat::RiftMedal::None;
    Core::Net::RiftResult result;
    result.Day = day;
    result.Medal = medal;
    result.ParTicks = sim.Stage().ParTicks;
    // Replaces whatever the caller's struct held, because the loop below adds to it.
    paid = StageReward{};
    paid.MasteryPath = _path;
    for (const auto& kill : sim.Kills) {
        paid.Xp += Campaign::KillXp(*kill.Def, kill.Level);
        paid.Gold += Campaign::KillGold(*kill.Def, kill.Level);
    }
    paid.LevelsGained = Core::Game::Progression::AddXp(*_hero, paid.Xp, LevelCap);
    _hero->Gold += paid.Gold;
    auto tally = Quests::Tally(sim);
    if (won) {
        // A run that ends after midnight is no win for the new day's quests.
        tally.Won = today == day;
        questsDone = Quests::Record(*_hero, today, tally);
        // Claim has to come before Materials, which takes its result together with the new medal.
        const auto held = Rift::Claim(*_hero, day, medal);
        result.Held = held;
        result.Materials = Rift::Materials(level, held, medal);
        _hero->Materials += result.Materials;
        result.Best = Rift::Record(*_hero, day, sim.Tick);
    } else {
        // The kills of a lost run still count for the quests; only the win is withheld.
        tally.Won = false;
        questsDone = Quests::Record(*_hero, today, tally);
    }
    // Built after Claim and Record so that it includes this run. It describes today: a run entered
    // on day 100 and ended on day 101 returns Day 100 with a Status for day 101.
    result.Status = BuiltStatus();
    Saved();
    return result;
}

} // namespace Taluma::Game::Service
