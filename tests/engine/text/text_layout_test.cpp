// Layout on real fonts: glyph coverage, kerning, wrapping, ellipsis, auto-size and spacing.
#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/engine/text/fonts.h"

using namespace Taluma::Engine;
using namespace Taluma::Engine::Text;

// Lays text out at chosen sizes and box sizes and checks the resulting line counts, glyph
// positions and widths. Tests start from a style built on the shared body font, returned by value,
// so each can alter its own copy. Expected widths are measured with PreferredWidth rather than
// written as numbers, which keeps the checks independent of the font's exact metrics. Pen
// positions and origins have y running upwards.
class TextLayoutTest : public Testing::GpuTest {
protected:
    TextStyle Style(float size = 40) {
        TextStyle s;
        s.Font = Testing::BodyFont();
        s.Size = size;
        return s;
    }
};

TEST_F(TextLayoutTest, FontsCoverPolishAndOurSigns) {
    std::vector<char32_t> wanted;
    // 224 characters: the upper half of Latin-1 and all of Latin Extended-A, which holds the
    // Polish letters.
    for (char32_t c = 0xA0; c <= 0x17F; ++c) {
        wanted.push_back(c);
    }
    for (char32_t c : {U'–', U'—', U'−', U'→', U'…', U'„', U'“', U'”', U'’'}) {
        wanted.push_back(c);
    }
    for (const auto& font : {Testing::BodyFont(), Testing::TitleFont()}) {
        for (char32_t c : wanted) {
            EXPECT_TRUE(font->HasCharacter(c))
                << font->Name() << " lacks U+" << std::hex << static_cast<int>(c);
        }
    }
}

TEST(FontFiles, FindsInstalledFontsByName) {
    // Only the file name is compared, as the directory depends on the system.
    EXPECT_EQ(FindFontFile("Vollkorn-Bold.ttf").filename(), "Vollkorn-Bold.ttf");
    EXPECT_THROW(FindFontFile("NoSuchFont-Regular.ttf"), std::runtime_error);
    EXPECT_THROW(Font::Load("/nonexistent/font.ttf"), std::runtime_error);
}

TEST_F(TextLayoutTest, KernsPairs) {
    const TextStyle s = Style(100);
    // The pair must be narrower by more than one unit, so a rounding difference cannot pass for
    // kerning.
    EXPECT_LT(PreferredWidth("AV", s), PreferredWidth("A", s) + PreferredWidth("V", s) - 1);
    // A colour or underline changing inside a word keeps the pair kerned; another face does not.
    EXPECT_FLOAT_EQ(PreferredWidth("A<color=#8a2420>V</color>", s), PreferredWidth("AV", s));
    EXPECT_FLOAT_EQ(PreferredWidth("<u>A</u>V", s), PreferredWidth("AV", s));
    EXPECT_GT(PreferredWidth("A<b>V</b>", s), PreferredWidth("AV", s) + 1);
    const TextLayout two = LayOut("A<color=#8a2420>V</color>", s, {500, 200});
    ASSERT_EQ(two.Glyphs.size(), 2u);
    EXPECT_FALSE(two.Glyphs[0].OwnColor);
    EXPECT_TRUE(two.Glyphs[1].OwnColor);
}

TEST_F(TextLayoutTest, WrapsAtSpacesButNotAtNoBreakSpaces) {
    TextStyle s = Style(40);
    s.Wrap = true;
    const float w = PreferredWidth("Idę w bój", s);
    // A box just too narrow for the whole: the break falls at the last ordinary space.
    const TextLayout plain = LayOut("Idę w bój", s, {w - 5, 500});
    EXPECT_EQ(plain.Lines, 2);
    // The box holds "w bój" with 5 units to spare. Two lines alone would not show where the break
    // fell, so the glyphs on the second one are counted below.
    const TextLayout kept = LayOut("Idę w\u00A0bój", s, {PreferredWidth("w bój", s) + 5, 500});
    EXPECT_EQ(kept.Lines, 2); // "Idę" / "w bój": the one-letter word travels with its noun
    const float firstLineY = kept.Glyphs.front().Pen.y;
    int secondLine = 0;
    for (const PlacedGlyph& g : kept.Glyphs) {
        // A lower pen means a later line. The count of four leaves no room for the no-break space,
        // so it adds no glyph.
        secondLine += g.Pen.y < firstLineY ? 1 : 0;
    }
    EXPECT_EQ(secondLine, 4); // w, b, ó, j
    EXPECT_EQ(LayOut("a\nb", s, {500, 500}).Lines, 2);
}

TEST_F(TextLayoutTest, EllipsisCutsAndFlagsTruncation) {
    TextStyle s = Style(40);
    s.Overflow = Overflow::Ellipsis;
    const std::string text = "Bardzo długi napis o niczym";
    const float full = PreferredWidth(text, s);
    const TextLayout fits = LayOut(text, s, {full + 2, 100});
    EXPECT_FALSE(fits.Truncated);
    const TextLayout cut = LayOut(text, s, {full / 2, 100});
    EXPECT_TRUE(cut.Truncated);
    // The cut line, its ellipsis included, must still fit the box, give or take half a unit.
    EXPECT_LE(cut.Size.x, full / 2 + 0.5f);
    EXPECT_LT(cut.Glyphs.size(), fits.Glyphs.size());

    // With wrapping on, the height does the cutting: a third of the full width needs at least
    // three lines, and the box has room for two.
    s.Wrap = true;
    const TextLayout rows = LayOut(text, s, {full / 3, 100}); // room for two lines of three
    EXPECT_TRUE(rows.Truncated);
    EXPECT_EQ(rows.Lines, 2);
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestThatFits) {
    TextStyle s = Style();
    s.AutoSize = true;
    s.MinSize = 20;
    s.MaxSize = 120;
    const glm::vec2 box{300, 200};
    const TextLayout layout = LayOut("Zwycięstwo", s, box);
    EXPECT_GT(layout.FontSize, 20);
    EXPECT_LT(layout.FontSize, 120);
    TextStyle bigger = s;
    bigger.AutoSize = false;
    // Measuring at the chosen size with auto-size off shows that it fits, and that one unit more
    // would overflow the width. The result is thus the largest size to within a unit.
    bigger.Size = layout.FontSize;
    EXPECT_LE(PreferredWidth("Zwycięstwo", bigger), box.x);
    bigger.Size = layout.FontSize + 1;
    EXPECT_GT(PreferredWidth("Zwycięstwo", bigger), box.x);
    // A single letter would fit at more than 120, so the size stops at MaxSize.
    EXPECT_EQ(LayOut("x", s, box).FontSize, 120);
}

TEST_F(TextLayoutTest, LineSpacingIsInHundredthsOfAnEm) {
    TextStyle s = Style(50);
    const auto gap = [&](float spacing) {
        s.LineSpacing = spacing;
        const TextLayout l = LayOut("a\na", s, {500, 500});
        // The first line has the higher pen, so the gap comes out positive.
        return l.Glyphs[0].Pen.y - l.Glyphs[1].Pen.y;
    };
    // 20 hundredths of an em at size 50 add 20 / 100 × 50 = 10 units.
    EXPECT_NEAR(gap(20) - gap(0), 10.0f, 1e-3);
    EXPECT_NEAR(PreferredHeight("a\na", s, 500) - PreferredHeight("a", s, 500), gap(20), 1e-3);
}

TEST_F(TextLayoutTest, AlignsWithinTheBox) {
    TextStyle s = Style(40);
    s.Align = HAlign::Right;
    s.Vertical = VAlign::Top;
    const TextLayout right = LayOut("ab", s, {400, 300});
    // Origin is the lower left corner of the laid text, so adding Size gives the right and top
    // edges, which must meet the box at 400 and 300.
    EXPECT_NEAR(right.Origin.x + right.Size.x, 400, 0.5f);
    EXPECT_NEAR(right.Origin.y + right.Size.y, 300, 0.5f);
    s.Align = HAlign::Left;
    s.Vertical = VAlign::Bottom;
    const TextLayout left = LayOut("ab", s, {400, 300});
    EXPECT_NEAR(left.Origin.x, 0, 0.5f);
    EXPECT_NEAR(left.Origin.y, 0, 0.5f);
}
