// Loc: every shown text is written in Polish where it is shown and passed through here;
// in English it is looked up in the English table, falling back to the Polish source.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/dictionary.h"
#include "core/text/format_arg.h"
#include "core/text/language.h"
#include "core/text/shown.h"
#include "core/text/source.h"

namespace Taluma::Core::Texts {

namespace Loc {

// The current language: Polish until the shell sets it. Written on the main thread only;
// another thread may read the old or the new value.
Language CurrentLanguage();
void SetLanguage(Language language);

bool English();
// "en" in English, else "pl": the stored setting and the handshake's language.
std::string_view Code();
// English exactly for "en" (case-sensitive); anything else, null included, is Polish.
Language Parse(const char* code);
Language Parse(std::string_view code);

// The English dictionary, built whole on first use (from any thread) and then only read.
// Reading it directly records no misses.
const Dictionary& EnglishTable();
// Every row of every group of the English table, in order, duplicates included.
std::vector<std::pair<std::string_view, std::string_view>> EnglishPairs();

// The text of pl in the current language. Polish, null and empty come back unchanged; an
// English miss is remembered in Missing() and gives pl. Allocates nothing on a hit.
Shown T(Source pl);
// The same, trying the key context + "|" + pl first; the context key is never recorded
// as missing, only the plain text when that misses too.
Shown T(std::string_view context, Source pl);

// T of pl with its placeholders filled ("{0}", "{1:0.0}", "{2:x8}"). A number placed here
// is invariant ("." and no groups) in both languages: pass Number or Grouped for shown
// quantities.
template <class... A>
std::string F(Source pl, const A&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return Compose(T(pl), std::span<const FormatArg>(list, sizeof...(A)));
}
// F with a context tried first, as T(context, pl).
template <class... A>
std::string FC(std::string_view context, Source pl, const A&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return Compose(T(context, pl), std::span<const FormatArg>(list, sizeof...(A)));
}

// The noun form for n. Polish (not looked up): one for 1; few when |n| ends in 2-4 but not
// 12-14; else many. English: T(one) for 1, T(many) for everything else.
Shown Plural(int64_t n, Source one, Source few, Source many);
// Grouped(n), a space, Plural(n, ...).
std::string Count(int64_t n, Source one, Source few, Source many);

// A whole number in groups of three: "1,234,567" in English, "1 234 567" in Polish.
std::string Grouped(int64_t v);
// v in a numeric format ("0.0", "0.#", "0.##"), "," as the decimal mark in Polish. A
// format that cannot be read shows the number in its general form.
std::string Number(double v, std::string_view format);

// Sources asked for in English that had no entry, as a copy; the set only grows.
std::set<std::string> Missing();

} // namespace Loc
} // namespace Taluma::Core::Texts

// Core::Text is the nullable text of the records, so the folder's namespace is Texts; the
// rest of the code reaches the lookup as Core::Loc.
namespace Taluma::Core {
namespace Loc = Texts::Loc;
using Texts::Language;
} // namespace Taluma::Core
