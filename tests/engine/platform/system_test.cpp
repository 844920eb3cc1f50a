// Links that may be opened, and the secure random source.
#include <cstring>
#include <gtest/gtest.h>

#include "engine/platform/system.h"

using namespace Taluma::Engine;

// Runs a table of links through the check, then shows that opening refuses a bad link too, and
// draws random bytes twice to compare them. A good scheme is not enough: a missing host, a space
// or a line break refuses the link.
TEST(System, OpensOnlyPlainWebLinks) {
    struct Case {
        const char* Url;
        bool Openable;
    };
    const Case cases[] = {
        {"https://example.org/legal", true},
        {"HTTP://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/\n", false},
        {"ftp://example.org", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(System::IsOpenableLink(c.Url), c.Openable) << c.Url;
    }
    EXPECT_FALSE(System::OpenLink("file:///etc/passwd"));
}

TEST(System, SecureRandomFillsAndDiffers) {
    // Both arrays start as equal zeros, so a source that wrote nothing would fail the comparison.
    std::uint8_t a[32] = {};
    std::uint8_t b[32] = {};
    System::SecureRandom(a);
    System::SecureRandom(b);
    EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
    EXPECT_NE(System::SecureRandom64(), System::SecureRandom64());
}
