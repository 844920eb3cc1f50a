// The clockwork spider of the factories on the many-legged skeleton: a brass drum on eight iron
// legs with a cluster of glowing lenses, a wind-up key and mandibles that snip.
#include "art/models/crawler.h"
#include "art/models/enemies_parts.h"

namespace Taluma::Art::Models {

namespace {

using glm::vec3;

std::shared_ptr<const BeastFigure> BrassSpider() {
    CrawlerShape s{.Pairs = 4,
                   .Claws = false,
                   .Height = 0.2f,
                   .Length = 0.2f,
                   .Width = 0.09f,
                   .Span = 0.36f,
                   .Knee = 0.2f,
                   .Sweep = 30,
                   .Head = 0.12f,
                   .Rear = 0.14f};
    unsigned brass = 0xc9a25a, dark = 0x7a5a2a, iron = 0x34363a, lens = 0xff5a3a;
    return MakeCrawler("brass_spider", s, [&](Mesh& m, const Rig& r, const CrawlerBones& b) {
        vec3 body = r.Rest[size_t(b.Body)], head = r.Rest[size_t(b.Head)], rear = r.Rest[size_t(b.Rear)];
        // The drum of the spring: a lathed brass barrel lying along the body, banded and riveted.
        glm::mat4 along = At(body + vec3(0, 0.01f, -0.02f), {90, 0, 0});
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
                             At(body + vec3(0, 0.01f, z), {90, 0, 0})),
                       {b.Body});
        }
        // The abdomen behind, a ribbed brass bulb.
        AddSkinned(m, r,
                   Ball(rear + vec3(0, 0.02f, -0.06f), {0.075f, 0.065f, 0.09f}, P(Shade(brass, 0.9f)), 5, 10),
                   {b.Rear}, 8);
        for (int i = 0; i < 3; ++i) {
            AddSkinned(m, r,
                       Moved(Lathe({{0.07f - 0.012f * float(i), -0.005f},
                                    {0.074f - 0.012f * float(i), 0},
                                    {0.07f - 0.012f * float(i), 0.005f}},
                                   P(dark), 12, 0.85f),
                             At(rear + vec3(0, 0.022f, -0.03f - 0.035f * float(i)), {90, 0, 0})),
                       {b.Rear});
        }
        // The wind-up key standing from the back.
        vec3 key = body + vec3(0, 0.08f, -0.03f);
        AddSkinned(m, r, Moved(Lathe({{0.01f, 0}, {0.01f, 0.05f}, {0.0f, 0.05f}}, P(iron), 6), At(key)),
                   {b.Body});
        for (float x : {-1.0f, 1.0f}) {
            AddSkinned(
                m, r,
                Moved(
                    Lathe({{0.0f, -0.004f}, {0.028f, -0.004f}, {0.03f, 0}, {0.028f, 0.004f}, {0.0f, 0.004f}},
                          P(brass), 10),
                    At(key + vec3(x * 0.028f, 0.065f, 0), {0, 0, 90})),
                {b.Body});
        }
        // The head capsule: iron, with a cluster of red lenses and two snipping mandibles.
        AddSkinned(m, r, Ball(head + vec3(0, 0.0f, 0.0f), {0.05f, 0.045f, 0.055f}, P(iron), 4, 10), {b.Head},
                   8);
        const vec3 lenses[] = {{0.018f, 0.026f, 0.045f},
                               {-0.018f, 0.026f, 0.045f},
                               {0.032f, 0.012f, 0.04f},
                               {-0.032f, 0.012f, 0.04f},
                               {0.0f, 0.036f, 0.035f}};
        for (const vec3& at : lenses) {
            AddSkinned(m, r, Ball(head + at, vec3(at.y > 0.03f ? 0.009f : 0.013f), Shine(lens), 3, 6),
                       {b.Head});
        }
        for (float x : {-1.0f, 1.0f}) {
            vec3 root = head + vec3(x * 0.022f, -0.03f, 0.035f);
            AddSkinned(m, r,
                       Loft({{root, 0.01f, 0.01f},
                             {root + vec3(x * 0.01f, -0.02f, 0.03f), 0.008f, 0.008f},
                             {root + vec3(-x * 0.012f, -0.035f, 0.05f), 0.002f, 0.002f}},
                            P(0xd8d8d0), {.Sides = 5}),
                       {b.Head}, 8);
        }
        // The legs: thin iron struts with brass knuckles, and a glowing seam under the drum.
        AddCrawlerLegs(m, r, b, s, P(iron), 0.017f);
        for (int side = 0; side < 2; ++side) {
            for (const auto& [upper, lower] : b.Leg[size_t(side)]) {
                AddSkinned(m, r, Ball(r.Rest[size_t(upper)], vec3(0.02f), P(brass), 3, 6), {b.Body, upper},
                           10);
            }
        }
        AddSkinned(m, r, Ball(body + vec3(0, -0.06f, -0.02f), {0.04f, 0.01f, 0.07f}, Shine(0xff9a40), 3, 8),
                   {b.Body});
    });
}

} // namespace

std::shared_ptr<const BeastFigure> ClockworkEnemy(std::string_view key) {
    static Shelf<BeastFigure> shelf;
    return shelf.Get(key, [](std::string_view key) {
        std::shared_ptr<const BeastFigure> f;
        if (key == "brass_spider") {
            f = BrassSpider();
        }
        return f;
    });
}

} // namespace Taluma::Art::Models
