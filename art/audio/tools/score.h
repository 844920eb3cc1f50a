// A music score as text: a tempo, whether it loops, and parts of notes for one instrument each.
//
//   tempo 120            beats per minute
//   loop yes             a seamless loop (else it ends and rings out for `tail` seconds)
//   tail 3
//   part cello program 42 volume 100 pan 40 reverb 60
//     v90 d2:2 a2:1 r:1 | d3+f3+a3:4 { e3:0.5 f3:0.5 }3 c3'
//
// A note is a name, a sharp (#) or flat (b), an octave and ":" with its length in beats (left
// out: the previous length); "+" joins a chord, "r" rests, "vNN" sets the velocity, a trailing
// "'" plays it short, "{ ... }N" repeats, "|" is a bar line for the reader.
#pragma once

#include <string>
#include <vector>

namespace Taluma::Art::Audio {

struct ScoreNote {
    double Beat = 0;   // start
    double Length = 0; // sounding length in beats
    int Pitch = 60;    // MIDI note number
    int Velocity = 80;
};

struct ScorePart {
    std::string Name;
    int Program = 0;
    int Volume = 100;
    int Pan = 64;
    int Reverb = 40;
    double Beats = 0; // written length
    std::vector<ScoreNote> Notes;
};

struct Score {
    double Tempo = 90;
    bool Loop = false;
    double Tail = 2;
    std::vector<ScorePart> Parts;

    double Beats() const;   // the longest part
    double Seconds() const; // of Beats()
};

// Throws std::runtime_error with the line number on a malformed score.
Score ParseScore(const std::string& text);

} // namespace Taluma::Art::Audio
