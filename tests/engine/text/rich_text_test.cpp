// The rich-text tags we parse, and everything else printing as it stands.
#include <gtest/gtest.h>
#include <random>

#include "engine/text/rich_text.h"

using namespace Taluma::Engine::Text;

namespace {
// Parses tagged strings into styled spans and checks them in two ways: the spans' text joined
// without styles shows which tags were consumed, and the style of single spans, picked by index,
// shows what the tags did. Text passed through Literal must come out of the parser unchanged.
std::string Plain(const std::vector<Span>& spans) {
    std::string s;
    for (const Span& span : spans) {
        s += span.Text;
    }
    return s;
}
} // namespace

TEST(RichText, ParsesOurTagsAndPrintsTheRest) {
    struct Case {
        const char* Source;
        const char* Shown;
    };
    // A known closing tag vanishes even with nothing open: red is no hex colour, so its opening
    // tag prints, yet the </color> after it is dropped.
    const Case cases[] = {
        {"zdr. <50%", "zdr. <50%"},
        {"<b>Mocny</b> cios", "Mocny cios"},
        {"<color=#ff8a70>ogień</color>", "ogień"},
        {"<size=40>duży</size>", "<size=40>duży</size>"},
        {"<color=red>x</color>", "<color=red>x"},
        {"a < b > c", "a < b > c"},
        {"<i><u>x</u></i>", "x"},
        {"<<b>x", "<x"},
        {"</b>", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Plain(ParseRich(c.Source)), c.Shown) << c.Source;
    }
}

TEST(RichText, CarriesStylesAcrossSpans) {
    // One span per letter, a to f. </b> comes before </i>, so tags may close out of order: c is
    // bold and italic, d only italic.
    const auto spans = ParseRich("a<b>b<i>c</b>d</i><color=#102030><alpha=#80>e</alpha>f</color>");
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_FALSE(spans[0].Style.Bold);
    EXPECT_TRUE(spans[1].Style.Bold);
    EXPECT_TRUE(spans[2].Style.Bold && spans[2].Style.Italic);
    EXPECT_TRUE(!spans[3].Style.Bold && spans[3].Style.Italic);
    EXPECT_NEAR(spans[4].Style.Color->g, 0x20 / 255.0f, 1e-6);
    EXPECT_NEAR(*spans[4].Style.Alpha, 0x80 / 255.0f, 1e-6);
    EXPECT_FALSE(spans[5].Style.Alpha.has_value());
    EXPECT_TRUE(spans[5].Style.Color.has_value());
    // The fourth pair of digits sets the alpha, here 0x40 / 255, about 0.25.
    const auto withAlpha = ParseRich("<color=#10203040>x</color>y");
    EXPECT_NEAR(*withAlpha[0].Style.Alpha, 0x40 / 255.0f, 1e-6);
    EXPECT_FALSE(withAlpha[1].Style.Color.has_value());
}

TEST(RichText, ShowsOutsideTextLiterally) {
    const std::string name = "<b>Zły</b>";
    const auto spans = ParseRich("<color=#c9a25a>" + Literal(name) + "</color> wygrywa");
    EXPECT_EQ(Plain(spans), "<b>Zły</b> wygrywa");
    EXPECT_FALSE(spans[0].Style.Bold);
    // Without parsing, tags stay as typed.
    EXPECT_EQ(Plain(ParseRich("<b>x</b>", false)), "<b>x</b>");
}

TEST(RichText, LiteralTextSurvivesAnyTagSoup) {
    // Random strings made of tag characters: wrapped in tags, each prints exactly as given.
    const std::string alphabet = "<>/=#biucolraph0123456789fF ";
    // The fixed seed and plain remainders give the same strings on every run, so a failing round
    // can be repeated. Lengths run from 0 to 23, the empty string included.
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        std::string s;
        const int length = static_cast<int>(rng() % 24);
        for (int i = 0; i < length; ++i) {
            s += alphabet[rng() % alphabet.size()];
        }
        const auto spans = ParseRich("<color=#102030><b>" + Literal(s) + "</b></color>");
        ASSERT_EQ(Plain(spans), s);
        for (const Span& span : spans) {
            // A </b> inside the string that took effect would end the bold early.
            ASSERT_TRUE(span.Style.Bold);
        }
    }
}
