// UTF-8 to code points and back, for text that is edited character by character.
#pragma once

#include <string>
#include <string_view>

namespace Taluma::Engine::Text {

std::u32string DecodeUtf8(std::string_view text);
// The character starting at byte i, and how many bytes it takes (malformed bytes: U+FFFD, 1).
char32_t DecodeAt(std::string_view text, std::size_t i, std::size_t* length = nullptr);
std::string EncodeUtf8(std::u32string_view chars);

} // namespace Taluma::Engine::Text
