// The score reader: directives per line, notes as tokens with repeats expanded in place.
#include "art/audio/tools/score.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace Taluma::Art::Audio {

namespace {

// A score's text is read in two passes. ParseScore goes line by line, applies settings at once and
// sets note words aside as tokens under the part declared last; when the text has ended, ReadNotes
// takes each part in turn, has Expand unroll the repeats and walks the flat list with a running
// beat. Tokens carry their line number so that a complaint from the second pass can still name the
// place. Beats and Seconds are worked out from the part lengths this walk leaves behind.
struct Token {
    std::string Text;
    int Line;
};

[[noreturn]] void Fail(int line, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// Semitones are counted from c, with twelve to the octave and c4 at 60, so a4 is 9 + 5 * 12 = 69.
// The first letter is the note and any b after it a flat: "bb3" is 11 - 1 + 48 = 58.
int Pitch(const std::string& name, int line) {
    static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    if (name.empty() || name[0] < 'a' || name[0] > 'g')
        Fail(line, "bad note " + name);
    int pitch = Steps[name[0] - 'a'];
    std::size_t at = 1;
    while (at < name.size() && (name[at] == '#' || name[at] == 'b'))
        pitch += name[at++] == '#' ? 1 : -1;
    if (at >= name.size())
        Fail(line, "note without octave " + name);
    const int octave = std::stoi(name.substr(at));
    return pitch + (octave + 1) * 12;
}

// Expands "{ ... }N" and returns the flat list.
std::vector<Token> Expand(const std::vector<Token>& tokens, std::size_t& at, bool nested) {
    std::vector<Token> out;
    while (at < tokens.size()) {
        const Token& t = tokens[at++];
        if (t.Text == "{") {
            auto inner = Expand(tokens, at, true);
            // The inner call returns just past its closing brace, so that token is one back. "}3"
            // repeats three times, a bare "}" once.
            const Token& close = tokens[at - 1];
            const int times = close.Text.size() > 1 ? std::stoi(close.Text.substr(1)) : 1;
            for (int i = 0; i < times; ++i)
                out.insert(out.end(), inner.begin(), inner.end());
        } else if (t.Text[0] == '}') {
            if (!nested)
                Fail(t.Line, "} without {");
            return out;
        } else {
            out.push_back(t);
        }
    }
    if (nested)
        Fail(tokens.empty() ? 0 : tokens.back().Line, "{ without }");
    return out;
}

// Length and velocity carry over from one token to the next, through repeats too. "{ c4 d4:0.5 }2"
// steps by 1, 0.5, 0.5 and 0.5 and ends at beat 2.5, because the second c4 takes the length d4
// left. Each part starts afresh at length 1 and velocity 80.
void ReadNotes(ScorePart& part, const std::vector<Token>& raw) {
    std::size_t at = 0;
    const auto tokens = Expand(raw, at, false);
    double beat = 0, length = 1;
    int velocity = 80;
    for (const Token& t : tokens) {
        std::string text = t.Text;
        if (text == "|")
            continue;
        if (text[0] == 'v' && text.size() > 1 && std::isdigit(static_cast<unsigned char>(text[1]))) {
            velocity = std::clamp(std::stoi(text.substr(1)), 1, 127);
            continue;
        }
        bool shortNote = false;
        if (text.back() == '\'') {
            shortNote = true;
            text.pop_back();
        }
        const auto colon = text.find(':');
        if (colon != std::string::npos) {
            length = std::stod(text.substr(colon + 1));
            if (length <= 0)
                Fail(t.Line, "length must be positive");
            text = text.substr(0, colon);
        }
        if (text != "r") {
            std::stringstream chord(text);
            std::string name;
            while (std::getline(chord, name, '+')) {
                // The notes of a chord share one beat. Each sounds for less than its step, 0.95 of
                // it or 0.4 when marked short, while the beat below moves on by the full length.
                part.Notes.push_back(
                    {beat, length * (shortNote ? 0.4 : 0.95), Pitch(name, t.Line), velocity});
            }
        }
        beat += length;
    }
    part.Beats = beat;
}

} // namespace

double Score::Beats() const {
    double beats = 0;
    for (const auto& p : Parts)
        beats = std::max(beats, p.Beats);
    return beats;
}

// 16 beats at tempo 120 last 8 seconds; Tail is not counted in.
double Score::Seconds() const {
    return Beats() * 60.0 / Tempo;
}

Score ParseScore(const std::string& text) {
    Score score;
    std::vector<std::vector<Token>> notes;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // A # opens a comment at the start of a line or after a space, so the sharp in "c#4"
        // survives.
        line = line.substr(0, line.find('#') == 0 ? 0 : line.find(" #"));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word))
            continue;
        if (word == "tempo") {
            // A word that is no number leaves 0 in Tempo, so the check below refuses it as well.
            words >> score.Tempo;
            if (score.Tempo <= 0)
                Fail(number, "tempo must be positive");
        } else if (word == "loop") {
            words >> word;
            score.Loop = word == "yes";
        } else if (word == "tail") {
            words >> score.Tail;
        } else if (word == "part") {
            ScorePart part;
            words >> part.Name;
            std::string field;
            while (words >> field) {
                int value = 0;
                if (!(words >> value))
                    Fail(number, "part field without a value");
                if (field == "program")
                    part.Program = value;
                else if (field == "volume")
                    part.Volume = value;
                else if (field == "pan")
                    part.Pan = value;
                else if (field == "reverb")
                    part.Reverb = value;
                else
                    Fail(number, "unknown part field " + field);
            }
            score.Parts.push_back(part);
            // Keeps notes in step with Parts, index for index. Gathering a part's words over all
            // its lines lets a repeat open on one line and close on another.
            notes.emplace_back();
        } else {
            if (score.Parts.empty())
                Fail(number, "notes before the first part");
            do {
                notes.back().push_back({word, number});
            } while (words >> word);
        }
    }
    if (score.Parts.empty())
        throw std::runtime_error("a score needs a part");
    if (score.Parts.size() > 15)
        throw std::runtime_error("at most 15 parts");
    for (std::size_t i = 0; i < score.Parts.size(); ++i)
        ReadNotes(score.Parts[i], notes[i]);
    if (score.Loop) {
        for (const auto& p : score.Parts) {
            // Beats() gives the longest part, so the part named is the first one shorter than
            // that.
            if (p.Beats != score.Beats()) {
                throw std::runtime_error("a loop's parts must be equally long; " + p.Name + " is not");
            }
        }
    }
    return score;
}

} // namespace Taluma::Art::Audio
