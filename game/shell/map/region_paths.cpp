// The region roads as fixed data, and spreading nodes along them.
#include "game/shell/map/region_paths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace Taluma::Game::Shell::RegionPaths {
namespace {

using P = glm::vec2;

// Each road is an ordered list of bends that starts low on the picture and ends near its top. The
// order carries meaning: Spread puts its first node on the first point and its last on the final
// one, so reversing a table would turn the region upside down. The points aren't the stages
// themselves, and tables may differ in length, because Spread places nodes by distance walked.
constexpr std::array Alleys{P{515, 1730}, P{455, 1615}, P{580, 1500}, P{455, 1385}, P{580, 1270},
                            P{460, 1160}, P{530, 1060}, P{560, 1000}, P{620, 950},  P{700, 900},
                            P{760, 840},  P{785, 760},  P{770, 700},  P{730, 650},  P{670, 600},
                            P{590, 570},  P{510, 550},  P{450, 510},  P{400, 450},  P{370, 380},
                            P{355, 300},  P{360, 230},  P{372, 175}};
// Segments vary a lot here: the first is 280 long, while the one from (690, 520) to (600, 430) is
// about 127. Placing nodes by point index would bunch them up, which is why the spacing goes by
// length.
constexpr std::array Sewers{P{700, 1840}, P{700, 1560}, P{690, 1300}, P{520, 1190}, P{360, 1120},
                            P{360, 860},  P{370, 760},  P{520, 700},  P{690, 640},  P{690, 520},
                            P{600, 430},  P{540, 395},  P{540, 240}};
constexpr std::array Docks{P{420, 1890}, P{500, 1835}, P{565, 1770}, P{578, 1700}, P{520, 1650}, P{420, 1612},
                           P{345, 1560}, P{338, 1490}, P{410, 1440}, P{515, 1402}, P{575, 1350}, P{572, 1282},
                           P{500, 1238}, P{420, 1198}, P{398, 1132}, P{445, 1078}, P{525, 1033}, P{572, 972},
                           P{566, 900},  P{548, 800},  P{550, 600},  P{565, 420},  P{570, 320},  P{540, 250}};
constexpr std::array Factories{P{540, 1890}, P{630, 1830}, P{665, 1740}, P{630, 1660}, P{530, 1600},
                               P{490, 1515}, P{530, 1440}, P{630, 1385}, P{665, 1300}, P{625, 1225},
                               P{530, 1170}, P{495, 1090}, P{535, 1020}, P{630, 965},  P{660, 885},
                               P{625, 815},  P{545, 760},  P{525, 685},  P{570, 620},  P{615, 555},
                               P{600, 470},  P{585, 380},  P{582, 300},  P{580, 250}};
constexpr std::array Necropolis{P{540, 1885}, P{630, 1815}, P{650, 1725}, P{590, 1650}, P{500, 1590},
                                P{470, 1505}, P{520, 1430}, P{620, 1380}, P{675, 1300}, P{685, 1215},
                                P{640, 1125}, P{540, 1075}, P{480, 1000}, P{510, 920},  P{590, 870},
                                P{620, 790},  P{600, 710},  P{530, 660},  P{500, 580},  P{530, 500},
                                P{585, 440},  P{565, 360},  P{548, 300},  P{545, 250}};
constexpr std::array Manor{P{540, 1885}, P{650, 1790}, P{700, 1690}, P{660, 1590}, P{560, 1530}, P{440, 1460},
                           P{390, 1360}, P{430, 1260}, P{540, 1205}, P{630, 1140}, P{665, 1040}, P{570, 965},
                           P{550, 890},  P{580, 850},  P{660, 825},  P{785, 770},  P{805, 710},  P{770, 640},
                           P{670, 622},  P{610, 590},  P{550, 540},  P{545, 445},  P{545, 372},  P{545, 338}};
// The fallback road, which needs only nine points for its wide turns.
constexpr std::array Winding{P{536, 1720}, P{330, 1560}, P{330, 1340}, P{740, 1160}, P{740, 940},
                             P{330, 760},  P{330, 540},  P{740, 380},  P{560, 200}};

} // namespace

// The spans view constants that live as long as the program, so callers may keep them without
// copying. Region 0, negative numbers and those above 6 get the winding road, so the result is
// never empty.
std::span<const glm::vec2> Of(int32_t region) {
    switch (region) {
    case 1:
        return Alleys;
    case 2:
        return Sewers;
    case 3:
        return Docks;
    case 4:
        return Factories;
    case 5:
        return Necropolis;
    case 6:
        return Manor;
    default:
        return Winding;
    }
}

// Meant as the lastGap of Spread. For twenty nodes a value of 1.3 divides the road into 18 + 1.3 =
// 19.3 steps.
float BossGap(int32_t region) {
    return region >= 2 && region <= 6 ? 1.3f : 1.0f;
}

float Length(std::span<const glm::vec2> line) {
    float total = 0;
    for (size_t i = 1; i < line.size(); ++i)
        total += glm::distance(line[i - 1], line[i]);
    return total;
}

// Walks the segments until the one holding d and interpolates inside it. On (0,0), (10,0), (10,10)
// with d = 15, the first segment uses up 10 and the second gives t = 0.5, so the result is (10,5).
// A negative d gives the first point and a d past the end gives the last.
glm::vec2 At(std::span<const glm::vec2> line, float d, float minSegment) {
    if (line.empty())
        return {0, 0};
    float passed = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        // The lower bound keeps the division below defined when two neighbouring points coincide,
        // so minSegment should be above zero.
        const float seg = std::max(glm::distance(line[i - 1], line[i]), minSegment);
        // The last segment takes whatever distance remains, so with two or more points the loop
        // always returns.
        if (d <= passed + seg || i + 1 == line.size()) {
            const float t = std::clamp((d - passed) / seg, 0.0f, 1.0f);
            return line[i - 1] + (line[i] - line[i - 1]) * t;
        }
        passed += seg;
    }
    // Reached only for a line of a single point, which has no segments to walk.
    return line.front();
}

std::vector<glm::vec2> Spread(std::span<const glm::vec2> line, int32_t count, float lastGap) {
    std::vector<glm::vec2> spots;
    if (count <= 0 || line.empty())
        return spots;
    const float total = Length(line);
    // There are count - 2 equal gaps and a last one of lastGap steps. A length of 1930 with 20
    // nodes and lastGap 1.3 gives a step of 100: nodes at 0, 100 and so on to 1800, then the last
    // at 1930. A count of 1 has no gaps, so the formula is skipped.
    const float step = count == 1 ? 0.0f : total / (static_cast<float>(count - 2) + lastGap);
    spots.reserve(static_cast<size_t>(count));
    // The walk never goes back: each node starts from the segment of the one before.
    size_t seg = 0;
    float passed = 0;
    // The index of the last segment, which stops the walk so that seg + 1 stays a valid point.
    const size_t last = line.size() >= 2 ? line.size() - 2 : 0;
    for (int32_t i = 0; i < count; ++i) {
        // The last node takes the full length directly, so rounding in the steps can't leave it
        // short of the end. A single node counts as the last and therefore lands on the end point.
        const float d = i == count - 1 ? total : step * static_cast<float>(i);
        if (line.size() == 1) {
            spots.push_back(line.front());
            continue;
        }
        while (seg < last && d > passed + glm::distance(line[seg], line[seg + 1])) {
            passed += glm::distance(line[seg], line[seg + 1]);
            ++seg;
        }
        const float len = glm::distance(line[seg], line[seg + 1]);
        // A segment of zero length yields its start point instead of a division by zero.
        const float t = len > 0 ? std::clamp((d - passed) / len, 0.0f, 1.0f) : 0.0f;
        spots.push_back(line[seg] + (line[seg + 1] - line[seg]) * t);
    }
    return spots;
}

} // namespace Taluma::Game::Shell::RegionPaths
