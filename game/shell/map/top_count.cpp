// The top bar's counting, punches and flyer curve.
#include "game/shell/map/top_count.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/rules/game/progression.h"
#include "core/rules/numbers.h"

namespace Taluma::Game::Shell {

namespace TopMath {

// Holds the arithmetic behind the bar's moving numbers. XpPoint folds level and experience into
// one number, so a single eased value can carry the bar across several levels. TopCount::Step
// eases that number and the gold together, then splits the number again: the whole part is the
// level, the rest is the fill. Release restarts a held count from what is on screen. Step must run
// every frame, because its change flags compare with the step before.
float XpPoint(const Core::Game::CharacterState& c) {
    const int64_t next = Core::Game::Progression::XpToNext(c.Level);
    if (next <= 0)
        return static_cast<float>(c.Level) + 0.999f;
    // The factor 0.999 keeps a full bar below the next whole number. Level 5 with 50 of 200 gives
    // 5.24975; with 200 or more it gives 5.999, which still floors to 5.
    const double share = std::clamp(static_cast<double>(c.Xp) / static_cast<double>(next), 0.0, 1.0);
    return static_cast<float>(c.Level + 0.999 * share);
}

float Punch(double now, double at, double seconds, float by) {
    const double u = (now - at) / seconds;
    if (u < 0 || u >= 1)
        return 1;
    return 1 + by * static_cast<float>(std::sin(std::numbers::pi * u));
}

glm::vec2 FlyerAt(glm::vec2 from, glm::vec2 mid, glm::vec2 to, float u) {
    // The mean of a smoothstep and a quadratic ease-in.
    const float s = u * u * (3 - 2 * u);
    // At u = 0.5 the smoothstep gives 0.5 and the square 0.25, so t is 0.375: the flyer starts
    // slowly and is still short of halfway.
    const float t = std::clamp((s + u * u) / 2, 0.0f, 1.0f);
    // Blending two blends gives a quadratic curve that bends towards mid without passing through
    // it.
    const glm::vec2 a = from + (mid - from) * t;
    const glm::vec2 b = mid + (to - mid) * t;
    return a + (b - a) * t;
}

float FlyerScale(float u) {
    return (0.4f + 0.6f * std::clamp(u / 0.2f, 0.0f, 1.0f)) *
           (0.6f + 0.4f * std::clamp((1 - u) / 0.2f, 0.0f, 1.0f));
}

} // namespace TopMath

void TopCount::Release(double now, double delay) {
    if (!_held)
        return;
    _held = false;
    _fromGold = _goldNow;
    _fromXp = _xpNow;
    _at = now + delay;
}

TopCount::Shown TopCount::Step(double now, int64_t gold, float point) {
    const double target = static_cast<double>(gold);
    // Nothing shown yet: jump to the targets, even while held. Otherwise a count starts only when
    // none is running or scheduled; a target that changes midway is followed by the running count,
    // which still ends on time.
    if (_shownLevel < 0) {
        _goldNow = target;
        _xpNow = point;
        _at = -1;
    } else if (!_held && _at < 0 && (target != _goldNow || point != _xpNow)) {
        _fromGold = _goldNow;
        _fromXp = _xpNow;
        _at = now;
    }
    if (_at >= 0 && !_held) {
        if (now - _at >= TopMath::TopTween) {
            _goldNow = target;
            _xpNow = point;
            _at = -1;
        } else {
            // A count whose start lies ahead shows its start values until then.
            const double b = std::clamp((now - _at) / TopMath::TopTween, 0.0, 1.0);
            // Fast first, then slowing: halfway through, e is 0.75, so a count from 100 to 200
            // shows 175.
            const double e = 1 - (1 - b) * (1 - b);
            _goldNow = _fromGold + (target - _fromGold) * e;
            _xpNow = static_cast<float>(_fromXp + (point - _fromXp) * e);
        }
    }
    Shown s;
    s.Level = static_cast<int32_t>(std::floor(_xpNow));
    if (s.Level != _shownLevel) {
        s.LevelUp = _shownLevel > 0 && s.Level > _shownLevel;
        s.LevelChanged = true;
        _shownLevel = s.Level;
    }
    s.Fill = _xpNow - static_cast<float>(s.Level);
    const auto whole = static_cast<int64_t>(Core::Num::RoundHalfEven(_goldNow));
    s.GoldChanged = whole != _shownGold;
    _shownGold = whole;
    s.Gold = whole;
    return s;
}

} // namespace Taluma::Game::Shell
