// Laying out and writing contact sheets, labels drawn with the stb debug font.
#include "tests/art/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "tests/art/canvas.h"

namespace Taluma::Art::Tests {

namespace {

// Places entries in a grid, left to right and then down, on a page sized beforehand from their
// count. Each cell gets a ground, the fitted picture, an optional small copy to its right and a
// label beneath, and the finished page goes to disk.
constexpr int Gap = 12;
constexpr int LabelHeight = 18;

} // namespace

bool WriteContactSheet(const std::filesystem::path& file, const std::vector<SheetEntry>& entries, int cell,
                       int small) {
    int cellW = cell + (small > 0 ? small + Gap : 0);
    // With cell = 128 and small = 48, cellW is 188 and 2400 / 200 gives 12 a row, so 30 entries
    // take 3 rows. The outer max keeps the divisions below valid for an empty list.
    int perRow = std::max(1, std::min(static_cast<int>(entries.size()), 2400 / (cellW + Gap)));
    int rows = (static_cast<int>(entries.size()) + perRow - 1) / perRow;
    Canvas c(Gap + perRow * (cellW + Gap), Gap + rows * (cell + LabelHeight + Gap), 0x14, 0x11, 0x10);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Image& img = entries[i].Picture;
        int x0 = Gap + static_cast<int>(i % perRow) * (cellW + Gap);
        int y0 = Gap + static_cast<int>(i / perRow) * (cell + LabelHeight + Gap);
        c.Fill(x0, y0, cellW, cell, 0x2a, 0x21, 0x1b);
        if (img.Width > 0) {
            // Capped at 1, so a picture smaller than the cell keeps its size; the small copy has
            // no cap and may be enlarged.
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
    return c.Save(file);
}

} // namespace Taluma::Art::Tests
