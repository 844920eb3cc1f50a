// Rich-text tags: <color=#rrggbb[aa]>, <alpha=#aa>, <b>, <i>, <u> and their closing tags.
// Anything else that looks like a tag prints as it stands ("zdr. <50%").
//
// Outside text (a player's name, typed input) is shown literally through Literal(), also as
// an argument inside a tagged text: its "<" can no longer open a tag, and prints as "<".
#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Taluma::Engine::Text {

struct SpanStyle {
    std::optional<glm::vec3> Color; // replaces the label's colour
    std::optional<float> Alpha;     // replaces the label's alpha
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const SpanStyle&) const = default;
};

struct Span {
    std::string Text;
    SpanStyle Style;
};

// With rich = false the whole text is one plain span (inputs never parse tags).
std::vector<Span> ParseRich(std::string_view text, bool rich = true);

// Text that will print exactly as given, wherever it is put into a tagged text.
std::string Literal(std::string_view text);

// Text inside a colour tag; hex is "rrggbb" or "rrggbbaa".
std::string Colored(std::string_view hex, std::string_view text);

} // namespace Taluma::Engine::Text
