// The chronicle's figures as plain sections of lines, two columns of three sections each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/game/character_state.h"

namespace Taluma::Game::Shell::ChronicleLines {

struct Line {
    std::string Name;
    std::string Value;
    // Named in this rarity's ink; none for the plain ink.
    std::optional<int32_t> Rarity;
    // A zero or empty value is dimmed.
    bool Dim() const { return Value.empty() || Value == "0"; }
};

struct Section {
    std::string Head;
    std::vector<Line> Lines;
    Section& Add(std::string name, std::string value, std::optional<int32_t> rarity = std::nullopt);
    Section& Add(std::string name, int64_t value);
};

inline constexpr int32_t MostDefeated = 6;

// Fight time of 100 ms ticks: "0" below a second, "{0} s", "{0} min", "{0} h {1} min".
std::string FightTime(int64_t ticks);
// "{wins} ({share}%)", "0" with no fight.
std::string WinsLine(int32_t wins, int32_t losses);
std::array<std::vector<Section>, 2> Of(const Core::Game::ChronicleState& s);
std::string Note(bool online);

} // namespace Taluma::Game::Shell::ChronicleLines
