// The smith: upgrade steps with their costs and chances, the upgrade attempt, moving an upgrade
// level onto another item of the same kind, and the refund of upgrade materials on salvage.
#pragma once

#include <cstdint>

#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"
#include "core/rules/items/item_db.h"
#include "core/rules/rng.h"

namespace Taluma::Core::Items::Forge {

using Game::CharacterState;
using Game::ErrorCode;

inline constexpr int MaxUpgrade = 15;
inline constexpr int UnlockStage = 5;
inline constexpr double MaterialsPerLevel = 2.0;
inline constexpr double GoldPerLevel = 10.0;
inline constexpr int SureUpTo = 6;
inline constexpr double PityStep = 0.1;
inline constexpr double TransferFee = 0.2;
inline constexpr double SalvageRefundShare = 0.5;
// Base chance of the step to upgrade level 1..15, at index step - 1.
inline constexpr double Chances[MaxUpgrade] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0,  0.9, 0.8,
                                               0.7, 0.6, 0.5, 0.4, 0.3, 0.25, 0.2};

bool Unlocked(const CharacterState& c);
int64_t Materials(int32_t to, int32_t itemLevel);
int64_t Gold(int32_t to, int32_t itemLevel);
// Each failed attempt on the item adds ten points to its next one.
double Chance(int32_t to, int32_t fails);
bool Upgradable(const ItemState* item, const ItemBase* b);
ErrorCode CanUpgrade(const CharacterState& c, const ItemState* item);
// Pays the step's materials whatever the outcome, and its gold only on success. The roll is
// drawn even for a step that cannot fail.
ErrorCode Upgrade(CharacterState& c, int32_t uid, Rng& rng, bool& success);

struct Cost {
    int64_t Materials = 0;
    int64_t Gold = 0;
};
// The steps the target would need, priced at the target's level, times the fee.
Cost TransferCost(const ItemState& from, const ItemState& to);
ErrorCode CanTransfer(const CharacterState& c, const ItemState* from, const ItemState* to);
ErrorCode Transfer(CharacterState& c, int32_t fromUid, int32_t toUid);
int64_t SalvageRefund(const ItemState& item);

} // namespace Taluma::Core::Items::Forge
