// The no-break spaces after one-letter words.
#include "game/kit/polish_text.h"

#include "core/text/loc.h"

namespace Taluma::Game::Kit {

namespace {
constexpr std::string_view Nbsp = "\xC2\xA0";

// The one-letter words are ASCII, so bytes serve; the characters that start a word are
// checked by their last byte and what precedes it.
bool StartsWordAfter(const std::string& t, size_t end) {
    // end: index one past the character before the word.
    const char c = t[end - 1];
    if (c == '\n' || c == ' ' || c == '"' || c == '(' || c == '>') {
        return true;
    }
    auto endsWith = [&](std::string_view s) {
        return end >= s.size() && t.compare(end - s.size(), s.size(), s) == 0;
    };
    return endsWith(Nbsp) || endsWith("\xC2\xAB") || endsWith("\xE2\x80\x9E");
}
} // namespace

const std::shared_ptr<const PolishText>& PolishText::Instance() {
    static const std::shared_ptr<const PolishText> instance = std::make_shared<PolishText>();
    return instance;
}

std::string PolishText::PreprocessText(const std::string& text) {
    if (Core::Texts::Loc::English() || text.empty() || text.find(' ') == std::string::npos) {
        return text;
    }
    std::string out;
    bool changed = false;
    bool inTag = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        }
        bool replace = false;
        if (c == ' ' && i >= 1 && !inTag && i + 1 < text.size() && text[i + 1] != ' ' &&
            OneLetterWords.find(text[i - 1]) != std::string_view::npos) {
            replace = i - 1 == 0 || StartsWordAfter(text, i - 1);
        }
        if (replace) {
            if (!changed) {
                out.assign(text, 0, i);
                changed = true;
            }
            out += Nbsp;
        } else if (changed) {
            out += c;
        }
    }
    return changed ? out : text;
}

} // namespace Taluma::Game::Kit
