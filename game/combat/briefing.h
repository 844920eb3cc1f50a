// The pre-fight briefing card: what follows from the stage alone, then what needs the hero's
// state; and the small text builders for skill tooltips and a rift's rules. Plain functions.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/combat/stage_brief.h"
#include "core/rules/combat/stage_forecast.h"
#include "game/hud/hud_records.h"

namespace Taluma::Game::Combat::Briefing {

// Palette colours as rich text wants them: elite names and advice, boss names, a swap made.
inline constexpr const char* GoldLight = "f0d58c";
inline constexpr const char* Danger = "ff8a70";
inline constexpr const char* Heal = "8fdc7a";

// By damage type (physical, fire, acid, frost, shock, occult).
inline constexpr std::array<const char*, 6> DamageIcons{"intent_attack", "status_burn",  "status_acid",
                                                        "status_frost",  "status_shock", "status_curse"};
inline constexpr std::array<const char*, 6> DamageWords{"fizyczne", "ogień", "kwas",
                                                        "mróz",     "iskra", "okultyzm"};
// By rarity, masculine (an item) and feminine (a weapon).
inline constexpr std::array<const char*, 5> FoundWords{"Zwykły", "Niezwykły", "Rzadki", "Epicki",
                                                       "Legendarny"};
inline constexpr std::array<const char*, 5> WeaponWords{"Zwykła", "Niezwykła", "Rzadka", "Epicka",
                                                        "Legendarna"};

// A share 0..1 as a whole percentage: in single precision, times 100, halves to even.
int Percent(double share);

// The card as far as the stage alone decides it, threats included.
std::shared_ptr<Hud::HudIntro> Card(const Core::Combat::CombatSetup& setup,
                                    const Core::Combat::StageForecast* forecast, int stars);
// One wave's line of enemy names: each id once, counted, bosses and elites coloured.
std::string WaveLine(const Core::Combat::WaveSetup& wave);
// Completes the card from the stage briefing; the threats are rebuilt when st and hero are given.
void Complete(Hud::HudIntro& card, const Core::Combat::StageBrief& b,
              const Core::Combat::StageForecast* forecast, const std::vector<Hud::HudBoost>* boosts,
              const Core::Combat::SkillSwap* made, const Core::Combat::StageDef* st,
              const Core::Combat::HeroSetup* hero);

// The Polish noun for n bosses.
std::string Bosses(int n);
// A skill card's tooltip: its effect lines, then its cost in dim cream.
std::string Tip(const Core::Combat::SkillDef& s, double rank);
// A rift rule's row; null for an id that names no rule.
std::shared_ptr<Hud::HudRule> Rule(const Core::Text& id);
// A rift stage's curse, boon and medal times.
std::shared_ptr<Hud::HudRift> RiftHud(const Core::Combat::StageDef& st);

} // namespace Taluma::Game::Combat::Briefing
