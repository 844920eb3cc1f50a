// Composite formatting under the invariant culture, as Loc::F fills its placeholders.
#include <clocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "core/text/line_breaks.h"
#include "core/text/loc.h"
#include "core/text/number_format.h"
#include "core/text/utf8.h"

namespace Taluma::Core::Texts {
namespace {

// A text and what it becomes once its no-break spaces are placed.
struct BreakCase {
    const char* In;
    std::string Out;
};

TEST(Format, AFigureKeepsTheWordAfterItOnItsLine) {
    const std::string nb = "\xC2\xA0";
    const BreakCase cases[] = {
        {"na 48 h.", "na 48" + nb + "h."},
        {"1 000 złota", "1 000" + nb + "złota"},     // groups of a figure may still break
        {"(1) · 14 mat.", "(1) · 14" + nb + "mat."}, // only after a digit
        {"48  h", "48  h"},                          // not before another space
        {"5 ", "5 "},                                // nor at the end
        {"3 ż", "3" + nb + "ż"},                     // a word may open with any letter
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FiguresKeepUnits(c.In), c.Out) << c.In;
}

TEST(Format, AShortLastWordKeepsTheWordBeforeItOnItsLine) {
    const std::string nb = "\xC2\xA0";
    const BreakCase cases[] = {
        {"Upgrade weapon to +1", "Upgrade weapon to" + nb + "+1"},
        {"Ulepsz broń do +12", "Ulepsz broń do" + nb + "+12"},
        {"Rozdaj punkty (12)", "Rozdaj punkty" + nb + "(12)"},
        {"Spend points (100)", "Spend points" + nb + "(100)"},
        {"Zapłać tysiąc złota.", "Zapłać tysiąc" + nb + "złota."}, // six characters still join
        {"Spend points quickly", "Spend points quickly"},          // seven stand alone
        {"Tap what is better.", "Tap what is" + nb + "better."},   // the stop is not counted
        {"Wait a moment…", "Wait a" + nb + "moment…"},
        {"Is it quickly?!", "Is it quickly?!"},
        {"Ulepsz do +1", "Ulepsz do" + nb + "+1"},
        {"do +1", "do +1"},                                              // two words keep their break
        {"  do +1", "  do +1"},                                          // also after leading spaces
        {"Wypij to  +1", "Wypij to  +1"},                                // not across a double space
        {"Idź po nóż ", "Idź po" + nb + "nóż "},                         // characters, not bytes
        {"Wear it <b>now</b>", "Wear it" + nb + "<b>now</b>"},           // tags count for nothing
        {"Go to the smith\nfor +1", "Go to the" + nb + "smith\nfor +1"}, // each line on its own
        {"Take a bow\nand go on", "Take a" + nb + "bow\nand go" + nb + "on"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortTailsKeepTheirWord(c.In), c.Out) << c.In;
    // A figure and its unit make one word, which keeps the mark before it.
    EXPECT_EQ(KeepTogether("Załóż lepsze (1) · 14 mat."), "Załóż lepsze (1) ·" + nb + "14" + nb + "mat.");
}

TEST(Format, PlaceholdersTakeTheirFormats) {
    EXPECT_EQ(Loc::F("{0} z {1}", 3, 7), "3 z 7");
    EXPECT_EQ(Loc::F("{1}, potem {0}", "a", std::string("b")), "b, potem a");
    EXPECT_EQ(Loc::F("{0:0}%", 12.5), "13%");
    EXPECT_EQ(Loc::F("{0:0}%", 0.4999999999999999), "1%"); // 15 digits first: 0.500000000000000
    EXPECT_EQ(Loc::F("{0:00}:{1:00}", 4, 5), "04:05");
    EXPECT_EQ(Loc::F("{0:0.0} s", 2.25), "2.3 s");
    EXPECT_EQ(Loc::F("{0:0.0}", 3), "3.0");
    EXPECT_EQ(Loc::F("Arena_{0}_{1}_{2:x8}", "doki", "a", uint64_t{0xBEEF}), "Arena_doki_a_0000beef");
    EXPECT_EQ(Loc::F("{0:x8}", int32_t{-1}), "ffffffff");
    EXPECT_EQ(Loc::F("{0:X}", 255), "FF");
    EXPECT_EQ(Loc::F("{0:0.##}", 1.5), "1.5");
    EXPECT_EQ(Loc::F("{0}", 0.1 + 0.2), "0.3");
    EXPECT_EQ(Loc::F("{0}", 1234567.0), "1234567");
    EXPECT_EQ(Loc::F("{0}", 1e20), "1E+20");
    EXPECT_EQ(Loc::F("{0}", 1.5f), "1.5");
    EXPECT_EQ(Loc::F("{0}", 0.1f), "0.1");
    EXPECT_EQ(Loc::F("{0}", INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(Loc::F("{0}", UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(Loc::F("{0:0}", -0.2), "0");
    EXPECT_EQ(Loc::F("{0}", -0.0), "0");
    EXPECT_EQ(Loc::F("{0} {1}", true, 'x'), "True x");
    EXPECT_EQ(Loc::F("[{0,4}|{1,-3}]", 7, "ab"), "[   7|ab ]");
}

TEST(Format, NumbersInPlaceholdersAreInvariantInPolish) {
    Loc::SetLanguage(Language::Polish);
    EXPECT_EQ(Loc::F("{0:0.0} s", 1.5), "1.5 s");
    EXPECT_EQ(Loc::F("{0}", 12345), "12345");
}

TEST(Format, BadPlaceholdersStayVisible) {
    struct Case {
        const char* Pattern;
        const char* Result;
    };
    const Case cases[] = {
        {"{1}", "{1}"},   {"{0", "{0"},           {"a}b", "a}b"},       {"{x}", "{x}"},
        {"{}", "{}"},     {"{{0}}", "{0}"},       {"{0:x8}", "{0:x8}"}, // a double has no hex form
        {"{-1}", "{-1}"}, {"{0} {9}", "2.5 {9}"}, {"{0,x}", "{0,x}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Loc::F(c.Pattern, 2.5), c.Result) << c.Pattern;
    EXPECT_EQ(Loc::F("{0} i {1}"), "{0} i {1}");
}

TEST(Format, TheCLocaleChangesNothing) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    // Any locale with a decimal comma, if the machine has one.
    for (const char* name : {"pl_PL.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name))
            break;
    EXPECT_EQ(Loc::F("{0:0.0}|{1}", 1.25, 2.5), "1.3|2.5");
    EXPECT_EQ(Loc::F("{0}", 1234567), "1234567");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Format, WidthsCountCharacters) {
    EXPECT_EQ(Loc::F("[{0,6}]", "Łódź"), "[  Łódź]");
    EXPECT_EQ(Utf8::Length("Łódź"), 4u);
    // A stray continuation byte still counts as one, so broken text cannot stall a loop.
    EXPECT_EQ(Utf8::Length("a\x80"
                           "b"),
              3u);
    std::string s;
    Utf8::Append(s, U'ż');
    Utf8::Append(s, U'€');
    Utf8::Append(s, U'\U0001F56F');
    EXPECT_EQ(s, "ż€\U0001F56F");
    size_t i = 0;
    EXPECT_EQ(Utf8::Next(s, i), U'ż');
    EXPECT_EQ(Utf8::Next(s, i), U'€');
    EXPECT_EQ(Utf8::Next(s, i), U'\U0001F56F');
    EXPECT_EQ(i, s.size());
}

TEST(Format, StandardAndCustomNumberFormats) {
    struct Case {
        double V;
        const char* Format;
        const char* Result;
    };
    const Case cases[] = {
        {1234567, "#,##0", "1,234,567"},
        {0.125, "0%", "13%"},
        {3.14159, "00.0", "03.1"},
        {-2.5, "0.0;(0.0)", "(2.5)"},
        {0, "#", ""},
        {0, "0.0;-0.0;zero", "zero"},
        {1234.567, "N2", "1,234.57"},
        {2.5, "F0", "3"},
        {-1234.5, "N0", "-1,235"},
        {1e-7, "G", "1E-07"},
        {0.1234, "P1", "12.3 %"},
        {5, "'x'0", "x5"},
        {9.995, "0.00", "10.00"},
        {99.95, "0.#", "100"},
        {0.05, "0.0", "0.1"},
        {123456789012345678.0, "0", "123456789012346000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.V, c.Format).value_or("(refused)"), c.Result)
            << c.V << " " << c.Format;
    EXPECT_EQ(NumberFormat::Format(int64_t{42}, "D5").value_or(""), "00042");
    EXPECT_EQ(NumberFormat::Format(int64_t{123456789012345678}, "#,##0").value_or(""),
              "123,456,789,012,345,678");
    EXPECT_FALSE(NumberFormat::Format(1.5, "D2"));
    EXPECT_FALSE(NumberFormat::Format(1.5, "Q"));
    // Loc::Number never refuses: a format the platform would reject shows the general form.
    EXPECT_EQ(Loc::Number(1.5, "Q"), "1,5");
}

} // namespace
} // namespace Taluma::Core::Texts
