// Smooth noise: gradient noise on a lattice, continuous with continuous slope.
#pragma once

namespace Taluma::Engine::Scene::Noise {

// In 0..1, 0.5 on every lattice point, changing smoothly between; the same inputs always give the
// same value.
float Smooth(float x, float y);
// In -1..1, for three dimensions.
float Smooth3(float x, float y, float z);

} // namespace Taluma::Engine::Scene::Noise
