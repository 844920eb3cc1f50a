// The two languages of the game and their stored codes.
#pragma once

#include <cstdint>

namespace Taluma::Core::Texts {

enum class Language : int32_t { Polish = 0, English = 1 };

} // namespace Taluma::Core::Texts
