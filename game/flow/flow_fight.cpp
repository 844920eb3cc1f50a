// The fight half of the flow: from a map press to the briefing, into the fight through the
// active driver, from its end to the result, and on to the next stage or back to the map.
#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/text/loc.h"
#include "game/arena/arena_def.h"
#include "game/arena/arena_stage.h"
#include "game/avatar/character_avatar.h"
#include "game/combat/combat_presenter.h"
#include "game/flow/game_flow.h"
#include "game/service/locked_words.h"

namespace Taluma::Game::Flow {

namespace Loc = Core::Texts::Loc;
namespace Campaign = Core::Combat::Campaign;
namespace Inventory = Core::Items::Inventory;

// Carries a stage from the map press to its result and onward. Enter prepares the briefing, Fight
// hands the hero to the active driver in _fights, OnEnded stores what came back, and Next or ToMap
// leaves. The flags _riftRun, _inFight and _ended say which part is running, and most steps test
// them before acting. Driver refusals come back through callbacks that first check that the flow
// still exists.
bool GameFlow::CanStart(int32_t stage, bool& canSpeedUp) const {
    canSpeedUp = false;
    return _game && _game->Character() && _game->CanStart(stage, canSpeedUp);
}

void GameFlow::Enter(int32_t stage) {
    bool canSpeedUp = false;
    if (!CanStart(stage, canSpeedUp))
        return;
    _stage = stage;
    _riftRun = false;
    _rift.reset();
    _reward.reset();
    _ended = false;
    ShowCombat(true);
    // The arena id is region and place within it, so the third stage of region 2 asks for "2-3".
    if (auto* arena = Presenter().Stage())
        arena->Build(std::to_string(Campaign::Region(stage)) + "-" +
                     std::to_string(Campaign::IndexInRegion(stage)));
    _fights->Offer(stage, _game->Hero(), Campaign::StarsOn(*_game->Character(), stage), canSpeedUp);
    // Subscribed after the offer; assigning to the same handle at each entry keeps one refresh per
    // flow.
    _onRebrief = _game->Changed.Subscribe([this] { Rebrief(); });
    _swapMade.reset();
    // A chosen elixir survives leaving and reopening the same stage, but not a move to another
    // one.
    if (stage != _elixirStage)
        _elixir.reset();
    _elixirAdvice.reset();
    _elixirChances.reset();
    _elixirList = false;
    // Read after the offer, since the driver's offer comes with the intro. Without an intro the
    // chance is -1, which the briefing treats as unknown.
    const auto& intro = State().Intro;
    _without = intro ? intro->WinChance : -1;
    Brief(nullptr);
}

void GameFlow::EnterRift() {
    if (!_game || !_game->Character() || _inFight)
        return;
    if (!_game->RiftUnlocked()) {
        _shell.Deny(Service::LockedWords::RiftLockedWords());
        return;
    }
    const auto rift = _game->RiftToday();
    _riftRun = true;
    // Set before the driver is asked, so a second press meanwhile is turned away at the top.
    _inFight = true;
    _rift.reset();
    _reward.reset();
    _ended = false;
    ShowCombat(true);
    // The last fight's result and sting must not show while the server prepares the run.
    Presenter().Rest();
    if (auto* arena = Presenter().Stage())
        arena->Build(Arena::ArenaDef::RiftId(rift.Region, rift.Day));
    _fights->BeginRift(_game->Hero(), [this, alive = Alive()](const std::string& why) {
        if (!alive.expired())
            Refusal(why);
    });
}

// The map comes first and the message second, so the refusal is shown over the map. _riftRun is
// still set here, which makes ToMap reopen the rift.
void GameFlow::Refusal(const std::string& text) {
    _inFight = false;
    ToMap();
    _shell.Deny(text);
}

// Serves both start and retry. A rift retry goes through EnterRift again, and a stage is checked
// anew because its conditions may have changed since the briefing.
void GameFlow::Fight() {
    if (_riftRun) {
        EnterRift();
        return;
    }
    bool canSpeedUp = false;
    if (!CanStart(_stage, canSpeedUp)) {
        ToMap();
        return;
    }
    _reward.reset();
    _ended = false;
    _inFight = true;
    _fights->Begin(_stage, HeroForFight(), canSpeedUp, [this, alive = Alive()](const std::string& why) {
        if (!alive.expired())
            Refusal(why);
    });
}

// Zero means there is no next stage to offer. An unsaved result or a full bag also gives zero,
// which sends the player to the map where the bag message is shown.
int32_t GameFlow::NextStage() const {
    if (_riftRun || !_game || _unsaved || _salvagedFull)
        return 0;
    const int32_t next = _stage + 1;
    if (next > LastStage)
        return 0;
    // No "next" across regions, nor after the stages that teach something on the map.
    if (Campaign::Region(next) != Campaign::Region(_stage))
        return 0;
    if (_stage == 1 || _stage == 5 || _stage == 20)
        return 0;
    bool canSpeedUp = false;
    return CanStart(next, canSpeedUp) ? next : 0;
}

void GameFlow::Next() {
    const int32_t n = NextStage();
    if (n == 0) {
        ToMap();
        return;
    }
    _fights->Stop();
    Presenter().Rest();
    // Going straight on drops the pending celebration of the opened stage, which ToMap would
    // otherwise show later.
    _opened = 0;
    Enter(n);
}

void GameFlow::ToMap() {
    if (_fights)
        _fights->Stop();
    _inFight = false;
    Presenter().Rest();
    ShowCombat(false);
    if (!_game)
        return;
    // Must follow ShowCombat(false), because Dress does nothing while the combat view is marked as
    // showing.
    Dress();
    if (_riftRun) {
        _riftRun = false;
        _shell.ShowMap(0);
        _shell.ShowRift();
        return;
    }
    // After stage 7 opens stage 8, the map centres on 8 and celebrates it. When the last stage is
    // won, _opened is capped to the same number and there is no celebration.
    _shell.ShowMap(_opened > 0 ? _opened : _stage);
    if (_opened > 0 && _opened != _stage)
        _shell.Celebrate(_opened);
    else if (_salvagedFull)
        _shell.Toast(Loc::T("Torba pełna: łup zamienił się w materiały. Zrób miejsce w torbie.").str());
    _salvagedFull = false;
    _opened = 0;
}

void GameFlow::OnEnded(const FightResult& r) {
    _inFight = false;
    _ended = true;
    _reward = r.Reward;
    _rift = r.Rift;
    _questsDone = r.QuestsDone;
    _newOutfits = r.NewOutfits;
    _unsaved = r.Unsaved;
    if (_reward) {
        if (_reward->NewStage)
            _opened = std::min(_stage + 1, LastStage);
        // Salvage alone is not enough for the warning: the bag must also be at its capacity now.
        if (_reward->Salvaged > 0 && _game && _game->Character())
            _salvagedFull = Inventory::BagCount(*_game->Character()) >= _game->BagCapacity();
    }
    FillResult();
}

// Tries again each frame, for a result panel that did not exist yet when the fight ended. Once
// filled, the call returns at once.
void GameFlow::LateUpdate() {
    FillResult();
}

void GameFlow::Dress() {
    if (!_game || !_game->Character() || _showingCombat)
        return;
    // While an outfit is being tried on the avatar is left alone, but the combat figure still gets
    // the current gear.
    if (!_shell.TryingOn())
        if (auto* avatar = Presenter().HeroAvatar())
            avatar->Show(*_game->Character());
    const HeroSetup hero = _game->Hero();
    Presenter().Wear(&hero);
}

void GameFlow::RecheckLoot() {
    auto& result = State().Result;
    if (!_showingCombat || !result || !_game || !_game->Character())
        return;
    const auto& c = *_game->Character();
    bool changed = false;
    // Runs backwards so that erasing a tile does not shift the ones still to be visited. Tiles
    // without a positive uid stay and lose their better mark.
    for (size_t i = result->Loot.size(); i-- > 0;) {
        auto& tile = result->Loot[i];
        bool better = false;
        if (tile.Uid > 0) {
            const auto* item = Inventory::Find(c, tile.Uid);
            if (!item || Inventory::IsWorn(c, tile.Uid)) {
                result->Loot.erase(result->Loot.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                continue;
            }
            better = Core::Items::Gear::IsBetter(c, *item);
        }
        if (better != tile.Better) {
            tile.Better = better;
            changed = true;
        }
    }
    // Raised once per pass however many tiles changed, which marks the list as different for
    // whoever compares versions.
    if (changed)
        ++result->LootVersion;
    FillBoosts(*result);
}

} // namespace Taluma::Game::Flow
