// The skills page of one playable path: its mastery and what it opens next, the five slot cards
// a fight takes (four skills and the off-hand's ultimate), and every skill of the path with its
// rank. Taps open the skill card; the tree button opens the path's passive tree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/items/item_types.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class SkillsView final : public ShellView {
public:
    explicit SkillsView(ShellContext& ctx);

    // Opens on the path, or on the first playable one when the path has no skills.
    void Open(Core::Items::WeaponPath path);
    void Close() override;
    Core::Items::WeaponPath Path() const { return _path; }
    void ShowPath(Core::Items::WeaponPath path);
    void TapSlot(int slot);

protected:
    void Refresh() override;

private:
    struct SlotCard {
        Engine::Ui::NodeHandle Frame, Icon, Lock, CostBadge;
        Label* Cost = nullptr;
        Label* Rule = nullptr;
        std::string Skill; // the skill a tap opens; empty when none
        std::string Shown; // the skill last shown, to notice a change
    };

    void Build();
    void BuildTabs(Node& root);
    void BuildMastery(Node& root);
    void BuildSlots(Node& root);
    void BuildList(Node& root);
    void RefreshTabs(const Core::Game::CharacterState& c, Core::Items::WeaponPath held);
    void RefreshSlots(const Core::Game::CharacterState& c, int offhand);
    void RefreshList(const Core::Game::CharacterState& c, Core::Items::WeaponPath held, int offhand);

    std::array<Engine::Ui::NodeHandle, 3> _tabs;
    std::array<Engine::Ui::NodeHandle, 3> _tabNames;
    std::array<Label*, 3> _tabSubs{};
    std::array<Label*, 3> _tabMastery{};
    Label *_masteryNumber = nullptr, *_masteryXp = nullptr, *_hint = nullptr, *_treePoints = nullptr;
    Engine::Ui::NodeHandle _treeBadge, _masteryFill, _list, _scroll;
    std::array<SlotCard, 5> _cards;
    std::vector<Engine::Ui::NodeHandle> _rows;
    Core::Items::WeaponPath _path = Core::Items::WeaponPath::Firearm;
    std::optional<Core::Items::WeaponPath> _drawnPath;
};

} // namespace Taluma::Game::Shell
