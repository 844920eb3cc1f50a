// The skill card: one skill explained (path, unlock, cost, effects at the hero's rank), which of
// the four loadout slots it takes (sent at once) and its automatic rule (sent on closing, only
// when changed). A locked skill says why instead.
#pragma once

#include <array>
#include <string>

#include "core/rules/items/item_types.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/shell_view.h"
#include "game/shell/hero/skill_card_rules.h"

namespace Taluma::Game::Shell {

class SkillCard final : public ShellView {
public:
    explicit SkillCard(ShellContext& ctx);

    // Commits the rule edited for the skill shown before, then shows this one.
    void Open(const std::string& skill, Core::Items::WeaponPath path);
    void Close() override;
    // The skill shown; empty while closed.
    const std::string& Skill() const { return _skill; }
    const SkillCardRules::RuleEdit& Edit() const { return _rule; }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    void Build();
    void BuildLower(Node& card);
    void Draw();
    void Layout();
    void StepKind();
    void StepArg(int d);
    void Place(int slot);
    void Save();
    const SkillCardRules::SkillDef* Def() const;

    Engine::Ui::NodeHandle _card, _lower, _done, _rankNode, _effectsNode;
    Engine::Ui::NodeHandle _ruleRow, _slotRow, _lockRow, _minus, _plus;
    std::array<Engine::Ui::NodeHandle, 4> _slotButtons;
    Engine::Ui::NodeHandle _icon;
    Label *_name = nullptr, *_sub = nullptr, *_cost = nullptr, *_effects = nullptr, *_rank = nullptr;
    Label *_ruleValue = nullptr, *_ruleHint = nullptr, *_slotWord = nullptr, *_locked = nullptr;
    std::string _skill;
    Core::Items::WeaponPath _path = Core::Items::WeaponPath::Firearm;
    SkillCardRules::RuleEdit _rule;
    CardOpening _opening;
};

} // namespace Taluma::Game::Shell
