// Password and token hashing over libsodium.
#include "server/secrets.h"

#include <sodium.h>
#include <stdexcept>
#include <vector>

namespace Taluma::Server::Secrets {

// Turns passwords and tokens into the strings that are stored or sent, using libsodium, which Init
// must start first.
void Init() {
    if (sodium_init() < 0)
        throw std::runtime_error("the crypto library failed to start");
}

std::string HashPassword(std::string_view password, bool fast) {
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops = fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return out;
}

bool CheckPassword(std::string_view hash, std::string_view password) {
    // Copied because the verifier wants a terminated string and a view need not end in one.
    const std::string h(hash);
    return crypto_pwhash_str_verify(h.c_str(), password.data(), password.size()) == 0;
}

namespace {

std::string Hex(const unsigned char* bytes, size_t n) {
    // Two digits a byte plus the terminator libsodium writes: 32 bytes need 65 chars, of which 64
    // are returned.
    std::vector<char> out(n * 2 + 1);
    sodium_bin2hex(out.data(), out.size(), bytes, n);
    return std::string(out.data(), n * 2);
}

} // namespace

std::string NewToken() {
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    return Hex(raw, sizeof raw);
}

std::string TokenDigest(std::string_view token) {
    unsigned char digest[crypto_generichash_BYTES];
    // No key and no salt, so the same token gives the same digest each time and can be looked up
    // by it.
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return Hex(digest, sizeof digest);
}

} // namespace Taluma::Server::Secrets
