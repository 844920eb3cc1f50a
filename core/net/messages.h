// Every protocol message, and the one list from which the wire numbers them.
#pragma once

#include "core/net/account_messages.h"
#include "core/net/combat_messages.h"
#include "core/net/edit_messages.h"
#include "core/net/market_messages.h"
#include "core/net/reward_messages.h"
#include "core/net/session_messages.h"

namespace Taluma::Core::Net {

template <class... M>
struct MessageList {};

// Order here does not matter: the wire numbers the messages by name. A message missing from
// this list cannot be sent.
using AllMessages =
    MessageList<HelloMsg, WelcomeMsg, KickedMsg, PingMsg, PongMsg, ErrorMsg, RegisterMsg, LoginMsg, ResumeMsg,
                GoogleSignInMsg, AuthOkMsg, DeleteAccountMsg, AccountDeletedMsg, CreateCharacterMsg,
                CharacterCreatedMsg, EnterWorldMsg, LeaveWorldMsg, DeleteCharacterMsg, CharactersMsg,
                CharacterMsg, EquipMsg, UnequipMsg, EquipBestMsg, SalvageMsg, LockItemMsg, AllocateStatsMsg,
                SetAutoSalvageMsg, SetLoadoutMsg, SetSkillRuleMsg, AddPassiveMsg, ResetPassivesMsg,
                UpgradeItemMsg, UpgradeResultMsg, TransferUpgradeMsg, BrewElixirMsg, TransmuteMsg,
                PickTransmuteMsg, QuestRerollMsg, SetOutfitMsg, BuyOutfitMsg, WardrobeMsg, ChestClaimMsg,
                ChestFastLootMsg, ChestPeekMsg, ChestStatusMsg, ChestRewardMsg, QuestClaimMsg, QuestRewardMsg,
                StartStageMsg, StartRiftMsg, CombatStartMsg, CombatCommandMsg, CombatEventsMsg,
                LeaveCombatMsg, RiftPeekMsg, RiftStatusMsg, CombatEndMsg, MarketOpenMsg, ListItemMsg,
                WithdrawListingMsg, RepriceListingMsg, MarketStatusMsg, MarketSearchMsg, MarketPageMsg,
                BuyListingMsg, MarketBoughtMsg, MarketPriceCheckMsg, MarketPricesMsg, MarketSoldMsg>;

} // namespace Taluma::Core::Net
