// The wardrobe's list and how its outfits are earned, the seen marks, colour picks, the blink,
// the save button and the placement of the strip, the hero and the backdrop.
#include <gtest/gtest.h>

#include "core/rules/combat/campaign.h"
#include "core/rules/game/outfit_db.h"
#include "game/shell/hero/wardrobe_rules.h"
#include "tests/game/shell/hero/hero_pages_fixture.h"

namespace Taluma::Game::Shell {
namespace {

using namespace WardrobeRules;
namespace OutfitDB = Core::Game::OutfitDB;

// Turns definitions into their ids in the same order, so a failed comparison prints readable names
// and a change of order alone fails the test. Each pointer is dereferenced, so the list must hold
// no null.
std::vector<std::string> Ids(const std::vector<const OutfitDef*>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const auto* d : list)
        out.push_back(d->Id);
    return out;
}

TEST(WardrobeRules, OwnedOutfitsComeFirstAndTheShopOnlyWhenOpen) {
    const std::vector<std::string> held{"docker", "plague"};
    // Worker and hunter are not in this list yet come out first: they are the starting outfits and
    // count as owned without being held. Plague is a shop outfit, but being held keeps it in the
    // list while the shop is closed.
    EXPECT_EQ(Ids(Shown(held, false)),
              (std::vector<std::string>{"worker", "hunter", "docker", "plague", "sewer", "stoker",
                                        "gravedigger", "lamplighter", "diver", "northman"}));
    const auto open = Ids(Shown(held, true));
    // Equal sizes mean that opening the shop adds what was still hidden and repeats no held
    // outfit, such as plague, in the shop part.
    EXPECT_EQ(open.size(), OutfitDB::All().size());
    EXPECT_EQ(open.back(), "inquisitor");
    EXPECT_EQ(open[open.size() - 3], "socialite");
}

TEST(WardrobeRules, ANotOwnedOutfitSaysHowItIsEarned) {
    auto c = Testing::Hero();
    const auto& sewer = *OutfitDB::Get("sewer");
    const std::string boss = Boss(sewer.Stage);
    EXPECT_FALSE(boss.empty());
    EXPECT_NE(boss, Core::Combat::Campaign::RegionNames()[1]); // stage 40 has a boss
    // Stage 40 is written 2-20, counting regions from 1, while RegionNames counts from 0, so index
    // 1 above is this same region.
    EXPECT_EQ(Source(c, sewer), "Nagroda za bossa 2-20 (" + boss + ")");
    c.Chronicle.EliteKills = 12;
    EXPECT_EQ(Source(c, *OutfitDB::Get("northman")), "Elity pokonane: 12/150");
    EXPECT_EQ(Source(c, *OutfitDB::Get("lamplighter")), "Wyrwa: 0/20 dni ze złotym medalem");
    EXPECT_EQ(Source(c, *OutfitDB::Get("diver")),
              Core::Combat::Campaign::RegionNames()[2] + ": 0/60 gwiazdek");
    // Shop outfits state their price, and a starting outfit has nothing to earn, so its text is
    // empty.
    EXPECT_EQ(Source(c, *OutfitDB::Get("plague")), "Sklep: 600 diamentów");
    EXPECT_EQ(Source(c, *OutfitDB::Get("worker")), "");
    // A stage without a boss names its region.
    EXPECT_EQ(Boss(1), Core::Combat::Campaign::RegionNames()[0]);
}

TEST(WardrobeRules, SeenMarksCountOwnedOutfitsBeyondTheStartingOnes) {
    // Empty pieces between, before and after commas are dropped, so stray commas in the stored
    // text cannot become a seen outfit with no name.
    EXPECT_EQ(ParseSeen(",docker,,sewer,"), (std::set<std::string>{"docker", "sewer"}));
    EXPECT_EQ(ParseSeen(""), std::set<std::string>{});
    const std::vector<std::string> held{"docker", "sewer", "plague"};
    EXPECT_EQ(Unseen(held, {}), 3);
    EXPECT_EQ(Unseen(held, ParseSeen("docker")), 2);
    // WithOwned adds the held outfits and also the two starting ones, which is why hunter and
    // worker appear in the joined text. The set keeps ids sorted, so the stored text does not
    // depend on the order of earning.
    const auto seen = WithOwned(ParseSeen("docker"), held);
    EXPECT_EQ(JoinSeen(seen), "docker,hunter,plague,sewer,worker");
    EXPECT_EQ(Unseen(held, seen), 0);
    // New means owned, not seen and not a starting outfit. Sewer passes all three; worker fails as
    // a starting one and stoker because it is not held, even with nothing seen.
    EXPECT_TRUE(IsNew(*OutfitDB::Get("sewer"), held, ParseSeen("docker")));
    EXPECT_FALSE(IsNew(*OutfitDB::Get("worker"), held, {}));
    EXPECT_FALSE(IsNew(*OutfitDB::Get("stoker"), held, {}));
}

TEST(WardrobeRules, HuePicksKeepTheRowAndRandomNeverKeepsTheModelsColour) {
    namespace P = Core::Game::OutfitPalette;
    // A zone still in the painted colour has no row to keep, so the hue decides it: hue 5 gets row
    // 2, hue 0 gets row 3. A zone already in row 6 stays there when its hue goes from 7 to 11.
    EXPECT_EQ(HuePicked(P::Painted, 5), P::Index(5, 2));
    EXPECT_EQ(HuePicked(P::Painted, 0), P::Index(0, 3));
    EXPECT_EQ(HuePicked(P::Index(7, 6), 11), P::Index(11, 6));
    int n = 0;
    // A counter stands in for chance: the draws are 0, 61, 122 and so on, each modulo count, so
    // every run gives the same colours.
    const auto colors = Random([&](int count) { return (n++ * 61) % count; });
    for (int c : colors)
        EXPECT_TRUE(c >= 0 && c < P::Count) << c;
    // The other extreme, a source that returns the highest value allowed at each call, catches a
    // range that runs one too far.
    const auto high = Random([](int count) { return count - 1; });
    EXPECT_EQ(high[0], 132);
}

TEST(WardrobeRules, TheSaveButtonBuysShopOutfitsAndGreysAnUnchangedLook) {
    auto c = Testing::Hero();
    c.Outfit = "worker";
    const std::vector<std::string> held;
    // A -1 leaves that zone as it is, so four of them with the worn outfit make a look with
    // nothing to save. One changed zone, the 4 further down, is enough to enable the button.
    const Colors same{-1, -1, -1, -1};
    auto s = Save(c, OutfitDB::Get("worker"), held, "worker", same, false);
    EXPECT_EQ(s.Word, "Zapisz");
    EXPECT_FALSE(s.Enabled);
    EXPECT_FALSE(s.Diamond);
    s = Save(c, OutfitDB::Get("worker"), held, "worker", {-1, 4, -1, -1}, false);
    EXPECT_TRUE(s.Enabled);
    // Plague is not held, so the same call turns into an offer with its price. It is enabled
    // although no colour changed, because the purchase itself is the action; the last argument,
    // when true, swaps the word for the confirming question.
    s = Save(c, OutfitDB::Get("plague"), held, "plague", same, false);
    EXPECT_EQ(s.Word, "Kup · 600");
    EXPECT_TRUE(s.Diamond && s.Enabled);
    EXPECT_EQ(Save(c, OutfitDB::Get("plague"), held, "plague", same, true).Word, "Na pewno? 600");
    // A district outfit not owned: greyed, its press explains.
    EXPECT_FALSE(Save(c, OutfitDB::Get("sewer"), held, "sewer", same, false).Enabled);

    // The angle brackets pin the whole text between two tags. Without the closing one, this search
    // would also match the longer status for changed colours checked next.
    EXPECT_NE(Status(c, OutfitDB::Get("worker"), held, "worker", same).find(">noszony<"), std::string::npos);
    EXPECT_NE(Status(c, OutfitDB::Get("worker"), held, "worker", {1, -1, -1, -1})
                  .find(">noszony, kolory zmienione<"),
              std::string::npos);
    EXPECT_NE(Status(c, OutfitDB::Get("hunter"), held, "hunter", same).find(">Twój<"), std::string::npos);
}

TEST(WardrobeRules, APickedZoneBlinksWhiteTwiceInHalfASecond) {
    const Colors tried{5, 6, 7, 8};
    const double dt = 1.0 / 60;
    int whites = 0;
    bool wasWhite = false;
    std::optional<Colors> last;
    // The loop runs past the half second on purpose: frames after the end return nothing and are
    // skipped, so last keeps the final frame the blink produced.
    for (double t = 0; t < 0.7; t += dt) {
        const auto c = Blink(t, dt, 1, tried);
        if (!c)
            continue;
        last = c;
        const bool white = (*c)[1] == 0;
        // Counts the change into white, not white frames: one flash spans several frames at 60 a
        // second and must add 1. Zone 0 is checked alongside because a blink of zone 1 must leave
        // the others on the tried colours.
        whites += white && !wasWhite ? 1 : 0;
        wasWhite = white;
        EXPECT_EQ((*c)[0], 5);
    }
    EXPECT_EQ(whites, 2);
    ASSERT_TRUE(last);
    EXPECT_EQ(*last, tried); // the blink ends on the tried colours
    EXPECT_FALSE(Blink(0.6, dt, 1, tried));
    EXPECT_FALSE(Blink(-0.1, dt, 1, tried));
}

TEST(WardrobeRules, TheStripCentresFewCardsAndScrollsMany) {
    const Strip few = LayStrip(1020, 3);
    EXPECT_FLOAT_EQ(few.Width, 1020);
    // FirstX is the centre of the first card. Three cards of 168 with two gaps of 18 take 540,
    // leaving 240 on each side of 1020, so the centre is 240 + 84 = 324.
    EXPECT_FLOAT_EQ(few.FirstX, (1020 - 3 * 168 - 2 * 18) / 2.f + 84);
    const Strip many = LayStrip(1020, 13);
    EXPECT_FLOAT_EQ(many.FirstX, 84);
    EXPECT_FLOAT_EQ(many.Width, 13 * 168 + 12 * 18);
    EXPECT_FLOAT_EQ(ScrollTo(many, 1020, 0), 0);
    // The scroll position is a share of the hidden width, 2400 - 1020 = 1380. Card 3 starts at 3 *
    // 186 = 558, giving about 0.40; card 12 would need 2232 and is held at 1. The short strip
    // hides nothing, so it must give 0 rather than divide by zero.
    EXPECT_FLOAT_EQ(ScrollTo(many, 1020, 3), 3 * 186 / (many.Width - 1020));
    EXPECT_FLOAT_EQ(ScrollTo(many, 1020, 12), 1);
    EXPECT_FLOAT_EQ(ScrollTo(few, 1020, 2), 0);
}

TEST(WardrobeRules, TheHeroStandsOnThePedestalAndTheStudyFloorMeetsIt) {
    const Figure f = LayFigure(1000, {0.5f, 0.06f});
    EXPECT_FLOAT_EQ(f.Hero.y, 820);
    EXPECT_FLOAT_EQ(f.Hero.x, 820 * 2 / 3.f);
    // The feet point of the render lands on the standing surface.
    EXPECT_NEAR(f.HeroPos.y + f.Hero.y * (0.06f - 0.5f), f.Floor, 1e-3);
    // Positions count from the middle of the area, so -500 is the bottom edge of a height of 1000
    // and the pedestal rests on it. The next check shows the hero's height stops growing at 900.
    EXPECT_NEAR(f.PedestalPos.y - f.Pedestal.y / 2, -500, 1e-3);
    EXPECT_FLOAT_EQ(LayFigure(5000, {0.5f, 0.06f}).Hero.y, 900);

    const glm::vec2 layer{1080, 1920};
    // The height of a 1072 by 1920 picture once its width fills 1080, about 1934. The zoom limit
    // of 1.25 times that is about 2418.
    const float cover = 1080.f * 1920 / 1072;
    for (float y : {-300.f, 0.f, 200.f}) {
        const Backdrop b = FitStudy(layer, y);
        // Covers the layer, never more than 1.25 times a plain cover.
        EXPECT_GE(b.Size.y, layer.y);
        EXPECT_GE(b.Size.x, layer.x - 1e-3);
        EXPECT_LE(b.Size.y, 1.25f * cover + 1e-2);
        EXPECT_LE(b.Y - b.Size.y / 2, -layer.y / 2 + 1e-3);
        EXPECT_GE(b.Y + b.Size.y / 2, layer.y / 2 - 1e-3);
        // Where the zoom allows, the picture's floor line lies on the floor point.
        const float floor = b.Y + b.Size.y / 2 - b.Size.y * (1330.f / 1920);
        // At the zoom limit, covering the layer wins over meeting the floor, so the check is
        // skipped. For y = -300 the part below the floor line, about 0.307 of the height, must
        // span 660, which needs 2148 and fits. For y = 0 it must span 960, which needs 3124 and
        // does not.
        if (b.Size.y < 1.25f * cover - 1) {
            EXPECT_NEAR(floor, y, 0.5f) << y;
        }
    }
}

} // namespace
} // namespace Taluma::Game::Shell
