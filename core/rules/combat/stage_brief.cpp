// The stage brief and the table of skill swaps that answer particular enemies.
#include "core/rules/combat/stage_brief.h"

#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/skill_def.h"
#include "core/rules/game/mastery.h"
#include "core/rules/items/build_power.h"
#include "core/rules/items/gear.h"
#include "core/rules/items/loot.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"

namespace Taluma::Core::Combat {

// Works out what a stage offers and demands, and suggests one skill swap against its enemies.
// StageBrief::Of adds up rewards from the waves, sets the drop terms by stage kind, compares the
// hero with a reference build and ends by asking StageAdvice::For for a swap. For takes the first
// fitting entry of the fixed Swaps table, and Apply puts a chosen swap into a skill list. The swap
// texts are stored in Polish and translated when read.
std::string SkillSwap::Instead() const {
    return Loc::T(PolishInstead);
}
std::string SkillSwap::Why() const {
    return Loc::T(PolishWhy);
}
std::string SkillSwap::Made() const {
    return Loc::T(PolishMade);
}

StageBrief StageBrief::Of(const Game::CharacterState& c, const StageDef& st, const HeroSetup& hero) {
    StageBrief b;
    // True only for the stage right after the highest one reached: with HighestStage 7, stage 8
    // qualifies. It has to be set before the rewards below, which depend on it.
    b.FirstClear = st.Stage == c.HighestStage + 1;
    int64_t xp = 0;
    for (const auto& wave : st.Waves)
        for (const auto& id : wave.Enemies) {
            // An id without a definition adds nothing to the totals and does not stop the count.
            const EnemyDef* d = EnemyDB::Get(id.str());
            if (d == nullptr)
                continue;
            xp += Campaign::KillXp(*d, st.Level);
            b.Gold += Campaign::KillGold(*d, st.Level);
        }
    // Applied once to the sum of all kills, not per enemy.
    b.Xp = Campaign::StageXp(xp, b.FirstClear);
    if (st.Boss) {
        // A negative counter is treated as 0.
        const int32_t w = std::max(0, c.BossesWithoutLegendary);
        b.ItemChance = 1;
        b.ItemFloor = Items::Rarity::Epic;
        b.FirstClearItem = b.Trophy = b.FirstClear;
        b.LegendaryChance = Items::Loot::BossLegendaryChance(w);
        // Counts down with each boss and stops at 1: w of 0 gives 40, 39 gives 1, and 50 still
        // gives 1.
        b.LegendaryIn = std::max(1, 40 - w);
    } else {
        b.ItemChance = st.Elite ? 1 : 0.25;
        b.ItemFloor = st.Elite ? Items::Rarity::Rare : Items::Rarity::Common;
        b.FirstClearItem = b.FirstClear;
        b.Trophy = b.FirstClear && st.Elite;
    }
    const auto mix = Items::BuildPower::MixOf(st.Waves);
    b.Incoming = mix.Incoming;
    b.Resist = mix.Resist;
    b.Marks = Campaign::MarksOn(c, st.Stage);
    b.Moc = Items::Gear::Moc(c, hero);
    // Clamps the level to at least 1 and a negative path to 0, so the builder gets usable values.
    const HeroSetup reference =
        HeroBuilder::Reference(std::max(1, st.Level), static_cast<Items::WeaponPath>(std::max(0, hero.Path)));
    // The gear comes from the reference hero, but level and region come from the character.
    b.RecommendedMoc =
        Num::RoundInt(10 * Items::Gear::Power(reference, c.Level, Items::BuildPower::RegionOf(c)));
    b.Swap = StageAdvice::For(c, st, hero);
    return b;
}

namespace StageAdvice {

// Order matters, as For() returns the first match. Out and In must be ids from the skill table.
const std::vector<SkillSwap>& Swaps() {
    using enum Items::WeaponPath;
    // clang-format off
    static const std::vector<SkillSwap> swaps = {
        {.Enemy = "giant_crab", .Path = Blades, .Out = "skill_knife_throw", .In = "skill_shadow_step",
         .PolishInstead = "zamiast Rzutu Nożem",
         .PolishWhy = "Krab nie czaruje, a krok przeczeka Miażdżenie.",
         .PolishMade = "Moc go nie liczy, ale z nim Krab pada częściej."},
        {.Enemy = "hold_witch", .Path = Blades, .Out = "skill_shadow_step", .In = "skill_knife_throw",
         .PolishInstead = "zamiast Kroku w Cień",
         .PolishWhy = "Nóż przerwie Wiedźmie Tarczę Mgły.",
         .PolishMade = "Przerwij nim Tarczę Mgły, gdy Wiedźma zacznie ją rzucać."},
        {.Enemy = "house_fencer", .Path = Firearm, .Out = "skill_explosive_round", .In = "skill_hex_shot",
         .PolishInstead = "zamiast Pocisku Wybuchowego",
         .PolishWhy = "Gardy parują wybuch, a klątwa wzmacnia każdy cios w odsłoniętego.",
         .PolishMade = "Przeklęty Strzał trafia tego, kto nie stoi w gardzie."},
        {.Enemy = "house_fencer", .Path = Blades, .Out = "skill_razor_whirl", .In = "skill_blade_frenzy",
         .PolishInstead = "zamiast Wiru Brzytew",
         .PolishWhy = "Wir odbija się od gard, a Szał tnie szybciej, gdy garda opadnie.",
         .PolishMade = "Szał przyspiesza ciosy i rany na kilka sekund."},
    };
    // clang-format on
    return swaps;
}

bool Holds(const StageDef& st, std::string_view enemy) {
    for (const auto& wave : st.Waves)
        for (const auto& id : wave.Enemies)
            if (id == enemy)
                return true;
    return false;
}

// Gives nothing when the hero has no skill list or no entry fits.
std::optional<SkillSwap> For(const Game::CharacterState& c, const StageDef& st, const HeroSetup& hero) {
    if (hero.Skills.IsNull())
        return std::nullopt;
    const auto carries = [&](const std::string& id) {
        return std::any_of(hero.Skills.begin(), hero.Skills.end(),
                           [&](const Core::Text& s) { return s == id; });
    };
    for (const auto& s : Swaps()) {
        // The hero must carry Out, and must not carry In already, or the swap would put the same
        // skill in twice.
        if (static_cast<int32_t>(s.Path) != hero.Path || !carries(s.Out) || carries(s.In))
            continue;
        // The skill must be unlocked, so advice never names one the player cannot equip yet.
        if (!Game::Mastery::Unlocked(c, SkillDB::Get(s.In)) || !Holds(st, s.Enemy))
            continue;
        return s;
    }
    return std::nullopt;
}

// The new skill takes the old one's slot and the others keep theirs. Without a match the list
// comes back with the same skills.
Array<Core::Text> Apply(const Array<Core::Text>& skills, const SkillSwap& s) {
    Array<Core::Text> out = skills;
    for (auto& id : out)
        if (id == s.Out) {
            id = Core::Text(s.In);
            break;
        }
    return out;
}

} // namespace StageAdvice

} // namespace Taluma::Core::Combat
