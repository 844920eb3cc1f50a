// Materials: how a surface reflects light, and the per-renderer values laid over a shared material.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace Taluma::Engine::Scene {

enum class BlendMode : uint8_t {
    Opaque,
    // Drawn after the opaque surfaces, far to near, mixed by alpha.
    Alpha,
    // Adds its light: glows, sparks, fire.
    Additive,
};

struct Material {
    std::string Name;
    // Colours here and in the property block are as authored (sRGB-encoded); alpha is used by the
    // blended modes.
    glm::vec4 BaseColor{1, 1, 1, 1};
    // Read as gamma-encoded colour unless it is data (BaseMapSrgb false); repeats across the uvs.
    // A picture is uploaded once; give the material a new one to change it.
    std::shared_ptr<const Render::Image> BaseMap;
    bool BaseMapSrgb = true;
    bool BaseMapRepeat = true;
    // Uv scale and offset of the base map.
    glm::vec2 Tiling{1, 1};
    glm::vec2 Offset{0, 0};
    // 0 rough .. 1 mirror-like: the size and strength of the highlight.
    float Smoothness = 0.3f;
    float Metallic = 0.0f;
    // Wet relief of a ground: the base map's brightness read as height (stones proud, joints
    // sunk), tilting the normal by its slope so each stone catches its own broken glint instead of
    // the whole floor mirroring one smooth oval; the sunk joints hold the water and keep the full
    // gloss while the crowns dry a little. 0 is a flat surface; about 1 to 4 for stone.
    float Relief = 0.0f;
    bool Emission = false;
    // May exceed 1 to glow into the bloom.
    glm::vec3 EmissionColor{0, 0, 0};
    BlendMode Blend = BlendMode::Opaque;
    bool TwoSided = false;
    // Unlit surfaces show their colour as it is (effects, light pools, sky cards).
    bool Unlit = false;
    // Fades into the fog with distance; glows seen through fog may turn it off.
    bool Fog = true;
    // Lower first within the same blend mode.
    int Queue = 0;
    // Depth steps the surface is drawn nearer than it lies, for decals flat on the ground (light
    // pools) that would otherwise flicker or sink into it. 0 is none.
    float DepthBias = 0;
};

// Values a renderer lays over its shared material without copying it. Each part is set on its own:
// tinting does not disturb the emission or the dyes.
struct PropertyBlock {
    // Multiplies the base colour.
    glm::vec4 Tint{1, 1, 1, 1};
    // Added light. Replaces the material's emission when HasEmission.
    glm::vec3 Emission{0, 0, 0};
    bool HasEmission = false;
    // One dye per zone of the mesh (head, primary, secondary, detail): the zone's colour becomes
    // rgb, keeping the shading of the painted colour, by the share alpha. (1, 1, 1, 0) is no dye.
    std::array<glm::vec4, 4> Dyes{glm::vec4(1, 1, 1, 0), glm::vec4(1, 1, 1, 0), glm::vec4(1, 1, 1, 0),
                                  glm::vec4(1, 1, 1, 0)};

    void SetTint(const glm::vec4& tint) { Tint = tint; }
    void SetEmission(const glm::vec3& emission) {
        Emission = emission;
        HasEmission = true;
    }
    void SetDye(int zone, const glm::vec4& dye) {
        if (zone >= 0 && zone < 4) {
            Dyes[size_t(zone)] = dye;
        }
    }
};

} // namespace Taluma::Engine::Scene
