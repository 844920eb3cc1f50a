// Where shown text may not break.
#include "core/text/line_breaks.h"

namespace Taluma::Core::Texts {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Characters of a word as shown: a tag such as <color=#ffffff> or </b> counts for none.
int ShownLength(std::string_view word) {
    int n = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '<') {
            const size_t close = word.find('>', i);
            if (close != std::string_view::npos) {
                i = close;
                continue;
            }
        }
        n += (static_cast<unsigned char>(word[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

// A word's shown length without the stops after it: "better." is as short as "better".
int TailLength(std::string_view word) {
    constexpr std::string_view Ellipsis = "\xE2\x80\xA6";
    while (!word.empty()) {
        if (word.ends_with(Ellipsis)) {
            word.remove_suffix(Ellipsis.size());
        } else if (std::string_view(".,;:!?").find(word.back()) != std::string_view::npos) {
            word.remove_suffix(1);
        } else {
            break;
        }
    }
    return ShownLength(word);
}

// The line with its last space made a no-break space when the word after it is short and
// another space, with a word on each side, is left to break at.
void KeepTail(std::string_view line, std::string& out) {
    constexpr size_t None = std::string_view::npos;
    const size_t end = line.find_last_not_of(' ');
    const size_t space = end == None ? None : line.rfind(' ', end);
    const bool afterWord = space != None && space > 0 && line[space - 1] != ' ';
    const size_t other = afterWord ? line.rfind(' ', space - 1) : None;
    const bool joins = other != None && other > line.find_first_not_of(' ') &&
                       TailLength(line.substr(space + 1, end - space)) <= ShortTail;
    if (!joins) {
        out += line;
        return;
    }
    out += line.substr(0, space);
    out += "\xC2\xA0";
    out += line.substr(space + 1);
}
} // namespace

std::string FiguresKeepUnits(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (size_t i = 0; i < text.size(); ++i) {
        const bool afterDigit = i > 0 && IsDigit(text[i - 1]);
        const bool beforeWord =
            i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) > ' ' && !IsDigit(text[i + 1]);
        if (text[i] == ' ' && afterDigit && beforeWord) {
            out += "\xC2\xA0";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ShortTailsKeepTheirWord(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    size_t start = 0;
    while (true) {
        const size_t newline = text.find('\n', start);
        KeepTail(text.substr(start, newline - start), out);
        if (newline == std::string_view::npos)
            break;
        out += '\n';
        start = newline + 1;
    }
    return out;
}

std::string KeepTogether(std::string_view text) {
    return ShortTailsKeepTheirWord(FiguresKeepUnits(text));
}

} // namespace Taluma::Core::Texts
