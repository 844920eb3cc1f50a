// The one binary encoding of every message exchanged with the server, and the schema's
// fingerprint that the handshake sends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/net/net_message.h"

namespace Taluma::Core::Net {

// Malformed bytes: every decoding failure. The text begins "Wire: ".
class WireDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A message that cannot be encoded (a type the wire does not know).
class WireUsageError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Wire {

// The largest element count read for an array or a list.
inline constexpr int32_t MaxCollection = 65536;

// Encodes one message (null gives the two bytes of "no message").
std::vector<uint8_t> Encode(const NetMessage* message);
inline std::vector<uint8_t> Encode(const NetMessage& message) {
    return Encode(&message);
}

// Decodes exactly one message from the bytes; null for "no message". Throws WireDataError.
std::unique_ptr<NetMessage> Decode(std::span<const uint8_t> bytes);
std::unique_ptr<NetMessage> Decode(std::span<const uint8_t> bytes, size_t offset, size_t count);

// The signed 32-bit hash of the whole schema.
int32_t Fingerprint();

// The wire's number of a message type name (as declared, "PingMsg"); 0 when there is none.
uint16_t TypeIdOf(std::string_view name);

} // namespace Wire

} // namespace Taluma::Core::Net
