// The decisions of the wardrobe apart from its widgets: which outfits it lists and how each is
// earned, the seen marks, the colour picks and the blink, the save button's state, and where the
// strip's cards, the hero and the study backdrop sit.
#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/rules/game/character_state.h"
#include "core/rules/game/outfit_db.h"

namespace Taluma::Game::Shell::WardrobeRules {

using Core::Game::CharacterState;
using Core::Game::OutfitDef;
using Colors = std::array<int32_t, 4>;

inline constexpr float CardSize = 168;
inline constexpr float CardGap = 18;
inline constexpr double Flash = 0.5;
inline constexpr const char* SeenKey = "taluma.ui.outfitsSeen.";
// The study backdrop is never enlarged beyond this share of a plain cover.
inline constexpr float StudyMaxZoom = 1.25f;

// Head, body, legs, boots.
std::array<std::string, 4> ZoneNames();

// Owned ready outfits in table order; then the others by source: District, Feat and, with the
// shop open, Shop.
std::vector<const OutfitDef*> Shown(const std::vector<std::string>& held, bool shopOpen);
bool Owns(const OutfitDef* def, const std::vector<std::string>& held);
// How a not-owned outfit is earned; empty for a starting one.
std::string Source(const CharacterState& c, const OutfitDef& def);
// The first boss of a stage's waves, else the name of its region.
std::string Boss(int32_t stage);
// The colour a palette index shows on the page: darker and greyer than on the model.
glm::vec4 Swatch(int index);

// The stored seen list, and what it becomes.
std::set<std::string> ParseSeen(const std::string& stored);
std::string JoinSeen(const std::set<std::string>& seen);
// Owned ready outfits that are not starting ones and were not seen.
int Unseen(const std::vector<std::string>& held, const std::set<std::string>& seen);
// An outfit earns a "!" on this opening.
bool IsNew(const OutfitDef& def, const std::vector<std::string>& held, const std::set<std::string>& before);
std::set<std::string> WithOwned(std::set<std::string> seen, const std::vector<std::string>& held);
// The seen list stored for a character, best effort: unreadable reads as empty, a failed
// write is dropped.
std::set<std::string> StoredSeen(const CharacterState& c);
void StoreSeen(const CharacterState& c, const std::set<std::string>& seen);
// The Character tab's new-outfit count.
int StoredUnseen(const CharacterState& c, const std::vector<std::string>& held);

Colors ColorsOf(const CharacterState& c);
bool Changed(const CharacterState& c, const std::string& outfit, const Colors& colors);

// The zone's colour after a hue press: its row kept, or row 2 (3 for the grey hue) when the
// zone had the model's own colour.
int HuePicked(int zoneColor, int hue);
// Four uniform indices 0..132, drawn by `draw(n)` (0..n-1).
Colors Random(const std::function<int(int)>& draw);

// The status line under the strip.
std::string Status(const CharacterState& c, const OutfitDef* def, const std::vector<std::string>& held,
                   const std::string& outfit, const Colors& colors);

// The save button.
struct SaveLook {
    std::string Word;
    bool Diamond = false; // the price's diamond shows; the word's box narrows
    bool Enabled = false;
};
SaveLook Save(const CharacterState& c, const OutfitDef* def, const std::vector<std::string>& held,
              const std::string& outfit, const Colors& colors, bool confirming);

// The blink of a picked zone t seconds after the pick: the colours to dress in this frame, or
// none once it is over.
std::optional<Colors> Blink(double t, double dt, int zone, const Colors& colors);

// Where the strip's cards sit: the content's width and the first card's centre from its left.
struct Strip {
    float Width = 0;
    float FirstX = 0;
    float Step = CardSize + CardGap;
};
Strip LayStrip(float stripWidth, int cards);
// The horizontal scroll, 0..1, that brings card i into view.
float ScrollTo(const Strip& s, float stripWidth, int i);

// The hero on its pedestal in a figure area of height h; feet is where the feet stand in the
// hero's render (0.5, 0.06 without one).
struct Figure {
    glm::vec2 Hero{0, 0}; // size
    glm::vec2 HeroPos{0, 0};
    glm::vec2 Pedestal{0, 0};
    glm::vec2 PedestalPos{0, 0};
    glm::vec2 Shadow{0, 0};
    glm::vec2 ShadowPos{0, 0};
    float Floor = 0; // height of the pedestal's standing surface, from the area's centre
};
Figure LayFigure(float h, glm::vec2 feet);

// The study backdrop over a layer of the given size whose floor line must meet the floor
// point at height y (from the layer's centre, up positive): its size and the height of its
// centre.
struct Backdrop {
    glm::vec2 Size{0, 0};
    float Y = 0;
};
Backdrop FitStudy(glm::vec2 layer, float y);

} // namespace Taluma::Game::Shell::WardrobeRules
