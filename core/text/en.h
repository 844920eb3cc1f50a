// The English table: (Polish source, English) rows in ten groups named after the area of
// the game that shows them. The grouping only orders the rows; Loc joins them all.
#pragma once

#include <span>
#include <string_view>

namespace Taluma::Core::Texts::En {

struct Row {
    std::string_view Pl;
    std::string_view En;
};

struct Group {
    std::string_view Name;
    std::span<const Row> Rows;
};

std::span<const Row> Combat();
std::span<const Row> Content();
std::span<const Row> Flow();
std::span<const Row> Game();
std::span<const Row> Gate();
std::span<const Row> Hero();
std::span<const Row> Hud();
std::span<const Row> Lore();
std::span<const Row> Settings();
std::span<const Row> Trade();

// The groups in the order above. Where a key stands in two groups the later one wins; a
// new group joins here and nowhere else.
std::span<const Group> Tables();

} // namespace Taluma::Core::Texts::En
