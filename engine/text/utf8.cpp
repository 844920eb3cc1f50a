// UTF-8 conversion; malformed bytes become U+FFFD.
#include "engine/text/utf8.h"

namespace Taluma::Engine::Text {

// Converts between UTF-8 bytes and code points, one character at a time. The lead byte tells how
// many continuation bytes follow, and each adds six bits. A failed sequence consumes one byte, so
// decoding resumes at the very next one and always advances. The index must lie inside the text.
char32_t DecodeAt(std::string_view s, std::size_t i, std::size_t* length) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    auto bad = [&] {
        if (length != nullptr) {
            *length = 1;
        }
        return char32_t{0xFFFD};
    };
    // Rejects a stray continuation byte and a sequence cut off by the end of the text before any
    // later byte is read.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        return bad();
    }
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1f) : extra == 2 ? (b & 0x0f) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((n >> 6) != 2) {
            return bad();
        }
        // For E2 80 A6 the value goes 0x02, 0x80, 0x2026.
        c = (c << 6) | (n & 0x3f);
    }
    if (length != nullptr) {
        *length = static_cast<std::size_t>(extra) + 1;
    }
    return c;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t length = 1;
        out.push_back(DecodeAt(s, i, &length));
        i += length;
    }
    return out;
}

// Picks the shortest form by range, from one byte below 0x80 to four from 0x10000 up.
std::string EncodeUtf8(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

} // namespace Taluma::Engine::Text
