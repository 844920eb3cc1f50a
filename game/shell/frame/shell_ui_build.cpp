// The shell's build order, which is its drawing order (a later child draws over an earlier one),
// and the other three orders: what a tab switch closes, the back key's steps and each frame's
// redraw.
#include <utility>

#include "engine/ui/image.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_ui_impl.h"

namespace Taluma::Game::Shell {

namespace {
// Builds the shell's nodes and screens once, then records the lists that the tab switch, the back
// key and the frame loop work through. The build steps pass nodes to each other through
// Ctx.Layers, so their order is also one of dependency: a step may use only layers and screens
// made before it. The lists are filled after the last step, when the screen pointers are set. Last
// come the press subscription, the safe area and the first tab, which rely on all of that.
constexpr float ShadeTopHeight = 300;
constexpr float ShadeBottomHeight = 380;
} // namespace

// Runs its work at most once, and not at all without a skin. The flag goes up before the steps, so
// a nested call returns at once. Layers are made first, then the screens in the table's order,
// then the lists that point at those screens.
void ShellUi::Impl::Build() {
    if (BuiltFlag || !SkinRef) {
        return;
    }
    BuiltFlag = true;
    // MakeContext copies the kit's pointer into the context, and the screens take that context, so
    // the kit comes first and the context second.
    Kit = std::make_unique<ShellKit>(*SkinRef, Tree);
    MakeContext();
    ShellKit& kit = *Kit;

    Node& root = kit.Full("Shell", Tree.Root());
    Root = root.Handle();
    Ctx.Layers.Shell = &root;
    // As the root's first child, this fill lies behind all three tab layers.
    kit.Full("Back", root).AddImage().Color = UiSkin::Soot;
    Ctx.Layers.MapLayer = &kit.Full("Map", root);
    Ctx.Layers.CityLayer = &kit.Full("City", root);
    Ctx.Layers.CharLayer = &kit.Full("Character", root);

    // The tab pictures: the map picture with paths and nodes, the character backdrop, then
    // the screen shades and the safe layer. (The city picture comes with the City tab.)
    Map = std::make_unique<MapTab>(Ctx);
    // Only the picture is built here. The map's header, actions and fast-loot button have steps of
    // their own below, because they wait for the safe layer and for parents made on it.
    Map->BuildMap();
    // Made between the tab layers and the safe layer, so the shades darken the pictures but not
    // the controls.
    BuildShades(root);
    Node& safe = kit.Full("Safe", root);
    SafeLayer = safe.Handle();
    Ctx.Layers.Safe = &safe;

    // The build order; a later child draws over an earlier one.
    const std::vector<std::pair<const char*, std::function<void()>>> build = {
        {"city header", [&] { BuildCity(); }},
        {"character tab with the bag and stats",
         [&] {
             // Made before the views of this step, and needed again later: the daily pages take
             // their place from its sibling index and the chronicle puts its button under it.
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
             // Relies on the map's fight button, whose parent becomes the home of the rift button
             // too, so this step has to stay after the map's.
             Rift = std::make_unique<RiftView>(Ctx, *Map->Fight()->Parent());
             // Left where it was created, the page would draw over everything already on the safe
             // layer. With CharUi at index 2 it moves to 3, below the map header and actions,
             // which were made after CharUi.
             Rift->Root()->SetSiblingIndex(Ctx.Layers.CharUi->SiblingIndex() + 1);
         }},
        {"quests button and page",
         [&] {
             Quests = std::make_unique<QuestsView>(Ctx, *Map->Fight()->Parent());
             // Measured from the rift page's new place, so the move above must come first: rift at
             // 3 puts quests at 4.
             Quests->Root()->SetSiblingIndex(Rift->Root()->SiblingIndex() + 1);
         }},
        {"tab row", [&] { Tabs = std::make_unique<TabRow>(kit, safe, [this](ShellTab t) { OpenTab(t); }); }},
        {"toast layer",
         [&] {
             // Hung on the root and not on the safe layer, so toasts draw over everything in the
             // safe layer, the tab row included.
             Toaster = std::make_unique<Toasts>(kit, root);
             Toaster->Under = ToastsUnder;
             Ctx.Layers.ToastLayer = &Toaster->Layer();
         }},
        {"item card", [&] { Card = std::make_unique<ItemCard>(Ctx); }},
        {"hero sheet", [&] { Sheet = std::make_unique<SheetView>(Ctx); }},
        {"welcome-back card", [&] { Return = std::make_unique<ReturnView>(Ctx); }},
        {"settings with help and account deletion",
         [&] {
             // The button can be made before the view because its callback looks up Settings only
             // when pressed.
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
             // The top bar was built long before the chest card, so the card's effect layer is
             // handed back to it here.
             Top->SetFxLayer(ChestCardView->Fx());
         }},
        {"smith", [&] { Forge = std::make_unique<ForgeView>(Ctx); }},
        {"alchemist", [&] { Alchemist = std::make_unique<AlchemistView>(Ctx); }},
        {"market", [&] { Market = std::make_unique<MarketView>(Ctx); }},
        {"wardrobe", [&] { Wardrobe = std::make_unique<WardrobeView>(Ctx); }},
        {"gate",
         [&] {
             // The gate stands in front of the game left behind: that game's notices end there.
             Gate = std::make_unique<GateView>(Ctx, [this] {
                 Enable(true);
                 Toaster->Clear();
             });
         }},
        {"busy glass", [&] { Glass = std::make_unique<BusyGlass>(kit, root); }},
        {"coaching hints", [&] { Coach = std::make_unique<CoachView>(Ctx); }},
    };
    // The steps capture kit, root and safe by reference. That holds because they all run here,
    // before Build returns; callbacks that are kept for later must capture this instead.
    for (const auto& [name, step] : build) {
        step();
    }

    // Plain pointers to screens that Impl owns. They are taken after the build loop because before
    // it each would still be null. The welcome-back, skill and chest cards and the passive tree
    // are not in this list.
    CloseOrder = {
        Card.get(),  Sheet.get(),     Settings.get(), Help.get(),  Chronicle.get(),
        Page.get(),  Bag.get(),       Wardrobe.get(), Stats.get(), Skills.get(),
        Forge.get(), Alchemist.get(), Market.get(),   Rift.get(),  Quests.get(),
    };

    // Listed from what lies on top down to the page beneath: the market's overlay comes before the
    // market, the skill card before the skills page, the node card before the tree. Moving a page
    // ahead of its card would close the page first. The map entry carries no action and stands
    // before the tab entry, whose test always holds, so the Map tab never reopens itself.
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
             // Asked for after closing, so the page sound replaces the plain click.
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
             // Reached only from the City or Character tab, since the map entry before it matches
             // on the Map tab.
             OpenTab(ShellTab::Map);
             Sound("page");
         }},
    };

    // One entry per step of a frame, in running order, each given the frame's seconds. The first
    // reads the game's character without a test, so the list may run only while a game with a
    // character is bound.
    TickOrder = {
        {[this](double) { Top->Redraw(*Game->Character()); }},
        {[this](double dt) {
            // Skipped on the other tabs, where the map is not the one shown.
            if (CurrentTab == ShellTab::Map) {
                Map->Redraw(dt);
            }
        }},
        {[this](double) {
            if (CurrentTab == ShellTab::City) {
                // Takes the running clock and not the frame's step, so frames skipped on other
                // tabs need no catching up.
                City->Swing(Clock);
            }
        }},
        // The hero turns before the portraits draw.
        {[this](double dt) {
            // Called on every tab, with flags telling whether the Character tab is open and
            // whether the hero is being turned in the wardrobe.
            CharTab->TurnHero(dt, CurrentTab == ShellTab::Character, Wardrobe && Wardrobe->TurnHeld());
        }},
        {[this](double) { RedrawPortraits(); }},
        {[this](double) {
            // Comes after the portraits are redrawn, so the stage is fitted in the same frame.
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
            // Runs on every tab because the badge sits on the tab row, which is not part of the
            // map. The test asks only whether there is a result: an empty one leaves the badge as
            // it was.
            if (const auto badge = Map->RedrawBadge(dt, CurrentTab == ShellTab::Map)) {
                Tabs->Badge(ShellTab::Map, *badge);
            }
        }},
        {[this](double dt) {
            // The button is redrawn only on the Map tab, while the page's own tick in the next
            // entry runs regardless.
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

    // Kit::Pressed is shared by the widgets of the whole interface, so the handler must find out
    // for itself whether a press belongs to the shell. Before the double colon Kit means the
    // namespace, although Impl has a member of that name, because such a lookup ignores variables.
    PressedSub = Kit::Pressed().Subscribe([this](Node& pressed) {
        if (!Enabled()) {
            return;
        }
        // Climbs from the pressed node to its ancestors. A button on a card meets the shell's root
        // on the way and raises the flag; one in another branch of the tree runs out of parents
        // and changes nothing.
        for (Node* n = &pressed; n != nullptr; n = n->Parent()) {
            if (n == Root.Get()) {
                Click = true;
                return;
            }
        }
    });

    ApplySafeArea();
    // Must stay last, as switching tabs touches the layers, the screens and the close list filled
    // above.
    OpenTab(ShellTab::Map);
}

void ShellUi::Impl::BuildShades(Node& root) {
    // With a centred pivot the offset is half the height: 300 gives -150 from the top edge, so the
    // strip covers exactly the upper 300 units. The zero width adds nothing to the stretched
    // anchors, which already span the screen.
    ShellKit& kit = *Kit;
    // Centred pivots, so that the flipped one stays in place.
    Node& top = Kit::Rect("ShadeTop", root, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -ShadeTopHeight / 2},
                          {0, ShadeTopHeight});
    kit.Shade(top, true, 0.92f);
    // The same sum from the bottom edge: 380 puts the centre 190 above it, and the strip covers 0
    // to 380.
    Node& bottom = Kit::Rect("ShadeBottom", root, {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, ShadeBottomHeight / 2},
                             {0, ShadeBottomHeight});
    kit.Shade(bottom, false, 0.95f);
    // Kept as handles so that later code can reach the shades after these local references are
    // gone.
    ShadeTop = top.Handle();
    ShadeBottom = bottom.Handle();
}

void ShellUi::Impl::BuildCity() {
    // Needs the city and safe layers, which Build has already set. The actions are only stored for
    // later presses; Toast goes through the face, which is not ready until construction ends.
    City =
        std::make_unique<CityTab>(*Kit, *Ctx.Layers.CityLayer, *Ctx.Layers.Safe,
                                  CityTab::Actions{.Open =
                                                       [this](ShopPage page) {
                                                           // Each shop has its own opener; a value outside
                                                           // these three opens nothing.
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
    // Available only once the tab's constructor has made it, so steps that use CityUi must follow
    // this one.
    Ctx.Layers.CityUi = &City->Ui();
}

} // namespace Taluma::Game::Shell
