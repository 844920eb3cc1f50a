// Writer and reader of the offline save line; they agree field for field.
#include "game/service/local_save.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "core/rules/combat/campaign.h"
#include "core/rules/game/outfit_db.h"
#include "core/rules/game/quests.h"
#include "core/rules/items/item_db.h"

namespace Taluma::Game::Service::LocalSave {

using Core::Game::CharacterState;
using Core::Game::QuestProgress;
using Core::Game::QuestState;
using Core::Items::WeaponPath;

namespace {

// Splits on sep, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    // The result always has at least one piece, because an empty text gives one empty piece;
    // callers may index element 0 unchecked. "a||b" gives "a", "" and "b".
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The whole text as a decimal number of type N; none for anything else.
template <class N>
std::optional<N> Parse(std::string_view text) {
    N value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that doesn't fit, so the end pointer has to be
    // compared: "12x" is rejected. It also reports overflow, which rejects 99999999999 for an
    // int32_t.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// A bad value ends the reading; the values assigned before it stay.
struct BadValue {};

// Lets Read take its fields in a straight line; the throw is caught there and turned into false.
template <class N>
N Need(std::string_view text) {
    auto v = Parse<N>(text);
    if (!v)
        throw BadValue{};
    return *v;
}

Core::Array<int32_t> NeedList(std::string_view text) {
    auto list = Core::Array<int32_t>::Empty();
    // Without this test Split would give one empty piece, and Need would reject a list that is
    // merely empty.
    if (text.empty())
        return list;
    for (auto part : Split(text, ','))
        list.push_back(Need<int32_t>(part));
    return list;
}

// The reverse of Split. Nothing is escaped, so an item must not contain the separator of its own
// or an outer level.
template <class Seq>
std::string Join(const Seq& items, std::string_view sep) {
    std::string out;
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += sep;
        first = false;
        out += item;
    }
    return out;
}

std::string JoinNumbers(const Core::Array<int32_t>& numbers) {
    std::vector<std::string> texts;
    for (int32_t n : numbers)
        texts.push_back(std::to_string(n));
    return Join(texts, ",");
}

// The stored number is cast to the enum unchecked, so this also catches values that name no path
// at all.
bool Playable(WeaponPath path) {
    const auto& paths = Core::Items::ItemDB::PlayablePaths;
    return std::find(std::begin(paths), std::end(paths), path) != std::end(paths);
}

// Takes the field apart from the outside in: slash, semicolon, then comma or colon. With a known
// quest q, "100,1,0;q:a:5:2:0/q" gives day 100, one reroll, no casket, quest q with argument a at
// 2 of 5 and unclaimed, and q among the seen. A bad number rejects the whole field.
std::optional<QuestState> QuestsParse(std::string_view field) {
    QuestState q;
    const auto halves = Split(field, '/');
    const auto head = Split(halves[0], ';');
    const auto numbers = Split(head[0], ',');
    if (numbers.size() < 3)
        return std::nullopt;
    const auto day = Parse<int32_t>(numbers[0]);
    const auto rerolls = Parse<int32_t>(numbers[1]);
    if (!day || !rerolls)
        return std::nullopt;
    q.Day = *day;
    q.Rerolls = std::max(0, *rerolls);
    q.Casket = numbers[2] == "1";
    // Piece 0 holds the day's numbers, so quests start at 1. With no quests the writer still
    // leaves an empty piece here, which the part count below skips.
    for (size_t i = 1; i < head.size(); ++i) {
        const auto parts = Split(head[i], ':');
        // A quest the database no longer knows is dropped alone, and the others are kept.
        if (parts.size() < 5 || !Core::Game::QuestDB::Get(parts[0]))
            continue;
        const auto target = Parse<int32_t>(parts[2]);
        const auto count = Parse<int32_t>(parts[3]);
        if (!target || !count)
            return std::nullopt;
        QuestProgress p;
        p.Id = std::string(parts[0]);
        p.Arg = parts[1].empty() ? Core::Text::Null() : Core::Text(std::string(parts[1]));
        p.Target = std::max(1, *target);
        p.Count = std::max(0, *count);
        p.Claimed = parts[4] == "1";
        q.Quests.push_back(std::move(p));
    }
    // A field without the slash is accepted and leaves Seen empty.
    if (halves.size() > 1) {
        for (auto id : Split(halves[1], ';')) {
            if (!id.empty())
                q.Seen.push_back(Core::Text(std::string(id)));
        }
    }
    return q;
}

} // namespace

// Any change to the order or separators here must be made in QuestsParse too.
std::string QuestsSave(const QuestState& q) {
    std::vector<std::string> quests;
    for (const auto& p : q.Quests) {
        quests.push_back(p.Id.str() + ":" + p.Arg.str() + ":" + std::to_string(p.Target) + ":" +
                         std::to_string(p.Count) + ":" + (p.Claimed ? "1" : "0"));
    }
    std::vector<std::string> seen;
    for (const auto& id : q.Seen)
        seen.push_back(id.str());
    return std::to_string(q.Day) + "," + std::to_string(q.Rerolls) + "," + (q.Casket ? "1" : "0") + ";" +
           Join(quests, ";") + "/" + Join(seen, ";");
}

// A broken quest field gives an empty quest state rather than failing the whole save.
QuestState QuestsRead(std::string_view field) {
    return QuestsParse(field).value_or(QuestState{});
}

std::string Write(const CharacterState& c, WeaponPath path) {
    // The position is the format, as Read picks fields by index. A new field goes at the end, with
    // Fields raised and a new size test in Read; one inserted earlier would shift every later
    // value in stored lines.
    const std::string fields[Fields] = {
        std::to_string(c.Level),
        std::to_string(c.Xp),
        std::to_string(c.Gold),
        std::to_string(c.HighestStage),
        JoinNumbers(c.StageStars),
        std::to_string(c.Chest.FillingSinceMs),
        std::to_string(c.Chest.BankedXp),
        std::to_string(c.Chest.BankedGold),
        std::to_string(c.Chest.BankedMinutes),
        std::to_string(static_cast<int32_t>(path)),
        std::to_string(c.Chest.FastLootDay),
        std::to_string(c.Chest.FastLootUsed),
        std::to_string(c.Rift.Day),
        std::to_string(c.Rift.Used),
        std::to_string(c.Rift.BestTicks),
        std::to_string(c.Rift.Medal),
        std::to_string(c.Materials),
        std::to_string(c.Rift.Tier),
        QuestsSave(c.Quests),
        c.Outfit.str(),
        JoinNumbers(c.OutfitColors),
        std::to_string(c.Chronicle.HandDodges),
    };
    return Join(fields, "|");
}

// Accepts shorter lines too: each size test below covers one group of fields, and a group that is
// absent leaves the caller's values alone.
bool Read(std::string_view text, CharacterState& c, WeaponPath& path) {
    const auto f = Split(text, '|');
    // Ten fields are the least that make a hero. This returns before any assignment, so the
    // caller's hero and path stay as they were.
    if (f.size() < 10)
        return false;
    try {
        c.Level = std::max(1, Need<int32_t>(f[0]));
        c.Xp = std::max<int64_t>(0, Need<int64_t>(f[1]));
        c.Gold = std::max<int64_t>(0, Need<int64_t>(f[2]));
        c.HighestStage = std::clamp(Need<int32_t>(f[3]), 0, Core::Combat::Campaign::Stages);
        c.StageStars = NeedList(f[4]);
        // Filled aside and assigned whole, so a bad number among the four leaves the caller's
        // chest untouched rather than half replaced.
        Core::Game::IdleChestState chest;
        chest.FillingSinceMs = Need<int64_t>(f[5]);
        chest.BankedXp = Need<int64_t>(f[6]);
        chest.BankedGold = Need<int64_t>(f[7]);
        chest.BankedMinutes = Need<int32_t>(f[8]);
        c.Chest = chest;
        const auto stored = static_cast<WeaponPath>(Need<int32_t>(f[9]));
        // A path that can't be played falls back to Firearm without failing the line; only text
        // that is no number does that.
        path = Playable(stored) ? stored : WeaponPath::Firearm;
        if (f.size() >= 12) {
            c.Chest.FastLootDay = Need<int32_t>(f[10]);
            c.Chest.FastLootUsed = Need<int32_t>(f[11]);
        }
        if (f.size() >= 17) {
            Core::Combat::RiftState rift;
            rift.Day = Need<int32_t>(f[12]);
            rift.Used = std::max(0, Need<int32_t>(f[13]));
            rift.BestTicks = std::max(0, Need<int32_t>(f[14]));
            rift.Medal = std::clamp(Need<int32_t>(f[15]), 0, 3);
            // Replaces the whole rift state, Tier included, so the tier has to be read after it.
            c.Rift = rift;
            c.Materials = std::max<int64_t>(0, Need<int64_t>(f[16]));
        }
        if (f.size() >= 18)
            c.Rift.Tier = std::max(0, Need<int32_t>(f[17]));
        if (f.size() >= 19)
            c.Quests = QuestsRead(f[18]);
        if (f.size() >= 21) {
            // An outfit that is unknown or not ready becomes the default one, while the stored
            // colors are still read and cleaned.
            const auto* outfit = Core::Game::OutfitDB::Get(f[19]);
            c.Outfit = outfit && outfit->Ready ? Core::Text(std::string(f[19]))
                                               : Core::Text(std::string(Core::Game::OutfitDB::Default));
            c.OutfitColors = Core::Game::OutfitPalette::Clean(NeedList(f[20]));
        }
        if (f.size() >= 22)
            c.Chronicle.HandDodges = std::max(0, Need<int32_t>(f[21]));
    } catch (const BadValue&) {
        // Fields assigned before the bad one stay in the hero, so false doesn't mean unchanged.
        return false;
    }
    return true;
}

} // namespace Taluma::Game::Service::LocalSave
