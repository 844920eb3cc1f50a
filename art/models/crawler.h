// The many-legged skeleton: a low body slung between pairs of jointed legs, with an optional pair of
// claws in front, its rig, the legs' mesh and the clips every crawler shares.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/models/creature.h"

namespace Taluma::Art::Models {

// How a crawler is built; lengths in world units, the figure facing +z with its feet on y = 0.
struct CrawlerShape {
    // Walking leg pairs, spread evenly from the front of the body to its back.
    int Pairs = 4;
    // A pair of claws (arm, forearm, pincer and its moving finger) at the front; without them the
    // front legs strike.
    bool Claws = true;
    // Height of the body's centre over the ground at rest.
    float Height = 0.25f;
    // Length of the body along which the legs are spread, and half its width at the legs' roots.
    float Length = 0.4f;
    float Width = 0.2f;
    // How far beyond its root a foot stands, and how high the knee rises over the root.
    float Span = 0.3f;
    float Knee = 0.12f;
    // Legs sweep back by this much per pair behind the first (degrees about y).
    float Sweep = 22;
    // How much the pairs differ (0: all alike). The middle pairs reach furthest, the rear one least,
    // and the knees ride higher towards the front, so that from the side the legs fan out instead of
    // standing in a row.
    float Vary = 0;
    // Length of the claw arm (shoulder to wrist) and of the pincer.
    float Claw = 0.28f;
    float Pincer = 0.16f;
    // How far in front of the centre the head sits and behind it the rear.
    float Head = 0.2f;
    float Rear = 0.18f;
};

struct CrawlerBones {
    int Body = 0, Head = 0, Rear = 0;
    // [left, right][arm, forearm, pincer, finger]; -1 without claws.
    std::array<std::array<int, 4>, 2> Claw{{{-1, -1, -1, -1}, {-1, -1, -1, -1}}};
    // [left, right][pair]: the upper leg (root to knee) and the lower (knee to foot).
    std::array<std::vector<std::array<int, 2>>, 2> Leg;
};

// Bones named "Trunk" (the root), "Head", "Rear", "ClawLeftArm".."ClawRightFinger" and
// "LegLeft1Upper".."LegRightNLower"; each leg's lower bone ends at its foot.
Rig MakeCrawlerRig(const CrawlerShape& shape, CrawlerBones& bones);

// Idle, Run, Attack (one claw, or the front legs, strike at 0.35 s), Attack02 (both come down
// together at 0.55 s), Taunt (rears with claws spread, peak at 0.6 s), Hit and Death (on its back,
// legs curled).
std::vector<BeastClip> CrawlerClips(const CrawlerShape& shape, const CrawlerBones& bones);

// Every walking leg as a jointed tube along its bones, thick at the root and pointed at the foot,
// with a knob at the knee; girth is the root's half-width.
void AddCrawlerLegs(Mesh& mesh, const Rig& rig, const CrawlerBones& bones, const CrawlerShape& shape,
                    const Paint& paint, float girth);

// A crawler figure: the rig of the shape, a body the callback lays over it (legs and claws
// included), the shared clips (which tweak may change) baked on the feet.
std::shared_ptr<const BeastFigure>
MakeCrawler(const std::string& key, const CrawlerShape& shape,
            const std::function<void(Mesh&, const Rig&, const CrawlerBones&)>& body,
            const std::function<void(std::vector<BeastClip>&, const CrawlerBones&)>& tweak = {});

} // namespace Taluma::Art::Models
