// The score language: pitches, lengths carried over, chords, repeats, and the mistakes it refuses.
#include <gtest/gtest.h>
#include <stdexcept>

#include "art/audio/tools/score.h"

namespace {

using Taluma::Art::Audio::ParseScore;

TEST(Score, ReadsPitchesLengthsChordsAndRepeats) {
    const auto score = ParseScore("tempo 120\n"
                                  "part a program 42 volume 90\n"
                                  "  v70 c4:2 a4 | r:1 d3+f#3+a3:0.5' # a comment\n"
                                  "  { bb2:0.25 }3\n");
    EXPECT_EQ(score.Tempo, 120);
    ASSERT_EQ(score.Parts.size(), 1u);
    const auto& part = score.Parts[0];
    EXPECT_EQ(part.Program, 42);
    EXPECT_EQ(part.Volume, 90);
    ASSERT_EQ(part.Notes.size(), 8u);
    EXPECT_EQ(part.Notes[0].Pitch, 60);
    EXPECT_EQ(part.Notes[0].Velocity, 70);
    EXPECT_EQ(part.Notes[1].Pitch, 69);
    EXPECT_EQ(part.Notes[1].Beat, 2); // the length carries over
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(part.Notes[i].Beat, 5) << "a chord starts together";
    EXPECT_EQ(part.Notes[3].Pitch, 54);
    EXPECT_LT(part.Notes[2].Length, 0.25); // played short
    EXPECT_EQ(part.Notes[5].Pitch, 46);
    EXPECT_EQ(part.Notes[7].Beat, 6);
    EXPECT_EQ(part.Beats, 6.25);
    EXPECT_EQ(score.Seconds(), 6.25 * 0.5);
}

TEST(Score, RefusesMalformedScores) {
    const char* bad[] = {
        "c4:1\n",                                   // notes before a part
        "part a\n h4:1\n",                          // no such note
        "part a\n c:1\n",                           // no octave
        "part a\n { c4:1\n",                        // an open repeat
        "part a\n c4:1 }2\n",                       // a stray close
        "part a volume\n c4:1\n",                   // a field without a value
        "loop yes\npart a\n c4:4\npart b\n c4:2\n", // a loop with parts of two lengths
        "",                                         // nothing at all
    };
    for (const char* text : bad)
        EXPECT_THROW(ParseScore(text), std::runtime_error) << text;
}

} // namespace
