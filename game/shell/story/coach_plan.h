// The coach's plain parts: the hint table's shape and the choice of the current hint and step,
// the glowing frame sprite's pixels, and where ring, arrow and note go around a target.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/batch2d.h"
#include "engine/render/image.h"

namespace Taluma::Engine::Ui {
class Node;
}

namespace Taluma::Game::Shell::Coach {

using Engine::Render::Rect2;
using Engine::Ui::Node;

inline constexpr float NoteWidth = 640;
inline constexpr float Gap = 26;
inline constexpr double CheckSeconds = 0.2; // the hint is chosen five times a second

struct Step {
    std::function<bool()> Here;
    std::function<Node*()> Target;
    const char* Text = ""; // Polish source, translated when shown
    bool Above = true;
    bool Centered = false;
    float Lift = 0;
    std::function<Node*()> Avoid;
};

struct Hint {
    std::string Key;
    std::function<bool()> Wanted;
    std::function<bool()> Done;
    std::vector<Step> Steps;
};

// "taluma.hint.{character id}.{key}".
std::string HintKey(int32_t characterId, const std::string& key);

// The current hint and step of a table.
class Picker {
public:
    using Seen = std::function<bool(const std::string&)>;
    using Mark = std::function<void(const std::string&)>;
    // One choice; blocked (gate, glass, hidden shell) keeps the hint without a step.
    void Pick(const std::vector<Hint>& hints, const Seen& seen, const Mark& mark, bool blocked);
    // The note's close: the hint is seen for good.
    void Close(const std::vector<Hint>& hints, const Mark& mark);
    // A new character: nothing current.
    void Clear() {
        _hint = -1;
        _step = -1;
    }
    const Hint* Current(const std::vector<Hint>& hints) const;
    const Step* CurrentStep(const std::vector<Hint>& hints) const;

private:
    int32_t _hint = -1;
    int32_t _step = -1;
};

// The 96 × 96 rounded-square outline with its soft outer glow, white with alpha.
Engine::Render::Image GlowFrameImage();

struct Placement {
    glm::vec2 RingCentre{0, 0};
    glm::vec2 RingSize{0, 0};
    float RingAlpha = 1;
    glm::vec2 Arrow{0, 0};
    float ArrowRotation = 0; // degrees: 180 points down at a target below it
    glm::vec2 Note{0, 0};
};
// The note's height for a text of that preferred height.
float NoteHeight(float textHeight);
// Ring, arrow and note around a target rectangle in the coach layer's coordinates at shell
// time t; the note stays off the avoided rectangle.
Placement Place(const Rect2& target, bool above, bool centered, float lift, float noteHeight,
                float layerWidth, std::optional<Rect2> avoid, double t);

} // namespace Taluma::Game::Shell::Coach
