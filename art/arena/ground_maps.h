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
// A churchyard's paving, 1024 pixels a side: flags as Flags lays them, 16 courses of 8, moss out of the
// joints in patches, three ledger stones let in among them with their engraving worn, and fallen
// leaves drifted over it all. Made for a tile of about 8.8 units.
std::shared_ptr<const Engine::Render::Image> Churchyard(Palette p, unsigned seed);
// Loose pebbles, about pebbles across the picture, with faint rake lines.
std::shared_ptr<const Engine::Render::Image> Gravel(Palette p, int pebbles, unsigned seed);
// Narrow bricks laid in courses.
std::shared_ptr<const Engine::Render::Image> Bricks(Palette p, int courses, int perCourse, unsigned seed);
// A timber quay deck, 1024 pixels a side: two bays of planks laid across the picture with tarred
// oakum in their seams and butt joints at irregular places, spiked to stringers every eighth of
// the picture, each bay under a band of granite coping. The first bay has an iron mooring ring in
// its coping with the tarred rope run through it, the second an iron hatch let into its boards.
// Tar spills, bleached and damp patches and the odd new board vary it at more than one scale.
// Made for a tile of about 8 units, so a plank is a hand wide and a bay four units long.
std::shared_ptr<const Engine::Render::Image> Deck(Palette planks, unsigned coping, unsigned seed);
// Slow ripples for still water.
std::shared_ptr<const Engine::Render::Image> Ripples(unsigned deep, unsigned crest, unsigned seed);
// A white disc fading to nothing at its rim.
std::shared_ptr<const Engine::Render::Image> PoolDisc();

} // namespace Taluma::Art::Arena::GroundMaps
