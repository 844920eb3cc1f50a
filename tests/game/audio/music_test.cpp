// The music player measured on the mixer's output and its voices: changes of piece, resuming,
// stings and ducking, holding and muffling, and the calm rounds with their rests.
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "game/audio/music.h"
#include "tests/game/audio/audio_fixture.h"

namespace {

using namespace Taluma::Game::Audio;
using Taluma::Tests::Audio::Flat;
using Taluma::Tests::Audio::Rig;
using Taluma::Tests::Audio::Tone;

// Player is declared after the maps its loader uses and takes the base's mixer, so all of them are
// ready when it is built. Both lambdas capture this: a rig must stay where it was made, neither
// copied nor moved.
struct MusicRig : Rig {
    std::map<std::string, Clip> Clips;
    std::map<std::string, int> Loads;
    Music Player{Mixer,
                 [this](const std::string& key) {
                     // Counts failed lookups too, so a test can see that a missing key is asked
                     // for only once.
                     ++Loads[key];
                     const auto it = Clips.find(key);
                     return it == Clips.end() ? nullptr : it->second;
                 },
                 [this] { return Now; }, 9};
    void Play(double seconds, double dt = 0.01) {
        Run(seconds, dt, [this](double step) { Player.Update(step); });
    }
    // Steps without rendering: the mixer moves its voices on as it does with no device.
    void Skip(double seconds, double dt = 0.05) {
        // Nothing is added to Out here, so the times given to Rms count only what Play rendered.
        const int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i) {
            Now += dt;
            Player.Update(dt);
            Mixer.Update(dt);
        }
    }
};

TEST(Music, AskingAgainChangesNothingAndClipsLoadOnceWhenWanted) {
    MusicRig rig;
    rig.Clips["map"] = Flat(0.2f, 30);
    EXPECT_FALSE(rig.Player.Playing());
    EXPECT_TRUE(rig.Loads.empty()); // nothing is loaded at start
    rig.Player.Want("map", 2, true);
    rig.Play(0.5);
    const auto voice = rig.Player.VoiceOf(rig.Player.Current());
    rig.Player.Want("map", 0.1, false);
    rig.Play(0.1);
    EXPECT_EQ(rig.Player.VoiceOf(rig.Player.Current()).Generation, voice.Generation);
    EXPECT_EQ(rig.Player.Current(), 1);
    rig.Player.Want("nothing");
    rig.Player.Want("map");
    rig.Player.Want("nothing");
    EXPECT_EQ(rig.Loads["map"], 1);
    EXPECT_EQ(rig.Loads["nothing"], 1);
}

TEST(Music, AMissingPieceFadesTheOldOneToSilence) {
    MusicRig rig;
    rig.Clips["map"] = Flat(0.2f, 30);
    rig.Player.Want("map", 0.05);
    rig.Play(0.5);
    EXPECT_NEAR(rig.Rms(0.3, 0.5), 0.2 * 0.6 * 0.5, 1e-3);
    rig.Player.Want("city", 1);
    // The fade begins at 0.5 s and lasts 1 s, so from 1.6 s on only silence may be left. Playing
    // names the wanted piece even though it has no clip.
    rig.Play(1.5);
    EXPECT_LT(rig.Rms(1.6, 2.0), 1e-9);
    EXPECT_EQ(rig.Player.Playing(), "city");
    EXPECT_FALSE(rig.Mixer.Playing(rig.Player.VoiceOf(0)));
}

TEST(Music, APieceLeftLessThanTenMinutesAgoResumesWhereItWas) {
    for (const double away : {590.0, 601.0}) {
        MusicRig rig;
        rig.Clips["map"] = Flat(0.2f, 1000);
        rig.Clips["fight"] = Flat(0.1f, 10);
        rig.Player.Want("map", 2, true);
        rig.Skip(40);
        // Read before the change is asked for: the piece must resume from here, not from where its
        // fade-out ended.
        const double left = rig.Mixer.Position(rig.Player.VoiceOf(rig.Player.Current()));
        rig.Player.Want("fight", 0.6);
        rig.Skip(away);
        rig.Player.Want("map", 2, true);
        const double at = rig.Mixer.Position(rig.Player.VoiceOf(rig.Player.Current()));
        if (away < Music::Remember)
            EXPECT_NEAR(at, left, 1e-6) << away;
        else
            EXPECT_EQ(at, 0) << away;
    }
}

TEST(Music, AStingDucksTheMusicAndLetsItBack) {
    MusicRig rig;
    rig.Clips["fight"] = Flat(0.2f, 60);
    // All but silent, so that the measured level is the music's own.
    rig.Clips["win"] = std::make_shared<Taluma::Engine::Audio::AudioClip>(*Flat(1e-7f, 3));
    rig.Player.Want("fight", 0.05);
    rig.Play(1);
    const double full = rig.Rms(0.8, 1.0);
    rig.Player.Sting("win");
    rig.Play(0.3);
    EXPECT_NEAR(rig.Player.Duck(), Music::DuckUnder, 1e-4);
    EXPECT_NEAR(rig.Rms(1.29, 1.3) / full, Music::DuckUnder, 0.01);
    // The 3 s sting began at 1 s and has 2.7 s left; the further second lets the duck rise again
    // before the last 50 ms are measured.
    rig.Play(2.7 + 1.0);
    EXPECT_NEAR(rig.Player.Duck(), 1, 1e-4);
    EXPECT_NEAR(rig.Rms(4.95, 5.0) / full, 1, 0.01);
}

TEST(Music, HoldingBringsItTo40PercentAnd1200HzInAboutAThirdOfASecond) {
    // A low tone passes the muffled filter and shows the level; a high one shows the filter.
    for (const float hz : {200.0f, 6000.0f}) {
        MusicRig rig;
        rig.Clips["fight"] = Tone(hz, 60);
        rig.Player.Want("fight", 0.05);
        rig.Play(1);
        const double open = rig.Rms(0.5, 1.0);
        rig.Player.Hold(0.4f, true);
        // 34 steps of 10 ms must fall just short and the 35th arrive, which puts the change
        // between 0.34 and 0.35 s.
        rig.Play(0.34);
        EXPECT_GT(rig.Player.Cutoff(), Music::MuffledHz) << "not yet there at 0.34 s";
        rig.Play(0.01);
        EXPECT_EQ(rig.Player.Cutoff(), Music::MuffledHz);
        rig.Play(0.5);
        const double held = rig.Rms(1.5, 1.85);
        // The 200 Hz tone shows the held level alone; the 6000 Hz one must also lose nine tenths
        // to the filter, ending below 0.04 of its open level.
        if (hz < 1000)
            EXPECT_NEAR(held / open, 0.4, 0.02);
        else
            EXPECT_LT(held / open, 0.4 * 0.1);
        rig.Player.Hold(1, false);
        rig.Play(0.5);
        EXPECT_EQ(rig.Player.Cutoff(), Music::OpenHz);
        EXPECT_NEAR(rig.Rms(2.2, 2.35) / open, 1, 0.02);
    }
}

TEST(Music, TheStingIsNotMuffled) {
    MusicRig rig;
    rig.Clips["win"] = Tone(6000, 3);
    rig.Player.Want("fight"); // no clip: silence under the sting
    rig.Player.Hold(0.25f, true);
    rig.Play(0.5);
    rig.Player.Sting("win");
    rig.Play(1);
    EXPECT_EQ(rig.Player.Cutoff(), Music::MuffledHz);
    // A sine's RMS is its peak over the root of two, so this expects about 0.106. A sting held at
    // 0.25 or muffled would miss it by far more than 0.005.
    EXPECT_NEAR(rig.Rms(0.7, 1.4), 0.5 / std::sqrt(2.0) * 0.6 * 0.5, 0.005);
}

TEST(Music, ACalmPiecePlaysTwiceThenRests) {
    MusicRig rig;
    rig.Clips["map"] = Flat(0.2f, 60);
    rig.Player.Want("map", 2, true);
    // The change comes 5 s before the 60 s clip ends: at 54.9 s the first voice still leads, at
    // 55.1 s the second is about 0.1 s in.
    rig.Skip(54.9);
    EXPECT_EQ(rig.Player.Current(), 1);
    rig.Skip(0.2); // the first round's end comes into view: cross-fade into the second
    EXPECT_EQ(rig.Player.Current(), 0);
    EXPECT_NEAR(rig.Mixer.Position(rig.Player.VoiceOf(0)), 0.1, 0.06);
    // The second round began at about 55 s, so its own last 5 s start near 110 s: not yet resting
    // at 109.9 s, resting at 110.1 s.
    rig.Skip(54.8);
    EXPECT_FALSE(rig.Player.Resting());
    rig.Skip(0.2);
    ASSERT_TRUE(rig.Player.Resting());
    const double restFrom = rig.Now;
    rig.Skip(5.1);
    EXPECT_FALSE(rig.Mixer.Playing(rig.Player.VoiceOf(0))); // faded out
    double begun = 0;
    // These 100 s of steps, after the 5.1 s already spent, outlast the longest rest of 95 s. Zero
    // can mean not begun because Now starts at 10, and if no round starts the lower bound fails.
    for (int i = 0; i < 2000 && begun == 0; ++i) {
        rig.Skip(0.05);
        if (!rig.Player.Resting())
            begun = rig.Now;
    }
    EXPECT_GE(begun - restFrom, 50 - 0.1);
    EXPECT_LE(begun - restFrom, 95 + 0.1);
    EXPECT_NEAR(rig.Mixer.Position(rig.Player.VoiceOf(0)), 0, 0.06);
}

} // namespace
