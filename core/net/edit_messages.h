// Edits of the character in play: gear, stats, skills, passives, forge, alchemy and outfits.
// Each is answered by the whole character unless named otherwise.
#pragma once

#include "core/net/net_message.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Net {

struct EquipMsg : Request {
    Items::EquipSlot Slot = Items::EquipSlot::Weapon;
    int32_t Uid = 0;

    TALUMA_WIRE(EquipMsg, "Taluma.Core.Net", Slot, Uid)
};

// Names the slot, not the item: a slot pins one worn uid, as Inventory::WornUid looks it up from
// the slot.
struct UnequipMsg : Request {
    Items::EquipSlot Slot = Items::EquipSlot::Weapon;

    TALUMA_WIRE(UnequipMsg, "Taluma.Core.Net", Slot)
};

// Carries no slot or uid, so the receiver makes the choice and the sender learns it from the
// character in the reply.
struct EquipBestMsg : Request {
    TALUMA_WIRE(EquipBestMsg, "Taluma.Core.Net")
};

struct SalvageMsg : Request {
    // One request can name several items, so a bulk salvage gets one reply. Left unset it is an
    // empty list.
    List<int32_t> Uids = List<int32_t>::Empty();

    TALUMA_WIRE(SalvageMsg, "Taluma.Core.Net", Uids)
};

struct LockItemMsg : Request {
    // The wanted state, not a toggle: the sender flips it itself, so true then false locks and
    // unlocks, while true twice asks for the same state.
    bool Locked = false;
    int32_t Uid = 0;

    TALUMA_WIRE(LockItemMsg, "Taluma.Core.Net", Locked, Uid)
};

// Points to add per attribute.
struct AllocateStatsMsg : Request {
    Array<int32_t> Points;

    TALUMA_WIRE(AllocateStatsMsg, "Taluma.Core.Net", Points)
};

// The highest rarity salvaged on its own.
struct SetAutoSalvageMsg : Request {
    // A plain number rather than Items::Rarity, so the type also admits values that name no
    // rarity.
    int32_t UpTo = 0;

    TALUMA_WIRE(SetAutoSalvageMsg, "Taluma.Core.Net", UpTo)
};

struct SetLoadoutMsg : Request {
    // Unset means Sabre, while CreateCharacterMsg defaults to Firearm, so set the path explicitly
    // for a hero made with the defaults.
    Items::WeaponPath Path = Items::WeaponPath::Sabre;
    Array<Core::Text> Skills;

    TALUMA_WIRE(SetLoadoutMsg, "Taluma.Core.Net", Path, Skills)
};

struct SetSkillRuleMsg : Request {
    int32_t Arg = 0;
    Combat::AutoRuleKind Kind = Combat::AutoRuleKind::Smart;
    Core::Text Skill;

    TALUMA_WIRE(SetSkillRuleMsg, "Taluma.Core.Net", Arg, Kind, Skill)
};

struct AddPassiveMsg : Request {
    Core::Text Node;

    TALUMA_WIRE(AddPassiveMsg, "Taluma.Core.Net", Node)
};

struct ResetPassivesMsg : Request {
    Items::WeaponPath Path = Items::WeaponPath::Sabre;

    TALUMA_WIRE(ResetPassivesMsg, "Taluma.Core.Net", Path)
};

// Answered by UpgradeResultMsg.
struct UpgradeItemMsg : Request {
    int32_t Uid = 0;

    TALUMA_WIRE(UpgradeItemMsg, "Taluma.Core.Net", Uid)
};

// Brings the character along with the outcome, so the sender needs no separate CharacterMsg. The
// character is optional, so check it before use.
struct UpgradeResultMsg : Reply {
    std::optional<Game::CharacterState> Character;
    int32_t Fails = 0;
    bool Success = false;
    int32_t Upgrade = 0;

    TALUMA_WIRE(UpgradeResultMsg, "Taluma.Core.Net", Character, Fails, Success, Upgrade)
};

// Item uids.
struct TransferUpgradeMsg : Request {
    // Both ends are int32_t uids, so swapping them still compiles and turns the transfer around.
    int32_t From = 0;
    int32_t To = 0;

    TALUMA_WIRE(TransferUpgradeMsg, "Taluma.Core.Net", From, To)
};

struct BrewElixirMsg : Request {
    int32_t Count = 0;
    Core::Text Elixir;

    TALUMA_WIRE(BrewElixirMsg, "Taluma.Core.Net", Count, Elixir)
};

struct TransmuteMsg : Request {
    int32_t Affix = 0;
    int32_t Uid = 0;

    TALUMA_WIRE(TransmuteMsg, "Taluma.Core.Net", Affix, Uid)
};

struct PickTransmuteMsg : Request {
    int32_t Choice = 0;
    // The item is named again, since nothing in this message refers back to a TransmuteMsg.
    int32_t Uid = 0;

    TALUMA_WIRE(PickTransmuteMsg, "Taluma.Core.Net", Choice, Uid)
};

struct QuestRerollMsg : Request {
    Core::Text Id;

    TALUMA_WIRE(QuestRerollMsg, "Taluma.Core.Net", Id)
};

struct SetOutfitMsg : Request {
    Array<int32_t> Colors;
    Core::Text Outfit;

    TALUMA_WIRE(SetOutfitMsg, "Taluma.Core.Net", Colors, Outfit)
};

// Answered by WardrobeMsg.
struct BuyOutfitMsg : Request {
    // No price travels with the request, unlike BuyListingMsg, which carries the one the buyer
    // saw.
    Core::Text Outfit;

    TALUMA_WIRE(BuyOutfitMsg, "Taluma.Core.Net", Outfit)
};

// The account's outfits; also sent unasked.
struct WardrobeMsg : Reply {
    int64_t Diamonds = 0;
    List<Core::Text> Outfits = List<Core::Text>::Empty();

    TALUMA_WIRE(WardrobeMsg, "Taluma.Core.Net", Diamonds, Outfits)
};

} // namespace Taluma::Core::Net
