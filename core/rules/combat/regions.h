// The six written campaign regions: names, level ranges and one wave line per stage.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/rules/combat/combat_records.h"

namespace Taluma::Core::Combat {

struct RegionDef {
    std::string Id;
    std::string PolishName;
    // Enemy levels of the first and last stage; the campaign's level table is what counts.
    int32_t LevelFrom = 0;
    int32_t LevelTo = 0;
    // The wave line of each stage; index 0 is the stage of index 1.
    std::array<std::string, 20> Stages;

    std::string Name() const;
};

// A wave line names a stage's waves in order, split by "/"; a wave names its enemies in
// spawn order, split by blanks, each an enemy id optionally followed by "*" and a count:
// "rat*2 thug / thug_boss".
namespace RegionDB {

inline constexpr int32_t Count = 6;

// Region 1 to 6; null otherwise.
const RegionDef* Get(int32_t region);
// The regions in order, numbered from 1.
const std::array<RegionDef, Count>& All();

// The waves of stage index (1 to 20) of a region, as the caller's own copy; empty for a
// region or index out of range.
List<WaveSetup> Waves(int32_t region, int32_t index);

// Parses a wave line. A count of 0 or less drops its token and a wave left empty is dropped;
// a count that is not a 32-bit integer throws std::invalid_argument (std::out_of_range when
// too large).
List<WaveSetup> Parse(std::string_view line);

} // namespace RegionDB

} // namespace Taluma::Core::Combat
