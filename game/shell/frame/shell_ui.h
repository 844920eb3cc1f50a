// The face of the out-of-fight interface that the flow sees, and the one file that knows every
// screen. It builds every layer and screen once, binds to a game service, redraws what the
// service's state changed, ticks the screens and turns presses into events for the flow.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/language.h"
#include "engine/platform/event.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/ui_skin.h"
#include "game/service/game_service.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell {

class GateView;
class HeroPortrait;
struct ShellContext;

class ShellUi {
public:
    // Builds at once when the skin is set; without it nothing is built.
    ShellUi(Engine::Ui::UiTree& tree, std::shared_ptr<const Kit::UiSkin> skin);
    ~ShellUi();
    ShellUi(const ShellUi&) = delete;
    ShellUi& operator=(const ShellUi&) = delete;

    // Plays a UI sound by key; the flow points it at the presenter's sound player.
    std::function<void(const std::string&)> PlaySound;
    // The screen's safe area, re-read every frame.
    Engine::SafeInsets SafeArea;

    // Called by the flow.
    void Bind(Service::IGameService& game);
    void ShowMap(int32_t stage);
    void Hide();
    // The back key after the gate's own step declined; false hands it back to the flow.
    bool Back();
    ShellTab Tab() const;
    void Toast(const std::string& text);
    // Where a panel under the shell (the fight's result) reaches up to, for the toasts to keep
    // clear of it: see Toasts::Under.
    void KeepToastsClearOf(std::function<std::optional<float>()> top);
    void Deny(const std::string& text);
    // Instant shows the card fully open at once (after a Google link, beside its toast).
    void ShowSettings(bool instant = false);
    void ShowHelp(bool instant = false);
    void Celebrate(int32_t stage);
    void ShowRift();
    bool RiftShown() const;
    bool QuestsShown() const;
    // Acts on the shown card of that quest as its action button would; nothing when no card
    // shows it.
    void TapQuest(const std::string& quest);
    // The reward card as a successful claim shows it, or the fast-loot offer, fully open at
    // once; a press of the chest panel (fast: taking the fast loot); taking the shown reward.
    void ShowChestCard(const Service::ChestReward& reward, bool offer);
    void TapChest(bool fast);
    void TakeChestCard();
    // The item card over a fight that is still on screen (a loot tile of the result).
    void ShowItemOverFight(const Core::Items::ItemState& item);
    // That card is open over the fight.
    bool CardOverFight() const;
    // The shell's way to put a hero screen into a given state (the tools call these); an
    // instant one finishes its opening at once.
    void ShowBag();
    void ShowStats();
    void ShowItem(Core::Items::EquipSlot slot, bool instant);
    void ShowBagItem(int32_t uid, bool instant);
    // At a sheet line's key; empty opens the power score.
    void ShowSheet(bool instant, std::string_view line);
    void TurnHeroTo(float degrees);
    // The skills page on a path, and on it the card of a skill (an unknown id: the page only).
    void ShowSkills(Core::Items::WeaponPath path);
    void ShowSkill(const std::string& skill, bool instant);
    // The passive tree of a path, and on it the card of a node (an unknown id: nothing).
    void ShowTree(Core::Items::WeaponPath path);
    void ShowNode(const std::string& node, bool instant);
    void RedrawTree();
    // The Character tab, then the wardrobe trying on the outfit (empty or unknown: the hero's own).
    void ShowWardrobe(const std::string& outfit = {});
    // Only while the wardrobe shows: picks the outfit (when not empty), zone, hue and shade row
    // (each when 0 or more), then finishes the blink at once.
    void PickInWardrobe(const std::string& outfit, int zone, int hue, int row);
    // The wardrobe is showing: the flow leaves the hero's look to it.
    bool TryingOn() const;
    // Owned outfits the wardrobe has not shown this character yet.
    bool NewOutfits() const;
    // The renderer of the hero's head and body pictures, over the scene's hero; the wardrobe
    // dresses that hero's avatar. None skips them.
    void SetPortrait(HeroPortrait* portrait);
    // The entry gate; the flow drives it.
    GateView& Gate();

    // The app went to the background or is quitting: the away stamp is written. Back from
    // the background: the welcome-back card may open.
    void Paused();
    void Resumed();
    void Quitting();

    // Each frame, after the flow's network update, with the unscaled frame time.
    void Update(double dt);
    bool Enabled() const;
    bool Built() const;

    // Reads volumes and language from the stored settings (ShellSettings keeps them).
    static void LoadSettings();
    static void LoadLanguage(std::string_view systemLanguage);
    // A different language is stored and ShellSettings::LanguageChanged raised: the game then
    // builds flow, shell and HUD anew between frames.
    static void SetLanguage(Core::Texts::Language language);

    // For tests and the development tools: the context every screen sees, the shell's clock
    // and the wall clock of the away stamp (Unix seconds).
    ShellContext& Context();
    double Time() const;
    void SetWallClock(std::function<int64_t()> unixSeconds);

    Engine::Event<int32_t> StagePressed;
    Engine::Event<> RiftPressed;
    Engine::Event<> ChangeCharacterPressed;
    Engine::Event<> GoogleLinkPressed;
    Engine::Event<> DeleteAccountPressed;
    Engine::Event<> HeroRedressed;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Taluma::Game::Shell
