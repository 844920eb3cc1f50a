// Killed without warning while two heroes trade, the server comes back with every change it
// acknowledged, and no item or gold is lost or doubled.
#include "tests/server/trade_kills.h"
#include "tests/support/temp_folder.h"

namespace Taluma::Server::Testing {
namespace {

TEST(Crash, KilledDuringTradingLosesNothingAcknowledged) {
    const Taluma::Testing::TempFolder data("taluma-crash");
    const auto run = KillDuringTrades(data.Str(), 6, 20261228, 50000, 300000);
    EXPECT_EQ(run.Kills, 6);
    EXPECT_GT(run.AmidTrades, 0);
    for (const auto& f : run.Faults)
        ADD_FAILURE() << f;
    EXPECT_GT(run.Bought, 0u) << "some trades happened";
}

} // namespace
} // namespace Taluma::Server::Testing
