// The top bar's numbers as plain state: the experience point, the eased count of gold and
// experience with its hold-and-release for reward claims, the punches, and the path of a
// reward flyer. The top bar's widgets only copy what these give.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "core/rules/game/character_state.h"

namespace Taluma::Game::Shell {

namespace TopMath {
inline constexpr double TopTween = 0.8; // seconds of a count
// Level plus 0.999 of the way to the next; level + 0.999 when no next level is due.
float XpPoint(const Core::Game::CharacterState& c);
// 1 + by × sin(π u) for u = (now − at) / seconds within 0..1, else 1.
float Punch(double now, double at, double seconds, float by);
// A flyer's place at u of its flight along the curve from → mid → to.
glm::vec2 FlyerAt(glm::vec2 from, glm::vec2 mid, glm::vec2 to, float u);
// Grows from 0.4 in the first fifth, shrinks to 0.6 in the last.
float FlyerScale(float u);
} // namespace TopMath

// What the bar shows, counted towards the character's numbers.
class TopCount {
public:
    // Forget what was shown: the next Step jumps to the targets.
    void Reset() { _shownLevel = -1; }
    void Hold() {
        _held = true;
        _at = -1;
    }
    // Only while held: counting resumes from the shown numbers at now + delay.
    void Release(double now, double delay);
    // A refused claim: the bar counts normally from the next frame.
    void Unhold() { _held = false; }
    // A count scheduled ahead starts now (the flyers it waited for are gone).
    void StartNow(double now) {
        if (_at > now)
            _at = now;
    }
    bool Held() const { return _held; }
    bool Counting() const { return _at >= 0; }

    struct Shown {
        int32_t Level = 0;
        float Fill = 0;
        int64_t Gold = 0;
        bool GoldChanged = false;
        bool LevelChanged = false;
        bool LevelUp = false; // reached while counting: punch the seal, play "ready"
    };
    // One frame towards gold and point (XpPoint).
    Shown Step(double now, int64_t gold, float point);

    double ShownGoldNow() const { return _goldNow; }

private:
    bool _held = false;
    double _fromGold = 0;
    double _goldNow = 0;
    float _fromXp = 0;
    float _xpNow = 0;
    double _at = -1;
    int32_t _shownLevel = -1;
    int64_t _shownGold = -1;
};

} // namespace Taluma::Game::Shell
