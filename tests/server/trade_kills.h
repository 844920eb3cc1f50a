// Two heroes trade on a server in a child process that is killed without warning, again and
// again; after each kill the data folder must hold every change the server acknowledged, and no
// item or gold may be lost or doubled. The test runs a few kills, the tool in bench/ a thousand.
#pragma once

#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/server/market_fixture.h"

namespace Taluma::Server::Testing {

struct KillRun {
    int Kills = 0;
    // Kills that came after the trader had a change acknowledged, so amid the trading.
    int AmidTrades = 0;
    size_t Listed = 0;
    size_t Bought = 0;
    size_t Withdrawn = 0;
    // Whatever the folder got wrong, one line each; empty when nothing was lost or doubled.
    std::vector<std::string> Faults;
};

namespace TradeKills {

inline constexpr int64_t StartGold = 100000;
inline constexpr int StartItems = 15;

inline void Say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        _exit(4);
}

inline void SignIn(Client& c, const std::string& user, int32_t id) {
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
[[noreturn]] inline void Trade(const std::string& folder, int32_t idA, int32_t idB, int fd, uint32_t seed) {
    World w(Storage::Open(folder));
    Client a(w);
    Client b(w);
    SignIn(a, "trader_a", idA);
    SignIn(b, "trader_b", idB);
    Say(fd, "R 0");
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
                if (open->Mine[0].State == Core::Game::ListingState::Open && me.Ask<MarketStatusMsg>(m))
                    Say(fd, "W " + std::to_string(m.Id));
            }
        }
        }
    }
}

} // namespace TradeKills

// Kills a trading server `kills` times, each a random wait in [minWaitUs, maxWaitUs) after its
// traders signed in, and checks the folder after each kill. Stops at the first kill whose folder is wrong.
inline KillRun KillDuringTrades(const std::string& folder, int kills, uint32_t seed, int minWaitUs,
                                int maxWaitUs) {
    using namespace TradeKills;
    using Core::Game::ListingState;
    namespace Market = Core::Game::Market;
    KillRun run;
    const auto fault = [&](std::string what) {
        run.Faults.push_back("kill " + std::to_string(run.Kills) + ": " + std::move(what));
    };
    int32_t idA = 0;
    int32_t idB = 0;
    {
        World w(Storage::Open(folder));
        Client a(w);
        a.Play("trader_a", Trader("Ala", StartGold, StartItems, 11));
        Client b(w);
        b.Play("trader_b", Trader("Basia", StartGold, StartItems, 12));
        idA = a.Me.Id;
        idB = b.Me.Id;
    }
    std::mt19937 gen(seed);
    std::set<int64_t> listed, bought, withdrawn;
    while (run.Kills < kills && run.Faults.empty()) {
        int pipeFd[2];
        if (pipe(pipeFd) != 0) {
            fault("no pipe");
            break;
        }
        const pid_t child = fork();
        if (child < 0) {
            fault("no fork");
            break;
        }
        if (child == 0) {
            close(pipeFd[0]);
            Trade(folder, idA, idB, pipeFd[1], seed * 7919u + static_cast<uint32_t>(run.Kills) + 1);
        }
        close(pipeFd[1]);
        // The wait starts once both traders are signed in, so that every kill lands amid trades
        // however slowly the child starts.
        std::string acks;
        char buf[4096];
        while (acks.find('\n') == std::string::npos) {
            const ssize_t n = read(pipeFd[0], buf, sizeof buf);
            if (n <= 0)
                break;
            acks.append(buf, static_cast<size_t>(n));
        }
        usleep(static_cast<useconds_t>(minWaitUs + static_cast<int>(gen() % (maxWaitUs - minWaitUs))));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ++run.Kills;
        // Only the kill may end the trader: an abort or another signal is its own failure.
        if (!WIFSIGNALED(status))
            fault("the trader stopped by itself: " + std::to_string(WEXITSTATUS(status)));
        else if (WTERMSIG(status) != SIGKILL)
            fault("the trader died of signal " + std::to_string(WTERMSIG(status)));
        for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;)
            acks.append(buf, static_cast<size_t>(n));
        close(pipeFd[0]);
        std::istringstream lines(acks);
        std::string what;
        int64_t id = 0;
        bool traded = false;
        while (lines >> what >> id) {
            if (what == "R")
                continue;
            (what == "L" ? listed : what == "B" ? bought : withdrawn).insert(id);
            traded = true;
        }
        run.AmidTrades += traded;

        auto store = Storage::Open(folder);
        const auto a = store->LoadCharacter(idA);
        const auto b = store->LoadCharacter(idB);
        if (!a || !b) {
            fault("a trader is gone");
            break;
        }
        for (const int64_t l : listed)
            if (!store->Listing(l))
                fault("listing " + std::to_string(l) + " was acknowledged and is gone");
        for (const int64_t l : bought) {
            const auto s = store->Listing(l);
            if (!s || !(s->State == ListingState::Sold || s->State == ListingState::Done) || s->SoldMs <= 0)
                fault("purchase of " + std::to_string(l) + " was acknowledged and is not kept");
        }
        for (const int64_t l : withdrawn) {
            const auto s = store->Listing(l);
            if (!s || s->SoldMs != 0)
                fault("withdrawal of " + std::to_string(l) + " was acknowledged and is not kept");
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
        if (gold != 2 * StartGold)
            fault("gold " + std::to_string(gold) + " where " + std::to_string(2 * StartGold) + " was");
        if (items != static_cast<size_t>(2 * StartItems))
            fault("items " + std::to_string(items) + " where " + std::to_string(2 * StartItems) + " were");
    }
    run.Listed = listed.size();
    run.Bought = bought.size();
    run.Withdrawn = withdrawn.size();
    return run;
}

} // namespace Taluma::Server::Testing
