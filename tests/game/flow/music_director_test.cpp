// The music director over a real player on a hand-driven mixer: the piece, its level, the
// muffling and the stings that each scene of the game asks for.
#include <gtest/gtest.h>

#include "game/flow/music_director.h"
#include "tests/game/audio/audio_fixture.h"

namespace Taluma::Game::Flow {
namespace {

using Audio::Clip;
using Audio::Music;
using Tests::Audio::Flat;

// Scene points at the State beside it, so a test changes either one directly and the director sees
// it on the next frame. That pointer and the captured this tie the rig to its address, so it must
// not be copied or moved.
struct DirectorRig : Tests::Audio::Rig {
    std::map<std::string, Clip> Clips;
    // Clips are looked up when the player asks, not when it is built, so a test may still add
    // stings after constructing the rig. A key that is not in the map gives null, which is what
    // drives the fallbacks.
    Music Player{Mixer,
                 [this](const std::string& key) {
                     const auto it = Clips.find(key);
                     return it == Clips.end() ? nullptr : it->second;
                 },
                 [this] { return Now; }, 3};
    MusicDirector Director{Player};
    Hud::HudState State;
    MusicScene Scene;

    explicit DirectorRig(const std::vector<std::string>& keys) {
        // Every piece has the same level and lasts 60 s, longer than these tests play, so a change
        // in the measured loudness comes from the music's gain and not from the clip.
        for (const auto& k : keys)
            Clips[k] = Flat(0.5f, 60);
        Scene.HasGame = true;
        Scene.State = &State;
    }
    // Frames of 0.01 s, rendered.
    void Play(double seconds) {
        // The director goes first, so what it asks for in a frame is taken up by the player's
        // update in that same frame. This is why a single Frame is enough to see a new piece.
        Run(seconds, 0.01, [this](double dt) {
            Director.Update(Scene);
            Player.Update(dt);
        });
    }
    void Frame() { Play(0.01); }
    // Seconds of the next span during which the music is ducked under a sting.
    double Ducked(double seconds) {
        // Adds up the frames in which the duck factor is below one half, so the result is exact to
        // about 0.01 s. It advances the rig just as Play does.
        double under = 0;
        Run(seconds, 0.01, [&](double dt) {
            Director.Update(Scene);
            Player.Update(dt);
            under += Player.Duck() < 0.5f ? dt : 0;
        });
        return under;
    }
    // The length rendered so far, used as the origin for the windows passed to Rms.
    double Seconds() const { return static_cast<double>(Out.size()) / Engine::Audio::Mixer::Rate; }
    std::string Playing() const { return Player.Playing().value_or("none"); }
};

// The conditions pile up, which shows their precedence: the gate wins over the map, a shown fight
// over the city tab that is still selected, and the rift over stage 40's boss piece.
TEST(MusicDirectorTest, EachSceneAsksForItsPiece) {
    DirectorRig rig({"theme", "map", "fight", "boss", "rift", "city"});
    rig.Scene.HasGame = false;
    rig.Frame();
    EXPECT_EQ(rig.Playing(), "theme");
    rig.Scene.HasGame = true;
    rig.Scene.GateVisible = true;
    rig.Frame();
    EXPECT_EQ(rig.Playing(), "theme");
    rig.Scene.GateVisible = false;
    rig.Frame();
    EXPECT_EQ(rig.Playing(), "map");
    rig.Scene.Tab = Shell::ShellTab::City;
    rig.Frame();
    EXPECT_EQ(rig.Playing(), "city");
    rig.Scene.ShowingCombat = true;
    rig.Scene.Stage = 7;
    rig.Frame();
    EXPECT_EQ(rig.Playing(), "fight");
    rig.Scene.Stage = 40;
    rig.Frame();
    EXPECT_EQ(rig.Playing(), "boss");
    rig.State.Rift = std::make_shared<Hud::HudRift>();
    rig.Frame();
    EXPECT_EQ(rig.Playing(), "rift");
}

TEST(MusicDirectorTest, MissingPiecesFallBackWithoutAChangeOfPiece) {
    DirectorRig rig({"theme", "map", "fight"});
    rig.Frame();
    // With no city piece the map goes on, and further down both the boss and the rift fall back to
    // the fight.
    rig.Scene.Tab = Shell::ShellTab::City;
    rig.Frame();
    EXPECT_EQ(rig.Playing(), "map");
    rig.Scene.ShowingCombat = true;
    rig.Scene.Stage = 20;
    rig.State.Rift = std::make_shared<Hud::HudRift>();
    rig.Frame();
    EXPECT_EQ(rig.Playing(), "fight");
    EXPECT_TRUE(MusicDirector::IsBoss(20));
    EXPECT_TRUE(MusicDirector::IsBoss(120));
    EXPECT_FALSE(MusicDirector::IsBoss(19));
    // Zero is divisible by 20 as well, yet it is not a boss stage.
    EXPECT_FALSE(MusicDirector::IsBoss(0));
}

TEST(MusicDirectorTest, TheBriefingKeepsTheShellPieceOrHoldsAFightPieceAtHalf) {
    DirectorRig rig({"theme", "map", "city", "fight"});
    rig.Scene.Tab = Shell::ShellTab::City;
    rig.Frame();
    // The briefing is set in the same step as the fight, so the director never sees the fight
    // without it and the city piece stays.
    rig.Scene.ShowingCombat = true;
    rig.State.Intro = std::make_shared<Hud::HudIntro>();
    rig.Play(0.5);
    EXPECT_EQ(rig.Playing(), "city");
    // The fight's piece, still playing when the next briefing opens, is only held lower.
    rig.State.Intro.reset();
    // Two seconds let the change of piece settle, so that the last half second measures the full
    // level.
    rig.Play(2);
    EXPECT_EQ(rig.Playing(), "fight");
    const double t = rig.Seconds();
    const double full = rig.Rms(t - 0.5, t);
    rig.State.Intro = std::make_shared<Hud::HudIntro>();
    rig.Play(1);
    EXPECT_EQ(rig.Playing(), "fight");
    // The window skips the first half second after the briefing opens, while the level is still
    // moving. Dividing by the full level leaves only the briefing's factor.
    EXPECT_NEAR(rig.Rms(t + 0.5, t + 1) / full, MusicDirector::UnderEntry, 0.02);
}

TEST(MusicDirectorTest, ThePausePanelHoldsTheFightAt40PercentMuffledAndClosingItOpensUp) {
    DirectorRig rig({"theme", "map", "fight"});
    rig.Scene.ShowingCombat = true;
    rig.Play(2);
    const double t = rig.Seconds();
    const double full = rig.Rms(t - 0.5, t);
    rig.Scene.Paused = true;
    rig.Play(1);
    EXPECT_EQ(rig.Player.Cutoff(), Music::MuffledHz);
    rig.Scene.Paused = false;
    rig.Play(1);
    EXPECT_EQ(rig.Player.Cutoff(), Music::OpenHz);
    // The pause fills t to t + 1 and the reopened fight t + 1 to t + 2, so this window is the last
    // half second, after the level has come back.
    EXPECT_NEAR(rig.Rms(t + 1.5, t + 2) / full, 1, 0.02);
}

TEST(MusicDirectorTest, AResultStingsOnceAndTheBossWinHasItsOwn) {
    struct Case {
        int Stage;
        bool Rift;
        bool Won;
        double Length; // of the sting expected: win 1 s, lose 2 s, win_boss 3 s
    };
    // Each sting has its own length, so the ducked time tells which one played. Stage 20 gives the
    // boss sting only when won outside the rift; a win in a rift run gets the plain one, and a
    // loss the losing one.
    for (const Case c : {Case{20, false, true, 3}, Case{19, false, true, 1}, Case{20, true, true, 1},
                         Case{20, false, false, 2}}) {
        DirectorRig rig({"theme", "map", "fight"});
        rig.Clips["win"] = Flat(0.5f, 1);
        rig.Clips["lose"] = Flat(0.5f, 2);
        rig.Clips["win_boss"] = Flat(0.5f, 3);
        rig.Scene.ShowingCombat = true;
        rig.Scene.Stage = c.Stage;
        rig.Scene.RiftRun = c.Rift;
        EXPECT_EQ(rig.Ducked(1), 0);
        // The ducked time expected is the sting's length plus 0.4 s minus 0.2 s: for the boss win,
        // 3.2 s within the 5 s listened to.
        rig.State.Result = std::make_shared<Hud::HudResult>();
        rig.State.Result->Won = c.Won;
        // Ducked from about 0.2 s in until about 0.4 s after the sting's end, then never again.
        EXPECT_NEAR(rig.Ducked(c.Length + 2), c.Length + 0.2, 0.1) << c.Stage << c.Rift << c.Won;
        EXPECT_EQ(rig.Ducked(5), 0);
        // A new result panel stings again.
        rig.State.Result.reset();
        // One frame without a result lets the director see the first panel go; otherwise the
        // second would look like the same one.
        rig.Frame();
        rig.State.Result = std::make_shared<Hud::HudResult>();
        EXPECT_GT(rig.Ducked(1), 0.5);
    }
    // Without a boss piece the boss win falls back to the plain one.
    DirectorRig rig({"theme", "map", "fight", "win"});
    rig.Scene.ShowingCombat = true;
    rig.Scene.Stage = 20;
    rig.Play(1);
    rig.State.Result = std::make_shared<Hud::HudResult>();
    rig.State.Result->Won = true;
    // The plain sting here is a 60 s clip, so the ducking lasts to the end of the second: about
    // 0.8 s of it.
    EXPECT_GT(rig.Ducked(1), 0.5);
}

} // namespace
} // namespace Taluma::Game::Flow
