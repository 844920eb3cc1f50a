// Drawing laid-out text through the 2D batch: a soft shadow (underlay), an outline and the
// face, each a pass over the same distance-field glyphs.
#pragma once

#include <glm/mat3x3.hpp>

#include "engine/render/batch2d.h"
#include "engine/text/text_layout.h"

namespace Taluma::Engine::Text {

struct TextEffects {
    // Outline width as a share of the field's spread: 1 is an eighth of an em.
    float OutlineWidth = 0;
    glm::vec4 OutlineColor{0, 0, 0, 1};
    // The underlay: offset (x right, y up) and dilation in shares of the spread, softness 0..1.
    bool Shadow = false;
    glm::vec4 ShadowColor{0, 0, 0, 0.75f};
    glm::vec2 ShadowOffset{0, 0};
    float ShadowSoftness = 0;
    float ShadowDilate = 0;
};

// toCanvas maps the layout's box coordinates to canvas units. color is the label's colour
// (a tag's colour replaces its rgb, a tag's alpha its alpha); opacity multiplies everything.
void DrawText(Render::Batch2D& batch, const TextLayout& layout, const glm::mat3& toCanvas, glm::vec4 color,
              const TextEffects& effects, float opacity = 1);

} // namespace Taluma::Engine::Text
