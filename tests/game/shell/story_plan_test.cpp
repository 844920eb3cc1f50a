// The chronicle's figures, the atlas's page turning and the coach's choice and placement.
#include <gtest/gtest.h>

#include "core/rules/game/lore.h"
#include "game/shell/story/chronicle_lines.h"
#include "game/shell/story/coach_plan.h"
#include "game/shell/story/lore_turn.h"

namespace Taluma::Game::Shell {
namespace {

// Checks the arithmetic behind the story screens without a canvas: counters become lines of text,
// page indices move within an open range, hints are picked through predicates, and rectangles turn
// into positions. Inputs are plain values built in the test, so an expected number can be followed
// by hand. The page and hint tests are sequences: one object keeps its state from step to step, so
// moving a line changes what the later ones check.
TEST(ChronicleLines, FiguresOfANewAndASeasonedHero) {
    EXPECT_EQ(ChronicleLines::WinsLine(0, 0), "0");
    // The second argument counts losses, and the percentage is cut, not rounded: 1 win in 1 + 7
    // fights is 12.5%, shown as 12.
    EXPECT_EQ(ChronicleLines::WinsLine(1, 7), "1 (12%)");
    EXPECT_EQ(ChronicleLines::WinsLine(1, 1), "1 (50%)");
    // Time comes in tenths of a second and is cut to the unit shown: 595 is 59.5 s, and 35999 is
    // one tenth short of the hour.
    EXPECT_EQ(ChronicleLines::FightTime(9), "0");
    EXPECT_EQ(ChronicleLines::FightTime(595), "59 s");
    EXPECT_EQ(ChronicleLines::FightTime(35999), "59 min");
    EXPECT_EQ(ChronicleLines::FightTime(36000), "1 h 0 min");

    const auto fresh = ChronicleLines::Of({});
    size_t left = 0;
    for (const auto& s : fresh[0])
        left += s.Lines.size();
    EXPECT_EQ(left, 17u);
    EXPECT_EQ(fresh[0].back().Lines.back().Name, "Transmutacje");
    EXPECT_TRUE(fresh[0][0].Lines[0].Dim());
    // With no beast met the block keeps one placeholder line instead of standing empty.
    EXPECT_EQ(fresh[1][2].Lines.size(), 1u);
    EXPECT_EQ(fresh[1][2].Lines[0].Name, "jeszcze nikt");
    EXPECT_EQ(fresh[1][1].Lines[4].Rarity, 4);

    Core::Game::ChronicleState s;
    // Counts rise from 0 to 27 in insertion order, so beast9 in front shows the sort by count, and
    // six lines out of ten show the cut.
    for (int i = 0; i < 10; ++i)
        s.Bestiary.push_back({.Id = "beast" + std::to_string(i), .Count = i * 3});
    s.ItemsFound = Core::Array<int32_t>(2, 7); // a short array from an old record
    const auto seasoned = ChronicleLines::Of(s);
    ASSERT_EQ(seasoned[1][2].Lines.size(), 6u);
    EXPECT_EQ(seasoned[1][2].Lines[0].Name, "beast9");
    EXPECT_EQ(seasoned[1][2].Lines[0].Value, "27");
    EXPECT_EQ(seasoned[1][1].Lines[1].Value, "7");
    // Index 2 lies past the two stored entries and must read as zero.
    EXPECT_EQ(seasoned[1][1].Lines[2].Value, "0");
}

TEST(LoreTurn, AnAutomaticRunWalksTheNewPages) {
    Core::Game::CharacterState c;
    c.HighestStage = 40;
    const int32_t open = Core::Game::Lore::Unlocked(c);
    ASSERT_EQ(open, 3);
    EXPECT_TRUE(LoreMarks::Pending(1, c));
    EXPECT_FALSE(LoreMarks::Pending(3, c));
    LoreTurn turn;
    // The arguments are counts while Index starts at zero: one page seen of three open begins the
    // run at index 1 and ends it at 2.
    turn.Run(1, open);
    EXPECT_EQ(turn.Index(), 1);
    EXPECT_EQ(turn.MainWord(), "Następna strona");
    // True means Done turned to another page, false that the card is to close.
    EXPECT_TRUE(turn.Done());
    EXPECT_EQ(turn.Index(), 2);
    EXPECT_EQ(turn.MainWord(), "Dalej");
    EXPECT_FALSE(turn.Done()); // closes
    EXPECT_FALSE(turn.NextShown());

    turn.Browse(open);
    EXPECT_EQ(turn.ChainTo(), -1);
    EXPECT_EQ(turn.MainWord(), "Dalej");
    EXPECT_FALSE(turn.Turn(1)); // past the last open page: nothing
    EXPECT_TRUE(turn.Turn(-1));
    turn.Open(0, -1, open);
    EXPECT_FALSE(turn.PrevShown());
    EXPECT_FALSE(turn.Turn(-1));
    // The argument is an index, so 2 is the third page; 11 is past the numerals and falls back to
    // digits.
    EXPECT_EQ(LoreMarks::Roman(2), "III");
    EXPECT_EQ(LoreMarks::Roman(11), "12");
    c.Id = 7;
    c.WorldId = 2;
    EXPECT_EQ(LoreMarks::SeenKey(c), "taluma.atlas.seen.2.7");
}

TEST(CoachPicker, FirstWantedUnseenHintAndItsStep) {
    // The hints capture these flags by reference, so changing one between picks acts like a change
    // in the game.
    bool map = true, bag = false, chestWanted = true, chestDone = false, betterWanted = true;
    std::vector<Coach::Hint> hints;
    hints.push_back({"chest",
                     [&] { return chestWanted; },
                     [&] { return chestDone; },
                     {{.Here = [&] { return map; }, .Text = "a"}}});
    hints.push_back(
        {"better",
         [&] { return betterWanted; },
         [] { return false; },
         {{.Here = [&] { return map; }, .Text = "b1"}, {.Here = [&] { return bag; }, .Text = "b2"}}});
    std::set<std::string> seen;
    const auto isSeen = [&](const std::string& k) { return seen.count(k) > 0; };
    const auto mark = [&](const std::string& k) { seen.insert(k); };

    Coach::Picker p;
    // Both hints are wanted and both have a step on the map, so the order of the list decides.
    p.Pick(hints, isSeen, mark, false);
    ASSERT_NE(p.CurrentStep(hints), nullptr);
    EXPECT_STREQ(p.CurrentStep(hints)->Text, "a");
    // Blocked: the hint stays, without a step.
    p.Pick(hints, isSeen, mark, true);
    EXPECT_EQ(p.CurrentStep(hints), nullptr);
    EXPECT_EQ(p.Current(hints)->Key, "chest");
    // Done while current: seen for good, and the next wanted one follows.
    chestDone = true;
    p.Pick(hints, isSeen, mark, false);
    EXPECT_TRUE(seen.count("chest"));
    EXPECT_STREQ(p.CurrentStep(hints)->Text, "b1");
    map = false;
    bag = true;
    p.Pick(hints, isSeen, mark, false);
    EXPECT_STREQ(p.CurrentStep(hints)->Text, "b2");
    p.Close(hints, mark);
    EXPECT_TRUE(seen.count("better"));
    // betterWanted is still true; the seen mark alone keeps the hint away.
    p.Pick(hints, isSeen, mark, false);
    EXPECT_EQ(p.Current(hints), nullptr);
    EXPECT_EQ(Coach::HintKey(12, "stats"), "taluma.hint.12.stats");
}

TEST(CoachPlan, PlacementAndGlowFrame) {
    const Coach::Rect2 target{{100, 100}, {200, 160}};
    const auto above = Coach::Place(target, true, false, 0, 110, 1080, std::nullopt, 0);
    EXPECT_EQ(above.RingCentre, glm::vec2(150, 130));
    EXPECT_EQ(above.RingSize, glm::vec2(133, 93)); // + 28 + 10 × 0.5
    EXPECT_FLOAT_EQ(above.ArrowRotation, 180);
    EXPECT_FLOAT_EQ(above.Arrow.y, 130 + 60 + 38);
    EXPECT_FLOAT_EQ(above.Note.x, 150);
    EXPECT_FLOAT_EQ(above.Note.y, 190 + 102 + 55);
    const auto centred = Coach::Place(target, false, true, 470, 110, 1080, std::nullopt, 0);
    EXPECT_FLOAT_EQ(centred.Note.x, 0);
    EXPECT_FLOAT_EQ(centred.Note.y, 70 - 470 - 102 - 55);
    // Far right: the note stays 20 inside the edge.
    EXPECT_FLOAT_EQ(Coach::Place({{480, 0}, {520, 40}}, true, false, 0, 110, 1080, std::nullopt, 0).Note.x,
                    200);
    // A note over the avoided node goes above it.
    const Coach::Rect2 node{{100, 300}, {200, 400}};
    // At its usual 347 the note would span 292 to 402 and cross the node, so its lower edge moves
    // to 424.
    EXPECT_FLOAT_EQ(Coach::Place(target, true, false, 0, 110, 1080, node, 0).Note.y, 400 + 55 + 24);
    // The text gets 44 extra with a floor of 110: 40 makes 84 and is raised, 100 makes 144.
    EXPECT_FLOAT_EQ(Coach::NoteHeight(40), 110);
    EXPECT_FLOAT_EQ(Coach::NoteHeight(100), 144);

    const auto frame = Coach::GlowFrameImage();
    EXPECT_EQ(frame.Width(), 96);
    EXPECT_EQ(frame.At(48, 48).A, 0);   // inside the square: no line, no glow
    EXPECT_GT(frame.At(48, 13).A, 180); // on the outline, 34 from the centre
    EXPECT_GT(frame.At(48, 5).A, 0);    // the soft glow outside
    EXPECT_LT(frame.At(48, 5).A, 128);
}

} // namespace
} // namespace Taluma::Game::Shell
