// Drawing on a test canvas, with box filtering so a reduced picture looks as a screen shows it.
#include "tests/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <stb_easy_font.h>
#include <stb_image_write.h>

namespace Taluma::Art::Tests {

// Keeps a page of three-byte RGB pixels, row by row from the top, and blends RGBA pictures into
// it. The picture draws all end in DrawPart, which box-filters a source rectangle and clips it to
// the page; mirroring, slicing and partial fills only prepare a flipped copy or rectangles for it.
// Labels are painted through Fill, which clips too. Calls take effect at once, so later draws
// cover earlier ones, and Save writes the page as it stands.
Canvas::Canvas(int width, int height, unsigned char r, unsigned char g, unsigned char b)
    : _width(width), _height(height), _rgb(static_cast<size_t>(width) * height * 3) {
    Fill(0, 0, width, height, r, g, b);
}

void Canvas::Fill(int x0, int y0, int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    // Clipping both ends lets a rectangle hang over the edge: x0 = -3 with w = 10 paints columns 0
    // to 6.
    for (int y = std::max(0, y0); y < std::min(_height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(_width, x0 + w); ++x) {
            unsigned char* p = &_rgb[(static_cast<size_t>(y) * _width + x) * 3];
            p[0] = r, p[1] = g, p[2] = b;
        }
}

void Canvas::Draw(const Image& img, int x0, int y0, int w, int h, Tint tint) {
    DrawPart(img, 0, 0, img.Width, img.Height, x0, y0, w, h, tint);
}

void Canvas::DrawMirrored(const Image& img, int x0, int y0, int w, int h) {
    Image flipped = img;
    for (int y = 0; y < img.Height; ++y)
        for (int x = 0; x < img.Width; ++x)
            std::copy(img.At(img.Width - 1 - x, y), img.At(img.Width - 1 - x, y) + 4,
                      &flipped.Rgba[(static_cast<size_t>(y) * img.Width + x) * 4]);
    Draw(flipped, x0, y0, w, h);
}

void Canvas::DrawPart(const Image& img, int sx, int sy, int sw, int sh, int x0, int y0, int w, int h,
                      Tint tint) {
    if (img.Width == 0 || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return;
    const double tints[3] = {tint.R, tint.G, tint.B};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int cx = x0 + x, cy = y0 + y;
            if (cx < 0 || cy < 0 || cx >= _width || cy >= _height)
                continue;
            // The box runs from ax up to but not including bx: with sw = 100 and w = 40, x = 1
            // averages source columns 2, 3 and 4. When enlarging, the max keeps one column in the
            // box, so n is never 0.
            int ax = sx + x * sw / w, bx = std::max(ax + 1, sx + (x + 1) * sw / w);
            int ay = sy + y * sh / h, by = std::max(ay + 1, sy + (y + 1) * sh / h);
            double acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int py = ay; py < by; ++py)
                for (int px = ax; px < bx; ++px, ++n) {
                    const unsigned char* p =
                        img.At(std::min(px, img.Width - 1), std::min(py, img.Height - 1));
                    double a = p[3] / 255.0;
                    // Colour is weighted by alpha so that clear pixels lend none: an opaque 200
                    // beside a clear pixel gives 200 at half coverage, not 100.
                    acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
                }
            unsigned char* d = &_rgb[(static_cast<size_t>(cy) * _width + cx) * 3];
            double a = acc[3] / n * tint.A;
            for (int c = 0; c < 3; ++c) {
                double src = acc[3] > 0 ? acc[c] / acc[3] * tints[c] : 0;
                d[c] =
                    static_cast<unsigned char>(std::clamp(std::lround(src * a + d[c] * (1 - a)), 0L, 255L));
            }
        }
}

void Canvas::DrawSliced(const Image& img, const SliceBorder& b, double m, int x0, int y0, int w, int h,
                        Tint tint) {
    const int sx[4] = {0, b.Left, img.Width - b.Right, img.Width};
    const int sy[4] = {0, b.Top, img.Height - b.Bottom, img.Height};
    int l = static_cast<int>(std::lround(b.Left / m)), r = static_cast<int>(std::lround(b.Right / m));
    int t = static_cast<int>(std::lround(b.Top / m)), bo = static_cast<int>(std::lround(b.Bottom / m));
    const int dx[4] = {x0, x0 + l, x0 + w - r, x0 + w};
    const int dy[4] = {y0, y0 + t, y0 + h - bo, y0 + h};
    // With b.Left = 20 and m = 2 the left column is 10 wide. Cells left without width or height,
    // as by a zero border, are skipped in DrawPart.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            DrawPart(img, sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j], dx[i], dy[j], dx[i + 1] - dx[i],
                     dy[j + 1] - dy[j], tint);
}

void Canvas::DrawFilled(const Image& img, double share, int x0, int y0, int w, int h, Tint tint) {
    // The source is cropped by the same share, not squeezed. It keeps at least one column, so a
    // tiny share that still rounds to a visible width draws something.
    int shown = static_cast<int>(std::lround(w * share));
    DrawPart(img, 0, 0, std::max(1, static_cast<int>(std::lround(img.Width * share))), img.Height, x0, y0,
             shown, h, tint);
}

void Canvas::Label(int x, int y, const std::string& text) {
    static char buffer[99999];
    int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
    for (int q = 0; q < quads; ++q) {
        // A vertex is 16 bytes, three floats and a colour, so a quad takes 64 and v[8], v[9] hold
        // the corner opposite v[0], v[1].
        const float* v = reinterpret_cast<const float*>(buffer + q * 64);
        int qx0 = static_cast<int>(v[0]), qy0 = static_cast<int>(v[1]);
        int qx1 = static_cast<int>(v[8]), qy1 = static_cast<int>(v[9]);
        Fill(x + qx0, y + qy0, qx1 - qx0, qy1 - qy0, 0xea, 0xdf, 0xc8);
    }
}

bool Canvas::Save(const std::filesystem::path& file) const {
    // A directory that cannot be made throws; the false result covers only the PNG write.
    std::filesystem::create_directories(file.parent_path());
    return stbi_write_png(file.c_str(), _width, _height, 3, _rgb.data(), _width * 3) != 0;
}

} // namespace Taluma::Art::Tests
