// The clockwork spider of the factories on the many-legged skeleton: a brass drum on eight iron
// legs with a cluster of glowing lenses, a wind-up key and mandibles that snip.
#include "art/models/crawler.h"
#include "art/models/enemies_parts.h"

namespace Taluma::Art::Models {

namespace {

using glm::vec3;

std::shared_ptr<const BeastFigure> BrassSpider() {
    // As big as a hound, so that from the fight camera it reads as a machine of brass and not a tangle
    // of wire: g scales the drum, the head and the lenses laid on the skeleton.
    const float g = 1.45f;
    CrawlerShape s{.Pairs = 4,
                   .Claws = false,
                   .Height = 0.2f * g,
                   .Length = 0.2f * g,
                   .Width = 0.09f * g,
                   .Span = 0.36f * g,
                   .Knee = 0.2f * g,
                   .Sweep = 30,
                   .Head = 0.12f * g,
                   .Rear = 0.14f * g};
    unsigned brass = 0xc9a25a, dark = 0x7a5a2a, iron = 0x34363a, lens = 0xff5a3a, strut = 0x6a5230;
    return MakeCrawler("brass_spider", s, [&](Mesh& m, const Rig& r, const CrawlerBones& b) {
        vec3 body = r.Rest[size_t(b.Body)], head = r.Rest[size_t(b.Head)], rear = r.Rest[size_t(b.Rear)];
        // The drum of the spring: a lathed brass barrel lying along the body, banded and riveted.
        glm::mat4 along = At(body + vec3(0, 0.01f, -0.02f) * g, {90, 0, 0}, vec3(g));
        AddSkinned(m, r,
                   Moved(Lathe({{0.0f, -0.1f},
                                {0.05f, -0.1f},
                                {0.075f, -0.06f},
                                {0.08f, 0.0f},
                                {0.07f, 0.06f},
                                {0.04f, 0.09f},
                                {0.0f, 0.095f}},
                               P(brass), 14, 0.85f),
                         along),
                   {b.Body}, 8);
        for (float z : {-0.05f, 0.03f}) {
            AddSkinned(m, r,
                       Moved(Lathe({{0.079f, -0.006f}, {0.083f, 0}, {0.079f, 0.006f}}, P(dark), 14, 0.85f),
                             At(body + vec3(0, 0.01f, z) * g, {90, 0, 0}, vec3(g))),
                       {b.Body});
        }
        // The abdomen behind, a ribbed brass bulb.
        AddSkinned(m, r,
                   Ball(rear + vec3(0, 0.02f, -0.06f) * g, vec3(0.075f, 0.065f, 0.09f) * g,
                        P(Shade(brass, 0.9f)), 5, 10),
                   {b.Rear}, 8);
        for (int i = 0; i < 3; ++i) {
            AddSkinned(m, r,
                       Moved(Lathe({{0.07f - 0.012f * float(i), -0.005f},
                                    {0.074f - 0.012f * float(i), 0},
                                    {0.07f - 0.012f * float(i), 0.005f}},
                                   P(dark), 12, 0.85f),
                             At(rear + vec3(0, 0.022f, -0.03f - 0.035f * float(i)) * g, {90, 0, 0}, vec3(g))),
                       {b.Rear});
        }
        // The wind-up key standing from the back.
        vec3 key = body + vec3(0, 0.08f, -0.03f) * g;
        AddSkinned(m, r,
                   Moved(Lathe({{0.01f, 0}, {0.01f, 0.05f}, {0.0f, 0.05f}}, P(iron), 6),
                         At(key, {0, 0, 0}, vec3(g))),
                   {b.Body});
        for (float x : {-1.0f, 1.0f}) {
            AddSkinned(
                m, r,
                Moved(
                    Lathe({{0.0f, -0.004f}, {0.028f, -0.004f}, {0.03f, 0}, {0.028f, 0.004f}, {0.0f, 0.004f}},
                          P(brass), 10),
                    At(key + vec3(x * 0.028f, 0.065f, 0) * g, {0, 0, 90}, vec3(g))),
                {b.Body});
        }
        // The head capsule: iron, with a cluster of red lenses and two snipping mandibles.
        AddSkinned(m, r, Ball(head, vec3(0.05f, 0.045f, 0.055f) * g, P(iron), 4, 10), {b.Head}, 8);
        const vec3 lenses[] = {{0.018f, 0.026f, 0.045f},
                               {-0.018f, 0.026f, 0.045f},
                               {0.032f, 0.012f, 0.04f},
                               {-0.032f, 0.012f, 0.04f},
                               {0.0f, 0.036f, 0.035f}};
        for (const vec3& at : lenses) {
            AddSkinned(m, r, Ball(head + at * g, vec3(at.y > 0.03f ? 0.009f : 0.013f) * g, Shine(lens), 3, 6),
                       {b.Head});
        }
        for (float x : {-1.0f, 1.0f}) {
            vec3 root = head + vec3(x * 0.022f, -0.03f, 0.035f) * g;
            AddSkinned(m, r,
                       Loft({{root, 0.01f * g, 0.01f * g},
                             {root + vec3(x * 0.01f, -0.02f, 0.03f) * g, 0.008f * g, 0.008f * g},
                             {root + vec3(-x * 0.012f, -0.035f, 0.05f) * g, 0.002f, 0.002f}},
                            P(0xd8d8d0), {.Sides = 5}),
                       {b.Head}, 8);
        }
        // The legs: struts of dark brass with bright knuckles at the hip and the knee, and a glowing
        // seam under the drum.
        AddCrawlerLegs(m, r, b, s, P(strut), 0.024f);
        for (int side = 0; side < 2; ++side) {
            for (const auto& [upper, lower] : b.Leg[size_t(side)]) {
                AddSkinned(m, r, Ball(r.Rest[size_t(upper)], vec3(0.03f), P(brass), 3, 6), {b.Body, upper},
                           10);
                AddSkinned(m, r, Ball(r.Rest[size_t(lower)], vec3(0.026f), P(brass), 3, 6), {upper, lower},
                           10);
            }
        }
        AddSkinned(
            m, r,
            Ball(body + vec3(0, -0.06f, -0.02f) * g, vec3(0.04f, 0.01f, 0.07f) * g, Shine(0xff9a40), 3, 8),
            {b.Body});
    });
}

} // namespace

std::shared_ptr<const BeastFigure> ClockworkEnemy(std::string_view key) {
    static Shelf<BeastFigure> shelf;
    return shelf.Get(key, {{"brass_spider", BrassSpider}});
}

} // namespace Taluma::Art::Models
