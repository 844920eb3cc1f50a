// The baked atlas as pixels: pages read once, and one sprite copied out as RGBA.
#pragma once

#include <map>
#include <vector>

#include "art/sprite_manifest.h"

namespace Taluma::Art::Tests {

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Rgba; // rows from the top

    const unsigned char* At(int x, int y) const { return &Rgba[(static_cast<size_t>(y) * Width + x) * 4]; }
};

class AtlasPixels {
public:
    explicit AtlasPixels(const SpriteManifest& manifest) : _manifest(manifest) {}
    // The sprite's own pixels; an empty image when its page cannot be read.
    Image Sprite(const SpriteRect& s);

private:
    const SpriteManifest& _manifest;
    std::map<int, Image> _pages;
};

// Coverage (share of pixels with alpha above a quarter), alpha-weighted mean luminance and its
// spread over the covered pixels: enough to tell a blank or flat picture from a drawn one. The body
// luminance counts only nearly opaque pixels, leaving out soft shadows and halos.
struct Looks {
    double Coverage = 0;
    double Luminance = 0;
    double Spread = 0;
    double BodyLuminance = 0;
};
Looks Measure(const Image& image);

} // namespace Taluma::Art::Tests
