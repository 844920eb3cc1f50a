// What the flow needs of the out-of-fight interface and its entry gate. The game drives the
// shell through ShellLink; tests drive the flow with a recording stand-in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/items/item_types.h"
#include "game/service/fight_records.h"
#include "game/service/game_service.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Flow {

using Core::Game::CharacterSummary;
using Core::Items::WeaponPath;
using Service::Refused;
using Shell::ShellTab;

// The entry gate: connecting, failures, sign-in choices, the character list and creation.
class IGate {
public:
    using Create = std::function<void(std::string name, bool female, WeaponPath weapon, Refused refused)>;
    using Enter = std::function<void(int32_t id, Refused refused)>;
    using Delete = std::function<void(int32_t id, std::string typed, Refused refused)>;

    virtual ~IGate() = default;
    // The waiting box with a status text.
    virtual void Show(const std::string& status) = 0;
    // The failure box; with update set its retry button updates the game.
    virtual void Fail(const std::string& why, std::function<void()> retry, std::function<void()> offline,
                      bool update) = 0;
    // The creation box; a back button only when back is given.
    virtual void AskForCharacter(Create create, std::function<void()> back) = 0;
    virtual void Choose(const std::vector<CharacterSummary>& characters, int32_t lastPlayed, bool canMakeMore,
                        Enter enter, std::function<void()> makeNew, Delete remove,
                        const std::optional<std::string>& note) = 0;
    virtual void ShowGoogle(bool on) = 0;
    virtual void AskGoogleSwitch() = 0;
    virtual void GoogleNote(const std::string& text, bool refusal) = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    // True when the gate used the back key.
    virtual bool Back() = 0;
    // The gate's Google link; the argument asks to switch accounts.
    virtual void OnGoogle(std::function<void(bool switchAccount)> pressed) = 0;
};

class FlowShell {
public:
    virtual ~FlowShell() = default;

    virtual IGate& Gate() = 0;

    virtual void LoadSettings() = 0;
    virtual void Bind(Service::IGameService& game) = 0;
    virtual void ShowMap(int32_t stage) = 0;
    virtual void Hide() = 0;
    // True when the shell used the back key.
    virtual bool Back() = 0;
    virtual ShellTab Tab() const = 0;
    virtual void Open(ShellTab tab) = 0;
    virtual void Toast(const std::string& text) = 0;
    virtual void Deny(const std::string& text) = 0;
    virtual void ShowSettings(bool instant) = 0;
    virtual void Celebrate(int32_t stage) = 0;
    virtual void ShowRift() = 0;
    virtual void ShowItemOverFight(int32_t uid) = 0;
    // That card is open over the fight, in place of the result panel.
    virtual bool CardOverFight() const = 0;
    // Where the fight's result panel reaches up to (a fraction of the screen's height from its
    // bottom, while it shows), for the shell's toasts to keep clear of it.
    virtual void KeepToastsClearOf(std::function<std::optional<float>()> top) { (void)top; }
    virtual void ShowWardrobe(const std::string& outfit) = 0;
    // The wardrobe is open: the hero wears what is being tried on.
    virtual bool TryingOn() const = 0;
    virtual void ShowStats() = 0;
    virtual void ShowSkills() = 0;
    virtual void ShowTree(WeaponPath path) = 0;
    virtual void ShowForge(int32_t uid, std::optional<ShellTab> back) = 0;
    // Each frame, after the network update, with the unscaled frame time.
    virtual void Update(double dt) = 0;

    // Texts the result panel borrows from the shell.
    virtual std::optional<std::string> MasteryLine(const Service::StageReward& reward) const = 0;
    virtual std::optional<std::string> QuestsDoneLine(const std::vector<std::string>& quests) const = 0;

    // What the shell raises for the flow; each is set once by the flow.
    std::function<void(int32_t stage)> StagePressed;
    std::function<void()> RiftPressed;
    std::function<void()> ChangeCharacterPressed;
    std::function<void()> GoogleLinkPressed;
    std::function<void()> DeleteAccountPressed;
    std::function<void()> HeroRedressed;
    // UI sounds of the shell, by key.
    std::function<void(const std::string& key)> PlaySound;
};

} // namespace Taluma::Game::Flow
