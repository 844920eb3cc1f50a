// The schema's type keys and shapes, from which the fingerprint is folded. Only the wire's own
// sources include this.
#pragma once

#include <set>
#include <string>

#include "core/net/wire_codec.h"

namespace Taluma::Core::Net::WireSchema {

using namespace WireCodec;

// The hash of a name: the client and the server fold the same texts the same way. Every key
// and field name is ASCII, so its bytes are its UTF-16 code units.
inline uint32_t Stable(std::string_view text) {
    uint32_t h = 23;
    for (const char c : text)
        h = h * 31u + static_cast<uint8_t>(c);
    return h;
}

template <class T>
std::string TypeKey() {
    if constexpr (std::is_same_v<T, int32_t>)
        return "int32";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "int64";
    else if constexpr (std::is_same_v<T, int16_t>)
        return "int16";
    else if constexpr (std::is_same_v<T, uint8_t>)
        return "uint8";
    else if constexpr (std::is_same_v<T, float>)
        return "float32";
    else if constexpr (std::is_same_v<T, double>)
        return "float64";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, Text>)
        return "text";
    else if constexpr (Enumeration<T>)
        return std::string(WireEnumNamespace(T{})) + "." + std::string(WireEnumName(T{}));
    else if constexpr (SequenceOf<T>::value) {
        using E = typename SequenceOf<T>::Element;
        return SequenceOf<T>::List ? "list<" + TypeKey<E>() + ">" : TypeKey<E>() + "[]";
    } else if constexpr (OptionalOf<T>::value)
        return TypeKey<typename OptionalOf<T>::Record>(); // absent or not, the same record type
    else if constexpr (Record<T>)
        return std::string(T::WireNamespace) + "." + std::string(T::WireName);
    else
        static_assert(Unsupported<T>, "Wire: unsupported field type");
}

// One walk over the schema shares one visited set, so a record or a collection type adds its
// fields or element only where the walk first meets it.
using Visited = std::set<std::string>;

template <class T>
uint32_t Shape(Visited& visited) {
    if constexpr (OptionalOf<T>::value) {
        return Shape<typename OptionalOf<T>::Record>(visited);
    } else {
        const std::string key = TypeKey<T>();
        const uint32_t h = Stable(key);
        if constexpr (Number<T> || std::is_same_v<T, bool> || std::is_same_v<T, Text> || Enumeration<T>) {
            return h;
        } else {
            if (!visited.insert(key).second)
                return h;
            if constexpr (SequenceOf<T>::value) {
                return h * 31u + Shape<typename SequenceOf<T>::Element>(visited);
            } else {
                static constexpr auto fields = T::WireFields();
                static constexpr auto order = FieldOrder<T>();
                uint32_t folded = h;
                [&]<size_t... K>(std::index_sequence<K...>) {
                    ((folded =
                          folded * 31u + Stable(std::get<order[K]>(fields).Name) * 7u +
                          Shape<std::remove_cvref_t<decltype(std::declval<T&>().*
                                                             (std::get<order[K]>(fields).Member))>>(visited)),
                     ...);
                }
                (std::make_index_sequence<order.size()>{});
                return folded;
            }
        }
    }
}

} // namespace Taluma::Core::Net::WireSchema
