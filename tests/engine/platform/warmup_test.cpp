// The warm-up makes its ids in order on a thread of its own, which it stops and joins when it
// goes.
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/platform/warmup.h"

using Taluma::Engine::Warmup;

namespace {

// The ids a warm-up made, from its thread.
struct Built {
    // Guards both lists while the warm-up's thread adds to them; the tests read them without it,
    // once Wait or the warm-up's destruction is over.
    std::mutex Lock;
    std::vector<std::string> Ids;
    std::vector<std::thread::id> Threads;

    // The returned function keeps a pointer to this object, so a Built must outlive its warm-up;
    // the tests declare it first.
    Warmup::Make Recorder(std::function<void(std::string_view)> also = {}) {
        return [this, also](std::string_view id) {
            {
                // The lock is let go before also runs, so a callback that blocks does not hold it.
                // The id is recorded first, so one whose callback throws is still listed.
                std::lock_guard guard(Lock);
                Ids.emplace_back(id);
                Threads.push_back(std::this_thread::get_id());
            }
            if (also) {
                also(id);
            }
        };
    }
};

} // namespace

TEST(Warmup, MakesEveryIdInOrderOnAThreadOfItsOwn) {
    Built built;
    Warmup warmup("kit", {"sewer", "city_night", "docks"}, built.Recorder());
    warmup.Wait();
    EXPECT_EQ(built.Ids, (std::vector<std::string>{"sewer", "city_night", "docks"}));
    for (std::thread::id t : built.Threads) {
        EXPECT_NE(t, std::this_thread::get_id());
    }
}

TEST(Warmup, GoingFinishesTheIdInHandAndBeginsNoOther) {
    Built built;
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto warmup = std::make_unique<Warmup>("kit", std::vector<std::string>{"sewer", "docks", "manor"},
                                           built.Recorder([&](std::string_view id) {
                                               if (id == "sewer") {
                                                   entered.set_value();
                                                   released.wait();
                                               }
                                           }));
    // Waits until "sewer" is in hand; stopping earlier could leave the list empty.
    entered.get_future().wait();
    // Stop comes before the release, or the thread might go on to "docks". It must return without
    // waiting for the id in hand, which is still blocked here.
    warmup->Stop();
    release.set_value();
    warmup.reset();
    EXPECT_EQ(built.Ids, std::vector<std::string>{"sewer"});
}

TEST(Warmup, AnIdThatFailsDoesNotStopTheOthers) {
    Built built;
    Warmup warmup("kit", {"sewer", "docks"}, built.Recorder([](std::string_view id) {
        if (id == "sewer") {
            throw std::invalid_argument("kit rejected");
        }
    }));
    warmup.Wait();
    EXPECT_EQ(built.Ids, (std::vector<std::string>{"sewer", "docks"}));
}

TEST(Warmup, OrdersTheFirstIdsAheadAndEachIdOnce) {
    // The repeated "docks" is dropped, and the second list adds only "city_night" and "manor", in
    // its own order.
    EXPECT_EQ(Warmup::Ordered({"docks", "sewer", "docks"}, {"city_night", "sewer", "docks", "manor"}),
              (std::vector<std::string>{"docks", "sewer", "city_night", "manor"}));
    EXPECT_EQ(Warmup::Ordered({}, {"sewer"}), std::vector<std::string>{"sewer"});
}
