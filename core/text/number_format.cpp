// Invariant numeric formatting over a decimal digit string, so rounding happens on the
// shown digits and not on binary fractions.
#include "core/text/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Taluma::Core::Texts::NumberFormat {
namespace {

// value = 0.Digits × 10^Point: the first Point digits are the whole part.
struct Decimal {
    bool Negative = false;
    std::string Digits; // no leading or trailing zeros; empty is zero
    // May lie outside the digits on either side: 1200 is "12" with Point 4, and 0.05 is "5" with
    // Point -1.
    int Point = 0;

    bool IsZero() const { return Digits.empty(); }
};

// Restores the rule on Digits after any step that may break it. Dropping trailing zeros leaves the
// value alone, but each leading zero dropped moves Point down by one: "0050" with Point 2 becomes
// "5" with Point 0, still 0.5. Negative stays set on a zero, so whoever writes a sign checks
// IsZero as well.
void Trim(Decimal& d) {
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
    size_t lead = 0;
    while (lead < d.Digits.size() && d.Digits[lead] == '0')
        ++lead;
    d.Digits.erase(0, lead);
    d.Point -= static_cast<int>(lead);
    if (d.Digits.empty())
        d.Point = 0; // zero has no whole digits, so "#" shows nothing
}

// Point is taken from the full length before Trim cuts the zeros: "1200" gets Point 4 and then
// shrinks to "12".
Decimal FromDigits(bool negative, std::string digits) {
    Decimal d{negative, std::move(digits), 0};
    d.Point = static_cast<int>(d.Digits.size());
    Trim(d);
    return d;
}

// The shortest text of `significant` digits that the double rounds to.
Decimal FromDouble(double v, int significant) {
    char buf[64];
    // Scientific form puts one digit before the point, so a precision of significant - 1 gives the
    // wanted count. With 15 digits, 1234.5 is written 1.23450000000000e+03 and ends as "12345"
    // with Point 4.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    Decimal d;
    if (!s.empty() && s[0] == '-') {
        d.Negative = true;
        s.remove_prefix(1);
    }
    const size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.')
            d.Digits += c;
    int exponent = 0;
    // std::from_chars accepts a minus sign but no plus, so the plus is stepped over first.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
    // The text reads d.ddd while Decimal reads 0.dddd, hence one more than the exponent.
    d.Point = exponent + 1;
    Trim(d);
    return d;
}

// Half away from zero at the given number of decimals (negative: tens, hundreds...).
void RoundTo(Decimal& d, int decimals) {
    // The number of leading digits that survive. 12.345 to two decimals has Point 2, so keep is 4;
    // the fifth digit, '5', rounds "1234" up to "1235", which is 12.35.
    const int keep = d.Point + decimals;
    // Nothing lies beyond the last place kept. Returning here also guarantees that keep is a valid
    // index below.
    if (d.IsZero() || keep >= static_cast<int>(d.Digits.size()))
        return;
    // The first digit lies at least one place below the first one dropped, so the value is under
    // half a unit and becomes zero: 0.004 to one decimal gives keep -1. A keep of exactly 0 goes
    // on, because 0.06 to one decimal must still become 0.1.
    if (keep < 0) {
        d.Digits.clear();
        d.Point = 0;
        return;
    }
    const bool up = d.Digits[static_cast<size_t>(keep)] >= '5';
    d.Digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // The carry runs left through the nines. 9.96 to one decimal keeps "99", which turns to
        // "00".
        while (i >= 0 && d.Digits[static_cast<size_t>(i)] == '9')
            d.Digits[static_cast<size_t>(i--)] = '0';
        // Every kept digit was a nine, or none was kept, so a new leading 1 makes the number one
        // place longer: "00" becomes "100" and Point goes from 1 to 2, which is 10.
        if (i < 0) {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Point;
        } else {
            ++d.Digits[static_cast<size_t>(i)];
        }
    }
    // Both the cut and the carry can leave zeros at the end: 1.04 to one decimal leaves "10",
    // which has to be "1" again.
    Trim(d);
}

// Rounds to `significant` digits counted from the first one.
void RoundSignificant(Decimal& d, int significant) {
    // Subtracting Point makes RoundTo keep exactly `significant` digits. 1234.5 to two digits asks
    // for -2 decimals and gives 1200.
    if (!d.IsZero())
        RoundTo(d, significant - d.Point);
}

// Empty when the value is below 1, so that each caller decides whether a "0" is shown. Zeros that
// Trim removed come back here: "12" with Point 4 gives "1200".
std::string WholePart(const Decimal& d) {
    if (d.Point <= 0)
        return {};
    const auto len = static_cast<int>(d.Digits.size());
    std::string s = d.Digits.substr(0, static_cast<size_t>(std::min(d.Point, len)));
    if (d.Point > len)
        s.append(static_cast<size_t>(d.Point - len), '0');
    return s;
}

// The i-th decimal (0 is tenths), or '\0' past the last significant one.
char DecimalDigit(const Decimal& d, int i) {
    // For 0.05 (Point -1), decimal 0 falls before the digits and is '0', decimal 1 is '5', and
    // decimal 2 is past the end.
    const int at = d.Point + i;
    if (at < 0)
        return '0';
    if (at >= static_cast<int>(d.Digits.size()))
        return '\0';
    return d.Digits[static_cast<size_t>(at)];
}

// Takes bare digits without a sign, since every character counts towards the groups.
std::string Group(const std::string& whole) {
    std::string out;
    const size_t n = whole.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes wherever a multiple of three digits is left: 1234567 gets one with six left
        // and one with three left, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += whole[i];
    }
    return out;
}

// Expects d already rounded to `decimals`: digits beyond that are left out here, not rounded.
// Missing decimals are filled with zeros.
std::string Fixed(const Decimal& d, int decimals, bool grouped) {
    std::string whole = WholePart(d);
    if (whole.empty())
        whole = "0";
    std::string out = d.Negative && !d.IsZero() ? "-" : "";
    out += grouped ? Group(whole) : whole;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            const char c = DecimalDigit(d, i);
            out += c ? c : '0';
        }
    }
    return out;
}

// "G": fixed while the exponent stays within the precision, scientific beyond it.
std::string General(Decimal d, int precision) {
    // Rounding comes before the choice of form because it can raise the exponent: 999.9 to three
    // digits becomes 1000, whose exponent 3 is no longer below the precision, so it shows as
    // 1E+03.
    RoundSignificant(d, precision);
    if (d.IsZero())
        return "0";
    const int exponent = d.Point - 1;
    std::string out = d.Negative ? "-" : "";
    // The lower limit keeps 0.00001 in fixed form, while 0.000001 is written 1E-06.
    if (exponent >= -5 && exponent < precision) {
        // Just enough decimals for the digits there are: "12345" with Point 2 needs three, and
        // "12" with Point 4 would give -2, so it needs none.
        const int decimals = std::max(0, static_cast<int>(d.Digits.size()) - d.Point);
        // The sign is already in `out`, so the copy is passed on as positive to keep it from being
        // written twice.
        return out + Fixed(Decimal{false, d.Digits, d.Point}, decimals, false);
    }
    out += d.Digits[0];
    if (d.Digits.size() > 1)
        out += "." + d.Digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2)
        e.insert(e.begin(), '0');
    return out + e;
}

struct Standard {
    char Letter = 0;
    int Precision = -1; // -1: the letter's default
};

// A standard format is one letter and at most two digits; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view f) {
    // "N2" and "F10" pass; "0.00" fails on its first character. A lone letter passes whatever it
    // is, and FormatDecimal answers nullopt for one it doesn't know.
    if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0])))
        return std::nullopt;
    Standard s{f[0], -1};
    if (f.size() > 1) {
        // The -1 has to go before digits are added up: "F12" runs 0, 1, 12.
        s.Precision = 0;
        for (char c : f.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            s.Precision = s.Precision * 10 + (c - '0');
        }
    }
    return s;
}

// The section of a "positive;negative;zero" format that applies, and whether the sign
// still has to be written.
std::string_view PickSection(std::string_view f, const Decimal& rounded, bool& writeSign) {
    std::string_view sections[3];
    int count = 0;
    size_t start = 0;
    char quote = 0;
    // The loop goes one step past the last character so that the end of the text closes the last
    // section as a ';' would. After three sections the rest is ignored.
    for (size_t i = 0; i <= f.size() && count < 3; ++i) {
        if (i < f.size()) {
            const char c = f[i];
            // Quotes and backslashes are followed as in Walk, so a ';' shown as text does not
            // split the format.
            if (quote) {
                if (c == quote)
                    quote = 0;
                continue;
            }
            if (c == '\\') {
                ++i;
                continue;
            }
            if (c == '\'' || c == '"') {
                quote = c;
                continue;
            }
            if (c != ';')
                continue;
        }
        sections[count++] = f.substr(start, std::min(i, f.size()) - start);
        start = i + 1;
    }
    writeSign = true;
    // An empty section counts as absent, and the first section is used with the sign still to be
    // written.
    if (count >= 3 && rounded.IsZero() && !sections[2].empty())
        return sections[2];
    if (count >= 2 && rounded.Negative && !rounded.IsZero() && !sections[1].empty()) {
        // The negative section shows the sign in its own way, as the brackets in "0;(0)" do, so no
        // minus is added.
        writeSign = false;
        return sections[1];
    }
    return sections[0];
}

// As an example, "#,##0.0#" gives WholeZeros 1, DecimalZeros 1, DecimalPlaces 2 and Grouped.
struct Layout {
    int WholeZeros = 0;    // '0's before the point, from the first one on
    int DecimalZeros = 0;  // '0's after the point
    int DecimalPlaces = 0; // '0's and '#'s after the point
    bool Grouped = false;  // a ',' between whole-part placeholders
    int Percent = 0;       // each '%' shows hundredths
    bool HasDigits = false;
};

// Walks a custom format as it is read: a character in quotes or after a backslash is shown as
// written (`literal`), and every other one goes to `code`. The quotes and backslashes themselves
// are not shown.
template <class Literal, class Code>
void Walk(std::string_view f, Literal&& literal, Code&& code) {
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (quote) {
            // Only the same quote character closes the quotes, so an apostrophe inside double
            // quotes is shown as text.
            if (c == quote)
                quote = 0;
            else
                literal(c);
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            if (++i < f.size())
                literal(f[i]);
        } else {
            code(c);
        }
    }
}

Layout Measure(std::string_view f) {
    Layout l;
    bool afterPoint = false;
    bool seenWholeZero = false;
    bool seenWholeDigit = false;
    bool pendingComma = false;
    const auto read = [&](char c) {
        switch (c) {
        case '%':
            ++l.Percent;
            break;
        case '.':
            afterPoint = true;
            break;
        case ',':
            // The comma groups only with a placeholder on both sides, so it stays pending until
            // the next one is read.
            if (!afterPoint && seenWholeDigit)
                pendingComma = true;
            break;
        case '0':
        case '#':
            l.HasDigits = true;
            if (afterPoint) {
                ++l.DecimalPlaces;
                // A '0' also forces the places before it: ".#0" always shows two decimals.
                if (c == '0')
                    l.DecimalZeros = l.DecimalPlaces;
            } else {
                if (pendingComma)
                    l.Grouped = true;
                seenWholeDigit = true;
                if (c == '0')
                    seenWholeZero = true;
                if (seenWholeZero)
                    ++l.WholeZeros;
            }
            break;
        default:
            break;
        }
    };
    // What is shown as written takes no part in the layout.
    const auto literal = [](char) {};
    Walk(f, literal, read);
    return l;
}

// Choosing a section needs a rounded value, yet the places to round to depend on the section. So
// the value is rounded for the format as a whole, the section is picked, and the rounding is
// redone for that section.
std::string Custom(Decimal d, std::string_view format) {
    const Layout whole = Measure(format);
    d.Point += 2 * whole.Percent;
    Decimal rounded = d;
    RoundTo(rounded, whole.DecimalPlaces);
    bool writeSign = true;
    const std::string_view section = PickSection(format, rounded, writeSign);
    const Layout l = Measure(section);
    if (section.data() != format.data() || section.size() != format.size()) {
        // Starts again from the unrounded d, since rounding twice could shift the last digit.
        // Point already counts the percent signs of every section, so those outside this one are
        // taken back: "0%;(0%)" added 4, and either section keeps 2.
        rounded = d;
        rounded.Point += 2 * (l.Percent - whole.Percent);
        RoundTo(rounded, l.DecimalPlaces);
    }

    std::string digits = WholePart(rounded);
    // Zeros are padded before grouping so that they take part in it: 12 under "0,000" becomes
    // "0012" and then "0,012".
    if (static_cast<int>(digits.size()) < l.WholeZeros)
        digits.insert(0, static_cast<size_t>(l.WholeZeros) - digits.size(), '0');
    if (l.Grouped)
        digits = Group(digits);
    // Decimals shown: every '0' place, and '#' places up to the last significant digit.
    int shownDecimals = l.DecimalZeros;
    for (int i = l.DecimalZeros; i < l.DecimalPlaces; ++i)
        if (DecimalDigit(rounded, i) != '\0')
            shownDecimals = i + 1;

    std::string out;
    // The minus goes before everything in the section, text included: -5 under "$0" gives "-$5".
    if (writeSign && rounded.Negative && !rounded.IsZero())
        out += '-';
    bool afterPoint = false;
    bool wholeWritten = false;
    int decimal = 0;
    const auto write = [&](char c) {
        switch (c) {
        case ',':
            break;
        case '.':
            afterPoint = true;
            // The point goes when no decimals follow it: under "0.##", 1.5 stays "1.5" but 2 is
            // shown as "2".
            if (shownDecimals > 0)
                out += '.';
            break;
        case '0':
        case '#':
            if (!afterPoint) {
                // The first whole placeholder writes all the whole digits and the later ones
                // nothing, so a number longer than its pattern loses no digits.
                if (!wholeWritten)
                    out += digits;
                wholeWritten = true;
            } else if (decimal < shownDecimals) {
                const char digit = DecimalDigit(rounded, decimal++);
                out += digit ? digit : '0';
            }
            break;
        default:
            out += c;
            break;
        }
    };
    const auto literal = [&](char c) { out += c; };
    Walk(section, literal, write);
    return out;
}

std::optional<std::string> FormatDecimal(const Decimal& d, std::string_view format, int precision) {
    const auto standard = ParseStandard(format);
    if (format.empty())
        return General(d, precision);
    if (!standard)
        return Custom(d, format);
    Decimal r = d;
    switch (standard->Letter) {
    case 'N':
    case 'n':
    case 'F':
    case 'f': {
        const int places = standard->Precision < 0 ? 2 : standard->Precision;
        RoundTo(r, places);
        return Fixed(r, places, standard->Letter == 'N' || standard->Letter == 'n');
    }
    case 'P':
    case 'p': {
        const int places = standard->Precision < 0 ? 2 : standard->Precision;
        r.Point += 2;
        RoundTo(r, places);
        return Fixed(r, places, true) + " %";
    }
    case 'G':
    case 'g':
        // A missing or zero precision means the caller's own, and a larger one is capped by it:
        // "G20" with a precision of 15 gives 15 digits.
        return General(d, standard->Precision <= 0 ? precision : std::min(standard->Precision, precision));
    // 'D' and 'X' end here for a double; for whole numbers FormatWhole has dealt with them before
    // calling.
    default:
        return std::nullopt;
    }
}

std::optional<std::string> FormatWhole(bool negative, uint64_t magnitude, uint64_t bitsAsUnsigned,
                                       std::string_view format, int bits) {
    const auto standard = ParseStandard(format);
    if (standard && (standard->Letter == 'X' || standard->Letter == 'x')) {
        uint64_t v = bitsAsUnsigned;
        // Cuts off the sign extension of a narrow negative value: -1 of 8 bits becomes FF. 64 bits
        // are left out because a shift by the full width is undefined.
        if (bits < 64)
            v &= (uint64_t{1} << bits) - 1;
        const char* hex = standard->Letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string s;
        // The body runs at least once, so zero gives "0" and not an empty string.
        do {
            s.insert(s.begin(), hex[v & 15]);
            v >>= 4;
        } while (v);
        if (static_cast<int>(s.size()) < standard->Precision)
            s.insert(0, static_cast<size_t>(standard->Precision) - s.size(), '0');
        return s;
    }
    const std::string digits = std::to_string(magnitude);
    if (standard && (standard->Letter == 'D' || standard->Letter == 'd')) {
        std::string s = digits;
        // Only digits count towards the precision; the sign goes on afterwards, so -7 under "D3"
        // is -007.
        if (static_cast<int>(s.size()) < standard->Precision)
            s.insert(0, static_cast<size_t>(standard->Precision) - s.size(), '0');
        return (negative && magnitude != 0 ? "-" : "") + s;
    }
    // Every digit of a whole number counts, whatever the double precision would keep.
    return FormatDecimal(FromDigits(negative, digits), format, 40);
}

} // namespace

std::optional<std::string> Format(double v, std::string_view format, int significant) {
    // NaN and the infinities are answered first, because their text has no exponent for FromDouble
    // to read.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v < 0 ? "-∞" : "∞";
    return FormatDecimal(FromDouble(v, significant), format, significant);
}

std::optional<std::string> Format(int64_t v, std::string_view format, int bits) {
    const bool negative = v < 0;
    // Negating as unsigned also works for the lowest int64_t, whose magnitude 9223372036854775808
    // does not fit the signed type.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return FormatWhole(negative, magnitude, static_cast<uint64_t>(v), format, bits);
}

std::optional<std::string> Format(uint64_t v, std::string_view format, int bits) {
    return FormatWhole(false, v, v, format, bits);
}

} // namespace Taluma::Core::Texts::NumberFormat
