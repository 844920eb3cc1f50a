// Killed without warning while two heroes trade, the server comes back with every change it
// acknowledged, and no item or gold is lost or doubled.
#include <filesystem>
#include <random>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "core/rules/items/inventory.h"
#include "tests/server/market_fixture.h"
#include "tests/support/temp_folder.h"

namespace Taluma::Server::Testing {
namespace {

using Taluma::Testing::TempFolder;

using Core::Game::ListingState;
namespace Market = Core::Game::Market;

constexpr int64_t StartGold = 100000;
constexpr int StartItems = 15;

void Say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        _exit(4);
}

void SignIn(Client& c, const std::string& user, int32_t id) {
    c.Hello();
    LoginMsg l;
    l.User = user;
    l.Password = "password-" + user;
    if (!c.Ask<AuthOkMsg>(l))
        _exit(5);
    EnterWorldMsg e;
    e.CharacterId = id;
    if (!c.Ask<CharacterMsg>(e))
        _exit(6);
}

// The child: trades for ever, telling the parent each change as soon as its reply is out.
[[noreturn]] void Trade(const std::string& folder, int32_t idA, int32_t idB, int fd, uint32_t seed) {
    World w(Storage::Open(folder));
    Client a(w);
    Client b(w);
    SignIn(a, "trader_a", idA);
    SignIn(b, "trader_b", idB);
    Client* pair[2] = {&a, &b};
    std::mt19937 gen(seed);
    for (;;) {
        Client& me = *pair[gen() % 2];
        Client& other = &me == &a ? b : a;
        const auto mine = me.Latest();
        switch (gen() % 4) {
        case 0:
        case 1: {
            if (mine.Inventory.empty())
                break;
            const auto& item = mine.Inventory[gen() % mine.Inventory.size()];
            if (auto s = List(me, item.Uid, 10 + static_cast<int64_t>(gen() % 500)))
                Say(fd, "L " + std::to_string(s->Mine.back().Id));
            break;
        }
        case 2: {
            auto page = Search(other);
            if (page && !page->Listings.empty()) {
                const auto& l = page->Listings[gen() % page->Listings.size()];
                if (Buy(other, l.Id, l.Price))
                    Say(fd, "B " + std::to_string(l.Id));
            }
            break;
        }
        default: {
            auto open = me.Ask<MarketStatusMsg>(MarketOpenMsg());
            if (open && !open->Mine.empty() && gen() % 2 == 0) {
                WithdrawListingMsg m;
                m.Id = open->Mine[0].Id;
                if (open->Mine[0].State == ListingState::Open && me.Ask<MarketStatusMsg>(m))
                    Say(fd, "W " + std::to_string(m.Id));
            }
        }
        }
    }
}

TEST(Crash, KilledDuringTradingLosesNothingAcknowledged) {
    const TempFolder data("taluma-crash");
    const auto& folder = data.Path;
    int32_t idA = 0;
    int32_t idB = 0;
    {
        World w(Storage::Open(folder.string()));
        Client a(w);
        a.Play("trader_a", Trader("Ala", StartGold, StartItems, 11));
        Client b(w);
        b.Play("trader_b", Trader("Basia", StartGold, StartItems, 12));
        idA = a.Me.Id;
        idB = b.Me.Id;
    }
    std::mt19937 gen(20261228);
    std::set<int64_t> listed, bought, withdrawn;
    for (int round = 0; round < 6; ++round) {
        int pipeFd[2];
        ASSERT_EQ(pipe(pipeFd), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFd[0]);
            Trade(folder.string(), idA, idB, pipeFd[1], static_cast<uint32_t>(round + 1));
        }
        close(pipeFd[1]);
        usleep(static_cast<useconds_t>(50000 + gen() % 250000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the trader stopped by itself: " << WEXITSTATUS(status);
        std::string acks;
        char buf[4096];
        for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;)
            acks.append(buf, static_cast<size_t>(n));
        close(pipeFd[0]);
        std::istringstream lines(acks);
        std::string what;
        int64_t id = 0;
        while (lines >> what >> id)
            (what == "L" ? listed : what == "B" ? bought : withdrawn).insert(id);

        auto store = Storage::Open(folder.string());
        const auto a = store->LoadCharacter(idA);
        const auto b = store->LoadCharacter(idB);
        ASSERT_TRUE(a && b);
        for (const int64_t l : listed)
            EXPECT_TRUE(store->Listing(l)) << "listing " << l << " was acknowledged";
        for (const int64_t l : bought) {
            const auto s = store->Listing(l);
            ASSERT_TRUE(s);
            EXPECT_TRUE(s->State == ListingState::Sold || s->State == ListingState::Done) << l;
            EXPECT_GT(s->SoldMs, 0);
        }
        for (const int64_t l : withdrawn) {
            const auto s = store->Listing(l);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->SoldMs, 0) << l;
        }
        // Gold moves from buyer to seller less the tax; items are in a bag or on offer.
        int64_t gold = a->Gold + b->Gold;
        size_t items = a->Inventory.size() + b->Inventory.size();
        for (const int32_t seller : {idA, idB}) {
            for (const auto& l : store->ListingsOf(seller)) {
                if (l.State == ListingState::Sold)
                    gold += Market::Proceeds(l.Price);
                if (l.State == ListingState::Open || l.State == ListingState::Withdrawn)
                    ++items;
            }
            for (const auto& l : store->SalesOf(seller, 0))
                gold += Market::Tax(l.Price);
        }
        EXPECT_EQ(gold, 2 * StartGold) << "round " << round;
        EXPECT_EQ(items, static_cast<size_t>(2 * StartItems)) << "round " << round;
    }
    EXPECT_GT(bought.size(), 0u) << "some trades happened";
}

} // namespace
} // namespace Taluma::Server::Testing
