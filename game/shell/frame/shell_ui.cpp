// The shell's face and the one file that knows every screen: the build order (which is the
// drawing order), binding, the frame loop and its redraw, tab switching, the back key, the
// click sound, fades and every hop between screens. Four lists hold the orders: build, close
// (a tab switch closes these), back (the back key's steps) and tick (each frame's redraw).
#include "game/shell/frame/shell_ui.h"

#include <optional>
#include <vector>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/inventory.h"
#include "core/text/loc.h"
#include "engine/platform/system.h"
#include "engine/scene/render_texture.h"
#include "engine/ui/image.h"
#include "game/avatar/character_avatar.h"
#include "game/kit/widgets.h"
#include "game/service/server_game.h"
#include "game/shell/cards/delete_account_view.h"
#include "game/shell/cards/help_view.h"
#include "game/shell/cards/return_view.h"
#include "game/shell/cards/settings_view.h"
#include "game/shell/cards/shell_settings.h"
#include "game/shell/city/alchemist_view.h"
#include "game/shell/city/forge_view.h"
#include "game/shell/city/market_view.h"
#include "game/shell/frame/busy_glass.h"
#include "game/shell/frame/city_tab.h"
#include "game/shell/frame/fades.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/tab_row.h"
#include "game/shell/frame/toasts.h"
#include "game/shell/gate/gate_view.h"
#include "game/shell/hero/bag_view.h"
#include "game/shell/hero/character_tab.h"
#include "game/shell/hero/hero_texts.h"
#include "game/shell/hero/item_card.h"
#include "game/shell/hero/sheet_view.h"
#include "game/shell/hero/skill_card.h"
#include "game/shell/hero/skills_view.h"
#include "game/shell/hero/stats_view.h"
#include "game/shell/hero/tree_view.h"
#include "game/shell/hero/wardrobe_rules.h"
#include "game/shell/hero/wardrobe_view.h"
#include "game/shell/map/chest_card.h"
#include "game/shell/map/daily_words.h"
#include "game/shell/map/map_tab.h"
#include "game/shell/map/quests_view.h"
#include "game/shell/map/rift_view.h"
#include "game/shell/map/top_bar.h"
#include "game/shell/portrait/hero_portrait.h"
#include "game/shell/story/chronicle_view.h"
#include "game/shell/story/coach_view.h"
#include "game/shell/story/page_view.h"

namespace Taluma::Game::Shell {

namespace {

namespace Loc = Core::Texts::Loc;
using Engine::Ui::NodeHandle;
using Kit::UiSkin;

constexpr float ShadeTopHeight = 300;
constexpr float ShadeBottomHeight = 380;

// The stage the map shows when none is named: the next to play, within the campaign.
int32_t NextStage(const Service::IGameService* game) {
    const auto c = game ? game->Character() : nullptr;
    const int32_t highest = c ? c->HighestStage : 0;
    return std::clamp(highest + 1, 1, 120);
}

} // namespace

struct ShellUi::Impl final : INavigation {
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

    Impl(ShellUi& face, Engine::Ui::UiTree& tree, std::shared_ptr<const UiSkin> skin)
        : Face(face), Tree(tree), SkinRef(std::move(skin)) {
        Build();
    }

    ~Impl() override {
        if (Node* root = Root.Get()) {
            Tree.Destroy(*root);
        }
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    bool Enabled() const {
        Node* root = Root.Get();
        return root != nullptr && root->Active;
    }
    bool GateUp() const { return Gate && Gate->Visible(); }

    // Context -------------------------------------------------------------------------------

    void MakeContext() {
        Ctx.Skin = SkinRef.get();
        Ctx.Tree = &Tree;
        Ctx.Kit = Kit.get();
        Ctx.Nav = this;
        Ctx.Outfits = &Game::Outfits();
        Ctx.Game = [this] { return Game; };
        Ctx.Server = [this] { return dynamic_cast<Service::ServerGame*>(Game); };
        Ctx.Now = [this] { return Clock; };
        Ctx.Toast = [this](const std::string& text) { Face.Toast(text); };
        Ctx.Deny = [this](const std::string& text) { Face.Deny(text); };
        Ctx.Sound = [this](const std::string& key) { Sound(key); };
        Ctx.MarkDirty = [this] { Dirty = true; };
        Ctx.FadeIn = [this](Node& root) { Fading.Add(root); };
        Ctx.Seat = [this](Node& card) {
            Node* safe = SafeLayer.Get();
            return safe ? ShellKit::Seat(card, *safe) : 1.0f;
        };
        Ctx.OpenLink = [](std::string_view url) { return Engine::System::OpenLink(url); };
        Ctx.Avatar = [this] { return HeroAvatar(); };
        Ctx.HeroBody = [this] { return BodySprite; };
        Ctx.HeroFeet = [this] { return Portrait ? Portrait->FeetViewport() : glm::vec2{0.5f, 0.06f}; };
        Ctx.QuestsDoneNow = [this] { return Quests ? Quests->DoneNow() : std::vector<std::string>{}; };
        Ctx.QuestsDoneLine = [](const std::vector<std::string>& ids) { return DailyWords::DoneLine(ids); };
    }

    // The hero model the portrait draws, dressed by the wardrobe while it tries outfits on.
    CharacterAvatar* HeroAvatar() const {
        Engine::Scene::Node* hero = Portrait ? Portrait->Hero() : nullptr;
        return hero ? hero->Get<CharacterAvatar>() : nullptr;
    }

    void Sound(const std::string& key) {
        Click = false;
        Service::Call(Face.PlaySound, key);
    }

    // Build ---------------------------------------------------------------------------------

    void Build() {
        if (BuiltFlag || !SkinRef) {
            return;
        }
        BuiltFlag = true;
        Kit = std::make_unique<ShellKit>(*SkinRef, Tree);
        MakeContext();
        ShellKit& kit = *Kit;

        Node& root = kit.Full("Shell", Tree.Root());
        Root = root.Handle();
        Ctx.Layers.Shell = &root;
        kit.Full("Back", root).AddImage().Color = UiSkin::Soot;
        Ctx.Layers.MapLayer = &kit.Full("Map", root);
        Ctx.Layers.CityLayer = &kit.Full("City", root);
        Ctx.Layers.CharLayer = &kit.Full("Character", root);

        // The tab pictures: the map picture with paths and nodes, the character backdrop, then
        // the screen shades and the safe layer. (The city picture comes with the City tab.)
        Map = std::make_unique<MapTab>(Ctx);
        Map->BuildMap();
        BuildShades(root);
        Node& safe = kit.Full("Safe", root);
        SafeLayer = safe.Handle();
        Ctx.Layers.Safe = &safe;

        // The build order; a later child draws over an earlier one.
        const std::vector<std::pair<const char*, std::function<void()>>> build = {
            {"city header", [&] { BuildCity(); }},
            {"character tab with the bag and stats",
             [&] {
                 Ctx.Layers.CharUi = &kit.Full("CharacterUi", safe);
                 CharTab = std::make_unique<CharacterTab>(Ctx);
                 Bag = std::make_unique<BagView>(Ctx);
                 Stats = std::make_unique<StatsView>(Ctx);
                 Skills = std::make_unique<SkillsView>(Ctx);
                 SkillCardView = std::make_unique<SkillCard>(Ctx);
                 Passives = std::make_unique<TreeView>(Ctx);
             }},
            {"top bar",
             [&] {
                 Top = std::make_unique<TopBar>(Ctx);
                 Top->Build();
             }},
            {"map header and actions",
             [&] {
                 Ctx.Layers.MapHeader = &kit.Full("MapHeader", safe);
                 Ctx.Layers.MapActions = &kit.Full("MapActions", safe);
                 Map->BuildMapHeader();
                 Map->BuildMapActions();
             }},
            {"fast-loot button", [&] { Map->BuildFastLoot(); }},
            // The two daily pages lie on the safe layer right after the Character tab's pages.
            {"rift button and page",
             [&] {
                 Rift = std::make_unique<RiftView>(Ctx, *Map->Fight()->Parent());
                 Rift->Root()->SetSiblingIndex(Ctx.Layers.CharUi->SiblingIndex() + 1);
             }},
            {"quests button and page",
             [&] {
                 Quests = std::make_unique<QuestsView>(Ctx, *Map->Fight()->Parent());
                 Quests->Root()->SetSiblingIndex(Rift->Root()->SiblingIndex() + 1);
             }},
            {"tab row",
             [&] { Tabs = std::make_unique<TabRow>(kit, safe, [this](ShellTab t) { OpenTab(t); }); }},
            {"toast layer",
             [&] {
                 Toaster = std::make_unique<Toasts>(kit, root);
                 Ctx.Layers.ToastLayer = &Toaster->Layer();
             }},
            {"item card", [&] { Card = std::make_unique<ItemCard>(Ctx); }},
            {"hero sheet", [&] { Sheet = std::make_unique<SheetView>(Ctx); }},
            {"welcome-back card", [&] { Return = std::make_unique<ReturnView>(Ctx); }},
            {"settings with help and account deletion",
             [&] {
                 SettingsView::BuildButton(Ctx, [this] { Settings->Show(false); });
                 Settings = std::make_unique<SettingsView>(Ctx);
                 Help = std::make_unique<HelpView>(Ctx);
                 DeleteAccount = std::make_unique<DeleteAccountView>(Ctx);
             }},
            {"chronicle",
             [&] {
                 Chronicle = std::make_unique<ChronicleView>(Ctx);
                 Chronicle->BuildButton(*Ctx.Layers.CharUi);
             }},
            {"lore page", [&] { Page = std::make_unique<PageView>(Ctx); }},
            {"chest card",
             [&] {
                 ChestCardView = std::make_unique<ChestCard>(Ctx);
                 Top->SetFxLayer(ChestCardView->Fx());
             }},
            {"smith", [&] { Forge = std::make_unique<ForgeView>(Ctx); }},
            {"alchemist", [&] { Alchemist = std::make_unique<AlchemistView>(Ctx); }},
            {"market", [&] { Market = std::make_unique<MarketView>(Ctx); }},
            {"wardrobe", [&] { Wardrobe = std::make_unique<WardrobeView>(Ctx); }},
            {"gate", [&] { Gate = std::make_unique<GateView>(Ctx, [this] { Enable(true); }); }},
            {"busy glass", [&] { Glass = std::make_unique<BusyGlass>(kit, root); }},
            {"coaching hints", [&] { Coach = std::make_unique<CoachView>(Ctx); }},
        };
        for (const auto& [name, step] : build) {
            step();
        }

        CloseOrder = {
            Card.get(),  Sheet.get(),     Settings.get(), Help.get(),  Chronicle.get(),
            Page.get(),  Bag.get(),       Wardrobe.get(), Stats.get(), Skills.get(),
            Forge.get(), Alchemist.get(), Market.get(),   Rift.get(),  Quests.get(),
        };

        BackOrder = {
            {"market overlay", [this] { return Market->Overlay(); }, [this] { Market->Leave(); }},
            {"item card", [this] { return Card->Visible(); }, [this] { Card->Close(); }},
            {"help", [this] { return Help->Visible(); }, [this] { Help->Close(); }},
            {"lore page", [this] { return Page->Visible(); }, [this] { Page->Close(); }},
            {"chronicle", [this] { return Chronicle->Visible(); }, [this] { Chronicle->Close(); }},
            {"settings", [this] { return Settings->Visible(); }, [this] { Settings->Close(); }},
            {"hero sheet", [this] { return Sheet->Visible(); }, [this] { Sheet->Close(); }},
            {"welcome-back", [this] { return Return->Visible(); }, [this] { Return->Close(); }},
            {"stats card", [this] { return Stats->Visible(); }, [this] { Stats->Close(); }},
            {"skill card", [this] { return SkillCardView->Visible(); }, [this] { SkillCardView->Close(); }},
            {"tree node card", [this] { return Passives->CardVisible(); }, [this] { Passives->CloseCard(); }},
            {"chest card", [this] { return ChestCardView->Visible(); }, [this] { ChestCardView->Back(); }},
            {"passive tree", [this] { return Passives->Visible(); }, [this] { Passives->Close(); }},
            {"skills page", [this] { return Skills->Visible(); }, [this] { Skills->Close(); }},
            {"bag", [this] { return Bag->Visible(); }, [this] { Bag->Close(); }},
            {"wardrobe", [this] { return Wardrobe->Visible(); },
             [this] {
                 Wardrobe->Close();
                 Sound("page");
             }},
            {"smith", [this] { return Forge->Visible(); }, [this] { Forge->Leave(); }},
            {"alchemist", [this] { return Alchemist->Visible(); }, [this] { Alchemist->Leave(); }},
            {"market", [this] { return Market->Visible(); }, [this] { Market->Leave(); }},
            {"rift page", [this] { return Rift->Visible(); }, [this] { Rift->Close(); }},
            {"quests page", [this] { return Quests->Visible(); }, [this] { Quests->Close(); }},
            {"map", [this] { return CurrentTab == ShellTab::Map; }, nullptr},
            {"tab", [] { return true; },
             [this] {
                 OpenTab(ShellTab::Map);
                 Sound("page");
             }},
        };

        TickOrder = {
            {[this](double) { Top->Redraw(*Game->Character()); }},
            {[this](double dt) {
                if (CurrentTab == ShellTab::Map) {
                    Map->Redraw(dt);
                }
            }},
            {[this](double) {
                if (CurrentTab == ShellTab::City) {
                    City->Swing(Clock);
                }
            }},
            // The hero turns before the portraits draw.
            {[this](double dt) {
                CharTab->TurnHero(dt, CurrentTab == ShellTab::Character, Wardrobe && Wardrobe->TurnHeld());
            }},
            {[this](double) { RedrawPortraits(); }},
            {[this](double) {
                if (CurrentTab == ShellTab::Character) {
                    CharTab->FitStage();
                }
            }},
            {[this](double dt) { Card->Tick(dt); }},
            {[this](double dt) { Sheet->Tick(dt); }},
            {[this](double dt) { Return->Tick(dt); }},
            {[this](double dt) { Settings->Tick(dt); }},
            {[this](double dt) { Help->Tick(dt); }},
            {[this](double dt) { DeleteAccount->Tick(dt); }},
            {[this](double dt) { Chronicle->Tick(dt); }},
            {[this](double dt) { Page->Tick(dt); }},
            {[this](double dt) { TickPages(dt); }},
            {[this](double dt) { TickSeen(dt); }},
            {[this](double dt) { Bag->Tick(dt); }},
            {[this](double dt) { Wardrobe->Tick(dt); }},
            {[this](double dt) { Stats->Tick(dt); }},
            {[this](double dt) { SkillCardView->Tick(dt); }},
            {[this](double dt) { Passives->Tick(dt); }},
            {[this](double dt) { ChestCardView->Tick(dt); }},
            {[this](double dt) { Forge->Tick(dt); }},
            {[this](double dt) { Alchemist->Tick(dt); }},
            {[this](double dt) { Market->TickAll(dt); }},
            {[this](double dt) {
                if (const auto badge = Map->RedrawBadge(dt, CurrentTab == ShellTab::Map)) {
                    Tabs->Badge(ShellTab::Map, *badge);
                }
            }},
            {[this](double dt) {
                if (CurrentTab == ShellTab::Map) {
                    Rift->RedrawButton(dt);
                }
            }},
            {[this](double dt) { Rift->Tick(dt); }},
            {[this](double dt) {
                if (CurrentTab == ShellTab::Map) {
                    Quests->RedrawButton(dt);
                }
            }},
            {[this](double dt) { Quests->Tick(dt); }},
            {[this](double) { Top->TickFlyers(); }},
            {[this](double dt) { Fading.Tick(dt); }},
            {[this](double dt) { Coach->Tick(dt); }},
            {[this](double) { TickBusy(); }},
            {[this](double dt) { Toaster->Tick(dt); }},
        };

        PressedSub = Kit::Pressed().Subscribe([this](Node& pressed) {
            if (!Enabled()) {
                return;
            }
            for (Node* n = &pressed; n != nullptr; n = n->Parent()) {
                if (n == Root.Get()) {
                    Click = true;
                    return;
                }
            }
        });

        ApplySafeArea();
        OpenTab(ShellTab::Map);
    }

    void BuildShades(Node& root) {
        ShellKit& kit = *Kit;
        // Centred pivots, so that the flipped one stays in place.
        Node& top = Kit::Rect("ShadeTop", root, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -ShadeTopHeight / 2},
                              {0, ShadeTopHeight});
        kit.Shade(top, true, 0.92f);
        Node& bottom = Kit::Rect("ShadeBottom", root, {0, 0}, {1, 0}, {0.5f, 0.5f},
                                 {0, ShadeBottomHeight / 2}, {0, ShadeBottomHeight});
        kit.Shade(bottom, false, 0.95f);
        ShadeTop = top.Handle();
        ShadeBottom = bottom.Handle();
    }

    void BuildCity() {
        City = std::make_unique<CityTab>(
            *Kit, *Ctx.Layers.CityLayer, *Ctx.Layers.Safe,
            CityTab::Actions{.Open =
                                 [this](ShopPage page) {
                                     switch (page) {
                                     case ShopPage::Smith:
                                         ShowForge(std::nullopt, std::nullopt);
                                         break;
                                     case ShopPage::Alchemist:
                                         ShowAlchemist(false);
                                         break;
                                     case ShopPage::Market:
                                         ShowMarket();
                                         break;
                                     }
                                 },
                             .Toast = [this](const std::string& t) { Face.Toast(t); }});
        Ctx.Layers.CityUi = &City->Ui();
    }

    // Safe area -----------------------------------------------------------------------------

    void ApplySafeArea() {
        LastSafe = Face.SafeArea;
        Node* safe = SafeLayer.Get();
        const glm::vec2 canvas = Tree.CanvasSize();
        if (safe == nullptr || canvas.x <= 0 || canvas.y <= 0) {
            return;
        }
        const auto r = Tree.SafeRect(Face.SafeArea);
        const glm::vec2 min = r.Min / canvas;
        const glm::vec2 max = r.Max / canvas;
        for (Node* layer : {safe, Ctx.Layers.ToastLayer}) {
            if (layer != nullptr) {
                layer->AnchorMin = min;
                layer->AnchorMax = max;
                layer->Size = {0, 0};
                layer->Pos = {0, 0};
            }
        }
    }

    // Binding -------------------------------------------------------------------------------

    void Bind(Service::IGameService& game) {
        ChangedSub.Reset();
        MarketSoldSub.Reset();
        Game = &game;
        ChangedSub = game.Changed.Subscribe([this] { Dirty = true; });
        if (auto* server = dynamic_cast<Service::ServerGame*>(&game)) {
            MarketSoldSub =
                server->MarketSold.Subscribe([this](Core::Net::MarketSoldMsg m) { Market->Sold(m); });
        }
        DropChest();
        Top->Reset();
        Coach->Clear();
        Region = Core::Combat::Campaign::Region(NextStage(Game));
        Map->SetRegion(Region);
        for (ShellView* v : AllViews()) {
            v->Rebound();
        }
        Dirty = true;
    }

    std::vector<ShellView*> AllViews() const {
        std::vector<ShellView*> views = {
            Return.get(),    Settings.get(), Help.get(),          DeleteAccount.get(), Card.get(),
            Sheet.get(),     Bag.get(),      Stats.get(),         Skills.get(),        SkillCardView.get(),
            Passives.get(),  Wardrobe.get(), Forge.get(),         Alchemist.get(),     Market.get(),
            Chronicle.get(), Page.get(),     ChestCardView.get(), Rift.get(),          Quests.get()};
        views.erase(std::remove(views.begin(), views.end(), nullptr), views.end());
        return views;
    }

    void Enable(bool on) {
        if (Node* root = Root.Get()) {
            root->Active = on;
        }
    }

    // Tabs ----------------------------------------------------------------------------------

    void OpenTab(ShellTab tab) {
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
            Redraw(0);
            CharTab->FitStage();
        }
    }

    // Back key ------------------------------------------------------------------------------

    bool Back() {
        if (!BuiltFlag || !Enabled() || GateUp()) {
            return false;
        }
        for (const BackStep& step : BackOrder) {
            if (step.Applies()) {
                if (!step.Act) {
                    return false;
                }
                step.Act();
                return true;
            }
        }
        return false;
    }

    // Map, fights and the welcome-back card --------------------------------------------------

    void ShowMapAt(int32_t stage) {
        if (OverFightShown) {
            EndOverFight();
        }
        Enable(true);
        if (stage > 0) {
            Region = Core::Combat::Campaign::Region(stage);
        }
        OpenTab(ShellTab::Map);
        Map->SetRegion(Region);
        Map->Rebuild();
        if (stage <= 0) {
            stage = NextStage(Game);
        }
        Map->FocusStage(stage);
        Welcome();
        Page->Queue();
    }

    // The chest card and everything in the air go: the reward, already credited, is not
    // animated, and the top bar counts freely again.
    void DropChest() {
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

    void TickPages(double dt) {
        // The help and account-deletion cards hold the pages back too, as the other modal cards do.
        const bool up = Return->Visible() || ChestCardView->Visible() || ItemShown() ||
                        Chronicle->Visible() || Settings->Visible() || Help->Visible() ||
                        DeleteAccount->Visible();
        const bool blocked = CurrentTab != ShellTab::Map || OverFightShown || GateUp();
        if (Page->TickPending(dt, up, blocked) == false) {
            ReturnAfterPage = 0;
        }
    }

    void RedrawPortraits() {
        if (Portrait == nullptr || Portrait->Hero() == nullptr) {
            return;
        }
        const bool body = CurrentTab == ShellTab::Character;
        // The tab's drag turns the body camera; off the tab the yaw is back at 0.
        Portrait->Yaw = CharTab->Yaw();
        Portrait->Render(body, true);
        if (const auto& head = Portrait->Head(); head && Top->Head() != nullptr) {
            auto& image = *Top->Head()->Image;
            if (!image.Sprite) {
                image.Sprite = Engine::Render::Sprite::OfTarget(head->Target(), "HeroHead");
            }
            image.Color = {1, 1, 1, 1};
        }
        const auto& picture = Portrait->Body();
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

    void HideShell() {
        if (OverFightShown) {
            EndOverFight();
        }
        Enable(false);
    }

    void EndOverFight() {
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

    // A loot tile of the fight result: the card over the fight, with the rest of the shell
    // hidden. Its base is checked before the mode is entered.
    void ShowOverFight(int32_t uid) {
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

    bool LorePending() const { return Page && Page->Pending(); }

    void Welcome() {
        if (Game == nullptr || !Game->Character() || !Enabled() || OverFightShown || GateUp()) {
            return;
        }
        const auto away = Away.Check(Game);
        if (!away) {
            return;
        }
        if (CurrentTab != ShellTab::Map) {
            OpenTab(ShellTab::Map);
        }
        if (LorePending()) {
            ReturnAfterPage = *away;
            return;
        }
        Return->Show(*away);
    }

    void TickSeen(double dt) {
        if (Away.Tick(dt)) {
            Away.MarkSeen(Game);
        }
    }

    // Frame loop ----------------------------------------------------------------------------

    void Update(double dt) {
        if (!BuiltFlag || !Enabled()) {
            return;
        }
        if (OverFightShown) {
            Clock += dt;
            Card->Tick(dt);
            TickBusy();
            Toaster->Tick(dt);
            if (ClosingOverFight && !Toaster->Showing() && Toaster->Queued() == 0) {
                EndOverFight();
            }
        } else {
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

    void Redraw(double dt) {
        if (Game == nullptr || OverFightShown) {
            return;
        }
        Clock += dt;
        if (!LastSafe || !(*LastSafe == Face.SafeArea)) {
            ApplySafeArea();
        }
        const auto c = Game->Character();
        if (Dirty && c) {
            Dirty = false;
            Top->SetName(c->Name.str());
            RedrawBadge(*c);
            Map->RedrawFrame(*c);
            Tabs->Badge(ShellTab::City, City->RedrawFrame(Game));
            CharTab->Redraw(*c);
            Map->RefreshChestNow();
            Rift->ResetButton();
            Quests->ResetButton();
            Rift->MarkDirty();
            Quests->MarkDirty();
        }
        for (const auto& tick : TickOrder) {
            tick(dt);
        }
    }

    void RedrawBadge(const Core::Game::CharacterState& c) {
        bool shown = false;
        if (Game->Online()) {
            shown = c.UnspentPoints > 0 || Core::Items::Inventory::BagCount(c) >= Game->BagCapacity() ||
                    HeroText::BetterCount(c, true) > 0 || Core::Game::PassiveDB::Free(c, Game->Path()) > 0 ||
                    NewOutfits();
        }
        Tabs->Badge(ShellTab::Character, shown, c.UnspentPoints > 0 ? std::to_string(c.UnspentPoints) : "!");
    }

    void TickBusy() {
        const bool wanted = Game != nullptr && Game->Awaiting() && Enabled() && !GateUp();
        Glass->Tick(wanted, Game != nullptr ? Game->AwaitingFor() : 0, Ctx.Layers.ToastLayer,
                    [this](const std::string& t) { Face.Toast(t); });
    }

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
    void ItemCardClosed() override {
        // A toast still up keeps the fight's screen back until it is gone.
        if (!OverFightShown) {
            return;
        }
        if (Toaster->Showing() || Toaster->Queued() > 0) {
            ClosingOverFight = true;
        } else {
            EndOverFight();
        }
    }
    void LorePageClosed() override {
        const int64_t away = ReturnAfterPage;
        ReturnAfterPage = 0;
        if (away > 0 && CurrentTab == ShellTab::Map) {
            Return->Show(away);
        }
    }
    void SmithSeen() override { Seen(ShopPage::Smith); }
    void AlchemistSeen() override { Seen(ShopPage::Alchemist); }
    void MarketSeen() override { Seen(ShopPage::Market); }
    void Seen(ShopPage page) {
        CityTab::Seen(page, Game);
        Dirty = true;
    }

    // The map's screens.
    void FocusStage(int32_t stage) override { Map->FocusStage(stage); }
    void ShowRift() override {
        if (CurrentTab != ShellTab::Map) {
            OpenTab(ShellTab::Map);
        }
        Rift->Open();
    }
    void ShowQuests() override {
        if (CurrentTab != ShellTab::Map) {
            OpenTab(ShellTab::Map);
        }
        Quests->Open();
    }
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
    void TakeReward(const Service::ChestReward& r) override {
        Node* from = r.Quest ? RewardOrigin.Get() : r.Fast ? Map->FastLootButton() : Map->ChestButton();
        if (r.Quest && from == nullptr && Quests->Button() != nullptr) {
            from = Quests->Button();
        }
        Top->TakeReward(r, from);
        if (!r.Quest) {
            Map->EndChestClaim(0.45);
        }
    }
    void SetRewardOrigin(Node* origin) override { RewardOrigin = origin ? origin->Handle() : NodeHandle{}; }
    void EndChestClaim(double delay) override { Map->EndChestClaim(delay); }
    void PageOpened(std::string_view) override {}
    // The coach.
    // Every page and card over the tabs, the wardrobe, the market and the account-deletion
    // card among them, and the tree's node card.
    bool PagesShown() const override {
        for (ShellView* v : AllViews()) {
            if (v->Visible()) {
                return true;
            }
        }
        return Passives && Passives->CardVisible();
    }
    bool Shown(std::string_view screen) const override {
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
    Node* CoachTarget(std::string_view key) const override {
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
    bool CoachBlocked() const override {
        return !Enabled() || OverFightShown || GateUp() || (Glass && Glass->Shown());
    }
    // The hero screens route these to their views.
    void ShowItem(const ItemCardRequest& r) override {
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
    void CloseItem() override { Card->Close(); }
    bool ItemShown() const override { return Card->Visible(); }
    void ShowSheet(std::string_view line) override { Sheet->Open(line); }
    void ShowStats() override { Stats->Open(); }
    void ShowBag() override { Bag->Open(); }
    void ShowSkills(Core::Items::WeaponPath path) override { Skills->Open(path); }
    void ShowTree(Core::Items::WeaponPath path) override { Passives->Open(path); }
    void ShowWardrobe() override { ShowWardrobeFor({}); }
    void ShowWardrobeFor(const std::string& outfit) {
        OpenTab(ShellTab::Character);
        Wardrobe->Open(outfit);
    }
    void ShowSkillCard(const std::string& skill, Core::Items::WeaponPath path) override {
        SkillCardView->Open(skill, path);
    }
    void SkillsPageClosed() override {
        SkillCardView->Close();
        Passives->Close();
    }
    void TurnHeroBy(float dx) override { CharTab->TurnBy(dx); }
    bool NewOutfits() const override {
        const auto c = Game != nullptr ? Game->Character() : nullptr;
        return Wardrobe && c && WardrobeRules::StoredUnseen(*c, Game->Outfits()) > 0;
    }
    // The city pages: a tab switch to the City tab closes every view first.
    void ShowForge(std::optional<int32_t> uid, std::optional<ShellTab> back) override {
        OpenTab(ShellTab::City);
        Forge->Open(uid.value_or(0), back);
    }
    void ShowAlchemist(bool transmute) override {
        OpenTab(ShellTab::City);
        Alchemist->Open(transmute ? 1 : 0);
    }
    void SellOnMarket(int32_t uid) override { Market->SellFromBag(uid); }
    void ShowMarket() override {
        OpenTab(ShellTab::City);
        Market->Open(0);
    }
    uint64_t ItemOpening() const override { return ItemShown() ? ItemOpenings : 0; }
};

ShellUi::ShellUi(Engine::Ui::UiTree& tree, std::shared_ptr<const Kit::UiSkin> skin)
    : _impl(std::make_unique<Impl>(*this, tree, std::move(skin))) {}

ShellUi::~ShellUi() = default;

void ShellUi::Bind(Service::IGameService& game) {
    _impl->Bind(game);
}
void ShellUi::ShowMap(int32_t stage) {
    _impl->ShowMapAt(stage);
}
void ShellUi::Hide() {
    _impl->HideShell();
}
bool ShellUi::Back() {
    return _impl->Back();
}
ShellTab ShellUi::Tab() const {
    return _impl->CurrentTab;
}

void ShellUi::Toast(const std::string& text) {
    if (_impl->Toaster) {
        _impl->Toaster->Toast(text);
    }
}

void ShellUi::Deny(const std::string& text) {
    Toast(text);
    _impl->Sound("deny");
}

void ShellUi::ShowSettings(bool instant) {
    if (_impl->Settings) {
        _impl->Settings->Show(instant);
    }
}

void ShellUi::ShowHelp(bool instant) {
    if (_impl->Help) {
        _impl->Help->Show(instant);
    }
}

void ShellUi::Celebrate(int32_t stage) {
    _impl->Map->Celebrate(stage);
}

void ShellUi::SetPortrait(HeroPortrait* portrait) {
    _impl->Portrait = portrait;
    _impl->BodySprite = nullptr;
}

void ShellUi::ShowRift() {
    _impl->ShowRift();
}

void ShellUi::ShowItemOverFight(const Core::Items::ItemState& item) {
    ItemCardRequest request;
    request.Mode = ItemCardMode::OverFight;
    request.Item = item;
    _impl->ShowItem(request);
}

void ShellUi::ShowBag() {
    _impl->ShowBag();
}
void ShellUi::ShowStats() {
    _impl->ShowStats();
}
void ShellUi::ShowItem(Core::Items::EquipSlot slot, bool instant) {
    if (_impl->Card->OpenWorn(slot) && instant) {
        _impl->Card->Tick(1);
    }
}
void ShellUi::ShowBagItem(int32_t uid, bool instant) {
    if (_impl->Card->OpenOwned(uid) && instant) {
        _impl->Card->Tick(1);
    }
}
void ShellUi::ShowSheet(bool instant, std::string_view line) {
    _impl->Sheet->Open(line);
    if (instant) {
        _impl->Sheet->Tick(1);
    }
}
void ShellUi::TurnHeroTo(float degrees) {
    _impl->CharTab->TurnHeroTo(degrees);
}

void ShellUi::ShowSkills(Core::Items::WeaponPath path) {
    _impl->ShowSkills(path);
}
void ShellUi::ShowSkill(const std::string& skill, bool instant) {
    auto* game = _impl->Game;
    const auto* def = Core::Combat::SkillDB::Get(skill);
    _impl->ShowSkills(game ? game->Path() : Core::Items::WeaponPath::Firearm);
    if (!def || !game) {
        return;
    }
    const auto path = def->Ultimate ? game->Path() : static_cast<Core::Items::WeaponPath>(def->Path);
    _impl->SkillCardView->Open(skill, path);
    if (instant) {
        _impl->Skills->Tick(1);
        _impl->SkillCardView->Tick(1);
    }
}
void ShellUi::ShowTree(Core::Items::WeaponPath path) {
    _impl->ShowTree(path);
}
void ShellUi::ShowNode(const std::string& node, bool instant) {
    const auto* def = Core::Game::PassiveDB::Get(node);
    if (!def) {
        return;
    }
    _impl->ShowTree(static_cast<Core::Items::WeaponPath>(def->Path));
    if (_impl->Passives->Visible()) {
        _impl->Passives->OpenCard(*def);
        if (instant) {
            _impl->Passives->Tick(1);
        }
    }
}
void ShellUi::RedrawTree() {
    _impl->Passives->MarkDirty();
    _impl->Passives->Tick(0);
}
void ShellUi::ShowWardrobe(const std::string& outfit) {
    _impl->ShowWardrobeFor(outfit);
}
void ShellUi::PickInWardrobe(const std::string& outfit, int zone, int hue, int row) {
    WardrobeView& w = *_impl->Wardrobe;
    if (!w.Visible()) {
        return;
    }
    if (!outfit.empty()) {
        w.PickOutfit(outfit);
    }
    if (zone >= 0) {
        w.PickZone(zone);
    }
    if (hue >= 0) {
        w.PickHue(hue);
    }
    if (row >= 0) {
        w.PickShade(row);
    }
    w.Tick(1);
}
bool ShellUi::TryingOn() const {
    return _impl->Wardrobe && _impl->Wardrobe->Visible();
}
bool ShellUi::NewOutfits() const {
    return _impl->NewOutfits();
}

void ShellUi::AdviseStats() {
    ShowMap(0);
    _impl->OpenTab(ShellTab::Character);
    _impl->ShowStats();
}

void ShellUi::AdviseSkills() {
    ShowMap(0);
    _impl->OpenTab(ShellTab::Character);
    const auto path = _impl->Game ? _impl->Game->Path() : Core::Items::WeaponPath::Firearm;
    _impl->ShowSkills(path);
    _impl->ShowTree(path);
}

void ShellUi::AdviseSmith() {
    ShowMap(0);
    std::optional<int32_t> weapon;
    if (_impl->Game) {
        if (const auto c = _impl->Game->Character()) {
            const auto slot = static_cast<size_t>(Core::Items::EquipSlot::Weapon);
            if (slot < c->Equipped.size() && c->Equipped[slot] > 0) {
                weapon = c->Equipped[slot];
            }
        }
    }
    _impl->ShowForge(weapon, ShellTab::Character);
}

GateView& ShellUi::Gate() {
    return *_impl->Gate;
}

void ShellUi::Paused() {
    _impl->Away.MarkSeen(_impl->Game);
}
void ShellUi::Quitting() {
    _impl->Away.MarkSeen(_impl->Game);
}
void ShellUi::Resumed() {
    if (_impl->BuiltFlag) {
        _impl->Welcome();
    }
}

void ShellUi::Update(double dt) {
    _impl->Update(dt);
}
bool ShellUi::Enabled() const {
    return _impl->Enabled();
}
bool ShellUi::Built() const {
    return _impl->BuiltFlag;
}

void ShellUi::LoadSettings() {
    ShellSettings::LoadSettings();
}
void ShellUi::LoadLanguage(std::string_view systemLanguage) {
    ShellSettings::LoadLanguage(systemLanguage);
}
void ShellUi::SetLanguage(Core::Texts::Language language) {
    ShellSettings::SetLanguage(language);
}

ShellContext& ShellUi::Context() {
    return _impl->Ctx;
}
double ShellUi::Time() const {
    return _impl->Clock;
}
void ShellUi::SetWallClock(std::function<int64_t()> unixSeconds) {
    _impl->Away.UnixSeconds = std::move(unixSeconds);
}

} // namespace Taluma::Game::Shell
