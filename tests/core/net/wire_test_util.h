// Byte helpers for the wire's tests: hex in, hex out, and the error text of a failed decode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/wire.h"

namespace WireTest {

inline std::vector<uint8_t> Hex(const std::string& text) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

inline std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (const uint8_t b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The text a decode fails with, or "" when it succeeds.
inline std::string DecodeError(const std::vector<uint8_t>& bytes) {
    try {
        Taluma::Core::Net::Wire::Decode(bytes);
        return "";
    } catch (const Taluma::Core::Net::WireDataError& e) {
        return e.what();
    }
}

template <class T>
void Append(std::vector<uint8_t>& bytes, T value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(T));
}

} // namespace WireTest
