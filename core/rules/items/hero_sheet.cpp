// The sheet's lines, their text and the comparison of two heroes.
#include "core/rules/items/hero_sheet.h"

#include <algorithm>
#include <cmath>

#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "core/text/number_format.h"

namespace Taluma::Core::Items::HeroSheet {

namespace {

// Turns a built hero into labelled lines in display units, then finds and words the differences
// between two heroes. Of produces the lines, and Compare builds two such lists and pairs them by
// Key rather than by position, because some lines exist only for some heroes. The Format and
// Signed functions take unit and decimals from the line itself. The name tables are tied by index
// to the hero's Resist and DamageBonus arrays, so their order must match.
std::vector<std::string> ResistNames() {
    return {Loc::T("Odporność: fizyczne"), Loc::T("Odporność: ogień"), Loc::T("Odporność: kwas"),
            Loc::T("Odporność: mróz"),     Loc::T("Odporność: iskra"), Loc::T("Odporność: okultyzm")};
}

std::vector<std::string> DamageNames() {
    return {Loc::T("Obrażenia fizyczne"), Loc::T("Obrażenia od ognia"), Loc::T("Obrażenia od kwasu"),
            Loc::T("Obrażenia od mrozu"), Loc::T("Obrażenia od iskry"), Loc::T("Obrażenia okultystyczne")};
}

// An array shorter than the name table reads as 0, so its lines still appear.
double Entry(const Array<double>& a, size_t i) {
    return i < a.size() ? a[i] : 0;
}

// Half a unit of the last shown decimal.
double Step(const SheetLine& l) {
    // Gives 0.5 for a line without decimals and 0.05 for one decimal.
    return 0.5 * std::pow(10.0, -l.Decimals);
}

// Stands in for a line one hero lacks; keeping the unit, decimals and direction lets the change be
// formatted and judged like the others.
SheetLine Zero(const SheetLine& l) {
    SheetLine z = l;
    z.Value = 0;
    return z;
}

// The result points into sheet, so it must not outlive that vector.
const SheetLine* Find(const std::vector<SheetLine>& sheet, std::string_view key) {
    for (const SheetLine& l : sheet)
        if (l.Key == key)
            return &l;
    return nullptr;
}

} // namespace

std::vector<SheetLine> Of(const Combat::HeroSetup& h) {
    using G = SheetGroup;
    std::vector<SheetLine> lines;
    // Keys must stay unique within a sheet, since Find stops at the first match. The order of the
    // calls is also the order in which Compare reports changes.
    auto add = [&](std::string key, std::string_view name, G group, double value, std::string unit,
                   int decimals, bool lower = false) {
        lines.push_back(
            SheetLine{std::move(key), std::string(name), group, value, std::move(unit), decimals, lower});
    };
    // Fractions are multiplied by 100 for percent lines and ticks divided by 10 for seconds: a
    // CritChance of 0.125 becomes 12.5 and 12 AttackTicks become 1.2.
    add("hp", Loc::T("Zdrowie"), G::Main, h.MaxHp, "", 0);
    add("atk", Loc::T("Atak"), G::Main, h.SkillAtk(), "", 0);
    add("def", Loc::T("Obrona"), G::Main, h.Def, "", 0);
    add("crit", Loc::T("Kryt"), G::Main, h.CritChance * 100, "%", 1);
    add("dodge", Loc::T("Unik"), G::Main, h.DodgeChance * 100, "%", 1);
    // Marked as lower is better: going from 12 to 10 ticks gives a Delta of about -0.2, which
    // Better reports as an improvement.
    add("tempo", Loc::T("Tempo"), G::Main, static_cast<double>(h.AttackTicks) / 10, " s", 1, true);
    add("critmult", Loc::T("Mnożnik krytyka"), G::Attack, h.CritMultiplier * 100, "%", 0);
    add("pen", Loc::T("Przebicie"), G::Attack, h.Penetration * 100, "%", 1);
    add("elite", Loc::T("Przeciw elitom i bossom"), G::Attack, h.EliteBonus * 100, "%", 1);
    add("status", Loc::T("Moc statusów"), G::Attack, h.StatusPower * 100, "%", 0);
    add("cdr", Loc::T("Krótsze odnowienia"), G::Attack, h.CooldownReduction * 100, "%", 1);
    add("zeal", Loc::T("Zapał na start"), G::Attack, h.StartZeal, "", 0);
    add("regen", Loc::T("Regeneracja zdrowia"), G::Defence, h.HpRegen, "/s", 1);
    add("potion", Loc::T("Moc toników"), G::Defence, h.PotionBonus * 100, "%", 0);
    const std::vector<std::string> resist = ResistNames();
    for (size_t i = 0; i < resist.size(); ++i)
        add("res" + std::to_string(i), resist[i], G::Resist, Entry(h.Resist, i) * 100, "%", 1);
    const std::vector<std::string> damage = DamageNames();
    for (size_t i = 0; i < damage.size(); ++i)
        add("dmg" + std::to_string(i), damage[i], G::Element, Entry(h.DamageBonus, i) * 100, "%", 1);
    // The path lines are left out at zero, unlike those above, so Compare must cope with a key
    // found on one side only.
    if (h.Drum > 0)
        add("drum", Loc::T("Bęben"), G::Path, h.Drum, "", 0);
    if (h.WoundStacks > 0)
        add("wounds", Loc::T("Rany"), G::Path, h.WoundStacks, "", 0);
    if (h.GardaTicks > 0)
        add("garda", Loc::T("Garda"), G::Path, static_cast<double>(h.GardaTicks) / 10, " s", 1);
    return lines;
}

std::vector<SheetChange> Compare(const Combat::HeroSetup& now, const Combat::HeroSetup& with) {
    const std::vector<SheetLine> before = Of(now);
    const std::vector<SheetLine> after = Of(with);
    std::vector<SheetChange> changes;
    for (const SheetLine& a : after) {
        const SheetLine* found = Find(before, a.Key);
        const SheetLine b = found != nullptr ? *found : Zero(a);
        // The test uses unrounded values: at one decimal 12.50 to 12.56 is listed, 12.50 to 12.53
        // is not.
        if (std::fabs(a.Value - b.Value) >= Step(a))
            changes.push_back(SheetChange{b, a});
    }
    // The first loop walks only the lines of the new hero, so those it lost are picked up here:
    // Drum 6 against Drum 0 is reported as 6 to 0.
    for (const SheetLine& b : before)
        if (Find(after, b.Key) == nullptr && std::fabs(b.Value) >= Step(b))
            changes.push_back(SheetChange{b, Zero(b)});
    return changes;
}

double Rounded(double v, int decimals) {
    // Zero or negative decimals leave the scale at 1, which rounds to a whole number.
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    return std::round(v * scale) / scale;
}

std::string Format(double v, const SheetLine& l, int decimals) {
    const std::string format = decimals <= 0 ? std::string("N0") : "N" + std::to_string(decimals);
    // Rounded at the shown decimals first: a value a hair below a midpoint rounds down instead
    // of being lifted by the fifteen-digit formatting.
    const double shown = Rounded(std::fabs(v), std::max(decimals, 0));
    std::string text = Texts::NumberFormat::Format(shown, format).value_or(std::string());
    // The order of the two loops matters: 1,234.5 becomes 1 234.5 and then 1 234,5. Swapped, the
    // new decimal comma would be turned into a space as well.
    if (!Loc::English()) {
        for (char& ch : text)
            if (ch == ',')
                ch = ' ';
        for (char& ch : text)
            if (ch == '.')
                ch = ',';
    }
    // The magnitude was formatted without its sign, so the minus is put in front here as the
    // typographic character.
    if (v < 0)
        text = "\u2212" + text;
    return text + l.Unit;
}

std::string Format(double v, const SheetLine& l) {
    return Format(v, l, l.Decimals);
}

// Only the plus is added here, as Format supplies the minus; a zero change has no sign. The sign
// follows the value, not whether the change is good.
std::string Signed(const SheetChange& c) {
    return (c.Delta() > 0 ? "+" : "") + Format(c.Delta(), c.After);
}

std::string Signed(double v, const SheetLine& l) {
    return (v > 0 ? "+" : "") + Format(v, l);
}

std::string SignedFine(const SheetChange& c) {
    int d = c.After.Decimals;
    // A change of 0.4 on a whole-number line would read as +0; with one decimal it reads +0.4,
    // while 1.4 still reads +1.
    if (d == 0 && std::fabs(c.Delta()) < 1)
        d = 1;
    return (c.Delta() > 0 ? "+" : "") + Format(c.Delta(), c.After, d);
}

} // namespace Taluma::Core::Items::HeroSheet
