// Composite formatting of the invariant culture, forgiving: a faulty placeholder stays as
// written.
#include "core/text/format_arg.h"

#include "core/text/number_format.h"
#include "core/text/utf8.h"

namespace Taluma::Core::Texts {

// Uses _kind to pick the one value field that the constructor filled. Numbers go through
// NumberFormat, which may refuse the format; texts, chars and bools ignore the format and always
// succeed. Compose relies on the result to choose between the value and the placeholder as
// written.
bool FormatArg::AppendTo(std::string& out, std::string_view format) const {
    std::optional<std::string> s;
    switch (_kind) {
    case Kind::Signed:
        // _bits holds the width of the original integer type. The value was widened to 64 bits
        // when stored, so without it a format that depends on the width could not tell an int32_t
        // from an int64_t.
        s = NumberFormat::Format(_signed, format, _bits);
        break;
    case Kind::Unsigned:
        s = NumberFormat::Format(_unsigned, format, _bits);
        break;
    case Kind::Double:
        // _digits is 7 for an argument that came in as a float and 15 for a double, since both are
        // stored in _double.
        s = NumberFormat::Format(_double, format, _digits);
        break;
    case Kind::Text:
        // _text is only a view, so the caller's string must outlive this call. The arguments of
        // Loc::F do, because Compose finishes within the same call.
        out.append(_text);
        return true;
    case Kind::Char:
        out += _char;
        return true;
    case Kind::Bool:
        out.append(_bool ? "True" : "False");
        return true;
    }
    // A refused format returns before anything is appended, so out is unchanged on failure.
    if (!s)
        return false;
    out.append(*s);
    return true;
}

namespace {

// Reads an unsigned number at i and moves i past it; false when there is no digit there. It takes
// at most six digits, so value never exceeds 999999 and cannot overflow an int. With "{1234567}"
// it stops before the 7, and Placeholder then rejects the text because a digit is not a valid next
// character.
bool ReadNumber(std::string_view p, size_t& i, int& value) {
    const size_t start = i;
    value = 0;
    while (i < p.size() && p[i] >= '0' && p[i] <= '9' && i - start < 6)
        value = value * 10 + (p[i++] - '0');
    return i > start;
}

void SkipSpaces(std::string_view p, size_t& i) {
    while (i < p.size() && p[i] == ' ')
        ++i;
}

// Reads "{index[,alignment][:format]}" starting at the brace; false when malformed.
bool Placeholder(std::string_view p, size_t& i, int& index, int& alignment, std::string_view& format) {
    // All reading moves j, and i changes only on success, so a malformed placeholder leaves the
    // caller's position at the brace. The other outputs may already have been overwritten by then.
    size_t j = i + 1;
    if (!ReadNumber(p, j, index))
        return false;
    SkipSpaces(p, j);
    alignment = 0;
    if (j < p.size() && p[j] == ',') {
        ++j;
        SkipSpaces(p, j);
        // A minus means left-aligned and is kept as a negative alignment: "{2,-6}" gives index 2
        // and alignment -6.
        const bool left = j < p.size() && p[j] == '-';
        if (left)
            ++j;
        if (!ReadNumber(p, j, alignment))
            return false;
        if (left)
            alignment = -alignment;
        SkipSpaces(p, j);
    }
    format = {};
    if (j < p.size() && p[j] == ':') {
        const size_t start = ++j;
        // A format ends at the first brace of either kind. An opening brace inside it fails the
        // check below, so "{0:a{1}" is not taken as one placeholder.
        while (j < p.size() && p[j] != '}' && p[j] != '{')
            ++j;
        // The format is a view into the pattern and is valid only as long as the pattern is.
        format = p.substr(start, j - start);
    }
    if (j >= p.size() || p[j] != '}')
        return false;
    i = j + 1;
    return true;
}

} // namespace

// Walks the pattern once from left to right, copying plain characters and replacing the
// placeholders it can fill. Filled values are never scanned again, so braces inside an argument
// appear as they are.
std::string Compose(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and is not
        // filled.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        // A single closing brace with no placeholder before it also lands here and is copied.
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        size_t end = i;
        int index = 0;
        int alignment = 0;
        std::string_view format;
        // index cannot be negative, as ReadNumber accepts no sign, so the upper bound is enough.
        // Loc::F adds a spare argument to keep its array from being empty but leaves it out of the
        // span, so no index reaches it.
        if (Placeholder(pattern, end, index, alignment, format) && index < static_cast<int>(args.size())) {
            // The value is built apart from out because its length must be known before any
            // padding on the left is written.
            std::string value;
            if (args[static_cast<size_t>(index)].AppendTo(value, format)) {
                const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
                // Padding goes by Utf8::Length and not by value.size(), which counts bytes.
                const size_t length = Utf8::Length(value);
                // A positive alignment pads on the left: "{0,5}" with 42 gives three spaces and
                // "42". The length test also keeps the unsigned subtraction from wrapping when the
                // value is wider than the field; such a value is written whole, never cut.
                if (alignment > 0 && length < width)
                    out.append(width - length, ' ');
                out += value;
                if (alignment < 0 && length < width)
                    out.append(width - length, ' ');
                i = end;
                continue;
            }
        }
        // Not a placeholder we can fill: keep the brace and go on, so it shows as written.
        out += c;
        // Only the brace is passed over, so the rest is scanned as usual. With the single argument
        // 5, "{9}" stays "{9}", while "{a{0}" becomes "{a5".
        ++i;
    }
    return out;
}

} // namespace Taluma::Core::Texts
