// Keeps texts that travel valid UTF-8: a broken sequence becomes U+FFFD, as a peer that reads
// the bytes as Unicode would see it.
#pragma once

#include <string>
#include <string_view>

namespace Taluma::Core::Net::Utf8 {

// The length of the valid UTF-8 prefix; the whole size when the text is valid.
size_t ValidPrefix(std::string_view bytes);

// The text with every maximal ill-formed subsequence replaced by U+FFFD.
std::string Repaired(std::string_view bytes);

} // namespace Taluma::Core::Net::Utf8
