// The English dictionary's type and how it is joined from the table's groups.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text/en.h"

namespace Taluma::Core::Texts {

// Hashes any string-like key, so a lookup by view builds no string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// Polish source to English text; keys compare byte for byte.
using Dictionary = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// Room for every row, so building the table never rehashes.
inline constexpr size_t DictionaryCapacity = 4096;

// Every row of every group in order; a key that comes again takes the later English.
Dictionary BuildEnglish(std::span<const En::Group> groups);

} // namespace Taluma::Core::Texts
