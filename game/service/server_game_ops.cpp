// ServerGame's game operations and queries: one request per change, the reply taken whole.
#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/rift.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/market.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/quests.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "core/text/loc.h"
#include "game/service/server_game.h"

namespace Taluma::Game::Service {

namespace Loc = Core::Texts::Loc;
namespace IdleChest = Core::Game::IdleChest;
using namespace Core::Net;

namespace {

using SayFn = std::string (*)(ErrorCode);

// Turns a caller's refusal callback into an error handler that puts the code into words with say.
// Callers pass a copy of refused when their success handler needs it too, for a reply whose
// character can't be used.
std::function<void(ErrorCode)> Refuse(Refused refused, SayFn say = Refusals::Say) {
    return [refused = std::move(refused), say](ErrorCode code) { Call(refused, say(code)); };
}

} // namespace

// Sends a change and holds back done until the character in the reply has been taken, so done can
// read the new state from the service. Nothing is altered locally before the reply; a refused
// change leaves the held character as it was.
template <class R>
void ServerGame::Edit(R request, Done done, Refused refused) {
    _net.Ask<CharacterMsg>(
        std::move(request),
        [alive = Alive(), this, done, refused](CharacterMsg& reply) {
            // The handler holds a bare this, so the weak pointer must be checked before any member
            // is touched. A reply to a service that is gone is dropped without a callback.
            if (!alive.lock())
                return;
            // Take alone would accept a missing character, but an edit's reply must carry one, so
            // its absence is tested first and refused like an unusable character.
            if (!reply.Character || !Take(std::move(reply.Character), reply.Premium)) {
                Call(refused, Say(ErrorCode::BadRequest));
                return;
            }
            Call(done);
        },
        Refuse(refused));
}

Core::Combat::HeroSetup ServerGame::Hero() {
    return _character ? Core::Combat::HeroBuilder::From(*_character) : Core::Combat::HeroSetup{};
}

// The path isn't stored here; it is read from the held character, with Firearm as the answer
// before there is one.
WeaponPath ServerGame::Path() const {
    return _character ? Core::Game::Mastery::Held(*_character) : WeaponPath::Firearm;
}

// Picks the weapon by level first and rarity second. The pointer leads into the held character's
// inventory, so use it at once and don't keep it across a reply, which replaces the character.
const Core::Items::ItemState* ServerGame::BestWeapon(WeaponPath path) const {
    if (!_character)
        return nullptr;
    const Core::Items::ItemState* best = nullptr;
    for (const auto& item : _character->Inventory) {
        const auto* base = Core::Items::ItemDB::Get(item.Base);
        // Items whose base isn't in the database are skipped, and so are weapons above the
        // character's level. HasPath is therefore false for a path whose only weapons are still
        // too high.
        if (!base || base->Kind != Core::Items::ItemKind::Weapon ||
            base->Path != static_cast<int32_t>(path) || item.Level > _character->Level)
            continue;
        // A level 12 weapon of rarity 1 beats a level 10 one of rarity 3; between two of level 12
        // the rarer wins. On a full tie the first in the inventory stays.
        if (!best || item.Level > best->Level || (item.Level == best->Level && item.Rarity > best->Rarity))
            best = &item;
    }
    return best;
}

bool ServerGame::HasPath(WeaponPath path) const {
    return BestWeapon(path) != nullptr;
}

// There is no request for a path: changing it means equipping the best usable weapon of that path.
void ServerGame::SetPath(WeaponPath path, Refused refused) {
    // Already on this path, so nothing is sent and refused isn't called. Without a character this
    // is also the outcome for Firearm, since Path falls back to it.
    if (path == Path())
        return;
    const auto* weapon = BestWeapon(path);
    // Refused on the spot without asking the server, with words that depend on the path.
    if (!weapon) {
        if (path == WeaponPath::Sabre)
            Call(refused, std::string(Loc::T("Nie masz jeszcze szabli. Wypadnie z łupu.")));
        else if (path == WeaponPath::Blades)
            Call(refused, std::string(Loc::T("Nie masz jeszcze brzytwy ani sztyletu. Wypadną z łupu.")));
        else
            Call(refused, std::string(Loc::T("Nie masz broni tej ścieżki.")));
        return;
    }
    Equip(weapon->Uid, EquipSlot::Weapon, std::move(refused));
}

int32_t ServerGame::BagCapacity() const {
    return Core::Items::Inventory::Capacity(_premium);
}

void ServerGame::Equip(int32_t uid, EquipSlot slot, Refused refused) {
    EquipMsg m;
    m.Uid = uid;
    m.Slot = slot;
    Edit(m, nullptr, std::move(refused));
}

void ServerGame::Unequip(EquipSlot slot, Refused refused) {
    UnequipMsg m;
    m.Slot = slot;
    Edit(m, nullptr, std::move(refused));
}

void ServerGame::Salvage(std::vector<int32_t> uids, DoneWith<int64_t> done, Refused refused) {
    SalvageMsg m;
    m.Uids.assign(uids.begin(), uids.end());
    // The difference from the materials at the time of asking, whatever came in between.
    const int64_t before = _character ? _character->Materials : 0;
    // Edit runs this after Take, so _character is the new one here: with 120 materials before and
    // 150 after, done gets 30.
    Edit(
        m,
        [alive = Alive(), this, done, before] {
            // Edit checked the service before Take, not after it, so the check is repeated before
            // the members are read.
            if (alive.lock())
                Call(done, _character->Materials - before);
        },
        std::move(refused));
}

void ServerGame::Lock(int32_t uid, bool locked, Refused refused) {
    LockItemMsg m;
    m.Uid = uid;
    m.Locked = locked;
    Edit(m, nullptr, std::move(refused));
}

// The server makes the choice; BestWeapon plays no part in it.
void ServerGame::EquipBest(Done done, Refused refused) {
    Edit(EquipBestMsg{}, std::move(done), std::move(refused));
}

void ServerGame::AllocateStats(std::vector<int32_t> points, Refused refused) {
    AllocateStatsMsg m;
    m.Points.assign(points.begin(), points.end());
    Edit(m, nullptr, std::move(refused));
}

void ServerGame::SetAutoSalvage(int32_t upTo, Refused refused) {
    SetAutoSalvageMsg m;
    m.UpTo = upTo;
    Edit(m, nullptr, std::move(refused));
}

void ServerGame::SetLoadout(WeaponPath path, std::vector<std::string> skills, Refused refused) {
    SetLoadoutMsg m;
    m.Path = path;
    m.Skills.assign(skills.begin(), skills.end());
    Edit(m, nullptr, std::move(refused));
}

void ServerGame::SetSkillRule(std::string skill, Core::Combat::AutoRuleKind kind, int32_t arg,
                              Refused refused) {
    SetSkillRuleMsg m;
    m.Skill = std::move(skill);
    m.Kind = kind;
    m.Arg = arg;
    Edit(m, nullptr, std::move(refused));
}

void ServerGame::AddPassive(std::string node, Refused refused) {
    AddPassiveMsg m;
    m.Node = std::move(node);
    Edit(m, nullptr, std::move(refused));
}

void ServerGame::ResetPassives(WeaponPath path, Refused refused) {
    ResetPassivesMsg m;
    m.Path = path;
    Edit(m, nullptr, std::move(refused));
}

// An upgrade that fails its roll is still an answered request: it reaches done with false and its
// character is taken too. refused is only for an error code or an unusable character.
void ServerGame::UpgradeItem(int32_t uid, DoneWith<bool> done, Refused refused) {
    UpgradeItemMsg m;
    m.Uid = uid;
    _net.Ask<UpgradeResultMsg>(
        m,
        [alive = Alive(), this, done, refused](UpgradeResultMsg& reply) {
            if (!alive.lock())
                return;
            if (!Take(std::move(reply.Character))) {
                Call(refused, Say(ErrorCode::BadRequest));
                return;
            }
            Call(done, reply.Success);
        },
        Refuse(refused));
}

void ServerGame::TransferUpgrade(int32_t from, int32_t to, Done done, Refused refused) {
    TransferUpgradeMsg m;
    m.From = from;
    m.To = to;
    Edit(m, std::move(done), std::move(refused));
}

void ServerGame::BrewElixir(std::string elixir, int32_t count, Done done, Refused refused) {
    BrewElixirMsg m;
    m.Elixir = std::move(elixir);
    m.Count = count;
    Edit(m, std::move(done), std::move(refused));
}

void ServerGame::Transmute(int32_t uid, int32_t affix, Done done, Refused refused) {
    TransmuteMsg m;
    m.Uid = uid;
    m.Affix = affix;
    Edit(m, std::move(done), std::move(refused));
}

void ServerGame::PickTransmute(int32_t uid, int32_t choice, Done done, Refused refused) {
    PickTransmuteMsg m;
    m.Uid = uid;
    m.Choice = choice;
    Edit(m, std::move(done), std::move(refused));
}

bool ServerGame::ChestUnlocked() const {
    return _character && IdleChest::Unlocked(*_character);
}

// Worked out locally from the held character and the server's clock, so it can be called often
// without a request. Without a character the contents are empty.
Core::Game::ChestContents ServerGame::PeekChest() const {
    return _character ? IdleChest::Peek(*_character, ServerNowMs(), _premium) : Core::Game::ChestContents{};
}

int32_t ServerGame::FastLootLeft() const {
    return _character ? IdleChest::FastLootLeft(*_character, ServerNowMs(), _premium) : 0;
}

// Needs no character, only the server's clock, so the device's own clock doesn't shift the reset.
// The rift and quest resets return this same value.
int64_t ServerGame::FastLootResetMs() const {
    return IdleChest::MsToNextDay(ServerNowMs());
}

// The day number on the server's clock; RiftToday uses it to choose the rift.
int32_t ServerGame::Today() const {
    return IdleChest::DayOf(ServerNowMs());
}

// Call it only after Take has accepted the same reply: the reply gives the mastery gained, but the
// total comes from the held character, and an old one would give wrong totals and unlocks.
template <class M>
ChestReward ServerGame::Reward(const M& reply) const {
    ChestReward r;
    r.Contents = reply.Reward;
    r.Items.assign(reply.Items.begin(), reply.Items.end());
    r.Salvaged = reply.Salvaged;
    r.LevelsGained = reply.LevelsGained;
    r.MasteryPath = reply.MasteryPath;
    r.Mastery = _character ? Core::Game::Mastery::Of(*_character, reply.MasteryPath) : 0;
    r.MasteryGained = reply.MasteryGained;
    // The total before the claim is the new total less the gain: with 1050 now and 100 gained, the
    // unlocks are looked for between 950 and 1050.
    r.Unlocked = ChestReward::UnlockedBetween(reply.MasteryPath, r.Mastery - reply.MasteryGained, r.Mastery);
    return r;
}

void ServerGame::ClaimChest(bool fast, DoneWith<ChestReward> done, Refused refused) {
    // One handler serves both kinds of claim, since they differ only in the request and share the
    // reply type. It is copied into whichever request is sent.
    auto ok = [alive = Alive(), this, done, refused](ChestRewardMsg& reply) {
        if (!alive.lock())
            return;
        // The character is taken before done is looked at, so a claim without a listener still
        // updates the state.
        if (!Take(reply.Character)) {
            Call(refused, Say(ErrorCode::BadRequest));
            return;
        }
        if (!done)
            return;
        ChestReward r = Reward(reply);
        // Reward fills only what chest and quest replies share; what is particular to one kind is
        // added by its caller.
        r.Fast = reply.Fast;
        Call(done, r);
    };
    if (fast)
        _net.Ask<ChestRewardMsg>(ChestFastLootMsg{}, ok, Refuse(refused));
    else
        _net.Ask<ChestRewardMsg>(ChestClaimMsg{}, ok, Refuse(refused));
}

// Both answers come from the held character, and canSpeedUp is set on every path. A stage that is
// open but not yet cleared returns true with canSpeedUp false.
bool ServerGame::CanStart(int32_t stage, bool& canSpeedUp) const {
    if (!_character) {
        canSpeedUp = false;
        return false;
    }
    canSpeedUp = Core::Combat::Campaign::IsCleared(*_character, stage);
    return Core::Combat::Campaign::IsOpen(*_character, stage);
}

bool ServerGame::RiftUnlocked() const {
    return _character && Core::Combat::Rift::Unlocked(*_character);
}

// Without a character the day's rift is still given, built from the day and fixed arguments in
// place of the character.
Core::Combat::RiftDef ServerGame::RiftToday() const {
    return _character ? Core::Combat::Rift::Of(*_character, Today()) : Core::Combat::Rift::Of(Today(), 0, 1);
}

void ServerGame::PeekRift(DoneWith<RiftStatusMsg> done, Refused refused) {
    _net.Ask<RiftStatusMsg>(
        RiftPeekMsg{},
        [alive = Alive(), this, done](RiftStatusMsg& reply) {
            if (!alive.lock())
                return;
            // Passed on before done runs, so the service has the status by the time the caller
            // reacts. There is no character in this reply to reject, so refused is needed only for
            // error codes.
            TakeRift(reply);
            Call(done, reply);
        },
        Refuse(refused, Refusals::SayRift));
}

bool ServerGame::QuestsUnlocked() const {
    return _character && Core::Game::Quests::Unlocked(*_character);
}

// Follows the same order as ClaimChest, but every refusal, even that of an unusable character, is
// put in the quests' words.
void ServerGame::ClaimQuest(std::string id, DoneWith<ChestReward> done, Refused refused) {
    QuestClaimMsg m;
    m.Id = std::move(id);
    _net.Ask<QuestRewardMsg>(
        m,
        [alive = Alive(), this, done, refused](QuestRewardMsg& reply) {
            if (!alive.lock())
                return;
            if (!Take(reply.Character)) {
                Call(refused, Refusals::SayQuest(ErrorCode::BadRequest));
                return;
            }
            if (!done)
                return;
            ChestReward r = Reward(reply);
            r.Quest = reply.Id.str();
            r.Casket = reply.Casket;
            Call(done, r);
        },
        Refuse(refused, Refusals::SayQuest));
}

// Does the same as Edit but isn't sent through it, because Edit words its refusals with the
// general Say and this one needs SayQuest.
void ServerGame::RerollQuest(std::string id, Done done, Refused refused) {
    QuestRerollMsg m;
    m.Id = std::move(id);
    _net.Ask<CharacterMsg>(
        m,
        [alive = Alive(), this, done, refused](CharacterMsg& reply) {
            if (!alive.lock())
                return;
            if (!reply.Character || !Take(std::move(reply.Character), reply.Premium)) {
                Call(refused, Refusals::SayQuest(ErrorCode::BadRequest));
                return;
            }
            Call(done);
        },
        Refuse(refused, Refusals::SayQuest));
}

// The ids come from a set, so the list is sorted and without duplicates, not in the order of
// purchase.
std::vector<std::string> ServerGame::Outfits() const {
    return {_outfits.begin(), _outfits.end()};
}

void ServerGame::SetOutfit(std::string outfit, std::vector<int32_t> colors, Done done, Refused refused) {
    SetOutfitMsg m;
    m.Outfit = std::move(outfit);
    m.Colors.assign(colors.begin(), colors.end());
    Edit(m, std::move(done), std::move(refused));
}

// The reply is a wardrobe, not a character, so it can't go through Edit. Wearing the outfit is a
// separate request, SetOutfit.
void ServerGame::BuyOutfit(std::string outfit, Done done, Refused refused) {
    BuyOutfitMsg m;
    m.Outfit = std::move(outfit);
    _net.Ask<WardrobeMsg>(
        m,
        [alive = Alive(), this, done](WardrobeMsg& reply) {
            if (!alive.lock())
                return;
            TakeWardrobe(reply);
            Call(done);
        },
        Refuse(refused));
}

// The wardrobe replaces the old one whole: an outfit missing from the message is no longer owned
// here.
void ServerGame::TakeWardrobe(const WardrobeMsg& wardrobe) {
    _outfits.clear();
    for (const auto& id : wardrobe.Outfits)
        _outfits.insert(id.str());
    _diamonds = wardrobe.Diamonds;
    // Raised last, so listeners that read Outfits and Diamonds find both already new.
    Changed.Raise();
}

bool ServerGame::MarketUnlocked() const {
    return _character && Core::Game::Market::Unlocked(*_character);
}

} // namespace Taluma::Game::Service
