// Lookup, plural, grouping and decimal mark of Loc in both languages.
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

#include "core/text/loc.h"

namespace Taluma::Core::Texts {
namespace {

// Loc is process-wide: each test sets the language it needs and puts Polish back.
class LocTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops early cannot leave English set for
    // the next one.
    void TearDown() override { Loc::SetLanguage(Language::Polish); }
    static void Use(Language l) { Loc::SetLanguage(l); }
};

TEST_F(LocTest, PolishReturnsTheSourceItselfAndRecordsNothing) {
    Use(Language::Polish);
    const char* source = "Łowca z Mgły";
    const Shown shown = Loc::T(source);
    // Both sides are character pointers, so this compares addresses and not letters: Polish hands
    // back the very bytes it was given, with no copy made.
    EXPECT_EQ(shown.data(), source);
    EXPECT_EQ(Loc::T("bag", "Broń"), "Broń");
    EXPECT_EQ(Loc::Missing().count("Łowca z Mgły"), 0u);
    EXPECT_FALSE(Loc::English());
    EXPECT_EQ(Loc::Code(), "pl");
}

TEST_F(LocTest, EnglishMissFallsBackAndIsRecordedOnce) {
    Use(Language::English);
    // Asks for the same text three times, so a miss that is already recorded is met again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Loc::T("Tekst, którego nie ma w tabeli"), "Tekst, którego nie ma w tabeli");
    const auto missing = Loc::Missing();
    EXPECT_EQ(missing.count("Tekst, którego nie ma w tabeli"), 1u);
    // A context miss records the plain text only, never the context key.
    Loc::T("nikt", "Inny brak");
    EXPECT_EQ(Loc::Missing().count("Inny brak"), 1u);
    EXPECT_EQ(Loc::Missing().count("nikt|Inny brak"), 0u);
    EXPECT_EQ(Loc::Code(), "en");
}

TEST_F(LocTest, NullAndEmptyComeBackUnchanged) {
    for (Language l : {Language::Polish, Language::English}) {
        Use(l);
        // The cast gives the null the type of a C string, as an unset pointer from a caller would
        // have.
        EXPECT_TRUE(Loc::T(static_cast<const char*>(nullptr)).empty());
        EXPECT_TRUE(Loc::T("").empty());
        EXPECT_TRUE(Loc::T("skill", "").empty());
    }
    // Checked after both languages have run: an empty text is no miss, even in English, where
    // every other text without a row is recorded.
    EXPECT_EQ(Loc::Missing().count(""), 0u);
}

TEST_F(LocTest, ParseAcceptsOnlyLowerCaseEn) {
    EXPECT_EQ(Loc::Parse("en"), Language::English);
    // The match is exact: no trimming, no case folding and no cutting at a region. Whatever else
    // comes in, null included, means Polish.
    for (const char* code : {"EN", "en-GB", "", "pl", " en"})
        EXPECT_EQ(Loc::Parse(code), Language::Polish) << code;
    EXPECT_EQ(Loc::Parse(static_cast<const char*>(nullptr)), Language::Polish);
}

TEST_F(LocTest, PolishPluralTakesOneFewOrMany) {
    Use(Language::Polish);
    const auto form = [](int64_t n) { return std::string(Loc::Plural(n, "one", "few", "many")); };
    EXPECT_EQ(form(1), "one");
    // Few goes by the last digit, 2 to 4, unless the last two digits are 12 to 14: 102 ends in 2
    // and takes it, 112 does not. The sign is ignored here, so -2 counts as 2.
    for (int64_t n : {2, 3, 4, 22, 23, 24, 102, -2})
        EXPECT_EQ(form(n), "few") << n;
    // One is for exactly 1. Both 21 and 31 end in 1 and still take many, and so does -1, although
    // -2 takes few.
    for (int64_t n : {0, 5, 11, 12, 13, 14, 21, 25, 31, 111, 112, 113, 114, -1})
        EXPECT_EQ(form(n), "many") << n;
    for (int64_t n = 5; n <= 21; ++n)
        EXPECT_EQ(form(n), "many") << n;
    // The magnitude of INT64_MIN does not fit in int64_t, so a plain negation would overflow. Its
    // last digit is 8, hence many.
    EXPECT_EQ(Loc::Plural(INT64_MIN, "one", "few", "many"), "many");
}

TEST_F(LocTest, EnglishPluralIsSingularOnlyForOne) {
    Use(Language::English);
    // The expected words are the Polish sources: a form without an English row falls back to
    // itself, which shows directly which form was picked.
    EXPECT_EQ(Loc::Plural(1, "sztuka", "sztuki", "sztuk"), "sztuka");
    for (int64_t n : {0, -1, 2, 5, 22})
        EXPECT_EQ(Loc::Plural(n, "sztuka", "sztuki", "sztuk"), "sztuk") << n;
    // English never asks for the few-form.
    EXPECT_EQ(Loc::Missing().count("sztuki"), 0u);
}

TEST_F(LocTest, GroupedFollowsTheLanguage) {
    struct Case {
        int64_t V;
        const char* Polish;
        const char* English;
    };
    // The separator first appears at 1000, and the minus is not counted as a digit: -1234 splits
    // after the 1. INT64_MIN is the value whose magnitude has no int64_t of its own.
    const Case cases[] = {
        {1234567, "1 234 567", "1,234,567"},
        {-1234, "-1 234", "-1,234"},
        {999, "999", "999"},
        {0, "0", "0"},
        {1000, "1 000", "1,000"},
        {INT64_MIN, "-9 223 372 036 854 775 808", "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        Use(Language::Polish);
        EXPECT_EQ(Loc::Grouped(c.V), c.Polish);
        Use(Language::English);
        EXPECT_EQ(Loc::Grouped(c.V), c.English);
    }
}

TEST_F(LocTest, NumberRoundsHalfAwayAndUsesTheLanguagesMark) {
    struct Case {
        double V;
        const char* Format;
        const char* Polish;
        const char* English;
    };
    // Rounding follows the decimal digits as written, not the binary value: 2.675 is stored
    // slightly below itself, yet gives 2.68. A result that rounds to zero loses its minus, as
    // -0.04 does. A # digit is dropped when it is not needed, so 0.999 gives 1 and 0.07 under #.#
    // starts with the mark. Thousands are not grouped unless the format asks.
    const Case cases[] = {
        {12.5, "0.#", "12,5", "12.5"},
        {3, "0.#", "3", "3"},
        {3, "0.0", "3,0", "3.0"},
        {0.25, "0.0", "0,3", "0.3"},
        {-0.25, "0.0", "-0,3", "-0.3"},
        {2.675, "0.##", "2,68", "2.68"},
        {1.005, "0.##", "1,01", "1.01"},
        {-0.04, "0.0", "0,0", "0.0"},
        {-0.0, "0", "0", "0"},
        {0.5, "0", "1", "1"},
        {1.5, "0", "2", "2"},
        {2.5, "0", "3", "3"},
        {1234.5, "0.0", "1234,5", "1234.5"},
        {0.999, "0.#", "1", "1"},
        {7.25, "0.00", "7,25", "7.25"},
        {0.07, "#.#", ",1", ".1"},
    };
    for (const Case& c : cases) {
        Use(Language::Polish);
        EXPECT_EQ(Loc::Number(c.V, c.Format), c.Polish) << c.V << " " << c.Format;
        Use(Language::English);
        EXPECT_EQ(Loc::Number(c.V, c.Format), c.English) << c.V << " " << c.Format;
    }
}

TEST_F(LocTest, CountJoinsGroupedNumberAndNoun) {
    Use(Language::Polish);
    // The noun follows the whole number, not its groups: 1234 ends in 34, so it takes the
    // few-form.
    EXPECT_EQ(Loc::Count(1234, "materiał", "materiały", "materiałów"), "1 234 materiały");
    EXPECT_EQ(Loc::Count(1, "materiał", "materiały", "materiałów"), "1 materiał");
    EXPECT_EQ(Loc::Count(5, "materiał", "materiały", "materiałów"), "5 materiałów");
}

// In Polish the result views the source, so a temporary string may not be one.
static_assert(!std::is_constructible_v<Source, std::string&&>);
// Guards the check above, which would also hold if Source took no strings at all.
static_assert(std::is_constructible_v<Source, const std::string&>);

TEST_F(LocTest, TextsOfEveryKindPassAsSources) {
    Use(Language::Polish);
    const std::string stored = "Miasto";
    const std::string_view view = stored;
    // Equal addresses show that neither the string nor the view was copied on the way, so the
    // result is valid only as long as stored is.
    EXPECT_EQ(Loc::T(stored).data(), stored.data());
    EXPECT_EQ(Loc::T(view).data(), stored.data());
    // The result must join with plain strings on either side of + and after +=, without a cast at
    // the call.
    const std::string joined = "Plac " + Loc::T("Latarni");
    EXPECT_EQ(joined, "Plac Latarni");
    std::string appended = "Doki";
    appended += Loc::T(", nocą");
    EXPECT_EQ(appended, "Doki, nocą");
}

} // namespace
} // namespace Taluma::Core::Texts
