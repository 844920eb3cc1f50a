// The hops of the map's screens: showing the map after a fight, the chest card and its flyers,
// the lore pages and the welcome-back card waiting for them, and what the coach asks of the
// frame.
#include "core/rules/combat/campaign.h"
#include "game/shell/frame/shell_ui_impl.h"

namespace Taluma::Game::Shell {

// Moves the player onto the map and decides what may lie over it, then tells the coach which
// screens are up and which nodes it may point at. ShowMapAt opens the tab and ends in Welcome,
// which shows the welcome-back card at once or, while lore pages are pending, stores the time away
// in ReturnAfterPage. LorePageClosed spends that value, and TickPages drops it when no page is
// coming any more. OverFightShown and GateUp hold back the pages, the welcome and the coach alike.
void ShellUi::Impl::ShowMapAt(int32_t stage) {
    CloseOverFight();
    Enable(true);
    if (stage > 0) {
        Region = Core::Combat::Campaign::Region(stage);
    }
    OpenTab(ShellTab::Map);
    Map->SetRegion(Region);
    Map->Rebuild();
    // Without a stage given, Region keeps its last value and the focus falls on NextStage.
    if (stage <= 0) {
        stage = NextStage(Game);
    }
    Map->FocusStage(stage);
    Welcome();
    Page->Queue();
}

void ShellUi::Impl::DropChest() {
    if (ChestCardView) {
        ChestCardView->Close();
    }
    if (Top) {
        Top->DropFlyers();
    }
    if (Map) {
        Map->DropChestClaim();
    }
    Claiming = false;
}

void ShellUi::Impl::TickPages(double dt) {
    // The help and account-deletion cards hold the pages back too, as the other modal cards do.
    const bool up = Return->Visible() || ChestCardView->Visible() || ItemShown() || Chronicle->Visible() ||
                    Settings->Visible() || Help->Visible() || DeleteAccount->Visible();
    const bool blocked = CurrentTab != ShellTab::Map || OverFightShown || GateUp();
    if (Page->TickPending(dt, up, blocked) == false) {
        ReturnAfterPage = 0;
    }
}

void ShellUi::Impl::Welcome() {
    if (Game == nullptr || !Game->Character() || !Enabled() || OverFightShown || GateUp()) {
        return;
    }
    // Asked only after the refusals above, so an absence is not looked up while the card could not
    // be shown.
    const auto away = Away.Check(Game);
    if (!away) {
        return;
    }
    if (CurrentTab != ShellTab::Map) {
        OpenTab(ShellTab::Map);
    }
    // Lore pages go first. The time away waits in ReturnAfterPage until LorePageClosed picks it
    // up.
    if (LorePending()) {
        ReturnAfterPage = *away;
        return;
    }
    Return->Show(*away);
}

void ShellUi::Impl::TickSeen(double dt) {
    if (Away.Tick(dt)) {
        Away.MarkSeen(Game);
    }
}

void ShellUi::Impl::LorePageClosed() {
    // Copied and zeroed before the tab is checked, so the card is offered at most once: if another
    // tab is open by now, the welcome is dropped, not postponed.
    const int64_t away = ReturnAfterPage;
    ReturnAfterPage = 0;
    if (away > 0 && CurrentTab == ShellTab::Map) {
        Return->Show(away);
    }
}

void ShellUi::Impl::ShowRift() {
    if (CurrentTab != ShellTab::Map) {
        OpenTab(ShellTab::Map);
    }
    Rift->Open();
}

void ShellUi::Impl::ShowQuests() {
    if (CurrentTab != ShellTab::Map) {
        OpenTab(ShellTab::Map);
    }
    Quests->Open();
}

void ShellUi::Impl::TakeReward(const Service::ChestReward& r) {
    // A quest reward flies from where it was claimed, a fast one from the fast loot button, any
    // other from the chest icon. RewardOrigin is a handle and may be empty by now, in which case
    // the quests button stands in.
    Node* from = r.Quest ? RewardOrigin.Get() : r.Fast ? Map->FastLootButton() : Map->ChestIcon();
    if (r.Quest && from == nullptr && Quests->Button() != nullptr) {
        from = Quests->Button();
    }
    Top->TakeReward(r, from);
    if (!r.Quest) {
        Map->EndChestClaim(0.45);
    }
}

bool ShellUi::Impl::PagesShown() const {
    for (ShellView* v : AllViews()) {
        if (v->Visible()) {
            return true;
        }
    }
    return Passives && Passives->CardVisible();
}

// A view that is null counts as not shown, and so does an unknown name.
bool ShellUi::Impl::Shown(std::string_view screen) const {
    if (screen == "chest_card") {
        return ChestCardView && ChestCardView->Visible();
    }
    if (screen == "bag") {
        return Bag && Bag->Visible();
    }
    if (screen == "stats") {
        return Stats && Stats->Visible();
    }
    if (screen == "smith") {
        return Forge && Forge->Visible();
    }
    return false;
}

// Null means there is nothing to point at: an unknown key, or a bag not built yet for "bag_best".
Node* ShellUi::Impl::CoachTarget(std::string_view key) const {
    if (key == "chest") {
        return Map->ChestButton();
    }
    if (key == "next_node") {
        return Map->NextNode();
    }
    if (key == "tab_character") {
        return &Tabs->Tab(ShellTab::Character);
    }
    if (key == "tab_city") {
        return &Tabs->Tab(ShellTab::City);
    }
    if (key == "bag_button") {
        return Ctx.Layers.CharUi->Find("BagButton");
    }
    if (key == "stats_button") {
        return Ctx.Layers.CharUi->Find("StatsButton");
    }
    if (key == "bag_best") {
        return Bag ? Bag->BestButton() : nullptr;
    }
    if (key == "smith_sign") {
        return City->Sign(ShopPage::Smith);
    }
    return nullptr;
}

bool ShellUi::Impl::CoachBlocked() const {
    return !Enabled() || OverFightShown || GateUp() || (Glass && Glass->Shown());
}

} // namespace Taluma::Game::Shell
