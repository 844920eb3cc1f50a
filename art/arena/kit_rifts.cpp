// The rifts: each region's streets torn open, with a grade of their own.
#include <array>
#include <glm/common.hpp>

#include "art/arena/kit_parts.h"

namespace Taluma::Art::Arena {

using namespace Engine::Scene;

namespace {

// What one region's rift is made of. Every rift shares the same frame: the colour drained out,
// a hard contrast, the shadows sunk into the region's own dark, a low cold light from the far end
// that throws long shadows towards the camera, gas lamps guttering, and the picture's edges
// bleeding into the tear's hue. What changes is the hue, so the place still reads as itself.
struct RiftLook {
    const char* Kit;
    glm::vec4 Fog;
    glm::vec4 Sky;
    glm::vec4 Equator;
    glm::vec4 Ground;
    // The light through the tear.
    glm::vec4 Tear;
    glm::vec4 Lamp;
    glm::vec3 Filter;
    glm::vec3 Lift;
    float Saturation;
    // The colour the picture's edges sink into.
    glm::vec3 Edge;
    // Multiplies the key's and the tear's light, and opens the grade by stops, for a ground that
    // drinks more of it.
    float Light = 1;
    float Exposure = 0;
    // Where the place starts to dissolve and where it is gone, and how hard the edges sink: a
    // region whose far end holds what the top of the picture shows keeps more of it.
    float FogStart = 8;
    float FogEnd = 26;
    float Vignette = 0.65f;
};

constexpr std::array<RiftLook, 6> Looks = {{
    // The city: bruised violet dusk over grey stone, the gas burning a sickly pale green.
    {"city_night",
     {0.07f, 0.06f, 0.1f, 1},
     {0.2f, 0.18f, 0.28f, 1},
     {0.14f, 0.12f, 0.17f, 1},
     {0.08f, 0.07f, 0.08f, 1},
     {0.72f, 0.66f, 0.95f, 1},
     {0.78f, 0.92f, 0.8f, 1},
     {0.95f, 0.93f, 1.05f},
     {0.012f, 0.004f, 0.022f},
     0.68f,
     {0.1f, 0.03f, 0.12f}},
    // The sewer: a bilious green breathing out of the dark.
    {"sewer",
     {0.04f, 0.06f, 0.045f, 1},
     {0.14f, 0.2f, 0.15f, 1},
     {0.1f, 0.13f, 0.1f, 1},
     {0.06f, 0.07f, 0.05f, 1},
     {0.7f, 0.9f, 0.55f, 1},
     {0.75f, 0.95f, 0.45f, 1},
     {0.95f, 1.04f, 0.94f},
     {0.004f, 0.016f, 0.006f},
     0.68f,
     {0.03f, 0.09f, 0.04f}},
    // The harbour: drowned, as if the quay lay on the bottom: an ink-blue dark under a cold light
    // from above the water, the lamps gone a sallow sulphur. Never teal: that is the risen's own
    // light, and a whole picture of it would drown them.
    {"docks",
     {0.1f, 0.125f, 0.22f, 1},
     {0.26f, 0.31f, 0.5f, 1},
     {0.17f, 0.2f, 0.32f, 1},
     {0.1f, 0.1f, 0.13f, 1},
     {0.62f, 0.72f, 1.0f, 1},
     {0.95f, 0.84f, 0.45f, 1},
     {0.92f, 0.96f, 1.08f},
     {0.008f, 0.014f, 0.04f},
     0.66f,
     {0.02f, 0.04f, 0.13f}},
    // The works: a smoulder, as if the furnaces burnt through the ground. Its dark brick drinks the
    // light and a red haze over it would drown the lane, so the light is stronger, the sky's share
    // of it paler, and the shadows sink to a deep maroon instead of lifting to a haze.
    {"industrial",
     {0.3f, 0.13f, 0.08f, 1},
     {0.5f, 0.37f, 0.32f, 1},
     {0.32f, 0.22f, 0.18f, 1},
     {0.15f, 0.1f, 0.08f, 1},
     {1.0f, 0.66f, 0.48f, 1},
     {1.0f, 0.55f, 0.32f, 1},
     {1.02f, 0.96f, 0.93f},
     {0.012f, 0.003f, 0.001f},
     0.64f,
     {0.12f, 0.03f, 0.01f},
     1.9f,
     0.3f,
     // The far end's mills and their lit windows stand as silhouettes in an ember haze, instead
     // of the top of the picture sinking into a flat maroon.
     12,
     36,
     0.42f},
    // The cemetery: bone-pale and bloodless, a dead white light.
    {"cemetery",
     {0.09f, 0.095f, 0.11f, 1},
     {0.22f, 0.24f, 0.3f, 1},
     {0.15f, 0.16f, 0.19f, 1},
     {0.08f, 0.08f, 0.09f, 1},
     {0.85f, 0.9f, 1.0f, 1},
     {0.72f, 0.82f, 1.0f, 1},
     {0.96f, 0.98f, 1.04f},
     {0.012f, 0.014f, 0.022f},
     0.55f,
     {0.02f, 0.03f, 0.06f}},
    // The manor: the ball gone stale, tarnished gilt and a faded rose.
    {"manor",
     {0.08f, 0.05f, 0.055f, 1},
     {0.24f, 0.17f, 0.18f, 1},
     {0.16f, 0.11f, 0.11f, 1},
     {0.08f, 0.06f, 0.05f, 1},
     {0.9f, 0.72f, 0.62f, 1},
     {0.95f, 0.68f, 0.42f, 1},
     {1.04f, 0.96f, 0.94f},
     {0.016f, 0.006f, 0.008f},
     0.68f,
     {0.11f, 0.04f, 0.05f}},
}};

} // namespace

ArenaMood RiftMood(std::string_view kitId) {
    const RiftLook* look = &Looks[0];
    for (const RiftLook& l : Looks) {
        if (kitId == l.Kit) {
            look = &l;
        }
    }
    ArenaMood rift;
    rift.Name = "rift";
    rift.Fog = look->Fog;
    // The place dissolves sooner than on an ordinary night.
    rift.FogStart = look->FogStart;
    rift.FogEnd = look->FogEnd;
    rift.Sky = look->Sky;
    rift.Equator = look->Equator;
    rift.Ground = look->Ground;
    rift.Moon = look->Tear;
    rift.MoonIntensity = 0.85f * look->Light;
    // Low and from beyond the far end: the fighters are rimmed and their shadows reach back.
    rift.MoonAngles = {24, 148};
    // The key stays near white so the lane still reads; only a little of the tear's hue.
    rift.Key = glm::mix(glm::vec4(0.92f, 0.88f, 0.86f, 1), look->Tear, 0.25f);
    rift.KeyIntensity = 66 * look->Light;
    rift.Lamp = look->Lamp;
    rift.LampScale = 0.7f;
    rift.Wet = 1.1f;
    auto grade = std::make_shared<PostProfile>(*Grade(0.42f + look->Exposure, 1.1f, look->Saturation,
                                                      look->Filter, look->Lift, 0.9f, look->Vignette));
    grade->VignetteColor = look->Edge;
    grade->VignetteSmoothness = 0.5f;
    rift.Post = grade;
    return rift;
}

} // namespace Taluma::Art::Arena
