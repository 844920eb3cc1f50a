// The pre-fight briefing card, the skill tooltip and a rift's rule rows.
#include "game/combat/briefing.h"

#include <algorithm>
#include <numeric>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/rift.h"
#include "core/rules/combat/skill_text.h"
#include "core/rules/game/lore.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "engine/text/rich_text.h"
#include "game/combat/threat_warnings.h"

namespace Taluma::Game::Combat::Briefing {

using namespace Core::Combat;
namespace Loc = Core::Texts::Loc;
using Engine::Text::Colored;

namespace {

// The no-break space in UTF-8.
constexpr const char* NoBreak = "\xC2\xA0";

std::string Replace(std::string s, std::string_view what, std::string_view with) {
    // Goes on after the inserted text, so a replacement that contains the searched text is not
    // replaced again. The searched text must not be empty, or the loop would not end.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) {
        s.replace(at, what.size(), with);
    }
    return s;
}

} // namespace

int Percent(double share) {
    float f = float(share);
    // The product is taken in float before rounding, so 0.125 reaches RoundHalfEven as exactly
    // 12.5.
    return int(Core::Num::RoundHalfEven(double(f * 100.0f)));
}

std::string WaveLine(const WaveSetup& wave) {
    std::vector<std::string> seen;
    std::vector<std::string> names;
    for (const Core::Text& idText : wave.Enemies) {
        const std::string& id = idText.str();
        // Each id is listed once, at its first place in the wave, and the count below covers the
        // whole wave: wolf, boar, wolf gives two wolves, then the boar.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
            continue;
        }
        seen.push_back(id);
        const EnemyDef* def = EnemyDB::Get(id);
        auto count = std::count_if(wave.Enemies.begin(), wave.Enemies.end(),
                                   [&](const Core::Text& t) { return t.str() == id; });
        std::string name = def ? def->Name() : std::string();
        // An enemy that is not in the table, or has no name, shows its id, so it is not dropped
        // from the line.
        if (!def || name.empty()) {
            name = id;
        }
        // With no-break spaces inside names and after the count, the line can wrap only between
        // enemies. This runs before the colouring, so the markup is left as it is.
        name = Replace(name, " ", NoBreak);
        if (def && def->Rank != EnemyRank::Normal) {
            name = Colored(def->Rank == EnemyRank::Boss ? Danger : GoldLight, name);
        }
        if (count > 1) {
            name = std::to_string(count).append("\xC3\x97").append(NoBreak).append(name);
        }
        names.push_back(std::move(name));
    }
    std::string line;
    for (size_t i = 0; i < names.size(); ++i) {
        line += (i ? ", " : "") + names[i];
    }
    return line;
}

std::shared_ptr<Hud::HudIntro> Card(const CombatSetup& setup, const StageForecast* forecast, int stars) {
    const StageDef& st = setup.Stage;
    auto card = std::make_shared<Hud::HudIntro>();
    const auto& regions = Campaign::RegionNames();
    // Region numbers start at 1, the list at 0. With five regions, 2 gives index 1, 7 is held to
    // index 4, and 0 or less gives index 0. The list must have at least one name.
    int index = st.Region >= 1 ? std::min<int>(st.Region, int(regions.size())) - 1 : 0;
    card->Region = regions[size_t(index)];
    card->Stage = std::to_string(st.Region) + "-" + std::to_string(st.Index);
    // Boss is asked first, so a stage marked as both is tagged as a boss.
    card->Tag = st.Boss    ? Core::Text(std::string(Loc::T("Boss")))
                : st.Elite ? Core::Text(std::string(Loc::T("Elita")))
                           : Core::Text::Null();
    card->Boss = st.Boss;
    // A stage without a player level of its own shows its plain level.
    card->Level = st.PlayerLevel > 0 ? st.PlayerLevel : st.Level;
    card->HeroLevel = setup.Hero.Level;
    // -1 stands for no forecast, as 0 is a real chance.
    card->WinChance = forecast ? float(forecast->WinChance) : -1.0f;
    card->Stars = stars;
    // Ticks are tenths of a second: 600 of them are 60 seconds.
    card->ParSeconds = float(st.ParTicks) / 10.0f;
    for (const WaveSetup& wave : st.Waves) {
        card->Waves.emplace_back(WaveLine(wave));
    }
    // Only boss and elite stages outside rifts get an epithet. The loops run to the end, so with
    // several ranked enemies the last one that has an epithet gives it.
    if (st.RiftDay == 0 && (st.Boss || st.Elite)) {
        for (const WaveSetup& wave : st.Waves) {
            for (const Core::Text& id : wave.Enemies) {
                const EnemyDef* def = EnemyDB::Get(id.str());
                if (!def || def->Rank == EnemyRank::Normal) {
                    continue;
                }
                if (auto e = Core::Game::Lore::Epithet(id.str())) {
                    card->Epithet = std::string(*e);
                }
            }
        }
    }
    ThreatWarnings::Warn(*card, st, setup.Hero);
    return card;
}

void Complete(Hud::HudIntro& c, const StageBrief& b, const StageForecast* forecast,
              const std::vector<Hud::HudBoost>* boosts, const SkillSwap* made, const StageDef* st,
              const HeroSetup* hero) {
    // The warnings are worked out again only when both stage and hero are given; otherwise those
    // from Card stay.
    if (st && hero) {
        ThreatWarnings::Warn(c, *st, *hero);
    }
    // The lists are emptied first, so completing the same card again replaces its chips and does
    // not double them.
    c.Incoming.clear();
    c.Weak.clear();
    c.Strong.clear();
    std::array<int, DamageTypeCount> order{};
    std::iota(order.begin(), order.end(), 0);
    // Sorts type numbers and not shares, so each share keeps its word and icon. The sort is
    // stable: types with equal shares stay in their usual order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return b.Incoming[size_t(x)] > b.Incoming[size_t(y)]; });
    for (int t : order) {
        double share = b.Incoming[size_t(t)];
        if (share >= StageBrief::Notable) {
            std::string word(Loc::T("Hud", DamageWords[size_t(t)]));
            c.Incoming.push_back({DamageIcons[size_t(t)], word + " " + std::to_string(Percent(share)) + "%"});
        }
    }
    for (size_t t = 0; t < size_t(DamageTypeCount); ++t) {
        double r = b.Resist[t];
        Hud::HudChip chip{DamageIcons[t], std::string(Loc::T("Hud", DamageWords[t]))};
        // A negative resistance is a weakness. Values between the two limits are too small to show
        // and get no chip.
        if (r <= -StageBrief::Notable) {
            c.Weak.push_back(chip);
        } else if (r >= StageBrief::Notable) {
            c.Strong.push_back(chip);
        }
    }
    c.Xp = b.Xp;
    c.Gold = b.Gold;
    if (b.ItemChance < 1) {
        c.Loot = Loc::F("Przedmiot: szansa {0}%", Percent(b.ItemChance));
        // An item that is not certain has no rarity to show; -1 marks that.
        c.LootRarity = -1;
    } else {
        // The clamp keeps the floor inside the word tables, which it indexes below.
        int f = std::clamp(int(b.ItemFloor), 0, 4);
        // From Epic upwards the text names the rarity alone; below it, "or better" is added.
        bool below = b.ItemFloor < Core::Items::Rarity::Epic;
        if (b.Trophy) {
            std::string word(Loc::T("Hud", WeaponWords[size_t(f)]));
            c.Loot = below ? Loc::F("Broń twojej ścieżki: {0} lub lepsza", word)
                           : Loc::F("Broń twojej ścieżki: {0}", word);
        } else {
            std::string word(Loc::T("Hud", FoundWords[size_t(f)]));
            c.Loot = below ? Loc::F("Przedmiot {0} lub lepszy", word) : Loc::F("Przedmiot {0}", word);
        }
        c.LootRarity = f;
    }
    std::vector<std::string> notes;
    // LegendaryIn counts the bosses until a legendary is certain: 1 means this one, 3 gives the
    // chance now and the count of three, and 0 or less adds no note.
    if (b.LegendaryIn > 0) {
        notes.push_back(b.LegendaryIn == 1
                            ? std::string(Loc::T("Legendarny pewny przy tym bossie"))
                            : Loc::F("Legendarny: szansa {0}%, pewny za {1} {2}", Percent(b.LegendaryChance),
                                     b.LegendaryIn, Bosses(b.LegendaryIn)));
    }
    if (b.FirstClear) {
        notes.emplace_back(Loc::T("Za pierwsze przejście: podwójne XP i drugi przedmiot"));
    }
    if (notes.empty()) {
        // Null rather than an empty text, so a note left from an earlier call goes away.
        c.LootNote = Core::Text::Null();
    } else {
        std::string joined;
        for (size_t i = 0; i < notes.size(); ++i) {
            joined += (i ? "\n" : "") + notes[i];
        }
        c.LootNote = joined;
    }
    c.Marks = b.Marks;
    c.Moc = b.Moc;
    c.RecommendedMoc = b.RecommendedMoc;
    // Without a forecast the chance set by Card is kept.
    if (forecast) {
        c.WinChance = float(forecast->WinChance);
    }
    c.Boosts.clear();
    if (boosts) {
        c.Boosts = *boosts;
    }
    // A swap the brief suggests goes before one already made. The pointer looks into the brief or
    // the caller's object and is used within this call alone.
    const SkillSwap* swap = b.Swap ? &*b.Swap : made;
    if (!swap) {
        // Both are cleared together, so no icon is left beside missing advice.
        c.Advice = Core::Text::Null();
        c.AdviceIcon = Core::Text::Null();
    } else {
        const SkillDef* in = SkillDB::Get(swap->In);
        std::string name = in ? in->Name() : std::string();
        // A suggestion says what to take and why; a swap already made is reported as being in the
        // set. An unknown skill leaves the name empty, but the sentence is still written.
        if (b.Swap) {
            c.Advice = Colored(GoldLight, name) + " " + swap->Instead() + ". " + swap->Why();
        } else {
            c.Advice = Loc::F("<color=#{0}>{1}</color> w zestawie. {2}", Heal, name, swap->Made());
        }
        c.AdviceIcon = swap->In;
    }
    // Raised last, when every field has its new value, so a changed number stands for a finished
    // card.
    c.Version += 1;
}

std::string Bosses(int n) {
    // Polish needs three forms: 1 boss, 2 bossy, 5 bossów.
    return Loc::Plural(n, "boss", "bossy", "bossów");
}

std::string Tip(const SkillDef& s, double rank) {
    std::string text;
    std::vector<std::string> lines = SkillText::Effects(s, rank);
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i ? "\n" : "") + lines[i];
    }
    // The cost follows the effects on a line of its own, in a colour that sets it apart.
    return text + "\n<color=#bfb196>" + SkillText::Cost(s) + "</color>";
}

std::shared_ptr<Hud::HudRule> Rule(const Core::Text& id) {
    const RiftModifier* m = RiftDB::Get(id.str());
    if (!m) {
        // An id that names no rule gives null, which RiftHud passes on as a missing row.
        return nullptr;
    }
    auto rule = std::make_shared<Hud::HudRule>();
    rule->Id = m->Id;
    rule->Name = m->Name();
    rule->Text = m->Text();
    rule->Boon = m->Boon;
    return rule;
}

std::shared_ptr<Hud::HudRift> RiftHud(const StageDef& st) {
    auto rift = std::make_shared<Hud::HudRift>();
    // The place in the list decides: the first modifier is the curse and the second the boon,
    // whatever the rule's own Boon flag says. A rift with one modifier has no boon row.
    rift->Curse = !st.Modifiers.empty() ? Rule(st.Modifiers[0]) : nullptr;
    rift->Boon = st.Modifiers.size() >= 2 ? Rule(st.Modifiers[1]) : nullptr;
    // Both medal times come from the stage's par and are turned from ticks into seconds, as on the
    // card.
    rift->GoldSeconds = float(Rift::Threshold(RiftMedal::Gold, st.ParTicks)) / 10.0f;
    rift->SilverSeconds = float(Rift::Threshold(RiftMedal::Silver, st.ParTicks)) / 10.0f;
    return rift;
}

} // namespace Taluma::Game::Combat::Briefing
