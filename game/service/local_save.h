// The offline hero as one line of text in the stored setting "taluma.local.v1": the parts of
// the hero that offline play changes, 22 fields joined by "|". Shorter lines written by
// earlier versions read with the missing groups left at a new hero's defaults.
#pragma once

#include <string>
#include <string_view>

#include "core/rules/game/character_state.h"

namespace Taluma::Game::Service::LocalSave {

inline constexpr const char* Key = "taluma.local.v1";
inline constexpr int Fields = 22;

std::string Write(const Core::Game::CharacterState& hero, Core::Items::WeaponPath path);

// Reads the fields in order into hero and path. False for fewer than 10 fields, or at the
// first value that does not parse; the values read before it stay.
bool Read(std::string_view text, Core::Game::CharacterState& hero, Core::Items::WeaponPath& path);

// The daily quests as one field: "Day,Rerolls,Casket;id:arg:target:count:claimed;.../seen;...".
std::string QuestsSave(const Core::Game::QuestState& quests);
// A field that does not parse gives a new, empty quest state; unknown quests are dropped.
Core::Game::QuestState QuestsRead(std::string_view field);

} // namespace Taluma::Game::Service::LocalSave
