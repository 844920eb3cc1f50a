// The order in which the groups of the English table are read.
#include "core/text/en.h"

namespace Taluma::Core::Texts::En {

std::span<const Group> Tables() {
    static const Group groups[] = {
        {"Combat", Combat()},     {"Content", Content()}, {"Flow", Flow()}, {"Game", Game()},
        {"Gate", Gate()},         {"Hero", Hero()},       {"Hud", Hud()},   {"Lore", Lore()},
        {"Settings", Settings()}, {"Trade", Trade()},
    };
    return groups;
}

} // namespace Taluma::Core::Texts::En
