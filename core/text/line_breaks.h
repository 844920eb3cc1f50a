// Where shown text may not break: a figure keeps the word after it on its line, and a short
// last word keeps the word before it.
#pragma once

#include <string>
#include <string_view>

namespace Taluma::Core::Texts {

// The text with each space that follows a digit and comes before a word (not another figure,
// not a space) made a no-break space, so that "48 h." or "14 mat." never leaves its unit alone
// on the next line.
std::string FiguresKeepUnits(std::string_view text);

// The longest last word (in characters, tags and the stops after it not counted) that may not
// stand alone on a line: "+1", "(12)", "do", "złota.", "better.". Longer words hold a line of
// their own well enough, and joining them to the word before could leave a pair too wide for
// a narrow button.
inline constexpr int ShortTail = 6;

// The text with the space before each line's last word made a no-break space when that word is
// at most ShortTail characters long, so that "Upgrade weapon to +1" never leaves "+1" alone on
// the next line. A line keeps at least one other place to break: two words stay as they are.
std::string ShortTailsKeepTheirWord(std::string_view text);

// Both rules, as buttons and short notes lay out their words.
std::string KeepTogether(std::string_view text);

} // namespace Taluma::Core::Texts
