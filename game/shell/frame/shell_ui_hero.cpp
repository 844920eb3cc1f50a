// The hops of the hero's and the city's screens, and the item card shown over a fight that is
// still on screen with the rest of the shell hidden.
#include "core/rules/items/inventory.h"
#include "core/rules/items/item_db.h"
#include "game/shell/frame/shell_ui_impl.h"
#include "game/shell/hero/wardrobe_rules.h"

namespace Taluma::Game::Shell {

void ShellUi::Impl::HideShell() {
    CloseOverFight();
    Enable(false);
}

void ShellUi::Impl::CloseOverFight() {
    if (!OverFightShown) {
        return;
    }
    // Closed first, so that the card is not left open for the next time the shell shows.
    Card->Close();
    EndOverFight();
}

void ShellUi::Impl::EndOverFight() {
    OverFightShown = false;
    ClosingOverFight = false;
    for (const NodeHandle& h : HiddenForCard) {
        if (Node* n = h.Get()) {
            n->Active = true;
        }
    }
    HiddenForCard.clear();
    // The fight's screen is seen again.
    Enable(false);
}

void ShellUi::Impl::ShowOverFight(int32_t uid) {
    const auto c = Game ? Game->Character() : nullptr;
    const auto* item = c ? Core::Items::Inventory::Find(*c, uid) : nullptr;
    if (item == nullptr || Core::Items::ItemDB::Get(item->Base) == nullptr) {
        return;
    }
    ClosingOverFight = false;
    if (!OverFightShown) {
        OverFightShown = true;
        Node* root = Root.Get();
        for (Node* child : root->Children()) {
            if (child->Active && child != Card->Root() && child != Ctx.Layers.ToastLayer) {
                child->Active = false;
                HiddenForCard.push_back(child->Handle());
            }
        }
        Enable(true);
    }
    Card->OpenOwned(uid);
}

void ShellUi::Impl::ItemCardClosed() {
    // A toast still up, or still to come with a reply, keeps the fight's screen back until it
    // is gone: shown once the shell is hidden, it would wait for the next screen.
    if (!OverFightShown) {
        return;
    }
    if (NoticesPending()) {
        ClosingOverFight = true;
    } else {
        EndOverFight();
    }
}

bool ShellUi::Impl::NoticesPending() const {
    // A reply the glass has given up on brings nothing to wait for.
    const bool replying =
        Game != nullptr && Game->Awaiting() && Game->AwaitingFor() <= BusyGlass::GiveUpAfter;
    return Toaster->Showing() || Toaster->Queued() > 0 || replying;
}

void ShellUi::Impl::Seen(ShopPage page) {
    CityTab::Seen(page, Game);
    Dirty = true;
}

void ShellUi::Impl::ShowItem(const ItemCardRequest& r) {
    ++ItemOpenings;
    switch (r.Mode) {
    case ItemCardMode::Own:
        if (r.Slot) {
            Card->OpenWorn(*r.Slot);
        } else {
            Card->OpenOwned(r.Uid);
        }
        break;
    case ItemCardMode::Gained:
        Card->OpenOwned(r.Item ? r.Item->Uid : r.Uid);
        break;
    case ItemCardMode::OverFight:
        ShowOverFight(r.Item ? r.Item->Uid : r.Uid);
        break;
    case ItemCardMode::Listing: {
        const Core::Items::ItemState* item =
            r.Item ? &*r.Item : (r.Listing && r.Listing->Item ? &*r.Listing->Item : nullptr);
        if (item != nullptr) {
            Card->OpenForeign(*item, r.Foreign.value_or(ForeignItem{}));
        }
        break;
    }
    }
}

void ShellUi::Impl::ShowWardrobeFor(const std::string& outfit) {
    OpenTab(ShellTab::Character);
    Wardrobe->Open(outfit);
}

void ShellUi::Impl::ShowSkillCard(const std::string& skill, Core::Items::WeaponPath path) {
    SkillCardView->Open(skill, path);
}

void ShellUi::Impl::SkillsPageClosed() {
    SkillCardView->Close();
    Passives->Close();
}

bool ShellUi::Impl::NewOutfits() const {
    const auto c = Game != nullptr ? Game->Character() : nullptr;
    return Wardrobe && c && WardrobeRules::StoredUnseen(*c, Game->Outfits()) > 0;
}

void ShellUi::Impl::ShowForge(std::optional<int32_t> uid, std::optional<ShellTab> back) {
    OpenTab(ShellTab::City);
    Forge->Open(uid.value_or(0), back);
}

void ShellUi::Impl::ShowAlchemist(bool transmute) {
    OpenTab(ShellTab::City);
    Alchemist->Open(transmute ? 1 : 0);
}

void ShellUi::Impl::ShowMarket() {
    OpenTab(ShellTab::City);
    Market->Open(0);
}

} // namespace Taluma::Game::Shell
