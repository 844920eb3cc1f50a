// The shell's ink and rarity colours.
#include "game/shell/frame/shell_types.h"

#include <algorithm>
#include <utility>

namespace Taluma::Game::Shell::Frame {

namespace {

// Supplies the shell's shared ink, rarity and news colours, and maps weapon paths and quest ids to
// sprite keys. Each colour function parses its hex text once, on its first call, and from then on
// returns a reference to the same constant. Both rarity tables are read through one clamp, so a
// rarity of -1 takes the first colour and 7 takes entry 4, the last.
int Clamped(int rarity) {
    return std::clamp(rarity, 0, 4);
}

} // namespace

const Color& Ink() {
    static const Color ink = Kit::UiSkin::Hex("3a2416");
    return ink;
}

const Color& RarityLight(int rarity) {
    static const std::array<Color, 5> light = {Kit::UiSkin::Hex("bfb196"), Kit::UiSkin::Hex("8fdc7a"),
                                               Kit::UiSkin::Hex("6fb4ff"), Kit::UiSkin::Hex("c08cff"),
                                               Kit::UiSkin::Hex("ffb347")};
    return light[static_cast<size_t>(Clamped(rarity))];
}

const Color& RarityInk(int rarity) {
    static const std::array<Color, 5> ink = {Kit::UiSkin::Hex("5b4a36"), Kit::UiSkin::Hex("2f6e28"),
                                             Kit::UiSkin::Hex("1f55a0"), Kit::UiSkin::Hex("6a2fa8"),
                                             Kit::UiSkin::Hex("a8561a")};
    return ink[static_cast<size_t>(Clamped(rarity))];
}

const Color& Good() {
    static const Color good = Kit::UiSkin::Hex(GoodHex);
    return good;
}

const Color& Bad() {
    static const Color bad = Kit::UiSkin::Hex(BadHex);
    return bad;
}

std::string_view PathIcon(Core::Items::WeaponPath path) {
    // The cast turns a negative value into a huge index, so the one comparison below guards both
    // ends of the table.
    const auto i = static_cast<size_t>(path);
    return i < PathIcons.size() ? PathIcons[i] : PathIcons[3];
}

std::string_view QuestIcon(std::string_view quest) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> icons = {{
        {"q_wins", "crossed_sabres"},
        {"q_kills", "skull"},
        {"q_bounty", "quest_bounty"},
        {"q_stars", "star_gold"},
        {"q_elites", "node_elite"},
        {"q_rift", "rift_emblem"},
        {"q_dodges", "stat_dodge"},
        {"q_ults", "rift_boon_ult"},
        {"q_forge", "emblem_smith"},
    }};
    // Ids must match exactly; the icon returned points at a string literal and so outlives the
    // call.
    for (const auto& [id, icon] : icons) {
        if (id == quest) {
            return icon;
        }
    }
    return {};
}

} // namespace Taluma::Game::Shell::Frame
