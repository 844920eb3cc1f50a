// A font file: shaping (kerning, ligatures, chosen OpenType features) and distance-field
// glyphs in an atlas shared by every font, so text of several fonts still batches.
//
// Glyphs are rendered once at BasePixels with a distance spread of SpreadPixels around the
// outline; one field serves every size from small labels to large titles. Metrics are in
// ems (multiply by the font size in canvas units).
//
// The atlas lives with the GL context it was made in. A font kept over a change of context
// (one window closed, another opened) renders its glyphs again into the new context's atlas;
// text laid out before the change holds the old glyph images and is laid out again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace Taluma::Engine::Text {

inline constexpr int BasePixels = 64;
inline constexpr int SpreadPixels = 8;

struct FontOptions {
    // OpenType features to shape with, e.g. {"lnum"} for lining figures.
    std::vector<std::string> Features;
};

struct GlyphImage {
    const Render::Texture* Page = nullptr; // the atlas page holding the field
    glm::vec4 Uv{0, 0, 0, 0};              // u0 v0 (top left) u1 v1 in the page
    glm::vec2 Offset{0, 0};                // top-left corner of the field from the pen, in ems, y up
    glm::vec2 Size{0, 0};                  // size of the field in ems (outline plus the spread around it)
    bool Empty = true;                     // spaces
};

struct ShapedGlyph {
    const class Font* Font = nullptr;
    std::uint32_t Glyph = 0;
    std::uint32_t Cluster = 0; // byte offset of the character in the shaped text
    float Advance = 0;         // ems
    glm::vec2 Offset{0, 0};    // ems
};

// Finds an installed font file by its name ("Vollkorn-Bold.ttf") under the fonts folders of
// the XDG data folders (the user's first, then $XDG_DATA_DIRS, by default /usr/local/share and
// /usr/share). Throws std::runtime_error naming the file when it is not installed.
std::filesystem::path FindFontFile(std::string_view fileName);

class Font {
public:
    // Throws std::runtime_error naming the file when it cannot be loaded.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path, const FontOptions& options = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Faces for bold and italic text of the same family; text asks for them and falls back
    // to a synthesised style (thickened, slanted) where none is set.
    std::shared_ptr<Font> Bold;
    std::shared_ptr<Font> Italic;
    std::shared_ptr<Font> BoldItalic;
    // Characters this font lacks are taken from here.
    std::shared_ptr<Font> Fallback;

    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; } // negative
    float LineHeight() const { return _lineHeight; }
    float UnderlinePosition() const { return _underlinePosition; } // negative: below the baseline
    float UnderlineThickness() const { return _underlineThickness; }
    const std::string& Name() const { return _name; }

    bool HasCharacter(char32_t c) const;
    // Shapes UTF-8 text as one line; characters missing here come from the fallback chain.
    std::vector<ShapedGlyph> Shape(std::string_view utf8) const;
    const GlyphImage& Image(std::uint32_t glyph) const;

    // The atlas pages of the current GL context, shared by all fonts; the first holds a solid
    // region (for underlines).
    static const Render::Texture& SolidPage();
    static glm::vec4 SolidUv();
    static int AtlasPages();

private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _name;
    float _ascender = 0.8f;
    float _descender = -0.2f;
    float _lineHeight = 1.2f;
    float _underlinePosition = -0.1f;
    float _underlineThickness = 0.05f;
};

} // namespace Taluma::Engine::Text
