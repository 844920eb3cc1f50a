// The shapes of account and character names, and the key that makes two names the same.
#pragma once

#include <string>
#include <string_view>

namespace Taluma::Server::Names {

inline constexpr size_t UserMin = 3;
inline constexpr size_t UserMax = 20;
inline constexpr size_t PasswordMin = 8;
inline constexpr size_t CharacterMin = 3;
inline constexpr size_t CharacterMax = 16;

// 3-20 ASCII letters, digits or underscores.
bool ValidUser(std::string_view user);
// At least eight characters.
bool ValidPassword(std::string_view password);
// 3-16 characters of letters (Polish and other Latin ones too), words parted by one space.
bool ValidCharacter(std::string_view name);
// Lower case, letter by letter, so "Józefina" and "JÓZEFINA" are one name.
std::string Key(std::string_view name);

} // namespace Taluma::Server::Names
