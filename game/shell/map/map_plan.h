// The map's plain decisions: where a picture pixel lands on the drawn map, node sizes and
// looks, the dotted road, the header texts, the focus scroll and the room below the picture,
// the pop of a new node and the celebration's toast. No widget is touched here.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/rules/game/character_state.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell::MapPlan {

using Core::Game::CharacterState;

inline constexpr glm::vec2 MapPicture = Frame::MapPicture; // pixels of a region picture
inline constexpr float MapScale = 1.75f;                   // the picture is drawn 1.75 canvas widths wide
inline constexpr float MapPadTop = 380;                    // room above the picture in the scroll content
inline constexpr float MapPadBottom = 200;                 // least room below it
inline constexpr float StageClearance = 120;               // lowest node edge above the band's bottom
inline constexpr int32_t LastShown = 7; // the arrows reach one region past the written ones
inline constexpr float DotStep = 15;    // picture pixels of road between dots

// The drawn picture: 1890 wide, keeping the picture's aspect.
glm::vec2 PictureSize();
// A picture pixel on the drawn picture of that size, from its centre with y up.
glm::vec2 OnPlan(glm::vec2 px, glm::vec2 drawn);

int32_t NextStage(const CharacterState& c); // HighestStage + 1 within 1..120
// The region the map opens on: that of the next stage.
int32_t OpeningRegion(const CharacterState& c);
// The sprite key of a region's map picture; the first region's for one without its own.
const char* RegionPicture(int32_t region);
// Whether the region has a map picture of its own.
bool HasPicture(int32_t region);
float NodeSize(int32_t stage);
std::string BossName(int32_t stage);
int32_t StarsTotal(const CharacterState& c);

// How one stage node looks and acts.
struct NodeLook {
    int32_t Stage = 0;
    int32_t Position = 0; // 1..20 in the region
    bool Boss = false;
    bool Elite = false;
    bool Open = false;
    bool Cleared = false;
    bool Next = false; // open and not cleared: the stage to beat
    float Size = 108;
    int32_t Stars = 0; // stored stars, shown only when cleared
};
NodeLook Look(const CharacterState& c, int32_t stage);
// Where the three stars stand from the node's centre, by index.
glm::vec2 StarSpot(const NodeLook& n, int32_t index);
// The refusal of a locked node: the character's next stage.
std::string LockedWords(const CharacterState& c);

// The first stage of a region and the 0-based index of its last open node, or -1.
int32_t FirstStage(int32_t region);
int32_t LastOpen(const CharacterState& c, int32_t region);

// One dot of the dotted road, in drawn-picture coordinates.
struct RoadDot {
    glm::vec2 Pos{0, 0};
    bool Lit = false;
};
// The dots of a road with its node spots (picture pixels), lit up to the share of the last
// open node; dots over a node or the stars under it are left out.
std::vector<RoadDot> Road(std::span<const glm::vec2> line, std::span<const glm::vec2> spots, int32_t lastOpen,
                          glm::vec2 drawn);

// Header texts.
std::string StarsText(const CharacterState& c, int32_t region);
// The lock plate's text, or none when the region is open.
std::optional<std::string> LockText(const CharacterState& c, int32_t region);
std::string FightWord(const CharacterState& c);
// The next region an arrow step lands on, within 1..LastShown.
int32_t Step(int32_t region, int32_t step);

// What a focus scrolls to. Depths are measured down from the content's top; g and h are the
// depths of the band's top and bottom edges below the viewport's top.
struct FocusInput {
    float TargetDepth = 0;
    float TargetSize = 0;
    std::optional<float> BossDepth; // a boss node other than the target
    float BossSize = 0;
    float BandTop = 0;    // g
    float BandBottom = 0; // h
    float ContentHeight = 0;
    float ViewportHeight = 0;
};
float FocusScroll(const FocusInput& in);
// The room below the picture: the lowest node edge (node y − size / 2 from the picture's centre,
// none without nodes) clears the band's bottom by StageClearance.
float FitPadding(std::optional<float> lowestEdge, float bandBottomAboveLayerBottom, float pictureHeight);

// The scale of a node popping in, u = seconds since the pop / 0.7; 1 outside 0..1.
float PopScale(float u);
// The celebration toast of a newly opened stage.
std::string CelebrationText(int32_t stage, bool online);
// The Map tab's badge, while another tab is open.
bool BadgeWanted(bool chestUnlocked, const Core::Game::ChestContents& chest, bool questsUnlocked,
                 std::span<const Core::Game::QuestProgress> today);

// The chest panel of the action bar.
struct ChestPanel {
    std::string Xp;
    std::string Gold;
    bool XpDim = false; // the locked words in the dim colour
    float Fill = 0;
    bool FillFull = false; // tinted gold light
    bool Ready = false;    // full or an hour's worth: open icon and glow
    bool Unlocked = false;
};
ChestPanel Chest(bool unlocked, const Core::Game::ChestContents& contents, bool busy);

} // namespace Taluma::Game::Shell::MapPlan
