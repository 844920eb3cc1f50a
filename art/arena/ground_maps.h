// Ground pictures painted in code: cobbles, flagstones, bricks, a timber deck, water ripples and
// the soft disc of a light pool. Each tiles without a seam.
#pragma once

#include <memory>

#include "engine/render/image.h"

namespace Taluma::Art::Arena::GroundMaps {

struct Palette {
    unsigned Stone;
    unsigned Joint;
    // How much stones differ from one another, 0..1.
    float Spread;
};

// Rounded setts in running bond: rows by columns per picture.
std::shared_ptr<const Engine::Render::Image> Cobbles(Palette p, int rows, int columns, unsigned seed);
// Large flags with thin joints and a few cracks.
std::shared_ptr<const Engine::Render::Image> Flags(Palette p, int rows, int columns, unsigned seed);
// Loose pebbles, about pebbles across the picture, with faint rake lines.
std::shared_ptr<const Engine::Render::Image> Gravel(Palette p, int pebbles, unsigned seed);
// Narrow bricks laid in courses.
std::shared_ptr<const Engine::Render::Image> Bricks(Palette p, int courses, int perCourse, unsigned seed);
// A timber quay deck, 512 pixels a side: planks laid across the picture with tarred oakum in
// their seams and staggered butt joints, spiked to stringers every quarter of the picture, and a
// band of granite coping along its top with an iron mooring ring and the tarred rope run through
// it. Tar spills stain the boards. Made for a tile of about 4 units, so a plank is a hand wide.
std::shared_ptr<const Engine::Render::Image> Deck(Palette planks, unsigned coping, unsigned seed);
// Slow ripples for still water.
std::shared_ptr<const Engine::Render::Image> Ripples(unsigned deep, unsigned crest, unsigned seed);
// A white disc fading to nothing at its rim.
std::shared_ptr<const Engine::Render::Image> PoolDisc();

} // namespace Taluma::Art::Arena::GroundMaps
