// What a screen of the shell may reach: the skin and widget kit, the layers it builds into,
// the bound game service, the shell's clock, notices and sounds, and the hops to other screens.
// A screen never includes the shell's face or another screen's header: it goes through these.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/items/item_types.h"
#include "game/service/fight_records.h"
#include "game/service/game_service.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Engine::Ui {
class Node;
class UiTree;
} // namespace Taluma::Engine::Ui

namespace Taluma::Game::Service {
class ServerGame;
}

namespace Taluma::Game {
class CharacterAvatar;
class OutfitCatalog;
} // namespace Taluma::Game

namespace Taluma::Game::Shell {

using Engine::Ui::Node;
class ShellKit;

// The rectangles the screens build into, made by the frame in its build order.
struct ShellLayers {
    Node* Shell = nullptr;    // the shell's root: cards, gate, glass and coach go directly under it
    Node* Safe = nullptr;     // the safe-area layer: fixed controls and the full pages
    Node* MapLayer = nullptr; // tab pictures
    Node* CityLayer = nullptr;
    Node* CharLayer = nullptr;
    Node* MapHeader = nullptr;
    Node* MapActions = nullptr;
    Node* CityUi = nullptr; // the city pages live in here
    Node* CharUi = nullptr; // the bag, skills, tree and wardrobe pages live in here
    Node* ToastLayer = nullptr;
};

// How the item card was opened; each mode has its own buttons and texts.
enum class ItemCardMode {
    Own,       // a worn or bagged item of the character, by uid
    Gained,    // an item just gained (reward card, fight result); shown from its value
    OverFight, // a loot tile of the fight result, while the fight is still on screen
    Listing,   // a market offer
};

// What a market screen hands the card for an item that is not the player's: the lines shown
// under it, the primary button (word, the word that asks for the second tap, whether it looks
// enabled, the action) and the secondary one, and whether to compare it with the worn gear.
struct ForeignItem {
    std::string Lines;
    std::optional<std::string> Word;
    std::optional<std::string> Confirm;
    bool Enabled = false;
    std::function<void()> Act;
    std::optional<std::string> Word2;
    std::function<void()> Act2;
    bool Compare = false;
};

struct ItemCardRequest {
    ItemCardMode Mode = ItemCardMode::Own;
    int32_t Uid = 0;
    std::optional<Core::Items::ItemState> Item;       // Gained, OverFight
    std::optional<Core::Game::MarketListing> Listing; // Listing
    // For Own: the slot the card was opened from (a worn slot), or none for the bag.
    std::optional<Core::Items::EquipSlot> Slot;
    // Listing: the words and actions of the market for it.
    std::optional<ForeignItem> Foreign;
};

// The hops from one screen to another. The frame implements them; each lands on the screen
// that owns the target, which keeps its own state.
class INavigation {
public:
    virtual ~INavigation() = default;

    // Frame and map.
    virtual ShellTab Tab() const = 0;
    virtual void Open(ShellTab tab) = 0;
    virtual void ShowMap(int32_t stage) = 0;
    virtual void FocusStage(int32_t stage) = 0;
    virtual void StagePressed(int32_t stage) = 0; // the flow prepares that stage's fight
    virtual void RiftPressed() = 0;
    virtual void ShowRift() = 0;
    virtual void ShowQuests() = 0;
    virtual void ShowSettings() = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowChronicle() = 0;
    virtual void ShowAtlas(int32_t world) = 0; // the lore page of a region
    // The lore page closed: a welcome-back card held back behind it shows now on the Map tab.
    virtual void LorePageClosed() = 0;
    virtual void ChangeCharacterPressed() = 0;
    virtual void GoogleLinkPressed() = 0;
    virtual void DeleteAccountPressed() = 0;
    virtual void ShowDeleteAccount() = 0; // the account-deletion card

    // Reward claims (chest, fast loot, quests): one flag in flight, the top bar held still
    // from before the request until the reward card is taken.
    virtual bool ClaimInFlight() const = 0;
    virtual void HoldTop() = 0;
    virtual void ReleaseTop() = 0;
    virtual void ShowReward(const Service::ChestReward& reward) = 0;
    // The idle chest's claim, and the fast loot offered on the chest card (the welcome-back
    // card's rows lead there).
    virtual void ClaimChest() = 0;
    virtual void OfferFastLoot() = 0;
    virtual void SetClaimInFlight(bool /*on*/) {}
    // The fast-loot offer's button: takes the day's fast loot.
    virtual void ClaimFastLoot() {}
    // The reward card was taken: the flyers start from the origin and the top bar counts.
    virtual void TakeReward(const Service::ChestReward& /*reward*/) {}
    // Where the next quest reward's flyers start (the quest's card); null forgets it.
    virtual void SetRewardOrigin(Node* /*origin*/) {}
    // The chest panel's claimed state ends after delay seconds.
    virtual void EndChestClaim(double /*delay*/) {}
    // The coach: whether a page or card covers the tabs, whether one screen shows ("chest_card",
    // "bag", "stats", "smith"), what it points at ("chest", "next_node", "tab_character",
    // "tab_city", "bag_button", "bag_best", "stats_button", "smith_sign"; null when absent), and
    // whether it must stand aside (shell hidden, card over a fight, gate or busy glass up).
    virtual bool PagesShown() const { return false; }
    virtual bool Shown(std::string_view /*screen*/) const { return false; }
    virtual Node* CoachTarget(std::string_view /*key*/) const { return nullptr; }
    virtual bool CoachBlocked() const { return false; }
    // The two daily pages close each other.
    virtual void CloseQuests() {}
    virtual void CloseRift() {}

    // Hero screens.
    virtual void ShowItem(const ItemCardRequest& request) = 0;
    // New words and button state for the foreign item shown now, in place: no second opening,
    // and a pending second tap stays pending while the button stays a confirmed one.
    virtual void UpdateItem(const ForeignItem& /*foreign*/) {}
    virtual void CloseItem() = 0;
    virtual bool ItemShown() const = 0;
    // At a sheet line by key; an empty key opens it at the power score.
    virtual void ShowSheet(std::string_view line) = 0;
    virtual void ShowStats() = 0;
    virtual void ShowBag() = 0;
    virtual void ShowSkills(Core::Items::WeaponPath path) = 0;
    virtual void ShowTree(Core::Items::WeaponPath path) = 0;
    virtual void ShowWardrobe() = 0;
    virtual void HeroRedressed() = 0; // the shown outfit changed; the fight scene re-dresses
    // The skill card over the skills page, editing the loadout of `path`.
    virtual void ShowSkillCard(const std::string& /*skill*/, Core::Items::WeaponPath /*path*/) {}
    // The skills page closed: the skill card and the passive tree close with it.
    virtual void SkillsPageClosed() {}
    // The wardrobe's drag turns the Character tab's hero by dx canvas units; while it is held
    // the tab leaves the yaw to the drag alone.
    virtual void TurnHeroBy(float /*dx*/) {}
    virtual void HoldHero(bool /*held*/) {}
    // The item card is shown over a fight still on screen; closing it hands the screen back.
    virtual bool OverFight() const { return false; }
    virtual void ItemCardClosed() {}
    // The wardrobe holds outfits the player has not seen yet.
    virtual bool NewOutfits() const { return false; }

    // City screens. The smith returns to `back` when left (none: stays on the City tab).
    virtual void ShowForge(std::optional<int32_t> uid, std::optional<ShellTab> back) = 0;
    virtual void ShowAlchemist(bool transmute) = 0;
    virtual void SellOnMarket(int32_t uid) = 0;
    virtual void ShowMarket() = 0;
    // A city page opened: its seen-mark is stored and the City tab's badge redrawn.
    virtual void SmithSeen() = 0;
    virtual void AlchemistSeen() = 0;
    virtual void MarketSeen() = 0;
    // Changes with every opening of the item card; a late reply compares it to tell the
    // opening it was asked for from a later one. 0 while no card is shown.
    virtual uint64_t ItemOpening() const { return 0; }

    // The coach learns what was opened, to pick its next hint.
    virtual void PageOpened(std::string_view page) = 0;
};

// One of these per shell, handed to every screen when it is built.
struct ShellContext {
    const Kit::UiSkin* Skin = nullptr;
    Engine::Ui::UiTree* Tree = nullptr;
    ShellKit* Kit = nullptr;
    ShellLayers Layers;
    INavigation* Nav = nullptr;
    // The outfit models and portraits, or null.
    const OutfitCatalog* Outfits = nullptr;

    // The bound service, or null before the first bind.
    std::function<Service::IGameService*()> Game;
    // The bound service when it is the server one (the market talks to it directly).
    std::function<Service::ServerGame*()> Server;
    // The shell's clock in seconds: unscaled frame time while the shell runs.
    std::function<double()> Now;
    std::function<void(const std::string&)> Toast;
    std::function<void(const std::string&)> Deny;  // a toast and "deny"
    std::function<void(const std::string&)> Sound; // clears the pending click, plays the key
    std::function<void()> MarkDirty;
    std::function<void(Node&)> FadeIn;
    // Centres a card in the free part of the safe area; the scale it must shrink by.
    std::function<float(Node&)> Seat;
    // The shell's hero model: its avatar (null without a model), the portrait's body picture
    // (null before it renders) and where the feet stand in that picture (0..1, y up).
    std::function<CharacterAvatar*()> Avatar;
    std::function<Kit::SpritePtr()> HeroBody;
    std::function<glm::vec2()> HeroFeet;
    // Opens an http(s) address in the browser.
    std::function<bool(std::string_view)> OpenLink;
    // Today's finished quests, and the toast that names newly finished ones (none for none):
    // the smith takes them around an upgrade.
    std::function<std::vector<std::string>()> QuestsDoneNow;
    std::function<std::optional<std::string>(const std::vector<std::string>&)> QuestsDoneLine;

    Service::IGameService& Service() const { return *Game(); }
    // The standard refused callback of a service operation.
    Service::Refused Refusal() const { return Deny; }
};

} // namespace Taluma::Game::Shell
