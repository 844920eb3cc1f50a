// One argument of a composite format: a number or a text, formatted as the invariant
// culture does.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Taluma::Core::Texts {

class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Double, Text, Bool, Char };

    template <class I>
    requires(std::integral<I> && !std::same_as<I, bool> && !std::same_as<I, char>) FormatArg(I v)
        : _kind(std::is_signed_v<I> ? Kind::Signed : Kind::Unsigned), _bits(sizeof(I) * 8) {
        if constexpr (std::is_signed_v<I>)
            _signed = v;
        else
            _unsigned = v;
    }
    // A float shows the digits a float holds, not the noise of its widening.
    FormatArg(float v) : _kind(Kind::Double), _double(v), _digits(7) {}
    FormatArg(double v) : _kind(Kind::Double), _double(v) {}
    FormatArg(bool v) : _kind(Kind::Bool), _bool(v) {}
    FormatArg(char c) : _kind(Kind::Char), _char(c) {}
    FormatArg(const char* s) : _kind(Kind::Text), _text(s ? std::string_view(s) : std::string_view()) {}
    template <class S>
    requires(!std::is_arithmetic_v<S> && std::convertible_to<const S&, std::string_view>)
        FormatArg(const S& s)
        : _kind(Kind::Text), _text(static_cast<std::string_view>(s)) {}
    template <class E>
    requires std::is_enum_v<E> FormatArg(E e) : FormatArg(static_cast<std::underlying_type_t<E>>(e)) {}

    // Appends the argument with an optional format ("0.0", "x8", "N0"...). False when the
    // format does not apply to this kind of value: the caller then keeps the placeholder.
    bool AppendTo(std::string& out, std::string_view format) const;

private:
    Kind _kind;
    int64_t _signed = 0;
    uint64_t _unsigned = 0;
    double _double = 0;
    std::string_view _text;
    int _bits = 64;
    int _digits = 15;
    bool _bool = false;
    char _char = 0;
};

// Fills "{0}", "{1:0.0}", "{2,-6}"... of pattern with args. "{{" and "}}" are braces; a
// placeholder that is malformed, out of range or has a format its value cannot take is
// copied as it stands, so a fault shows on screen instead of throwing.
std::string Compose(std::string_view pattern, std::span<const FormatArg> args);

} // namespace Taluma::Core::Texts
