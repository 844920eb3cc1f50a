// UTF-8 in and out, with malformed bytes turned into replacement characters.
#include <gtest/gtest.h>

#include "engine/text/utf8.h"

using namespace Taluma::Engine::Text;

TEST(Utf8, DecodesWhatItEncodesAndReplacesMalformedBytes) {
    const std::u32string polish = U"Zażółć gęślą jaźń — →";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(polish)), polish);
    EXPECT_EQ(DecodeUtf8("a\xC5"), U"a\uFFFD");           // cut short
    EXPECT_EQ(DecodeUtf8("\xC5x"), U"\uFFFDx");           // continuation missing
    EXPECT_EQ(DecodeUtf8("\xFF\x80z"), U"\uFFFD\uFFFDz"); // not a lead byte
    std::size_t length = 0;
    EXPECT_EQ(DecodeAt("ż", 0, &length), U'ż');
    EXPECT_EQ(length, 2u);
}
