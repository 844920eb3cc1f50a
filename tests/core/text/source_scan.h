// Reads C++ sources for the texts they hand to Loc, so a text without an English row is
// caught before it shows in Polish on an English screen.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Taluma::Core::Texts::Check {

struct Fault {
    std::string Where; // file:line
    std::string What;
};

// The literals passed to Loc::T, F, FC, Plural and Count that have no row. A context call
// is satisfied by its context row or by the plain text; Plural and Count need the one-
// and many-forms only, since English never asks for the few-form.
std::vector<Fault> MissingRows(std::string_view source, std::string_view file,
                               const std::unordered_set<std::string>& keys);

// Rows whose English uses other placeholders than the Polish key.
std::vector<Fault> PlaceholderMismatches();

// Every .h and .cpp under the given folders of root that exist.
std::vector<std::filesystem::path> Sources(const std::filesystem::path& root,
                                           const std::vector<std::string>& folders);

} // namespace Taluma::Core::Texts::Check
