// Whether a hero frame is worth sending after the one sent before it.
#include <algorithm>

#include "core/rules/combat/combat_records.h"

namespace Taluma::Core::Combat {

namespace {

// Timers that only count down are not news; one that was set again is.
bool Rose(int32_t now, int32_t before) {
    return now > before;
}

int32_t At(const Array<int32_t>& values, size_t i) {
    return i < values.size() ? values[i] : 0;
}

} // namespace

bool HeroFrame::DiffersFrom(const HeroFrame* previous) const {
    if (previous == nullptr)
        return true;
    const HeroFrame& p = *previous;
    if (Hp != p.Hp || MaxHp != p.MaxHp || Shield != p.Shield || Zeal != p.Zeal || Ammo != p.Ammo)
        return true;
    // The ultimate's charge counts in hundredths.
    if (Ult / 10 != p.Ult / 10)
        return true;
    if (DodgeWindow != p.DodgeWindow || TargetId != p.TargetId || Auto != p.Auto || Garda != p.Garda)
        return true;
    if ((ReloadLeft >= 1) != (p.ReloadLeft >= 1))
        return true;
    if (Rose(DodgeCooldown, p.DodgeCooldown) || Rose(PotionCooldown, p.PotionCooldown) ||
        Rose(GardaLeft, p.GardaLeft))
        return true;
    // A received frame may carry arrays of any length: compare over the longer, missing as 0.
    for (size_t i = 0; i < std::max(Cooldowns.size(), p.Cooldowns.size()); ++i)
        if (Rose(At(Cooldowns, i), At(p.Cooldowns, i)))
            return true;
    for (size_t i = 0; i < std::max(Potions.size(), p.Potions.size()); ++i)
        if (At(Potions, i) != At(p.Potions, i))
            return true;
    return false;
}

} // namespace Taluma::Core::Combat
