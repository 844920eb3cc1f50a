// The skills page's hint, slot cards and list.
#include "game/shell/hero/skills_rules.h"

#include <climits>

#include "core/rules/combat/loadout.h"
#include "core/rules/game/mastery.h"
#include "core/text/loc.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::Game::Shell::SkillsRules {

namespace Loc = Core::Loc;
namespace Mastery = Core::Game::Mastery;
namespace SkillDB = Core::Combat::SkillDB;

// The amounts come from the Mastery constants, so the wording follows a change in the rules. Hint
// has to handle a path without a name here.
std::optional<std::string> TwistName(WeaponPath path) {
    switch (path) {
    case WeaponPath::Sabre:
        return Loc::F("Garda dłuższa o {0}", HeroText::Seconds(Mastery::TwistGardaTicks));
    case WeaponPath::Blades:
        return Loc::F("rany o {0} kumulację głębsze", Mastery::TwistWoundStacks);
    case WeaponPath::Firearm:
        return Loc::F("bęben większy o {0} nabój", Mastery::TwistDrum);
    default:
        return std::nullopt;
    }
}

// Finds the next skill, the ultimate and the next twist step, names the one that comes first, then
// adds at most one remark about how the mastery grows.
std::string Hint(const CharacterState& c, WeaponPath path, WeaponPath held) {
    const int p = static_cast<int>(path);
    const int m = Mastery::Of(c, path);
    const int best = Mastery::Highest(c);
    const SkillDef* next = nullptr;
    // Takes the first skill above the current mastery, which is the nearest one only as long as
    // Pool lists skills by rising Unlock.
    for (const SkillDef* s : SkillDB::Pool(p))
        if (s->Unlock > m) {
            next = s;
            break;
        }
    const SkillDef* ult = SkillDB::UltimateOf(p);
    // The ultimate is next only when no skill opens before it or at the same mastery; on a tie the
    // skill is named.
    const bool ultNext = m <= Mastery::UltimateUnlock - 1 && ult != nullptr &&
                         (next == nullptr || next->Unlock > Mastery::UltimateUnlock);
    const int twist = Mastery::NextTwistStep(m);
    // INT_MAX stands for nothing left to open, so that any remaining twist step still counts as
    // earlier.
    const int bound = ultNext ? Mastery::UltimateUnlock : next ? next->Unlock : INT_MAX;
    const auto twistName = TwistName(path);

    std::string text;
    // The comparison is strict: say the next skill opens at 20, then a twist at 15 is named, while
    // one at 20 gives way to the skill.
    if (twist > 0 && twist < bound && twistName)
        text = Loc::F("Następna: {0} na maestrii {1}", *twistName, twist);
    else if (ultNext)
        text = Loc::F("Następna: ultimate {0} na maestrii {1}", ult->Name(), Mastery::UltimateUnlock);
    else if (next)
        text = Loc::F("Następna: {0} na maestrii {1}", next->Name(), next->Unlock);
    else
        text = Loc::T("Wszystko odblokowane, rośnie już tylko ranga");

    // A path that is not in hand gets this remark even if it also lags behind, since the catch-up
    // note below applies to the held weapon.
    if (path != held)
        return text + " · " + Loc::T("załóż tę broń");
    // Say the highest mastery is 30 and the gap 5: the note shows below 25 and names 25 as its
    // end.
    if (m < best - Mastery::CatchUpGap)
        return text + " · " +
               Loc::F("nadrabia ×{0} do {1}", Mastery::CatchUpFactor, best - Mastery::CatchUpGap);
    return text;
}

std::vector<SlotState> Slots(const CharacterState& c, WeaponPath path, int offhand) {
    const auto loadout = Core::Combat::Loadout::Resolve(c, path, offhand);
    // A negative offhand means there is no off-hand path, and the fifth card then has no skill.
    const SkillDef* ult = offhand >= 0 ? SkillDB::UltimateOf(offhand) : nullptr;
    std::vector<SlotState> out(Cards);
    for (int k = 0; k < Cards; ++k) {
        SlotState& s = out[static_cast<size_t>(k)];
        if (k == UltimateCard)
            s.Skill = ult;
        else if (static_cast<size_t>(k) < loadout.size())
            s.Skill = SkillDB::Get(loadout[static_cast<size_t>(k)]);
        // Only the ultimate's card can be locked. Its skill stays set so the picture can be shown,
        // while Opens returns null.
        s.Locked = k == UltimateCard && s.Skill && !Mastery::Unlocked(c, s.Skill);
        s.Cost = k != UltimateCard && s.Skill;
        if (s.Locked) {
            s.Rule = Loc::F("maestria {0}", Mastery::UltimateUnlock);
        } else if (s.Skill) {
            const auto rule = Core::Combat::AutoRules::Of(c, s.Skill->Id);
            // Any stored rule counts, whatever its kind. Without one the label is the text for
            // kind 0, and the card is not marked as set.
            s.RuleSet = rule.has_value();
            s.Rule = rule ? HeroText::RuleText(static_cast<int>(rule->Kind), rule->Arg, true)
                          : HeroText::RuleText(0, 0, true);
        } else {
            s.Rule = k == UltimateCard ? Loc::T("brak") : Loc::T("pusty");
        }
    }
    return out;
}

std::vector<const SkillDef*> Listed(WeaponPath path, WeaponPath held, int offhand) {
    const int p = static_cast<int>(path);
    // This is a copy, so appending below does not lengthen the database's own list.
    std::vector<const SkillDef*> out = SkillDB::Pool(p);
    // The check against p keeps the skills from being listed twice when both hands share a path.
    if (path == held && offhand >= 0 && offhand != p)
        for (const SkillDef* s : SkillDB::Pool(offhand))
            out.push_back(s);
    return out;
}

float ListHeight(int rows) {
    // Without this, zero rows would come out as -8, one negative gap. Three rows give 360 + 16 =
    // 376.
    if (rows <= 0)
        return 0;
    return static_cast<float>(rows) * RowHeight + static_cast<float>(rows - 1) * RowGap;
}

std::string RankWord(double rank) {
    // A rank of 0.12 reads "+12%".
    return "+" + Loc::Number(rank * 100, "0") + "%";
}

} // namespace Taluma::Game::Shell::SkillsRules
