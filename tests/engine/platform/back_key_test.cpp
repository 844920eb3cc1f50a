// The back key: quick presses that the system flags as repeats still count, the key held down
// counts once.
#include <gtest/gtest.h>
#include <vector>

#include "engine/platform/back_key.h"

using namespace Taluma::Engine;

namespace {

struct Down {
    std::uint32_t Ms;
    bool Repeat;
};

struct Case {
    const char* What;
    std::vector<Down> Downs;
    int Presses;
};

TEST(BackKey, TellsPressesFromTheKeyHeldDown) {
    const std::vector<Case> cases = {
        {"two presses apart", {{1000, false}, {1300, false}}, 2},
        // The release between them was taken for auto-repeat.
        {"two presses 1 ms apart", {{1000, false}, {1001, true}}, 2},
        {"three presses in one burst", {{1000, false}, {1000, true}, {1001, true}}, 3},
        {"held: the first repeat after the delay, then the rate",
         {{1000, false}, {1660, true}, {1700, true}},
         1},
        {"held after a quick double press", {{1000, false}, {1001, true}, {1661, true}, {1701, true}}, 2},
        {"held, repeats flagged within the gap once held", {{1000, false}, {1500, true}, {1540, true}}, 1},
        {"a repeat with no press seen, as when the window gains focus", {{5000, true}, {5001, true}}, 0},
        {"across the wrap of the millisecond stamp", {{0xffffffffu, false}, {1, true}}, 2},
    };
    for (const Case& c : cases) {
        BackKey key;
        int presses = 0;
        for (const Down& d : c.Downs)
            presses += key.Down(d.Ms, d.Repeat) ? 1 : 0;
        EXPECT_EQ(presses, c.Presses) << c.What;
    }
}

} // namespace
