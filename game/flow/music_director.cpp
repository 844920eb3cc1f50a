// The director's one step a frame. Music::Want ignores the key already asked for, so asking
// every frame costs nothing, and a change of fade or mode on an unchanged key has no effect.
#include "game/flow/music_director.h"

#include "core/rules/combat/campaign.h"

namespace Taluma::Game::Flow {

namespace Campaign = Core::Combat::Campaign;

std::string MusicDirector::Pick(const std::optional<std::string>& own, const std::string& shared) {
    return own && _music.Has(*own) ? *own : shared;
}

bool MusicDirector::IsFight(const std::string& key) {
    return key == "fight" || key == "boss" || key == "rift";
}

bool MusicDirector::IsBoss(int32_t stage) {
    return stage > 0 && Campaign::IndexInRegion(stage) == 20;
}

std::string MusicDirector::FightKey(bool rift, int32_t stage) {
    std::optional<std::string> own;
    if (rift)
        own = "rift";
    else if (IsBoss(stage))
        own = "boss";
    return Pick(own, "fight");
}

void MusicDirector::Update(const MusicScene& scene) {
    if (!scene.HasGame || scene.GateVisible) {
        _music.Want("theme", ShellFade, true);
        _music.Hold(1, false);
        _hadResult = false;
        return;
    }
    if (scene.ShowingCombat) {
        InFight(scene);
        return;
    }
    const std::string key =
        Pick(scene.Tab == Shell::ShellTab::City ? std::optional<std::string>("city") : std::nullopt, "map");
    _shellKey = key;
    _music.Want(key, ShellFade, true);
    _music.Hold(1, false);
    _hadResult = false;
}

void MusicDirector::InFight(const MusicScene& scene) {
    const Hud::HudState* state = scene.State;
    if (state && state->Intro) {
        // A briefing opened from the shell carries its piece on; a fight piece still playing
        // from the last fight is only held lower.
        if (!_music.Playing())
            _music.Want(_shellKey.value_or("map"), ShellFade, true);
        const auto& playing = _music.Playing();
        _music.Hold(playing && IsFight(*playing) ? UnderEntry : 1.0f, false);
        _hadResult = false;
        return;
    }
    _music.Want(FightKey(state && state->Rift, scene.Stage), FightIn, false);
    if (state && state->Result) {
        if (!_hadResult) {
            if (state->Result->Won) {
                const bool boss = !scene.RiftRun && IsBoss(scene.Stage);
                _music.Sting(Pick(boss ? std::optional<std::string>("win_boss") : std::nullopt, "win"));
            } else {
                _music.Sting("lose");
            }
        }
        _hadResult = true;
        _music.Hold(UnderResult, false);
        return;
    }
    _hadResult = false;
    if (scene.Paused)
        _music.Hold(UnderPause, true);
    else
        _music.Hold(1, false);
}

} // namespace Taluma::Game::Flow
