// When a hero frame is news after the one handed out before it. One rule for the gauges the
// fight keeps in fixed arrays and for records whose arrays may come from the wire at any length.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Taluma::Core::Combat::FrameNews {

// A missing entry reads as 0.
template <class Values>
int32_t At(const Values& values, size_t i) {
    return i < values.size() ? values[i] : 0;
}

// Timers that only count down are not news; one that was set again is.
inline bool Rose(int32_t now, int32_t before) {
    return now > before;
}

// F is a HeroFrame or anything with its gauge fields.
template <class F>
bool Differs(const F& now, const F& before) {
    if (now.Hp != before.Hp || now.MaxHp != before.MaxHp || now.Shield != before.Shield ||
        now.Zeal != before.Zeal || now.Ammo != before.Ammo)
        return true;
    // The ultimate's charge counts in hundredths.
    if (now.Ult / 10 != before.Ult / 10)
        return true;
    if (now.DodgeWindow != before.DodgeWindow || now.TargetId != before.TargetId || now.Auto != before.Auto ||
        now.Garda != before.Garda)
        return true;
    if ((now.ReloadLeft >= 1) != (before.ReloadLeft >= 1))
        return true;
    if (Rose(now.DodgeCooldown, before.DodgeCooldown) || Rose(now.PotionCooldown, before.PotionCooldown) ||
        Rose(now.GardaLeft, before.GardaLeft))
        return true;
    for (size_t i = 0; i < std::max(now.Cooldowns.size(), before.Cooldowns.size()); ++i)
        if (Rose(At(now.Cooldowns, i), At(before.Cooldowns, i)))
            return true;
    for (size_t i = 0; i < std::max(now.Potions.size(), before.Potions.size()); ++i)
        if (At(now.Potions, i) != At(before.Potions, i))
            return true;
    return false;
}

} // namespace Taluma::Core::Combat::FrameNews
