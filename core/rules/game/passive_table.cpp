// The 54 passive nodes of the three trees, built once on first use.
#include <array>
#include <vector>

#include "core/rules/game/passive_db.h"
#include "core/text/loc.h"

namespace Taluma::Core::Game {

// Builds the static table of passive nodes and answers lookups by id, weapon path and branch.
// Build fills one flat vector through Branch, which stamps ids, positions and rank caps on nodes
// made by the helpers A, S and K. The nodes of a path lie in one unbroken block; Start remembers
// where it begins and Tree cuts it out as a span. The table is not changed after the first call,
// so the spans and pointers handed out stay valid while the program runs. Names and texts are kept
// as source strings and go through Loc when read.
std::string_view PassiveNode::Name() const {
    return Loc::T(NamePl);
}

// Only K sets TextPl here; a node with an empty one yields an empty view without a lookup.
std::string_view PassiveNode::Text() const {
    return TextPl.empty() ? std::string_view() : Loc::T(TextPl);
}

namespace PassiveDB {

namespace {

using Items::AffixKind;
using Items::WeaponPath;

// Start is -1 for a path without a tree, and Tree relies on that. The initialiser needs one -1 per
// path value, as an element left out would become 0 and look like a real start.
struct Table {
    std::vector<PassiveNode> Nodes;
    // Per path value: where its tree starts in Nodes and its branch names.
    std::array<int, Items::PathCount> Start{-1, -1, -1, -1, -1, -1};
    std::array<std::array<std::string, Branches>, Items::PathCount> Names;
};

PassiveNode A(std::string name, AffixKind affix) {
    PassiveNode n;
    n.NamePl = std::move(name);
    n.Kind = PassiveKind::Affix;
    n.Affix = affix;
    return n;
}

// For a node whose effect is named by its kind alone, so Affix is left at its default.
PassiveNode S(std::string name, PassiveKind kind) {
    PassiveNode n;
    n.NamePl = std::move(name);
    n.Kind = kind;
    return n;
}

// The effect is copied into the node, so the view passed in need not outlive the call.
PassiveNode K(std::string name, std::string_view effect, std::string text) {
    PassiveNode n;
    n.NamePl = std::move(name);
    n.Kind = PassiveKind::Keystone;
    n.Effect = std::string(effect);
    n.TextPl = std::move(text);
    return n;
}

// Call it for branches 0, 1 and 2 of a path in that order, with no other path in between. Only
// branch 0 records the start, and Tree takes the whole block of nodes from there.
void Branch(Table& t, WeaponPath path, int branch, std::string_view key, std::string name,
            std::array<PassiveNode, Rows> nodes) {
    const auto p = static_cast<size_t>(path);
    if (branch == 0)
        t.Start[p] = static_cast<int>(t.Nodes.size());
    t.Names[p][static_cast<size_t>(branch)] = std::move(name);
    for (int row = 0; row < Rows; ++row) {
        PassiveNode& n = nodes[static_cast<size_t>(row)];
        // Ids count rows from 1 while Row counts from 0: the first node of "gun_marksman" is
        // "p_gun_marksman_1" with Row 0.
        n.Id = "p_" + std::string(key) + "_" + std::to_string(row + 1);
        n.Path = static_cast<int32_t>(path);
        n.Branch = branch;
        n.Row = row;
        n.MaxRank = n.Kind == PassiveKind::Keystone ? 1 : SmallRanks;
        t.Nodes.push_back(std::move(n));
    }
}

// Three paths of three branches with six nodes each make 54, so Firearm starts at 0, Sabre at 18
// and Blades at 36. Each list ends with its keystone, which puts it on the last row.
Table Build() {
    using enum AffixKind;
    using P = PassiveKind;
    Table t;
    t.Nodes.reserve(54);
    Branch(t, WeaponPath::Firearm, 0, "gun_marksman", "Strzelec wyborowy",
           {A("Pewna ręka", CritRating), A("Oko strzelca", Precision), A("Czuły spust", CritMult),
            A("Gruba zwierzyna", EliteDamage), A("Mistrz strzelecki", AtkPct),
            K("Pierwszy strzał", FirstShot, "Pierwsze trafienie w każdego nowego wroga jest krytyczne.")});
    Branch(t, WeaponPath::Firearm, 1, "gun_hands", "Szybkostrzelność",
           {A("Lekki spust", AttackSpeed), S("Zwinne palce", P::Reload), A("Rutyna", CooldownPct),
            A("Zimna krew", StartZeal), A("Praca nóg", Dodge),
            K("Gorący bęben", HotDrum, "Po przeładowaniu +50% szybkości ataku na 3 s.")});
    Branch(
        t, WeaponPath::Firearm, 2, "gun_calibre", "Ciężki kaliber",
        {A("Stalowy płaszcz", Penetration), A("Cięższy ładunek", DamagePhysical), A("Twarda sztuka", Hp),
         A("Gruby płaszcz", Defense), A("Brudne kule", StatusPower),
         K("Łamacz tarcz", ShieldBreaker, "Tarcze pękają 2× szybciej, a każdy cios ignoruje 15% obrony.")});
    // Display names may repeat across trees, as "Praca nóg" does here and in "gun_hands". Only the
    // ids, made from the branch key, are unique.
    Branch(t, WeaponPath::Sabre, 0, "sabre_fencer", "Fechmistrz",
           {A("Praca nóg", Dodge), S("Cięta riposta", P::Counter), A("Czułe ostrze", CritRating),
            S("Długa garda", P::Garda), A("Mistrz fechtunku", AtkPct),
            K("Żelazny nadgarstek", IronWrist,
              "Kontra daje 12 Zapału, a po idealnym uniku ogłusza wroga na 1 s.")});
    Branch(t, WeaponPath::Sabre, 1, "sabre_wall", "Mur",
           {A("Twarda sztuka", Hp), A("Kuty puklerz", Defense), A("Zabliźnianie", HpRegen),
            A("Hart", ResistPhysical), A("Mocna głowa", PotionPct),
            K("Ostatni bastion", LastStand,
              "Raz na walkę, gdy zdrowie spadnie poniżej 30%, tarcza na 30% zdrowia.")});
    Branch(
        t, WeaponPath::Sabre, 2, "sabre_butcher", "Rzeźnik",
        {A("Krzepa", Strength), A("Otwarte rany", StatusPower), A("Ciężkie ostrze", DamagePhysical),
         A("Bezlitosny", CritMult), A("Pogromca", EliteDamage),
         K("Głębokie rany", DeepWounds, "Krwawienie kumuluje się do 8, a trafienie krytyczne je nakłada.")});
    Branch(t, WeaponPath::Blades, 0, "blades_cutthroat", "Nożownik",
           {A("Brudne ostrze", StatusPower), A("Zwinne palce", Dexterity), S("Głębokie cięcie", P::Wound),
            A("Ostra stal", DamagePhysical), A("Grubszy zwierz", EliteDamage),
            K("Rozpruwacz", Ripper, "Otwarcie ran jednego wroga otwiera rany każdego, kto krwawi.")});
    Branch(t, WeaponPath::Blades, 1, "blades_shadow", "Cień",
           {A("Lekki krok", Dodge), A("Szybka ręka", AttackSpeed), A("Nawyk", CooldownPct),
            A("Czujność", StartZeal), A("Twarda skóra", Hp),
            K("Z cienia", FromShadow, "Po każdym uniku następny cios jest krytyczny i zadaje 2 rany.")});
    Branch(t, WeaponPath::Blades, 2, "blades_assassin", "Zabójca",
           {A("Oko na żyłę", CritRating), A("Zimna krew", CritMult), A("Między żebra", Penetration),
            A("Wprawa", AtkPct), A("Szczęśliwa ręka", Luck),
            K("Ostatnie pchnięcie", LastThrust,
              "Ciosy we wroga poniżej 30% zdrowia zawsze trafiają krytycznie.")});
    return t;
}

// The local static is built on the first call, once even when several threads arrive together.
const Table& TheTable() {
    static const Table table = Build();
    return table;
}

} // namespace

std::span<const PassiveNode> All() {
    return TheTable().Nodes;
}

// Scans the table in order and returns a pointer into it, or null for an empty or unknown id.
const PassiveNode* Get(std::string_view id) {
    if (id.empty())
        return nullptr;
    for (const PassiveNode& n : TheTable().Nodes)
        if (n.Id == id)
            return &n;
    return nullptr;
}

std::span<const PassiveNode> Tree(int path) {
    const Table& t = TheTable();
    // The range is tested before Start is indexed; a path without a tree gives an empty span, just
    // like a bad number.
    if (path < 0 || path >= Items::PathCount || t.Start[static_cast<size_t>(path)] < 0)
        return {};
    constexpr int perPath = Branches * Rows;
    return std::span<const PassiveNode>(t.Nodes).subspan(
        static_cast<size_t>(t.Start[static_cast<size_t>(path)]), static_cast<size_t>(perPath));
}

std::span<const PassiveNode> Tree(WeaponPath path) {
    return Tree(static_cast<int>(path));
}

std::string_view BranchName(WeaponPath path, int branch) {
    const auto p = static_cast<int>(path);
    // A non-empty tree also proves that the path is a valid index into Names.
    if (Tree(p).empty() || branch < 0 || branch >= Branches)
        return {};
    return Loc::T(TheTable().Names[static_cast<size_t>(p)][static_cast<size_t>(branch)]);
}

} // namespace PassiveDB

} // namespace Taluma::Core::Game
