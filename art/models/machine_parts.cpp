// Riveted plate, pipes, gauges, grates, stacks, iron hands and plated feet.
#include "art/models/machine_parts.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Taluma::Art::Models::Machine {

using glm::vec3;

// Builds mechanical parts from lofts, lathes, bevelled blocks and small balls, and hands each one
// to the Sculpt with the bones it follows. The functions hold no state between calls; the caller's
// Sculpt collects all the geometry. Most take positions and sizes as given, while ClawHand and
// PlateFoot start from a joint of the rig and use its scale K. Fire, embers and gauge faces are
// painted with Shine, whose mark must survive until the figure is finished, when those triangles
// are split from the lit body.
void Limb(Sculpt& s, vec3 a, vec3 b, float ra, float rb, const Paint& plate,
          std::initializer_list<HumanBone> bones, float flat, unsigned rivets) {
    vec3 d = b - a;
    // Squared-off, as cast plate is, with a lip at each end.
    s.Add(Loft({{a - d * 0.04f, ra * 0.9f, ra * flat * 0.9f, 3.0f},
                {a + d * 0.06f, ra, ra * flat, 3.0f},
                {a + d * 0.5f, (ra + rb) * 0.52f, (ra + rb) * 0.5f * flat, 3.0f},
                {b - d * 0.06f, rb, rb * flat, 3.0f},
                {b + d * 0.04f, rb * 0.9f, rb * flat * 0.9f, 3.0f}},
               plate, {.Sides = 8}),
          bones, 8);
    // Zero means no rivets, so a pure black rivet colour cannot be asked for.
    if (rivets != 0) {
        for (float u : {0.12f, 0.88f}) {
            vec3 c = a + d * u;
            // The radius follows the taper: with ra 0.10 and rb 0.06, the ring at u = 0.12 gets r
            // = 0.0952.
            float r = ra + (rb - ra) * u;
            int n = 4;
            for (int i = 0; i < n; ++i) {
                // The half step puts the four heads at 45, 135, 225 and 315 degrees, on the
                // corners of the squared section. The ring lies flat in x and z whatever way the
                // limb runs, so it suits limbs close to upright.
                float t = glm::two_pi<float>() * (float(i) + 0.5f) / float(n);
                vec3 at = c + vec3(std::sin(t) * r * 1.02f, 0, std::cos(t) * r * flat * 1.02f);
                s.Add(Ball(at, vec3(r * 0.09f), P(rivets), 2, 4), bones, 8);
            }
        }
    }
}

void RivetRing(Sculpt& s, vec3 centre, float rx, float rz, int count, float size, unsigned metal,
               std::initializer_list<HumanBone> bones, float from, float to) {
    for (int i = 0; i < count; ++i) {
        // Each head sits in the middle of its share of the arc, so a full circle never doubles one
        // at the seam: four heads over -180..180 land at -135, -45, 45 and 135.
        float deg = from + (to - from) * (float(i) + 0.5f) / float(count);
        float t = glm::radians(deg);
        vec3 at = centre + vec3(std::sin(t) * rx, 0, std::cos(t) * rz);
        s.Add(Ball(at, vec3(size), P(metal), 2, 4), bones);
    }
}

void Pipe(Sculpt& s, const std::vector<vec3>& points, float radius, const Paint& paint,
          std::initializer_list<HumanBone> bones, float sharpness) {
    std::vector<Section> path;
    path.reserve(points.size());
    for (const vec3& p : points) {
        path.push_back({p, radius, radius});
    }
    s.Add(Loft(path, paint, {.Sides = 6, .CapStart = true, .CapEnd = true}), bones, sharpness);
}

void Gauge(Sculpt& s, vec3 at, vec3 degrees, float r, unsigned bezel, unsigned face,
           std::initializer_list<HumanBone> bones) {
    // A lathe turns about y, so the inner quarter turn lays its axis along +z before the caller's
    // turn and position apply.
    glm::mat4 m = At(at, degrees) * At({0, 0, 0}, {90, 0, 0});
    s.Add(Moved(Lathe({{r * 0.95f, -0.3f * r},
                       {r, -0.1f * r},
                       {r, 0.2f * r},
                       {r * 0.82f, 0.28f * r},
                       {r * 0.8f, 0.1f * r}},
                      P(bezel), 10),
                m),
          bones);
    // The face and needle are modelled facing +z already, so they leave out the quarter turn the
    // bezel needs.
    glm::mat4 front = At(at, degrees);
    s.Add(Moved(Ball({0, 0, 0.12f * r}, {r * 0.8f, r * 0.8f, r * 0.12f}, Shine(face), 3, 10), front), bones);
    // The needle's back, at 0.23r, just meets the domed face, which peaks at 0.24r. Its offset and
    // tilt run it from a little past the middle to about 0.62r out, inside the face's 0.8r.
    s.Add(Moved(Block({r * 0.12f, r * 0.75f, r * 0.06f}, r * 0.02f, P(0x141010)),
                front * At({r * 0.15f, r * 0.2f, 0.26f * r}, {0, 0, -35})),
          bones);
}

void Grate(Sculpt& s, vec3 at, float w, float h, unsigned iron, unsigned fire, int bars,
           std::initializer_list<HumanBone> bones) {
    Paint frame = P(iron);
    // The frame's thickness follows the shorter side; w and h are half-sizes of the opening, so
    // the frame is built outside them.
    float t = std::min(w, h) * 0.22f;
    // The rails are wider by t at both ends to cover the corners; the side posts can then stop at
    // the opening's height.
    s.Add(Moved(Block({w * 2 + t * 2, t, t * 1.6f}, t * 0.3f, frame), At(at + vec3(0, h + t * 0.5f, 0))),
          bones);
    s.Add(Moved(Block({w * 2 + t * 2, t, t * 1.6f}, t * 0.3f, frame), At(at + vec3(0, -h - t * 0.5f, 0))),
          bones);
    for (float x : {-1.0f, 1.0f}) {
        s.Add(Moved(Block({t, h * 2, t * 1.6f}, t * 0.3f, frame), At(at + vec3(x * (w + t * 0.5f), 0, 0))),
              bones);
    }
    // The bed of fire sits back in the frame, hotter at its heart.
    s.Add(Moved(Block({w * 2, h * 2, t}, t * 0.2f, Shine(fire)), At(at + vec3(0, 0, -t * 0.4f))), bones);
    // In depth the bed ends at 0.1t, this brighter mound at 0.4t, the bars at about 0.73t and the
    // frame at 0.8t. Keep that order or the fire will come through the bars.
    s.Add(Ball(at + vec3(0, -h * 0.2f, 0.1f * t), vec3(w * 0.6f, h * 0.5f, t * 0.3f),
               Shine(Shade(fire, 1.25f)), 3, 8),
          bones);
    for (int i = 0; i < bars; ++i) {
        // Bars stand in the middle of equal shares of the opening: with w = 0.1 and four bars, x
        // is -0.075, -0.025, 0.025 and 0.075.
        float x = -w + 2 * w * (float(i) + 0.5f) / float(bars);
        s.Add(Moved(Block({t * 0.45f, h * 2, t * 0.45f}, t * 0.1f, Darker(frame, 0.8f)),
                    At(at + vec3(x, 0, t * 0.5f))),
              bones);
    }
}

void Stack(Sculpt& s, vec3 foot, float r, float h, unsigned iron, unsigned ember,
           std::initializer_list<HumanBone> bones) {
    // The profile climbs the outside, flares, then turns over the rim and back down inside to
    // 0.9h, which gives the mouth a wall. No radius is 0, so both ends stay open.
    s.Add(Moved(Lathe({{r * 1.15f, 0},
                       {r, h * 0.08f},
                       {r, h * 0.86f},
                       {r * 1.35f, h * 0.92f},
                       {r * 1.35f, h},
                       {r * 0.8f, h},
                       {r * 0.8f, h * 0.9f}},
                      P(iron), 10),
                At(foot)),
          bones);
    s.Add(Moved(Lathe({{r * 1.05f, -0.02f * h}, {r * 1.08f, 0}, {r * 1.05f, 0.02f * h}},
                      Darker(P(iron), 0.7f), 10),
                At(foot + vec3(0, h * 0.5f, 0))),
          bones);
    // The embers share the radius and height of the profile's last ring, so they plug the mouth
    // where the inner wall stops.
    s.Add(Ball(foot + vec3(0, h * 0.9f, 0), vec3(r * 0.8f, r * 0.12f, r * 0.8f), Shine(ember), 3, 8), bones);
}

void ClawHand(Sculpt& s, HumanBone hand, float size, const Paint& iron, const Paint& joint) {
    vec3 w = s.J(hand);
    // The side is read from the wrist's x, so one routine serves both hands; the thumb is offset
    // by -side, towards the middle of the body.
    float side = w.x > 0 ? 1.0f : -1.0f;
    float q = size * s.K;
    s.Add(
        Moved(Block(vec3(0.075f, 0.085f, 0.06f) * q, 0.012f * q, iron), At(w + vec3(0, -0.05f, 0.005f) * q)),
        {hand});
    for (int i = 0; i < 3; ++i) {
        float x = (float(i) - 1.0f) * 0.024f * q;
        // The palm block ends 0.0925q below the wrist, so knuckles at 0.09q are sunk into its
        // lower edge and leave no gap.
        vec3 root = w + vec3(x, -0.09f * q, 0.015f * q);
        s.Add(Ball(root, vec3(0.014f * q), joint, 3, 5), {hand});
        s.Add(Loft({{root, 0.012f * q, 0.013f * q, 3},
                    {root + vec3(0, -0.045f, 0.012f) * q, 0.011f * q, 0.012f * q, 3},
                    {root + vec3(0, -0.075f, 0.035f) * q, 0.004f * q, 0.005f * q}},
                   iron, {.Sides = 6}),
              {hand}, 10);
    }
    vec3 thumb = w + vec3(-side * 0.04f, -0.06f, 0.02f) * q;
    s.Add(Loft({{thumb, 0.012f * q, 0.012f * q},
                {thumb + vec3(-side * 0.015f, -0.03f, 0.03f) * q, 0.01f * q, 0.01f * q},
                {thumb + vec3(-side * 0.005f, -0.05f, 0.05f) * q, 0.004f * q, 0.004f * q}},
               iron, {.Sides = 6}),
          {hand}, 10);
}

void PlateFoot(Sculpt& s, HumanBone foot, float width, float length, const Paint& plate, unsigned trim,
               float outward) {
    vec3 a = s.J(foot) + vec3(outward, 0, 0);
    float k = s.K;
    // The block reaches from y = 0 to a little above the ankle: an ankle at 0.08 with K = 1 gives
    // h = 0.13 and a centre at 0.065. Width and length are not scaled by K here.
    float h = a.y + 0.05f * k;
    vec3 c(a.x, h * 0.5f, a.z + length * 0.22f);
    s.Add(Moved(Block({width, h, length}, 0.03f * k, plate), At(c)), {foot}, 10);
    // A rounded toe cap and a band of trim round the sole.
    s.Add(Ball(c + vec3(0, -h * 0.05f, length * 0.42f), vec3(width * 0.5f, h * 0.45f, length * 0.16f), plate,
               3, 8),
          {foot}, 10);
    // Slightly wider and longer than the block, so the band stands proud instead of sharing its
    // faces; its centre at half its height keeps its underside at y = 0.
    s.Add(Moved(Block({width * 1.06f, h * 0.22f, length * 1.04f}, 0.01f * k, P(trim)),
                At({c.x, h * 0.11f, c.z})),
          {foot}, 10);
}

} // namespace Taluma::Art::Models::Machine
