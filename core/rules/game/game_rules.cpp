// Comparing a typed hero name with the stored one.
#include <string>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/text/utf8.h"

namespace Taluma::Core::Game {

namespace {

// Lower case of one code point, for the scripts a hero's name can be written in: Latin with
// its accented letters (Polish and Vietnamese among them), Greek, Cyrillic and Armenian.
char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130)
            return U'i';
        if (c == 0x178)
            return 0xFF;
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool evenUpper = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        if (oddUpper && (c % 2) == 1)
            return c + 1;
        if (evenUpper && (c % 2) == 0)
            return c + 1;
        return c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 32;
    // Greek capitals with an accent.
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 37;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 63;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    // Cyrillic letters beyond the Russian alphabet pair upper and lower case side by side.
    if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) &&
        c % 2 == 0)
        return c + 1;
    if (c == 0x4C0)
        return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE && c % 2 == 1)
        return c + 1;
    if (c >= 0x531 && c <= 0x556)
        return c + 48;
    // Latin letters with several marks (Vietnamese among them), paired the same way.
    if (((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF)) && c % 2 == 0)
        return c + 1;
    if (c == 0x1E9E)
        return 0xDF;
    return c;
}

} // namespace

std::string GameRules::LowerUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const size_t at = i;
        const char32_t c = Texts::Utf8::Next(s, i);
        if (i - at == 1 && c >= 0x80)
            out += s[at]; // a stray byte, kept as it came
        else
            Texts::Utf8::Append(out, Lower(c));
    }
    return out;
}

namespace {

// Split on the space character alone, empty pieces dropped, joined with one space, lowered.
std::string Plain(std::string_view s) {
    std::string joined;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ')
            ++j;
        if (j > i) {
            if (!joined.empty())
                joined += ' ';
            joined.append(s.substr(i, j - i));
        }
        i = j;
    }
    return GameRules::LowerUtf8(joined);
}

} // namespace

bool GameRules::SameName(std::string_view typed, const Text& name) {
    if (name.empty())
        return false;
    return Plain(typed) == Plain(name.str());
}

} // namespace Taluma::Core::Game
