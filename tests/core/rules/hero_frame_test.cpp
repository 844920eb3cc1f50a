// A hero frame is resent only when something the player can see has changed.
#include <functional>
#include <gtest/gtest.h>

#include "core/rules/combat/combat_records.h"

using namespace Taluma::Core::Combat;

namespace {

// The timers start above zero, so that a case can move each of them down or up from here. The
// second cooldown is 0 and stands for a skill that is ready.
HeroFrame Base() {
    HeroFrame f;
    f.Hp = 80;
    f.MaxHp = 100;
    f.Zeal = 40;
    f.Ammo = 3;
    f.Drum = 6;
    f.ReloadLeft = 5;
    // 421 lies in hundredth 42: 429 is still in it, and 430 starts the next one.
    f.Ult = 421;
    f.DodgeCooldown = 8;
    f.PotionCooldown = 12;
    f.GardaLeft = 4;
    f.Cooldowns = {10, 0, 30, 5};
    f.Potions = {2, 1};
    f.TargetId = 2;
    return f;
}

} // namespace

TEST(HeroFrame, NullPreviousAlwaysDiffers) {
    // With no earlier frame there is nothing to compare against, so the frame has to be sent.
    EXPECT_TRUE(Base().DiffersFrom(nullptr));
    HeroFrame same = Base();
    EXPECT_FALSE(same.DiffersFrom(&same));
}

// Each case changes one thing in a copy of the base frame.
TEST(HeroFrame, OnlyVisibleChangesDiffer) {
    struct Case {
        const char* What;
        std::function<void(HeroFrame&)> Change;
        bool Differs;
    };
    // The direction of a timer matters. A falling cooldown is not news, since it is only time
    // passing, even when the potion's reaches 0. A rising one means that something was used: 8 to
    // 9 for a dodge, 0 to 60 for a skill. Reload is the exception on the way down: 5 to 1 is
    // silent, but reaching 0 counts.
    const Case cases[] = {
        {"cooldowns tick down",
         [](HeroFrame& f) {
             f.Cooldowns = {9, 0, 29, 4};
         },
         false},
        {"dodge cooldown ticks", [](HeroFrame& f) { f.DodgeCooldown = 7; }, false},
        {"potion cooldown ends", [](HeroFrame& f) { f.PotionCooldown = 0; }, false},
        {"garda ticks", [](HeroFrame& f) { f.GardaLeft = 3; }, false},
        {"reload ticks", [](HeroFrame& f) { f.ReloadLeft = 1; }, false},
        {"ult within a hundredth", [](HeroFrame& f) { f.Ult = 429; }, false},
        {"drum is not compared", [](HeroFrame& f) { f.Drum = 8; }, false},
        {"hp", [](HeroFrame& f) { f.Hp = 79; }, true},
        {"max hp", [](HeroFrame& f) { f.MaxHp = 101; }, true},
        {"shield", [](HeroFrame& f) { f.Shield = 1; }, true},
        {"zeal", [](HeroFrame& f) { f.Zeal = 41; }, true},
        {"ammo", [](HeroFrame& f) { f.Ammo = 2; }, true},
        {"ult next hundredth", [](HeroFrame& f) { f.Ult = 430; }, true},
        {"dodge window", [](HeroFrame& f) { f.DodgeWindow = true; }, true},
        {"target", [](HeroFrame& f) { f.TargetId = 3; }, true},
        {"auto", [](HeroFrame& f) { f.Auto = true; }, true},
        {"garda", [](HeroFrame& f) { f.Garda = true; }, true},
        {"reload ends", [](HeroFrame& f) { f.ReloadLeft = 0; }, true},
        {"dodge used", [](HeroFrame& f) { f.DodgeCooldown = 9; }, true},
        {"potion drunk timer", [](HeroFrame& f) { f.PotionCooldown = 13; }, true},
        {"garda renewed", [](HeroFrame& f) { f.GardaLeft = 5; }, true},
        {"skill used",
         [](HeroFrame& f) {
             f.Cooldowns = {10, 60, 30, 5};
         },
         true},
        {"potion count",
         [](HeroFrame& f) {
             f.Potions = {1, 1};
         },
         true},
    };
    const HeroFrame before = Base();
    for (const Case& c : cases) {
        // A fresh copy for each case, so that an earlier change cannot make a later case differ.
        HeroFrame now = before;
        c.Change(now);
        EXPECT_EQ(now.DiffersFrom(&before), c.Differs) << c.What;
    }
}

TEST(HeroFrame, ReloadStartingDiffers) {
    HeroFrame before = Base();
    // The other edge of the reload: going from 0 to 15 starts one, and that must be sent just like
    // its end.
    before.ReloadLeft = 0;
    HeroFrame now = before;
    now.ReloadLeft = 15;
    EXPECT_TRUE(now.DiffersFrom(&before));
}

TEST(HeroFrame, ShortReceivedArraysAreSafe) {
    HeroFrame before = Base();
    // Missing entries read as 0. Against this short frame the first cooldown rises from 0 to 10
    // and the second potion count goes from 0 to 1, so the frames differ.
    before.Cooldowns.SetNull();
    before.Potions = {2};
    HeroFrame now = Base();
    EXPECT_TRUE(now.DiffersFrom(&before));
    now.Cooldowns.SetNull();
    // Here {2} and {2, 0} hold the same values once the missing count reads as 0. A plain
    // comparison of lengths would wrongly report a change.
    now.Potions = {2, 0};
    EXPECT_FALSE(now.DiffersFrom(&before));
}
