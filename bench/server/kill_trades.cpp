// taluma-kill-trades: the kill test at length. Kills a trading server many times over in a
// temporary folder and says whether the folder ever lost or doubled what it acknowledged.
//   taluma-kill-trades [kills=1000] [seed=1]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/server/trade_kills.h"
#include "tests/support/temp_folder.h"

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
    const auto seed = static_cast<uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
    if (kills <= 0 || kills > 100000) {
        std::fprintf(stderr, "kills: 1 to 100000\n");
        return 2;
    }
    const Taluma::Testing::TempFolder data("taluma-kill-trades");
    const auto start = std::chrono::steady_clock::now();
    // Shorter waits than the test's, so that a thousand kills take minutes.
    const auto run = Taluma::Server::Testing::KillDuringTrades(data.Str(), kills, seed, 2000, 60000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills in %.0f s, %d of them amid trades: %zu listings, %zu purchases, %zu withdrawals "
                "acknowledged\n",
                run.Kills, seconds, run.AmidTrades, run.Listed, run.Bought, run.Withdrawn);
    for (const auto& f : run.Faults)
        std::printf("FAULT %s\n", f.c_str());
    std::printf(run.Faults.empty() ? "nothing lost or doubled\n" : "the folder lost or doubled a change\n");
    return run.Faults.empty() && run.Kills == kills ? 0 : 1;
}
