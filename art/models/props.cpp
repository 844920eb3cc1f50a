// Hand-held props, grip at the origin, length along +z.
#include "art/models/props.h"

namespace Taluma::Art::Models::Props {

// Models hand-held props as single meshes with the grip at the origin. Most are turned profiles:
// Along lathes one about y and tips it so that its heights run along +z. Add then merges the
// smaller parts in, each placed by its own matrix. The staff is the exception and stays upright
// along y.
Mesh Along(const std::vector<glm::vec2>& profile, const Paint& paint, int sides) {
    return Moved(Lathe(profile, paint, sides), At({0, 0, 0}, {90, 0, 0}));
}

Mesh Cudgel(unsigned wood) {
    Mesh m = Along({{0, -0.09f},
                    {0.016f, -0.09f},
                    {0.02f, -0.07f},
                    {0.017f, 0.0f},
                    {0.02f, 0.12f},
                    {0.03f, 0.32f},
                    {0.038f, 0.46f},
                    {0.034f, 0.5f},
                    {0, 0.51f}},
                   P(wood), 10);
    // Iron bands and nails near the head.
    Add(m, Along({{0.0395f, 0.4f}, {0.042f, 0.405f}, {0.042f, 0.425f}, {0.0395f, 0.43f}}, P(0x3a3836), 10));
    for (int i = 0; i < 5; ++i) {
        float a = float(i) * 72.0f;
        // Read right to left: the nail moves out to 0.038, the wood's radius at this height, then
        // turns about the shaft. For i = 1 it lands near (0.012, 0.036, 0.46), half sunk.
        Add(m, Ball({0, 0, 0}, {0.008f, 0.008f, 0.008f}, P(0x6a6a66), 3, 4),
            At({0, 0, 0.46f}, {0, 0, a}) * At({0.038f, 0, 0}));
    }
    Add(m, Along({{0.019f, -0.05f}, {0.021f, -0.045f}, {0.021f, 0.03f}, {0.019f, 0.035f}}, P(0x2a1f18), 10));
    return m;
}

Mesh Knuckles(unsigned metal) {
    Mesh m;
    for (int i = 0; i < 4; ++i) {
        // The rings sit at y -0.03, -0.01, 0.01 and 0.03; with an outer radius of 0.016 they
        // overlap into one piece.
        float y = -0.03f + 0.02f * float(i);
        Add(m, Moved(Lathe({{0.011f, -0.007f}, {0.016f, -0.006f}, {0.016f, 0.006f}, {0.011f, 0.007f}},
                           P(metal), 8),
                     At({0.012f, y, 0.0f}, {0, 0, 90})));
    }
    Add(m, Block({0.014f, 0.085f, 0.022f}, 0.005f, P(metal)), At({-0.002f, -0.0f, 0.0f}));
    return m;
}

Mesh EyeStaff(unsigned wood, unsigned metal, unsigned glow) {
    Mesh m = Moved(
        Lathe({{0, -0.45f}, {0.014f, -0.45f}, {0.016f, -0.3f}, {0.018f, 0.4f}, {0.022f, 0.62f}, {0, 0.64f}},
              P(wood), 8),
        At({0, 0, 0}, {0, 0, 0}));
    // The circled eye on top, facing forward.
    glm::mat4 top = At({0, 0.78f, 0}, {-90, 0, 0});
    // The profile ends on its first point, closing the ring's cross-section. Its lowest edge, at y
    // = 0.655, clears the shaft's end at 0.64; the collar added last bridges the gap.
    Add(m,
        Lathe({{0.1f, -0.012f},
               {0.12f, -0.01f},
               {0.125f, 0.0f},
               {0.12f, 0.01f},
               {0.1f, 0.012f},
               {0.095f, 0.0f},
               {0.1f, -0.012f}},
              P(metal), 20),
        top);
    // The quarter turn undoes the one in top, so these half-sizes read as width, height and depth.
    Add(m, Ball({0, 0, 0}, {0.06f, 0.035f, 0.02f}, P(glow), 4, 10), top * At({0, 0, 0}, {90, 0, 0}));
    // Slightly deeper than the eye, 0.022 against 0.02, so the pupil shows through its surface.
    Add(m, Ball({0, 0, 0}, {0.018f, 0.018f, 0.022f}, P(0x141012), 3, 8), top * At({0, 0, 0}, {90, 0, 0}));
    Add(m, Lathe({{0.02f, 0.62f}, {0.03f, 0.64f}, {0.012f, 0.66f}}, P(metal), 8));
    // Upright: the staff stands along y in the hand, carried with the arm hanging.
    return m;
}

Mesh RitualKnife(unsigned blade, unsigned hilt) {
    // The outline is drawn along y and tipped to +z, so the blade runs from 0.03 at the guard to
    // 0.23 at the point.
    Mesh m = Moved(Extrude({{-0.014f, 0}, {0.014f, 0}, {0.012f, 0.12f}, {0.0f, 0.2f}, {-0.01f, 0.13f}},
                           0.005f, 0.002f, P(blade)),
                   At({0, 0, 0.03f}, {90, 0, 0}));
    Add(m, Block({0.06f, 0.012f, 0.014f}, 0.003f, P(hilt)), At({0, 0, 0.03f}));
    Add(m, Moved(Lathe({{0.0f, -0.09f}, {0.014f, -0.085f}, {0.012f, 0.0f}, {0, 0.02f}}, P(hilt), 8),
                 At({0, 0, 0.03f}, {90, 0, 0})));
    return m;
}

} // namespace Taluma::Art::Models::Props
