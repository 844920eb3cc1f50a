// Laying text out in a box: shaping per styled span, wrapping at spaces (never at U+00A0),
// hard line breaks, alignment, line spacing, ellipsis or cut-off, and auto-size (the largest
// size that fits). Coordinates are local to the box: origin at its lower left, y up.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace Taluma::Engine::Text {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };
enum class Overflow : std::uint8_t {
    Overflow, // runs past the box
    Ellipsis, // cut where it stops fitting, ending in "…"
    Truncate, // cut at the last line that fits
};

struct TextStyle {
    std::shared_ptr<Text::Font> Font;
    float Size = 36; // canvas units per em
    HAlign Align = HAlign::Center;
    VAlign Vertical = VAlign::Middle;
    bool Wrap = false;
    Text::Overflow Overflow = Text::Overflow::Overflow;
    // Auto-size picks the largest size in [MinSize, MaxSize] at which the text fits.
    bool AutoSize = false;
    float MinSize = 18;
    float MaxSize = 72;
    float LineSpacing = 0; // hundredths of an em added between lines (negative tightens)
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Rich = true;
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    const GlyphImage* Image = nullptr;
    glm::vec2 Pen{0, 0}; // on the baseline
    float Size = 0;
    float Slant = 0;  // synthesised italic: x shift per unit of height
    float Dilate = 0; // synthesised bold: how far the edge moves out, in field units
    bool OwnColor = false;
    glm::vec4 Color{1, 1, 1, 1}; // a tag's colour (rgb) and alpha; alpha < 0 keeps the label's
};

struct UnderlineBar {
    glm::vec2 From{0, 0}; // left end, on the bar's lower edge
    float Length = 0;
    float Thickness = 0;
    bool OwnColor = false;
    glm::vec4 Color{1, 1, 1, 1};
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    std::vector<UnderlineBar> Underlines;
    float FontSize = 0; // chosen by auto-size, else the style's
    int Lines = 0;
    bool Truncated = false;
    glm::vec2 Size{0, 0};   // of the laid-out block
    glm::vec2 Origin{0, 0}; // lower left of the block within the box
};

// Lays out text in a box of the given size. The preprocessor has already run.
TextLayout LayOut(std::string_view text, const TextStyle& style, glm::vec2 box);

// Preferred sizes: the width of the text without wrapping (widest line), and the height it
// takes when wrapped in the given width (or unwrapped when the style does not wrap).
float PreferredWidth(std::string_view text, const TextStyle& style);
float PreferredHeight(std::string_view text, const TextStyle& style, float width);

} // namespace Taluma::Engine::Text
