// The enemy table: counts, ranks by region, summons that resolve, and the special moves.
#include <gtest/gtest.h>

#include "core/rules/combat/enemy_def.h"

using namespace Taluma::Core::Combat;

namespace {

// Checks the enemy table against a list of ids grouped by region, then its links and the values of
// its special moves. The list drives the count and rank checks, while the summon checks walk the
// table itself, so an enemy missing from either side shows up. The last test replaces a record in
// the shared table and puts it back, because other tests in the same process read that table too.
const std::vector<std::vector<std::string>> RegionIds = {
    {"rat", "thug", "dog", "acolyte", "thug_boss", "giant_rat", "adept", "rat_king"},
    {"swarm_rat", "scavenger", "leech", "ghoul", "bloater", "leechling", "spawnling", "scavenger_boss",
     "leech_mother", "ghoul_alpha", "sewer_mother"},
    {"smuggler", "marksman", "hold_crab", "docker", "drowned", "boatswain", "giant_crab", "hold_witch",
     "glass_eye"},
    {"husk", "factory_guard", "boiler_master", "brass_spider", "steam_thrower", "foreman", "siege_automaton",
     "heretic_engineer", "forge_colossus"},
    {"skeleton", "necromancer", "wraith", "mourner", "bone_reaper", "mist_seal", "crypt_warden", "mist_widow",
     "bone_priest", "mist_archpriest"},
    {"footman", "house_fencer", "greyhound", "house_medium", "gilded_footman", "majordomo", "fencing_master",
     "lady_of_the_house", "count_grot"},
};

} // namespace

TEST(EnemyTable, EachRegionHasThreeElitesAndABoss) {
    size_t total = 0;
    for (const auto& region : RegionIds) {
        int elites = 0, bosses = 0;
        for (const std::string& id : region) {
            const EnemyDef* e = EnemyDB::Get(id);
            // Stops the test here, as the lines below would read through a null pointer.
            ASSERT_NE(e, nullptr) << id;
            EXPECT_EQ(e->Id, id);
            // A true comparison adds one, so these lines count ranks without a branch.
            elites += e->Rank == EnemyRank::Elite;
            bosses += e->Rank == EnemyRank::Boss;
        }
        EXPECT_EQ(elites, 3);
        EXPECT_EQ(bosses, 1);
        total += region.size();
    }
    // The six regions hold 8, 11, 9, 9, 10 and 9 ids. The second count catches an enemy that was
    // added to the table but not to this list.
    EXPECT_EQ(total, 56u);
    EXPECT_EQ(EnemyDB::All().size(), 56u);
    EXPECT_EQ(EnemyDB::Get(Taluma::Core::Text()), nullptr);
    // An unknown id gives null, so callers have to check before use.
    EXPECT_EQ(EnemyDB::Get("kraken"), nullptr);
}

TEST(EnemyTable, EverySummonResolvesAndModelsDefaultToTheId) {
    for (const auto& [id, e] : EnemyDB::All()) {
        EXPECT_FALSE(e->Model.empty()) << id;
        EXPECT_FALSE(e->Intents.empty()) << id;
        for (const IntentDef& intent : e->Intents) {
            // A plain attack must have no key and any other kind must have one: the condition
            // picks which of the two would be wrong for this intent.
            EXPECT_FALSE(intent.Kind == IntentKind::Attack ? !intent.Key.empty() : intent.Key.empty()) << id;
            for (const std::string& s : intent.Summon)
                EXPECT_NE(EnemyDB::Get(s), nullptr) << id << " " << s;
        }
        for (const PhaseDef& phase : e->Phases)
            for (const std::string& s : phase.Summon)
                EXPECT_NE(EnemyDB::Get(s), nullptr) << id << " " << s;
    }
    EXPECT_EQ(EnemyDB::Get("rat")->Model, "rat");
    // A model may differ from the id, so the two cannot be used in place of each other.
    EXPECT_EQ(EnemyDB::Get("acolyte")->Model, "cultist");
    EXPECT_EQ(EnemyDB::Get("leechling")->Model, "leech_small");
}

TEST(EnemyTable, SpecialMovesCarryTheirValues) {
    const EnemyDef* seal = EnemyDB::Get("mist_seal");
    // Set on purpose to 0, where a fresh record has 1.
    EXPECT_EQ(seal->Reward, 0);
    EXPECT_TRUE(seal->Focus && seal->Shatters);
    // Must hold before Intents[0] is read below.
    ASSERT_EQ(seal->Intents.size(), 1u);
    EXPECT_EQ(seal->Intents[0].Kind, IntentKind::Cast);
    EXPECT_TRUE(seal->Intents[0].Spent && seal->Intents[0].Unavoidable);

    // Summoning casts that also land a blow, unlike the plain calls for help.
    const std::pair<const char*, const char*> hitting[] = {{"necromancer", "Wskrzeszenie"},
                                                           {"crypt_warden", "Straż Krypty"},
                                                           {"bone_priest", "Wezwanie Kości"},
                                                           {"bone_priest", "Wskrzeszenie"},
                                                           {"mist_archpriest", "Wezwanie Zmarłych"},
                                                           {"lady_of_the_house", "Wezwanie Służby"},
                                                           {"adept", "Wezwanie Akolity"}};
    for (const auto& [id, key] : hitting) {
        const EnemyDef* e = EnemyDB::Get(id);
        // Searches by key rather than position, so these checks survive a reordering of the
        // intents. The same key can belong to several enemies, as Wskrzeszenie does here.
        auto it = std::find_if(e->Intents.begin(), e->Intents.end(),
                               [&key = key](const IntentDef& i) { return i.Key == key; });
        ASSERT_NE(it, e->Intents.end()) << id << " " << key;
        // The adept's call is the exception in the list: it has a multiplier of 0, while the other
        // six have 1. The key is made a string so that text is compared, not pointers.
        EXPECT_EQ(it->Multiplier, std::string(key) == "Wezwanie Akolity" ? 0 : 1) << id << " " << key;
    }

    const EnemyDef* bloater = EnemyDB::Get("bloater");
    ASSERT_TRUE(bloater->DeathBurst.has_value());
    EXPECT_EQ(bloater->DeathBurst->Amount, 0.5);
    EXPECT_EQ(bloater->DeathBurst->Status, static_cast<int32_t>(StatusKind::Acid));

    const EnemyDef* archpriest = EnemyDB::Get("mist_archpriest");
    ASSERT_EQ(archpriest->Phases.size(), 2u);
    EXPECT_EQ(archpriest->Phases[0].Below, 0.66);
    EXPECT_EQ(archpriest->Phases[1].Below, 0.33);
    EXPECT_TRUE(archpriest->Phases[1].Sacrifice);
    EXPECT_EQ(archpriest->Phases[1].StaggerTicks, 30);
    // The default of a fresh PhaseDef, so this phase keeps it while its stagger time is set.
    EXPECT_EQ(archpriest->Phases[1].MaxTicks, 200);

    // Order and repeats count in this comparison: one medium, then two greyhounds.
    EXPECT_EQ(EnemyDB::Get("count_grot")->Phases[1].Summon,
              (std::vector<std::string>{"house_medium", "greyhound", "greyhound"}));
    EXPECT_EQ(EnemyDB::Get("forge_colossus")->Phases[0].RepairTicks, 50);
    EXPECT_EQ(EnemyDB::Get("mist_widow")->Resist[static_cast<int>(DamageType::Physical)], 0.15);
    EXPECT_EQ(EnemyDB::Get("house_fencer")->Intents[1].Guard, 25);
}

TEST(EnemyTable, RegisterReplacesWithoutInvalidatingOldPointers) {
    const EnemyDef* before = EnemyDB::Get("rat");
    EnemyDef copy = *before;
    copy.HpScale = 9;
    // An empty model makes Register fill in the id, which is checked below.
    copy.Model.clear();
    EnemyDB::Register(copy);
    EXPECT_EQ(EnemyDB::Get("rat")->HpScale, 9);
    EXPECT_EQ(EnemyDB::Get("rat")->Model, "rat");
    // The old pointer still reads the old values: Register must leave the earlier record alive and
    // unchanged, since others may hold pointers to it.
    EXPECT_EQ(before->HpScale, 0.6);
    // Puts the first values back for the tests that run after this one.
    EnemyDB::Register(*before);
    EXPECT_EQ(EnemyDB::Get("rat")->HpScale, 0.6);
}
