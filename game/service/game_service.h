// The one seam through which the flow and the screens read the character and ask for game
// operations, online (ServerGame) or offline (LocalGame).
//
// Calling rules: main thread only. An operation calls at most one of its callbacks, at most
// once, and perhaps neither (a null callback, SetPath to the path in use, a request dropped
// by a new connection). A success that changes state raises Changed before done. The server
// answers in a later frame, the offline service before the call returns: callers must work
// with both orders. Queries never send anything.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/combat_messages.h"
#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/rift.h"
#include "core/rules/game/character_state.h"
#include "engine/platform/event.h"
#include "game/service/fight_records.h"

namespace Taluma::Game::Service {

using Core::Game::CharacterState;
using Core::Items::EquipSlot;
using Core::Items::WeaponPath;
using CharacterPtr = std::shared_ptr<const CharacterState>;

// Gets the refusal's text, already localised.
using Refused = std::function<void(const std::string&)>;
using Done = std::function<void()>;
template <class T>
using DoneWith = std::function<void(const T&)>;

class IGameService {
public:
    virtual ~IGameService() = default;

    // The current character; a reply replaces it whole, so keep the pointer to compare.
    // Null on the server until a character is entered.
    virtual CharacterPtr Character() const = 0;
    // After every change of the character or of what goes with it (outfits, diamonds, rift
    // status, premium, the Google link).
    Engine::Event<> Changed;
    virtual bool Online() const = 0;
    // The account's user name; none offline.
    virtual std::optional<std::string> Account() const = 0;
    virtual bool Google() const = 0;
    virtual bool Awaiting() const = 0;
    // Seconds the longest-waiting request has waited; 0 when none.
    virtual double AwaitingFor() const = 0;

    // The character whose gear the hero screens show.
    virtual CharacterPtr Gear() = 0;
    // The hero that the next fight, its briefing and its forecasts use.
    virtual Core::Combat::HeroSetup Hero() = 0;
    virtual WeaponPath Path() const = 0;
    virtual bool HasPath(WeaponPath path) const = 0;
    // Success shows only through Changed; the path in use does nothing at all.
    virtual void SetPath(WeaponPath path, Refused refused) = 0;
    virtual int32_t BagCapacity() const = 0;

    virtual void Equip(int32_t uid, EquipSlot slot, Refused refused) = 0;
    virtual void Unequip(EquipSlot slot, Refused refused) = 0;
    // done gets the materials gained.
    virtual void Salvage(std::vector<int32_t> uids, DoneWith<int64_t> done, Refused refused) = 0;
    virtual void Lock(int32_t uid, bool locked, Refused refused) = 0;
    virtual void EquipBest(Done done, Refused refused) = 0;
    // One count per attribute, in attribute order.
    virtual void AllocateStats(std::vector<int32_t> points, Refused refused) = 0;
    // -1 turns automatic salvage off.
    virtual void SetAutoSalvage(int32_t upTo, Refused refused) = 0;
    virtual void SetLoadout(WeaponPath path, std::vector<std::string> skills, Refused refused) = 0;
    virtual void SetSkillRule(std::string skill, Core::Combat::AutoRuleKind kind, int32_t arg,
                              Refused refused) = 0;
    virtual void AddPassive(std::string node, Refused refused) = 0;
    virtual void ResetPassives(WeaponPath path, Refused refused) = 0;
    // done gets whether the roll succeeded; a failed roll is still a success of the request.
    virtual void UpgradeItem(int32_t uid, DoneWith<bool> done, Refused refused) = 0;
    virtual void TransferUpgrade(int32_t from, int32_t to, Done done, Refused refused) = 0;
    virtual void BrewElixir(std::string elixir, int32_t count, Done done, Refused refused) = 0;
    virtual void Transmute(int32_t uid, int32_t affix, Done done, Refused refused) = 0;
    // choice 0 keeps the present trait; n takes the n-th offer.
    virtual void PickTransmute(int32_t uid, int32_t choice, Done done, Refused refused) = 0;

    virtual bool ChestUnlocked() const = 0;
    // What a claim would pay now.
    virtual Core::Game::ChestContents PeekChest() const = 0;
    virtual int32_t FastLootLeft() const = 0;
    virtual int64_t FastLootResetMs() const = 0;
    virtual void ClaimChest(bool fast, DoneWith<ChestReward> done, Refused refused) = 0;

    // canSpeedUp is set in every case: the stage was cleared before.
    virtual bool CanStart(int32_t stage, bool& canSpeedUp) const = 0;

    virtual bool RiftUnlocked() const = 0;
    virtual Core::Combat::RiftDef RiftToday() const = 0;
    virtual int64_t RiftResetMs() const = 0;
    virtual std::optional<Core::Net::RiftStatusMsg> RiftStatus() const = 0;
    virtual void PeekRift(DoneWith<Core::Net::RiftStatusMsg> done, Refused refused) = 0;

    virtual bool QuestsUnlocked() const = 0;
    // Unix milliseconds over 86,400,000.
    virtual int32_t Today() const = 0;
    virtual int64_t QuestsResetMs() const = 0;
    virtual void ClaimQuest(std::string id, DoneWith<ChestReward> done, Refused refused) = 0;
    virtual void RerollQuest(std::string id, Done done, Refused refused) = 0;

    // Outfits held; free outfits count as owned whether listed or not.
    virtual std::vector<std::string> Outfits() const = 0;
    virtual int64_t Diamonds() const = 0;
    virtual bool ShopOpen() const = 0;
    virtual void SetOutfit(std::string outfit, std::vector<int32_t> colors, Done done, Refused refused) = 0;
    virtual void BuyOutfit(std::string outfit, Done done, Refused refused) = 0;
};

// Calls a callback that may be null, from a copy, so that the call may replace the original.
template <class F, class... A>
void Call(const F& f, A&&... args) {
    if (f) {
        F copy = f;
        copy(std::forward<A>(args)...);
    }
}

} // namespace Taluma::Game::Service
