// A looked-up text: a view of stored or caller-owned characters that reads like a string.
#pragma once

#include <string>
#include <string_view>

namespace Taluma::Core::Texts {

// What Loc::T returns. On a hit it views the English dictionary, which lives as long as the
// process; otherwise it views the caller's source, so it lives as long as that source does
// (always, for a literal). Converts to std::string where a caller stores or appends it.
class Shown : public std::string_view {
public:
    constexpr Shown() = default;
    constexpr Shown(std::string_view s) : std::string_view(s) {}

    std::string str() const { return std::string(*this); }
    operator std::string() const { return std::string(*this); }

    friend std::string operator+(const std::string& a, Shown b) { return Join(a, b); }
    friend std::string operator+(Shown a, const std::string& b) { return Join(a, b); }
    friend std::string operator+(const char* a, Shown b) { return Join(a, b); }
    friend std::string operator+(Shown a, const char* b) { return Join(a, b); }
    friend std::string operator+(Shown a, Shown b) { return Join(a, b); }

private:
    static std::string Join(std::string_view a, std::string_view b) {
        std::string s;
        s.reserve(a.size() + b.size());
        s.append(a);
        s.append(b);
        return s;
    }
};

} // namespace Taluma::Core::Texts
