// Words and small comparisons that the hero screens, the smith, the chest card, the coach and
// the flow share: path names, the mastery line of a fight, number and seconds formats, the
// texts of automatic skill rules and passive nodes, and thin doors to the gear comparison.
// Every text is looked up when asked for, so it follows the current language.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/skill_text.h"
#include "core/rules/game/character_state.h"
#include "core/rules/game/passive_db.h"
#include "core/rules/items/item_db.h"
#include "game/service/fight_records.h"

namespace Taluma::Game::Shell::HeroText {

using Core::Game::CharacterState;
using Core::Items::ItemBase;
using Core::Items::ItemState;

// By WeaponPath (Sabre, Heavy, Blades, Firearm, Alchemy, Occult): full names, tab words and
// the genitive that mastery lines take.
std::array<std::string, Core::Items::PathCount> PathNames();
std::array<std::string, Core::Items::PathCount> PathShort();
std::array<std::string, Core::Items::PathCount> PathOf();
// One entry of the tables above; an empty text for a number outside the six paths.
std::string PathName(int path);
std::string PathShortName(int path);

// A number in an invariant format ("0.#", "0.0") with a decimal comma in Polish, and fight ticks
// (100 ms) as seconds: 15 ticks read "1,5 s" in Polish, 20 ticks "2 s". The skill texts' own.
using Core::Combat::SkillText::Number;
using Core::Combat::SkillText::Seconds;

// "Maestria szabli: 14", with the skills the gain unlocked in gold; none without a gain.
std::optional<std::string> MasteryLine(const Service::StageReward* r);

// The path of the worn off-hand item; -1 when none is worn or its base has no path.
int OffhandPath(const CharacterState& c);

// The rule's words, full or brief; a kind outside the table reads as Smart.
std::string RuleText(int kind, int32_t arg, bool brief);
// What a passive node gives at a rank for a hero of a level.
std::string NodeEffect(const Core::Game::PassiveNode& n, int rank, int32_t level);
// "node_" and the node id without its "p_".
std::string NodeIcon(const Core::Game::PassiveNode& n);

// Online only: the bag items that would raise the power score; worn items never count.
int BetterCount(const CharacterState& c, bool online);
bool IsBetter(const CharacterState& c, const ItemState& item);
Core::Items::EquipSlot SlotFor(const CharacterState& c, const ItemBase& b);
std::optional<Core::Combat::HeroSetup> WithItem(const CharacterState& c, const ItemState& item,
                                                Core::Items::EquipSlot slot);
std::optional<Core::Combat::HeroSetup> WithItem(const CharacterState& c, const ItemState& item);
bool BothFingersTaken(const CharacterState& c, const ItemBase& b);

// The refusal when salvage-worse finds nothing.
std::string NothingWorse();
// The materials that salvaging the found uids would give; a uid no longer owned adds nothing.
int64_t SalvagePay(const CharacterState& c, const std::vector<int32_t>& uids);
// The notice after salvage-worse.
std::string WorseSalvaged(int count, int64_t got);

} // namespace Taluma::Game::Shell::HeroText
