// Attributes: rating curves, the hit-point base and the spending of attribute points.
#include "core/rules/combat/hero_builder.h"

namespace Taluma::Core::Combat::Stats {

int32_t Get(const Game::CharacterState& c, Items::Stat s) {
    const auto i = static_cast<size_t>(s);
    return i < c.Stats.size() ? c.Stats[i] : 0;
}

int32_t MaxHp(const Game::CharacterState& c) {
    return Get(c, Items::Stat::Vitality) * 12 + c.Level * 20 + 80;
}

double Mitigation(double defense, int32_t level) {
    return HeroBuilder::Curve(1, defense, 50, 10, level);
}

double CritChance(double rating, int32_t level) {
    return HeroBuilder::Curve(0.5, rating, 20, 4, level);
}

double DodgeChance(double rating, int32_t level) {
    return HeroBuilder::Curve(0.3, rating, 30, 5, level);
}

Game::ErrorCode Allocate(Game::CharacterState& c, const Array<int32_t>& points) {
    using Game::ErrorCode;
    if (points.IsNull() || points.size() != Count)
        return ErrorCode::BadRequest;
    int64_t sum = 0;
    for (int32_t p : points) {
        if (p < 0)
            return ErrorCode::BadRequest;
        sum += p;
    }
    if (sum == 0)
        return ErrorCode::BadRequest;
    if (sum > c.UnspentPoints)
        return ErrorCode::NotEnoughPoints;
    // A received character may carry a short array; it is made whole before it is raised.
    if (c.Stats.size() < static_cast<size_t>(Count))
        c.Stats.resize(Count, 0);
    for (int i = 0; i < Count; ++i)
        c.Stats[i] += points[i];
    c.UnspentPoints -= static_cast<int32_t>(sum);
    return ErrorCode::None;
}

} // namespace Taluma::Core::Combat::Stats
