// Contact sheets: a family's sprites laid out on one labelled page for looking at.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/art/atlas_pixels.h"

namespace Taluma::Art::Tests {

struct SheetEntry {
    std::string Label;
    Image Picture;
};

// Each cell shows the picture fitted into `cell` pixels over the dark interface ground and,
// when `small` is above 0, beside it the same picture at that size, as a phone shows it.
bool WriteContactSheet(const std::filesystem::path& file, const std::vector<SheetEntry>& entries, int cell,
                       int small);

} // namespace Taluma::Art::Tests
