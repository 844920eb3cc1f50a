// Shader sources of the scene renderer.
#pragma once

namespace Taluma::Engine::Scene::Shaders {

// Lit surfaces, static or skinned: ambient, up to fifteen lights, two shadow maps, dyes, fog.
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
// Depth of shadow casters.
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
// Particles, trails and lines: coloured, textured, unlit.
extern const char* const EffectVertex;
extern const char* const EffectFragment;
// Full-picture passes.
extern const char* const FullVertex;
extern const char* const BloomPrefilter;
extern const char* const BloomDown;
extern const char* const BloomUp;
extern const char* const Composite;
extern const char* const EdgeSmooth;

inline constexpr int MaxBones = 48;

} // namespace Taluma::Engine::Scene::Shaders
