// The coach's choice of hint and its placement around a target.
#include "game/shell/story/coach_plan.h"

#include <algorithm>
#include <cmath>

namespace Taluma::Game::Shell::Coach {

// Chooses which hint and step to show and works out where its ring, arrow and note go. Picker
// keeps just two indices between calls, -1 meaning none, so callers must pass the same table in
// the same order until Clear. Pick settles the hint before the step; Place is pure geometry,
// recomputed from the time it is given.
std::string HintKey(int32_t characterId, const std::string& key) {
    return "taluma.hint." + std::to_string(characterId) + "." + key;
}

const Hint* Picker::Current(const std::vector<Hint>& hints) const {
    return _hint >= 0 && static_cast<size_t>(_hint) < hints.size() ? &hints[static_cast<size_t>(_hint)]
                                                                   : nullptr;
}

const Step* Picker::CurrentStep(const std::vector<Hint>& hints) const {
    const Hint* h = Current(hints);
    if (h == nullptr || _step < 0 || static_cast<size_t>(_step) >= h->Steps.size())
        return nullptr;
    return &h->Steps[static_cast<size_t>(_step)];
}

void Picker::Pick(const std::vector<Hint>& hints, const Seen& seen, const Mark& mark, bool blocked) {
    // Runs before the blocked check, so a hint finished while the coach is blocked is still
    // marked.
    if (const Hint* h = Current(hints); h != nullptr && !seen(h->Key) && h->Done && h->Done())
        mark(h->Key);
    _step = -1;
    if (blocked)
        return;
    // A current hint stays while it is wanted and unseen, even if an earlier one in the table
    // becomes wanted. Table order decides only when the place is free.
    if (const Hint* h = Current(hints); h != nullptr && (seen(h->Key) || !h->Wanted || !h->Wanted()))
        _hint = -1;
    if (_hint < 0) {
        for (size_t i = 0; i < hints.size(); ++i)
            if (!seen(hints[i].Key) && hints[i].Wanted && hints[i].Wanted()) {
                _hint = static_cast<int32_t>(i);
                break;
            }
    }
    // The first step whose Here holds wins. If none does, the hint stays current without a step.
    if (const Hint* h = Current(hints))
        for (size_t i = 0; i < h->Steps.size(); ++i)
            if (h->Steps[i].Here && h->Steps[i].Here()) {
                _step = static_cast<int32_t>(i);
                break;
            }
}

void Picker::Close(const std::vector<Hint>& hints, const Mark& mark) {
    if (const Hint* h = Current(hints))
        mark(h->Key);
    // The hint index is left alone; the next unblocked Pick drops it once seen reports the mark.
    _step = -1;
}

Engine::Render::Image GlowFrameImage() {
    Engine::Render::Image im(96, 96);
    for (int i = 0; i < 96; ++i)
        for (int j = 0; j < 96; ++j) {
            // Distance to a rounded square: a core reaching 16 from the centre plus a radius of 18
            // puts the outline at 34. Pixel (81, 47) has qx 17.5 and d -0.5, so line is 0.8 and
            // alpha 204.
            const double qx = std::abs(j + 0.5 - 48) - 16;
            const double qy = std::abs(i + 0.5 - 48) - 16;
            const double d =
                std::min(std::max(qx, qy), 0.0) +
                std::sqrt(std::max(qx, 0.0) * std::max(qx, 0.0) + std::max(qy, 0.0) * std::max(qy, 0.0)) - 18;
            const double line = std::clamp(1 - std::abs(d) / 2.5, 0.0, 1.0);
            // Glow exists only outside the outline, so the middle stays clear.
            const double glow = d > 0 ? 0.5 * std::exp(-d / 5) : 0.0;
            const double a = std::max(line, glow);
            im.Set(j, i, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))});
        }
    return im;
}

float NoteHeight(float textHeight) {
    // The minimum holds up to a text height of 66.
    return std::max(110.0f, textHeight + 44);
}

Placement Place(const Rect2& target, bool above, bool centered, float lift, float noteHeight,
                float layerWidth, std::optional<Rect2> avoid, double t) {
    Placement p;
    const glm::vec2 centre = (target.Min + target.Max) * 0.5f;
    const glm::vec2 size = target.Size();
    const auto pulse = static_cast<float>(std::sin(4.5 * t) * 0.5 + 0.5);
    p.RingCentre = centre;
    p.RingSize = size + glm::vec2(28 + 10 * pulse);
    p.RingAlpha = 0.55f + 0.45f * pulse;
    // y grows upward, and s mirrors the whole stack of arrow and note to the target's other side.
    const float s = above ? 1.0f : -1.0f;
    const float y0 = centre.y + s * (size.y / 2 + 30);
    p.Arrow = {centre.x, y0 + s * (38 + 10 * static_cast<float>(std::sin(6 * t)))};
    p.ArrowRotation = above ? 180.0f : 0.0f;
    // Half the note, 320, plus a margin of 20: a layer 1080 wide lets the note's centre move 200
    // either way. The width must be at least 680, since std::clamp needs its lower bound not above
    // its upper.
    const float reach = layerWidth / 2 - 340;
    p.Note = {std::clamp(centered ? 0.0f : centre.x, -reach, reach), y0 + s * (lift + 102 + noteHeight / 2)};
    if (avoid) {
        const Rect2 grown{avoid->Min - glm::vec2(20), avoid->Max + glm::vec2(20)};
        const Rect2 note{p.Note - glm::vec2(NoteWidth / 2, noteHeight / 2),
                         p.Note + glm::vec2(NoteWidth / 2, noteHeight / 2)};
        const bool overlap = note.Min.x < grown.Max.x && note.Max.x > grown.Min.x &&
                             note.Min.y < grown.Max.y && note.Max.y > grown.Min.y;
        // The note moves above the avoided rectangle even when it was placed below the target. Its
        // gap of 24 exceeds the 20 of the grown rectangle, so the overlap is gone.
        if (overlap)
            p.Note.y = avoid->Max.y + noteHeight / 2 + 24;
    }
    return p;
}

} // namespace Taluma::Game::Shell::Coach
