// Loc's state: the language, the English dictionary (built once, then read-only) and the
// set of misses (changed under its own lock).
#include "core/text/loc.h"

#include <atomic>
#include <mutex>

#include "core/text/en.h"
#include "core/text/number_format.h"

namespace Taluma::Core::Texts::Loc {
namespace {

std::atomic<Language> current{Language::Polish};

struct MissingSet {
    std::mutex Lock;
    std::set<std::string, std::less<>> Texts;
};

MissingSet& Misses() {
    static MissingSet set;
    return set;
}

void RecordMissing(std::string_view pl) {
    MissingSet& m = Misses();
    std::lock_guard lock(m.Lock);
    if (m.Texts.find(pl) == m.Texts.end())
        m.Texts.emplace(pl);
}

const std::string* Find(std::string_view key) {
    const Dictionary& d = EnglishTable();
    const auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

} // namespace

Language CurrentLanguage() {
    return current.load(std::memory_order_relaxed);
}

void SetLanguage(Language language) {
    current.store(language, std::memory_order_relaxed);
}

bool English() {
    return CurrentLanguage() == Language::English;
}

std::string_view Code() {
    return English() ? "en" : "pl";
}

Language Parse(const char* code) {
    return code ? Parse(std::string_view(code)) : Language::Polish;
}

Language Parse(std::string_view code) {
    return code == "en" ? Language::English : Language::Polish;
}

const Dictionary& EnglishTable() {
    // A function-local static is built once even when two threads ask at the same time,
    // and neither sees it before it is whole.
    static const Dictionary english = BuildEnglish(En::Tables());
    return english;
}

std::vector<std::pair<std::string_view, std::string_view>> EnglishPairs() {
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    for (const En::Group& group : En::Tables())
        for (const En::Row& row : group.Rows)
            pairs.emplace_back(row.Pl, row.En);
    return pairs;
}

Shown T(Source pl) {
    const std::string_view text = pl.View();
    if (!English() || text.empty())
        return text;
    if (const std::string* en = Find(text))
        return std::string_view(*en);
    RecordMissing(text);
    return text;
}

Shown T(std::string_view context, Source pl) {
    const std::string_view text = pl.View();
    if (!English() || text.empty())
        return text;
    // One key buffer per thread: after its first growth a lookup allocates nothing.
    thread_local std::string key;
    key.assign(context);
    key += '|';
    key.append(text);
    if (const std::string* en = Find(key))
        return std::string_view(*en);
    return T(pl);
}

Shown Plural(int64_t n, Source one, Source few, Source many) {
    if (English())
        return n == 1 ? T(one) : T(many);
    if (n == 1)
        return one.View();
    const uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    const uint64_t last = a % 10;
    const uint64_t lastTwo = a % 100;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return few.View();
    return many.View();
}

std::string Count(int64_t n, Source one, Source few, Source many) {
    std::string s = Grouped(n);
    s += ' ';
    s.append(Plural(n, one, few, many));
    return s;
}

std::string Grouped(int64_t v) {
    std::string s = NumberFormat::Format(v, "N0").value_or(std::to_string(v));
    if (!English())
        for (char& c : s)
            if (c == ',')
                c = ' ';
    return s;
}

std::string Number(double v, std::string_view format) {
    // A format the platform would refuse shows the number in its general form instead.
    std::string s = NumberFormat::Format(v, format).value_or(*NumberFormat::Format(v, ""));
    if (!English())
        for (char& c : s)
            if (c == '.')
                c = ',';
    return s;
}

std::set<std::string> Missing() {
    MissingSet& m = Misses();
    std::lock_guard lock(m.Lock);
    return std::set<std::string>(m.Texts.begin(), m.Texts.end());
}

} // namespace Taluma::Core::Texts::Loc
