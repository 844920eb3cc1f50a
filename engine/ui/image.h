// An image on a node: a sprite (or white) tinted by a float colour, drawn simple (stretched,
// aspect-kept or covering), nine-sliced, or filled horizontally, vertically or radially.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/render/batch2d.h"
#include "engine/render/sprite.h"

namespace Taluma::Engine::Ui {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial };

// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
// 1 right, 2 top, 3 left.
class Image {
public:
    std::shared_ptr<const Render::Sprite> Sprite; // null draws white
    glm::vec4 Color{1, 1, 1, 1};                  // may exceed 1 for glowing parts in HDR targets
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false;       // simple: the sprite fits inside the rectangle, centred
    bool Cover = false;                // simple: the sprite fills the rectangle, cropped, centred
    float PixelsPerUnitMultiplier = 1; // sliced: larger values make the borders thinner
    bool FillCenter = true;
    FillMethod Fill = FillMethod::Horizontal;
    int FillOrigin = 0;
    float FillAmount = 1;
    bool Clockwise = true;
};

// The image's triangles in the given rectangle (own coordinates), colour not applied.
void BuildImage(const Image& image, const Render::Rect2& rect, std::vector<Render::Vertex2D>& vertices,
                std::vector<std::uint16_t>& indices);

} // namespace Taluma::Engine::Ui
