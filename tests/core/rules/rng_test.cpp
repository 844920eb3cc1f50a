// The generator against the published PCG32 demonstration outputs and its bounded draws.
#include <gtest/gtest.h>
#include <stdexcept>

#include "core/rules/rng.h"

using Taluma::Core::Rng;

TEST(Rng, MatchesPublishedSequence) {
    Rng rng(42, 54);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected)
        EXPECT_EQ(rng.NextUInt(), value);
}

TEST(Rng, BoundedDrawsConsumeAsDocumented) {
    Rng a(7, 11), b(7, 11);
    EXPECT_EQ(a.Next(1), 0); // threshold 0: one step, always accepted
    b.NextUInt();
    EXPECT_EQ(a.NextUInt(), b.NextUInt());

    EXPECT_EQ(a.Range(5, 5), 5); // no draw
    EXPECT_EQ(a.Range(9, 3), 9); // no draw
    EXPECT_EQ(a.NextUInt(), b.NextUInt());

    EXPECT_FALSE(a.Chance(0.0)); // a certain answer still draws
    EXPECT_TRUE(a.Chance(1.0));
    b.NextUInt();
    b.NextUInt();
    EXPECT_EQ(a.NextUInt(), b.NextUInt());

    EXPECT_THROW(a.Next(0), std::out_of_range);
    EXPECT_THROW(a.Next(-4), std::out_of_range);
}

TEST(Rng, StreamsDifferAndRangesStayInside) {
    Rng a(99, 1), b(99, 2);
    EXPECT_NE(a.NextUInt(), b.NextUInt());
    Rng r(123, 4);
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
        const double x = r.Value();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    // The span is computed in wrapping 32-bit arithmetic: a span past INT32_MAX is a bad bound.
    Rng w(5, 5);
    EXPECT_THROW(w.Range(INT32_MIN, INT32_MAX), std::out_of_range);
}
