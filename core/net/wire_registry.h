// The messages' numbers: the hello and the kick first, then every other message by name.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/net/messages.h"

namespace Taluma::Core::Net::WireRegistry {

// The two that any build must understand keep their numbers whatever else changes.
constexpr bool ComesBefore(std::string_view a, std::string_view b) {
    const auto rank = [](std::string_view n) { return n == "HelloMsg" ? 0 : n == "KickedMsg" ? 1 : 2; };
    return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
}

template <class List>
struct Of;

template <class... M>
struct Of<MessageList<M...>> {
    static constexpr size_t Count = sizeof...(M);

    // Names in id order; the id of Names[i] is i + 1. All messages share one namespace, so the
    // order of their names is the order of their full names.
    static constexpr std::array<std::string_view, Count> Names = [] {
        std::array<std::string_view, Count> names{M::WireName...};
        std::sort(names.begin(), names.end(), ComesBefore);
        return names;
    }();

    static constexpr uint16_t IdOf(std::string_view name) {
        for (size_t i = 0; i < Count; ++i)
            if (Names[i] == name)
                return static_cast<uint16_t>(i + 1);
        return 0;
    }

    template <class T>
    static constexpr uint16_t Id = IdOf(T::WireName);
};

using Messages = Of<AllMessages>;

} // namespace Taluma::Core::Net::WireRegistry
