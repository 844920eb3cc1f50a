// Letterboxing of the portrait picture inside any window.
#include <gtest/gtest.h>

#include "engine/platform/screen.h"

using namespace Taluma::Engine;

TEST(FitPortrait, KeepsPhoneShapesAndBarsTheRest) {
    struct Case {
        glm::ivec2 Window;
        PixelRect Expected;
    };
    const Case cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}},   // 9:16 fills
        {{1080, 2520}, {0, 0, 1080, 2520}},   // 9:21 fills
        {{1920, 1080}, {656, 0, 608, 1080}},  // landscape: bars left and right
        {{1080, 3000}, {0, 240, 1080, 2520}}, // taller than 9:21: bars above and below
        {{0, 100}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitPortrait(c.Window), c.Expected) << c.Window.x << "x" << c.Window.y;
    }
}
