// Fonts through FreeType (distance-field glyphs) and HarfBuzz (shaping).
#include "engine/text/font.h"

#include <ft2build.h>

#include "engine/platform/log.h"
#include "engine/render/per_context.h"
#include "engine/text/utf8.h"
#include FT_FREETYPE_H
#include <cstdlib>
#include <hb-ft.h>
#include <hb.h>
#include <stdexcept>
#include <unordered_map>

namespace Taluma::Engine::Text {
namespace {

// Turns font files into shaped glyphs and atlas images. Load opens a face with FreeType and wraps
// it for HarfBuzz; Shape uses the wrapped font to turn text into glyph numbers and positions in
// ems, and Image renders a glyph the first time it is asked for and remembers the result. All
// fonts share this one FreeType library and, within a GL context, one set of atlas pages. The
// glyph cache and the atlas are both kept per context, so a cached image refers to a page of the
// same context.
FT_Library Library() {
    // Runs once; if it throws, the static stays unset and the next call tries again.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            throw std::runtime_error("FreeType cannot start");
        }
        return lib;
    }();
    return library;
}

// R8 pages packed in shelves; a page is added when the last is full. The first cells of the
// first page hold a solid block for underlines.
struct AtlasPage {
    static constexpr int Side = 2048;
    std::unique_ptr<Render::Texture> Texture;
    // X and Y are the next free corner; Row is the height of the current shelf with its gap, by
    // which Y moves when the shelf is full.
    int X = 0, Y = 0, Row = 0;

    explicit AtlasPage(bool solid) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Side) * Side, 0);
        if (solid) {
            constexpr int Solid = 4;
            for (int y = 0; y < Solid; ++y) {
                for (int x = 0; x < Solid; ++x) {
                    pixels[static_cast<std::size_t>(y) * Side + static_cast<std::size_t>(x)] = 255;
                }
            }
            // The first glyph starts at x = 6, and the first shelf is at least 6 high, so neither
            // a neighbour nor the next shelf touches the 4 × 4 block.
            X = Row = Solid + 2;
        }
        Texture = std::make_unique<Render::Texture>(Side, Side, Render::TextureFormat::R8,
                                                    Render::TextureOptions{.Linear = true}, pixels.data());
    }

    // Places a w × h cell with a pixel of gap; false when the page is full.
    bool Place(int w, int h, int& outX, int& outY) {
        // With X = 2000 a cell 60 wide would need 2061 of 2048 pixels, so a new shelf starts below
        // the tallest cell of this one. The height is tested only after this, against the new Y.
        if (X + w + 1 > Side) {
            X = 0;
            Y += Row;
            Row = 0;
        }
        if (Y + h + 1 > Side || w + 1 > Side) {
            return false;
        }
        outX = X;
        outY = Y;
        X += w + 1;
        Row = std::max(Row, h + 1);
        return true;
    }
};

// Pages are held by pointer so that growing the vector does not move them; glyph images keep the
// plain address of a page's texture.
struct SharedAtlas {
    // A page is 2048 × 2048 at one byte a pixel, 4 MiB, so the atlas of one context stops at 32
    // MiB.
    static constexpr std::size_t MostPages = 8;
    std::vector<std::unique_ptr<AtlasPage>> Pages;

    AtlasPage& First() {
        if (Pages.empty()) {
            Pages.push_back(std::make_unique<AtlasPage>(true));
        }
        return *Pages.front();
    }

    // Only the newest page is tried; gaps left in older ones are not filled. Returns null when the
    // page limit is reached or the cell does not fit even an empty page.
    AtlasPage* Place(int w, int h, int& x, int& y) {
        // Makes sure there is a last page to look at, and that page 0 is the one with the solid
        // block even when a glyph comes first.
        First();
        if (Pages.back()->Place(w, h, x, y)) {
            return Pages.back().get();
        }
        if (Pages.size() >= MostPages) {
            return nullptr;
        }
        Pages.push_back(std::make_unique<AtlasPage>(false));
        return Pages.back()->Place(w, h, x, y) ? Pages.back().get() : nullptr;
    }
};

// The pages are textures of the GL context they were made in: each context fills an atlas of
// its own, and the fonts render their glyphs into it again (see Font::Image).
SharedAtlas& Atlas() {
    static Render::PerContext<SharedAtlas> atlas;
    return atlas.Get();
}

} // namespace

std::filesystem::path FindFontFile(std::string_view fileName) {
    namespace fs = std::filesystem;
    std::vector<fs::path> roots;
    // Relative paths in these variables are ignored. HOME counts only when XDG_DATA_HOME gives no
    // absolute path.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home != nullptr && home[0] == '/') {
        roots.emplace_back(fs::path(home) / "fonts");
    } else if (const char* user = std::getenv("HOME"); user != nullptr && user[0] == '/') {
        roots.emplace_back(fs::path(user) / ".local/share/fonts");
    }
    std::string dirs = "/usr/local/share:/usr/share";
    if (const char* xdg = std::getenv("XDG_DATA_DIRS"); xdg != nullptr && xdg[0] != '\0') {
        dirs = xdg;
    }
    // The default list has its colon at 16 and its end at 27: the pieces are 0 to 16 and 17 to 27,
    // then start becomes 28 and the loop ends. Empty pieces are skipped.
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (end > start && dirs[start] == '/') {
            roots.emplace_back(fs::path(dirs.substr(start, end - start)) / "fonts");
        }
        start = end + 1;
    }
    std::error_code ec;
    // Roots are searched in order, so a user's copy of a font hides a system one. The error code
    // keeps missing or unreadable folders from throwing; the search moves on to the next root.
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root, ec)) {
            continue;
        }
        for (auto it =
                 fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) {
                break;
            }
            if (it->path().filename() == fileName && it->is_regular_file(ec)) {
                return it->path();
            }
        }
    }
    throw std::runtime_error("The font " + std::string(fileName) + " is not installed");
}

struct Font::Impl {
    FT_Face Face = nullptr;
    hb_font_t* Hb = nullptr;
    std::vector<hb_feature_t> Features;
    // Each context's glyphs stand in that context's atlas.
    mutable Render::PerContext<std::unordered_map<std::uint32_t, GlyphImage>> Glyphs;

    // Load may throw before either handle is set, hence the null checks. The HarfBuzz font holds a
    // reference of its own to the face.
    ~Impl() {
        if (Hb != nullptr) {
            hb_font_destroy(Hb);
        }
        if (Face != nullptr) {
            FT_Done_Face(Face);
        }
    }
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path, const FontOptions& options) {
    std::shared_ptr<Font> font(new Font());
    font->_impl = std::make_unique<Impl>();
    Impl& impl = *font->_impl;
    if (FT_New_Face(Library(), path.c_str(), 0, &impl.Face) != 0) {
        throw std::runtime_error("Cannot load the font " + path.string());
    }
    // The size has to be set before the HarfBuzz font is made, since that takes its scale from the
    // face at creation.
    FT_Set_Pixel_Sizes(impl.Face, 0, BasePixels);
    impl.Hb = hb_ft_font_create_referenced(impl.Face);
    // The same unhinted loading as in Image, so advances agree with the drawn outlines.
    hb_ft_font_set_load_flags(impl.Hb, FT_LOAD_NO_HINTING);
    for (const std::string& f : options.Features) {
        hb_feature_t feature;
        // A feature string HarfBuzz cannot parse is skipped without an error.
        if (hb_feature_from_string(f.c_str(), static_cast<int>(f.size()), &feature) != 0) {
            impl.Features.push_back(feature);
        }
    }
    // Face metrics are in design units: an ascender of 800 in a face of 1000 units per em becomes
    // 0.8.
    const float upem = static_cast<float>(impl.Face->units_per_EM);
    font->_name = std::string(impl.Face->family_name ? impl.Face->family_name : "") + " " +
                  (impl.Face->style_name ? impl.Face->style_name : "");
    font->_ascender = static_cast<float>(impl.Face->ascender) / upem;
    font->_descender = static_cast<float>(impl.Face->descender) / upem;
    font->_lineHeight = static_cast<float>(impl.Face->height) / upem;
    // A face without underline data keeps the defaults from the class.
    if (impl.Face->underline_thickness > 0) {
        font->_underlinePosition = static_cast<float>(impl.Face->underline_position) / upem;
        font->_underlineThickness = static_cast<float>(impl.Face->underline_thickness) / upem;
    }
    return font;
}

Font::~Font() = default;

bool Font::HasCharacter(char32_t c) const {
    // Index 0 is FreeType's answer for a character the face does not map.
    return FT_Get_Char_Index(_impl->Face, c) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::string_view utf8) const {
    std::vector<ShapedGlyph> out;
    if (utf8.empty()) {
        return out;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    // Script and direction are guessed once for the whole text, which is then shaped as a single
    // run.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_impl->Hb, buffer, _impl->Features.data(), static_cast<unsigned>(_impl->Features.size()));
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // HarfBuzz positions are in 1/64 pixel at BasePixels, so an advance of 2048 is 32 pixels, or
    // 0.5 em.
    constexpr float ToEm = 1.0f / (64.0f * BasePixels);
    out.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph g;
        // Glyph numbers mean something only within their own font, so each glyph names the font it
        // came from, which may be a fallback. The pointer does not keep that font alive.
        g.Font = this;
        g.Glyph = info[i].codepoint;
        g.Cluster = info[i].cluster;
        g.Advance = static_cast<float>(pos[i].x_advance) * ToEm;
        g.Offset = {static_cast<float>(pos[i].x_offset) * ToEm, static_cast<float>(pos[i].y_offset) * ToEm};
        // Glyph 0 marks a missing character. Just that character is shaped again, by the first
        // font in the chain that has it.
        if (g.Glyph == 0 && Fallback && g.Cluster < utf8.size()) {
            std::size_t length = 1;
            const char32_t c = DecodeAt(utf8, g.Cluster, &length);
            for (const Font* f = Fallback.get(); f != nullptr; f = f->Fallback.get()) {
                if (f->HasCharacter(c)) {
                    auto sub = f->Shape(utf8.substr(g.Cluster, length));
                    for (ShapedGlyph& s : sub) {
                        // The substring was shaped from offset 0; for a character at byte 5,
                        // cluster 0 becomes 5 in the full text.
                        s.Cluster += g.Cluster;
                        out.push_back(s);
                    }
                    break;
                }
            }
            // Once a substitute stands for this cluster the missing glyph is dropped. If no
            // fallback has the character, glyph 0 is kept and holds its place in the line.
            if (!out.empty() && out.back().Cluster == g.Cluster) {
                continue;
            }
        }
        out.push_back(g);
    }
    hb_buffer_destroy(buffer);
    return out;
}

const GlyphImage& Font::Image(std::uint32_t glyph) const {
    auto& glyphs = _impl->Glyphs.Get();
    auto it = glyphs.find(glyph);
    if (it != glyphs.end()) {
        return it->second;
    }
    // Stays empty for spaces, failed renders and a full atlas, and is cached in that state too, so
    // none of these is tried again in this context.
    GlyphImage image;
    FT_Face face = _impl->Face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) == 0 &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && face->glyph->outline.n_points > 0 &&
        // The field is made from a coverage bitmap: several times faster than from the outline,
        // and as sharp at the sizes we draw.
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 &&
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int w = static_cast<int>(bitmap.width);
        const int h = static_cast<int>(bitmap.rows);
        int x = 0, y = 0;
        AtlasPage* page = w > 0 && h > 0 ? Atlas().Place(w, h, x, y) : nullptr;
        if (page != nullptr) {
            // Bitmap rows may be padded: with w = 50 and a pitch of 52, row 2 starts at byte 104
            // in the source but at 100 in the packed copy. The copy is uploaded before another
            // glyph load can overwrite the face's slot.
            std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            for (int r = 0; r < h; ++r) {
                const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(r) * bitmap.pitch;
                std::copy_n(src, w, rows.begin() + static_cast<std::ptrdiff_t>(r) * w);
            }
            page->Texture->Update(x, y, w, h, rows.data());
            image.Page = page->Texture.get();
            const float side = AtlasPage::Side;
            image.Uv = {static_cast<float>(x) / side, static_cast<float>(y) / side,
                        static_cast<float>(x + w) / side, static_cast<float>(y + h) / side};
            // Pixels at BasePixels become ems: a left bearing of -4 gives -0.0625.
            image.Offset = {static_cast<float>(face->glyph->bitmap_left) / BasePixels,
                            static_cast<float>(face->glyph->bitmap_top) / BasePixels};
            image.Size = {static_cast<float>(w) / BasePixels, static_cast<float>(h) / BasePixels};
            image.Empty = false;
        } else if (w > 0 && h > 0) {
            Log::Warn("The glyph atlas is full; a glyph is left out");
        }
    }
    // References into an unordered_map survive rehashing, so the returned image stays valid while
    // more glyphs are added.
    return glyphs.emplace(glyph, image).first->second;
}

const Render::Texture& Font::SolidPage() {
    // Creates the first page if no glyph has been placed yet.
    return *Atlas().First().Texture;
}

int Font::AtlasPages() {
    return static_cast<int>(Atlas().Pages.size());
}

glm::vec4 Font::SolidUv() {
    constexpr float side = AtlasPage::Side;
    // Covers the inner 2 × 2 pixels of the 4 × 4 block, so linear filtering at the edges still
    // mixes only full pixels.
    return {1.0f / side, 1.0f / side, 3.0f / side, 3.0f / side};
}

} // namespace Taluma::Engine::Text
