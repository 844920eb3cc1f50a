// UTF-8 to code points and back, for text that is edited character by character.
#pragma once

#include <string>
#include <string_view>

namespace Taluma::Engine::Ui {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view chars);

} // namespace Taluma::Engine::Ui
