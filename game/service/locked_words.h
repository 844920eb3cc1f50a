// The shell's words for features still locked, for the refusals that name them. The shell's
// frame shows the same words; it takes them from here.
#pragma once

#include <string>

namespace Taluma::Game::Service::LockedWords {

std::string ChestLockedWords();
std::string ForgeLockedWords();
std::string AlchemistLockedWords();
std::string TransmuteLockedWords();
std::string MarketLockedWords();
std::string QuestsLockedWords();
std::string QuestNoSwapWords();
std::string RiftLockedWords();
std::string RiftNoTriesWords();

} // namespace Taluma::Game::Service::LockedWords
