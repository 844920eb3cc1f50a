// Character edits and the idle chest: one rule of the core each, then the whole character.
#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/loadout.h"
#include "core/rules/game/alchemy.h"
#include "core/rules/game/chronicle.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/mastery.h"
#include "core/rules/game/outfit_db.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/game/quests.h"
#include "core/rules/game/transmutation.h"
#include "core/rules/items/forge.h"
#include "core/rules/items/gear_choice.h"
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "core/rules/items/loot.h"
#include "core/rules/numbers.h"
#include "server/connection.h"

namespace Taluma::Server {

using namespace Core::Net;
using Core::Game::CharacterState;
namespace Inv = Core::Items::Inventory;
namespace Game = Core::Game;

// The handlers in this file change a copy of the character and pass it here, where the store takes
// it before the connection does. If saving or committing throws, c.Character still holds the old
// state and Answer replies ServerBusy. The copy is moved away, so replies are built from
// c.Character afterwards and not from the caller's variable.
void GameServer::Commit(Conn& c, CharacterState next) {
    Storage::Transaction tx(*_store);
    _store->SaveCharacter(next);
    tx.Commit();
    c.Character = std::move(next);
}

// Sends the whole character, not a difference, so it belongs after Commit. Premium is passed in
// because it lives on the account and not on the character.
void GameServer::ReplyCharacter(Conn& c, int32_t requestId, bool premium) {
    CharacterMsg m;
    m.RequestId = requestId;
    m.Character = c.Character;
    m.Premium = premium;
    m.ServerTimeMs = Now();
    Send(c, m);
}

// The total is cut to a whole number, so 12.9 counts as 12.
int32_t GameServer::Luck(const CharacterState& c) {
    return Core::Num::TruncInt(Core::Combat::HeroBuilder::StatTotal(c, Core::Items::Stat::Luck));
}

// Two lookups can come up empty: no weapon is worn, or its base is not in the item table. Both
// give -1, which callers hand to the loot code in place of a path.
int32_t GameServer::HeldPath(const CharacterState& c) {
    const auto* weapon = Inv::Worn(c, Core::Items::EquipSlot::Weapon);
    const auto* base = weapon ? Core::Items::ItemDB::Get(weapon->Base.str()) : nullptr;
    return base ? base->Path : -1;
}

std::vector<Core::Items::ItemState> GameServer::Drop(CharacterState& c,
                                                     std::vector<Core::Items::ItemState> drops, bool premium,
                                                     int64_t& salvaged) {
    // The chronicle has to see the full list first, because the next line moves it into the
    // inventory.
    Game::Chronicle::Found(c, drops);
    return Inv::Add(c, std::move(drops), premium, salvaged);
}

// Changes only the account object it is given. The caller must save it; Settle does so in the same
// transaction as the character.
std::vector<std::string> GameServer::EarnOutfits(Account& a, const CharacterState& ch) {
    auto fresh = Game::OutfitDB::Missing(ch, a.Outfits);
    for (const auto& o : fresh)
        a.Outfits.push_back(o);
    return fresh;
}

ErrorCode GameServer::Edit(Conn& c, const Request& m) {
    // The rules work on this copy, so a refused edit leaves the connection's character untouched
    // and also discards the quest draw made below. Answer has already made sure that a character
    // is present and that no fight is running.
    CharacterState next = *c.Character;
    const auto account = AccountOf(c);
    if (!account)
        return ErrorCode::NotLoggedIn;
    // The day's draw reads the state, so it comes before the change.
    const int32_t day = Today();
    Game::Quests::Ensure(next, day);
    // This answer stands when the request matches no branch below.
    ErrorCode code = ErrorCode::BadRequest;
    if (auto* x = dynamic_cast<const EquipMsg*>(&m)) {
        code = Inv::Equip(next, x->Uid, x->Slot);
    } else if (auto* x = dynamic_cast<const UnequipMsg*>(&m)) {
        code = Inv::Unequip(next, x->Slot);
    } else if (auto* x = dynamic_cast<const SalvageMsg*>(&m)) {
        int64_t got = 0;
        code = Inv::Salvage(next, std::vector<int32_t>(x->Uids.begin(), x->Uids.end()), got);
    } else if (auto* x = dynamic_cast<const LockItemMsg*>(&m)) {
        code = Inv::SetLocked(next, x->Uid, x->Locked);
    } else if (auto* x = dynamic_cast<const AllocateStatsMsg*>(&m)) {
        code = Core::Combat::Stats::Allocate(next, x->Points);
    } else if (auto* x = dynamic_cast<const SetAutoSalvageMsg*>(&m)) {
        code = Inv::SetAutoSalvage(next, x->UpTo);
    } else if (auto* x = dynamic_cast<const SetLoadoutMsg*>(&m)) {
        code = Core::Combat::Loadout::Set(next, x->Path, x->Skills);
    } else if (auto* x = dynamic_cast<const SetSkillRuleMsg*>(&m)) {
        code = Core::Combat::AutoRules::Set(next, x->Skill.str(), x->Kind, x->Arg);
    } else if (auto* x = dynamic_cast<const AddPassiveMsg*>(&m)) {
        code = Game::PassiveDB::Add(next, x->Node.str());
    } else if (auto* x = dynamic_cast<const ResetPassivesMsg*>(&m)) {
        code = Game::PassiveDB::Reset(next, x->Path);
    } else if (auto* x = dynamic_cast<const TransferUpgradeMsg*>(&m)) {
        code = Core::Items::Forge::Transfer(next, x->From, x->To);
    } else if (auto* x = dynamic_cast<const BrewElixirMsg*>(&m)) {
        code = Game::Alchemy::Brew(next, x->Elixir.str(), x->Count);
    } else if (auto* x = dynamic_cast<const TransmuteMsg*>(&m)) {
        code = Game::Transmutation::Transmute(next, x->Uid, x->Affix, _rng);
    } else if (auto* x = dynamic_cast<const PickTransmuteMsg*>(&m)) {
        code = Game::Transmutation::Pick(next, x->Uid, x->Choice);
    } else if (auto* x = dynamic_cast<const SetOutfitMsg*>(&m)) {
        // Owned outfits belong to the account, so they are passed next to the character that will
        // wear one.
        code = Game::OutfitDB::Wear(next, x->Outfit.str(), x->Colors, account->Outfits);
    } else if (dynamic_cast<const EquipBestMsg*>(&m)) {
        // An empty result is reported as a refusal, so nothing is saved when no item changes.
        code = Core::Items::Gear::EquipBest(next).empty() ? ErrorCode::NothingBetter : ErrorCode::None;
    } else if (auto* x = dynamic_cast<const QuestRerollMsg*>(&m)) {
        // The reroll uses the same day as the Ensure call above, even if midnight passes in
        // between.
        code = Game::Quests::Reroll(next, day, x->Id.str());
    } else if (auto* x = dynamic_cast<const UpgradeItemMsg*>(&m)) {
        // An upgrade has its own reply and therefore leaves the chain early. A failed roll is not
        // an error: with code None and success false the attempt is still recorded, committed and
        // answered.
        bool success = false;
        code = Core::Items::Forge::Upgrade(next, x->Uid, _rng, success);
        if (code != ErrorCode::None)
            return code;
        Game::Chronicle::Upgrade(next, success);
        Game::Quests::RecordUpgrade(next, day);
        Commit(c, std::move(next));
        UpgradeResultMsg r;
        r.RequestId = m.RequestId;
        r.Character = c.Character;
        r.Success = success;
        // Looked up in the committed character, since next has been moved from. If the item is not
        // found, the reply's level and fail count keep their defaults.
        if (const auto* item = Inv::Find(*c.Character, x->Uid)) {
            r.Upgrade = item->Upgrade;
            r.Fails = item->UpgradeFails;
        }
        Send(c, r);
        return ErrorCode::None;
    }
    if (code != ErrorCode::None)
        return code;
    Commit(c, std::move(next));
    ReplyCharacter(c, m.RequestId, account->Premium);
    return ErrorCode::None;
}

// One reading of the clock serves the contents, the fast loot left and the reported server time,
// so the three agree. RequestId is left for a caller that sends this as a reply of its own.
ChestStatusMsg GameServer::ChestStatus(const CharacterState& ch, bool premium) {
    const int64_t now = Now();
    ChestStatusMsg status;
    status.CapMinutes = Game::IdleChest::Cap(premium);
    status.Contents = Game::IdleChest::Peek(ch, now, premium);
    status.FastLootLeft = Game::IdleChest::FastLootLeft(ch, now, premium);
    status.ServerTimeMs = now;
    return status;
}

// Changes and stores nothing, which is why Answer lets it through during a fight.
ErrorCode GameServer::PeekChest(Conn& c, int32_t requestId) {
    const auto account = AccountOf(c);
    if (!account)
        return ErrorCode::NotLoggedIn;
    if (!Game::IdleChest::Unlocked(*c.Character))
        return ErrorCode::ChestLocked;
    auto status = ChestStatus(*c.Character, account->Premium);
    status.RequestId = requestId;
    Send(c, status);
    return ErrorCode::None;
}

// Serves both the normal claim and fast loot. Everything is worked out on a copy and committed
// once, so the payout, the drops and the chronicle entries are stored together or not at all.
ErrorCode GameServer::Chest(Conn& c, int32_t requestId, bool fast) {
    const auto account = AccountOf(c);
    if (!account)
        return ErrorCode::NotLoggedIn;
    CharacterState next = *c.Character;
    if (!Game::IdleChest::Unlocked(next))
        return ErrorCode::ChestLocked;
    const bool premium = account->Premium;
    // Read once, so the quest day and the chest's reckoning refer to the same moment.
    const int64_t now = Now();
    // Level and mastery are noted before the payout because the reply reports gains: going from
    // level 9 to 11 is sent as 2.
    const int levelBefore = next.Level;
    Game::Quests::Ensure(next, Game::IdleChest::DayOf(now));
    // The path is fixed here so that mastery before and after is measured on the same one.
    const auto path = Game::Mastery::Held(next);
    const int masteryBefore = Game::Mastery::Of(next, path);
    const auto got = fast ? Game::IdleChest::FastLoot(next, now, premium, LevelCap)
                          : Game::IdleChest::Claim(next, now, premium, LevelCap);
    // No result means nothing was paid, and the copy is dropped unsaved.
    if (!got)
        return fast ? ErrorCode::DailyLimitReached : ErrorCode::NothingToClaim;
    Game::Chronicle::Chest(next, fast);
    const int32_t luck = Luck(next);
    auto drops = Core::Items::Loot::ChestDrops(_rng, got->Minutes, next.HighestStage, luck, HeldPath(next));
    int64_t salvaged = 0;
    // Must run before Earned below, because it fills in the salvaged amount recorded there.
    auto kept = Drop(next, std::move(drops), premium, salvaged);
    Game::Chronicle::Earned(next, got->Xp, got->Gold, salvaged);
    Commit(c, std::move(next));
    ChestRewardMsg r;
    r.RequestId = requestId;
    r.Character = c.Character;
    r.Fast = fast;
    r.Items = kept;
    r.LevelsGained = c.Character->Level - levelBefore;
    r.MasteryPath = path;
    r.MasteryGained = Game::Mastery::Of(*c.Character, path) - masteryBefore;
    r.Reward = *got;
    r.Salvaged = salvaged;
    // Taken after the commit, so it describes the chest as the claim left it.
    r.Status = ChestStatus(*c.Character, premium);
    Send(c, r);
    return ErrorCode::None;
}

ErrorCode GameServer::ClaimQuest(Conn& c, const QuestClaimMsg& m) {
    const auto account = AccountOf(c);
    if (!account)
        return ErrorCode::NotLoggedIn;
    CharacterState next = *c.Character;
    const int32_t day = Today();
    Game::Quests::Ensure(next, day);
    const bool premium = account->Premium;
    const int levelBefore = next.Level;
    const auto path = Game::Mastery::Held(next);
    const int masteryBefore = Game::Mastery::Of(next, path);
    // Claim reports twice, through its code and through this value; both are checked before
    // anything is paid out.
    std::optional<Game::QuestReward> reward;
    if (const auto code = Game::Quests::Claim(next, day, m.Id.str(), LevelCap, reward);
        code != ErrorCode::None)
        return code;
    if (!reward)
        return ErrorCode::NothingToClaim;
    Game::Chronicle::Quest(next, reward->Casket);
    // Stays empty for a quest without a casket. Drop is still called then, with an empty list.
    std::vector<Core::Items::ItemState> drops;
    if (reward->Casket) {
        const int32_t luck = Luck(next);
        drops.push_back(Game::Quests::CasketItem(_rng, next, luck));
    }
    int64_t salvaged = 0;
    auto kept = Drop(next, std::move(drops), premium, salvaged);
    Game::Chronicle::Earned(next, reward->Contents.Xp, reward->Contents.Gold, salvaged);
    // The claim, the casket's item and the chronicle entries are saved in this one step, so a
    // storage failure leaves the quest unclaimed on the connection.
    Commit(c, std::move(next));
    QuestRewardMsg r;
    r.RequestId = m.RequestId;
    r.Casket = reward->Casket;
    r.Character = c.Character;
    r.Id = m.Id;
    r.Items = kept;
    r.LevelsGained = c.Character->Level - levelBefore;
    r.MasteryPath = path;
    r.MasteryGained = Game::Mastery::Of(*c.Character, path) - masteryBefore;
    r.Reward = reward->Contents;
    r.Salvaged = salvaged;
    Send(c, r);
    return ErrorCode::None;
}

// Touches only the account, so it does not go through Commit and answers with the wardrobe instead
// of the character. The account is a local copy; if saving throws, the price and the new outfit
// vanish with it.
ErrorCode GameServer::BuyOutfit(Conn& c, const BuyOutfitMsg& m) {
    auto account = AccountOf(c);
    if (!account)
        return ErrorCode::NotLoggedIn;
    if (!_options.Shop)
        return ErrorCode::ShopClosed;
    // The subtraction below makes no check of its own and relies on this one for the balance.
    const auto code = Game::OutfitDB::CanBuy(m.Outfit.str(), account->Outfits, account->Diamonds);
    if (code != ErrorCode::None)
        return code;
    const auto* def = Game::OutfitDB::Get(m.Outfit.str());
    if (!def)
        return ErrorCode::BadRequest;
    account->Diamonds -= def->Price;
    account->Outfits.push_back(def->Id);
    Storage::Transaction tx(*_store);
    _store->SaveAccount(*account);
    tx.Commit();
    SendWardrobe(c, *account, m.RequestId);
    return ErrorCode::None;
}

} // namespace Taluma::Server
