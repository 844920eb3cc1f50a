// The hero's sheet: every number of a built hero as a labelled line, its text, the comparison
// of two heroes, what each line means and where it comes from, and each value split into the
// sources it is made of.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Items {

enum class SheetGroup : int32_t { Main = 0, Attack = 1, Defence = 2, Resist = 3, Element = 4, Path = 5 };

struct SheetLine {
    std::string Key;
    std::string Name; // already in the current language
    SheetGroup Group = SheetGroup::Main;
    double Value = 0; // in shown units: percent lines hold percent, tick lines seconds
    std::string Unit;
    int32_t Decimals = 0;
    bool LowerIsBetter = false;
};

struct SheetChange {
    SheetLine Before;
    SheetLine After;

    double Delta() const { return After.Value - Before.Value; }
    bool Better() const { return After.LowerIsBetter ? Delta() < 0 : Delta() > 0; }
};

// The parts of each sheet value by source; filled once by HeroSheet::Sources.
class SheetSources {
public:
    static constexpr int Base = 0;     // level and mastery with a bare weapon
    static constexpr int Stats = 1;    // attribute points above the starting ones
    static constexpr int Items = 2;    // the worn items with their traits
    static constexpr int Upgrades = 3; // the smith's upgrades on worn items
    static constexpr int Tree = 4;     // passive tree
    static constexpr int Aura = 5;     // set aura
    static constexpr int Count = 6;
    static constexpr std::string_view Moc = "moc";
    using Parts = std::array<double, Count>;

    static std::vector<std::string> Names();
    static std::vector<std::string> Meanings();
    // The six parts of a line, or null for an unknown key.
    const Parts* Of(std::string_view key) const;
    void Set(std::string_view key, const Parts& parts);

private:
    std::map<std::string, Parts, std::less<>> _parts;
};

namespace HeroSheet {

inline constexpr int KindCount = 8;

std::vector<SheetLine> Of(const Combat::HeroSetup& h);
// The lines that would change in their shown format; vanishing lines come last.
std::vector<SheetChange> Compare(const Combat::HeroSetup& now, const Combat::HeroSetup& with);
// v rounded half away from zero at the given decimals: the number a line shows.
double Rounded(double v, int decimals);
std::string Format(double v, const SheetLine& l);
std::string Format(double v, const SheetLine& l, int decimals);
std::string Signed(const SheetChange& c);
std::string Signed(double v, const SheetLine& l);
// A whole-number line shows a small change with one decimal.
std::string SignedFine(const SheetChange& c);
std::string Meaning(const SheetLine& l);
std::string_view MocMeaning();
// The sources of each line of c's hero, with the power score measured at where's level and
// region (c's own when null).
SheetSources Sources(const Game::CharacterState& c, const Game::CharacterState* where);
// The item kinds and tree nodes that can raise a line; none for a line no affix raises.
std::optional<std::string> WhereFrom(std::string_view key, WeaponPath path);

} // namespace HeroSheet

} // namespace Taluma::Core::Items
