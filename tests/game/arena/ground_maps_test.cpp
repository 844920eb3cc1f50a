// The ground pictures tile: across the picture's wrap a neighbouring row or column differs no more
// than neighbours inside it do, so a floor laid from many tiles shows no seam.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "art/arena/ground_maps.h"

using namespace Taluma;
using Engine::Render::Image;
namespace Maps = Art::Arena::GroundMaps;

namespace {

float Step(const Image& img, int ax, int ay, int bx, int by) {
    auto a = img.At(ax, ay);
    auto b = img.At(bx, by);
    return (std::abs(float(a.R) - float(b.R)) + std::abs(float(a.G) - float(b.G)) +
            std::abs(float(a.B) - float(b.B))) /
           3;
}

// Mean step between column x and x + 1 (wrapping), or between row y and y + 1.
float ColumnStep(const Image& img, int x) {
    float sum = 0;
    for (int y = 0; y < img.Height(); ++y) {
        sum += Step(img, x, y, (x + 1) % img.Width(), y);
    }
    return sum / float(img.Height());
}

float RowStep(const Image& img, int y) {
    float sum = 0;
    for (int x = 0; x < img.Width(); ++x) {
        sum += Step(img, x, y, x, (y + 1) % img.Height());
    }
    return sum / float(img.Width());
}

} // namespace

TEST(GroundMaps, EveryPictureTilesWithoutASeam) {
    struct Case {
        const char* Name;
        std::function<std::shared_ptr<const Image>()> Make;
    };
    const Maps::Palette stone{0x5e5952, 0x17140f, 0.24f};
    const Case cases[] = {
        {"cobbles", [&] { return Maps::Cobbles(stone, 8, 10, 31); }},
        {"flags", [&] { return Maps::Flags(stone, 4, 2, 52); }},
        {"gravel", [&] { return Maps::Gravel(stone, 38, 51); }},
        {"bricks", [&] { return Maps::Bricks(stone, 14, 5, 42); }},
        {"deck",
         [] {
             return Maps::Deck({0x4e443a, 0x0c0a08, 0.16f}, 0x62625e, 32);
         }},
        {"churchyard", [&] { return Maps::Churchyard(stone, 52); }},
        {"ripples", [] { return Maps::Ripples(0x0a161c, 0x2e4a54, 34); }},
    };
    for (const Case& c : cases) {
        auto img = c.Make();
        ASSERT_TRUE(img && !img->Empty()) << c.Name;
        // The wrap is compared with the largest step inside, as a joint between stones is a step too.
        float inside = 0;
        for (int x = 0; x + 1 < img->Width(); ++x) {
            inside = std::max(inside, ColumnStep(*img, x));
        }
        EXPECT_LE(ColumnStep(*img, img->Width() - 1), inside) << c.Name << " across its left and right edges";
        inside = 0;
        for (int y = 0; y + 1 < img->Height(); ++y) {
            inside = std::max(inside, RowStep(*img, y));
        }
        EXPECT_LE(RowStep(*img, img->Height() - 1), inside) << c.Name << " across its top and bottom edges";
    }
}

TEST(GroundMaps, TheDeckIsTheSameForTheSameSeedAndItsOwnForAnother) {
    auto a = Maps::Deck({0x4e443a, 0x0c0a08, 0.16f}, 0x62625e, 32);
    auto b = Maps::Deck({0x4e443a, 0x0c0a08, 0.16f}, 0x62625e, 32);
    auto c = Maps::Deck({0x4e443a, 0x0c0a08, 0.16f}, 0x62625e, 33);
    EXPECT_EQ(a->Width(), 1024);
    EXPECT_TRUE(std::equal(a->Bytes().begin(), a->Bytes().end(), b->Bytes().begin()));
    EXPECT_FALSE(std::equal(a->Bytes().begin(), a->Bytes().end(), c->Bytes().begin()));
}
