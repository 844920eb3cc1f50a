// The English table as Loc reads it: its groups, its keys and the lookups they serve.
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "core/text/en.h"
#include "core/text/loc.h"

// Counts allocations while a test asks it to, to show that a hit allocates nothing.
namespace {
// Switched on only around the measured loop in AHitAllocatesNothing, so what the test framework
// and the other tests allocate stays out of the count. It is atomic because the replaced operator
// new runs on whichever thread allocates.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

// The replaced pair below is malloc and free on both sides; GCC cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for running out of memory, so a request for
    // zero bytes asks for one.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace Taluma::Core::Texts {
namespace {

class TableTest : public ::testing::Test {
protected:
    void SetUp() override { Loc::SetLanguage(Language::English); }
    // The language is set through a static call and outlasts the fixture, so it is put back to
    // Polish even after a test that changed it halfway.
    void TearDown() override { Loc::SetLanguage(Language::Polish); }
};

TEST_F(TableTest, TenGroupsInOrderWithTheirRows) {
    const std::pair<const char*, size_t> expected[] = {
        {"Combat", 102}, {"Content", 174}, {"Flow", 217}, {"Game", 276},    {"Gate", 49},
        {"Hero", 192},   {"Hud", 151},     {"Lore", 38},  {"Settings", 43}, {"Trade", 258},
    };
    const auto groups = En::Tables();
    // A fatal check, because the loop below indexes `expected` by the position in `groups` and
    // would read past its end if there were more groups.
    ASSERT_EQ(groups.size(), std::size(expected));
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].Name, expected[i].first);
        EXPECT_EQ(groups[i].Rows.size(), expected[i].second) << expected[i].first;
        for (const En::Row& row : groups[i].Rows) {
            EXPECT_FALSE(row.Pl.empty()) << expected[i].first;
            EXPECT_FALSE(row.En.empty()) << row.Pl;
        }
    }
    EXPECT_EQ(Loc::EnglishPairs().size(), 1500u);
    // The ten counts above add up to 1500 rows, while the table holds 15 fewer: a repeated key
    // keeps a single entry, as LaterGroupWinsForARepeatedKey shows. Adding a row means changing
    // its group's count and the first total, and this one too if the key is new.
    EXPECT_EQ(Loc::EnglishTable().size(), 1485u);
}

TEST_F(TableTest, KeysAreExactLiterals) {
    EXPECT_EQ(Loc::T("Garda"), "Guard");
    EXPECT_EQ(Loc::T("Podpalenie"), "Burn");
    EXPECT_EQ(Loc::T("podpalenie"), "burn");
    EXPECT_EQ(Loc::T("  ·  łup: {0}"), "  ·  loot: {0}");
    // The same key without its leading spaces finds no row and comes back as it was given, so
    // lookups do not trim.
    EXPECT_EQ(Loc::T("·  łup: {0}"), "·  łup: {0}");
    EXPECT_EQ(Loc::T("Discord"), "Discord");
    EXPECT_EQ(Loc::F("Cena: od {0} do {1} złota.", 10, 20), "Price: from 10 to 20 gold.");
    EXPECT_EQ(Loc::T("Na dziś już wzięty.\nNastępny za {0}."), "Already taken today.\nThe next in {0}.");
}

TEST_F(TableTest, ContextKeysComeFirstAndFallBack) {
    EXPECT_EQ(Loc::T("bag", "Broń"), "Weapons");
    EXPECT_EQ(Loc::T("Broń"), "Weapon");
    // There is no row for this word under "quest", so the lookup falls back to the plain one and
    // gives "Weapon".
    EXPECT_EQ(Loc::T("quest", "Broń"), "Weapon");
    EXPECT_EQ(Loc::T("quest", "Łowy"), "The Hunt");
    EXPECT_EQ(Loc::T("Łowy"), "The hunt");
    EXPECT_EQ(Loc::T("quest", "Zmień"), "Swap");
    // This word has a row only under a context. The plain lookup hands back the Polish key and
    // records it in Missing.
    EXPECT_EQ(Loc::T("Zmień"), "Zmień");
    EXPECT_EQ(Loc::Missing().count("Zmień"), 1u);
    EXPECT_EQ(Loc::FC("skill", "{0} na {1}", "Bleed", "3 s"), "Bleed for 3 s");
    EXPECT_EQ(Loc::T("Hud", "Rzadka"), "Rare");
    // The plain form of a context word has its own row where the game shows it bare.
    EXPECT_EQ(Loc::T("ogień"), "fire");
}

TEST_F(TableTest, EnglishPluralsUseTheSingularAndManyRows) {
    // 1234 would take the middle form in Polish; English takes the third form for everything but
    // exactly 1, including 0 and -1. The middle form is therefore never looked up, which is why it
    // must not show up in Missing at the end.
    EXPECT_EQ(Loc::Count(1234, "materiał", "materiały", "materiałów"), "1,234 materials");
    EXPECT_EQ(Loc::Plural(1, "przedmiot", "przedmioty", "przedmiotów"), "item");
    EXPECT_EQ(Loc::Plural(0, "boss", "bossy", "bossów"), "bosses");
    EXPECT_EQ(Loc::Plural(-1, "zmiana", "zmiany", "zmian"), "changes");
    EXPECT_EQ(Loc::Missing().count("materiały"), 0u);
}

TEST_F(TableTest, LaterGroupWinsForARepeatedKey) {
    const En::Row first[] = {{"Klucz", "First"}, {"Tylko", "Only"}};
    const En::Row second[] = {{"Klucz", "Second"}};
    const En::Group groups[] = {{"A", first}, {"B", second}};
    const Dictionary d = BuildEnglish(groups);
    EXPECT_EQ(d.at("Klucz"), "Second");
    EXPECT_EQ(d.at("Tylko"), "Only");
    EXPECT_EQ(d.size(), 2u);
}

TEST_F(TableTest, AHitAllocatesNothing) {
    // Both lookups are made once before counting starts, so anything set up on first use is not
    // charged to the hits.
    Loc::T("Garda");
    Loc::T("bag", "Broń");
    allocations = 0;
    counting = true;
    size_t total = 0;
    for (int i = 0; i < 1000; ++i) {
        total += Loc::T("Garda").size();
        total += Loc::T("bag", "Broń").size();
    }
    Loc::SetLanguage(Language::Polish);
    total += Loc::T("Garda").size();
    // Counting stops before the checks, which may allocate themselves.
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    // "Guard" has 5 letters and "Weapons" 7, a thousand times over; the last 5 is "Garda",
    // returned as its own key in Polish.
    EXPECT_EQ(total, 1000u * (5 + 7) + 5);
}

TEST_F(TableTest, FirstLookupsFromSeveralThreadsSeeOneWholeTable) {
    // The threads only tally mismatches; the check is made on the main thread once they have all
    // been joined.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                if (Loc::T("Trwa już inna walka.") != "Another fight is already on.")
                    ++wrong;
                if (Loc::T("Brak we wszystkich wątkach") != "Brak we wszystkich wątkach")
                    ++wrong;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
    // 800 misses of the same key from four threads leave one entry.
    EXPECT_EQ(Loc::Missing().count("Brak we wszystkich wątkach"), 1u);
    EXPECT_EQ(&Loc::EnglishTable(), &Loc::EnglishTable());
}

} // namespace
} // namespace Taluma::Core::Texts
