// The alchemist: six elixirs, their prices and dose stocks, and which of them answer a stage.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/fight_pool.h"
#include "core/rules/game/character_state.h"
#include "core/rules/game/error_code.h"

namespace Taluma::Core::Game {

struct ElixirDef {
    std::string Id;
    std::string NamePl;
    std::string EffectPl;
    std::string AgainstPl;
    int32_t OpenStage = 0;

    std::string_view Name() const;
    std::string_view Effect() const;
    std::string_view Against() const;
};

struct ElixirAdvice {
    const ElixirDef* Elixir = nullptr;
    double Without = 0; // win chance without an elixir, as the caller gave it
    double With = 0;    // forecast win chance with it
};

namespace Alchemy {

inline constexpr int UnlockStage = 20;
inline constexpr double PriceKills = 25.0;
inline constexpr int MaxStock = 10;
inline constexpr int Batch = 5;
inline constexpr double AdviseGain = 0.1;
inline constexpr std::string_view Vigil = "elixir_vigil";
inline constexpr std::string_view Spark = "elixir_spark";
inline constexpr std::string_view Ward = "elixir_ward";
inline constexpr std::string_view Crush = "elixir_crush";
inline constexpr std::string_view Ember = "elixir_ember";
inline constexpr std::string_view Focus = "elixir_focus";
inline constexpr int VigilWindowTicks = 9;
inline constexpr double VigilAutoDodge = 0.75;
inline constexpr double SparkShare = 0.5;
inline constexpr double WardResist = 0.3;
inline constexpr double CrushShield = 2.0;
inline constexpr int EmberTicks = 30;
inline constexpr double EmberDot = 1.0 / 3.0;
inline constexpr int FocusZeal = 50;
inline constexpr double FocusCooldown = 0.5;

std::span<const ElixirDef> All();
// Null for an empty or unknown id.
const ElixirDef* Get(std::string_view id);
bool Unlocked(const CharacterState& c);
bool RecipeOpen(const CharacterState& c, const ElixirDef* e);
int64_t Price(int heroLevel);
int Stock(const CharacterState& c, std::string_view id);
ErrorCode CanBrew(const CharacterState& c, std::string_view id, int count);
ErrorCode Brew(CharacterState& c, std::string_view id, int count);
// Changes a stock by count, kept within 0..10; a line that reaches 0 is removed.
void Add(CharacterState& c, std::string_view id, int count);
// None for an empty id: a fight without an elixir.
ErrorCode CanDrink(const CharacterState& c, std::string_view id);
void Drink(CharacterState& c, std::string_view id);
// Drops stocks of unknown elixirs, empty ones and repeats, and caps the rest.
void Clean(CharacterState& c);
// A copy of the hero with the elixir (none for an unknown id); the hero passed in is unchanged.
Combat::HeroSetup Apply(const Combat::HeroSetup& hero, std::string_view id);
bool Answers(const ElixirDef* e, const Combat::StageDef& st);

// The stage's distinct enemies, summoned ones included, each produced once and only when asked.
class Enemies {
public:
    explicit Enemies(const Combat::StageDef& st);
    // The next enemy, or null at the end.
    const Combat::EnemyDef* Next();

private:
    std::vector<std::string> _queue;
    size_t _head = 0;
    std::vector<const Combat::EnemyDef*> _produced;
    const Combat::EnemyDef* _last = nullptr;
};

// The elixir most worth drinking for a campaign stage, by seeded forecasts fought on the pool;
// none when no answering elixir gains at least a tenth of win chance.
std::optional<ElixirAdvice> Advise(const CharacterState& c, const Combat::StageDef& st,
                                   const Combat::HeroSetup& hero, double without, int runs = 12,
                                   Combat::FightPool& pool = Combat::FightPool::Shared());

} // namespace Alchemy

} // namespace Taluma::Core::Game
