// The baked sprite manifest: for each key its atlas page, pixel rectangle and nine-slice border.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Taluma::Art {

// Nine-slice border in pixels of the baked sprite, measured inwards from each edge.
struct SliceBorder {
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;

    bool Any() const { return Left > 0 || Bottom > 0 || Right > 0 || Top > 0; }
};

struct AtlasPage {
    std::filesystem::path File; // absolute: the manifest's folder joined with its entry
    int Width = 0;
    int Height = 0;
};

// One sprite. X and Y are the top-left corner in image rows (row 0 is the top of the page file);
// a renderer that puts texture row 0 at the bottom flips V itself.
struct SpriteRect {
    std::string Key;
    std::string Family;
    int Page = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    SliceBorder Border;
};

class SpriteManifest {
public:
    // Reads manifest.json; on failure returns nothing and says why in `error`. Every page index,
    // rectangle and border is checked against its page, so callers may index with them.
    static std::optional<SpriteManifest> Load(const std::filesystem::path& file,
                                              std::string* error = nullptr);
    static std::optional<SpriteManifest> Parse(std::string_view json, const std::filesystem::path& folder,
                                               std::string* error = nullptr);

    // The sprite of that key, or null.
    const SpriteRect* Find(std::string_view key) const;
    const std::vector<SpriteRect>& Sprites() const { return _sprites; } // sorted by key
    const std::vector<AtlasPage>& Pages() const { return _pages; }
    // The sprites of one family (the folder the source lives in), in key order.
    std::vector<const SpriteRect*> Family(std::string_view family) const;
    std::vector<std::string> Families() const;

private:
    std::vector<AtlasPage> _pages;
    std::vector<SpriteRect> _sprites;
};

} // namespace Taluma::Art
