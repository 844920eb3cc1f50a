// Power and the power score of a built hero.
#include "core/rules/items/gear.h"

#include "core/rules/items/build_power.h"
#include "core/rules/numbers.h"

namespace Taluma::Core::Items::Gear {

// Routes both ways of asking for power to BuildPower::Of: a bare level, which can also supply the
// region, or a character, whose progress picks it.
double Power(const Combat::HeroSetup& h, int32_t level, int32_t region) {
    if (region <= 0)
        region = BuildPower::RegionOfLevel(level);
    return BuildPower::Of(h, level, region);
}

double Power(const Game::CharacterState& c, const Combat::HeroSetup& h) {
    return Power(h, c.Level, BuildPower::RegionOf(c));
}

int32_t Moc(const Game::CharacterState& c, const Combat::HeroSetup& h) {
    // A power of 12.34 becomes 123.
    return Num::RoundInt(10 * Power(c, h));
}

} // namespace Taluma::Core::Items::Gear
