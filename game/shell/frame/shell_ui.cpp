// The shell's face, which the flow calls, and the context every screen sees. The face's inside
// (shell_ui_impl.h) is the one place that knows every screen; it builds them all in its build
// order, and its other files hold binding and the frame loop, and the hops of the map's, the
// hero's and the city's screens.
#include "game/shell/frame/shell_ui.h"

#include "core/rules/combat/skill_def.h"
#include "core/rules/game/passive_db.h"
#include "engine/platform/system.h"
#include "game/avatar/character_avatar.h"
#include "game/service/server_game.h"
#include "game/shell/cards/shell_settings.h"
#include "game/shell/frame/shell_ui_impl.h"
#include "game/shell/map/daily_words.h"
#include "game/shell/portrait/hero_portrait.h"

namespace Taluma::Game::Shell {

// Passes the flow's calls on to the implementation object that owns the screens, and fills the
// context through which those screens reach the game, the clock, toasts and sounds. The
// constructor builds at once, so a shell with a skin has its screens before Bind gives it a game.
// Calls that test their screen pointer first do nothing on an unbuilt shell; those that go
// straight to a screen, such as the ones opening a card at a given item, need a built one.
ShellUi::Impl::Impl(ShellUi& face, Engine::Ui::UiTree& tree, std::shared_ptr<const UiSkin> skin)
    : Face(face), Tree(tree), SkinRef(std::move(skin)) {
    // This runs inside make_unique, before the face's _impl is assigned. Build steps may store
    // callbacks to Face, but a step that called Face.Toast directly would go through an empty
    // pointer.
    Build();
}

ShellUi::Impl::~Impl() {
    // The shell's nodes belong to the tree, which lives on after the shell, so its branch has to
    // be removed by hand. Without a skin no root was made and there is nothing to destroy.
    if (Node* root = Root.Get()) {
        Tree.Destroy(*root);
    }
}

void ShellUi::Impl::MakeContext() {
    // The context keeps plain pointers: SkinRef and Kit own the objects, so Kit must exist before
    // this method runs.
    Ctx.Skin = SkinRef.get();
    Ctx.Tree = &Tree;
    Ctx.Kit = Kit.get();
    Ctx.Nav = this;
    Ctx.Outfits = &Game::Outfits();
    // These callbacks read the members when called, not now, so a game bound later or a portrait
    // set later is seen without filling the context again.
    Ctx.Game = [this] { return Game; };
    // Gives null both when no game is bound and when the bound one is not a ServerGame, so screens
    // must test the result.
    Ctx.Server = [this] { return dynamic_cast<Service::ServerGame*>(Game); };
    Ctx.Now = [this] { return Clock; };
    Ctx.Toast = [this](const std::string& text) { Face.Toast(text); };
    Ctx.Deny = [this](const std::string& text) { Face.Deny(text); };
    Ctx.Sound = [this](const std::string& key) { Sound(key); };
    Ctx.MarkDirty = [this] { Dirty = true; };
    Ctx.FadeIn = [this](Node& root) { Fading.Add(root); };
    Ctx.Seat = [this](Node& card) {
        // Without a safe layer the card stays where it is, and a scale of 1 leaves its size alone.
        Node* safe = SafeLayer.Get();
        return safe ? ShellKit::Seat(card, *safe) : 1.0f;
    };
    Ctx.OpenLink = [](std::string_view url) { return Engine::System::OpenLink(url); };
    Ctx.Avatar = [this] { return HeroAvatar(); };
    Ctx.HeroBody = [this] { return BodySprite; };
    Ctx.HeroFeet = [this] { return Portrait ? Portrait->FeetViewport() : glm::vec2{0.5f, 0.06f}; };
    // The context is filled before the quests page is built, hence the test at call time and the
    // empty list.
    Ctx.QuestsDoneNow = [this] { return Quests ? Quests->DoneNow() : std::vector<std::string>{}; };
    Ctx.QuestsDoneLine = [](const std::vector<std::string>& ids) { return DailyWords::DoneLine(ids); };
}

CharacterAvatar* ShellUi::Impl::HeroAvatar() const {
    // Null when no portrait is set or the portrait has no hero.
    Engine::Scene::Node* hero = Portrait ? Portrait->Hero() : nullptr;
    return hero ? hero->Get<CharacterAvatar>() : nullptr;
}

void ShellUi::Impl::Sound(const std::string& key) {
    // Drops the click flag that a press inside the shell raises, so a named sound takes the place
    // of a click still pending at this moment.
    Click = false;
    Service::Call(Face.PlaySound, key);
}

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

void ShellUi::KeepToastsClearOf(std::function<std::optional<float>()> top) {
    // Stored as well as handed on, because the toast layer's build step reads ToastsUnder when it
    // makes the toaster.
    _impl->ToastsUnder = std::move(top);
    if (_impl->Toaster) {
        _impl->Toaster->Under = _impl->ToastsUnder;
    }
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
    // Forgets the body picture of the earlier portrait, so that Ctx.HeroBody cannot hand it out
    // for the new hero. A null portrait is accepted; the context then falls back to its defaults.
    _impl->BodySprite = nullptr;
}

void ShellUi::ShowRift() {
    _impl->ShowRift();
}
bool ShellUi::RiftShown() const {
    return _impl->Rift && _impl->Rift->Visible();
}
bool ShellUi::QuestsShown() const {
    return _impl->Quests && _impl->Quests->Visible();
}
void ShellUi::TapQuest(const std::string& quest) {
    if (_impl->Quests) {
        _impl->Quests->Tap(quest);
    }
}

void ShellUi::ShowChestCard(const Service::ChestReward& reward, bool offer) {
    if (_impl->Map && _impl->ChestCardView) {
        // Only a real claim marks the map's chest as claimed; an offer has taken nothing yet.
        if (!offer) {
            _impl->Map->ShowClaimed(reward.Fast);
        }
        _impl->ChestCardView->ShowNow(reward, offer);
    }
}
void ShellUi::TapChest(bool fast) {
    if (_impl->Map) {
        _impl->Map->Claim(fast);
    }
}
void ShellUi::TakeChestCard() {
    if (_impl->ChestCardView) {
        _impl->ChestCardView->Take();
    }
}

void ShellUi::ShowItemOverFight(const Core::Items::ItemState& item) {
    ItemCardRequest request;
    request.Mode = ItemCardMode::OverFight;
    request.Item = item;
    _impl->ShowItem(request);
}

bool ShellUi::CardOverFight() const {
    // The same item card also shows worn and owned items, so its being visible is not enough:
    // OverFightShown tells the two uses apart.
    return _impl->OverFightShown && _impl->Card && _impl->Card->Visible();
}

void ShellUi::ShowBag() {
    _impl->ShowBag();
}
void ShellUi::ShowStats() {
    _impl->ShowStats();
}
void ShellUi::ShowItem(Core::Items::EquipSlot slot, bool instant) {
    // A card that did not open is not ticked. One second is well past CardSeconds (0.2), so a
    // single tick carries the opening to its end.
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
    // The page opens before the id is checked, which is why an unknown skill still shows it. With
    // no game, Firearm stands in and no card follows.
    _impl->ShowSkills(game ? game->Path() : Core::Items::WeaponPath::Firearm);
    if (!def || !game) {
        return;
    }
    // An ultimate is shown on the hero's current path, any other skill on the path in its own
    // definition.
    const auto path = def->Ultimate ? game->Path() : static_cast<Core::Items::WeaponPath>(def->Path);
    _impl->SkillCardView->Open(skill, path);
    if (instant) {
        // Page and card each run their own opening, so both get the long tick.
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
    // The node's card is part of the tree page, so it opens only if ShowTree really brought that
    // page up.
    if (_impl->Passives->Visible()) {
        _impl->Passives->OpenCard(*def);
        if (instant) {
            _impl->Passives->Tick(1);
        }
    }
}
void ShellUi::RedrawTree() {
    _impl->Passives->MarkDirty();
    // A step of zero redraws the marked tree without moving its animations on.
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
    // Empty or negative arguments leave that choice as it is: ("", 1, -1, 2) picks zone 1 and
    // shade row 2 and keeps the outfit and hue.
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
    // Unlike the away stamp, the welcome needs the screens, so an unbuilt shell ignores the
    // resume.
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
