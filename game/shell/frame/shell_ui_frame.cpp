// Binding the shell to a game service, switching tabs, the back key, the safe area and each
// frame's loop: the dirty redraw, the tick order and the hero's two pictures.
#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/inventory.h"
#include "engine/scene/render_texture.h"
#include "engine/ui/image.h"
#include "game/service/server_game.h"
#include "game/shell/frame/shell_ui_impl.h"
#include "game/shell/hero/hero_texts.h"
#include "game/shell/portrait/hero_portrait.h"

namespace Taluma::Game::Shell {

// With no game or no character the highest stage counts as 0, so the answer is 1. A highest of 57
// gives 58, and 120 stays 120 because 121 is clamped to the last stage.
int32_t ShellUi::Impl::NextStage(const Service::IGameService* game) {
    const auto c = game ? game->Character() : nullptr;
    const int32_t highest = c ? c->HighestStage : 0;
    return std::clamp(highest + 1, 1, 120);
}

bool ShellUi::Impl::Enabled() const {
    Node* root = Root.Get();
    return root != nullptr && root->Active;
}

void ShellUi::Impl::ApplySafeArea() {
    LastSafe = Face.SafeArea;
    Node* safe = SafeLayer.Get();
    const glm::vec2 canvas = Tree.CanvasSize();
    if (safe == nullptr || canvas.x <= 0 || canvas.y <= 0) {
        return;
    }
    const auto r = Tree.SafeRect(Face.SafeArea);
    // Dividing by the canvas turns the safe rectangle into anchor fractions: on a canvas 1000
    // wide, a rectangle from 50 to 950 gives 0.05 and 0.95. This is why an empty canvas is turned
    // away above.
    const glm::vec2 min = r.Min / canvas;
    const glm::vec2 max = r.Max / canvas;
    // The toast layer and the gate's holder get the same anchors as the main safe layer. Either
    // may be absent, and so may the gate itself.
    for (Node* layer : {safe, Ctx.Layers.ToastLayer, Gate ? Gate->SafeHolder() : nullptr}) {
        if (layer != nullptr) {
            layer->AnchorMin = min;
            layer->AnchorMax = max;
            layer->Size = {0, 0};
            layer->Pos = {0, 0};
        }
    }
}

void ShellUi::Impl::Bind(Service::IGameService& game) {
    // The old subscriptions go before Game is repointed, so the former game can no longer mark
    // this shell dirty or report sales to its market.
    ChangedSub.Reset();
    MarketSoldSub.Reset();
    Game = &game;
    // A change only raises the flag. Several changes within one frame therefore cost a single
    // redraw, done by Redraw.
    ChangedSub = game.Changed.Subscribe([this] { Dirty = true; });
    // Only a ServerGame raises MarketSold. With another service the subscription stays empty after
    // the reset above.
    if (auto* server = dynamic_cast<Service::ServerGame*>(&game)) {
        MarketSoldSub =
            server->MarketSold.Subscribe([this](const Core::Net::MarketSoldMsg& m) { Market->Sold(m); });
    }
    DropChest();
    Top->Reset();
    Coach->Clear();
    // Needs Game to be set already, as the region follows from the new character's next stage.
    Region = Core::Combat::Campaign::Region(NextStage(Game));
    Map->SetRegion(Region);
    for (ShellView* v : AllViews()) {
        v->Rebound();
    }
    Dirty = true;
}

std::vector<ShellView*> ShellUi::Impl::AllViews() const {
    std::vector<ShellView*> views = {Return.get(), Settings.get(),      Help.get(),     DeleteAccount.get(),
                                     Card.get(),   Sheet.get(),         Bag.get(),      Stats.get(),
                                     Skills.get(), SkillCardView.get(), Passives.get(), Wardrobe.get(),
                                     Forge.get(),  Alchemist.get(),     Market.get(),   Chronicle.get(),
                                     Page.get(),   ChestCardView.get(), Rift.get(),     Quests.get()};
    // Views that are not built are dropped here, so callers may use each pointer without a check.
    views.erase(std::remove(views.begin(), views.end(), nullptr), views.end());
    return views;
}

void ShellUi::Impl::Enable(bool on) {
    if (Node* root = Root.Get()) {
        root->Active = on;
    }
}

void ShellUi::Impl::OpenTab(ShellTab tab) {
    CurrentTab = tab;
    const bool map = tab == ShellTab::Map;
    const bool city = tab == ShellTab::City;
    const bool character = tab == ShellTab::Character;
    auto& L = Ctx.Layers;
    for (auto [layer, on] :
         {std::pair{L.MapLayer, map}, std::pair{L.MapHeader, map}, std::pair{L.MapActions, map},
          std::pair{L.CityLayer, city}, std::pair{L.CityUi, city}, std::pair{L.CharLayer, character},
          std::pair{L.CharUi, character}}) {
        if (layer != nullptr) {
            layer->Active = on;
        }
    }
    // FadedTab is kept apart from CurrentTab, which is already overwritten here and starts as Map.
    // Being empty at first, it lets the first tab opened fade in, even the map, while opening the
    // same tab again does not fade.
    if (!FadedTab || *FadedTab != tab) {
        FadedTab = tab;
        const std::vector<Node*> fade = map    ? std::vector<Node*>{L.MapLayer, L.MapActions, L.MapHeader}
                                        : city ? std::vector<Node*>{L.CityLayer, L.CityUi}
                                               : std::vector<Node*>{L.CharLayer, L.CharUi};
        for (Node* n : fade) {
            if (n != nullptr) {
                Fading.Add(*n);
            }
        }
    }
    if (Tabs) {
        Tabs->Style(tab);
    }
    DropChest();
    // The smith's tab to return to is forgotten here.
    for (ShellView* v : CloseOrder) {
        if (v != nullptr) {
            v->Close();
        }
    }
    Dirty = true;
    if (character && Game != nullptr) {
        // Dirty was set just above, so with a character bound this fills the tab at once instead
        // of on the next frame, before the stage is fitted. The step of 0 leaves the clock and
        // timers where they are.
        Redraw(0);
        CharTab->FitStage();
    }
}

bool ShellUi::Impl::Back() {
    if (!BuiltFlag || !Enabled() || GateUp()) {
        return false;
    }
    for (const BackStep& step : BackOrder) {
        if (step.Applies()) {
            // A step that applies but has no action ends the search: the key goes to the flow, and
            // later steps are not tried.
            if (!step.Act) {
                return false;
            }
            step.Act();
            return true;
        }
    }
    return false;
}

void ShellUi::Impl::RedrawPortraits() {
    if (Portrait == nullptr || Portrait->Hero() == nullptr) {
        return;
    }
    const bool body = CurrentTab == ShellTab::Character;
    // The tab's drag turns the body camera; off the tab the yaw is back at 0.
    Portrait->Yaw = CharTab->Yaw();
    // Drawn in the game's draw phase; the feet are known now.
    Portrait->Prepare(body, true);
    if (const auto& head = Portrait->Head(); head && Top->Head() != nullptr) {
        auto& image = *Top->Head()->Image;
        // The sprite wraps the render target, so it is made once and later renders reach the image
        // through it.
        if (!image.Sprite) {
            image.Sprite = Engine::Render::Sprite::OfTarget(head->Target(), "HeroHead");
        }
        image.Color = {1, 1, 1, 1};
    }
    const auto& picture = Portrait->Body();
    // Off the Character tab only the head is refreshed, and the body sprite keeps its last
    // picture.
    if (!body || !picture) {
        return;
    }
    if (!BodySprite) {
        BodySprite = Engine::Render::Sprite::OfTarget(picture->Target(), "HeroBody");
    }
    if (Node* figure = CharTab->Figure()) {
        figure->Image->Sprite = BodySprite;
        figure->Image->Color = {1, 1, 1, 1};
    }
    CharTab->SetFeet(Portrait->FeetViewport());
}

void ShellUi::Impl::Update(double dt) {
    if (!BuiltFlag || !Enabled()) {
        return;
    }
    // Redraw returns early in this mode, so the clock and the few parts still in use are advanced
    // here.
    if (OverFightShown) {
        Clock += dt;
        Card->Tick(dt);
        TickBusy();
        Toaster->Tick(dt);
        // Checked after the toasts have ticked, so the fight's screen returns in the same frame
        // the last notice ends.
        if (ClosingOverFight && !NoticesPending()) {
            EndOverFight();
        }
    } else {
        // The gate stands before any game is bound, and keeps to the safe area too.
        if (!LastSafe || !(*LastSafe == Face.SafeArea)) {
            ApplySafeArea();
        }
        Gate->Tick(dt);
        if (Game != nullptr) {
            Redraw(dt);
        }
    }
    if (Game != nullptr && CurrentTab == ShellTab::Map && !OverFightShown) {
        Map->SyncMarks();
    }
    if (Click) {
        Sound("click");
    }
}

void ShellUi::Impl::Redraw(double dt) {
    if (Game == nullptr || OverFightShown) {
        return;
    }
    Clock += dt;
    // Update has made this check already, but OpenTab calls Redraw directly.
    if (!LastSafe || !(*LastSafe == Face.SafeArea)) {
        ApplySafeArea();
    }
    const auto c = Game->Character();
    // Without a character the flag stays up, so the redraw waits until one arrives. It is cleared
    // before the work, so a change raised during the redraw is kept for the next frame.
    if (Dirty && c) {
        Dirty = false;
        Top->SetName(c->Name.str());
        RedrawBadge(*c);
        Map->RedrawFrame(*c);
        Tabs->Badge(ShellTab::City, City->RedrawFrame(Game));
        CharTab->Redraw(*c);
        // The skills page has no step of its own: online, the redraw of the skills button
        // brings an open page up to date with the character, pulsing the swapped cards.
        if (Game->Online()) {
            Skills->Tick(0);
        }
        Map->RefreshChestNow();
        Rift->ResetButton();
        Quests->ResetButton();
        Rift->MarkDirty();
        Quests->MarkDirty();
    }
    // Runs on every redraw, dirty or not, and after the block above so that the ticks see
    // refreshed screens.
    for (const auto& tick : TickOrder) {
        tick(dt);
    }
}

// Offline the badge stays hidden. Online any one reason shows it, a bag exactly at capacity
// included. The label is the number of unspent points, such as "3", or "!" when another reason
// raised it.
void ShellUi::Impl::RedrawBadge(const Core::Game::CharacterState& c) {
    bool shown = false;
    if (Game->Online()) {
        shown = c.UnspentPoints > 0 || Core::Items::Inventory::BagCount(c) >= Game->BagCapacity() ||
                HeroText::BetterCount(c, true) > 0 || Core::Game::PassiveDB::Free(c, Game->Path()) > 0 ||
                NewOutfits();
    }
    Tabs->Badge(ShellTab::Character, shown, c.UnspentPoints > 0 ? std::to_string(c.UnspentPoints) : "!");
}

void ShellUi::Impl::TickBusy() {
    // Once the card over a fight has closed, the fight's result shows under the last toasts: the
    // hourglass would sit on its reward lines, which the awaited reply is about to redraw.
    const bool wanted = Game != nullptr && Game->Awaiting() && Enabled() && !GateUp() && !ClosingOverFight;
    // Ticked even when not wanted, so the glass learns that the wait is over.
    Glass->Tick(wanted, Game != nullptr ? Game->AwaitingFor() : 0, Ctx.Layers.ToastLayer,
                [this](const std::string& t) { Face.Toast(t); });
}

} // namespace Taluma::Game::Shell
