// The table of item bases, built once on first use, and the bases that may drop.
#include "core/rules/items/item_db.h"

#include <algorithm>
#include <map>

namespace Taluma::Core::Items {

namespace {

// Holds the fixed table of item bases and the formulas that turn an item's level, rarity and
// upgrade into damage, defence and affix values. Build fills the table once: the bases, then the
// index by id, then the tiers. Get, Bases and Droppable hand out pointers or views into that one
// table rather than copies. The formulas take the item and its base separately, and HasImplicit
// decides whether upgrades strengthen the base value or the affixes.
ItemBase Weapon(std::string id, std::string_view model, std::string name, WeaponPath path, int minLevel,
                int ticks, int drum, int reload) {
    ItemBase b;
    b.Id = std::move(id);
    b.NamePl = std::move(name);
    b.Kind = ItemKind::Weapon;
    b.Path = static_cast<int32_t>(path);
    b.MinLevel = minLevel;
    b.Model = std::string(model);
    b.AttackTicks = ticks;
    b.Drum = drum;
    b.ReloadTicks = reload;
    // A weapon with a drum gets the full factor whatever its path; the others get the factor for
    // blades or for melee.
    if (drum > 0)
        b.DamageFactor = 1.0;
    else
        b.DamageFactor = path == WeaponPath::Blades ? ItemDB::BladeFactor : ItemDB::MeleeFactor;
    return b;
}

ItemBase Piece(std::string id, std::string name, ItemKind kind, int minLevel, double share, int path = -1) {
    ItemBase b;
    // The id must be copied to Model before it is moved into Id on the next line. Each piece thus
    // serves as its own model.
    b.Model = id;
    b.Id = std::move(id);
    b.NamePl = std::move(name);
    b.Kind = kind;
    b.MinLevel = minLevel;
    b.ArmorShare = share;
    b.Path = path;
    return b;
}

// ById holds positions in Bases, not pointers. The transparent comparison lets Get search with a
// string_view without building a string.
struct Table {
    std::vector<ItemBase> Bases;
    std::map<std::string, size_t, std::less<>> ById;
};

Table Build() {
    using enum WeaponPath;
    using K = ItemKind;
    constexpr int F = static_cast<int>(Firearm), S = static_cast<int>(Sabre), B = static_cast<int>(Blades);
    Table t;
    t.Bases = {
        Weapon("revolver_service", ItemDB::Revolver, "Rewolwer służbowy", Firearm, 1, 12, 6, 15),
        Weapon("revolver_officer", ItemDB::Revolver, "Rewolwer oficerski", Firearm, 12, 12, 6, 15),
        Weapon("carbine_martini", ItemDB::Carbine, "Karabinek Martiniego", Firearm, 24, 16, 4, 18),
        Weapon("revolver_webley", ItemDB::Revolver, "Rewolwer Webleya", Firearm, 36, 11, 6, 14),
        Weapon("sabre_cavalry", ItemDB::SabreModel, "Szabla kawaleryjska", Sabre, 1, 10, 0, 0),
        Weapon("sabre_officer", ItemDB::SabreModel, "Szabla oficerska", Sabre, 12, 10, 0, 0),
        Weapon("broadsword", ItemDB::Broadsword, "Pałasz", Sabre, 24, 12, 0, 0),
        Weapon("sabre_guard", ItemDB::SabreModel, "Szabla gwardii", Sabre, 36, 9, 0, 0),
        Weapon("razor_barber", ItemDB::Razor, "Brzytwa golibrody", Blades, 1, 7, 0, 0),
        Weapon("stiletto", ItemDB::Dagger, "Stilet", Blades, 12, 7, 0, 0),
        Weapon("bowie_knife", ItemDB::Dagger, "Nóż bowie", Blades, 24, 8, 0, 0),
        Weapon("razor_ivory", ItemDB::Razor, "Brzytwa z kością słoniową", Blades, 36, 6, 0, 0),
        Piece("holster_derringer", "Kabura z derringerem", K::Offhand, 1, 0, F),
        Piece("buckler", "Puklerz", K::Offhand, 1, 0.25, S),
        Piece("knife_belt", "Pas z nożami do rzucania", K::Offhand, 1, 0, B),
        Piece("bowler", "Melonik", K::Head, 1, 0.2),
        Piece("constable_helmet", "Hełm konstabla", K::Head, 15, 0.2),
        Piece("hunter_hat", "Kapelusz łowcy", K::Head, 30, 0.2),
        Piece("work_coat", "Płaszcz roboczy", K::Body, 1, 0.4),
        Piece("leather_vest", "Skórzana kamizelka", K::Body, 12, 0.4),
        Piece("hunter_coat", "Płaszcz łowcy", K::Body, 25, 0.4),
        Piece("breastplate", "Napierśnik", K::Body, 40, 0.4),
        Piece("work_gloves", "Rękawice robocze", K::Hands, 1, 0.2),
        Piece("hunter_gloves", "Rękawice łowcy", K::Hands, 20, 0.2),
        Piece("boots_work", "Trzewiki", K::Feet, 1, 0.2),
        Piece("boots_army", "Buty wojskowe", K::Feet, 18, 0.2),
        Piece("medallion", "Medalion", K::Amulet, 1, 0),
        Piece("cameo", "Kamea", K::Amulet, 20, 0),
        Piece("signet", "Sygnet", K::Ring, 1, 0),
        Piece("band_brass", "Mosiężna obrączka", K::Ring, 10, 0),
    };
    for (size_t i = 0; i < t.Bases.size(); ++i)
        t.ById[t.Bases[i].Id] = i; // a later base with the same id replaces the entry

    // Tiers count the earlier bases of the same model by rising MinLevel, ties by id.
    std::vector<size_t> order(t.Bases.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts positions rather than the bases themselves, because moving the bases would break the
    // positions already stored in ById.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const ItemBase& x = t.Bases[a];
        const ItemBase& y = t.Bases[b];
        return x.MinLevel != y.MinLevel ? x.MinLevel < y.MinLevel : x.Id < y.Id;
    });
    std::map<std::string, int> seen;
    // A model's count starts at 0 and rises after each use: the sabres with MinLevel 1, 12 and 36
    // that share SabreModel get tiers 0, 1 and 2.
    for (size_t i : order)
        t.Bases[i].Tier = seen[t.Bases[i].Model]++;
    return t;
}

const Table& TheTable() {
    // Built on the first call and constant afterwards, so pointers from Get and Droppable stay
    // valid while the program runs.
    static const Table table = Build();
    return table;
}

} // namespace

namespace ItemDB {

std::span<const ItemBase> Bases() {
    return TheTable().Bases;
}

const ItemBase* Get(std::string_view id) {
    const Table& t = TheTable();
    const auto it = t.ById.find(id);
    return it == t.ById.end() ? nullptr : &t.Bases[it->second];
}

bool Playable(const ItemBase& b) {
    // A negative path means the base belongs to no path and suits every hero.
    if (b.Path < 0)
        return true;
    return std::ranges::any_of(PlayablePaths,
                               [&](WeaponPath p) { return static_cast<int32_t>(p) == b.Path; });
}

// Relies on the kinds up to Amulet having the same numbers as their slots, so reordering either
// enum breaks it. Rings and values out of range give Ring1; choosing the finger is left to the
// caller.
EquipSlot SlotOf(ItemKind k) {
    const auto v = static_cast<int32_t>(k);
    if (v >= 0 && v <= static_cast<int32_t>(ItemKind::Amulet))
        return static_cast<EquipSlot>(v);
    return EquipSlot::Ring1;
}

std::vector<const ItemBase*> Droppable(ItemKind kind, int32_t level, int32_t path) {
    std::vector<const ItemBase*> pool;
    // Asking for a specific path matches it exactly, so bases without a path pass only if that
    // same value is asked for.
    for (const ItemBase& b : Bases())
        if (b.Kind == kind && b.MinLevel <= level && Playable(b) && (path == AnyPath || b.Path == path))
            pool.push_back(&b);
    // Highest MinLevel first, so the allowance below keeps the most advanced bases.
    std::stable_sort(pool.begin(), pool.end(), [](const ItemBase* x, const ItemBase* y) {
        return x->MinLevel != y->MinLevel ? x->MinLevel > y->MinLevel : x->Id < y->Id;
    });
    std::map<int32_t, int> kept;
    std::vector<const ItemBase*> result;
    for (const ItemBase* b : pool) {
        // Two bases without a path are kept, but one for each path. For Head at level 30 with
        // AnyPath, hunter_hat and constable_helmet stay and bowler falls out.
        const int allowance = b->Path < 0 ? 2 : 1;
        int& n = kept[b->Path];
        if (n < allowance) {
            result.push_back(b);
            ++n;
        }
    }
    return result;
}

} // namespace ItemDB

namespace ItemBalance {

double WeaponDamage(int32_t level) {
    // Level 10 gives 30.
    return static_cast<double>(level) * 2.4 + 6;
}

double ArmorDefense(int32_t level) {
    return static_cast<double>(level) * 3;
}

double Implicit(const ItemState& i) {
    const double upgrade = static_cast<double>(std::max(0, i.Upgrade)) * UpgradeStep;
    // The rarity multiplier applies to the upgraded value as a whole; a negative upgrade counts as
    // 0.
    return RarityMult[RarityIndex(i.Rarity)] * (upgrade + 1);
}

bool HasImplicit(const ItemBase* b) {
    return b != nullptr && (b->Kind == ItemKind::Weapon || b->ArmorShare > 0);
}

double BlowDamage(const ItemState& i, const ItemBase* b) {
    if (b == nullptr || b->Kind != ItemKind::Weapon)
        return 0;
    // Scaled by attack time against 12 ticks, so slower weapons hit harder per blow: at level 10,
    // 12 ticks give 30, 16 give 40 and 7 give 17.5, before the factor and Implicit.
    const double blow = WeaponDamage(i.Level) * static_cast<double>(b->AttackTicks) / 12;
    return Implicit(i) * (b->DamageFactor * blow);
}

double Defense(const ItemState& i, const ItemBase* b) {
    if (b == nullptr || b->ArmorShare <= 0)
        return 0;
    // Level 10 with an ArmorShare of 0.4 gives 12 before Implicit.
    return static_cast<double>(i.Level) * 3 * b->ArmorShare * Implicit(i);
}

double AffixValue(const ItemState& i, const ItemBase* b, const Affix& a) {
    // Where upgrades already raise damage or defence, the affix stays as rolled. On the rest, such
    // as rings, amulets or an offhand with no armour share, they raise the affixes instead. A null
    // base is treated like the latter.
    if (HasImplicit(b))
        return a.Value;
    return a.Value * (static_cast<double>(std::max(0, i.Upgrade)) * UpgradeStep + 1);
}

} // namespace ItemBalance

} // namespace Taluma::Core::Items
