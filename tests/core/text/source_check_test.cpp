// Every literal the sources hand to Loc has an English row, and every row keeps its
// placeholders.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "core/text/loc.h"
#include "tests/core/text/source_scan.h"

namespace Taluma::Core::Texts {
namespace {

// Copies the keys into owned strings, since the scan looks them up by std::string. A key is either
// the plain Polish text or a context, a bar and the text, as in bag|Broń.
std::unordered_set<std::string> TableKeys() {
    std::unordered_set<std::string> keys;
    for (const auto& [pl, en] : Loc::EnglishPairs())
        keys.emplace(pl);
    return keys;
}

// Joins place and message into one string, so a whole scan can be compared with a list. The rows
// are those of the real table, so the fixture relies on texts such as Garda having one.
std::vector<std::string> Missing(std::string_view source) {
    std::vector<std::string> out;
    for (const Check::Fault& f : Check::MissingRows(source, "x.cpp", TableKeys()))
        out.push_back(f.Where + " " + f.What);
    return out;
}

TEST(SourceCheck, FindsLiteralsWithoutRows) {
    const char* fixture = R"src(
        // Loc::T("w komentarzu") is no call.
        /* Loc::T("ani tu") */
        auto a = Loc::T("Garda");
        auto b = Core::Loc::T("Brak takiego tekstu");
        auto c = Loc::F("Cena: od {0} do {1} złota.", lo, hi);
        auto d = Loc::F("Brak " "sklejony {0}", x);
        auto e = Loc::T("bag", "Broń");
        auto f = Loc::T("quest", "Zmień");
        auto g = Loc::T("nic", "Zmień");
        auto h = Loc::Plural(n, "materiał", "materiały", "materiałów");
        auto i = Loc::Count(n, "jabłko", "jabłka", "jabłek");
        auto j = Loc::T(name);
        auto k = Loc::T(ctx, "Zmień");
        auto l = Loc::FC("skill", "{0} na {1}", a, b);
        auto m = Loc::T(R"(Surowy
tekst)");
        auto n = Loc::T("Na dziś już wzięty.\nNastępny za {0}.");
        auto o = Loc::T(cond ? "Garda" : "Nie tak");
        auto q = Loc::T(Pick(x ? "a" : "b"));
        auto p = Loc::T("");
    )src";
    const std::vector<std::string> expected = {
        "x.cpp:5 no row for \"Brak takiego tekstu\"",
        "x.cpp:7 no row for \"Brak sklejony {0}\"",
        "x.cpp:10 no row for \"Zmień\"",
        "x.cpp:12 no row for \"jabłko\"",
        "x.cpp:12 no row for \"jabłek\"",
        "x.cpp:16 no row for \"Surowy\\ntekst\"",
        "x.cpp:19 no row for \"Nie tak\"",
    };
    EXPECT_EQ(Missing(fixture), expected);
}

TEST(SourceCheck, EveryRowKeepsItsPlaceholders) {
    for (const Check::Fault& f : Check::PlaceholderMismatches())
        ADD_FAILURE() << f.What;
}

// A miss here means an English screen would show Polish: add the row to the group of the
// area that shows the text.
TEST(SourceCheck, EveryLiteralInTheSourcesHasARow) {
    // Built once and shared by all files.
    const auto keys = TableKeys();
    const std::filesystem::path root = TALUMA_SOURCE_DIR;
    // The tests folder is not listed, so texts that lack a row on purpose, as in the fixture
    // above, do not count.
    const auto files = Check::Sources(root, {"core", "engine", "game", "server", "app", "art"});
    // Folders that do not exist are skipped silently, so a wrong root would otherwise pass with
    // nothing read.
    ASSERT_FALSE(files.empty());
    size_t faults = 0;
    for (const auto& path : files) {
        if (path.parent_path() == root / "core/text")
            continue; // the lookup itself and its table
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const Check::Fault& f :
             Check::MissingRows(text.str(), std::filesystem::relative(path, root).string(), keys)) {
            // Does not stop the test, so one run names every text that needs a row.
            ADD_FAILURE() << f.Where << ": " << f.What;
            ++faults;
        }
    }
    EXPECT_EQ(faults, 0u);
}

} // namespace
} // namespace Taluma::Core::Texts
