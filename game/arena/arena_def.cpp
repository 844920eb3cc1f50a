// Arena definitions from stage and rift ids, the region looks and the line-up predicates.
#include "game/arena/arena_def.h"

#include <charconv>

#include "core/rules/combat/campaign.h"
#include "core/text/utf8.h"

namespace Taluma::Game::Arena {

using Core::Combat::EnemyDef;
using Core::Combat::EnemyRank;
using Core::Combat::StageDef;
namespace EnemyDB = Core::Combat::EnemyDB;

namespace {

// Cuts at every '-' and keeps empty pieces, so the result has at least one part: "3-12" gives "3"
// and "12", while "-5" gives an empty part and "5". The parts are views into id and must not
// outlive its text.
std::vector<std::string_view> Split(std::string_view id) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        size_t at = id.find('-', from);
        if (at == std::string_view::npos) {
            parts.push_back(id.substr(from));
            return parts;
        }
        parts.push_back(id.substr(from, at - from));
        from = at + 1;
    }
}

// A whole decimal integer with an optional sign, as the ids are written.
bool ParseInt(std::string_view s, int& out) {
    // from_chars reads a leading minus but no plus, so the plus is dropped here. "+-5" is turned
    // down first, as it would otherwise read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') {
            return false;
        }
    }
    if (s.empty()) {
        return false;
    }
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must fill the whole text: "12a" reads as 12 but stops before the end and fails.
    // On failure out may already hold that 12, so callers use it only after true.
    return ec == std::errc() && end == s.data() + s.size();
}

bool Ranked(const EnemyDef& e) {
    return e.Rank != EnemyRank::Normal;
}

// Calls the visitor for each known enemy of the stage in wave order until it returns true.
template <class F>
bool AnyEnemy(const StageDef& stage, F&& visit) {
    for (const auto& wave : stage.Waves) {
        for (const auto& id : wave.Enemies) {
            // Ids the database does not know are passed over, so they stay out of the visitors'
            // counts too.
            if (const EnemyDef* e = EnemyDB::Get(id.str())) {
                if (visit(*e)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    for (const auto& s : list) {
        if (s == id) {
            return true;
        }
    }
    return false;
}

} // namespace

// Built once on the first call, so references into it stay valid. No region's special mood is in
// its own plain list, so ForStage sets one only when the predicate holds or the caller names it.
const std::array<ArenaDef::RegionLook, 6>& ArenaDef::Looks() {
    static const std::array<RegionLook, 6> looks = {{
        {"city_night", "square", "trash_throne", {"night", "fog", "dusk"}, "occult", &CultHolds},
        {"sewer", "cistern", "mother_nest", {"dark", "lanterns"}, "toxic", &AcidStands},
        {"docks", "wharf", "diving_bell", {"fog", "night"}, "deep", &DeepRises},
        {"industrial", "square", "forge_furnace", {"smog", "night"}, "forge", &ForgeBurns},
        {"cemetery", "square", "crypt_gate", {"mist", "night"}, "ritual", &RitualHolds},
        {"manor", "square", "palace_entrance", {"mist", "night"}, "ball", &BallHolds},
    }};
    return looks;
}

const ArenaDef::RegionLook& ArenaDef::LookOf(int region) {
    return region >= 1 && region <= 6 ? Looks()[size_t(region - 1)] : Looks()[0];
}

// Works for stage and rift ids alike, since only the part before the dash must be a number: "3-12"
// and "3-r7" both give "docks". An id of another shape gets the first region's kit.
std::string ArenaDef::KitOf(std::string_view arenaId) {
    auto parts = Split(arenaId);
    int region = 0;
    if (parts.size() == 2 && ParseInt(parts[0], region)) {
        return LookOf(region).Kit;
    }
    return Looks()[0].Kit;
}

ArenaDef ArenaDef::ForStage(std::string_view stageId, std::string_view layout, std::string_view mood) {
    ArenaDef def;
    def.Layout = std::string(layout);
    // Taken from the raw id before it is parsed, so an id that is turned down below still gets its
    // own repeatable seed, with the first region's plain moods.
    def.Seed = SeedOf(stageId);
    def.Mood = std::string(mood);
    def.MoodPool = Looks()[0].Plain;
    auto parts = Split(stageId);
    int region = 0;
    int index = 0;
    if (parts.size() != 2 || !ParseInt(parts[0], region) || !ParseInt(parts[1], index)) {
        return def;
    }
    // Regions 7 and 8 are valid stages without a look of their own; LookOf gives them the first
    // one.
    if (region < 1 || region > 8 || index < 1 || index > 20) {
        return def;
    }
    const RegionLook& look = LookOf(region);
    def.MoodPool = look.Plain;
    // Campaign stages are numbered straight through, 20 to a region: "3-5" is (3 - 1) * 20 + 5 =
    // 45.
    StageDef stage = Core::Combat::Campaign::Stage((region - 1) * 20 + index);
    if (stage.Boss || stage.Elite) {
        if (def.Layout.empty()) {
            def.Layout = look.Open;
        }
        if (stage.Boss && !look.Landmark.empty()) {
            def.Landmark = look.Landmark;
        }
    }
    // A mood from the caller wins over the line-up. The return comes after the layout and landmark
    // steps, so a boss stage keeps both.
    if (!def.Mood.empty()) {
        return def;
    }
    if (look.Marked && look.Marked(stage)) {
        def.Mood = look.Special;
    }
    return def;
}

ArenaDef ArenaDef::ForRift(int region, int day) {
    const RegionLook& look = LookOf(region);
    ArenaDef def;
    def.Layout = look.Open;
    // The seed uses the region as passed, not the look chosen for it: region 7 shares region 1's
    // look but has its own seed. The same region and day always give the same arena seed.
    def.Seed = SeedOf(RiftId(region, day));
    def.Mood = std::string(RiftMood);
    def.MoodPool = look.Plain;
    return def;
}

std::string ArenaDef::RiftId(int region, int day) {
    return std::to_string(region) + "-r" + std::to_string(day);
}

uint32_t ArenaDef::SeedOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    auto mix = [&](uint32_t unit) { hash = (hash ^ unit) * 16777619u; };
    // The loop has no step of its own and relies on Next to move i past the character it reads.
    for (size_t i = 0; i < text.size();) {
        char32_t c = Core::Texts::Utf8::Next(text, i);
        if (c >= 0x10000) {
            // Outside the basic plane a character is two UTF-16 units.
            uint32_t v = uint32_t(c) - 0x10000;
            // U+1F600 leaves v = 0xF600, which is mixed in as 0xD83D and then 0xDE00.
            mix(0xD800 + (v >> 10));
            mix(0xDC00 + (v & 0x3FF));
        } else {
            mix(uint32_t(c));
        }
    }
    return hash;
}

// True for one ranked cultist, or when cultists make up at least half of the known enemies: 2 of 4
// is enough, 1 of 3 is not. A ranked cultist ends the walk early, which leaves the counts
// unfinished but no longer needed. The n > 0 test keeps a stage with no known enemies from passing
// as 0 >= 0.
bool ArenaDef::CultHolds(const StageDef& stage) {
    int n = 0;
    int c = 0;
    bool ranked = AnyEnemy(stage, [&](const EnemyDef& e) {
        ++n;
        if (e.Model.starts_with("cultist")) {
            ++c;
            return Ranked(e);
        }
        return false;
    });
    return ranked || (n > 0 && 2 * c >= n);
}

bool ArenaDef::AcidStands(const StageDef& stage) {
    using Core::Combat::DamageType;
    using Core::Combat::IntentKind;
    return AnyEnemy(stage, [](const EnemyDef& e) {
        if (e.DeathBurst && e.DeathBurst->Damage == DamageType::Acid) {
            return true;
        }
        for (const auto& intent : e.Intents) {
            // Rank does not matter here, but plain acid attacks do not count: the acid must come
            // from a death burst or from another kind of intent with a positive multiplier.
            if (intent.Kind != IntentKind::Attack && intent.Damage == DamageType::Acid &&
                intent.Multiplier > 0) {
                return true;
            }
        }
        return false;
    });
}

bool ArenaDef::ForgeBurns(const StageDef& stage) {
    return AnyEnemy(stage, [](const EnemyDef& e) {
        if (!Ranked(e)) {
            return false;
        }
        if (e.Heat > 0) {
            return true;
        }
        for (const auto& intent : e.Intents) {
            if (intent.Regen > 0) {
                return true;
            }
        }
        return false;
    });
}

bool ArenaDef::RitualHolds(const StageDef& stage) {
    return AnyEnemy(stage, [](const EnemyDef& e) {
        if (!Ranked(e)) {
            return false;
        }
        for (const auto& intent : e.Intents) {
            if (intent.Unavoidable) {
                return true;
            }
        }
        for (const auto& phase : e.Phases) {
            for (const auto& id : phase.Summon) {
                // The summoned enemy is looked up for its Focus, and an id without a record is
                // skipped. Only phase summons are searched here, not those of intents.
                const EnemyDef* s = EnemyDB::Get(id);
                if (s && s->Focus) {
                    return true;
                }
            }
        }
        return false;
    });
}

bool ArenaDef::BallHolds(const StageDef& stage) {
    return AnyEnemy(stage, [](const EnemyDef& e) { return Ranked(e) && CallsUp(e, "footman"); });
}

bool ArenaDef::DeepRises(const StageDef& stage) {
    int n = 0;
    int d = 0;
    bool risen = AnyEnemy(stage, [&](const EnemyDef& e) {
        ++n;
        if (e.Model == "drowned") {
            ++d;
        }
        // The share above counts enemies by model, while CallsUp compares summoned ids, so the two
        // "drowned" tests look at different fields.
        return Ranked(e) && (e.Model == "hold_witch" || CallsUp(e, "drowned"));
    });
    return risen || (n > 0 && 2 * d >= n);
}

// Searches the summons of both intents and phases for exactly this id; it does not follow what the
// summoned enemies call up themselves.
bool ArenaDef::CallsUp(const EnemyDef& enemy, std::string_view id) {
    for (const auto& intent : enemy.Intents) {
        if (Contains(intent.Summon, id)) {
            return true;
        }
    }
    for (const auto& phase : enemy.Phases) {
        if (Contains(phase.Summon, id)) {
            return true;
        }
    }
    return false;
}

} // namespace Taluma::Game::Arena
