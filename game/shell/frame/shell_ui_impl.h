// The inside of the shell's face: every layer and screen it built, the four orders (build,
// close, back, tick), the frame loop and every hop between screens. Only the face's own files
// include this; a screen sees its ShellContext and INavigation alone.
//
//   shell_ui.cpp        the face the flow calls, the context every screen sees
//   shell_ui_build.cpp  the build order (the drawing order) and the close, back and tick orders
//   shell_ui_frame.cpp  binding, tabs, the back key, the safe area and each frame's redraw
//   shell_ui_map.cpp    the map's screens: showing the map, the chest, pages, welcome back, coach
//   shell_ui_hero.cpp   the hero and city screens, and the item card over a fight
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/event.h"
#include "engine/ui/node_handle.h"
#include "game/shell/cards/delete_account_view.h"
#include "game/shell/cards/help_view.h"
#include "game/shell/cards/return_view.h"
#include "game/shell/cards/settings_view.h"
#include "game/shell/city/alchemist_view.h"
#include "game/shell/city/forge_view.h"
#include "game/shell/city/market_view.h"
#include "game/shell/frame/busy_glass.h"
#include "game/shell/frame/city_tab.h"
#include "game/shell/frame/fades.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/shell_ui.h"
#include "game/shell/frame/tab_row.h"
#include "game/shell/frame/toasts.h"
#include "game/shell/gate/gate_view.h"
#include "game/shell/hero/bag_view.h"
#include "game/shell/hero/character_tab.h"
#include "game/shell/hero/item_card.h"
#include "game/shell/hero/sheet_view.h"
#include "game/shell/hero/skill_card.h"
#include "game/shell/hero/skills_view.h"
#include "game/shell/hero/stats_view.h"
#include "game/shell/hero/tree_view.h"
#include "game/shell/hero/wardrobe_view.h"
#include "game/shell/map/chest_card.h"
#include "game/shell/map/map_tab.h"
#include "game/shell/map/quests_view.h"
#include "game/shell/map/rift_view.h"
#include "game/shell/map/top_bar.h"
#include "game/shell/story/chronicle_view.h"
#include "game/shell/story/coach_view.h"
#include "game/shell/story/page_view.h"

namespace Taluma::Game {
class CharacterAvatar;
}

namespace Taluma::Game::Shell {

struct ShellUi::Impl final : INavigation {
    using NodeHandle = Engine::Ui::NodeHandle;

    ShellUi& Face;
    Engine::Ui::UiTree& Tree;
    std::shared_ptr<const UiSkin> SkinRef;
    std::unique_ptr<ShellKit> Kit;
    ShellContext Ctx;

    Service::IGameService* Game = nullptr;
    Engine::Subscription ChangedSub, PressedSub;

    ShellTab CurrentTab = ShellTab::Map;
    std::optional<ShellTab> FadedTab;
    bool BuiltFlag = false;
    bool Dirty = true;
    bool Click = false;
    double Clock = 0;
    int32_t Region = 1;
    bool OverFightShown = false;
    bool ClosingOverFight = false;
    int64_t ReturnAfterPage = 0;
    std::optional<Engine::SafeInsets> LastSafe;
    Fades Fading;
    AwayStamp Away;

    NodeHandle Root, SafeLayer, ShadeTop, ShadeBottom;
    std::unique_ptr<CityTab> City;
    std::unique_ptr<TabRow> Tabs;
    std::unique_ptr<Toasts> Toaster;
    std::function<std::optional<float>()> ToastsUnder; // kept for a toaster built later
    std::unique_ptr<ReturnView> Return;
    std::unique_ptr<SettingsView> Settings;
    std::unique_ptr<HelpView> Help;
    std::unique_ptr<DeleteAccountView> DeleteAccount;
    std::unique_ptr<ForgeView> Forge;
    std::unique_ptr<AlchemistView> Alchemist;
    std::unique_ptr<MarketView> Market;
    Engine::Subscription MarketSoldSub;
    uint64_t ItemOpenings = 0;
    std::unique_ptr<GateView> Gate;
    std::unique_ptr<BusyGlass> Glass;
    std::unique_ptr<CharacterTab> CharTab;
    std::unique_ptr<BagView> Bag;
    std::unique_ptr<StatsView> Stats;
    std::unique_ptr<ItemCard> Card;
    std::unique_ptr<SheetView> Sheet;
    std::unique_ptr<SkillsView> Skills;
    std::unique_ptr<SkillCard> SkillCardView;
    std::unique_ptr<TreeView> Passives;
    std::unique_ptr<WardrobeView> Wardrobe;
    // Children of the shell hidden while the item card shows over a fight.
    std::vector<NodeHandle> HiddenForCard;
    // The map's screens.
    std::unique_ptr<MapTab> Map;
    std::unique_ptr<TopBar> Top;
    std::unique_ptr<RiftView> Rift;
    std::unique_ptr<QuestsView> Quests;
    std::unique_ptr<ChestCard> ChestCardView;
    std::unique_ptr<ChronicleView> Chronicle;
    std::unique_ptr<PageView> Page;
    std::unique_ptr<CoachView> Coach;
    HeroPortrait* Portrait = nullptr;
    // The body picture as the Character tab and the wardrobe show it; made with its first render.
    Kit::SpritePtr BodySprite;
    bool Claiming = false;
    NodeHandle RewardOrigin;

    // A tab switch closes these, in this order.
    std::vector<ShellView*> CloseOrder;
    // The back key's steps, in order: the first that applies acts. Returning false from the
    // whole key hands it to the flow.
    struct BackStep {
        const char* Name;
        std::function<bool()> Applies;
        std::function<void()> Act;
    };
    std::vector<BackStep> BackOrder;
    // Each frame's redraw, after the dirty redraw, in this order.
    std::vector<std::function<void(double)>> TickOrder;
    // Each frame's redraw, after the dirty redraw, in this order.

    Impl(ShellUi& face, Engine::Ui::UiTree& tree, std::shared_ptr<const UiSkin> skin);
    ~Impl() override;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // The face and the context ------------------------------------------------------------

    void MakeContext();
    // The hero model the portrait draws, dressed by the wardrobe while it tries outfits on.
    CharacterAvatar* HeroAvatar() const;
    void Sound(const std::string& key);

    // Build ---------------------------------------------------------------------------------

    void Build();
    void BuildShades(Node& root);
    void BuildCity();

    // Binding, tabs, the back key and the frame loop ----------------------------------------

    // The stage the map shows when none is named: the next to play, within the campaign.
    static int32_t NextStage(const Service::IGameService* game);
    bool Enabled() const;
    bool GateUp() const { return Gate && Gate->Visible(); }
    void Enable(bool on);
    void ApplySafeArea();
    void Bind(Service::IGameService& game);
    std::vector<ShellView*> AllViews() const;
    void OpenTab(ShellTab tab);
    bool Back();
    void Update(double dt);
    void Redraw(double dt);
    void RedrawBadge(const Core::Game::CharacterState& c);
    void RedrawPortraits();
    void TickBusy();

    // The map's screens, the pages and the welcome-back card --------------------------------

    void ShowMapAt(int32_t stage);
    // The chest card and everything in the air go: the reward, already credited, is not
    // animated, and the top bar counts freely again.
    void DropChest();
    void TickPages(double dt);
    bool LorePending() const { return Page && Page->Pending(); }
    void Welcome();
    void TickSeen(double dt);

    // Fights --------------------------------------------------------------------------------

    void HideShell();
    void EndOverFight();
    // A toast showing or waiting, or a reply still awaited that brings one: the card over a
    // fight closed meanwhile keeps the fight's screen back until they are done.
    bool NoticesPending() const;
    // Closes the item card shown over a fight and ends that state at once.
    void CloseOverFight();
    // A loot tile of the fight result: the card over the fight, with the rest of the shell
    // hidden. Its base is checked before the mode is entered.
    void ShowOverFight(int32_t uid);

    // Navigation ----------------------------------------------------------------------------

    ShellTab Tab() const override { return CurrentTab; }
    void Open(ShellTab tab) override { OpenTab(tab); }
    void ShowMap(int32_t stage) override { ShowMapAt(stage); }
    void StagePressed(int32_t stage) override { Face.StagePressed.Raise(stage); }
    void RiftPressed() override { Face.RiftPressed.Raise(); }
    void ShowSettings() override { Settings->Show(false); }
    void ShowHelp() override { Help->Show(false); }
    void ChangeCharacterPressed() override { Face.ChangeCharacterPressed.Raise(); }
    void GoogleLinkPressed() override { Face.GoogleLinkPressed.Raise(); }
    void DeleteAccountPressed() override { Face.DeleteAccountPressed.Raise(); }
    void ShowDeleteAccount() override { DeleteAccount->Show(false); }
    void HeroRedressed() override { Face.HeroRedressed.Raise(); }
    bool OverFight() const override { return OverFightShown; }
    void ItemCardClosed() override;
    void LorePageClosed() override;
    void SmithSeen() override { Seen(ShopPage::Smith); }
    void AlchemistSeen() override { Seen(ShopPage::Alchemist); }
    void MarketSeen() override { Seen(ShopPage::Market); }
    void Seen(ShopPage page);

    // The map's screens.
    void FocusStage(int32_t stage) override { Map->FocusStage(stage); }
    void ShowRift() override;
    void ShowQuests() override;
    void CloseRift() override { Rift->Close(); }
    void CloseQuests() override { Quests->Close(); }
    void ShowChronicle() override { Chronicle->Show(false); }
    void ShowAtlas(int32_t) override { Page->Browse(false); }
    bool ClaimInFlight() const override { return Claiming; }
    void SetClaimInFlight(bool on) override { Claiming = on; }
    void HoldTop() override { Top->Hold(); }
    void ReleaseTop() override { Top->Unhold(); }
    void ShowReward(const Service::ChestReward& r) override { ChestCardView->Show(r); }
    void ClaimChest() override { Map->Claim(false); }
    void ClaimFastLoot() override { Map->Claim(true); }
    void OfferFastLoot() override { ChestCardView->Offer(); }
    void TakeReward(const Service::ChestReward& r) override;
    void SetRewardOrigin(Node* origin) override { RewardOrigin = origin ? origin->Handle() : NodeHandle{}; }
    void EndChestClaim(double delay) override { Map->EndChestClaim(delay); }
    void PageOpened(std::string_view) override {}
    // The coach.
    // Every page and card over the tabs, the wardrobe, the market and the account-deletion
    // card among them, and the tree's node card.
    bool PagesShown() const override;
    bool Shown(std::string_view screen) const override;
    Node* CoachTarget(std::string_view key) const override;
    bool CoachBlocked() const override;
    // The hero screens route these to their views.
    void ShowItem(const ItemCardRequest& r) override;
    void UpdateItem(const ForeignItem& foreign) override { Card->UpdateForeign(foreign); }
    void CloseItem() override { Card->Close(); }
    bool ItemShown() const override { return Card->Visible(); }
    void ShowSheet(std::string_view line) override { Sheet->Open(line); }
    void ShowStats() override { Stats->Open(); }
    void ShowBag() override { Bag->Open(); }
    void ShowSkills(Core::Items::WeaponPath path) override { Skills->Open(path); }
    void ShowTree(Core::Items::WeaponPath path) override { Passives->Open(path); }
    void ShowWardrobe() override { ShowWardrobeFor({}); }
    void ShowWardrobeFor(const std::string& outfit);
    void ShowSkillCard(const std::string& skill, Core::Items::WeaponPath path) override;
    void SkillsPageClosed() override;
    void TurnHeroBy(float dx) override { CharTab->TurnBy(dx); }
    bool NewOutfits() const override;
    // The city pages: a tab switch to the City tab closes every view first.
    void ShowForge(std::optional<int32_t> uid, std::optional<ShellTab> back) override;
    void ShowAlchemist(bool transmute) override;
    void SellOnMarket(int32_t uid) override { Market->SellFromBag(uid); }
    void ShowMarket() override;
    uint64_t ItemOpening() const override { return ItemShown() ? ItemOpenings : 0; }
};

} // namespace Taluma::Game::Shell
