// The one text the player sees for a refusal code: Say for every operation, and the rift's,
// the daily quests' and the market's own words for a few codes, which hand the rest to Say.
#pragma once

#include <string>

#include "core/rules/game/error_code.h"

namespace Taluma::Game::Service::Refusals {

using Core::Game::ErrorCode;

std::string Say(ErrorCode code);
std::string SayRift(ErrorCode code);
std::string SayQuest(ErrorCode code);
std::string SayMarket(ErrorCode code);

} // namespace Taluma::Game::Service::Refusals
