// Invariant numeric formatting: "." as the decimal mark, "," between groups of three, the
// standard formats N, F, D, X and G and custom formats of 0, #, ",", "." and "%".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Taluma::Core::Texts::NumberFormat {

// A double is first taken to `significant` digits (15 for a double, 7 for a float), then
// rounded half away from zero at the last digit shown. A result that rounds to zero never
// carries a minus sign. Nullopt when the format is not one of the supported forms.
std::optional<std::string> Format(double v, std::string_view format, int significant = 15);
// Whole numbers keep every digit. `bits` is the width the value came in, for hexadecimal.
std::optional<std::string> Format(int64_t v, std::string_view format, int bits = 64);
std::optional<std::string> Format(uint64_t v, std::string_view format, int bits = 64);

} // namespace Taluma::Core::Texts::NumberFormat
