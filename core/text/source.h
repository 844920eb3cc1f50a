// The Polish source text handed to a lookup: anything that views characters that outlive
// the call's result.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Taluma::Core::Texts {

// In Polish a lookup returns its source, so a temporary string would leave the result
// dangling; those are refused at compile time. Literals, stored strings and Text pass.
class Source {
public:
    constexpr Source(const char* s)
        : _view(s ? std::string_view(s) : std::string_view()), _null(s == nullptr) {}
    constexpr Source(std::string_view s) : _view(s) {}
    Source(const std::string& s) : _view(s) {}
    Source(std::string&&) = delete;
    template <class S>
    requires(!std::same_as<S, std::string> && std::convertible_to<const S&, std::string_view>)
        Source(const S& s)
        : _view(static_cast<std::string_view>(s)) {}

    constexpr std::string_view View() const { return _view; }
    constexpr bool IsNull() const { return _null; }

private:
    std::string_view _view;
    bool _null = false;
};

} // namespace Taluma::Core::Texts
