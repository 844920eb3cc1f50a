// The stat points card's plain decisions: fitting, the suggested spread, hints and summary.
#include <gtest/gtest.h>

#include "core/rules/items/inventory.h"
#include "core/text/loc.h"
#include "game/shell/hero/stat_points.h"
#include "tests/game/shell/hero/hero_fixture.h"

using namespace Taluma;
using namespace Taluma::Game::Shell;
using Core::Items::Stat;
using Testing::Hunter;
using P = StatPoints::Pending;

namespace {

// The point budget is written over whatever Hunter set, so each test picks it independently of the
// hero's other numbers.
Core::Game::CharacterState WithPoints(Core::Items::WeaponPath path, int unspent) {
    auto c = Hunter(path, 12, 10);
    c.UnspentPoints = unspent;
    return c;
}

} // namespace

// Suggest takes the whole budget, not the number of points to add, and continues the pattern from
// the points already pending.
TEST(StatPoints, SuggestFollowsTheTenPointPattern) {
    const auto firearm = WithPoints(Core::Items::WeaponPath::Firearm, 10);
    EXPECT_EQ(StatPoints::Primary(firearm), Stat::Precision);
    P p{};
    StatPoints::Suggest(p, 10, StatPoints::Primary(firearm));
    // The ten points split as five on the primary Precision, three on Vitality and one each on
    // entries 1 and 5.
    EXPECT_EQ(p, (P{0, 1, 5, 0, 3, 1}));
    // Three already on Vitality: the two new points take places 3 and 4 of the pattern.
    P shifted{0, 0, 0, 0, 3, 0};
    // A budget of 5 less the 3 already pending leaves 2 to place, and both go to Precision; the
    // earlier Vitality points stay.
    StatPoints::Suggest(shifted, 5, Stat::Precision);
    EXPECT_EQ(shifted, (P{0, 0, 2, 0, 3, 0}));
    EXPECT_EQ(StatPoints::Primary(WithPoints(Core::Items::WeaponPath::Sabre, 0)), Stat::Strength);
    EXPECT_EQ(StatPoints::Primary(WithPoints(Core::Items::WeaponPath::Blades, 0)), Stat::Dexterity);
}

// Fit takes one point per stat and moves down instead of draining Luck first. Here 5 points must
// become 3, so Luck and Vitality lose one each; draining Luck would have given {1, 0, 0, 0, 2, 0}.
TEST(StatPoints, FitTakesBackFromLuckDownwards) {
    P p{1, 0, 0, 0, 2, 2};
    StatPoints::Fit(p, 3);
    EXPECT_EQ(p, (P{1, 0, 0, 0, 1, 1}));
    P none{0, 0, 0, 0, 0, 4};
    StatPoints::Fit(none, 0);
    EXPECT_EQ(StatPoints::Spent(none), 0);
}

TEST(StatPoints, SummaryAndHints) {
    auto c = WithPoints(Core::Items::WeaponPath::Firearm, 5);
    EXPECT_EQ(StatPoints::Summary(c, {}), "Dotknij +, żeby rozdać punkty. Zmiana jest trwała.");
    c.UnspentPoints = 0;
    EXPECT_EQ(StatPoints::Summary(c, {}), "Każdy poziom daje 5 punktów do rozdania.");
    c.UnspentPoints = 5;
    const std::string health = StatPoints::Summary(c, P{0, 0, 0, 0, 2, 0});
    // Searching backwards from position 0 makes this a starts-with check. Two Vitality points add
    // 24 health, 380 to 404.
    EXPECT_EQ(health.rfind("Zdrowie\u00a0380\u00a0→<color=#2f6e28>\u00a0404</color>", 0), 0u) << health;
    // Luck moves the crit chance by a tenth of a percent at most: one decimal, a decimal comma.
    const std::string luck = StatPoints::Summary(c, P{0, 0, 0, 0, 0, 5});
    EXPECT_NE(luck.find("Kryt\u00a0"), std::string::npos) << luck;
    EXPECT_NE(luck.find(','), std::string::npos) << luck;
    const std::string hint = StatPoints::Hint(c, static_cast<int>(Stat::Vitality));
    EXPECT_EQ(hint.rfind("+1 → ", 0), 0u) << hint;
    EXPECT_EQ(StatPoints::FixedHint(0), "obrona, szabla");
    // The language outlives this test, so it has to be put back to Polish. The checks in between
    // are EXPECTs, which carry on after a failure and so still reach the restoring line.
    Core::Loc::SetLanguage(Core::Language::English);
    EXPECT_EQ(StatPoints::Name(5), "Luck");
    EXPECT_EQ(StatPoints::FixedHint(2), "firearms, penetration");
    Core::Loc::SetLanguage(Core::Language::Polish);
}
