// The fight's terms for the player: status and intent explanations, the fencers' guard, the
// two tonics and the elixir line, all in the current language.
#pragma once

#include <string>
#include <string_view>

#include "core/rules/combat/combat_records.h"

namespace Taluma::Core::Game {
struct ElixirDef;
}

namespace Taluma::Core::Combat::Glossary {

// A value outside the enumeration reads as a curse.
std::string StatusName(StatusKind kind);
std::string Status(StatusKind kind);
// For a cast the text tells whether a dodge escapes it; anything but the four special kinds
// reads as plain blows.
std::string Intent(IntentKind kind, bool unavoidable);

std::string GuardName();
std::string Guard();
// An enemy that is raising its guard.
std::string GuardRising();
// The next blow will be parried: single when the target alone is on guard, otherwise
// everyone in reach is.
std::string IntoGuard(bool single);

std::string TonicName();
std::string ZealTonicName();
// potionBonus: the hero's extra share of a tonic's heal, 0 for none.
std::string Tonic(double potionBonus);
std::string ZealTonic();
// The line of an elixir: what it does and what it helps against; empty for none.
std::string Elixir(const Game::ElixirDef* e);

} // namespace Taluma::Core::Combat::Glossary
