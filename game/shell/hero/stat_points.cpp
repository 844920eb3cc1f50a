// The stat points card's decisions.
#include "game/shell/hero/stat_points.h"

#include <cmath>

#include "core/net/character_copy.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/mastery.h"
#include "core/rules/items/hero_sheet.h"
#include "core/text/loc.h"

namespace Taluma::Game::Shell::StatPoints {

namespace Loc = Core::Loc;
using Core::Items::Stat;

namespace {

// Turns a spread of points set aside into the numbers and words the card shows, without touching
// the real character. Fit and Suggest edit the spread in place, while Hint and Summary ask With to
// spend it on a copy, build a hero from that copy and compare it with one built from the character
// as it stands. Both sides come from the same builder, so the differences shown are the ones the
// points make. No state is kept between calls.
constexpr const char* Names[] = {"Siła", "Zręczność", "Celność", "Inteligencja", "Witalność", "Szczęście"};
// Names, hints and icons are read by the same attribute index, so a new attribute needs an entry
// at the same place in each. The arrays take their length from their entries, so the compiler
// won't notice one that is too short.
constexpr const char* Hints[] = {"obrona, szabla", "szybkość, unik",  "broń palna, przebicie",
                                 "moc statusów",   "zdrowie, obrona", "kryt, łup"};
constexpr const char* Icons[] = {"stat_strength",  "stat_dexterity", "stat_accuracy",
                                 "stat_intellect", "stat_health",    "stat_luck"};

constexpr const char* Nbsp = "\u00a0";

bool Valid(int stat) {
    return stat >= 0 && stat < Core::Items::StatCount;
}

// Has two modes: with one set, p is ignored and a single point goes to stat, which the caller must
// have checked; otherwise p is applied and stat is ignored. Empty when the allocation is refused.
std::optional<Core::Combat::HeroSetup> With(const Core::Game::CharacterState& c, const Pending& p, bool one,
                                            int stat) {
    Core::Game::CharacterState copy = Core::Net::CharacterCopy::Of(c);
    Core::Array<int32_t> points(Core::Items::StatCount, 0);
    if (one) {
        // Gives the copy exactly the point it is about to spend, so the hint also works for a
        // character with none left.
        copy.UnspentPoints = 1;
        points[static_cast<size_t>(stat)] = 1;
    } else {
        for (size_t i = 0; i < p.size(); i++)
            points[i] = p[i];
    }
    if (Core::Combat::Stats::Allocate(copy, points) != Core::Game::ErrorCode::None)
        return std::nullopt;
    return Core::Combat::HeroBuilder::From(copy);
}

} // namespace

int32_t Spent(const Pending& p) {
    int32_t sum = 0;
    for (int32_t v : p)
        sum += v;
    return sum;
}

// With {3,0,0,0,2,1} and 3 unspent, one round takes a point from the sixth, fifth and first
// entries and leaves {2,0,0,0,1,0}.
void Fit(Pending& p, int32_t unspent) {
    while (Spent(p) > unspent) {
        bool took = false;
        for (int i = Core::Items::StatCount - 1; i >= 0 && Spent(p) > unspent; i--)
            if (p[static_cast<size_t>(i)] > 0) {
                p[static_cast<size_t>(i)]--;
                took = true;
            }
        // A round that took nothing means the spread is all zeros; without this exit a negative
        // unspent would loop forever.
        if (!took)
            break;
    }
}

void Suggest(Pending& p, int32_t unspent, Stat primary) {
    int32_t left = unspent - Spent(p);
    for (; left > 0; left--) {
        // The position is counted anew from the total for every point, so points placed by hand
        // move the pattern along. With 3 set aside and 10 unspent, the seven added are two
        // primary, three Vitality, one Luck and one Dexterity.
        const int32_t at = Spent(p) % 10;
        Stat to = primary;
        if (at >= 5 && at <= 7)
            to = Stat::Vitality;
        else if (at == 8)
            to = Stat::Luck;
        else if (at == 9)
            to = Stat::Dexterity;
        p[static_cast<size_t>(to)]++;
    }
}

Stat Primary(const Core::Game::CharacterState& c) {
    return Core::Combat::HeroBuilder::PrimaryOf(Core::Game::Mastery::Held(c));
}

std::string Name(int stat) {
    return Valid(stat) ? Loc::T(Names[stat]).str() : std::string();
}
std::string FixedHint(int stat) {
    return Valid(stat) ? Loc::T(Hints[stat]).str() : std::string();
}
const char* Icon(int stat) {
    return Valid(stat) ? Icons[stat] : "";
}

std::string Hint(const Core::Game::CharacterState& c, int stat) {
    if (!Valid(stat))
        return {};
    const auto base = Core::Combat::HeroBuilder::From(c);
    const auto with = With(c, {}, true, stat);
    if (!with)
        return FixedHint(stat);
    const auto changes = Core::Items::HeroSheet::Compare(base, *with);
    const Core::Items::SheetChange* best = nullptr;
    double bestShare = -1;
    for (const auto& change : changes) {
        // Changes are ranked by relative size, since the values have different units: 50 to 52
        // (0.04) beats 200 to 204 (0.02). The floor avoids dividing by zero and lets a value that
        // starts at zero rank very high. On a tie the earlier change stays.
        const double share = std::abs(change.Delta()) / std::max(0.000001, change.Before.Value);
        if (share > bestShare) {
            bestShare = share;
            best = &change;
        }
    }
    if (!best)
        return FixedHint(stat);
    return "+1 → " + best->After.Name + " " + Core::Items::HeroSheet::SignedFine(*best);
}

std::string Summary(const Core::Game::CharacterState& c, const Pending& p) {
    if (Spent(p) <= 0)
        return c.UnspentPoints > 0 ? Loc::T("Dotknij +, żeby rozdać punkty. Zmiana jest trwała.").str()
                                   : Loc::T("Każdy poziom daje 5 punktów do rozdania.").str();
    const auto before = Core::Combat::HeroBuilder::From(c);
    const auto after = With(c, p, false, 0);
    std::string out;
    if (after) {
        struct Part {
            const char* Name;
            double Before, After;
            const char* Format;
            const char* Unit;
        };
        const Part parts[] = {
            {"Zdrowie", before.MaxHp, after->MaxHp, "0", ""},
            {"Atak", before.SkillAtk(), after->SkillAtk(), "0", ""},
            {"Obrona", before.Def, after->Def, "0", ""},
            {"Kryt", before.CritChance * 100, after->CritChance * 100, "0.0", "%"},
            {"Unik", before.DodgeChance * 100, after->DodgeChance * 100, "0.0", "%"},
        };
        for (const Part& part : parts) {
            // Chances were multiplied by 100 above, so 0.05 to 0.052 is compared as 5 to 5.2 and
            // the threshold is in percentage points for them.
            if (std::abs(part.After - part.Before) < 0.005)
                continue;
            if (!out.empty())
                out += "   ";
            // No break inside a part: the summary wraps only between them.
            out += Loc::T(part.Name) + Nbsp + Loc::Number(part.Before, part.Format) + part.Unit + Nbsp +
                   "→<color=#2f6e28>" + Nbsp + Loc::Number(part.After, part.Format) + part.Unit + "</color>";
        }
    }
    if (out.empty())
        return Loc::T("Ta statystyka nie zmienia liczb z księgi (działa w walce).");
    return out;
}

} // namespace Taluma::Game::Shell::StatPoints
