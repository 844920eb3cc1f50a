// The skill card's rule stepping, slot placement, texts and layout.
#include "game/shell/hero/skill_card_rules.h"

#include <algorithm>

#include "core/rules/combat/loadout.h"
#include "core/rules/game/mastery.h"
#include "core/text/loc.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::Game::Shell::SkillCardRules {

namespace Loc = Core::Loc;
namespace Mastery = Core::Game::Mastery;
namespace AutoRules = Core::Combat::AutoRules;

// A missing rule and a stored Smart with 0 give the same result, so ShouldSave sees no difference
// between them.
RuleEdit Stored(const Core::Game::CharacterState& c, std::string_view skill) {
    const auto rule = AutoRules::Of(c, skill);
    if (!rule)
        return {};
    return {rule->Kind, rule->Arg};
}

// NextKind uses these values without clamping, so they must lie within the kind's ArgRange. The
// two kinds stepped by ten start on a multiple of ten, which keeps later steps on round numbers:
// 50, 60, 70.
int32_t ArgWhenChosen(AutoRuleKind kind) {
    switch (kind) {
    case AutoRuleKind::EnemiesAtLeast:
        return 3;
    case AutoRuleKind::HpBelow:
        return 50;
    case AutoRuleKind::ZealAtLeast:
        return 60;
    default:
        return 0;
    }
}

RuleEdit NextKind(const RuleEdit& rule) {
    const auto at = std::find(Order.begin(), Order.end(), rule.Kind);
    // A kind that is not in Order restarts at the first entry. From the last, index 7, (7 + 1) % 8
    // gives 0 again. The old number is dropped, so EnemiesAtLeast with 5 comes back as 3 after a
    // full round.
    const size_t next = at == Order.end() ? 0 : (static_cast<size_t>(at - Order.begin()) + 1) % Order.size();
    return {Order[next], ArgWhenChosen(Order[next])};
}

// A range of a single value counts as no number. StepArg applies the same test, so the greyed
// buttons and the refusal agree.
bool HasNumber(AutoRuleKind kind) {
    const auto [lo, hi] = AutoRules::ArgRange(kind);
    return hi > lo;
}

std::optional<int32_t> StepArg(const RuleEdit& rule, int d) {
    const auto [lo, hi] = AutoRules::ArgRange(rule.Kind);
    if (hi <= lo)
        return std::nullopt;
    // Enemy counts move by one, the other numbers by ten: EnemiesAtLeast 3 becomes 4, HpBelow 50
    // becomes 40 on a minus.
    const bool ones = rule.Kind == AutoRuleKind::EnemiesAtLeast;
    const int32_t next = rule.Arg + (ones ? d : 10 * d);
    // HpBelow 10 with a minus gives 0 and is clamped back to 10. The upper limit must not be below
    // the lower one, so a kind stepped by ten needs a range reaching at least 10.
    return std::clamp(next, ones ? lo : 10, hi);
}

bool ShouldSave(const Core::Game::CharacterState& c, const SkillDef& skill, const RuleEdit& rule) {
    return Mastery::Unlocked(c, &skill) && Stored(c, skill.Id) != rule;
}

int SlotOf(const std::vector<std::string>& loadout, std::string_view skill) {
    // An empty id never matches; otherwise it would be found in the first empty slot.
    for (size_t i = 0; i < loadout.size(); ++i)
        if (!skill.empty() && loadout[i] == skill)
            return static_cast<int>(i);
    return -1;
}

Placement Place(const std::vector<std::string>& loadout, const SkillDef& skill, Core::Items::WeaponPath path,
                int slot) {
    const int pathNo = static_cast<int>(path);
    // The path is tested before anything else, so a skill of another path is refused on every slot
    // but the open one.
    if (slot != Core::Combat::Loadout::OpenSlot && skill.Path != pathNo)
        return {Placement::Kind::Refuse, {}};
    const int at = SlotOf(loadout, skill.Id);
    // Covers a press on the slot the skill already holds, and guards the indexing below against a
    // slot outside the loadout.
    if (at == slot || slot < 0 || slot >= static_cast<int>(loadout.size()))
        return {Placement::Kind::Nothing, {}};
    std::vector<std::string> next = loadout;
    // With {a, b, c, d}, putting b into the first slot gives {b, a, c, d}. If x of another path
    // sits in the open slot and b is put there, x may not take b's place, which is left empty. An
    // unknown id is dropped the same way.
    if (at >= 0) {
        // The skill in the pressed slot swaps into the old place when it may stand there.
        const std::string& other = loadout[static_cast<size_t>(slot)];
        const auto* def = Core::Combat::SkillDB::Get(other);
        const bool fits = def && (at == Core::Combat::Loadout::OpenSlot || def->Path == pathNo);
        next[static_cast<size_t>(at)] = fits ? other : std::string();
    }
    // A skill not yet in the loadout just replaces what was there: e pressed onto the second slot
    // of {a, b, c, d} gives {a, e, c, d}, and b leaves the loadout.
    next[static_cast<size_t>(slot)] = skill.Id;
    return {Placement::Kind::Send, std::move(next)};
}

std::string SubLine(const SkillDef& skill) {
    std::string line = skill.Ultimate
                           ? std::string(Loc::T("Ultimate · ")) + HeroText::PathShortName(skill.Path)
                           : HeroText::PathName(skill.Path);
    return line + " · " + Loc::F("od maestrii {0}", Mastery::UnlockOf(skill));
}

std::string RankText(const Core::Game::CharacterState& c, const SkillDef& skill) {
    if (!Mastery::Unlocked(c, &skill))
        return std::string(Loc::T("Ranga: +1% za poziom maestrii ponad próg, najwyżej +60%."));
    // The rank is a fraction, so 0.12 is shown as 12. At the cap the text no longer speaks of
    // growth.
    const double rank = Mastery::Rank(c, &skill);
    if (rank >= Mastery::RankCap)
        return Loc::F("Ranga +{0:0}%: najwyższa.", rank * 100);
    return Loc::F("Ranga +{0:0}% (maestria {1}): +1% za poziom, najwyżej +{2:0}%.", rank * 100,
                  Mastery::Of(c, skill.Path), Mastery::RankCap * 100);
}

std::string LockedText(const Core::Game::CharacterState& c, const SkillDef& skill) {
    const int need = Mastery::UnlockOf(skill);
    // Mastery is read for the skill's own path, which for an off-hand skill differs from the path
    // of the page it was opened on.
    const int have = Mastery::Of(c, skill.Path);
    if (skill.Ultimate)
        return Loc::F("Ultimate daje przedmiot w drugiej ręce, gdy jego ścieżka ma maestrię {0}. Masz {1}.",
                      need, have);
    return Loc::F("Odblokuje się na maestrii {0}. Masz {1}: maestria rośnie, gdy walczysz tą bronią.", need,
                  have);
}

std::string HintText(AutoRuleKind kind) {
    if (kind == AutoRuleKind::Smart)
        return std::string(
            Loc::T("Auto samo wybiera chwilę. Dotknij tabliczki, żeby ustawić własny warunek."));
    return std::string(
        Loc::T("Twoje warunki idą przed wyborem auto, w kolejności slotów. Ręcznie użyjesz jej zawsze."));
}

// With effects 100 high, rank 40, and the slot and rule rows shown: y1 is -397, RankY -435, LowerY
// -463. The rows are centred at -74 and -222, Done at -386, and the height is 184 + 463 + 320 =
// 967.
CardLayout Lay(float effectsHeight, float rankHeight, bool slotRow, bool ruleRow, bool lockRow) {
    constexpr float EffectsTop = -285;
    CardLayout out;
    const float y1 = EffectsTop - effectsHeight - 12;
    // 38 is half the rank box's height of 76, so its text begins exactly at y1.
    out.RankY = y1 - 38;
    out.LowerY = y1 - rankHeight - 26;
    float cursor = -24;
    // These heights repeat those given to the rows in SkillCard::BuildLower; change both together,
    // or rows will overlap or drift apart.
    const std::pair<bool, float> rows[] = {{slotRow, 100.f}, {ruleRow, 180.f}, {lockRow, 150.f}};
    for (const auto& [shown, h] : rows) {
        if (!shown)
            continue;
        out.RowY.push_back(cursor - h / 2);
        cursor -= h + 8;
    }
    out.DoneY = cursor - 12 - 54;
    // Of the 184, 120 are the gap of 12 and the Done button's 108; the other 64 are the margin
    // below it.
    out.Height = 184 - out.LowerY - cursor;
    return out;
}

} // namespace Taluma::Game::Shell::SkillCardRules
