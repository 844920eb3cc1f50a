// The ten legendary effects and the tuning numbers the fight applies them with.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/items/item_db.h"
#include "core/rules/rng.h"

namespace Taluma::Core::Items {

struct LegendaryEffect {
    std::string Id;
    std::string NamePl;
    std::string TextPl;
    ItemKind Kind = ItemKind::Weapon;
    int32_t Path = -1; // WeaponPath the base must have; -1 = any

    std::string_view Name() const;
    std::string_view Text() const;
};

namespace LegendaryDB {

inline constexpr std::string_view WidowDrum = "lg_widow_drum";
inline constexpr std::string_view Executioner = "lg_executioner";
inline constexpr std::string_view BarberRazor = "lg_barber_razor";
inline constexpr std::string_view AlchemistBelt = "lg_alchemist_belt";
inline constexpr std::string_view GamblerHat = "lg_gambler_hat";
inline constexpr std::string_view MistCloak = "lg_mist_cloak";
inline constexpr std::string_view DockerKnuckles = "lg_docker_knuckles";
inline constexpr std::string_view CourierBoots = "lg_courier_boots";
inline constexpr std::string_view HunterMedallion = "lg_hunter_medallion";
inline constexpr std::string_view CultSignet = "lg_cult_signet";

// Ticks are 100 ms.
inline constexpr double WidowBonus = 0.5;
inline constexpr int BeltZeal = 20;
inline constexpr int HatCooldownTicks = 5;
inline constexpr int CloakTicks = 15;
inline constexpr int KnucklesEvery = 6;
inline constexpr int KnucklesStunTicks = 5;
inline constexpr double BootsSpeed = 0.4;
inline constexpr int BootsTicks = 30;
inline constexpr double MedallionHeal = 0.02;

// All ten in table order.
std::span<const LegendaryEffect> Effects();

// Null for an empty or unknown id.
const LegendaryEffect* Get(std::string_view id);

// The effects a base may roll, in table order; empty for a null base.
std::vector<const LegendaryEffect*> For(const ItemBase* b);

// An effect drawn evenly from For(b): one draw even for a single candidate, none (and a
// null id) when there is no candidate.
Core::Text Roll(Rng& rng, const ItemBase* b);

// The name to show for an item: its effect's, else its base's, else the raw base id.
std::string NameOf(const ItemState& item);

} // namespace LegendaryDB

} // namespace Taluma::Core::Items
