// The interface text audit: every shown label under a root whose text does not fit its box,
// is auto-sized down to its minimum, is set too small or is cut off, as plain English lines.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/node.h"

namespace Taluma::Game::Dev::UiAudit {

// The smallest font size that passes.
inline constexpr float SmallestFont = 26;

// One line per failing label, each ended by a line break; empty when all fit.
std::string Texts(Engine::Ui::Node& root, std::string_view label);
// The names from below the root down to the node, joined by "/".
std::string Path(const Engine::Ui::Node& node, const Engine::Ui::Node& root);

} // namespace Taluma::Game::Dev::UiAudit
