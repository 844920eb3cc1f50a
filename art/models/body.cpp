// The humanoid body, modelled over the skeleton's rest pose: a bevelled trunk, tapering limbs,
// mitten hands with thumbs, boots with soles and a head with a face.
#include "art/models/body.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Taluma::Art::Models {

namespace {

using B = HumanBone;
using glm::vec3;

glm::vec3 Lerp(const vec3& a, const vec3& b, float t) {
    return a + (b - a) * t;
}

// Repaints the vertices a test picks and pushes them out from a centre (hair over a skull).
void Repaint(Mesh& m, const Paint& paint, const vec3& centre, float push, auto&& pick) {
    for (size_t i = 0; i < m.Positions.size(); ++i) {
        if (pick(m.Positions[i])) {
            m.Colors[i] = paint.Color;
            m.DyeZones[i] = glm::vec4(0);
            if (paint.Dye != Zone::None) {
                m.DyeZones[i][int(paint.Dye)] = 1;
            }
            m.Positions[i] = centre + (m.Positions[i] - centre) * push;
        }
    }
}

// A three-strand plait along a curve from its root through a bend to its end: lobes that lean left
// and right in turn, overlapping along the curve and thinning to a ribbon tie and a small tuft.
// The curve runs over the body, so a lobe's flat side lies against it.
void AddPlait(Sculpt& s, const vec3& root, const vec3& bend, const vec3& end, float width,
              const Paint& hair) {
    // A quadratic curve that passes through the bend halfway.
    const vec3 pull = 2.0f * bend - 0.5f * (root + end);
    auto along = [&](float t) { return (1 - t) * (1 - t) * root + 2 * (1 - t) * t * pull + t * t * end; };
    auto frame = [&](float t, vec3& tangent, vec3& side, vec3& out) {
        tangent = glm::normalize(2 * (1 - t) * (pull - root) + 2 * t * (end - pull));
        vec3 p = along(t);
        out = glm::normalize(vec3(p.x, 0, p.z));
        side = glm::normalize(glm::cross(tangent, out));
        out = glm::cross(side, tangent);
    };
    constexpr int Lobes = 10;
    const Paint shade = Darker(hair, 0.72f);
    for (int i = 0; i < Lobes; ++i) {
        const float t = (float(i) + 0.5f) / float(Lobes);
        vec3 tangent, side, out;
        frame(t, tangent, side, out);
        const float w = width * (1 - 0.4f * t);
        const float lean = i % 2 ? 1.0f : -1.0f;
        // Each lobe leans about 40 degrees off the curve, towards the side it came from.
        const vec3 axis = glm::normalize(tangent * 0.78f + side * (0.63f * lean));
        const vec3 across = glm::normalize(glm::cross(axis, out));
        glm::mat4 m(1);
        m[0] = glm::vec4(across, 0);
        m[1] = glm::vec4(axis, 0);
        m[2] = glm::vec4(glm::cross(across, axis), 0);
        m[3] = glm::vec4(along(t) + side * (0.32f * w * lean), 1);
        s.Add(Moved(Ball(vec3(0), vec3(0.8f * w, 1.3f * w, 0.75f * w), i % 2 ? hair : Darker(hair, 0.84f), 4,
                         6),
                    m),
              {B::Head, B::Neck, B::Chest}, 6);
    }
    // The shadowed core between the lobes, so no light shows through where they part.
    std::vector<Section> core;
    for (int i = 0; i <= 6; ++i) {
        const float t = float(i) / 6;
        core.push_back({along(t), 0.5f * width * (1 - 0.4f * t), 0.45f * width * (1 - 0.4f * t)});
    }
    vec3 tangent, side, out;
    frame(1, tangent, side, out);
    s.Add(Loft(core, shade, {.Sides = 6, .Through = out}), {B::Head, B::Neck, B::Chest}, 6);
    // Tied with a ribbon, and a tuft below it that flares and comes to a point.
    const vec3 tie = end + tangent * (0.55f * width);
    const float r = 0.42f * width;
    s.Add(Loft({{tie - tangent * (0.2f * width), r, r},
                {tie, 1.15f * r, 1.1f * r},
                {tie + tangent * (0.2f * width), r, r}},
               P(0x7e1f1d), {.Sides = 6, .Through = out}),
          {B::Chest});
    s.Add(Loft({{tie + tangent * (0.25f * width), 0.9f * r, 0.85f * r},
                {tie + tangent * (0.9f * width), 1.5f * r, 1.1f * r, 2, 1, 5, 0.25f},
                {tie + tangent * (1.6f * width), 1.0f * r, 0.8f * r, 2, 1, 5, 0.35f},
                {tie + tangent * (2.2f * width), 0.1f * r, 0.1f * r}},
               hair, {.Sides = 10, .Through = out}),
          {B::Chest});
}

void AddTrunk(Sculpt& s, const Dress& d) {
    float k = s.K;
    std::vector<Section> trunk = TrunkSections(s);
    Mesh torso = Loft(trunk, d.Torso, {.Sides = 16, .CapStart = true});
    // The trousers come up to the waist.
    float waist = s.J(B::Hips).y + 0.035f * k;
    Repaint(torso, d.Legs, glm::vec3(0), 1.0f, [&](const glm::vec3& p) { return p.y < waist; });
    unsigned skin = s.S.Build.Skin;
    const Paint neck = P(d.Face ? skin : Shade(skin, 0.8f));
    // The shirt is open at the throat: its cloth drawn up round the foot of the neck would sit
    // under the chin as a dark beard.
    Repaint(torso, neck, glm::vec3(0), 1.0f, [&](const glm::vec3& p) { return p.y > 1.47f * k; });
    s.Add(torso, {B::Hips, B::Spine, B::Chest, B::Neck}, 4);
    // Her neck is slender.
    const float n = s.S.Build.Female ? 0.9f : 1.0f;
    s.Add(Loft({{{0, 1.45f * k, -0.006f * k}, 0.052f * n * k, 0.05f * n * k},
                {{0, 1.52f * k, 0}, 0.047f * n * k, 0.046f * n * k},
                {{0, 1.575f * k, 0.005f * k}, 0.048f * n * k, 0.048f * n * k}},
               neck, {.Sides = 12}),
          {B::Chest, B::Neck, B::Head}, 4);
}

// A colour between two, t of the way from a to b.
unsigned Blend(unsigned a, unsigned b, float t) {
    auto ch = [&](int shift) {
        float x = float((a >> shift) & 0xff), y = float((b >> shift) & 0xff);
        return unsigned(std::clamp(x + (y - x) * t, 0.0f, 255.0f)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// A small feature of the face, turned about the view axis (degrees) before it is set in place.
Mesh Tilted(const vec3& at, const vec3& radii, float degrees, const Paint& paint, int rings, int segments) {
    return Moved(Ball(vec3(0), radii, paint, rings, segments), At(at, {0, 0, degrees}));
}

void AddHead(Sculpt& s, const Dress& d) {
    float h = s.K * s.S.Build.HeadSize;
    bool f = s.S.Build.Female;
    vec3 hp = s.J(B::Head);
    unsigned skin = s.S.Build.Skin;
    struct Ring {
        float Y, Rx, Rz, Z, Power = 2.2f, Front = 1;
    };
    // A man's jaw is broad and square to a blunt chin under a ridged brow; a woman's tapers round to
    // a small chin under full cheeks and a smooth brow.
    const std::vector<Ring> rings = f ? std::vector<Ring>{{-0.04f, 0.017f, 0.018f, 0.067f, 2},
                                                          {-0.027f, 0.036f, 0.044f, 0.047f, 2},
                                                          {-0.002f, 0.053f, 0.074f, 0.026f, 2},
                                                          {0.03f, 0.068f, 0.092f, 0.014f, 2.1f, 1.04f},
                                                          {0.064f, 0.079f, 0.099f, 0.006f, 2.2f, 1.02f},
                                                          {0.1f, 0.08f, 0.099f, 0.002f},
                                                          {0.13f, 0.078f, 0.095f, -0.002f},
                                                          {0.16f, 0.066f, 0.082f, -0.005f},
                                                          {0.19f, 0.042f, 0.052f, -0.006f},
                                                          {0.207f, 0.005f, 0.005f, -0.006f}}
                                      : std::vector<Ring>{{-0.045f, 0.034f, 0.027f, 0.074f, 2.8f},
                                                          {-0.03f, 0.056f, 0.056f, 0.042f, 2.8f},
                                                          {-0.005f, 0.07f, 0.08f, 0.02f, 2.5f},
                                                          {0.035f, 0.077f, 0.094f, 0.01f},
                                                          {0.08f, 0.082f, 0.098f, 0.004f},
                                                          {0.1f, 0.083f, 0.1f, 0.004f, 2.3f, 1.05f},
                                                          {0.125f, 0.081f, 0.097f, 0},
                                                          {0.16f, 0.066f, 0.082f, -0.005f},
                                                          {0.19f, 0.042f, 0.052f, -0.006f},
                                                          {0.207f, 0.005f, 0.005f, -0.006f}};
    std::vector<Section> sections;
    sections.reserve(rings.size());
    for (const Ring& r : rings) {
        sections.push_back({hp + vec3(0, r.Y, r.Z) * h, r.Rx * h, r.Rz * h, r.Power, r.Front});
    }
    Mesh head = Loft(sections, P(skin), {.Sides = 16});
    if (f) {
        // A warm flush over her cheekbones, fading towards the ears and the chin.
        const glm::vec4 flush = P(Blend(skin, 0xc8706a, 0.35f)).Color;
        for (size_t i = 0; i < head.Positions.size(); ++i) {
            const vec3 l = (head.Positions[i] - hp) / h;
            const float across = 1 - std::abs(std::abs(l.x) - 0.052f) / 0.03f;
            const float up = 1 - std::abs(l.y - 0.045f) / 0.035f;
            if (l.z > 0.04f && across > 0 && up > 0) {
                head.Colors[i] = glm::mix(head.Colors[i], flush, std::min(1.0f, across * up * 1.6f));
            }
        }
    }
    vec3 centre = hp + vec3(0, 0.08f, 0) * h;
    Paint hair = P(d.Hair);
    // Hair over the skull: the line runs from the brow's top at the front to the nape behind.
    if (d.Style != Hair::Bald) {
        float nape = d.Style == Hair::Long || d.Style == Hair::Bun || d.Style == Hair::Braid ? -0.03f : 0.02f;
        Repaint(head, hair, centre, 1.05f, [&](const vec3& p) {
            vec3 l = (p - hp) / h;
            float front = glm::clamp(l.z / 0.1f, -1.0f, 1.0f);
            float line = 0.135f * (front * 0.5f + 0.5f) + nape * (0.5f - front * 0.5f);
            return l.y > line || (l.z < -0.03f && l.y > nape);
        });
    }
    if (d.Beard) {
        Repaint(head, hair, hp + vec3(0, 0.05f, 0) * h, 1.07f, [&](const vec3& p) {
            vec3 l = (p - hp) / h;
            return l.y < 0.03f && l.z > 0.0f;
        });
    }
    s.Add(head, {B::Head}, 8);
    auto at = [&](float x, float y, float z) { return hp + vec3(x, y, z) * h; };
    Paint dark = Fine(P(0x1a1410));
    Paint brows = Fine(P(Shade(d.Hair, f ? 0.7f : 0.9f)));
    // The fine parts are drawn without the rim, which would bury them. Eyes set under the brow, hers
    // a little larger, each with a glint.
    if (f) {
        // Hers are wide almonds lifted at the outer corner, under a heavy line of lashes that
        // flicks up past it: the cue that still reads when the face is a few pixels across.
        s.Add(
            Symmetric(Tilted(at(0.033f, 0.073f, 0.093f), vec3(0.0155f, 0.0112f, 0.008f) * h, 7, dark, 4, 8)),
            {B::Head});
        s.Add(Symmetric(Ball(at(0.036f, 0.0765f, 0.097f), vec3(0.0045f) * h, Fine(P(0xd8cdb4)), 2, 4)),
              {B::Head});
        s.Add(
            Symmetric(Tilted(at(0.034f, 0.0838f, 0.0955f), vec3(0.019f, 0.0042f, 0.006f) * h, 9, dark, 2, 6)),
            {B::Head});
        s.Add(Symmetric(
                  Tilted(at(0.053f, 0.0865f, 0.088f), vec3(0.0085f, 0.0028f, 0.005f) * h, 38, dark, 2, 5)),
              {B::Head});
        s.Add(Symmetric(Tilted(at(0.025f, 0.1f, 0.099f), vec3(0.012f, 0.0027f, 0.005f) * h, 12, brows, 2, 5)),
              {B::Head});
        s.Add(Symmetric(
                  Tilted(at(0.046f, 0.101f, 0.093f), vec3(0.012f, 0.0025f, 0.005f) * h, -16, brows, 2, 5)),
              {B::Head});
    } else {
        s.Add(Symmetric(Ball(at(0.032f, 0.073f, 0.093f), vec3(0.012f, 0.01f, 0.008f) * h, dark, 4, 8)),
              {B::Head});
        s.Add(Symmetric(Ball(at(0.035f, 0.0755f, 0.0965f), vec3(0.004f) * h, Fine(P(0xd8cdb4)), 2, 4)),
              {B::Head});
        s.Add(Symmetric(Tilted(at(0.035f, 0.1f, 0.1f), vec3(0.021f, 0.0055f, 0.008f) * h, -4, brows, 3, 6)),
              {B::Head});
    }
    // The nose: a bridge rising out of the brow to a rounded tip between two wings; hers shorter,
    // finer and turned up.
    float n = f ? 0.8f : 1.0f;
    unsigned noseSkin = Shade(skin, 1.02f);
    s.Add(Loft({{at(0, 0.092f, 0.092f), 0.007f * n * h, 0.006f * h},
                {at(0, 0.07f, 0.101f), 0.008f * n * h, 0.008f * h},
                {at(0, 0.05f, 0.11f + 0.002f * n), 0.01f * n * h, 0.009f * h},
                {at(0, 0.038f + 0.006f * (1 - n), 0.106f + 0.008f * n), 0.008f * n * h, 0.005f * h},
                {at(0, 0.034f + 0.006f * (1 - n), 0.098f), 0.002f * h, 0.002f * h}},
               Fine(P(noseSkin)), {.Sides = 8, .Through = {0, 0, 1}}),
          {B::Head});
    s.Add(Ball(at(0, 0.041f + 0.006f * (1 - n), 0.112f + 0.006f * n), vec3(0.011f, 0.009f, 0.008f) * n * h,
               Fine(P(noseSkin)), 3, 6),
          {B::Head});
    s.Add(Symmetric(Ball(at(0.011f * n, 0.037f + 0.005f * (1 - n), 0.104f),
                         vec3(0.007f, 0.006f, 0.006f) * n * h, Fine(P(Shade(skin, 0.96f))), 2, 5)),
          {B::Head});
    // The lips about a dark parting: hers fuller and rose, his thin and near the skin.
    unsigned lip = f ? Blend(skin, 0xa83a44, 0.72f) : Blend(skin, 0x9a5048, 0.3f);
    float l = f ? 1.45f : 1.0f;
    float wide = f ? 0.86f : 1.0f;
    s.Add(Ball(at(0, 0.0135f, 0.098f), vec3(0.02f * wide, 0.0042f * l, 0.006f * l) * h, Fine(P(lip)), 3, 6),
          {B::Head});
    s.Add(Ball(at(0, 0.001f, 0.0955f), vec3(0.017f * wide, 0.0052f * l, 0.006f * l) * h,
               Fine(P(Shade(lip, 1.06f))), 3, 6),
          {B::Head});
    s.Add(Ball(at(0, 0.0075f, 0.099f + 0.001f * l), vec3(0.019f * wide, 0.0014f, 0.004f) * h, dark, 2, 6),
          {B::Head});
    if (d.Moustache) {
        s.Add(Symmetric(Ball(at(0.016f, 0.021f, 0.106f), vec3(0.02f, 0.006f, 0.009f) * h, Fine(hair), 3, 6)),
              {B::Head});
    }
    s.Add(
        Symmetric(Ball(at(0.08f, 0.062f, 0.0f), vec3(0.012f, 0.03f, 0.02f) * h, P(Shade(skin, 0.92f)), 4, 6)),
        {B::Head});
    // A woman's hair, however it is dressed, falls in a lock before each ear, framing the face under
    // a hat's brim: swept out over the temple and curling in along the jaw to the chin, so the face
    // it frames narrows to a point rather than standing in a box.
    if (f && d.Style != Hair::Bald) {
        s.Add(Symmetric(Loft({{at(0.07f, 0.118f, 0.048f), 0.011f * h, 0.028f * h},
                              {at(0.087f, 0.065f, 0.04f), 0.014f * h, 0.028f * h},
                              {at(0.08f, 0.01f, 0.034f), 0.012f * h, 0.022f * h},
                              {at(0.064f, -0.03f, 0.03f), 0.008f * h, 0.013f * h},
                              {at(0.054f, -0.045f, 0.03f), 0.002f * h, 0.003f * h}},
                             hair, {.Sides = 8})),
              {B::Head}, 6);
    }
    // Hair below the skull: a bun, a fall to the shoulders or a braid.
    if (d.Style == Hair::Bun) {
        s.Add(Ball(hp + vec3(0, 0.13f, -0.095f) * h, vec3(0.045f, 0.04f, 0.04f) * h, hair), {B::Head});
    } else if (d.Style == Hair::Long) {
        s.Add(Loft({{hp + vec3(0, 0.14f, -0.03f) * h, 0.085f * h, 0.07f * h},
                    {hp + vec3(0, 0.04f, -0.06f) * h, 0.088f * h, 0.05f * h},
                    {hp + vec3(0, -0.06f, -0.07f) * h, 0.08f * h, 0.03f * h},
                    {hp + vec3(0, -0.12f, -0.075f) * h, 0.07f * h, 0.018f * h},
                    {hp + vec3(0, -0.13f, -0.075f) * h, 0.01f * h, 0.005f * h}},
                   hair, {.Sides = 12}),
              {B::Head, B::Neck}, 6);
    } else if (d.Style == Hair::Braid && f) {
        // Hers is brought forward over the left shoulder, where the front and the fight camera see it
        // past the brim: from behind the ear, out over the collar and down the chest.
        float k = s.K;
        // Gathered first in a knot low at the nape, which shows under the brim from behind: a coil
        // of twisted strands, its grooves turning as it winds in to a point.
        const vec3 nape = hp + vec3(-0.012f, 0.002f, -0.06f) * h;
        s.Add(Loft({{nape, 0.034f * h, 0.028f * h},
                    {nape + vec3(0, 0, -0.018f) * h, 0.052f * h, 0.042f * h, 2, 1, 6, 0.14f},
                    {nape + vec3(0, 0, -0.036f) * h, 0.046f * h, 0.036f * h, 2, 1, 6, 0.18f, 30},
                    {nape + vec3(0, 0, -0.05f) * h, 0.024f * h, 0.02f * h, 2, 1, 6, 0.2f, 60},
                    {nape + vec3(0, 0, -0.055f) * h, 0.003f * h, 0.003f * h}},
                   Darker(hair, 0.9f), {.Sides = 12, .Through = {0, 1, 0}}),
              {B::Head});
        vec3 ear = hp + vec3(-0.07f, 0.01f, -0.035f) * h;
        vec3 collar{-0.115f * k, 1.48f * k, 0.02f * k};
        vec3 chest = OnTrunk(s, 1.3f * k, -34, 0.03f * k);
        AddPlait(s, ear, collar, chest, 0.025f * h, hair);
    } else if (d.Style == Hair::Braid) {
        for (int i = 0; i < 5; ++i) {
            float t = float(i);
            s.Add(Ball(hp + vec3(0, 0.0f - 0.045f * t, -0.1f - 0.006f * t) * h, vec3(0.022f - 0.002f * t) * h,
                       hair),
                  {B::Head, B::Neck, B::Chest}, 6);
        }
    } else if (d.Style == Hair::Swept) {
        s.Add(Ball(hp + vec3(0, 0.175f, 0.03f) * h, vec3(0.07f, 0.03f, 0.075f) * h, hair), {B::Head});
    }
}

void AddArm(Sculpt& s, const Dress& d) {
    // Her arms are slighter.
    float k = s.K, g = (0.9f + 0.3f * s.S.Build.Bulk) * (s.S.Build.Female ? 0.86f : 1.0f);
    vec3 sh = s.J(B::RightUpperArm), el = s.J(B::RightLowerArm), wr = s.J(B::RightHand);
    std::vector<Section> arm{
        {sh + vec3(-0.045f, 0.02f, 0) * k, 0.05f * g * k, 0.058f * g * k},
        {sh + vec3(0.006f, -0.005f, 0) * k, 0.062f * g * k, 0.064f * g * k},
        {Lerp(sh, el, 0.45f), 0.05f * g * k, 0.054f * g * k},
        {el + vec3(0, 0.02f, 0) * k, 0.041f * g * k, 0.044f * g * k},
        {el + vec3(0, -0.045f, 0) * k, 0.044f * g * k, 0.048f * g * k},
        {Lerp(el, wr, 0.6f), 0.036f * g * k, 0.039f * g * k},
        {wr + vec3(0, 0.015f, 0) * k, 0.029f * g * k, 0.033f * g * k},
        {wr + vec3(0, -0.008f, 0) * k, 0.027f * g * k, 0.031f * g * k},
    };
    s.AddPair(Loft(arm, d.Sleeves, {.Sides = 12, .CapEnd = true}),
              {B::Chest, B::RightUpperArm, B::RightLowerArm, B::RightHand}, 6);
    // A turned-back cuff at the wrist.
    s.AddPair(Loft({{wr + vec3(0, 0.04f, 0) * k, 0.034f * g * k, 0.038f * g * k},
                    {wr + vec3(0, 0.0f, 0) * k, 0.04f * g * k, 0.044f * g * k},
                    {wr + vec3(0, -0.01f, 0) * k, 0.036f * g * k, 0.04f * g * k}},
                   Darker(d.Sleeves, 0.8f), {.Sides = 12}),
              {B::RightLowerArm, B::RightHand}, 6);
}

void AddHand(Sculpt& s, const Dress& d) {
    // Her hands are smaller.
    float k = s.K * (s.S.Build.Female ? 0.9f : 1.0f);
    vec3 w = s.J(B::RightHand);
    Paint paint = P(d.Gloves ? d.Gloves : s.S.Build.Skin);
    auto at = [&](float x, float y, float z) { return w + vec3(x, y, z) * k; };
    // Palm and curled fingers as one mitten closing towards the palm side (inwards, -x).
    s.AddPair(Loft({{at(0, 0.005f, 0), 0.02f * k, 0.03f * k},
                    {at(0.002f, -0.04f, 0), 0.024f * k, 0.045f * k, 3},
                    {at(0, -0.082f, 0.003f), 0.021f * k, 0.046f * k, 3},
                    {at(-0.012f, -0.112f, 0.004f), 0.018f * k, 0.043f * k, 3},
                    {at(-0.032f, -0.128f, 0.004f), 0.016f * k, 0.04f * k, 3},
                    {at(-0.046f, -0.118f, 0.004f), 0.012f * k, 0.035f * k, 3},
                    {at(-0.05f, -0.104f, 0.004f), 0.003f * k, 0.018f * k}},
                   paint, {.Sides = 12, .Through = {0, 0, 1}}),
              {B::RightHand}, 6);
    // Knuckle ridge and thumb.
    s.AddPair(Ball(at(0.012f, -0.1f, 0.004f), vec3(0.012f, 0.016f, 0.044f) * k, paint), {B::RightHand});
    s.AddPair(Loft({{at(-0.012f, -0.025f, 0.028f), 0.013f * k, 0.013f * k},
                    {at(-0.022f, -0.06f, 0.048f), 0.012f * k, 0.011f * k},
                    {at(-0.032f, -0.085f, 0.046f), 0.009f * k, 0.009f * k},
                    {at(-0.036f, -0.094f, 0.042f), 0.002f * k, 0.002f * k}},
                   paint, {.Sides = 8}),
              {B::RightHand});
}

void AddLeg(Sculpt& s, const Dress& d) {
    float k = s.K, g = 0.9f + 0.3f * s.S.Build.Bulk;
    float wide = 1 + d.Breeches;
    vec3 hp = s.J(B::RightUpperLeg), kn = s.J(B::RightLowerLeg), an = s.J(B::RightFoot);
    std::vector<Section> leg{
        {hp + vec3(-0.012f, 0.06f, 0) * k, 0.09f * g * k, 0.1f * g * k},
        {hp + vec3(0.004f, -0.04f, 0) * k, 0.089f * g * wide * k, 0.096f * g * k},
        {Lerp(hp, kn, 0.45f), 0.074f * g * wide * k, 0.08f * g * k},
        {kn + vec3(0, 0.045f, 0) * k, 0.056f * g * k, 0.06f * g * k},
        {kn + vec3(0, -0.02f, 0.005f) * k, 0.052f * g * k, 0.057f * g * k},
        {Lerp(kn, an, 0.33f), 0.054f * g * k, 0.058f * g * k, 2, 0.85f},
        {Lerp(kn, an, 0.75f), 0.039f * g * k, 0.042f * g * k},
        {an + vec3(0, 0.02f, 0) * k, 0.036f * g * k, 0.038f * g * k},
        {an + vec3(0, -0.01f, 0) * k, 0.034f * g * k, 0.036f * g * k},
    };
    s.AddPair(Loft(leg, d.Legs, {.Sides = 12, .CapEnd = true}),
              {B::Hips, B::RightUpperLeg, B::RightLowerLeg, B::RightFoot}, 6);
}

void AddBoot(Sculpt& s, const Dress& d) {
    float k = s.K;
    vec3 an = s.J(B::RightFoot), kn = s.J(B::RightLowerLeg);
    float x = an.x;
    auto at = [&](float y, float z) { return vec3(x, y * k, an.z + z * k); };
    std::vector<Section> foot{
        {at(0.066f, -0.078f), 0.036f * k, 0.05f * k, 3},     {at(0.068f, -0.055f), 0.045f * k, 0.064f * k, 3},
        {at(0.06f, 0.02f), 0.047f * k, 0.056f * k, 3},       {at(0.048f, 0.09f), 0.048f * k, 0.044f * k, 3},
        {at(0.04f, 0.14f), 0.041f * k, 0.036f * k, 3, 0.9f}, {at(0.037f, 0.165f), 0.027f * k, 0.027f * k},
        {at(0.036f, 0.176f), 0.004f * k, 0.004f * k}};
    s.AddPair(Loft(foot, d.Boots, {.Sides = 12, .CapStart = true, .Through = {0, 1, 0}}), {B::RightFoot}, 6);
    s.AddPair(Moved(Block(vec3(0.098f, 0.024f, 0.262f) * k, 0.008f * k, P(0x17110d)),
                    At(vec3(x, 0.012f * k, an.z + 0.045f * k))),
              {B::RightFoot});
    float top = d.TallBoots ? kn.y - 0.02f * k : an.y + 0.1f * k;
    float r = d.TallBoots ? 0.06f : 0.05f;
    s.AddPair(Loft({{vec3(x, an.y - 0.03f * k, an.z), 0.048f * k, 0.058f * k},
                    {vec3(x, an.y + 0.03f * k, an.z - 0.004f * k), 0.046f * k, 0.05f * k},
                    {vec3(x, (an.y + top) * 0.5f, an.z), r * 0.92f * k, r * k, 2, 0.9f},
                    {vec3(x, top, an.z), r * 1.06f * k, r * 1.1f * k}},
                   d.Boots, {.Sides = 12}),
              {B::RightLowerLeg, B::RightFoot}, 6);
}

} // namespace

std::vector<Section> TrunkSections(const Sculpt& s) {
    float k = s.K, g = 0.9f + 0.25f * s.S.Build.Bulk;
    bool f = s.S.Build.Female;
    float shoulder = s.J(B::RightUpperArm).x;
    float hips = s.J(B::Hips).y;
    float belly = 1 + s.S.Build.Bulk * 0.25f;
    // Hers is drawn in at the waist between the hips and the bust, and her shoulders slope and
    // round off into a slender neck; his runs straight from a square shoulder to the hips.
    return {
        {{0, hips - 0.1f * k, 0}, (f ? 0.155f : 0.14f) * g * k, 0.095f * g * k, 2.4f},
        {{0, hips, 0}, (f ? 0.185f : 0.16f) * g * k, 0.107f * g * k, 2.4f},
        {{0, hips + 0.1f * k, 0}, (f ? 0.11f : 0.145f) * g * k, (f ? 0.08f : 0.088f) * g * k, 2.4f, belly},
        {{0, 1.16f * k, 0},
         (f ? 0.115f : 0.155f) * g * k,
         (f ? 0.086f : 0.094f) * g * k,
         2.4f,
         belly + 0.05f},
        {{0, 1.26f * k, 0.005f * k}, (f ? 0.138f : 0.172f) * g * k, 0.103f * g * k, 2.5f, f ? 1.34f : 1.12f},
        {{0, 1.35f * k, 0}, shoulder * (f ? 0.96f : 0.98f), 0.1f * g * k, f ? 2.2f : 2.6f, f ? 1.12f : 1.08f},
        {{0, 1.415f * k, -0.01f * k},
         shoulder * (f ? 0.8f : 0.86f),
         (f ? 0.074f : 0.08f) * g * k,
         f ? 2.2f : 2.6f},
        {{0, 1.46f * k, -0.01f * k}, (f ? 0.084f : 0.1f) * k, (f ? 0.058f : 0.066f) * k, 2.2f},
        {{0, 1.48f * k, -0.008f * k}, (f ? 0.052f : 0.062f) * k, (f ? 0.048f : 0.056f) * k},
    };
}

glm::vec3 OnTrunk(const Sculpt& s, float height, float degrees, float out) {
    return OnSections(TrunkSections(s), height, degrees, out);
}

glm::vec3 OnSections(const std::vector<Section>& t, float height, float degrees, float out) {
    size_t i = 0;
    while (i + 2 < t.size() && t[i + 1].Center.y < height) {
        ++i;
    }
    const Section& a = t[i];
    const Section& b = t[i + 1];
    float u = glm::clamp((height - a.Center.y) / (b.Center.y - a.Center.y), 0.0f, 1.0f);
    float angle = glm::radians(degrees);
    auto point = [&](const Section& sec) {
        float e = 2.0f / sec.Power;
        float sx = std::copysign(std::pow(std::abs(std::sin(angle)), e), std::sin(angle));
        float cz = std::copysign(std::pow(std::abs(std::cos(angle)), e), std::cos(angle));
        return sec.Center + glm::vec3(sec.Rx * sx, 0, sec.Rz * cz * (cz > 0 ? sec.Front : 1.0f));
    };
    glm::vec3 p = glm::mix(point(a), point(b), u);
    p.y = height;
    glm::vec3 c = glm::mix(a.Center, b.Center, u);
    glm::vec3 radial = p - glm::vec3(c.x, height, c.z);
    float len = glm::length(radial);
    return p + (len > 1e-6f ? radial / len : glm::vec3(0, 0, 1)) * out;
}

void AddBody(Sculpt& s, const Dress& dress) {
    AddTrunk(s, dress);
    AddHead(s, dress);
    AddArm(s, dress);
    AddHand(s, dress);
    AddLeg(s, dress);
    AddBoot(s, dress);
}

} // namespace Taluma::Art::Models
