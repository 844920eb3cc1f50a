// The failed sign-in table: its limits per name, its fixed size whatever the names, and the
// oldest name forgotten first.
#include <malloc.h>

#include "server/login_throttle.h"
#include "tests/server/server_harness.h"

namespace Taluma::Server::Testing {
namespace {

TEST(LoginThrottle, CountsTriesPerNameWithinTheWindow) {
    LoginThrottle t(3, 1000, 100);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(t.Blocked("Józefina", i));
        t.Miss("Józefina", i);
    }
    EXPECT_TRUE(t.Blocked("JÓZEFINA", 3)) << "one name whatever its letter case";
    EXPECT_FALSE(t.Blocked("Józef", 3));
    EXPECT_TRUE(t.Blocked("józefina", 1000));
    EXPECT_FALSE(t.Blocked("józefina", 1001)) << "the first miss has left the window";
    t.Miss("józefina", 1001);
    EXPECT_TRUE(t.Blocked("józefina", 1001));
    t.Clear("Józefina");
    EXPECT_FALSE(t.Blocked("józefina", 1001));
    EXPECT_EQ(t.Names(), 0u);
}

TEST(LoginThrottle, ForgetsTheNameMissedLongestAgoWhenFull) {
    LoginThrottle t(2, 60000, 3);
    for (const char* name : {"first", "second", "third"}) {
        t.Miss(name, 0);
        t.Miss(name, 0);
    }
    t.Miss("first", 1); // now the latest
    t.Miss("fourth", 2);
    EXPECT_EQ(t.Names(), 3u);
    EXPECT_FALSE(t.Blocked("second", 3)) << "the oldest went first";
    EXPECT_TRUE(t.Blocked("first", 3));
    EXPECT_TRUE(t.Blocked("third", 3));
}

TEST(LoginThrottle, LongNamesInTheirThousandsStayWithinAFixedSize) {
    World w;
    Client c(w);
    c.Hello();
    const size_t heapBefore = mallinfo2().uordblks;
    LoginMsg guess;
    guess.Password = "not-the-password";
    std::string name(2000, 'x');
    for (int i = 0; i < 100'000; ++i) {
        // Each name other than the last, and never a real account's.
        const std::string n = std::to_string(i);
        name.replace(0, n.size(), n);
        guess.User = name;
        guess.RequestId = i + 1;
        w.Server->Receive(c.Id, Wire::Encode(guess));
        if (i % 1000 == 0) {
            w.Server->TakeOutgoing();
            w.NowMs += 1;
        }
    }
    const auto out = w.Server->TakeOutgoing();
    ASSERT_FALSE(out.empty());
    EXPECT_FALSE(out.back().Close);
    // 100,000 names of 2,000 bytes would hold 200 MB; the table holds 10,000 digests.
    const size_t heapAfter = mallinfo2().uordblks;
    EXPECT_LT(heapAfter, heapBefore + (8u << 20)) << (heapAfter - heapBefore) / 1024 << " KiB";
}

} // namespace
} // namespace Taluma::Server::Testing
