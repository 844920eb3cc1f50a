// Rounding and conversions of the rules. Client and server must agree to the bit, so every
// rounding in the rules goes through these and never through std::round or printf.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Taluma::Core::Num {

// Nearest integer, ties to the even neighbour (the rules' default rounding).
inline double RoundHalfEven(double x) {
    const double r = std::round(x); // ties away from zero
    if (std::fabs(r - x) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return r;
}

// x × 10^digits, rounded half to even, ÷ 10^digits: the one-decimal values of the rules.
inline double RoundHalfEven(double x, int digits) {
    double scale = 1.0;
    for (int i = 0; i < digits; ++i)
        scale *= 10.0;
    return RoundHalfEven(x * scale) / scale;
}

// Truncation toward zero into 32 bits; out-of-range values and NaN saturate instead of
// being undefined.
inline int32_t TruncInt(double x) {
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

inline int64_t TruncLong(double x) {
    if (std::isnan(x))
        return 0;
    if (x >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (x <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(x);
}

// Rounded half to even, then converted: the "rounded to an integer" of the rules.
inline int32_t RoundInt(double x) {
    return TruncInt(RoundHalfEven(x));
}
inline int64_t RoundLong(double x) {
    return TruncLong(RoundHalfEven(x));
}

} // namespace Taluma::Core::Num
