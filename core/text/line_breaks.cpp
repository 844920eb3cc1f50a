// Where shown text may not break.
#include "core/text/line_breaks.h"

namespace Taluma::Core::Texts {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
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

} // namespace Taluma::Core::Texts
