// How one value of each declared type is written and read, driven by the records' field lists.
// Only the wire's own sources include this.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/net/utf8.h"
#include "core/net/wire.h"
#include "core/rules/values.h"

namespace Taluma::Core::Net::WireCodec {

// Put, Get and the block copies of number arrays move raw memory without swapping bytes, so a
// big-endian build would produce another format.
static_assert(std::endian::native == std::endian::little, "the wire copies numbers as they lie in memory");

// Recognises the two forms of Sequence. List and array have the same bytes; the flag only gives
// them different keys in the schema.
template <class T>
struct SequenceOf : std::false_type {};
template <class E, bool IsList>
struct SequenceOf<Sequence<E, IsList>> : std::true_type {
    using Element = E;
    static constexpr bool List = IsList;
};

template <class T>
struct OptionalOf : std::false_type {};
template <class R>
struct OptionalOf<std::optional<R>> : std::true_type {
    using Record = R;
};

template <class T>
concept Record = requires {
    T::WireFields();
};
// An enum counts only if a WireEnumName overload accepts it; any other enum ends in the
// "unsupported field type" assertion.
template <class T>
concept Enumeration = std::is_enum_v<T> && requires(T v) {
    WireEnumName(v);
};
// Exact types, with no conversions: a uint32_t field does not compile. bool is left out and has
// its own branch, so its byte is normalised to 0 or 1.
template <class T>
concept Number = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, int16_t> ||
    std::is_same_v<T, uint8_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;

// Depends on the template argument, so the assertion fires only when a type really reaches that
// branch.
template <class>
inline constexpr bool Unsupported = false;

// The fewest bytes one value can take: a count is checked against the bytes left before anything
// is allocated for it.
template <class T>
constexpr size_t MinBytes() {
    // Must stay a lower bound of what WriteValue emits, or ReadLength would refuse valid
    // collections. A sequence needs 4 bytes for its count even when null or empty.
    if constexpr (Number<T>)
        return sizeof(T);
    else if constexpr (Enumeration<T> || SequenceOf<T>::value)
        return 4;
    else
        return 1; // bool, and the presence byte of a text or a record
}

// A record's fields in wire order: by name, ordinally, then by the depth of the declaring class.
template <class R>
constexpr auto FieldOrder() {
    constexpr auto fields = R::WireFields();
    constexpr size_t n = std::tuple_size_v<decltype(fields)>;
    std::array<std::string_view, n> names{};
    std::array<int, n> depths{};
    std::apply(
        [&](const auto&... f) {
            size_t i = 0;
            ((names[i] = f.Name, depths[i] = f.Depth, ++i), ...);
        },
        fields);
    // Indices are sorted instead of the fields themselves, because the tuple's elements differ in
    // type and cannot be swapped.
    std::array<size_t, n> order{};
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (names[a] != names[b])
            return names[a] < names[b];
        // The depth separates equal names in a base and a derived class. The index settles what is
        // still equal, since std::sort does not keep the order of ties.
        return depths[a] != depths[b] ? depths[a] < depths[b] : a < b;
    });
    return order;
}

class Writer {
public:
    Writer() { _bytes.reserve(256); }

    template <class T>
    void Put(T value) {
        // The end of the buffer may be unaligned for T, so the value is copied in with memcpy and
        // not stored through a typed pointer.
        const size_t at = _bytes.size();
        _bytes.resize(at + sizeof(T));
        std::memcpy(_bytes.data() + at, &value, sizeof(T));
    }
    void PutBytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        _bytes.insert(_bytes.end(), p, p + size);
    }
    // Groups of 7 bits, least significant first, the top bit set while more follow.
    void Put7Bit(uint32_t value) {
        while (value >= 0x80) {
            // The cast keeps the low 8 bits. 300 gives 0xAC here, the shift leaves 2, and the
            // bytes are AC 02.
            _bytes.push_back(static_cast<uint8_t>(value | 0x80));
            value >>= 7;
        }
        _bytes.push_back(static_cast<uint8_t>(value));
    }
    // Moves the buffer out, so a writer serves one message.
    std::vector<uint8_t> Take() { return std::move(_bytes); }

private:
    std::vector<uint8_t> _bytes;
};

class Reader {
public:
    // Borrows the bytes without copying them; they must outlive the reader.
    Reader(const uint8_t* begin, const uint8_t* end) : _at(begin), _end(end) {}

    size_t Left() const { return static_cast<size_t>(_end - _at); }
    void Need(size_t count) const {
        if (Left() < count)
            throw WireDataError("Wire: unexpected end of data");
    }
    template <class T>
    T Get() {
        // The bounds check comes before the copy, so short input throws and the position stays
        // where it was.
        Need(sizeof(T));
        T value;
        std::memcpy(&value, _at, sizeof(T));
        _at += sizeof(T);
        return value;
    }
    // Returns a pointer into the input itself, valid only as long as the caller's bytes.
    const uint8_t* Take(size_t count) {
        Need(count);
        const uint8_t* p = _at;
        _at += count;
        return p;
    }
    // At most five bytes; the value must fit a signed 32-bit length.
    uint32_t Get7Bit() {
        uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t b = Get<uint8_t>();
            // Four bytes have supplied 28 bits, so the fifth may add only bits 28 to 30. A larger
            // one would set the sign bit, exceed 32 bits or announce a sixth byte. FF FF FF FF 07
            // gives the greatest length, 2147483647.
            if (shift == 28 && b > 0x07)
                throw WireDataError("Wire: malformed length");
            value |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0)
                return value;
        }
        throw WireDataError("Wire: malformed length");
    }

private:
    const uint8_t* _at;
    const uint8_t* _end;
};

// Declared ahead because values and fields call each other: a record field leads back to
// WriteFields or ReadFields, to any depth.
template <class T>
void WriteValue(Writer& w, const T& value);
template <class T>
void ReadValue(Reader& r, T& value);

template <class R>
void WriteFields(Writer& w, const R& record) {
    // The order is worked out at compile time. The comma fold below runs left to right, so the
    // fields leave in exactly that order, with no names, tags or count between them.
    static constexpr auto fields = R::WireFields();
    static constexpr auto order = FieldOrder<R>();
    [&]<size_t... K>(std::index_sequence<K...>) {
        (WriteValue(w, record.*(std::get<order[K]>(fields).Member)), ...);
    }
    (std::make_index_sequence<order.size()>{});
}

template <class R>
void ReadFields(Reader& r, R& record) {
    // Uses the same order as WriteFields. As nothing in the bytes names a field, the two must
    // change together.
    static constexpr auto fields = R::WireFields();
    static constexpr auto order = FieldOrder<R>();
    [&]<size_t... K>(std::index_sequence<K...>) {
        (ReadValue(r, record.*(std::get<order[K]>(fields).Member)), ...);
    }
    (std::make_index_sequence<order.size()>{});
}

inline void WriteText(Writer& w, const Text& text) {
    // Null and empty stay distinct: null is the byte 0, an empty text is 1 followed by length 0.
    if (text.IsNull()) {
        w.Put<uint8_t>(0);
        return;
    }
    w.Put<uint8_t>(1);
    const std::string& s = text.str();
    if (Utf8::ValidPrefix(s) == s.size()) {
        w.Put7Bit(static_cast<uint32_t>(s.size()));
        w.PutBytes(s.data(), s.size());
    } else {
        const std::string fixed = Utf8::Repaired(s);
        // The length must be taken after the repair, since a single bad byte becomes three.
        w.Put7Bit(static_cast<uint32_t>(fixed.size()));
        w.PutBytes(fixed.data(), fixed.size());
    }
}

inline void ReadText(Reader& r, Text& text) {
    if (r.Get<uint8_t>() == 0) {
        text = Text::Null();
        return;
    }
    const uint32_t length = r.Get7Bit();
    // Take checks the length against the bytes left before any text is built, so a huge length
    // fails without allocating.
    const auto* p = reinterpret_cast<const char*>(r.Take(length));
    const std::string_view bytes(p, length);
    if (Utf8::ValidPrefix(bytes) == bytes.size())
        text = Text(bytes);
    else
        text = Text(Utf8::Repaired(bytes));
}

// A collection's count: above the limit fails, a negative count is null, and a count that the
// bytes left cannot hold fails before anything is allocated.
template <class E>
int32_t ReadLength(Reader& r) {
    const int32_t count = r.Get<int32_t>();
    if (count > Wire::MaxCollection)
        throw WireDataError("Wire: collection too long");
    if (count < 0)
        return -1;
    // 1000 elements of int64_t need 8000 bytes left, 1000 records at least 1000. The limit above
    // keeps the product small enough not to overflow.
    r.Need(static_cast<size_t>(count) * MinBytes<E>());
    return count;
}

template <class T>
void WriteValue(Writer& w, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Put<uint8_t>(value ? 1 : 0);
    } else if constexpr (Number<T>) {
        w.Put(value);
    } else if constexpr (std::is_same_v<T, Text>) {
        WriteText(w, value);
    } else if constexpr (Enumeration<T>) {
        static_assert(sizeof(T) == 4, "enumerations travel as 32-bit integers");
        // The value travels as its number, so renumbering an enumerator changes the meaning of the
        // bytes.
        w.Put(static_cast<int32_t>(value));
    } else if constexpr (SequenceOf<T>::value) {
        using E = typename SequenceOf<T>::Element;
        if (value.IsNull()) {
            w.Put<int32_t>(-1);
            return;
        }
        w.Put(static_cast<int32_t>(value.size()));
        if constexpr (Number<E>) {
            // One block copy gives the same bytes as writing the numbers singly, because they are
            // packed and little-endian.
            w.PutBytes(value.data(), value.size() * sizeof(E));
        } else {
            for (const E& e : value)
                WriteValue(w, e);
        }
    } else if constexpr (OptionalOf<T>::value) {
        w.Put<uint8_t>(value.has_value() ? 1 : 0);
        if (value)
            WriteFields(w, *value);
    } else if constexpr (Record<T>) {
        // The presence byte is always 1 here, which makes the bytes equal to those of a filled
        // optional of the same record.
        w.Put<uint8_t>(1);
        WriteFields(w, value);
    } else {
        static_assert(Unsupported<T>, "Wire: unsupported field type");
    }
}

template <class T>
void ReadValue(Reader& r, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = r.Get<uint8_t>() != 0;
    } else if constexpr (Number<T>) {
        value = r.Get<T>();
    } else if constexpr (std::is_same_v<T, Text>) {
        ReadText(r, value);
    } else if constexpr (Enumeration<T>) {
        value = static_cast<T>(r.Get<int32_t>()); // any number is accepted, named or not
    } else if constexpr (SequenceOf<T>::value) {
        using E = typename SequenceOf<T>::Element;
        const int32_t count = ReadLength<E>(r);
        if (count < 0) {
            value.SetNull();
            return;
        }
        // Drops whatever the field held and makes a count of 0 come back as empty, not null.
        value = T::Empty();
        if constexpr (Number<E>) {
            const size_t bytes = static_cast<size_t>(count) * sizeof(E);
            value.resize(static_cast<size_t>(count));
            // An empty sequence may have no storage, and memcpy requires valid pointers even for
            // zero bytes.
            if (count > 0)
                std::memcpy(value.data(), r.Take(bytes), bytes);
        } else {
            value.reserve(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i) {
                // A fresh element each time, so nothing carries over from the one before.
                E e{};
                ReadValue(r, e);
                value.push_back(std::move(e));
            }
        }
    } else if constexpr (OptionalOf<T>::value) {
        if (r.Get<uint8_t>() == 0) {
            value.reset();
            return;
        }
        // Replaces any earlier record with a default one before its fields are read.
        value.emplace();
        ReadFields(r, *value);
    } else if constexpr (Record<T>) {
        // A record that may not be absent comes back new when the bytes say null.
        if (r.Get<uint8_t>() == 0) {
            value = T{};
            return;
        }
        ReadFields(r, value);
    } else {
        static_assert(Unsupported<T>, "Wire: unsupported field type");
    }
}

} // namespace Taluma::Core::Net::WireCodec
