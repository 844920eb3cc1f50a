// Laying out and writing contact sheets, labels drawn with the stb debug font.
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stb_easy_font.h>
#include <stb_image_write.h>

namespace Taluma::Art::Tests {

namespace {

constexpr int Gap = 12;
constexpr int LabelHeight = 18;

struct Canvas {
    int Width, Height;
    std::vector<unsigned char> Rgb;

    void Fill(int x0, int y0, int w, int h, unsigned char r, unsigned char g, unsigned char b) {
        for (int y = std::max(0, y0); y < std::min(Height, y0 + h); ++y)
            for (int x = std::max(0, x0); x < std::min(Width, x0 + w); ++x) {
                unsigned char* p = &Rgb[(static_cast<size_t>(y) * Width + x) * 3];
                p[0] = r, p[1] = g, p[2] = b;
            }
    }

    // Box-filtered scaling to w by h at (x0, y0), blended over what is there.
    void Draw(const Image& img, int x0, int y0, int w, int h) {
        if (img.Width == 0 || w <= 0 || h <= 0)
            return;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sx0 = x * img.Width / w, sx1 = std::max(sx0 + 1, (x + 1) * img.Width / w);
                int sy0 = y * img.Height / h, sy1 = std::max(sy0 + 1, (y + 1) * img.Height / h);
                double acc[4] = {0, 0, 0, 0};
                int n = 0;
                for (int sy = sy0; sy < sy1; ++sy)
                    for (int sx = sx0; sx < sx1; ++sx, ++n) {
                        const unsigned char* p = img.At(sx, sy);
                        double a = p[3] / 255.0;
                        acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
                    }
                int cx = x0 + x, cy = y0 + y;
                if (cx < 0 || cy < 0 || cx >= Width || cy >= Height || n == 0)
                    continue;
                unsigned char* d = &Rgb[(static_cast<size_t>(cy) * Width + cx) * 3];
                double a = acc[3] / n;
                for (int c = 0; c < 3; ++c) {
                    double src = acc[3] > 0 ? acc[c] / acc[3] : 0;
                    d[c] = static_cast<unsigned char>(std::lround(src * a + d[c] * (1 - a)));
                }
            }
    }

    void Label(int x, int y, const std::string& text) {
        static char buffer[99999];
        int quads =
            stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
        for (int q = 0; q < quads; ++q) {
            const float* v = reinterpret_cast<const float*>(buffer + q * 64);
            int qx0 = static_cast<int>(v[0]), qy0 = static_cast<int>(v[1]);
            int qx1 = static_cast<int>(v[8]), qy1 = static_cast<int>(v[9]);
            Fill(x + qx0, y + qy0, qx1 - qx0, qy1 - qy0, 0xea, 0xdf, 0xc8);
        }
    }
};

} // namespace

bool WriteContactSheet(const std::filesystem::path& file, const std::vector<SheetEntry>& entries, int cell,
                       int small) {
    int cellW = cell + (small > 0 ? small + Gap : 0);
    int perRow = std::max(1, std::min(static_cast<int>(entries.size()), 2400 / (cellW + Gap)));
    int rows = (static_cast<int>(entries.size()) + perRow - 1) / perRow;
    Canvas c{Gap + perRow * (cellW + Gap), Gap + rows * (cell + LabelHeight + Gap), {}};
    c.Rgb.assign(static_cast<size_t>(c.Width) * c.Height * 3, 0);
    c.Fill(0, 0, c.Width, c.Height, 0x14, 0x11, 0x10);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Image& img = entries[i].Picture;
        int x0 = Gap + static_cast<int>(i % perRow) * (cellW + Gap);
        int y0 = Gap + static_cast<int>(i / perRow) * (cell + LabelHeight + Gap);
        c.Fill(x0, y0, cellW, cell, 0x2a, 0x21, 0x1b);
        if (img.Width > 0) {
            double scale = std::min(
                1.0, std::min(static_cast<double>(cell) / img.Width, static_cast<double>(cell) / img.Height));
            int w = static_cast<int>(img.Width * scale), h = static_cast<int>(img.Height * scale);
            c.Draw(img, x0 + (cell - w) / 2, y0 + (cell - h) / 2, w, h);
            if (small > 0) {
                double s2 =
                    std::min(static_cast<double>(small) / img.Width, static_cast<double>(small) / img.Height);
                int w2 = std::max(1, static_cast<int>(img.Width * s2)),
                    h2 = std::max(1, static_cast<int>(img.Height * s2));
                c.Draw(img, x0 + cell + Gap + (small - w2) / 2, y0 + (cell - h2) / 2, w2, h2);
            }
        }
        c.Label(x0 + 2, y0 + cell + 4, entries[i].Label);
    }
    std::filesystem::create_directories(file.parent_path());
    return stbi_write_png(file.c_str(), c.Width, c.Height, 3, c.Rgb.data(), c.Width * 3) != 0;
}

} // namespace Taluma::Art::Tests
