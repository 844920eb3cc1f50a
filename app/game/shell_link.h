// The flow's view of the real shell: the shell's face, its gate and its navigation.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/flow/flow_shell.h"

namespace Taluma::Game::Shell {
// Lets the flow drive a ShellUi through the FlowShell interface, so flow code needs no shell type.
// The link borrows the shell for its whole life and owns its Gateway. The game service arrives
// separately, through Bind.
class ShellUi;
}

namespace Taluma::App {

using Game::Flow::IGate;
using Game::Flow::ShellTab;
using Game::Flow::WeaponPath;

class ShellLink final : public Game::Flow::FlowShell {
public:
    explicit ShellLink(Game::Shell::ShellUi& shell);
    // Must be defined where Gateway is complete, because destroying _gate deletes one.
    ~ShellLink() override;

    IGate& Gate() override;
    void LoadSettings() override;
    void Bind(Game::Service::IGameService& game) override;
    void ShowMap(int32_t stage) override;
    void Hide() override;
    bool Back() override;
    ShellTab Tab() const override;
    void Open(ShellTab tab) override;
    void Toast(const std::string& text) override;
    void Deny(const std::string& text) override;
    void ShowSettings(bool instant) override;
    void Celebrate(int32_t stage) override;
    void ShowRift() override;
    void ShowItemOverFight(int32_t uid) override;
    bool CardOverFight() const override;
    void KeepToastsClearOf(std::function<std::optional<float>()> top) override;
    void ShowWardrobe(const std::string& outfit) override;
    bool TryingOn() const override;
    void ShowStats() override;
    void ShowSkills() override;
    void ShowTree(WeaponPath path) override;
    void ShowForge(int32_t uid, std::optional<ShellTab> back) override;
    void Update(double dt) override;
    // An empty optional differs from an empty string, so test the result before reading it.
    std::optional<std::string> MasteryLine(const Game::Service::StageReward& reward) const override;
    std::optional<std::string> QuestsDoneLine(const std::vector<std::string>& quests) const override;

private:
    class Gateway;

    // Not owned: the shell must outlive this link.
    Game::Shell::ShellUi& _shell;
    // Null after construction, since the constructor receives only the shell.
    Game::Service::IGameService* _game = nullptr;
    std::unique_ptr<Gateway> _gate;
    // Declared last and so destroyed first, while _gate still exists.
    std::vector<Engine::Subscription> _subs;
};

} // namespace Taluma::App
