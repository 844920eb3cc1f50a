// What a shown text costs on every redraw: lookups, formatting and numbers.
#include <benchmark/benchmark.h>

#include "core/text/loc.h"

namespace {

using namespace Taluma::Core::Texts;

// The language is shared state that outlives a benchmark, so each lookup sets its own before the
// loop. The text looked up is the same one as in LookupEnglishHit, which makes the two times
// comparable.
void LookupPolish(benchmark::State& state) {
    Loc::SetLanguage(Language::Polish);
    for (auto _ : state)
        benchmark::DoNotOptimize(Loc::T("Trwa już inna walka."));
}
BENCHMARK(LookupPolish);

void LookupEnglishHit(benchmark::State& state) {
    Loc::SetLanguage(Language::English);
    for (auto _ : state)
        benchmark::DoNotOptimize(Loc::T("Trwa już inna walka."));
    // Puts Polish back for whatever runs next; NumberOneDecimal, for one, sets no language of its
    // own.
    Loc::SetLanguage(Language::Polish);
}
BENCHMARK(LookupEnglishHit);

void LookupEnglishContext(benchmark::State& state) {
    Loc::SetLanguage(Language::English);
    for (auto _ : state)
        benchmark::DoNotOptimize(Loc::T("bag", "Broń"));
    Loc::SetLanguage(Language::Polish);
}
BENCHMARK(LookupEnglishContext);

void FormatTwoNumbers(benchmark::State& state) {
    Loc::SetLanguage(Language::English);
    for (auto _ : state)
        benchmark::DoNotOptimize(Loc::F("+{0:0}% szybkości ataku na {1}", 12.5, "3 s"));
    Loc::SetLanguage(Language::Polish);
}
BENCHMARK(FormatTwoNumbers);

void NumberOneDecimal(benchmark::State& state) {
    double v = 0.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Loc::Number(v, "0.0"));
        // Moves on to 1.25, 2.25 and so forth, so no pass formats the number of the pass before.
        v += 1.0;
    }
}
BENCHMARK(NumberOneDecimal);

void BuildTheDictionary(benchmark::State& state) {
    // The tables are turned into a whole dictionary on every pass, not looked up in a finished
    // one.
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildEnglish(En::Tables()));
}
BENCHMARK(BuildTheDictionary);

} // namespace
