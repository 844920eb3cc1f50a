// The region table and the wave-line parser.
#include "core/rules/combat/regions.h"

#include <charconv>
#include <stdexcept>

#include "core/text/loc.h"

namespace Taluma::Core::Combat {

// Keeps six regions of twenty text lines each and turns those lines into lists of enemy ids. Both
// the table and its parsed form are function-local statics, built on first use and only read
// afterwards. Waves checks its numbers through Get, then copies one entry out of the parsed table,
// whose first use runs Parse over the whole content. Parse works on its own as well, for a line
// from elsewhere, and leaves the counts to ReadCount. Callers number regions and stages from 1
// while the arrays start at 0, so the lookups subtract one.
std::string RegionDef::Name() const {
    return Loc::T(PolishName);
}

namespace RegionDB {

namespace {

// clang-format off
const std::array<RegionDef, Count>& Regions() {
    // The position in this array is the region number minus one, and the position of a line is its
    // stage number minus one, so reordering either changes what a number means. Neighbouring
    // literals without a comma between them join into one stage, which is how the long lines are
    // split. A comma lost by accident would therefore merge two stages, move the later ones up by
    // one and leave the last string empty, still compiling, and that stage would then have no
    // waves.
    static const std::array<RegionDef, Count> regions = {{
        {.Id = "alleys", .PolishName = "Mgliste Zaułki", .LevelFrom = 1, .LevelTo = 14, .Stages = {
            "rat*2 / rat*2",
            "rat*2 / rat*2",
            "thug*2 / thug*2",
            "thug*3 / thug*3",
            "rat*2 thug / thug*3 / thug_boss thug",
            "thug rat*2 / thug*3 / rat thug*2",
            "thug dog rat / rat*3 / thug dog thug",
            "acolyte*2 dog / acolyte rat acolyte / acolyte thug acolyte",
            "acolyte dog*2 / acolyte*3 / acolyte dog*2",
            "acolyte dog rat / acolyte*2 thug dog / acolyte dog thug / giant_rat dog acolyte",
            "rat*2 dog rat / dog rat dog*2 / thug rat*2 thug",
            "thug*2 rat dog / dog thug rat / thug acolyte dog thug",
            "thug*2 rat / rat dog acolyte thug / thug dog acolyte",
            "acolyte thug rat dog / thug rat*2 acolyte / acolyte*2 dog",
            "acolyte thug rat / acolyte dog rat dog / rat thug acolyte*2 / adept acolyte*2",
            "acolyte rat*2 thug / thug dog thug / thug*3 dog",
            "thug rat acolyte dog / rat*2 dog acolyte / rat thug dog*2",
            "acolyte rat dog / acolyte*2 thug dog / dog*2 thug acolyte",
            "thug acolyte dog / rat*2 dog thug / acolyte thug rat dog",
            "rat*2 acolyte rat / acolyte thug dog acolyte / rat_king",
        }},
        {.Id = "sewers", .PolishName = "Kanały", .LevelFrom = 14, .LevelTo = 20, .Stages = {
            "swarm_rat*4 / swarm_rat*5",
            "swarm_rat*5 / swarm_rat*5 / swarm_rat*5",
            "scavenger swarm_rat*3 / scavenger*2",
            "scavenger swarm_rat*4 / scavenger*2 swarm_rat*2",
            "swarm_rat*5 / scavenger*2 swarm_rat*2 / scavenger_boss scavenger swarm_rat*2",
            "leech*2 / leech swarm_rat*4 / leech*2 scavenger",
            "leech swarm_rat*4 / leech*2 swarm_rat*2 / scavenger leech swarm_rat*2",
            "ghoul swarm_rat*3 / ghoul*2 / ghoul leech swarm_rat*2",
            "ghoul*2 swarm_rat*2 / ghoul scavenger swarm_rat*3 / ghoul leech*2",
            "swarm_rat*5 / leech*2 ghoul / scavenger leech swarm_rat*3 / leech_mother leech*2",
            "bloater swarm_rat*4 / bloater*2 swarm_rat*3 / bloater scavenger swarm_rat*2",
            "bloater*2 swarm_rat*3 / bloater leech swarm_rat*3 / bloater ghoul swarm_rat*2",
            "swarm_rat*5 / ghoul bloater swarm_rat*3 / scavenger*2 leech",
            "ghoul*2 leech / bloater swarm_rat*4 / scavenger leech bloater swarm_rat*2",
            "ghoul swarm_rat*4 / ghoul*2 bloater / ghoul scavenger leech swarm_rat / ghoul_alpha ghoul*2",
            "swarm_rat*5 / bloater*2 swarm_rat*3 / ghoul scavenger leech",
            "leech*2 bloater swarm_rat*2 / scavenger*2 swarm_rat*3 / ghoul*2 bloater",
            "bloater swarm_rat*4 / ghoul leech*2 swarm_rat / scavenger ghoul bloater swarm_rat*2",
            "swarm_rat*5 / ghoul bloater*2 swarm_rat*2 / scavenger*2 leech*2",
            "swarm_rat*5 / ghoul bloater swarm_rat*3 / sewer_mother",
        }},
        {.Id = "docks", .PolishName = "Doki", .LevelFrom = 20, .LevelTo = 26, .Stages = {
            "smuggler*2 / smuggler*3",
            "smuggler*2 / smuggler*3 / smuggler*2",
            "marksman*2 smuggler / smuggler*2 marksman",
            "smuggler*2 marksman*2 / smuggler marksman*2 / smuggler*3 marksman",
            "smuggler*2 marksman / smuggler*3 marksman / boatswain smuggler*2",
            "hold_crab*2 / hold_crab smuggler*2 / hold_crab*2 marksman",
            "hold_crab*2 smuggler / hold_crab marksman*2 / hold_crab*3",
            "docker smuggler*2 / docker marksman hold_crab / docker*2",
            "docker hold_crab*2 / docker smuggler marksman / docker*2 marksman",
            "smuggler*3 marksman / hold_crab*2 docker / marksman*2 smuggler hold_crab / giant_crab hold_crab*2",
            "drowned smuggler*2 / drowned*2 marksman / drowned hold_crab docker",
            "drowned*2 smuggler / drowned marksman*2 / drowned*2 hold_crab",
            "smuggler*2 marksman*2 / hold_crab docker drowned / docker marksman smuggler*2",
            "hold_crab*2 marksman / drowned docker smuggler / smuggler*3 marksman",
            "marksman*2 hold_crab / drowned*2 smuggler / docker hold_crab marksman / hold_witch smuggler*2",
            "smuggler*2 hold_crab marksman / docker*2 drowned / hold_crab*2 marksman*2",
            "drowned*2 marksman / smuggler*3 hold_crab / docker marksman*2",
            "hold_crab*2 docker / smuggler*2 marksman drowned / docker*2 marksman",
            "smuggler*3 marksman / hold_crab*2 drowned docker / docker marksman*2 smuggler",
            "smuggler*2 marksman*2 / hold_crab docker drowned / glass_eye",
        }},
        {.Id = "factories", .PolishName = "Dzielnica Fabryk", .LevelFrom = 26, .LevelTo = 32, .Stages = {
            "husk*2 / husk*3",
            "husk*2 / husk*3 / husk*2",
            "factory_guard husk / factory_guard*2 husk",
            "factory_guard*2 husk / husk*2 factory_guard / factory_guard*2 husk*2",
            "husk*2 factory_guard / factory_guard*2 husk / foreman husk*2",
            "boiler_master factory_guard*2 / boiler_master husk*2 / boiler_master factory_guard husk",
            "boiler_master*2 factory_guard / factory_guard*2 boiler_master husk / husk*3 boiler_master",
            "brass_spider*4 / brass_spider*5 / brass_spider*3 husk",
            "brass_spider*4 factory_guard / brass_spider*3 boiler_master / brass_spider*5",
            "husk*3 / factory_guard*2 boiler_master / brass_spider*4 / siege_automaton boiler_master",
            "steam_thrower husk*2 / steam_thrower*2 factory_guard / steam_thrower brass_spider*3",
            "steam_thrower*2 husk / steam_thrower boiler_master factory_guard / steam_thrower*2 brass_spider*2",
            "husk*2 factory_guard boiler_master / brass_spider*4 steam_thrower / factory_guard*2 steam_thrower",
            "boiler_master husk*2 / steam_thrower*2 factory_guard / brass_spider*5",
            "factory_guard*2 husk / steam_thrower brass_spider*3 / boiler_master factory_guard*2 / "
            "heretic_engineer husk*2",
            "husk*3 / factory_guard*2 steam_thrower / brass_spider*4 boiler_master",
            "steam_thrower*2 husk / boiler_master factory_guard*2 / brass_spider*5",
            "factory_guard*2 boiler_master / husk*2 steam_thrower brass_spider*2 / factory_guard steam_thrower*2",
            "husk*3 boiler_master / brass_spider*4 steam_thrower / factory_guard*2 boiler_master husk",
            "husk*2 factory_guard*2 / brass_spider*4 boiler_master / forge_colossus",
        }},
        {.Id = "necropolis", .PolishName = "Nekropolia", .LevelFrom = 32, .LevelTo = 40, .Stages = {
            "skeleton*2 / skeleton*3",
            "skeleton*2 necromancer / skeleton*3 necromancer",
            "wraith skeleton*2 / wraith*2 skeleton",
            "wraith*2 necromancer / skeleton*2 wraith necromancer / wraith*2 skeleton",
            "skeleton*3 / wraith skeleton*2 necromancer / crypt_warden skeleton*2",
            "mourner skeleton*2 / mourner wraith skeleton / mourner skeleton*2 necromancer",
            "mourner*2 skeleton / skeleton*2 wraith mourner / skeleton*3 mourner",
            "bone_reaper skeleton / bone_reaper*2 / bone_reaper skeleton necromancer",
            "bone_reaper*2 mourner / bone_reaper wraith skeleton / bone_reaper skeleton*2 necromancer",
            "skeleton*3 necromancer / wraith*2 mourner / mist_widow wraith*2",
            "necromancer*2 skeleton*3 / bone_reaper*2 necromancer / wraith mourner skeleton*2",
            "skeleton*2 mourner*2 / necromancer*2 bone_reaper skeleton / wraith*2 mourner",
            "bone_reaper skeleton*2 necromancer / wraith*2 skeleton mourner / skeleton*3 necromancer",
            "mourner*2 wraith / bone_reaper*2 skeleton necromancer / skeleton*3 wraith",
            "skeleton*3 necromancer / bone_reaper wraith mourner / necromancer*2 skeleton*2 / bone_priest skeleton*2",
            "skeleton*3 mourner / bone_reaper*2 necromancer / wraith*2 skeleton*2",
            "necromancer*2 skeleton*2 / mourner*2 bone_reaper / wraith skeleton*2 mourner",
            "bone_reaper*2 wraith / skeleton*2 necromancer mourner / skeleton*3 wraith necromancer",
            "skeleton*3 necromancer*2 / mourner*2 wraith bone_reaper / bone_reaper*2 skeleton necromancer",
            "skeleton*2 wraith necromancer / mourner*2 bone_reaper / mist_archpriest",
        }},
        {.Id = "manor", .PolishName = "Dzielnica Bogaczy", .LevelFrom = 40, .LevelTo = 47, .Stages = {
            "footman*2 / footman*3",
            "house_fencer footman / house_fencer*2 footman",
            "house_fencer*2 / footman house_fencer*2 / footman*2 house_fencer",
            "greyhound*4 / greyhound*3 house_fencer / greyhound*4 footman",
            "footman*2 house_fencer / greyhound*4 / house_fencer*2 footman / majordomo footman*2",
            "house_medium footman*2 / house_medium house_fencer*2 / footman*2 house_medium",
            "house_medium*2 greyhound*3 / house_fencer*2 house_medium / footman house_medium house_fencer",
            "gilded_footman footman / gilded_footman*2 house_medium / gilded_footman house_fencer*2",
            "gilded_footman*2 greyhound*3 / house_fencer gilded_footman house_medium / gilded_footman*2 footman",
            "house_fencer*2 footman / greyhound*4 house_medium / gilded_footman house_fencer*2 / "
            "fencing_master footman",
            "house_fencer*2 house_medium / greyhound*4 gilded_footman / footman*2 house_fencer house_medium",
            "gilded_footman house_fencer house_medium / footman*3 greyhound*2 / house_fencer*3",
            "house_medium*2 footman*2 / gilded_footman*2 house_fencer / greyhound*5",
            "house_fencer*2 gilded_footman / house_medium footman*2 house_fencer / "
            "greyhound*3 gilded_footman house_medium",
            "footman*2 house_medium / house_fencer*2 gilded_footman / greyhound*4 house_fencer / "
            "lady_of_the_house house_fencer*2",
            "house_fencer*3 house_medium / gilded_footman*2 greyhound*2 / footman*2 house_fencer*2",
            "house_medium*2 house_fencer*2 / gilded_footman*2 footman / greyhound*4 house_medium",
            "house_fencer*2 gilded_footman house_medium / footman*3 house_fencer / house_fencer*3 house_medium",
            "gilded_footman*2 house_fencer*2 / house_medium*2 greyhound*3 / house_fencer*3 footman*2",
            "footman*2 house_fencer*2 / house_medium*2 gilded_footman / count_grot",
        }},
    }};
    return regions;
}
// clang-format on

// A count as a whole 32-bit decimal, an optional sign included; anything else is malformed.
int32_t ReadCount(std::string_view text) {
    // The working view may lose its plus sign below, while text stays whole for the error
    // messages.
    std::string_view digits = text;
    // std::from_chars reads a leading minus but refuses a plus, so a single plus is taken off by
    // hand: "+3" is read as "3".
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // With the plus gone, "+-3" would be read as -3. Putting the full text back leaves the
        // plus in front, which from_chars refuses, so a doubled sign ends as malformed. For "++3"
        // the second plus remains and has the same effect.
        if (!digits.empty() && digits.front() == '-')
            digits = text;
    }
    int32_t value = 0;
    // from_chars skips no blanks and throws nothing. It reports through error and sets end to the
    // first character it did not use, so both have to be looked at.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // This test has to come before the general one, which would also match and report an oversized
    // number as not a number. It covers both directions: 2147483648 and -2147483649 each end here.
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("wave count out of range: " + std::string(text));
    // Comparing end with the end of the view catches trailing characters: "3x" yields the value 3
    // but stops at the x, so it is refused. The empty test stands before front(), which must not
    // be called on an empty view.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
        digits.front() == '+')
        throw std::invalid_argument("wave count is not a number: " + std::string(text));
    return value;
}

// Every stage parsed on first use; the content's lines are all well formed.
const std::array<std::array<List<WaveSetup>, 20>, Count>& Parsed() {
    // The initialiser runs once even when several threads arrive together, as the language
    // guarantees for a local static. If Parse threw for a malformed line, the exception would
    // reach the caller, the static would stay uninitialised and the next call would start over.
    // One bad count in the table would thus break lookups for the other regions too, not just for
    // its own stage.
    static const auto parsed = [] {
        std::array<std::array<List<WaveSetup>, 20>, Count> all;
        // Both loops count from 0, matching the raw array positions, so region 1 stage 1 ends up
        // at [0][0].
        for (int r = 0; r < Count; ++r)
            for (int i = 0; i < 20; ++i)
                all[r][i] = Parse(Regions()[r].Stages[i]);
        return all;
    }();
    return parsed;
}

} // namespace

// The pointer leads into the static table, so it stays valid until the program shuts down and the
// caller must not free it.
const RegionDef* Get(int32_t region) {
    if (region <= 0 || region > Count)
        return nullptr;
    return &Regions()[region - 1];
}

// This is the same array that Get points into, so an element's address equals what Get returns for
// its position plus one.
const std::array<RegionDef, Count>& All() {
    return Regions();
}

List<WaveSetup> Waves(int32_t region, int32_t index) {
    // Get does the range check for the region, which is what makes the subtraction in the final
    // lookup stay inside the array.
    const RegionDef* def = Get(region);
    // The null test has to come first because the size is read through def. Index 20 is the last
    // one accepted and reads position 19.
    if (def == nullptr || index <= 0 || index > static_cast<int32_t>(def->Stages.size()))
        return List<WaveSetup>::Empty();
    // A value copy: the caller owns every list in it.
    return Parsed()[region - 1][index - 1];
}

// Cuts the line at each slash, then cuts each piece at blanks. For "rat*2 thug / thug_boss" the
// first slash is at position 11, so the first piece is "rat*2 thug " and gives rat, rat, thug. The
// search resumes at 12, finds no slash, and the rest gives a second wave with thug_boss alone. The
// ids are not checked against anything here, so a misspelt one passes through unchanged.
List<WaveSetup> Parse(std::string_view line) {
    List<WaveSetup> waves = List<WaveSetup>::Empty();
    size_t start = 0;
    // The exit sits at the bottom because there is one more piece than there are slashes. A line
    // without a slash, even an empty one, still gets one pass.
    while (true) {
        size_t slash = line.find('/', start);
        std::string_view piece =
            line.substr(start, slash == std::string_view::npos ? line.npos : slash - start);
        // Declared inside the loop so that each piece starts with no enemies, whatever the
        // previous one held.
        WaveSetup wave;
        size_t pos = 0;
        while (pos < piece.size()) {
            // Stepping over one blank at a time lets any number of them stand around a slash or
            // between tokens. Only the space character separates; a tab would become part of an
            // id.
            if (piece[pos] == ' ') {
                ++pos;
                continue;
            }
            size_t blank = piece.find(' ', pos);
            std::string_view token = piece.substr(pos, blank == piece.npos ? piece.npos : blank - pos);
            // The token holds at least one character, since the one at pos is not a blank, so the
            // loop moves forward each time and must end.
            pos += token.size();
            std::string_view id = token;
            int32_t count = 1;
            // The split is at the first star. In "rat*2*3" the count text is "2*3", and in "rat*"
            // it is empty; ReadCount throws for both, and the waves gathered so far are lost with
            // the exception. Without a star the whole token is the id and the count stays 1.
            if (size_t star = token.find('*'); star != token.npos) {
                id = token.substr(0, star);
                count = ReadCount(token.substr(star + 1));
            }
            for (int32_t k = 0; k < count; ++k)
                wave.Enemies.push_back(std::string(id));
        }
        // Doubled, leading or trailing slashes produce pieces without enemies, so they add no wave
        // and the numbering of the real waves has no gaps.
        if (!wave.Enemies.empty())
            waves.push_back(std::move(wave));
        if (slash == std::string_view::npos)
            break;
        // After a slash at the very end, start equals the line's length. substr accepts that
        // position and returns an empty view, so the last pass is harmless.
        start = slash + 1;
    }
    return waves;
}

} // namespace RegionDB

} // namespace Taluma::Core::Combat
