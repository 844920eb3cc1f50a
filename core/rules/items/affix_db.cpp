// The 32 affix definitions, built once on first use.
#include "core/rules/items/affix_db.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/rules/numbers.h"

namespace Taluma::Core::Items {

// Builds the affix table once and answers lookups, per-item-kind pools and random draws from it.
// Build fills the slots, TheTable keeps the single copy in a static, and Get and For hand out
// pointers into that copy, so those stay valid while the program runs. A caller takes a pool from
// For, may filter it, and passes it to Draw, which removes what it draws, so repeated draws from
// one pool give different kinds.
bool AffixDef::Carries(ItemKind k) const {
    return std::ranges::find(Kinds, k) != Kinds.end();
}

namespace {

// Averages: level × factor, then + constant, as two separate operations.
double AvgAtk(int32_t l) {
    return l * 0.08 + 4;
}
double AvgHp(int32_t l) {
    // Computed in integers and then widened, so the result is exact: level 10 gives 48.
    return static_cast<double>(4 * l + 8);
}
double AvgDefense(int32_t l) {
    return l * 0.8 + 2;
}
double AvgCrit(int32_t l) {
    return l * 0.6 + 2;
}
double AvgCritMult(int32_t l) {
    return l * 0.2 + 8;
}
double AvgSpeed(int32_t l) {
    return l * 0.5 + 3;
}
double AvgCooldown(int32_t l) {
    return l * 0.05 + 3;
}
double AvgZeal(int32_t l) {
    return l * 0.1 + 10;
}
double AvgTyped(int32_t l) {
    return l * 0.1 + 6;
}
double AvgRating(int32_t l) {
    return l * 0.6 + 3;
}
double AvgDodge(int32_t l) {
    return l * 0.5 + 2;
}
double AvgRegen(int32_t l) {
    return l * 0.3 + 1;
}
double AvgPotion(int32_t l) {
    return l * 0.1 + 10;
}
double AvgAttribute(int32_t l) {
    return l * 0.25 + 2;
}

using Table = std::array<std::optional<AffixDef>, AffixKindCount>;

Table Build() {
    using namespace AffixDB;
    using K = AffixKind;
    using I = ItemKind;
    // Slots start empty, and a kind that gets no add call stays empty, which is why Get and For
    // test an entry before using it.
    Table t;
    auto add = [&](K k, std::string name, bool percent, double (*avg)(int32_t), std::vector<ItemKind> kinds) {
        // The slot is the kind's own number, so the order of the add calls does not matter; a
        // second add for the same kind would replace the first.
        t[static_cast<size_t>(k)] = AffixDef{k, std::move(name), percent, avg, std::move(kinds)};
    };
    const std::vector<I> wj = Of({Weapon, Jewel});
    const std::vector<I> aj = Of({Armor, Jewel});
    // Named arrays because Of takes spans, which only view their elements.
    const I hands[] = {I::Hands};
    const I weaponHandsRing[] = {I::Weapon, I::Hands, I::Ring};
    const I cooldown[] = {I::Amulet, I::Ring, I::Head, I::Offhand};
    const I offhand[] = {I::Offhand};
    const I attribute[] = {I::Amulet, I::Ring, I::Weapon, I::Offhand};

    add(K::AtkPct, "Atak", true, AvgAtk, wj);
    add(K::Hp, "Zdrowie", false, AvgHp, aj);
    add(K::Defense, "Obrona", false, AvgDefense, Of({Armor}));
    add(K::CritRating, "Trafienie krytyczne", false, AvgCrit, Of({Weapon, Jewel, hands}));
    add(K::CritMult, "Mnożnik krytyka", true, AvgCritMult, wj);
    add(K::AttackSpeed, "Szybkość ataku", false, AvgSpeed, Of({weaponHandsRing}));
    add(K::CooldownPct, "Krótsze odnowienia", true, AvgCooldown, Of({cooldown}));
    add(K::StartZeal, "Zapał na start", false, AvgZeal, {I::Head, I::Amulet, I::Offhand});
    const char* const resist[] = {"Odporność: fizyczne", "Odporność: ogień", "Odporność: kwas",
                                  "Odporność: mróz",     "Odporność: iskra", "Odporność: okultyzm"};
    const char* const damage[] = {"Obrażenia fizyczne", "Obrażenia od ognia", "Obrażenia od kwasu",
                                  "Obrażenia od mrozu", "Obrażenia od iskry", "Obrażenia okultystyczne"};
    // Relies on the six resistance kinds and the six damage kinds each being consecutive in
    // AffixKind and in the order of the names: d = 1 pairs ResistPhysical + 1 with the second
    // resistance name.
    for (int d = 0; d < 6; ++d) {
        add(static_cast<K>(static_cast<int>(K::ResistPhysical) + d), resist[d], true, AvgTyped, aj);
        add(static_cast<K>(static_cast<int>(K::DamagePhysical) + d), damage[d], true, AvgTyped, wj);
    }
    add(K::EliteDamage, "Przeciw elitom i bossom", true, AvgTyped, wj);
    add(K::StatusPower, "Moc statusów", false, AvgRating, Of({Weapon, Jewel, offhand}));
    add(K::Penetration, "Przebicie", false, AvgRating, Of({weaponHandsRing}));
    add(K::Dodge, "Unik", false, AvgDodge, {I::Feet, I::Body, I::Ring});
    add(K::HpRegen, "Regeneracja zdrowia", false, AvgRegen, {I::Body, I::Head, I::Amulet});
    add(K::PotionPct, "Moc toników", true, AvgPotion, {I::Body, I::Amulet});
    const char* const attributes[] = {"Siła",         "Zręczność", "Celność",
                                      "Inteligencja", "Witalność", "Szczęście"};
    // The same reliance on enum order, counting up from Strength.
    for (int s = 0; s < 6; ++s)
        add(static_cast<K>(static_cast<int>(K::Strength) + s), attributes[s], false, AvgAttribute,
            Of({attribute}));
    return t;
}

const Table& TheTable() {
    static const Table table = Build();
    return table;
}

} // namespace

namespace AffixDB {

const AffixDef* Get(AffixKind k) {
    // Must come first, since the number becomes an array index below.
    if (!IsValid(k))
        return nullptr;
    const auto& entry = TheTable()[static_cast<size_t>(k)];
    return entry ? &*entry : nullptr;
}

std::vector<const AffixDef*> For(ItemKind kind) {
    std::vector<const AffixDef*> result;
    for (const auto& entry : TheTable()) // the table is indexed by kind, so this is ascending
        if (entry && entry->Carries(kind))
            result.push_back(&*entry);
    return result;
}

std::vector<ItemKind> Of(std::initializer_list<std::span<const ItemKind>> groups) {
    std::vector<ItemKind> result;
    // The first occurrence fixes the position: Weapon, Jewel and hands give Weapon, Amulet, Ring,
    // Hands.
    for (std::span<const ItemKind> g : groups)
        for (ItemKind k : g)
            if (std::ranges::find(result, k) == result.end())
                result.push_back(k);
    return result;
}

Affix Draw(Rng& rng, std::vector<const AffixDef*>& pool, double low, double high, int32_t level) {
    // The kind is drawn before the value; swapping the two draws would change what a given seed
    // produces.
    const int pick = rng.Next(static_cast<int>(pool.size()));
    const AffixDef* def = pool[static_cast<size_t>(pick)];
    // def stays usable after the erase because it points into the table, not into the pool.
    pool.erase(pool.begin() + pick);
    const double u = rng.Value();
    const double share = low + (high - low) * u;
    const double value = share * def->Average(level);
    // With shares 0.5 to 1, u = 0.3 and an average of 4.4, the share is 0.65 and the value 2.86,
    // stored as 2.9.
    return Affix{def->Kind, Num::RoundHalfEven(value * 10) / 10};
}

} // namespace AffixDB

} // namespace Taluma::Core::Items
