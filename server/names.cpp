// Name checks, counted in characters.
#include "server/names.h"

#include "core/net/utf8.h"
#include "core/rules/game/character_state.h"
#include "core/text/utf8.h"

namespace Taluma::Server::Names {

namespace U = Taluma::Core::Texts::Utf8;

// Decides whether account names, passwords and character names are acceptable, with one yes-or-no
// function for each. User names are tested byte by byte because ASCII alone passes, while
// passwords and character names must be whole UTF-8 before they are measured in characters. Key is
// separate from the checks and tests nothing itself.
bool ValidUser(std::string_view user) {
    if (user.size() < UserMin || user.size() > UserMax)
        return false;
    for (const char ch : user) {
        const bool ok =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        if (!ok)
            return false;
    }
    return true;
}

// A broken byte sequence makes the valid prefix shorter than the text, which fails it before the
// length is taken. Eight two-byte letters pass, although they fill 16 bytes.
bool ValidPassword(std::string_view password) {
    return Core::Net::Utf8::ValidPrefix(password) == password.size() && U::Length(password) >= PasswordMin;
}

namespace {

// Latin letters: ASCII, Latin-1 (without × and ÷) and Latin Extended-A and -B.
bool Letter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
        return true;
    if (c >= 0xC0 && c <= 0x24F)
        return c != 0xD7 && c != 0xF7;
    return false;
}

} // namespace

bool ValidCharacter(std::string_view name) {
    if (Core::Net::Utf8::ValidPrefix(name) != name.size())
        return false;
    const size_t length = U::Length(name);
    if (length < CharacterMin || length > CharacterMax)
        return false;
    bool afterSpace = true; // no leading space, no two in a row
    size_t i = 0;
    while (i < name.size()) {
        const char32_t c = U::Next(name, i);
        if (c == U' ') {
            if (afterSpace)
                return false;
            afterSpace = true;
        } else if (Letter(c)) {
            afterSpace = false;
        } else {
            return false;
        }
    }
    // Still true after a trailing space, so "Anna " fails while "Anna Maria" passes.
    return !afterSpace;
}

std::string Key(std::string_view name) {
    return Core::Game::GameRules::LowerUtf8(name);
}

} // namespace Taluma::Server::Names
