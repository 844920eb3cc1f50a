// Language, links and clipboard through SDL; secure random from the kernel.
#include "engine/platform/system.h"

#include <SDL.h>
#include <cctype>
#include <stdexcept>
#include <sys/random.h>

#include "engine/platform/log.h"

namespace Taluma::Engine::System {

// Wraps SDL and the kernel's random source in functions that keep no state between calls. Strings
// that SDL hands over are copied and then freed. OpenLink passes nothing to SDL that
// IsOpenableLink refuses, and SecureRandom64 gets its bytes through SecureRandom.
std::string Language() {
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr && locales[0].language[0] != '\0') {
            code = locales[0].language;
        }
        SDL_free(locales);
    }
    for (char& c : code) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code.substr(0, 2);
}

bool IsOpenableLink(std::string_view url) {
    auto starts = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) {
                return false;
            }
        }
        return true;
    };
    if (!starts("http://") && !starts("https://")) {
        return false;
    }
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are let through, so UTF-8 text in a link passes. Without the unsigned
        // cast they could count as negative and be refused as control characters.
        if (u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') {
            return false;
        }
    }
    return true;
}

bool OpenLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        Log::Warn("Refused to open a link that is not plain http(s)");
        return false;
    }
    // SDL starts the desktop's opener directly with the link as one argument.
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::string ClipboardText() {
    std::string text;
    if (char* clip = SDL_GetClipboardText()) {
        text = clip;
        SDL_free(clip);
    }
    return text;
}

void SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SecureRandom(std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A large request may be filled only in part, so the loop asks for the rest.
        const ssize_t got = getrandom(bytes.data() + done, bytes.size() - done, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("The system's random source cannot be read");
        }
        done += static_cast<std::size_t>(got);
    }
}

std::uint64_t SecureRandom64() {
    std::uint8_t bytes[8];
    SecureRandom(bytes);
    std::uint64_t value = 0;
    for (std::uint8_t b : bytes) {
        // The first byte ends up highest: 0x01 followed by 0x02 gives 0x0102 after two steps.
        value = (value << 8) | b;
    }
    return value;
}

} // namespace Taluma::Engine::System
