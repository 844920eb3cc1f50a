// Small services of the operating system: language, links, clipboard, secure random.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Taluma::Engine::System {

// The user's preferred language as a lower-case two-letter code ("pl", "en"); "en" when
// the system names none.
std::string Language();

// Opens an http or https link in the browser without going through a shell. Anything else
// (other schemes, spaces, control characters) is refused and returns false.
bool OpenLink(std::string_view url);
bool IsOpenableLink(std::string_view url);

std::string ClipboardText();
void SetClipboardText(const std::string& text);

// Bytes from the kernel's random source; throws std::runtime_error if it cannot be read.
void SecureRandom(std::span<std::uint8_t> bytes);
std::uint64_t SecureRandom64();

} // namespace Taluma::Engine::System
