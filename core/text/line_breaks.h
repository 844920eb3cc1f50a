// Where shown text may not break: a figure keeps the word after it on its line.
#pragma once

#include <string>
#include <string_view>

namespace Taluma::Core::Texts {

// The text with each space that follows a digit and comes before a word (not another figure,
// not a space) made a no-break space, so that "48 h." or "14 mat." never leaves its unit alone
// on the next line.
std::string FiguresKeepUnits(std::string_view text);

} // namespace Taluma::Core::Texts
