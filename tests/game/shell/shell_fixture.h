// The shell's test bench: a headless canvas of 1080 × 1920, a skin over the baked sprites and
// the installed fonts, settings in a temporary folder, and a bare ShellContext whose hops,
// toasts, refusals and sounds are recorded. Press, type and step by node name.
//
//   class BagTest : public Testing::ShellFixture {};
//   TEST_F(BagTest, ...) { BagView bag(Ctx); bag.Open(); Step(); Press("Sort"); EXPECT_EQ(Sounds, ...); }
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "art/atlas/sprite_atlas.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/service/game_service.h"
#include "game/shell/frame/fades.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/portrait/outfit_portraits.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/game/service/service_fixture.h"
#include "tests/support/art_models.h"

namespace Taluma::Testing {

// The skin of the game: the baked sprites and the installed fonts, made once per binary.
inline std::shared_ptr<Game::Kit::UiSkin> BakedSkin() {
    static std::shared_ptr<Art::SpriteAtlas> atlas;
    static std::shared_ptr<Game::Kit::UiSkin> skin = [] {
        Engine::Testing::HeadlessWindow();
        std::string error;
        auto loaded = Art::SpriteAtlas::Load(std::filesystem::path(TALUMA_ART_DIR) / "manifest.json", &error);
        auto s = std::make_shared<Game::Kit::UiSkin>();
        if (loaded) {
            atlas = std::make_shared<Art::SpriteAtlas>(std::move(*loaded));
            std::weak_ptr<Art::SpriteAtlas> weak = atlas;
            s->Catalog = [weak](std::string_view key) -> Game::Kit::SpritePtr {
                auto a = weak.lock();
                return a ? a->Get(key) : nullptr;
            };
        } else {
            ADD_FAILURE() << "no baked sprites: " << error;
        }
        // The outfits' portraits, drawn from their models as the game draws them.
        UseArtModels();
        Game::Shell::OutfitPortraits::Serve(*s,
                                            std::make_shared<Game::Shell::OutfitPortraits>(Game::Outfits()));
        s->LoadFonts();
        return s;
    }();
    return skin;
}

// Every hop a screen asks for, as a line such as "Open 2" or "ShowForge 17".
class FakeNavigation : public Game::Shell::INavigation {
public:
    std::vector<std::string> Hops;
    Game::Shell::ShellTab Current = Game::Shell::ShellTab::Map;
    bool InFlight = false;
    bool Item = false;

    Game::Shell::ShellTab Tab() const override { return Current; }
    void Open(Game::Shell::ShellTab tab) override {
        Current = tab;
        Log("Open", static_cast<int>(tab));
    }
    void ShowMap(int32_t stage) override { Log("ShowMap", stage); }
    void FocusStage(int32_t stage) override { Log("FocusStage", stage); }
    void StagePressed(int32_t stage) override { Log("StagePressed", stage); }
    void RiftPressed() override { Log("RiftPressed"); }
    void ShowRift() override { Log("ShowRift"); }
    void ShowQuests() override { Log("ShowQuests"); }
    void ShowSettings() override { Log("ShowSettings"); }
    void ShowHelp() override { Log("ShowHelp"); }
    void ShowChronicle() override { Log("ShowChronicle"); }
    void ShowAtlas(int32_t world) override { Log("ShowAtlas", world); }
    void LorePageClosed() override { Log("LorePageClosed"); }
    void ChangeCharacterPressed() override { Log("ChangeCharacterPressed"); }
    void GoogleLinkPressed() override { Log("GoogleLinkPressed"); }
    void DeleteAccountPressed() override { Log("DeleteAccountPressed"); }
    void ShowDeleteAccount() override { Log("ShowDeleteAccount"); }
    bool ClaimInFlight() const override { return InFlight; }
    void HoldTop() override { Log("HoldTop"); }
    void ReleaseTop() override { Log("ReleaseTop"); }
    void ShowReward(const Game::Service::ChestReward&) override { Log("ShowReward"); }
    void ClaimChest() override { Log("ClaimChest"); }
    void OfferFastLoot() override { Log("OfferFastLoot"); }
    void ShowItem(const Game::Shell::ItemCardRequest& r) override {
        Item = true;
        Log("ShowItem", r.Uid);
    }
    void CloseItem() override {
        Item = false;
        Log("CloseItem");
    }
    bool ItemShown() const override { return Item; }
    void ShowSheet(std::string_view line) override { Hops.push_back("ShowSheet " + std::string(line)); }
    void ShowStats() override { Log("ShowStats"); }
    void ShowBag() override { Log("ShowBag"); }
    void ShowSkills(Core::Items::WeaponPath p) override { Log("ShowSkills", static_cast<int>(p)); }
    void ShowTree(Core::Items::WeaponPath p) override { Log("ShowTree", static_cast<int>(p)); }
    void ShowWardrobe() override { Log("ShowWardrobe"); }
    void HeroRedressed() override { Log("HeroRedressed"); }
    void ShowSkillCard(const std::string& skill, Core::Items::WeaponPath p) override {
        Hops.push_back("ShowSkillCard " + skill + " " + std::to_string(static_cast<int>(p)));
    }
    void SkillsPageClosed() override { Log("SkillsPageClosed"); }
    void TurnHeroBy(float dx) override { Turned += dx; }
    void HoldHero(bool held) override { HeroHeld = held; }
    float Turned = 0;
    bool HeroHeld = false;
    void ShowForge(std::optional<int32_t> uid, std::optional<Game::Shell::ShellTab>) override {
        Log("ShowForge", uid.value_or(0));
    }
    void ShowAlchemist(bool transmute) override { Log("ShowAlchemist", transmute ? 1 : 0); }
    void SellOnMarket(int32_t uid) override { Log("SellOnMarket", uid); }
    void ShowMarket() override { Log("ShowMarket"); }
    void SmithSeen() override { Log("SmithSeen"); }
    void AlchemistSeen() override { Log("AlchemistSeen"); }
    void MarketSeen() override { Log("MarketSeen"); }
    void PageOpened(std::string_view page) override { Hops.push_back("PageOpened " + std::string(page)); }

private:
    void Log(const char* what) { Hops.emplace_back(what); }
    void Log(const char* what, int v) { Hops.push_back(std::string(what) + " " + std::to_string(v)); }
};

// Presses, typing and frame steps on a tree of 1080 × 1920.
class CanvasDriver {
public:
    explicit CanvasDriver(Engine::Ui::UiTree& ui) : _ui(ui) {}

    // The node of that name anywhere under from (the root by default); fails the test when absent.
    Engine::Ui::Node& Find(std::string_view name, Engine::Ui::Node* from = nullptr) {
        Engine::Ui::Node* n = (from ? from : &_ui.Root())->Find(name);
        if (n == nullptr) {
            ADD_FAILURE() << "no node " << name;
            static Engine::Ui::UiTree spare;
            return spare.Root();
        }
        return *n;
    }
    // A tap at the centre of the node, as the player's finger would: the topmost node there
    // takes it, so a covered button is not pressed.
    void Press(Engine::Ui::Node& node) {
        _ui.ApplyLayout();
        const auto r = node.CanvasBounds();
        TapAt((r.Min + r.Max) * 0.5f);
    }
    void Press(std::string_view name, Engine::Ui::Node* from = nullptr) { Press(Find(name, from)); }
    // A tap at a canvas point (origin lower left, y up).
    void TapAt(glm::vec2 canvas) {
        const glm::vec2 px{canvas.x, _ui.CanvasSize().y - canvas.y};
        _ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = px}}, 0);
        _ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = px}}, 0);
    }
    // A finger put down at the node's centre (returned, in pixels) and lifted there later, with
    // frames between.
    glm::vec2 Down(Engine::Ui::Node& node) {
        _ui.ApplyLayout();
        const auto r = node.CanvasBounds();
        const glm::vec2 c = (r.Min + r.Max) * 0.5f;
        const glm::vec2 px{c.x, _ui.CanvasSize().y - c.y};
        _ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = px}}, 0);
        return px;
    }
    void Up(glm::vec2 px) { _ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = px}}, 0); }
    // A drag from the node's centre by a canvas delta, in steps.
    void Drag(Engine::Ui::Node& node, glm::vec2 by, int steps = 4) {
        _ui.ApplyLayout();
        const auto r = node.CanvasBounds();
        const glm::vec2 c = (r.Min + r.Max) * 0.5f;
        const float h = _ui.CanvasSize().y;
        _ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = {c.x, h - c.y}}}, 0);
        for (int i = 1; i <= steps; ++i) {
            const glm::vec2 p = c + by * (static_cast<float>(i) / static_cast<float>(steps));
            _ui.HandleInput({{.Kind = Engine::InputKind::PointerMove, .Position = {p.x, h - p.y}}}, 0.016);
        }
        const glm::vec2 e = c + by;
        _ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = {e.x, h - e.y}}}, 0);
    }
    // Focuses a kit input by its name and types the text, as the keyboard would.
    void Type(std::string_view input, std::string_view text, Engine::Ui::Node* from = nullptr) {
        Engine::Ui::Node& frame = Find(input, from);
        Press(frame);
        _ui.HandleInput({{.Kind = Engine::InputKind::Text, .Text = std::string(text)}}, 0);
    }
    // Focuses a kit input, selects what it holds and types over it.
    void Retype(std::string_view input, std::string_view text, Engine::Ui::Node* from = nullptr) {
        Engine::Ui::Node& frame = Find(input, from);
        Press(frame);
        _ui.HandleInput({{.Kind = Engine::InputKind::Key, .Key = Engine::Key::SelectAll}}, 0);
        _ui.HandleInput({{.Kind = Engine::InputKind::Key, .Key = Engine::Key::Backspace}}, 0);
        _ui.HandleInput({{.Kind = Engine::InputKind::Text, .Text = std::string(text)}}, 0);
    }
    // Replaces an input's text and raises its change, as if it had been typed.
    void Replace(std::string_view input, std::string_view text) {
        auto& in = Game::Shell::ShellKit::InputOf(Find(input));
        in.SetText(text);
        in.Changed.Raise(in.Text());
    }
    // The shown text of the label on the node of that name.
    std::string Text(std::string_view name, Engine::Ui::Node* from = nullptr) {
        Engine::Ui::Node& n = Find(name, from);
        return n.Label ? n.Label->Text : std::string();
    }
    // Active with every ancestor.
    bool Shown(std::string_view name, Engine::Ui::Node* from = nullptr) {
        return Find(name, from).ActiveInTree();
    }

private:
    Engine::Ui::UiTree& _ui;
};

// A bare shell context for one screen: its layers under the canvas in the frame's order,
// recorded toasts, refusals and sounds, a hand-driven clock and a fake navigation.
class ShellFixture : public Game::Service::Testing::ServiceFixture, public CanvasDriver {
protected:
    Engine::Ui::UiTree Ui;
    std::shared_ptr<Game::Kit::UiSkin> Skin;
    std::unique_ptr<Game::Shell::ShellKit> Kit;
    Game::Shell::ShellContext Ctx;
    Game::Shell::Fades Fading;
    FakeNavigation Nav;
    Game::Service::IGameService* Service = nullptr;
    double Clock = 0;
    std::vector<std::string> Toasts, Denied, Sounds, Links;
    // Presses of kit buttons under the canvas; a press that played no sound is one "click".
    int Clicks = 0;

    ShellFixture() : CanvasDriver(Ui) {}

    void SetUp() override {
        Game::Service::Testing::ServiceFixture::SetUp();
        Skin = BakedSkin();
        Ui.SetScreen({0, 0, 1080, 1920});
        Kit = std::make_unique<Game::Shell::ShellKit>(*Skin, Ui);
        using Game::Shell::ShellKit;
        auto& k = *Kit;
        auto& L = Ctx.Layers;
        L.Shell = &k.Full("Shell", Ui.Root());
        L.MapLayer = &k.Full("Map", *L.Shell);
        L.CityLayer = &k.Full("City", *L.Shell);
        L.CharLayer = &k.Full("Character", *L.Shell);
        L.Safe = &k.Full("Safe", *L.Shell);
        L.CityUi = &k.Full("CityUi", *L.Safe);
        L.CharUi = &k.Full("CharacterUi", *L.Safe);
        L.MapHeader = &k.Full("MapHeader", *L.Safe);
        L.MapActions = &k.Full("MapActions", *L.Safe);
        L.ToastLayer = &k.Full("ToastLayer", *L.Shell);
        Ctx.Skin = Skin.get();
        Ctx.Tree = &Ui;
        Ctx.Kit = Kit.get();
        Ctx.Nav = &Nav;
        Ctx.Game = [this] { return Service; };
        Ctx.Server = [] { return nullptr; };
        Ctx.Now = [this] { return Clock; };
        Ctx.Toast = [this](const std::string& t) {
            if (!t.empty()) {
                Toasts.push_back(t);
            }
        };
        Ctx.Deny = [this](const std::string& t) {
            Ctx.Toast(t);
            Denied.push_back(t);
            _click = false;
            Sounds.emplace_back("deny");
        };
        Ctx.Sound = [this](const std::string& key) {
            _click = false;
            Sounds.push_back(key);
        };
        Ctx.MarkDirty = [this] { ++Dirtied; };
        Ctx.FadeIn = [this](Engine::Ui::Node& n) { Fading.Add(n); };
        Ctx.Seat = [this](Engine::Ui::Node& card) { return ShellKit::Seat(card, *Ctx.Layers.Safe); };
        Ctx.OpenLink = [this](std::string_view url) {
            Links.emplace_back(url);
            return true;
        };
        _pressed = Game::Kit::Pressed().Subscribe([this](Engine::Ui::Node& n) {
            for (Engine::Ui::Node* p = &n; p; p = p->Parent()) {
                if (p == Ctx.Layers.Shell) {
                    _click = true;
                }
            }
        });
    }

    // One frame of the canvas: the tree's update, the fades, then the pending click.
    void Step(double dt = 1.0 / 60) {
        Clock += dt;
        Ui.Update(dt);
        Fading.Tick(dt);
        Ui.ApplyLayout();
        FlushClick();
    }
    void Press(std::string_view name, Engine::Ui::Node* from = nullptr) {
        CanvasDriver::Press(name, from);
        FlushClick();
    }
    void Press(Engine::Ui::Node& node) {
        CanvasDriver::Press(node);
        FlushClick();
    }

    int Dirtied = 0;

private:
    void FlushClick() {
        if (_click) {
            _click = false;
            ++Clicks;
            Sounds.emplace_back("click");
        }
    }
    bool _click = false;
    Engine::Subscription _pressed;
};

} // namespace Taluma::Testing
