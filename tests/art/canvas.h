// An RGB page to lay pictures out on: fills, box-filtered scaled draws, nine-slice draws, labels.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/art/atlas_pixels.h"

namespace Taluma::Art::Tests {

struct Tint {
    double R = 1, G = 1, B = 1, A = 1;
};

class Canvas {
public:
    Canvas(int width, int height, unsigned char r, unsigned char g, unsigned char b);

    int Width() const { return _width; }
    int Height() const { return _height; }
    void Fill(int x0, int y0, int w, int h, unsigned char r, unsigned char g, unsigned char b);
    // The picture scaled to w by h at (x0, y0), blended over what is there.
    void Draw(const Image& img, int x0, int y0, int w, int h, Tint tint = {});
    // The same, mirrored left to right, as the interface draws an image of negative x scale.
    void DrawMirrored(const Image& img, int x0, int y0, int w, int h);
    // Part of a picture: the source rectangle (sx, sy, sw, sh) scaled into (x0, y0, w, h).
    void DrawPart(const Image& img, int sx, int sy, int sw, int sh, int x0, int y0, int w, int h,
                  Tint tint = {});
    // A nine-slice draw as the interface does it: the border in picture pixels shows at pixels
    // divided by the multiplier, the edges and middle stretch.
    void DrawSliced(const Image& img, const SliceBorder& border, double multiplier, int x0, int y0, int w,
                    int h, Tint tint = {});
    // Only the first `share` of the picture's width, as a horizontally filled image shows it.
    void DrawFilled(const Image& img, double share, int x0, int y0, int w, int h, Tint tint = {});
    void Label(int x, int y, const std::string& text);
    bool Save(const std::filesystem::path& file) const;

private:
    int _width, _height;
    std::vector<unsigned char> _rgb;
};

} // namespace Taluma::Art::Tests
