// The effects synthesiser: a recipe of layered voices (a transient, a body, a tail) rendered to
// mono samples, with takes that differ slightly in pitch, timing and noise.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace Taluma::Art::Audio {

inline constexpr int SynthRate = 48000;
// Every take is brought to this peak, so nothing reaches full scale.
inline constexpr float SynthPeak = 0.89f;

// Renders take number `take` (0-based) of a recipe. Throws std::runtime_error on a bad recipe.
std::vector<float> RenderTake(const nlohmann::json& recipe, int take, std::uint32_t seed);

} // namespace Taluma::Art::Audio
