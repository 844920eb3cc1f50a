// Reading atlas pages and measuring how a sprite looks.
#include "tests/art/atlas_pixels.h"

#include <cmath>
#include <stb_image.h>

namespace Taluma::Art::Tests {

// Cuts sprites out of atlas pages and boils an image down to a few figures on coverage and
// brightness. Sprite decodes a page on first use and keeps it in _pages; a failed read is kept
// too, as an empty page, so the file is not tried again. Measure accepts the empty image Sprite
// may return and gives all zeros for it.
Image AtlasPixels::Sprite(const SpriteRect& s) {
    auto it = _pages.find(s.Page);
    if (it == _pages.end()) {
        Image page;
        int channels = 0;
        const AtlasPage& p = _manifest.Pages().at(static_cast<size_t>(s.Page));
        // The final 4 forces RGBA whatever the file holds, which the four-byte steps below rely
        // on.
        unsigned char* data = stbi_load(p.File.c_str(), &page.Width, &page.Height, &channels, 4);
        if (data) {
            page.Rgba.assign(data, data + static_cast<size_t>(page.Width) * page.Height * 4);
            stbi_image_free(data);
        }
        it = _pages.emplace(s.Page, std::move(page)).first;
    }
    const Image& page = it->second;
    Image out;
    if (page.Rgba.empty() || s.X + s.Width > page.Width || s.Y + s.Height > page.Height)
        return out;
    out.Width = s.Width;
    out.Height = s.Height;
    out.Rgba.resize(static_cast<size_t>(s.Width) * s.Height * 4);
    for (int y = 0; y < s.Height; ++y) {
        const unsigned char* from = page.At(s.X, s.Y + y);
        std::copy(from, from + static_cast<size_t>(s.Width) * 4,
                  &out.Rgba[static_cast<size_t>(y) * s.Width * 4]);
    }
    return out;
}

Looks Measure(const Image& image) {
    Looks l;
    double covered = 0, weight = 0, sum = 0, sumSq = 0, body = 0, bodySum = 0;
    size_t n = static_cast<size_t>(image.Width) * image.Height;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* p = &image.Rgba[i * 4];
        double a = p[3] / 255.0;
        if (a > 0.25)
            covered += 1;
        double lum = (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
        if (a > 0.8) {
            body += 1;
            bodySum += lum;
        }
        weight += a;
        sum += a * lum;
        sumSq += a * lum * lum;
    }
    if (n == 0)
        return l;
    l.Coverage = covered / static_cast<double>(n);
    if (body > 0)
        l.BodyLuminance = bodySum / body;
    if (weight > 0) {
        l.Luminance = sum / weight;
        // Variance is the mean square less the squared mean: half black, half white, both opaque,
        // gives 0.5 - 0.25, so a spread of 0.5. On a flat image rounding can dip below zero, hence
        // the max.
        l.Spread = std::sqrt(std::max(0.0, sumSq / weight - l.Luminance * l.Luminance));
    }
    return l;
}

} // namespace Taluma::Art::Tests
