// The schema's numbers and fingerprint, which a server built from the same records shares.
#include <gtest/gtest.h>

#include "core/net/messages.h"
#include "core/net/wire.h"

using namespace Taluma::Core::Net;

TEST(Fingerprint, MatchesTheServersSchema) {
    EXPECT_EQ(Wire::Fingerprint(), 957370433);
}
