// The reward card's words and tile places.
#include "game/shell/map/chest_words.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/rules/combat/campaign.h"
#include "core/rules/game/quests.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::Game::Shell::ChestWords {

using Core::Texts::Loc::F;
using Core::Texts::Loc::T;
namespace Campaign = Core::Combat::Campaign;

namespace {
// Gives an empty string both when the reward carries no quest and when the quest database doesn't
// know its id, so callers needn't tell the two apart.
std::string QuestName(const ChestReward& r) {
    if (!r.Quest)
        return {};
    const auto* q = Core::Game::QuestDB::Get(*r.Quest);
    return q != nullptr ? std::string(q->Name()) : std::string();
}
std::string Tag(const char* hex, const std::string& text) {
    return std::string("<color=#") + hex + ">" + text + "</color>";
}
} // namespace

std::string Title(const ChestReward& r) {
    if (r.Casket)
        return std::string(T("Szkatułka"));
    // A quest id the database doesn't know falls through to the chest titles below, so the card
    // isn't left with a blank title.
    if (r.Quest && Core::Game::QuestDB::Get(*r.Quest) != nullptr)
        return QuestName(r);
    return std::string(T(r.Fast ? "Szybki łup" : "Skrzynia"));
}

std::string Sub(const ChestReward& r) {
    const std::string span = ShellKit::Span(r.Contents.Minutes);
    // Tested before the quest because a casket reward can carry a quest too, whose name this line
    // quotes. With the tests swapped it would read as an ordinary finished quest.
    if (r.Casket)
        return F("komplet zleceń dnia  ·  „{0}” odebrane", QuestName(r));
    if (r.Quest)
        return F("zlecenie wykonane: {0} łupu skrzyni", span);
    if (r.Fast)
        return F("{0} łupu od razu", span);
    if (r.Contents.Full)
        return F("pełna: {0} łupu", span);
    return F("{0} łupu", span);
}

std::string Amount(int64_t v) {
    return "+" + Core::Texts::Loc::Grouped(v);
}

std::optional<std::string> HeldBack(const ChestContents& got, const CharacterState& c) {
    // The first test also keeps the division below from a zero divisor. With 1000 as the full
    // amount, 995 or more counts as complete and gives no line, while 994 does.
    if (got.XpFull <= 0 || static_cast<double>(got.XpFull) * 0.995 <= static_cast<double>(got.Xp))
        return std::nullopt;
    const double share = static_cast<double>(got.Xp) * 100 / static_cast<double>(got.XpFull);
    // Kept within 1 to 99 so the line doesn't claim nothing or everything was paid: 2 of 1000
    // rounds to 0 and is shown as 1%.
    const int32_t pct = std::clamp(Core::Num::RoundInt(share), 1, 99);
    // A character with no stage beaten yet has 0 here, and the label then uses stage 1.
    const int32_t stage = std::max(1, c.HighestStage);
    const std::string where =
        std::to_string(Campaign::Region(stage)) + "-" + std::to_string(Campaign::IndexInRegion(stage));
    return F("<color=#{0}>Bohater przerósł etap {1}: {2}% doświadczenia.</color>\nDalsze etapy kampanii "
             "przywrócą pełne.",
             Amber, where, pct);
}

// Each block adds its own line when its condition holds, so the order of the blocks is the order
// on the card. The level printed is the one in c, which therefore has to be the character with the
// reward already applied.
std::string News(const ChestReward& r, const CharacterState& c, bool bagFull, bool online) {
    std::vector<std::string> lines;
    if (r.LevelsGained > 0)
        lines.push_back(
            F("<color=#{0}>Poziom {1}!</color> +{2} punktów statystyk", Good, c.Level, 5 * r.LevelsGained));
    if (r.MasteryGained > 0) {
        // The path is used as an index with no range check, so it has to be valid whenever mastery
        // was gained.
        std::string line =
            F("Maestria {0}: {1}", HeroText::PathOf()[static_cast<size_t>(r.MasteryPath)], r.Mastery);
        if (!r.Unlocked.empty()) {
            std::string names;
            for (const auto& n : r.Unlocked)
                names += (names.empty() ? "" : ", ") + n;
            line += "\n" + Tag(Amber, r.Unlocked.size() == 1 ? F("Nowa umiejętność: {0}", names)
                                                             : F("Nowe umiejętności: {0}", names));
        }
        lines.push_back(line);
    }
    if (auto held = HeldBack(r.Contents, c))
        lines.push_back(*held);
    // Salvaged items alone don't bring up this line; the bag must be full as well.
    if (r.Salvaged > 0 && bagFull)
        lines.push_back(Tag(Bad, std::string(T("Torba pełna: reszta łupu poszła na materiały."))));
    if (r.Casket && r.Items.empty() && !online)
        lines.push_back(std::string(T("Przedmiot ze szkatułki daje serwer: offline go nie ma.")));
    std::string out;
    for (const auto& l : lines)
        out += (out.empty() ? "" : "\n") + l;
    return out;
}

// Takes the list by value and sorts that copy, so the caller's order stays as it was. Of two
// equally rare items with uids 7 and 9, 9 comes first.
std::vector<Core::Items::ItemState> TileOrder(std::vector<Core::Items::ItemState> items) {
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a.Rarity != b.Rarity)
            return static_cast<int>(a.Rarity) > static_cast<int>(b.Rarity);
        return a.Uid > b.Uid;
    });
    return items;
}

std::string ItemsHead(size_t n) {
    return n == 1 ? std::string(T("Przedmiot w torbie")) : F("Przedmioty w torbie ({0})", n);
}

float GridHeight(size_t n) {
    // Adding Columns - 1 rounds the division up: 7 tiles give 11 / 5 = 2 rows, hence 2 * 140 + 12
    // = 292. Needs n of at least 1, since a gap is subtracted from the row count.
    const size_t filled = (n + Columns - 1) / Columns;
    const auto rows = static_cast<float>(filled);
    return rows * Tile + (rows - 1) * TileGap;
}

glm::vec2 TileSpot(size_t i, size_t n) {
    const size_t rows = (n + Columns - 1) / Columns;
    const size_t row = i / Columns;
    // Rows before the last hold five tiles and the last holds the rest, so its narrower width is
    // what gets centred. For i = 6 of n = 7 the row is 1 and k is 2, so x = 152 - 146 + 70 = 76
    // and y = -152 - 70 = -222; tile 5 mirrors it at x = -76.
    const size_t k = row + 1 < rows ? Columns : n - Columns * (rows - 1);
    const float kf = static_cast<float>(k);
    const float x =
        static_cast<float>(i % Columns) * (Tile + TileGap) - (kf * Tile + (kf - 1) * TileGap) / 2 + Tile / 2;
    const float y = -(static_cast<float>(row) * (Tile + TileGap)) - Tile / 2;
    return {x, y};
}

std::string OfferSub(const ChestContents& got) {
    return F("{0} łupu ze skrzyni od razu", ShellKit::Span(got.Minutes));
}

std::string OfferNews(const ChestContents& got, const CharacterState& c, int32_t left, int64_t resetMs) {
    std::string news =
        left <= 0 ? F("Na dziś już wzięty.\nNastępny za {0}.",
                      ShellKit::Span(std::max<int64_t>(1, resetMs / 60000)))
                  : std::string(T("Do tego przedmioty, jak ze skrzyni.\nDarmowy raz dziennie, skrzynia "
                                  "napełnia się dalej."));
    // Added whether or not the offer is still available, as the amounts shown are reduced in both
    // cases.
    if (auto held = HeldBack(got, c))
        news += "\n" + *held;
    return news;
}

} // namespace Taluma::Game::Shell::ChestWords
