// Passwords and session tokens: hashed before they are stored, compared without leaking time.
#pragma once

#include <string>
#include <string_view>

namespace Taluma::Server::Secrets {

// Throws std::runtime_error when the crypto library cannot start.
void Init();

// A self-describing hash of the password (salt and cost inside). fast trades strength for
// speed and is meant for tests only.
std::string HashPassword(std::string_view password, bool fast);
bool CheckPassword(std::string_view hash, std::string_view password);

// A new random token of 32 bytes, as 64 hexadecimal digits; given once to the client.
std::string NewToken();
// What is stored of a token: an unkeyed digest, so a leaked table cannot sign anybody in.
std::string TokenDigest(std::string_view token);

} // namespace Taluma::Server::Secrets
