// The enemy mixes of regions and the power estimate of a hero against them.
#include "core/rules/items/build_power.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/regions.h"
#include "core/rules/combat/skill_def.h"

namespace Taluma::Core::Items::BuildPower {

namespace {

using Combat::DamageType;
using Combat::IntentDef;
using Combat::IntentKind;

// Sums up the enemies of a set of waves as a RegionMix, then reduces a hero setup to one number
// against such a mix. Mix measures a region on first request, passing the waves of its stages to
// MixOf, and keeps the result in a map behind a mutex. Of reads that mix to estimate the damage
// dealt and taken. RegionOf and RegionOfLevel turn a character or a bare level into the region
// number Of needs.
constexpr size_t Types = Combat::DamageTypeCount;

const IntentDef& PlainOf(const Combat::EnemyDef& d) {
    // Static because a reference to it is returned; an enemy that lists no attack gets this blow
    // with the default damage type.
    static const IntentDef blow = [] {
        IntentDef i;
        i.Kind = IntentKind::Attack;
        return i;
    }();
    for (const auto& i : d.Intents)
        if (i.Kind == IntentKind::Attack)
            return i;
    return blow;
}

bool Special(const IntentDef& i) {
    return i.Kind != IntentKind::Attack && i.Multiplier > 0 && !i.Self;
}

template <class A>
double At(const A& perType, size_t t) {
    // An index past the end counts as 0, so lists shorter than the number of types or skills are
    // fine.
    return t < perType.size() ? perType[t] : 0;
}

RegionMix Measure(int32_t region) {
    List<Combat::WaveSetup> all = List<Combat::WaveSetup>::Empty();
    for (int32_t stage = 1; stage <= 20; ++stage)
        for (auto& w : Combat::RegionDB::Waves(region, stage))
            all.push_back(std::move(w));
    return MixOf(all);
}

} // namespace

RegionMix MixOf(const List<Combat::WaveSetup>& waves) {
    RegionMix m;
    // The field defaults to 1, but here it serves as a running sum.
    m.DefScale = 0;
    double W = 0, E = 0, S = 0;
    int n = 0;
    for (const auto& wave : waves) {
        n += 1;
        for (const auto& id : wave.Enemies) {
            const Combat::EnemyDef* d = Combat::EnemyDB::Get(id.str());
            if (d == nullptr)
                continue;
            // With an HpScale of 2 a normal enemy weighs 2, an elite 8 and a boss 24.
            const double w = d->HpScale * (d->Rank == Combat::EnemyRank::Boss    ? 12
                                           : d->Rank == Combat::EnemyRank::Elite ? 4
                                                                                 : 1);
            W += w;
            if (d->Rank != Combat::EnemyRank::Normal)
                E += w;
            m.DefScale += w * d->DefScale;
            for (size_t t = 0; t < Types; ++t)
                m.Resist[t] += w * At(d->Resist, t);
            std::array<double, Types> v{};
            v[static_cast<size_t>(PlainOf(*d).Damage)] += 1;
            double K = 0;
            for (const auto& i : d->Intents)
                if (Special(i))
                    K += std::max(1, i.Weight);
            double c = d->AttackTicks;
            if (K > 0) {
                double cast = 0;
                for (const auto& i : d->Intents) {
                    if (!Special(i))
                        continue;
                    const double k = std::max(1, i.Weight);
                    // Specials of weight 1 and 3 with multipliers 2 and 1 add 0.25 × 2 and 0.75 ×
                    // 1 to their types.
                    v[static_cast<size_t>(i.Damage)] += k / K * i.Multiplier;
                    cast += k / K * std::max(1, i.CastTicks);
                }
                c = d->AttackTicks + cast;
            }
            // One cycle is a plain attack plus the mean cast: 20 attack ticks and a mean cast of
            // 10 leave two thirds of AtkScale.
            const double r = d->AtkScale * d->AttackTicks / c;
            for (size_t t = 0; t < Types; ++t) {
                m.Incoming[t] += r * v[t];
                S += r * v[t];
            }
            m.Plain += r;
        }
    }
    // S is still the raw sum over all waves here; the loop below divides by it to get shares.
    m.Pressure = n > 0 ? S / n : 1;
    for (size_t t = 0; t < Types; ++t) {
        // Enemies that deal nothing count as purely physical, so the shares still sum to 1.
        if (S != 0)
            m.Incoming[t] = m.Incoming[t] / S;
        else
            m.Incoming[t] = t == static_cast<size_t>(DamageType::Physical) ? 1 : 0;
        m.Resist[t] = W != 0 ? m.Resist[t] / W : 0;
    }
    m.Plain = S != 0 ? m.Plain / S : 1;
    m.DefScale = W != 0 ? m.DefScale / W : 1;
    m.Elite = W != 0 ? E / W : 0;
    return m;
}

const RegionMix& Mix(int32_t region) {
    static std::mutex lock;
    static std::map<int32_t, RegionMix> mixes;
    // Measured under the lock, so a region is never measured twice.
    std::lock_guard<std::mutex> hold(lock);
    auto it = mixes.find(region);
    if (it == mixes.end())
        it = mixes.emplace(region, Measure(region)).first;
    // The reference outlives the lock because map entries stay in place when others are inserted,
    // and a stored mix is not changed again.
    return it->second;
}

int32_t RegionOf(const Game::CharacterState& c) {
    // Clamped to 1..120, so a character who has cleared stage 120 stays in that stage's region.
    return Combat::Campaign::Region(std::max(1, std::min(c.HighestStage + 1, 120)));
}

int32_t RegionOfLevel(int32_t level) {
    int32_t region = 1;
    // Tests the first stages 1, 21, 41 and so on up to 101, and keeps the last match.
    for (int32_t i = 1; i <= 6; ++i)
        if (level >= Combat::Campaign::PlayerLevel(1 + 20 * (i - 1)))
            region = i;
    return region;
}

double Of(const Combat::HeroSetup& h, int32_t level, int32_t region) {
    const RegionMix& m = Mix(region);
    const double skillAtk = h.SkillAtk();
    const auto element = [&](DamageType type) {
        const auto t = static_cast<size_t>(type);
        return (1 + At(h.DamageBonus, t)) * (1 - m.Resist[t]);
    };
    // Share of direct damage the enemy's defense takes away. Penetration counts up to 0.9, so a
    // tenth of the defense remains.
    const double A = Combat::Stats::Mitigation(
        Combat::CombatBalance::EnemyDef(level) * m.DefScale * (1 - std::min(0.9, h.Penetration)), level);
    // Share of time spent attacking: a drum of 6 at 5 ticks with a reload of 10 gives 30 / 40 =
    // 0.75.
    const double b =
        h.Drum >= 1 ? static_cast<double>(h.Drum * h.AttackTicks) / (h.Drum * h.AttackTicks + h.ReloadTicks)
                    : 1;
    const double c = std::max(1, h.AttackTicks);
    const double o = 1 + h.CritChance * (h.CritMultiplier - 1);
    // Ten ticks make a second, hence the factor 10 over the attack interval.
    const double P = element(DamageType::Physical) * (b * ((o * h.Atk * 10) / c));
    double Q = h.WoundStacks > 0 ? skillAtk * 0.2 * std::min(h.WoundStacks, 3) * (1 + h.StatusPower) : 0;
    double U = 0;
    // Unknown skills are skipped without shifting i, so ranks stay matched to their slots.
    for (size_t i = 0; i < 4 && i < h.Skills.size(); ++i) {
        const Combat::SkillDef* s = Combat::SkillDB::Get(h.Skills[i].str());
        if (s == nullptr)
            continue;
        // 80 ticks with a reduction of 0.25 give 6 seconds; the floor of 1.5 also keeps the
        // divisions below away from zero.
        const double cd = std::max(1.5, s->CooldownTicks / 10.0 * (1 - std::min(0.3, h.CooldownReduction)));
        const double q = At(h.SkillRanks, i);
        const double f = s->Target == Combat::SkillTarget::All ? Targets : 1;
        if (s->Multiplier > 0) {
            const double k = s->AlwaysCrit ? h.CritMultiplier : o;
            U += ((1 + q) * (f * (skillAtk * s->Multiplier * s->Hits)) * k * element(s->Damage)) / cd;
        }
        if (s->Status == static_cast<int>(Combat::StatusKind::Burn) ||
            s->Status == static_cast<int>(Combat::StatusKind::Bleed)) {
            const double share = s->Status == static_cast<int>(Combat::StatusKind::Burn) ? 0.3 : 0.2;
            Q += f * (1 + 0.5 * h.StatusPower) * (1 + h.StatusPower) *
                 (skillAtk * share * s->StatusTicks / 10) / cd;
        }
    }
    const double z = 1 + ZealStart * std::min(50, h.StartZeal) / 100;
    // Wound, burn and bleed damage in Q skips both the enemy's mitigation and the elite bonus;
    // zeal raises only the skill hits in U.
    const double D = Q + (1 - A) * (P + U * z) * (1 + h.EliteBonus * m.Elite);
    double T = 0;
    for (size_t t = 0; t < Types; ++t)
        T += m.Incoming[t] * (1 - std::min(0.6, At(h.Resist, t)));
    const double M = Combat::Stats::Mitigation(h.Def, level);
    // Dodge works on the plain share alone: a chance of 0.2 with half the damage plain leaves 0.9.
    const double I =
        T * (1 - M) * (1 - h.DodgeChance * m.Plain) * (Combat::CombatBalance::EnemyDps(level) * m.Pressure);
    // Regeneration can cancel at most 95% of the incoming damage, which keeps the survival time H
    // / N from growing without bound.
    const double N = std::max(0.05 * I, I - h.HpRegen);
    const double tonics = h.Potions.empty() ? 0 : h.Potions[0];
    const double H = h.MaxHp * (1 + tonics * HealthTonic * (1 + h.PotionBonus));
    return std::sqrt(std::max(0.0, D * (H / N)));
}

} // namespace Taluma::Core::Items::BuildPower
