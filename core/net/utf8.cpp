// UTF-8 checking and repair by the maximal-subpart rule.
#include "core/net/utf8.h"

#include <cstdint>

namespace Taluma::Core::Net::Utf8 {

namespace {

// The byte length of a well-formed sequence at `at`, or 0 with `bad` the bytes to replace.
size_t SequenceAt(std::string_view s, size_t at, size_t& bad) {
    // char may be signed, and then bytes from 0x80 up would compare as negative numbers.
    const auto b = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = b(at);
    if (lead < 0x80)
        return 1;
    size_t need = 0;
    // These bounds apply to the second byte only; some leads narrow them to shut out overlong
    // forms, surrogates and values above U+10FFFF.
    uint8_t low = 0x80, high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the single bad byte
    // below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F; // surrogates are not characters
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        bad = 1;
        return 0;
    }
    for (size_t i = 1; i <= need; ++i) {
        if (at + i >= s.size() || b(at + i) < low || b(at + i) > high) {
            // The bytes before the failing one form one bad run. For E2 82 41 the check fails at i
            // = 2, so E2 82 becomes one mark and 41 is read again as a lead.
            bad = i;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return need + 1;
}

} // namespace

size_t ValidPrefix(std::string_view bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        size_t bad = 0;
        const size_t n = SequenceAt(bytes, at, bad);
        if (n == 0)
            return at;
        at += n;
    }
    return at;
}

std::string Repaired(std::string_view bytes) {
    std::string out;
    // One bad byte grows to three, so two spare bytes cover a single such repair without
    // reallocating.
    out.reserve(bytes.size() + 2);
    size_t at = 0;
    while (at < bytes.size()) {
        size_t bad = 0;
        const size_t n = SequenceAt(bytes, at, bad);
        if (n > 0) {
            out.append(bytes.substr(at, n));
            at += n;
        } else {
            out.append("\xEF\xBF\xBD");
            // bad is at least 1 whenever the length is 0, so the loop moves on.
            at += bad;
        }
    }
    return out;
}

} // namespace Taluma::Core::Net::Utf8
