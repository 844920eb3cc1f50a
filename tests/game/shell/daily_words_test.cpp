// The reward card's, the rift's and the quests' words, decided without widgets.
#include <gtest/gtest.h>

#include "core/rules/combat/rift.h"
#include "core/rules/game/quests.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/map/chest_words.h"
#include "game/shell/map/daily_words.h"

namespace Taluma::Game::Shell {
namespace {

using Core::Game::CharacterState;

// Stages are counted through all chapters, twenty to each: 20 is shown as 1-20 and 27 as 2-7. The
// other fields stay at their defaults, and tests set what they need on top.
CharacterState Hero(int32_t highest) {
    CharacterState c;
    c.HighestStage = highest;
    return c;
}

TEST(ChestWords, TitlesAndDurationLines) {
    Service::ChestReward r;
    r.Contents.Minutes = 190;
    EXPECT_EQ(ChestWords::Title(r), "Skrzynia");
    // 190 minutes is 3 × 60 + 10. A whole number of hours, such as 720 minutes, drops the minutes
    // part.
    EXPECT_EQ(ChestWords::Sub(r), "3 h 10 min łupu");
    r.Contents.Full = true;
    r.Contents.Minutes = 720;
    EXPECT_EQ(ChestWords::Sub(r), "pełna: 12 h łupu");
    r.Fast = true;
    r.Contents.Minutes = 120;
    // Full is still set from the case above, so this also shows that the fast loot's words win
    // over the full chest's.
    EXPECT_EQ(ChestWords::Title(r), "Szybki łup");
    EXPECT_EQ(ChestWords::Sub(r), "2 h łupu od razu");
    // Clears Fast and Full, which would otherwise carry over into the quest case.
    r = {};
    r.Quest = "q_wins";
    r.Contents.Minutes = 40;
    EXPECT_EQ(ChestWords::Title(r), Core::Game::QuestDB::Get("q_wins")->Name());
    EXPECT_EQ(ChestWords::Sub(r), "zlecenie wykonane: 40 min łupu skrzyni");
    r.Casket = true;
    // Quest is still set here, so the casket's title takes precedence over the quest's name.
    EXPECT_EQ(ChestWords::Title(r), "Szkatułka");
    // Spans have a floor of one minute, and hours are not turned into days: 1440 minutes stays 24
    // h.
    EXPECT_EQ(ShellKit::Span(0), "1 min");
    EXPECT_EQ(ShellKit::Span(61), "1 h 1 min");
    EXPECT_EQ(ShellKit::Span(1440), "24 h");
    EXPECT_EQ(ChestWords::Amount(1234567), "+1 234 567");
}

TEST(ChestWords, HeldBackShareAndNews) {
    const auto c = Hero(27);
    EXPECT_EQ(ChestWords::HeldBack({.Xp = 42, .XpFull = 100}, c),
              "<color=#a8561a>Bohater przerósł etap 2-7: 42% doświadczenia.</color>\nDalsze etapy kampanii "
              "przywrócą "
              "pełne.");
    // 996 of 1000 is 99.6%, which rounds to 100, so there is nothing worth telling. At the other
    // end, 2 of 1000 would round to 0% and is lifted to 1%.
    EXPECT_FALSE(ChestWords::HeldBack({.Xp = 996, .XpFull = 1000}, c));
    EXPECT_NE(ChestWords::HeldBack({.Xp = 2, .XpFull = 1000}, c)->find(": 1%"), std::string::npos);
    // With no full amount there is no share to work out, so the line is left out instead of
    // dividing by zero.
    EXPECT_FALSE(ChestWords::HeldBack({.Xp = 0, .XpFull = 0}, c));

    Service::ChestReward r;
    CharacterState hero = c;
    hero.Level = 12;
    r.LevelsGained = 2;
    r.MasteryGained = 1;
    r.Mastery = 4;
    r.MasteryPath = Core::Items::WeaponPath::Blades;
    r.Unlocked = {"Cios", "Pchnięcie"};
    r.Salvaged = 9;
    // The parts come in a fixed order: level, mastery, skills, full bag. The level 12 is the
    // hero's own, read after the gain, and two levels gained make 10 points, five for each. The
    // count of salvaged items is not told.
    EXPECT_EQ(
        ChestWords::News(r, hero, true, true),
        "<color=#2f6e28>Poziom 12!</color> +10 punktów statystyk\nMaestria brzytew: 4\n<color=#a8561a>Nowe "
        "umiejętności: Cios, Pchnięcie</color>\n<color=#8a2420>Torba pełna: reszta łupu poszła na "
        "materiały.</color>");
    Service::ChestReward casket;
    casket.Casket = true;
    EXPECT_EQ(ChestWords::News(casket, hero, false, false),
              "Przedmiot ze szkatułki daje serwer: offline go nie ma.");
    // Only the last argument differs from the call before: it is what separates the online case,
    // where there is no news to give.
    EXPECT_EQ(ChestWords::News(casket, hero, false, true), "");
}

TEST(ChestWords, TilesAreSortedAndEveryRowCentred) {
    std::vector<Core::Items::ItemState> items(6);
    // Uids run from 1, one ahead of the index, so items[1] below is Uid 2.
    for (int i = 0; i < 6; ++i)
        items[static_cast<size_t>(i)].Uid = i + 1;
    items[1].Rarity = Core::Items::Rarity::Legendary;
    items[4].Rarity = Core::Items::Rarity::Rare;
    items[5].Rarity = Core::Items::Rarity::Rare;
    const auto sorted = ChestWords::TileOrder(items);
    // The legendary Uid 2 leads, then the rares 6 and 5, then the commons from 4 down: within one
    // rarity the higher Uid goes first.
    EXPECT_EQ(sorted[0].Uid, 2);
    EXPECT_EQ(sorted[1].Uid, 6);
    EXPECT_EQ(sorted[2].Uid, 5);
    EXPECT_EQ(sorted[3].Uid, 4);
    EXPECT_FLOAT_EQ(ChestWords::GridHeight(6), 292);
    // Five tiles fill a row from -304 to 304, so their middles are 152 apart. The sixth is alone
    // in the second row and stands at 0, not under the first tile.
    EXPECT_FLOAT_EQ(ChestWords::TileSpot(0, 6).x, -304);
    EXPECT_FLOAT_EQ(ChestWords::TileSpot(4, 6).x, 304);
    EXPECT_EQ(ChestWords::TileSpot(5, 6), glm::vec2(0, -222));
    EXPECT_EQ(ChestWords::ItemsHead(1), "Przedmiot w torbie");
    EXPECT_EQ(ChestWords::ItemsHead(6), "Przedmioty w torbie (6)");
    // Half a minute reads as 1 min. The length is in bytes: the expected text has 38 characters,
    // four of them Polish letters that take two bytes in UTF-8, which makes 42.
    EXPECT_EQ(ChestWords::OfferNews({}, Hero(3), 0, 30000).substr(0, 42),
              "Na dziś już wzięty.\nNastępny za 1 min.");
}

TEST(DailyWords, ClockNeverReadsZero) {
    EXPECT_EQ(DailyWords::Clock(3600000), "1 h 0 min");
    // Time is cut down, not rounded, so a millisecond short of an hour is 59 min. Under a minute
    // it counts seconds, and zero or a negative rest still gives 1 s.
    EXPECT_EQ(DailyWords::Clock(3599999), "59 min");
    EXPECT_EQ(DailyWords::Clock(59999), "59 s");
    EXPECT_EQ(DailyWords::Clock(0), "1 s");
    EXPECT_EQ(DailyWords::Clock(-5), "1 s");
}

TEST(DailyWords, RiftButtonFromTeaserToTries) {
    EXPECT_FALSE(DailyWords::RiftButtonOf(Hero(9), false, 100, 0).Shown);
    const auto teaser = DailyWords::RiftButtonOf(Hero(10), false, 100, 0);
    EXPECT_TRUE(teaser.Shown && teaser.Locked && teaser.Dim && !teaser.Glow);
    EXPECT_EQ(teaser.Sub, "po etapie 1-20");
    const auto open = DailyWords::RiftButtonOf(Hero(20), true, 100, 0);
    EXPECT_EQ(open.Sub, "próby: 3/3");
    EXPECT_TRUE(open.Glow && !open.Dim);

    auto used = Hero(20);
    // The day matches the 100 passed below, so the three used tries count for today and the button
    // turns to the wait: 125 minutes is 2 h 5 min.
    used.Rift.Day = 100;
    used.Rift.Used = 3;
    const auto none = DailyWords::RiftButtonOf(used, true, 100, 125 * 60000);
    EXPECT_EQ(none.Sub, "nowa za 2 h 5 min");
    EXPECT_TRUE(none.Dim && !none.Glow);
    EXPECT_EQ(DailyWords::EnterWord(0), "Wróć jutro");
    // The argument is the number of tries left, not used.
    EXPECT_EQ(DailyWords::EnterWord(2), "Wejdź  ·  próby: 2/3");
}

TEST(DailyWords, RiftMedalsTableAndEnemies) {
    EXPECT_EQ(DailyWords::MedalTime(0, 1000), "wygrana");
    EXPECT_EQ(DailyWords::MedalTime(2, 1000), "do 1:25,0");
    EXPECT_EQ(DailyWords::MedalPay(0, 1, true), "odebrane");
    EXPECT_EQ(DailyWords::MedalPay(1, 20, false), "9 materiałów\ni przedmiot");
    EXPECT_EQ(DailyWords::RiftBest(0), "Dziś jeszcze bez wyniku");

    std::optional<Core::Net::RiftStatusMsg> status;
    // Being offline is checked first, then a missing status, then an empty table. A note appears
    // only while there is no table to show.
    EXPECT_EQ(DailyWords::TableNote(status, 5, false), "Tabela czasów działa po połączeniu z serwerem.");
    EXPECT_EQ(DailyWords::TableNote(status, 5, true), "Wczytywanie tabeli…");
    status.emplace();
    status->Day = 4;
    status->Rank = 2;
    status->Entries = 9;
    EXPECT_EQ(DailyWords::TablePlace(status, 5), ""); // another day's status is never shown
    status->Day = 5;
    EXPECT_EQ(DailyWords::TablePlace(status, 5), "miejsce 2 z 9");
    // The status already holds a rank and nine entries, yet the note stays: it depends on Top
    // being empty, and one row there removes it.
    EXPECT_EQ(DailyWords::TableNote(status, 5, true),
              "Nikt jeszcze nie przeszedł dzisiejszej Wyrwy. Twój czas może być pierwszy.");
    status->Top.emplace_back();
    EXPECT_FALSE(DailyWords::TableNote(status, 5, true));

    auto rift = Core::Combat::Rift::Of(Hero(40), 20000);
    const auto enemies = DailyWords::RiftEnemies(rift);
    EXPECT_NE(enemies.find("\nElita: <color=#8a2420>"), std::string::npos);
    // Two commas with nothing between them would mean an enemy without a name in the list.
    EXPECT_EQ(enemies.find(", ,"), std::string::npos);
}

TEST(DailyWords, QuestButtonWaysAndDoneLine) {
    std::vector<Core::Game::QuestProgress> today(3);
    for (auto& q : today)
        q.Target = 2;
    EXPECT_EQ(DailyWords::QuestButtonOf(Hero(3), false, {}, 0).Sub, "po etapie 1-5");
    // The quests button appears at stage 3, locked; at 2 it is not shown.
    EXPECT_FALSE(DailyWords::QuestButtonOf(Hero(2), false, {}, 0).Shown);
    EXPECT_EQ(DailyWords::QuestButtonOf(Hero(6), true, today, 0).Sub, "wykonane: 0/3");
    // The count now reaches the target of 2, and an unclaimed finished quest takes over the line
    // and makes the button glow.
    today[0].Count = 2;
    const auto ready = DailyWords::QuestButtonOf(Hero(6), true, today, 0);
    EXPECT_EQ(ready.Sub, "do odebrania: 1");
    EXPECT_TRUE(ready.Glow);
    // The comma operator keeps both assignments in the loop's single statement, so every quest
    // ends up finished and claimed. Then only the wait for new ones is left to show.
    for (auto& q : today)
        q.Count = 2, q.Claimed = true;
    const auto all = DailyWords::QuestButtonOf(Hero(6), true, today, 90 * 60000);
    EXPECT_EQ(all.Sub, "nowe za 1 h 30 min");
    EXPECT_TRUE(all.Dim && !all.Glow);

    EXPECT_EQ(DailyWords::LastElite(Hero(23)), 20);
    // Zero means that no elite stage has been reached yet.
    EXPECT_EQ(DailyWords::LastElite(Hero(4)), 0);
    Core::Game::QuestProgress elites;
    elites.Id = "q_elites";
    const auto way = DailyWords::WayOf(Hero(23), elites);
    EXPECT_EQ(way.Kind, DailyWords::WayKind::Stage);
    EXPECT_EQ(way.Stage, 20);
    EXPECT_EQ(way.Word, "Etap 1-20");
    // Wins can be had at no one stage in particular, so this quest gets no way to offer.
    elites.Id = "q_wins";
    EXPECT_EQ(DailyWords::WayOf(Hero(23), elites).Kind, DailyWords::WayKind::None);
    EXPECT_EQ(DailyWords::QuestIcon("q_forge"), "emblem_smith");
    // An unknown quest id falls back to the scroll instead of an empty icon name.
    EXPECT_EQ(DailyWords::QuestIcon("q_unknown"), "scroll");

    // Unknown ids are skipped, so only the first is named. If none is left after that, or the list
    // was empty, there is no line at all.
    const std::vector<std::string> one = {"q_wins", "q_nothing"};
    EXPECT_EQ(DailyWords::DoneLine(one),
              "Zlecenie wykonane: " + std::string(Core::Game::QuestDB::Get("q_wins")->Name()) +
                  "  ·  nagroda w Zleceniach");
    const std::vector<std::string> unknown = {"q_nothing"};
    EXPECT_FALSE(DailyWords::DoneLine(unknown));
    EXPECT_EQ(DailyWords::DoneLine({}), std::nullopt);
}

} // namespace
} // namespace Taluma::Game::Shell
