// The decisions of the passive tree page apart from its widgets: whether a node is open, the
// node card's texts, the refusal of an add, and where the rows and links sit.
#pragma once

#include <string>

#include "core/rules/game/character_state.h"
#include "core/rules/game/passive_db.h"

namespace Taluma::Game::Shell::TreeRules {

using Core::Game::CharacterState;
using Core::Game::PassiveNode;

inline constexpr float Column = 330;
inline constexpr float NodeSize = 132;
inline constexpr float KeystoneSize = 172;
inline constexpr float PipSize = 16;
inline constexpr float PipGap = 7;
inline constexpr float Under = 34;
// The design height of the field: below it the field shrinks.
inline constexpr float FieldHeight = 1102;

struct NodeState {
    int Rank = 0;
    bool Blocked = false; // the rows above hold fewer ranks than the row needs
    bool Open = false;    // a point could go here once there are points
};
// A keystone that is not blocked is open only while it is held or the path has no keystone.
NodeState StateOf(const CharacterState& c, const PassiveNode& node);

// The card's sub line, the texts under the effect, and the add button's word.
std::string SubLine(const CharacterState& c, const PassiveNode& node);
std::string NowText(const CharacterState& c, const PassiveNode& node);
std::string NextText(const CharacterState& c, const PassiveNode& node);
std::string NeedText(const CharacterState& c, const PassiveNode& node);
std::string AddWord(const PassiveNode& node);

// The refusal of an add that the rules would not take, or empty when they would.
std::string AddRefusal(const CharacterState& c, const PassiveNode& node);

// The title and the reset button's word for a path.
std::string Title(Core::Items::WeaponPath path);
std::string ResetWord(const CharacterState& c, Core::Items::WeaponPath path);

// The field's scale and row step for a free area of height h.
struct Field {
    float Scale = 1;
    float Step = 172;
};
Field LayField(float h);
// The centre of a node of the row, in the field (keystones sit 40 lower).
float RowY(const Field& f, int row);
// x of a branch's column.
float ColumnX(int branch);
// The link above a node of row ≥ 1: its centre and its height (0 when the nodes touch).
struct Link {
    float Y = 0;
    float Height = 0;
};
Link LinkAbove(const Field& f, int row);
// x of pip i of n under a node.
float PipX(int i, int n);

} // namespace Taluma::Game::Shell::TreeRules
