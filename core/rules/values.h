// Plain values that travel on the wire: texts and sequences that remember null, and the
// one list of a record's fields from which encoding, decoding and the fingerprint follow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Taluma::Core {

// A text that may be null. Null reads as empty everywhere; only the wire and the few rules
// that tell "absent" from "empty" ask IsNull().
class Text {
public:
    Text() = default;
    Text(const char* s) : _value(s ? s : ""), _null(s == nullptr) {}
    Text(std::string s) : _value(std::move(s)), _null(false) {}
    Text(std::string_view s) : _value(s), _null(false) {}
    static Text Null() { return Text(); }

    bool IsNull() const { return _null; }
    bool IsNullOrEmpty() const { return _value.empty(); }
    bool empty() const { return _value.empty(); }
    size_t size() const { return _value.size(); }
    const std::string& str() const { return _value; }
    const char* c_str() const { return _value.c_str(); }
    operator const std::string&() const { return _value; }
    operator std::string_view() const { return _value; }

    Text& operator=(const char* s) {
        if (s == nullptr)
            return *this = Text();
        return *this = std::string_view(s);
    }
    Text& operator=(std::string s) { return *this = Text(std::move(s)); }
    // Copies into the room the text already has.
    Text& operator=(std::string_view s) {
        _value.assign(s.data(), s.size());
        _null = false;
        return *this;
    }

    // Null and empty are different values: the wire keeps them apart.
    friend bool operator==(const Text& a, const Text& b) {
        return a._null == b._null && a._value == b._value;
    }
    friend bool operator==(const Text& a, std::string_view b) { return !a._null && a._value == b; }
    friend bool operator==(const Text& a, const std::string& b) { return !a._null && a._value == b; }
    friend bool operator==(const Text& a, const char* b) { return b ? a == std::string_view(b) : a._null; }
    friend bool operator<(const Text& a, const Text& b) { return a._value < b._value; }

private:
    std::string _value;
    bool _null = true;
};

// A sequence that may be null, reading as empty. Array and List differ only in their wire
// type key (an array of T and a generic list of T), as the records declare them.
template <class T, bool IsList>
class Sequence : public std::vector<T> {
public:
    using Base = std::vector<T>;
    Sequence() : _null(true) {}
    Sequence(std::initializer_list<T> items) : Base(items), _null(false) {}
    explicit Sequence(size_t count, const T& value = T()) : Base(count, value), _null(false) {}
    Sequence(Base items) : Base(std::move(items)), _null(false) {}
    static Sequence Null() { return Sequence(); }
    static Sequence Empty() { return Sequence(Base()); }

    bool IsNull() const { return _null && Base::empty(); }
    void SetNull() {
        Base::clear();
        _null = true;
    }
    // Any change makes the sequence present.
    void push_back(const T& v) {
        _null = false;
        Base::push_back(v);
    }
    void push_back(T&& v) {
        _null = false;
        Base::push_back(std::move(v));
    }
    template <class... A>
    T& emplace_back(A&&... a) {
        _null = false;
        return Base::emplace_back(std::forward<A>(a)...);
    }
    void resize(size_t n) {
        _null = false;
        Base::resize(n);
    }
    void resize(size_t n, const T& v) {
        _null = false;
        Base::resize(n, v);
    }
    void MarkPresent() { _null = false; }

    friend bool operator==(const Sequence& a, const Sequence& b) {
        return a.IsNull() == b.IsNull() && static_cast<const Base&>(a) == static_cast<const Base&>(b);
    }

private:
    bool _null;
};

template <class T>
using Array = Sequence<T, false>;
template <class T>
using List = Sequence<T, true>;

// One wire field: its name, the member, and the inheritance depth of the declaring class
// (a class derived straight from the root has depth 1), which breaks ties between equal names.
template <class Owner, class T>
struct WireField {
    std::string_view Name;
    T Owner::*Member;
    int Depth = 1;
};

template <class Owner, class T>
constexpr WireField<Owner, T> MakeWireField(std::string_view name, T Owner::*member, int depth = 1) {
    return {name, member, depth};
}

// The fields a record inherits from an abstract base declared with TALUMA_WIRE_BASE, and the
// depth of the record's own fields below that base; a record without such a base has none and
// its fields sit at depth 1.
template <class T>
constexpr auto WireInheritedFields() {
    if constexpr (requires { T::WireBaseFields(); })
        return T::WireBaseFields();
    else
        return std::tuple<>();
}
template <class T>
constexpr int WireOwnDepth() {
    if constexpr (requires { T::WireBaseDepth; })
        return T::WireBaseDepth + 1;
    else
        return 1;
}

#define TALUMA_PP_NARG(...)                                                                                  \
    TALUMA_PP_ARG_N(__VA_ARGS__, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, \
                    29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, \
                    6, 5, 4, 3, 2, 1)
#define TALUMA_PP_ARG_N(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18,     \
                        _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, \
                        _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, N, ...)             \
    N
#define TALUMA_PP_CAT(a, b) TALUMA_PP_CAT_(a, b)
#define TALUMA_PP_CAT_(a, b) a##b
#define TALUMA_PP_EACH_1(m, x) m(x)
#define TALUMA_PP_EACH_2(m, x, ...) m(x), TALUMA_PP_EACH_1(m, __VA_ARGS__)
#define TALUMA_PP_EACH_3(m, x, ...) m(x), TALUMA_PP_EACH_2(m, __VA_ARGS__)
#define TALUMA_PP_EACH_4(m, x, ...) m(x), TALUMA_PP_EACH_3(m, __VA_ARGS__)
#define TALUMA_PP_EACH_5(m, x, ...) m(x), TALUMA_PP_EACH_4(m, __VA_ARGS__)
#define TALUMA_PP_EACH_6(m, x, ...) m(x), TALUMA_PP_EACH_5(m, __VA_ARGS__)
#define TALUMA_PP_EACH_7(m, x, ...) m(x), TALUMA_PP_EACH_6(m, __VA_ARGS__)
#define TALUMA_PP_EACH_8(m, x, ...) m(x), TALUMA_PP_EACH_7(m, __VA_ARGS__)
#define TALUMA_PP_EACH_9(m, x, ...) m(x), TALUMA_PP_EACH_8(m, __VA_ARGS__)
#define TALUMA_PP_EACH_10(m, x, ...) m(x), TALUMA_PP_EACH_9(m, __VA_ARGS__)
#define TALUMA_PP_EACH_11(m, x, ...) m(x), TALUMA_PP_EACH_10(m, __VA_ARGS__)
#define TALUMA_PP_EACH_12(m, x, ...) m(x), TALUMA_PP_EACH_11(m, __VA_ARGS__)
#define TALUMA_PP_EACH_13(m, x, ...) m(x), TALUMA_PP_EACH_12(m, __VA_ARGS__)
#define TALUMA_PP_EACH_14(m, x, ...) m(x), TALUMA_PP_EACH_13(m, __VA_ARGS__)
#define TALUMA_PP_EACH_15(m, x, ...) m(x), TALUMA_PP_EACH_14(m, __VA_ARGS__)
#define TALUMA_PP_EACH_16(m, x, ...) m(x), TALUMA_PP_EACH_15(m, __VA_ARGS__)
#define TALUMA_PP_EACH_17(m, x, ...) m(x), TALUMA_PP_EACH_16(m, __VA_ARGS__)
#define TALUMA_PP_EACH_18(m, x, ...) m(x), TALUMA_PP_EACH_17(m, __VA_ARGS__)
#define TALUMA_PP_EACH_19(m, x, ...) m(x), TALUMA_PP_EACH_18(m, __VA_ARGS__)
#define TALUMA_PP_EACH_20(m, x, ...) m(x), TALUMA_PP_EACH_19(m, __VA_ARGS__)
#define TALUMA_PP_EACH_21(m, x, ...) m(x), TALUMA_PP_EACH_20(m, __VA_ARGS__)
#define TALUMA_PP_EACH_22(m, x, ...) m(x), TALUMA_PP_EACH_21(m, __VA_ARGS__)
#define TALUMA_PP_EACH_23(m, x, ...) m(x), TALUMA_PP_EACH_22(m, __VA_ARGS__)
#define TALUMA_PP_EACH_24(m, x, ...) m(x), TALUMA_PP_EACH_23(m, __VA_ARGS__)
#define TALUMA_PP_EACH_25(m, x, ...) m(x), TALUMA_PP_EACH_24(m, __VA_ARGS__)
#define TALUMA_PP_EACH_26(m, x, ...) m(x), TALUMA_PP_EACH_25(m, __VA_ARGS__)
#define TALUMA_PP_EACH_27(m, x, ...) m(x), TALUMA_PP_EACH_26(m, __VA_ARGS__)
#define TALUMA_PP_EACH_28(m, x, ...) m(x), TALUMA_PP_EACH_27(m, __VA_ARGS__)
#define TALUMA_PP_EACH_29(m, x, ...) m(x), TALUMA_PP_EACH_28(m, __VA_ARGS__)
#define TALUMA_PP_EACH_30(m, x, ...) m(x), TALUMA_PP_EACH_29(m, __VA_ARGS__)
#define TALUMA_PP_EACH_31(m, x, ...) m(x), TALUMA_PP_EACH_30(m, __VA_ARGS__)
#define TALUMA_PP_EACH_32(m, x, ...) m(x), TALUMA_PP_EACH_31(m, __VA_ARGS__)
#define TALUMA_PP_EACH_33(m, x, ...) m(x), TALUMA_PP_EACH_32(m, __VA_ARGS__)
#define TALUMA_PP_EACH_34(m, x, ...) m(x), TALUMA_PP_EACH_33(m, __VA_ARGS__)
#define TALUMA_PP_EACH_35(m, x, ...) m(x), TALUMA_PP_EACH_34(m, __VA_ARGS__)
#define TALUMA_PP_EACH_36(m, x, ...) m(x), TALUMA_PP_EACH_35(m, __VA_ARGS__)
#define TALUMA_PP_EACH_37(m, x, ...) m(x), TALUMA_PP_EACH_36(m, __VA_ARGS__)
#define TALUMA_PP_EACH_38(m, x, ...) m(x), TALUMA_PP_EACH_37(m, __VA_ARGS__)
#define TALUMA_PP_EACH_39(m, x, ...) m(x), TALUMA_PP_EACH_38(m, __VA_ARGS__)
#define TALUMA_PP_EACH_40(m, x, ...) m(x), TALUMA_PP_EACH_39(m, __VA_ARGS__)
#define TALUMA_PP_EACH_41(m, x, ...) m(x), TALUMA_PP_EACH_40(m, __VA_ARGS__)
#define TALUMA_PP_EACH_42(m, x, ...) m(x), TALUMA_PP_EACH_41(m, __VA_ARGS__)
#define TALUMA_PP_EACH_43(m, x, ...) m(x), TALUMA_PP_EACH_42(m, __VA_ARGS__)
#define TALUMA_PP_EACH_44(m, x, ...) m(x), TALUMA_PP_EACH_43(m, __VA_ARGS__)
#define TALUMA_PP_EACH_45(m, x, ...) m(x), TALUMA_PP_EACH_44(m, __VA_ARGS__)
#define TALUMA_PP_EACH_46(m, x, ...) m(x), TALUMA_PP_EACH_45(m, __VA_ARGS__)
#define TALUMA_PP_EACH_47(m, x, ...) m(x), TALUMA_PP_EACH_46(m, __VA_ARGS__)
#define TALUMA_PP_EACH_48(m, x, ...) m(x), TALUMA_PP_EACH_47(m, __VA_ARGS__)
#define TALUMA_PP_EACH(m, ...) TALUMA_PP_CAT(TALUMA_PP_EACH_, TALUMA_PP_NARG(__VA_ARGS__))(m, __VA_ARGS__)
#define TALUMA_WIRE_FIELD_(name)                                                                             \
    ::Taluma::Core::MakeWireField(#name, &WireSelf::name, ::Taluma::Core::WireOwnDepth<WireSelf>())
#define TALUMA_WIRE_BASE_FIELD_(name) ::Taluma::Core::MakeWireField(#name, &WireSelf::name, WireBaseDepth)

// Declares a travelling record's namespace, name and wire fields, once:
//     TALUMA_WIRE(Affix, "Taluma.Core.Items", Kind, Value)
// The wire orders the fields itself (by name), so any order works here; declaration order
// reads best. Fields inherited from a TALUMA_WIRE_BASE are included on their own; a record
// whose only fields are inherited names none.
#define TALUMA_WIRE(Type, Namespace, ...)                                                                    \
    static constexpr std::string_view WireNamespace = Namespace;                                             \
    static constexpr std::string_view WireName = #Type;                                                      \
    static constexpr auto WireFields() {                                                                     \
        using WireSelf = Type;                                                                               \
        return std::tuple_cat(::Taluma::Core::WireInheritedFields<WireSelf>(),                               \
                              std::make_tuple(__VA_OPT__(TALUMA_PP_EACH(TALUMA_WIRE_FIELD_, __VA_ARGS__)))); \
    }

// Declares the fields that an abstract base gives every record derived from it, and the base's
// depth below the root (a base derived straight from the root has depth 1):
//     TALUMA_WIRE_BASE(Request, 2, RequestId)
#define TALUMA_WIRE_BASE(Type, Depth, ...)                                                                   \
    static constexpr int WireBaseDepth = Depth;                                                              \
    static constexpr auto WireBaseFields() {                                                                 \
        using WireSelf = Type;                                                                               \
        return std::make_tuple(TALUMA_PP_EACH(TALUMA_WIRE_BASE_FIELD_, __VA_ARGS__));                        \
    }

// Names an enumeration for the wire: TALUMA_WIRE_ENUM(Rarity, "Taluma.Core.Items") after it.
#define TALUMA_WIRE_ENUM(Type, Namespace)                                                                    \
    constexpr std::string_view WireEnumNamespace(Type) {                                                     \
        return Namespace;                                                                                    \
    }                                                                                                        \
    constexpr std::string_view WireEnumName(Type) {                                                          \
        return #Type;                                                                                        \
    }

} // namespace Taluma::Core
