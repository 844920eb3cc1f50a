// The shell's words for features still locked, for the refusals that name them. The shell's
// frame shows the same words; it takes them from here.
#pragma once

#include <string>

namespace Taluma::Game::Service::LockedWords {

std::string Chest();
std::string Forge();
std::string Alchemist();
std::string Transmute();
std::string Market();
std::string Quests();
std::string QuestNoSwap();
std::string Rift();
std::string RiftNoTries();

} // namespace Taluma::Game::Service::LockedWords
