// The daily screens' plain words.
#include "game/shell/map/daily_words.h"

#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/game/quests.h"
#include "core/text/loc.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell::DailyWords {

using Core::Texts::Loc::F;
using Core::Texts::Loc::T;
namespace Campaign = Core::Combat::Campaign;
namespace Rift = Core::Combat::Rift;

std::string Clock(int64_t ms) {
    // A reset already past counts as 0 and ends up as "1 s" through the lower bound in the last
    // line.
    ms = std::max<int64_t>(0, ms);
    if (ms >= 3600000)
        return std::to_string(ms / 3600000) + " h " + std::to_string(ms % 3600000 / 60000) + " min";
    if (ms >= 60000)
        return std::to_string(ms / 60000) + " min";
    return std::to_string(std::max<int64_t>(1, ms / 1000)) + " s";
}

RiftButton RiftButtonOf(const CharacterState& c, bool unlocked, int32_t day, int64_t resetMs) {
    RiftButton b;
    // An unlocked rift shows whatever the highest stage is; a locked one appears from the teaser
    // stage on. When hidden, the other fields keep their defaults.
    b.Shown = unlocked || c.HighestStage >= RiftTeaserStage;
    if (!b.Shown)
        return b;
    b.Locked = !unlocked;
    const int32_t left = Rift::TriesLeft(c, day);
    const auto medal = Rift::Earned(c, day);
    // The lock comes first, so a locked button names its condition and not the tries or the
    // countdown, which are worked out regardless.
    if (b.Locked)
        b.Sub = std::string(T("po etapie 1-20"));
    else if (left <= 0)
        b.Sub = F("nowa za {0}", ShellKit::Span(std::max<int64_t>(1, resetMs / 60000)));
    else
        b.Sub = F("próby: {0}/{1}", left, Rift::TriesPerDay);
    b.Dim = b.Locked || left <= 0;
    // Glows while there is still something to gain: a try left and no gold medal today. After gold
    // the glow stops even with tries remaining, but the button isn't dimmed.
    b.Glow = !b.Locked && left > 0 && medal != Core::Combat::RiftMedal::Gold;
    return b;
}

std::string RiftAbout(int32_t level, size_t waves) {
    return F("Wrogowie na twoim poziomie ({0})  ·  {1} fal", level, waves);
}

// Walks the waves in order and sorts names into two groups by rank: normal enemies into a list,
// anything else into the single elite slot. Ids the enemy database doesn't know are skipped.
std::string RiftEnemies(const Core::Combat::RiftDef& r) {
    std::vector<std::string> names;
    std::optional<std::string> elite;
    for (const auto& wave : r.Waves)
        for (const auto& id : wave.Enemies) {
            const auto* e = Core::Combat::EnemyDB::Get(id.str());
            if (e == nullptr)
                continue;
            if (e->Rank != Core::Combat::EnemyRank::Normal) {
                // One slot only, so a later enemy above normal rank replaces an earlier one.
                elite = e->Name();
                continue;
            }
            const std::string name = e->Name();
            // Compared by displayed name, not by id, so two ids sharing a name are listed once.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + n;
    if (elite)
        out += "\n" + F("Elita: {0}", std::string("<color=#") + CurseInk + ">" + *elite + "</color>");
    return out;
}

std::string RiftBest(int32_t bestTicks) {
    // Anything below 1 tick means there is no result today.
    if (bestTicks < 1)
        return std::string(T("Dziś jeszcze bez wyniku"));
    // Ten ticks make one displayed unit, and dividing by 10.0 keeps the tenth: 754 ticks become
    // 75.4.
    return F("Twój najlepszy czas dziś: {0}", "<color=#" + Kit::HexOf(Kit::UiSkin::GoldLight) + ">" +
                                                  Kit::Tenths(bestTicks / 10.0) + "</color>");
}

std::string MedalTime(int32_t i, int32_t par) {
    // The lowest medal needs only a win, so it has no time limit to print and par isn't used.
    if (i == 0)
        return std::string(T("wygrana"));
    // The index starts at 0 but medal values start one higher, so i = 2 is cast from 3. MedalPay
    // uses the same shift, and both depend on the order of the enum.
    const auto medal = static_cast<Core::Combat::RiftMedal>(i + 1);
    return std::string(T("medal", "do")) + " " + Kit::Tenths(Rift::Threshold(medal, par) / 10.0);
}

std::string MaterialsWord(int64_t n) {
    return std::string(Core::Texts::Loc::Plural(n, "materiał", "materiały", "materiałów"));
}

std::string MedalPay(int32_t i, int32_t level, bool earned) {
    // A medal already earned shows only that it was collected, without the amounts.
    if (earned)
        return std::string(T("odebrane"));
    const auto medal = static_cast<Core::Combat::RiftMedal>(i + 1);
    const int64_t n = Rift::Materials(level, medal);
    std::string pay = Core::Texts::Loc::Grouped(n) + " " + MaterialsWord(n);
    if (Rift::PaysItem(medal))
        pay += "\n" + std::string(T("i przedmiot"));
    return pay;
}

std::string TableHead(int32_t tier) {
    const auto& names = Campaign::RegionNames();
    // Tiers count from 1 and the names from 0. The clamp comes before the subtraction, so tier 0
    // reads the first name and one past the last region reads the last.
    return F("Tabela dnia  ·  liga: {0}",
             names[static_cast<size_t>(std::clamp(tier, 1, Campaign::Regions) - 1)]);
}

std::span<const Core::Net::RiftScore> TableRows(const std::optional<Core::Net::RiftStatusMsg>& s,
                                                int32_t day) {
    // A status left over from another day counts as no status, so an old table isn't shown after
    // the day changes. The result is a view of the rows inside s, not a copy, and the caller must
    // keep that status alive and unchanged while using it.
    if (!s || s->Day != day)
        return {};
    return {s->Top.data(), s->Top.size()};
}

std::string TablePlace(const std::optional<Core::Net::RiftStatusMsg>& s, int32_t day) {
    // A rank of 0 or less means the player has no place in the table, and the text stays empty.
    if (!s || s->Day != day || s->Rank <= 0)
        return {};
    return F("miejsce {0} z {1}", s->Rank, s->Entries);
}

std::optional<std::string> TableNote(const std::optional<Core::Net::RiftStatusMsg>& s, int32_t day,
                                     bool online) {
    // The order of the tests matters. Rows already received win even when offline; without rows,
    // being offline comes before loading, because no reply would be on its way. Only a status of
    // the right day with no rows reaches the last note.
    if (!TableRows(s, day).empty())
        return std::nullopt;
    if (!online)
        return std::string(T("Tabela czasów działa po połączeniu z serwerem."));
    if (!s || s->Day != day)
        return std::string(T("Wczytywanie tabeli…"));
    return std::string(T("Nikt jeszcze nie przeszedł dzisiejszej Wyrwy. Twój czas może być pierwszy."));
}

std::string EnterWord(int32_t left) {
    if (left <= 0)
        return std::string(T("Wróć jutro"));
    return F("Wejdź  ·  próby: {0}/{1}", left, Rift::TriesPerDay);
}

QuestButton QuestButtonOf(const CharacterState& c, bool unlocked,
                          std::span<const Core::Game::QuestProgress> today, int64_t resetMs) {
    QuestButton b;
    b.Shown = unlocked || c.HighestStage >= QuestsTeaserStage;
    if (!b.Shown)
        return b;
    b.Locked = !unlocked;
    const auto [done, claimed, ready] = Core::Game::Quests::Count(today);
    // An empty list counts as open. Otherwise 0 claimed of 0 would look like a finished day and
    // show the countdown to new quests.
    const bool someOpen = claimed < static_cast<int32_t>(today.size()) || today.empty();
    if (b.Locked)
        b.Sub = std::string(T("po etapie 1-5"));
    else if (ready > 0)
        b.Sub = F("do odebrania: {0}", ready);
    else if (someOpen)
        b.Sub = F("wykonane: {0}/{1}", done, today.size());
    else
        b.Sub = F("nowe za {0}", ShellKit::Span(std::max<int64_t>(1, resetMs / 60000)));
    // Dimmed when there is nothing to do: still locked, or all of today's quests claimed. Finished
    // but unclaimed quests make it glow instead.
    b.Dim = b.Locked || (ready <= 0 && !someOpen);
    b.Glow = !b.Locked && ready > 0;
    return b;
}

std::string QuestIcon(std::string_view id) {
    const std::string_view icon = Frame::QuestIcon(id);
    return icon.empty() ? "scroll" : std::string(icon);
}

std::string QuestPay(bool claimed, const Core::Game::ChestContents& pay) {
    if (claimed)
        return std::string(T("odebrane"));
    return F("+{0} XP  ·  +{1} złota", Core::Texts::Loc::Grouped(pay.Xp),
             Core::Texts::Loc::Grouped(pay.Gold));
}

std::string StageLabel(int32_t stage) {
    return std::to_string(Campaign::Region(stage)) + "-" + std::to_string(Campaign::IndexInRegion(stage));
}

int32_t LastElite(const CharacterState& c) {
    // Starts no higher than the campaign's last stage. From a highest stage of 7 it tries 7 and 6
    // and returns 5; below 5 it finds none and returns 0, which WayOf reads as no way. Place 20,
    // the boss, counts too since it is a multiple of five.
    for (int32_t s = std::min(c.HighestStage, Campaign::Stages); s >= 1; --s)
        if (Campaign::IndexInRegion(s) % 5 == 0)
            return s;
    return 0;
}

// Starts from a Way of kind None with no word and fills it only when the quest has a place to go.
// Other quest ids, and stage quests without a suitable stage, return it unchanged.
Way WayOf(const CharacterState& c, const Core::Game::QuestProgress& q) {
    Way w;
    const std::string_view id = q.Id;
    if (id == Core::Game::QuestDB::Bounty) {
        const int32_t best = Core::Game::Quests::BestStage(c, q.Arg);
        // One stage past the highest beaten is still allowed, being the next to fight. With a
        // highest stage of 7, stage 8 gives a way and stage 9 doesn't.
        if (best <= 0 || best > c.HighestStage + 1)
            return w;
        w = {WayKind::Stage, best, F("Etap {0}", StageLabel(best))};
    } else if (id == Core::Game::QuestDB::Elites) {
        const int32_t stage = LastElite(c);
        if (stage == 0)
            return w;
        w = {WayKind::Stage, stage, F("Etap {0}", StageLabel(stage))};
    } else if (id == Core::Game::QuestDB::Rift) {
        w = {WayKind::Rift, 0, std::string(T("Do Wyrwy"))};
    } else if (id == Core::Game::QuestDB::Forge) {
        w = {WayKind::Forge, 0, std::string(T("Do Kowala"))};
    }
    return w;
}

std::vector<std::string> DoneIds(std::span<const Core::Game::QuestProgress> today) {
    std::vector<std::string> ids;
    for (const auto& q : today)
        if (q.IsDone())
            ids.push_back(q.Id.str());
    return ids;
}

// Counts only ids the quest database knows, so the singular or plural wording matches the names
// listed: three ids with one unknown give the plural form and two names.
std::optional<std::string> DoneLine(std::span<const std::string> ids) {
    std::string names;
    int32_t known = 0;
    for (const auto& id : ids)
        if (const auto* q = Core::Game::QuestDB::Get(id)) {
            names += (names.empty() ? "" : ", ") + std::string(q->Name());
            ++known;
        }
    if (known == 0)
        return std::nullopt;
    return known == 1 ? F("Zlecenie wykonane: {0}  ·  nagroda w Zleceniach", names)
                      : F("Zlecenia wykonane: {0}  ·  nagroda w Zleceniach", names);
}

std::string CasketLine(bool paid) {
    return std::string(T(paid ? "Otwarta dziś. Jutro trzy nowe zlecenia."
                              : "Za trzy odebrane zlecenia: przedmiot Rzadki lub lepszy."));
}

std::string SwapNote(int32_t rerollsLeft) {
    return std::string(T(rerollsLeft > 0 ? "Jedno zlecenie możesz dziś zmienić na inne."
                                         : "Zmiana zlecenia na dziś wykorzystana."));
}

} // namespace Taluma::Game::Shell::DailyWords
