// The map's plain decisions, apart from its widgets.
#include "game/shell/map/map_plan.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/game/idle_chest.h"
#include "core/rules/game/quests.h"
#include "core/text/loc.h"
#include "game/shell/map/region_paths.h"

namespace Taluma::Game::Shell::MapPlan {

namespace Campaign = Core::Combat::Campaign;
using Core::Texts::Loc::F;
using Core::Texts::Loc::T;

// The width follows from MapScale and the height from the picture's own proportions, so the map
// isn't stretched.
glm::vec2 PictureSize() {
    const float w = MapScale * 1080.0f;
    return {w, w * MapPicture.y / MapPicture.x};
}

// Turns a picture pixel, counted from the top left with y down, into an offset from the centre of
// the drawn picture with y up. Pixel (0, 0) becomes (-drawn.x / 2, drawn.y / 2), and the middle
// pixel becomes (0, 0).
glm::vec2 OnPlan(glm::vec2 px, glm::vec2 drawn) {
    return {drawn.x * (px.x / MapPicture.x - 0.5f), drawn.y * (0.5f - px.y / MapPicture.y)};
}

int32_t NextStage(const CharacterState& c) {
    // With nothing beaten this is stage 1, and after the whole campaign it stays on the last
    // stage.
    return std::clamp(c.HighestStage + 1, 1, Campaign::Stages);
}

int32_t OpeningRegion(const CharacterState& c) {
    return Campaign::Region(NextStage(c));
}

namespace {
constexpr std::array<const char*, 6> RegionMaps = {"map_alleys",    "map_sewers",     "map_docks",
                                                   "map_factories", "map_necropolis", "map_manor"};
} // namespace

bool HasPicture(int32_t region) {
    return region >= 1 && region <= static_cast<int32_t>(RegionMaps.size());
}

const char* RegionPicture(int32_t region) {
    // The range check guards the array index; regions outside 1 to 6 borrow the first map.
    return HasPicture(region) ? RegionMaps[static_cast<size_t>(region - 1)] : RegionMaps[0];
}

float NodeSize(int32_t stage) {
    const int32_t p = Campaign::IndexInRegion(stage);
    // Must come before the multiple-of-five test, since 20 passes that one too.
    if (p == 20)
        return 204;
    return p % 5 == 0 ? 124 : 108;
}

std::string BossName(int32_t stage) {
    const auto def = Campaign::Stage(stage);
    if (def.Waves.empty())
        return std::string(T("Boss"));
    // Only the last wave is searched. A stage without waves, or without a known enemy of boss rank
    // there, gets the general word instead.
    for (const auto& id : def.Waves.back().Enemies) {
        const auto* e = Core::Combat::EnemyDB::Get(id.str());
        if (e != nullptr && e->Rank == Core::Combat::EnemyRank::Boss)
            return e->Name();
    }
    return std::string(T("Boss"));
}

int32_t StarsTotal(const CharacterState& c) {
    int32_t total = 0;
    for (const int32_t s : c.StageStars)
        total += s;
    return total;
}

NodeLook Look(const CharacterState& c, int32_t stage) {
    NodeLook n;
    n.Stage = stage;
    n.Position = Campaign::IndexInRegion(stage);
    n.Boss = n.Position == 20;
    // Place 20 is also a multiple of five, so the boss is excluded here and a node is never both.
    n.Elite = !n.Boss && n.Position % 5 == 0;
    n.Open = Campaign::IsOpen(c, stage);
    n.Cleared = Campaign::IsCleared(c, stage);
    // Open but not yet beaten, which marks the node to fight next.
    n.Next = n.Open && !n.Cleared;
    n.Size = NodeSize(stage);
    n.Stars = Campaign::StarsOn(c, stage);
    return n;
}

glm::vec2 StarSpot(const NodeLook& n, int32_t index) {
    // Offset from the node's centre with y up: a boss has its stars above at 102 + 8 = 110, an
    // elite below at about -92 and a plain node at -52. Indexes 0 to 2 give x of -30, 0 and 30,
    // the middle star sitting 5 lower.
    const float base = n.Boss ? n.Size / 2 + 8 : n.Elite ? -0.74f * n.Size : -n.Size / 2 + 2;
    const float x = 30.0f * static_cast<float>(index - 1);
    return {x, index == 1 ? base - 5 : base};
}

std::string LockedWords(const CharacterState& c) {
    const int32_t next = c.HighestStage + 1;
    return F("Najpierw pokonaj etap {0}-{1}.", Campaign::Region(next), Campaign::IndexInRegion(next));
}

int32_t FirstStage(int32_t region) {
    return Campaign::StagesPerRegion * (region - 1) + 1;
}

// Returns a place counted from 0 within the region, not a stage number, and -1 when nothing there
// is open. Road takes it in this form.
int32_t LastOpen(const CharacterState& c, int32_t region) {
    int32_t last = -1;
    for (int32_t i = 0; i < Campaign::StagesPerRegion; ++i)
        if (Campaign::IsOpen(c, FirstStage(region) + i))
            last = i;
    return last;
}

std::vector<RoadDot> Road(std::span<const glm::vec2> line, std::span<const glm::vec2> spots, int32_t lastOpen,
                          glm::vec2 drawn) {
    std::vector<RoadDot> dots;
    const float total = RegionPaths::Length(line);
    // At least 1, so a road with one spot or none doesn't divide by zero.
    const auto spans = std::max(static_cast<int32_t>(spots.size()) - 1, 1);
    // The lit part is an even share of the length per stage and doesn't look at where the spots
    // lie: with 20 spots, a length of 1900 and lastOpen 4 it reaches 1900 * 4 / 19 = 400. With
    // nothing open it is -1, which even the first dot at 0 doesn't meet.
    const float lit = lastOpen < 0 ? -1.0f : total * static_cast<float>(lastOpen) / static_cast<float>(spans);
    // Node centres and radii on the drawn picture; a node's size follows its place in the region.
    std::vector<glm::vec2> centres;
    std::vector<float> radii;
    for (size_t k = 0; k < spots.size(); ++k) {
        centres.push_back(OnPlan(spots[k], drawn));
        radii.push_back(NodeSize(static_cast<int32_t>(k) + 1) / 2);
    }
    for (int32_t i = 0;; ++i) {
        // Distances run along the line in picture pixels, while the gaps around nodes below are
        // measured after OnPlan, in drawn units.
        const float d = DotStep * static_cast<float>(i);
        if (d > total)
            break;
        const glm::vec2 at = OnPlan(RegionPaths::At(line, d), drawn);
        bool skip = false;
        for (size_t k = 0; k < centres.size() && !skip; ++k) {
            const float r = radii[k];
            // Leaves out dots on a node or within 8 of its rim, and those within 72 of the node's
            // lowest point, which keeps the space under it clear. A plain node has r = 54, so the
            // two circles have radii 62 and 72.
            skip =
                glm::distance(at, centres[k]) < r + 8 || glm::distance(at, centres[k] - glm::vec2(0, r)) < 72;
        }
        if (!skip)
            dots.push_back({at, d <= lit});
    }
    return dots;
}

std::string StarsText(const CharacterState& c, int32_t region) {
    if (!Campaign::IsWritten(region))
        return "–";
    return std::to_string(Campaign::StarsInRegion(c, region)) + "/60";
}

std::optional<std::string> LockText(const CharacterState& c, int32_t region) {
    // An open region has no lock text, so this is asked first. An unwritten one only says it will
    // come later, and the rest name the boss of the region before, whose stage is the last of that
    // region.
    if (Campaign::RegionOpen(c, region))
        return std::nullopt;
    if (!Campaign::IsWritten(region))
        return std::string(T("Wkrótce: ta dzielnica dopiero się otworzy"));
    return F("Zamknięte: pokonaj {0} ({1}-{2})", BossName(Campaign::StagesPerRegion * (region - 1)),
             region - 1, 20);
}

std::string FightWord(const CharacterState& c) {
    const int32_t next = NextStage(c);
    return F("WALCZ {0}-{1}", Campaign::Region(next), Campaign::IndexInRegion(next));
}

int32_t Step(int32_t region, int32_t step) {
    return std::clamp(region + step, 1, LastShown);
}

float FocusScroll(const FocusInput& in) {
    const float g = in.BandTop;
    const float h = in.BandBottom;
    const float y = in.TargetDepth;
    // The target's depth less the middle of the visible band is the scroll that centres the
    // target.
    float scroll = y - (g + h) / 2;
    if (in.BossDepth) {
        // The boss stays in view whenever the target still fits under it.
        const float s = *in.BossDepth - in.BossSize / 2 - g;
        if (s >= y + in.TargetSize / 2 + 40 - h && s < scroll)
            scroll = s;
    }
    // Content shorter than the viewport gives an upper bound of 0, so the map doesn't scroll.
    return std::clamp(scroll, 0.0f, std::max(0.0f, in.ContentHeight - in.ViewportHeight));
}

float FitPadding(std::optional<float> lowestEdge, float bandBottomAboveLayerBottom, float pictureHeight) {
    if (!lowestEdge)
        return MapPadBottom;
    // The lowest edge is measured from the picture's centre with y up, so adding half the height
    // gives its distance above the picture's bottom. For a height of 2000 and an edge at -900 that
    // is 100; with the band's bottom at 300 the padding is 200 plus StageClearance, or
    // MapPadBottom if that is larger.
    return std::max(MapPadBottom,
                    bandBottomAboveLayerBottom + StageClearance - (pictureHeight / 2 + *lowestEdge));
}

// Grows from 0.2 to 1.18 over the first 60% of the time, then settles back to 1. At u = 0.3 the
// scale is 0.69 and at 0.8 it is 1.09; both pieces meet at 1.18, so there is no jump at 0.6.
float PopScale(float u) {
    if (u < 0 || u >= 1)
        return 1;
    if (u < 0.6f)
        return 0.2f + 0.98f * (u / 0.6f);
    return 1.18f - 0.18f * ((u - 0.6f) / 0.4f);
}

std::string CelebrationText(int32_t stage, bool online) {
    const int32_t region = Campaign::Region(stage);
    const int32_t pos = Campaign::IndexInRegion(stage);
    // The first place of a region announces the region instead of the stage. Stage 1 is left out,
    // as no region was opened before it.
    if (stage > 1 && pos == 1)
        return F("Nowa dzielnica: {0}", Campaign::RegionNames()[static_cast<size_t>(region - 1)]);
    if (stage == 6 && online)
        return std::string(T("Otwarty etap 1-6. W Mieście otworzył się Kowal."));
    return F("Otwarty etap {0}-{1}", region, pos);
}

bool BadgeWanted(bool chestUnlocked, const Core::Game::ChestContents& chest, bool questsUnlocked,
                 std::span<const Core::Game::QuestProgress> today) {
    // An hour's worth is enough even if the chest isn't full, the same limit that sets Ready in
    // Chest.
    if (chestUnlocked && (chest.Full || chest.Minutes >= 60))
        return true;
    if (!questsUnlocked)
        return false;
    return Core::Game::Quests::Count(today).Ready > 0;
}

// Fills the panel from the contents first, then lets the busy and locked states overwrite it. The
// order decides what shows: a locked chest gets its unlock words even while busy.
ChestPanel Chest(bool unlocked, const Core::Game::ChestContents& contents, bool busy) {
    ChestPanel p;
    p.Unlocked = unlocked;
    if (contents.Minutes <= 0) {
        p.Xp = std::string(T("napełnia się…"));
    } else {
        p.Xp = "+" + Core::Texts::Loc::Grouped(contents.Xp) + " XP";
        p.Gold = F("+{0} złota", Core::Texts::Loc::Grouped(contents.Gold));
    }
    p.Fill = std::clamp(static_cast<float>(contents.Minutes) /
                            static_cast<float>(Core::Game::IdleChest::Cap(false)),
                        0.0f, 1.0f);
    p.FillFull = contents.Full;
    p.Ready = contents.Full || contents.Minutes >= 60;
    // While a claim is under way the panel already looks emptied. Ready and FillFull aren't
    // touched here and still follow the contents.
    if (busy) {
        p.Xp = std::string(T("odebrana"));
        p.Gold.clear();
        p.Fill = 0;
    }
    if (!unlocked) {
        p.Xp = std::string(T("po etapie 1-1"));
        p.Gold.clear();
        p.XpDim = true;
    }
    return p;
}

} // namespace Taluma::Game::Shell::MapPlan
