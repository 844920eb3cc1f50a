// The rich-text parser.
#include "engine/text/rich_text.h"

#include <cctype>
#include <charconv>

namespace Taluma::Engine::Text {
namespace {

// A private-use character stands for a "<" that must not open a tag.
constexpr std::string_view LiteralLess = "\xEE\x80\x80"; // U+E000

// Takes exactly two hex digits: "80" gives 128 / 255, about 0.5. In "1g" parsing stops after one
// digit, so the end check rejects it.
std::optional<float> HexByte(std::string_view s) {
    unsigned v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (s.size() != 2 || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return static_cast<float>(v) / 255.0f;
}

// The styles open at one point of the text. Bold, italic and underline are counters, so after two
// opening tags a single closing one leaves the style on.
struct Stack {
    struct Colour {
        glm::vec3 Rgb;
        std::optional<float> Alpha; // from an eight-digit colour; lasts as long as the colour
    };
    std::vector<Colour> Colors;
    std::vector<float> Alphas;
    int Bold = 0, Italic = 0, Underline = 0;

    // Only the innermost colour counts: a six-digit colour inside an eight-digit one does not
    // inherit its alpha. An open alpha tag beats a colour's alpha, whichever was opened first.
    SpanStyle Current() const {
        SpanStyle s;
        if (!Colors.empty()) {
            s.Color = Colors.back().Rgb;
            s.Alpha = Colors.back().Alpha;
        }
        if (!Alphas.empty()) {
            s.Alpha = Alphas.back();
        }
        s.Bold = Bold > 0;
        s.Italic = Italic > 0;
        s.Underline = Underline > 0;
        return s;
    }
};

// Applies a tag's body (between "<" and ">"); false when it is not one of ours.
bool Apply(std::string_view tag, Stack& st) {
    // A closing tag with nothing open changes nothing but is still accepted, so it does not print.
    auto pop = [](auto& v) {
        if (!v.empty()) {
            v.pop_back();
        }
    };
    if (tag == "b") {
        ++st.Bold;
    } else if (tag == "/b") {
        // Without the floor at 0, a stray closing tag would cancel the next opening one.
        st.Bold = std::max(0, st.Bold - 1);
    } else if (tag == "i") {
        ++st.Italic;
    } else if (tag == "/i") {
        st.Italic = std::max(0, st.Italic - 1);
    } else if (tag == "u") {
        ++st.Underline;
    } else if (tag == "/u") {
        st.Underline = std::max(0, st.Underline - 1);
    } else if (tag == "/color") {
        pop(st.Colors);
    } else if (tag == "/alpha") {
        pop(st.Alphas);
    } else if (tag.starts_with("color=#") && (tag.size() == 13 || tag.size() == 15)) {
        // "color=#" is 7 characters long, so sizes 13 and 15 leave six or eight digits.
        const std::string_view hex = tag.substr(7);
        auto r = HexByte(hex.substr(0, 2)), g = HexByte(hex.substr(2, 2)), b = HexByte(hex.substr(4, 2));
        if (!r || !g || !b) {
            return false;
        }
        std::optional<float> a;
        if (hex.size() == 8) {
            a = HexByte(hex.substr(6, 2));
            if (!a) {
                return false;
            }
        }
        st.Colors.push_back({glm::vec3(*r, *g, *b), a});
    } else if (tag.starts_with("alpha=#") && tag.size() == 9) {
        auto a = HexByte(tag.substr(7));
        if (!a) {
            return false;
        }
        st.Alphas.push_back(*a);
    } else {
        return false;
    }
    return true;
}

} // namespace

// Gathers characters in current and cuts a span whenever a valid tag changes the style. Tags need
// not be closed; an open style runs to the end of the text.
std::vector<Span> ParseRich(std::string_view text, bool rich) {
    std::vector<Span> spans;
    Stack st;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) {
            // Neighbours of equal style are joined: "a<b></b>b" gives one span "ab".
            if (!spans.empty() && spans.back().Style == st.Current()) {
                spans.back().Text += current;
            } else {
                spans.push_back({current, st.Current()});
            }
            current.clear();
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, LiteralLess.size(), LiteralLess) == 0) {
            current += '<';
            i += LiteralLess.size();
            continue;
        }
        if (rich && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t nextOpen = text.find('<', i + 1);
            // A second "<" before the ">" means the first opens no tag: in "5 < 6 <b>" the first
            // one prints and the second is tried in its turn.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                // Apply works on a copy, so the old style is still in st when flush writes out the
                // text before the tag.
                Stack next = st;
                if (Apply(tag, next)) {
                    flush();
                    st = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        current += text[i];
        ++i;
    }
    flush();
    return spans;
}

// A lone ">" opens nothing and is left as it is. Each "<" grows to three bytes, so the result may
// be longer than the reserve.
std::string Literal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            out += LiteralLess;
        } else {
            out += c;
        }
    }
    return out;
}

// The hex digits are not checked here; with a wrong count or a bad digit ParseRich prints the
// opening tag as text. Tags inside text stay active unless it went through Literal first.
std::string Colored(std::string_view hex, std::string_view text) {
    std::string out = "<color=#";
    out += hex;
    out += '>';
    out += text;
    out += "</color>";
    return out;
}

} // namespace Taluma::Engine::Text
