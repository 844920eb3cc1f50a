// A small C++ tokenizer: enough to tell comments, string literals and call arguments apart.
#include "tests/core/text/source_scan.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/text/loc.h"
#include "core/text/utf8.h"

namespace Taluma::Core::Texts::Check {
namespace {

// Kind names both the enum and the member. Token::Kind::Word still compiles because a name before
// :: is looked up only among types and namespaces, while tok.Kind reads the member.
struct Token {
    enum class Kind { Word, Literal, Punct } Kind;
    std::string Text; // the decoded value for a literal
    int Line;
};

// Where char is signed, the bytes of a Polish letter are negative, and std::isalnum is undefined
// for such values without the cast.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Decodes the body of an ordinary literal, escapes included.
std::string Decode(std::string_view body) {
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (body[i] != '\\' || i + 1 >= body.size()) {
            out += body[i];
            continue;
        }
        const char e = body[++i];
        switch (e) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7': {
            int v = 0;
            int n = 0;
            // Reads at most three octal digits, the first being e itself: \101 goes 1, 8, 65 and
            // gives A. A fourth digit stays ordinary text.
            while (n < 3 && i < body.size() && body[i] >= '0' && body[i] <= '7') {
                v = v * 8 + (body[i++] - '0');
                ++n;
            }
            // The loop ends one past the last digit, and the for loop steps forward again, so
            // without this a character would be lost.
            --i;
            out += static_cast<char>(v);
            break;
        }
        case 'x': {
            int v = 0;
            // Hex digits have no upper count. This loop looks one ahead and leaves i on the last
            // digit, so it needs no step back.
            while (i + 1 < body.size() && std::isxdigit(static_cast<unsigned char>(body[i + 1])))
                v = v * 16 + std::stoi(std::string(1, body[++i]), nullptr, 16);
            out += static_cast<char>(v);
            break;
        }
        case 'u':
        case 'U': {
            const size_t n = e == 'u' ? 4 : 8;
            Utf8::Append(out,
                         static_cast<char32_t>(std::stoul(std::string(body.substr(i + 1, n)), nullptr, 16)));
            i += n;
            break;
        }
        default:
            out += e;
            break;
        }
    }
    return out;
}

// Comments and preprocessor lines leave no token, so a call written in a comment can never match.
// Each branch must move i forward, or the loop would not end.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    int line = 1;
    size_t i = 0;
    // Counts the line ends in a stretch that is skipped in one jump, such as a block comment or a
    // raw literal.
    const auto count = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < s.size(); ++k)
            if (s[k] == '\n')
                ++line;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (s.substr(i, 2) == "//") {
            while (i < s.size() && s[i] != '\n')
                ++i;
        } else if (s.substr(i, 2) == "/*") {
            const size_t end = s.find("*/", i + 2);
            // An unclosed comment runs to the end of the source.
            const size_t stop = end == std::string_view::npos ? s.size() : end + 2;
            count(i, stop);
            i = stop;
        } else if (IsWordChar(c)) {
            size_t j = i;
            while (j < s.size() && IsWordChar(s[j]))
                ++j;
            const std::string_view word = s.substr(i, j - i);
            const bool prefix = word == "u8" || word == "L" || word == "u" || word == "U" || word == "R" ||
                                word == "u8R" || word == "LR" || word == "uR" || word == "UR";
            if (prefix && j < s.size() && (s[j] == '"' || s[j] == '\'')) {
                // Drops the prefix. An ordinary literal is then read by the quote branch on the
                // next round; left in, the prefix would be a word of its own and the argument
                // would no longer be literals only.
                i = j;
                if (word.back() == 'R' && s[j] == '"') {
                    // R"delim( ... )delim"
                    const size_t open = s.find('(', j);
                    // The closing mark includes the delimiter, so in the fixture of the tests a
                    // plain )" inside R"src( does not end the text.
                    const std::string close = ")" + std::string(s.substr(j + 1, open - j - 1)) + "\"";
                    const size_t end = s.find(close, open);
                    const size_t stop = end == std::string_view::npos ? s.size() : end;
                    tokens.push_back(
                        {Token::Kind::Literal, std::string(s.substr(open + 1, stop - open - 1)), line});
                    // Runs after the token is stored, so the token keeps the line where the
                    // literal opens.
                    count(j, stop);
                    i = stop + close.size();
                }
                continue;
            }
            // Digit separators and suffixes stay inside the number.
            if (std::isdigit(static_cast<unsigned char>(c)))
                while (j < s.size() && (IsWordChar(s[j]) || s[j] == '\'' || s[j] == '.'))
                    ++j;
            tokens.push_back({Token::Kind::Word, std::string(s.substr(i, j - i)), line});
            i = j;
        } else if (c == '"' || c == '\'') {
            size_t j = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal.
            while (j < s.size() && s[j] != c && s[j] != '\n')
                j += s[j] == '\\' ? 2 : 1;
            // A character literal becomes a fixed word. Kept as punctuation, a ',' or '(' among
            // the arguments would upset the splitting in Arguments.
            if (c == '"')
                tokens.push_back({Token::Kind::Literal, Decode(s.substr(i + 1, j - i - 1)), line});
            else
                tokens.push_back({Token::Kind::Word, "'c'", line});
            i = j + 1;
        } else if (c == '#' && (tokens.empty() || tokens.back().Line != line)) {
            // A preprocessor line: an #include's <...> or "..." is no text to look up.
            while (i < s.size() && s[i] != '\n') {
                // A backslash before the line end continues the directive: the line is counted and
                // the skipping goes on.
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
        } else if (s.substr(i, 2) == "::") {
            // Kept as one token, so that a single : can only be a colon of its own, which
            // FindChoices relies on.
            tokens.push_back({Token::Kind::Punct, "::", line});
            i += 2;
        } else {
            tokens.push_back({Token::Kind::Punct, std::string(1, c), line});
            ++i;
        }
    }
    return tokens;
}

// One call argument: its text when it is nothing but (adjacent) string literals, and the
// two literals of a `cond ? "a" : "b"` choice.
struct Argument {
    bool IsLiteral = false;
    // Valid only when IsLiteral is set. For "a" + x, LiteralRun has already put the a here before
    // it meets the plus and fails.
    std::string Text;
    std::vector<std::string> Choices;
};

// The literal run of tokens [from, to), if it is one.
bool LiteralRun(const std::vector<const Token*>& run, size_t from, size_t to, std::string& text) {
    if (from >= to)
        return false;
    text.clear();
    for (size_t k = from; k < to; ++k) {
        if (run[k]->Kind != Token::Kind::Literal)
            return false;
        // Adjacent literals join with nothing between them, as the language does it.
        text += run[k]->Text;
    }
    return true;
}

void FindChoices(const std::vector<const Token*>& run, Argument& a) {
    // The size of the run stands for not found.
    size_t question = run.size();
    size_t colon = run.size();
    // Only a choice at the top level of the argument counts. In Pick(x ? "a" : "b") the question
    // mark is at depth 1, and those strings go to Pick, not to Loc.
    int depth = 0;
    for (size_t k = 0; k < run.size(); ++k) {
        const std::string& s = run[k]->Text;
        if (run[k]->Kind != Token::Kind::Punct)
            continue;
        if (s == "(" || s == "[" || s == "{")
            ++depth;
        else if (s == ")" || s == "]" || s == "}")
            --depth;
        else if (depth == 0 && s == "?" && question == run.size())
            question = k;
        else if (depth == 0 && s == ":" && question < run.size())
            colon = k;
    }
    std::string first;
    std::string second;
    // Both sides must be literals only. In a chained choice the first ? pairs with the last colon,
    // so the part between holds other tokens and no choice is recorded.
    if (colon < run.size() && LiteralRun(run, question + 1, colon, first) &&
        LiteralRun(run, colon + 1, run.size(), second))
        a.Choices = {first, second};
}

// The arguments of the call whose '(' is at `open`, split at top-level commas.
std::vector<Argument> Arguments(const std::vector<Token>& t, size_t open) {
    std::vector<Argument> args;
    // Points into t and is used only while this call runs; Argument keeps copies of the texts.
    std::vector<const Token*> current;
    int depth = 0;
    const auto finish = [&] {
        Argument a;
        a.IsLiteral = LiteralRun(current, 0, current.size(), a.Text);
        if (!a.IsLiteral)
            FindChoices(current, a);
        args.push_back(std::move(a));
        current.clear();
    };
    for (size_t i = open + 1; i < t.size(); ++i) {
        const Token& tok = t[i];
        if (tok.Kind == Token::Kind::Punct) {
            const char c = tok.Text[0];
            if (c == '(' || c == '[' || c == '{')
                ++depth;
            if (c == ')' || c == ']' || c == '}') {
                // A closing bracket at depth 0 is the call's own. An empty pair gives no argument
                // at all, so the count is 0 and not 1.
                if (depth == 0) {
                    if (!current.empty() || !args.empty())
                        finish();
                    return args;
                }
                --depth;
            }
            // Commas inside inner brackets do not split: F("{0}", Max(a, b)) has two arguments.
            if (c == ',' && depth == 0) {
                finish();
                continue;
            }
        }
        current.push_back(&tok);
    }
    // The source ended before the call closed: the finished arguments are returned and the open
    // one is dropped.
    return args;
}

// Writes a line end as \n, so each message stays on one line.
std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

} // namespace

std::vector<Fault> MissingRows(std::string_view source, std::string_view file,
                               const std::unordered_set<std::string>& keys) {
    std::vector<Fault> faults;
    // The plain texts that have some context row, for a context that is not a literal.
    std::unordered_set<std::string> contextual;
    // Cuts at the first bar: quest|Zmień leaves Zmień.
    for (const std::string& k : keys)
        if (const size_t bar = k.find('|'); bar != std::string::npos)
            contextual.insert(k.substr(bar + 1));

    // Tries the plain row first, then the row under a literal context. A context known only at run
    // time cannot be checked, so a row for the text under some context is enough. Empty texts need
    // no row, as Loc returns them unchanged.
    const auto need = [&](const Token& at, const std::string& text, const Argument* context) {
        if (text.empty() || keys.count(text))
            return;
        if (context && context->IsLiteral && keys.count(context->Text + "|" + text))
            return;
        if (context && !context->IsLiteral && contextual.count(text))
            return;
        faults.push_back({std::string(file) + ":" + std::to_string(at.Line), "no row for " + Quote(text)});
    };

    const std::vector<Token> t = Tokenize(source);
    // Looks for four tokens in a row: Loc, ::, a name and an opening bracket. Qualifiers before
    // Loc make no difference, and since i moves by one token, a call nested in the arguments of
    // another is found too.
    for (size_t i = 0; i + 3 < t.size(); ++i) {
        if (t[i].Text != "Loc" || t[i].Kind != Token::Kind::Word || t[i + 1].Text != "::")
            continue;
        const std::string& name = t[i + 2].Text;
        if (t[i + 3].Text != "(")
            continue;
        const std::vector<Argument> a = Arguments(t, i + 3);
        // Faults carry the line of the method name, even when the literal stands on a later line.
        const Token& at = t[i + 2];
        // Each literal (or each side of a literal choice) of argument k.
        const auto check = [&](size_t k, const Argument* context) {
            // Covers F and FC, which are let through with any number of arguments.
            if (k >= a.size())
                return;
            if (a[k].IsLiteral)
                need(at, a[k].Text, context);
            for (const std::string& choice : a[k].Choices)
                need(at, choice, context);
        };
        // For T the count decides what the first argument is: alone it is the text, with a second
        // one it is the context. F and FC have values after the text, so their count says nothing.
        if ((name == "T" && a.size() == 1) || name == "F") {
            check(0, nullptr);
        } else if ((name == "T" && a.size() == 2) || name == "FC") {
            check(1, &a[0]);
        } else if ((name == "Plural" || name == "Count") && a.size() == 4) {
            check(1, nullptr);
            check(3, nullptr);
        }
    }
    return faults;
}

std::vector<Fault> PlaceholderMismatches() {
    // Matches an index with an optional width and format, such as {0}, {1,-3} or {0:0.0}. Static,
    // so the pattern is compiled once.
    static const std::regex placeholder(R"(\{\d+(,-?\d+)?(:[^{}]*)?\})");
    const auto of = [](std::string_view s) {
        // Braces doubled for a literal brace are not placeholders.
        std::string text(s);
        for (size_t p; (p = text.find("{{")) != std::string::npos;)
            text.replace(p, 2, "  ");
        // A set, so order and repeats do not matter: {0} z {1} agrees with {1} of {0}. Width and
        // format are part of the text compared, so {0:0.0} and {0} differ.
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    std::vector<Fault> faults;
    for (const auto& [pl, en] : Loc::EnglishPairs())
        if (of(pl) != of(en))
            faults.push_back({"English table", "placeholders differ: " + Quote(pl) + " → " + Quote(en)});
    return faults;
}

std::vector<std::filesystem::path> Sources(const std::filesystem::path& root,
                                           const std::vector<std::string>& folders) {
    std::vector<std::filesystem::path> files;
    for (const std::string& folder : folders) {
        const auto dir = root / folder;
        // Without this check the directory iterator would throw on a folder that does not exist.
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path());
        }
    }
    // Directories are walked in no specified order; sorting makes reports come out the same on
    // each run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace Taluma::Core::Texts::Check
