// Chooses the music from what the game shows: the theme on the gate, the map or city piece in
// the shell, the fight piece in a fight, a sting once per result panel, and the level and
// muffling under the briefing, the result and the pause panel. Nothing else in the game thinks
// about music.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/audio/music.h"
#include "game/hud/hud_records.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Flow {

// What the director looks at, read from the flow once a frame.
struct MusicScene {
    // A game service exists (signed in, or offline).
    bool HasGame = false;
    bool GateVisible = false;
    bool ShowingCombat = false;
    // The presenter's view record; may be null.
    const Hud::HudState* State = nullptr;
    // The fight's pause panel is open.
    bool Paused = false;
    // The stage of the current or last briefing or fight.
    int32_t Stage = 0;
    // The current fight is the daily rift.
    bool RiftRun = false;
    Shell::ShellTab Tab = Shell::ShellTab::Map;
};

class MusicDirector {
public:
    static constexpr double FightIn = 0.6;
    static constexpr float UnderResult = 0.25f;
    static constexpr float UnderEntry = 0.5f;
    static constexpr float UnderPause = 0.4f;
    // Shell and gate pieces change over this, in calm mode.
    static constexpr double ShellFade = 2;

    explicit MusicDirector(Audio::Music& music) : _music(music) {}

    // Once a frame, after the flow's updates.
    void Update(const MusicScene& scene);

    // own when it is set and has a clip, else shared.
    std::string Pick(const std::optional<std::string>& own, const std::string& shared);
    static bool IsFight(const std::string& key);
    // The twentieth stage of a region.
    static bool IsBoss(int32_t stage);
    std::string FightKey(bool rift, int32_t stage);

private:
    void InFight(const MusicScene& scene);

    Audio::Music& _music;
    bool _hadResult = false;
    std::optional<std::string> _shellKey;
};

} // namespace Taluma::Game::Flow
