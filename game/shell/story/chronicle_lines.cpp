// The chronicle's sections and their values.
#include "game/shell/story/chronicle_lines.h"

#include <algorithm>

#include "core/rules/combat/enemy_def.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"

namespace Taluma::Game::Shell::ChronicleLines {

using Core::Texts::Loc::Grouped;
using Core::Texts::Loc::T;

// Turns a chronicle state into two columns of titled sections whose labels and numbers are already
// text. Of fills them in reading order and calls FightTime and WinsLine for the values that need
// more than grouped digits. The Add methods return their section so that rows chain. Nothing is
// kept between calls.
Section& Section::Add(std::string name, std::string value, std::optional<int32_t> rarity) {
    Lines.push_back({std::move(name), std::move(value), rarity});
    return *this;
}

Section& Section::Add(std::string name, int64_t value) {
    return Add(std::move(name), Grouped(value));
}

// Ticks are tenths of a second and each division drops its remainder: 599 ticks give "59 s", 36650
// give 3665 s and so "1 h 1 min". The bare "0", also given for a negative count, carries no unit
// because Line::Dim looks for exactly that text.
std::string FightTime(int64_t ticks) {
    if (ticks < 10)
        return "0";
    const int64_t s = ticks / 10;
    if (s < 60)
        return std::to_string(s) + " s";
    if (s < 3600)
        return std::to_string(s / 60) + " min";
    return Grouped(s / 3600) + " h " + std::to_string(s % 3600 / 60) + " min";
}

std::string WinsLine(int32_t wins, int32_t losses) {
    // Widened before the sum, so two large 32-bit counts cannot overflow. The check below keeps
    // the share from dividing by zero; 3 wins and 1 loss give "3 (75%)".
    const int64_t fights = static_cast<int64_t>(wins) + losses;
    if (fights <= 0)
        return "0";
    // Single precision, as the share was always worked out.
    const float share = static_cast<float>(wins) * 100.0f / static_cast<float>(fights);
    return Grouped(wins) + " (" + std::to_string(Core::Num::RoundInt(share)) + "%)";
}

namespace {
std::string S(const char* pl) {
    return std::string(T(pl));
}
} // namespace

std::array<std::vector<Section>, 2> Of(const Core::Game::ChronicleState& s) {
    std::array<std::vector<Section>, 2> cols;
    auto& left = cols[0];
    left.push_back({S("Walki"), {}});
    left.back()
        .Add(S("Wygrane etapy"), WinsLine(s.Wins, s.Losses))
        .Add(S("Przegrane"), s.Losses)
        .Add(S("Próby Wyrwy"), s.RiftRuns)
        .Add(S("Czas w walce"), FightTime(s.FightTicks))
        .Add(S("Uniki ręką"), s.HandDodges);
    // back() is taken anew after each push_back, since a growing vector may move its sections and
    // leave an older reference dangling.
    left.push_back({S("Łowy"), {}});
    left.back()
        .Add(S("Pokonani wrogowie"), s.Kills)
        .Add(S("w tym elity"), s.EliteKills)
        .Add(S("w tym bossowie"), s.BossKills);
    left.push_back({S("Miasto"), {}});
    // With these nine the column has 17 lines, exactly ChronicleView::Rows; one more needs that
    // constant raised, or Lay leaves the last line out.
    left.back()
        .Add(S("Odebrane skrzynie"), s.ChestsClaimed)
        .Add(S("Szybkie łupy"), s.FastLoots)
        .Add(S("Wykonane zlecenia"), s.QuestsDone)
        .Add(S("Szkatułki"), s.Caskets)
        .Add(S("Udane ulepszenia"), s.Upgrades)
        .Add(S("Nieudane ulepszenia"), s.UpgradesFailed)
        .Add(S("Uwarzone eliksiry"), s.ElixirsBrewed)
        .Add(S("Wypite eliksiry"), s.ElixirsDrunk)
        .Add(S("Transmutacje"), s.Transmutes);

    auto& right = cols[1];
    right.push_back({S("Zarobione"), {}});
    right.back()
        .Add(S("Doświadczenie"), s.XpEarned)
        .Add(S("Złoto"), s.GoldEarned)
        .Add(S("Materiały"), s.MaterialsEarned);
    right.push_back({S("Znalezione przedmioty"), {}});
    static constexpr const char* Found[] = {"Zwykłe", "Niezwykłe", "Rzadkie", "Epickie", "Legendarne"};
    for (int32_t r = 0; r < 5; ++r) {
        const auto i = static_cast<size_t>(r);
        // A state with fewer than five counts still gives five rows, the absent ones as 0.
        const int32_t n = i < s.ItemsFound.size() ? s.ItemsFound[i] : 0;
        right.back().Add(S(Found[i]), Grouped(n), r);
    }
    right.push_back({S("Najczęściej pokonani"), {}});
    std::vector<Core::Game::KillCount> beasts(s.Bestiary.begin(), s.Bestiary.end());
    // Stable, so enemies with equal counts keep the bestiary's own order.
    std::stable_sort(beasts.begin(), beasts.end(),
                     [](const auto& a, const auto& b) { return a.Count > b.Count; });
    if (beasts.empty())
        right.back().Add(S("jeszcze nikt"), std::string());
    for (size_t i = 0; i < beasts.size() && i < static_cast<size_t>(MostDefeated); ++i) {
        // An id the enemy table does not know is shown as the id itself.
        const auto* e = Core::Combat::EnemyDB::Get(beasts[i].Id.str());
        right.back().Add(e != nullptr ? e->Name() : beasts[i].Id.str(),
                         static_cast<int64_t>(beasts[i].Count));
    }
    return cols;
}

std::string Note(bool online) {
    return S(online ? "Kronikę prowadzi serwer od 15 października 2026."
                    : "Kronikę prowadzi serwer: gra offline jej nie liczy.");
}

} // namespace Taluma::Game::Shell::ChronicleLines
