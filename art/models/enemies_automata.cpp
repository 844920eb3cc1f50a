// The factory's automata on the humanoid skeleton: the brass guard of the gates, the siege engine
// built for the colonial wars, and the Forge Colossus with mistite burning in its furnace.
#include <algorithm>
#include <tuple>

#include "art/models/body.h"
#include "art/models/enemies_parts.h"
#include "art/models/machine_parts.h"
#include "art/models/outfits.h"
#include "art/models/props_factory.h"

namespace Taluma::Art::Models {

namespace {

using B = HumanBone;
using glm::vec3;
namespace M = Machine;

// The colours of one machine: its plate, its trim, the iron of its joints and what glows in it.
struct Metal {
    unsigned Plate, Trim, Iron, Rivet, Fire, Eye;
};

// The four limbs of an automaton: plated upper and lower segments, ball joints, iron hands and
// plated feet. Girth scales every half-width.
void AddLimbs(Sculpt& s, const Metal& c, float girth, float hand, bool rightHand = true) {
    float k = s.K * girth;
    Paint plate = P(c.Plate), iron = P(c.Iron), trim = P(c.Trim);
    for (auto [upper, lower, wrist] : {std::tuple{B::RightUpperArm, B::RightLowerArm, B::RightHand},
                                       std::tuple{B::LeftUpperArm, B::LeftLowerArm, B::LeftHand}}) {
        M::Limb(s, s.J(upper), s.J(lower), 0.05f * k, 0.044f * k, iron, {upper});
        s.Add(Ball(s.J(lower), vec3(0.05f * k), trim, 3, 8), {upper, lower});
        M::Limb(s, s.J(lower), s.J(wrist) + vec3(0, 0.02f * k, 0), 0.06f * k, 0.052f * k, plate, {lower},
                0.9f, c.Rivet);
        s.Add(Ball(s.J(wrist), vec3(0.034f * k), iron, 3, 6), {lower, wrist});
        // A right arm that ends in a ram or a hammer has no hand inside it.
        if (rightHand || wrist == B::LeftHand) {
            M::ClawHand(s, wrist, hand, iron, trim);
        }
    }
    // The hips are a man's width apart, so heavy legs stand out from their bones to clear each other.
    float spread = std::max(0.0f, 0.078f * k - 0.07f * s.K);
    for (auto [upper, lower, foot] : {std::tuple{B::RightUpperLeg, B::RightLowerLeg, B::RightFoot},
                                      std::tuple{B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot}}) {
        vec3 o(s.J(upper).x > 0 ? spread : -spread, 0, 0);
        M::Limb(s, s.J(upper) + o + vec3(0, 0.02f * k, 0), s.J(lower) + o, 0.078f * k, 0.064f * k, iron,
                {upper});
        s.Add(Ball(s.J(lower) + o, vec3(0.064f * k), trim, 3, 8), {upper, lower});
        M::Limb(s, s.J(lower) + o, s.J(foot) + o + vec3(0, 0.04f * s.K, 0), 0.07f * k, 0.058f * k, plate,
                {lower}, 0.9f, c.Rivet);
        M::PlateFoot(s, foot, 0.15f * k, 0.3f * s.K, iron, c.Trim, o.x);
    }
}

// The shoulders' ball joints under domed pauldrons.
void AddShoulders(Sculpt& s, const Metal& c, float size) {
    float k = s.K * size;
    vec3 at = s.J(B::RightUpperArm);
    s.AddPair(Ball(at, vec3(0.075f * k), P(c.Iron), 4, 8), {B::RightUpperArm, B::Chest}, 8);
    s.AddPair(Moved(Lathe({{0.12f * k, -0.05f * k},
                           {0.125f * k, 0.0f},
                           {0.1f * k, 0.06f * k},
                           {0.05f * k, 0.095f * k},
                           {0.0f, 0.1f * k}},
                          P(c.Plate), 12, 0.9f),
                    At(at + vec3(0.01f * k, 0.01f * k, 0))),
              {B::RightUpperArm}, 8);
    M::RivetRing(s, at + vec3(0.01f * k, -0.03f * k, 0), 0.122f * k, 0.11f * k, 5, 0.008f * k, c.Rivet,
                 {B::RightUpperArm}, 20, 180);
    M::RivetRing(s, vec3(-at.x, at.y, at.z) + vec3(-0.01f * k, -0.03f * k, 0), 0.122f * k, 0.11f * k, 5,
                 0.008f * k, c.Rivet, {B::LeftUpperArm}, -180, -20);
}

// The trunk of an automaton as a plated barrel from the hips to the collar, with bands of rivets.
struct Hull {
    float Waist = 0.13f, Chest = 0.24f, Depth = 0.17f, Front = 1.1f;
};
// Returns the barrel's sections, for laying things on it.
std::vector<Section> AddHull(Sculpt& s, const Metal& c, const Hull& h) {
    float k = s.K;
    float hips = s.J(B::Hips).y, chest = s.J(B::Chest).y, neck = s.J(B::Neck).y;
    Paint iron = P(c.Iron), plate = P(c.Plate);
    // The pelvis and a corrugated waist that lets the barrel turn.
    s.Add(Loft({{{0, hips - 0.1f * k, 0}, 0.12f * k, 0.09f * k, 3},
                {{0, hips - 0.06f * k, 0}, 0.17f * k, 0.12f * k, 3},
                {{0, hips + 0.04f * k, 0}, 0.16f * k, 0.11f * k, 3},
                {{0, hips + 0.06f * k, 0}, 0.12f * k, 0.09f * k, 3}},
               iron, {.Sides = 12, .CapStart = true}),
          {B::Hips}, 4);
    for (int i = 0; i < 3; ++i) {
        float y = hips + (0.07f + 0.04f * float(i)) * k;
        s.Add(
            Moved(Lathe({{h.Waist * k * 0.9f, -0.02f * k}, {h.Waist * k, 0}, {h.Waist * k * 0.9f, 0.02f * k}},
                        Darker(iron, 0.8f + 0.1f * float(i % 2)), 12, h.Depth / h.Chest),
                  At({0, y, 0})),
            {B::Hips, B::Spine}, 4);
    }
    float w = h.Chest * k, d = h.Depth * k;
    std::vector<Section> barrel{{{0, hips + 0.14f * k, 0}, w * 0.7f, d * 0.75f, 2.6f, h.Front},
                                {{0, chest - 0.06f * k, 0.005f * k}, w * 0.92f, d * 0.95f, 2.6f, h.Front},
                                {{0, chest + 0.08f * k, 0.01f * k}, w, d, 2.6f, h.Front},
                                {{0, neck - 0.03f * k, 0}, w * 0.9f, d * 0.9f, 2.6f, h.Front},
                                {{0, neck + 0.015f * k, 0}, w * 0.55f, d * 0.6f, 2.6f},
                                {{0, neck + 0.02f * k, 0}, 0.05f * k, 0.05f * k, 2.0f}};
    s.Add(Loft(barrel, plate, {.Sides = 16, .CapStart = true}), {B::Spine, B::Chest}, 4);
    for (float y : {hips + 0.15f * k, chest + 0.02f * k, neck - 0.04f * k}) {
        float f = y < chest ? 0.72f : 0.95f;
        s.Add(Moved(Lathe({{w * f * 1.0f, -0.012f * k}, {w * f * 1.03f, 0}, {w * f * 1.0f, 0.012f * k}},
                          P(c.Trim), 16, d / w),
                    At({0, y, 0.004f * k})),
              {y < chest ? B::Spine : B::Chest}, 4);
        M::RivetRing(s, {0, y + 0.022f * k, 0.004f * k}, w * f * 1.01f, d * f * 1.06f, 9, 0.008f * k, c.Rivet,
                     {y < chest ? B::Spine : B::Chest});
    }
    barrel.pop_back();
    return barrel;
}

// A domed helmet on the collar with a glowing slit across the face.
void AddDome(Sculpt& s, const Metal& c, float size, bool crest) {
    float h = s.K * size;
    vec3 hp = s.J(B::Head);
    for (int i = 0; i < 2; ++i) {
        s.Add(Moved(Lathe({{0.06f * h, -0.02f * h}, {0.065f * h, 0}, {0.06f * h, 0.02f * h}}, P(c.Iron), 10),
                    At(hp + vec3(0, (-0.06f + 0.035f * float(i)) * h, 0))),
              {B::Neck, B::Head}, 6);
    }
    s.Add(Moved(Lathe({{0.0f, -0.02f * h},
                       {0.09f * h, -0.015f * h},
                       {0.105f * h, 0.04f * h},
                       {0.11f * h, 0.1f * h},
                       {0.095f * h, 0.16f * h},
                       {0.06f * h, 0.2f * h},
                       {0.0f, 0.215f * h}},
                      P(c.Plate), 14, 0.95f),
                At(hp)),
          {B::Head});
    s.Add(Moved(Block(vec3(0.13f, 0.022f, 0.03f) * h, 0.008f * h, Shine(c.Eye)),
                At(hp + vec3(0, 0.085f, 0.095f) * h)),
          {B::Head});
    s.Add(Moved(Block(vec3(0.16f, 0.05f, 0.03f) * h, 0.01f * h, P(c.Iron)),
                At(hp + vec3(0, 0.085f, 0.088f) * h)),
          {B::Head});
    M::RivetRing(s, hp + vec3(0, 0.03f * h, 0), 0.104f * h, 0.1f * h, 10, 0.007f * h, c.Rivet, {B::Head});
    for (float x : {-1.0f, 1.0f}) {
        s.Add(Ball(hp + vec3(x * 0.11f, 0.08f, 0) * h, vec3(0.02f, 0.03f, 0.03f) * h, P(c.Trim), 3, 6),
              {B::Head});
    }
    if (crest) {
        s.Add(Moved(Block(vec3(0.025f, 0.05f, 0.2f) * h, 0.01f * h, P(c.Trim)),
                    At(hp + vec3(0, 0.21f, -0.01f) * h)),
              {B::Head});
    }
}

std::shared_ptr<const HumanFigure> FactoryGuard() {
    // A brass watchman that walks the gates at night: a riveted boiler for a chest with its fire seen
    // through a grate, a pressure gauge over the heart, a domed helmet with an eye-slit, a chimney at
    // its back and an iron truncheon in its claw.
    // The shoulders stand wide enough that the arms hang clear of the boiler.
    Build b{.Height = 1.95f, .Bulk = 0.7f, .Shoulders = 1.32f};
    Metal c{.Plate = 0xb08a48,
            .Trim = 0xd8b868,
            .Iron = 0x3a3c42,
            .Rivet = 0xe0c880,
            .Fire = 0xff9a40,
            .Eye = 0xffc060};
    auto f = MakeFigure("factory_guard", b, [&](Sculpt& s, Sculpt&) {
        float k = s.K;
        auto hull = AddHull(s, c, {.Waist = 0.12f, .Chest = 0.2f, .Depth = 0.16f});
        auto on = [&](float y, float deg, float out) { return OnSections(hull, y, deg, out); };
        AddShoulders(s, c, 1.0f);
        AddLimbs(s, c, 1.0f, 1.0f);
        AddDome(s, c, 1.05f, true);
        M::Grate(s, on(s.J(B::Spine).y + 0.06f * k, 0, 0.025f * k), 0.07f * k, 0.05f * k, c.Iron, c.Fire, 4,
                 {B::Spine});
        M::Gauge(s, on(s.J(B::Chest).y + 0.1f * k, -32, 0.01f * k), {0, -32, 0}, 0.045f * k, c.Trim, 0xf0e8c8,
                 {B::Chest});
        M::Stack(s, on(s.J(B::Chest).y + 0.05f * k, 160, -0.03f * k), 0.035f * k, 0.42f * k, c.Iron, c.Fire,
                 {B::Chest});
        // The badge of the watch on the right breast.
        s.Add(Moved(Lathe({{0.0f, 0}, {0.03f * k, 0}, {0.032f * k, 0.006f * k}, {0.0f, 0.01f * k}},
                          P(0xf0d58c), 6),
                    At(on(s.J(B::Chest).y + 0.08f * k, 34, 0.0f), {90, 34, 0})),
              {B::Chest});
    });
    f->Props.push_back(MakeProp(RightHandSocket, "Weapon", Props::Truncheon(0x2e3034, 0xc9a25a)));
    return f;
}

std::shared_ptr<const HumanFigure> SiegeAutomaton() {
    // A war engine built for the colonies, in faded olive with brass fittings and a regiment's number:
    // a hull wide as a door, a turret head sunk between armoured shoulders with one red slit, a
    // battering ram for a right forearm, a pavise plate on the left, twin stacks and a furnace
    // hatch glowing under the chest.
    Build b{.Height = 2.2f, .Bulk = 1.0f, .Shoulders = 1.58f};
    Metal c{.Plate = 0x4e5638,
            .Trim = 0xb8924a,
            .Iron = 0x2c2e30,
            .Rivet = 0xa89060,
            .Fire = 0xff8a30,
            .Eye = 0xff4a30};
    auto f = MakeFigure("siege_automaton", b, [&](Sculpt& s, Sculpt&) {
        float k = s.K;
        auto hull = AddHull(s, c, {.Waist = 0.15f, .Chest = 0.25f, .Depth = 0.2f, .Front = 1.2f});
        auto on = [&](float y, float deg, float out) { return OnSections(hull, y, deg, out); };
        AddShoulders(s, c, 1.35f);
        AddLimbs(s, c, 1.3f, 1.2f, false);
        // A low turret instead of a helmet: wide, flat, with a single slit and a periscope.
        vec3 hp = s.J(B::Head) + vec3(0, -0.05f, 0) * k;
        s.Add(Moved(Lathe({{0.0f, -0.02f * k},
                           {0.13f * k, -0.02f * k},
                           {0.14f * k, 0.06f * k},
                           {0.12f * k, 0.13f * k},
                           {0.0f, 0.15f * k}},
                          P(c.Plate), 14, 0.9f),
                    At(hp)),
              {B::Head});
        s.Add(Moved(Block(vec3(0.12f, 0.018f, 0.03f) * k, 0.006f * k, Shine(c.Eye)),
                    At(hp + vec3(0, 0.07f, 0.12f) * k)),
              {B::Head});
        s.Add(Moved(Block(vec3(0.2f, 0.045f, 0.05f) * k, 0.01f * k, P(c.Iron)),
                    At(hp + vec3(0, 0.07f, 0.11f) * k)),
              {B::Head});
        M::RivetRing(s, hp + vec3(0, 0.02f * k, 0), 0.135f * k, 0.122f * k, 9, 0.008f * k, c.Rivet,
                     {B::Head});
        // The sloped glacis over the chest, with the regiment's brass plate.
        vec3 glacis = on(s.J(B::Chest).y + 0.04f * k, 0, 0.02f * k);
        s.Add(Moved(Block(vec3(0.44f, 0.26f, 0.05f) * k, 0.02f * k, Darker(P(c.Plate), 1.1f)),
                    At(glacis, {-12, 0, 0})),
              {B::Chest});
        M::RivetRing(s, glacis + vec3(0, 0.11f * k, 0.02f * k), 0.2f * k, 0.02f * k, 9, 0.009f * k, c.Rivet,
                     {B::Chest}, -80, 80);
        s.Add(Moved(Block(vec3(0.12f, 0.06f, 0.02f) * k, 0.006f * k, P(c.Trim)),
                    At(glacis + vec3(-0.1f, 0.04f, 0.03f) * k)),
              {B::Chest});
        for (int i = 0; i < 3; ++i) {
            s.Add(Moved(Block(vec3(0.014f, 0.04f, 0.01f) * k, 0.003f * k, P(0x2a2418)),
                        At(glacis + vec3(-0.13f + 0.03f * float(i), 0.04f, 0.04f) * k)),
                  {B::Chest});
        }
        M::Grate(s, on(s.J(B::Spine).y + 0.02f * k, 0, 0.02f * k), 0.09f * k, 0.05f * k, c.Iron, c.Fire, 5,
                 {B::Spine});
        M::Gauge(s, on(s.J(B::Chest).y + 0.08f * k, 40, 0.02f * k), {0, 40, 0}, 0.04f * k, c.Trim, 0xf0e8c8,
                 {B::Chest});
        for (float x : {-1.0f, 1.0f}) {
            M::Stack(s, on(s.J(B::Chest).y + 0.1f * k, 180 - x * 28, -0.04f * k), 0.045f * k, 0.5f * k,
                     c.Iron, c.Fire, {B::Chest});
        }
        // The ram: a piston cylinder along the right forearm driving an iron head past the fist.
        vec3 elbow = s.J(B::RightLowerArm), wrist = s.J(B::RightHand);
        vec3 out(0.04f * k, 0, 0.03f * k);
        s.Add(
            Moved(
                Lathe(
                    {{0.085f * k, 0}, {0.09f * k, 0.02f * k}, {0.09f * k, 0.3f * k}, {0.07f * k, 0.33f * k}},
                    P(c.Trim), 12),
                At(wrist + out + vec3(0, -0.08f, 0) * k)),
            {B::RightLowerArm}, 10);
        s.Add(Moved(Lathe({{0.035f * k, 0}, {0.035f * k, 0.12f * k}}, P(0x8a8c90), 8),
                    At(wrist + out + vec3(0, -0.19f, 0) * k)),
              {B::RightHand}, 10);
        s.Add(Moved(Block(vec3(0.2f, 0.09f, 0.2f) * k, 0.025f * k, P(c.Iron)),
                    At(wrist + out + vec3(0, -0.24f, 0) * k)),
              {B::RightHand}, 10);
        s.Add(Moved(Block(vec3(0.22f, 0.025f, 0.22f) * k, 0.008f * k, P(c.Trim)),
                    At(wrist + out + vec3(0, -0.2f, 0) * k)),
              {B::RightHand}, 10);
        M::Pipe(s,
                {elbow + vec3(0.07f, 0.02f, -0.05f) * k, elbow + vec3(0.11f, -0.1f, -0.02f) * k,
                 wrist + out + vec3(0.08f, 0.05f, 0) * k},
                0.016f * k, P(0x8a5a30), {B::RightLowerArm}, 8);
        // The pavise: a tall riveted plate strapped before the left forearm, turned a little out.
        vec3 lw = glm::mix(s.J(B::LeftLowerArm), s.J(B::LeftHand), 0.55f) + vec3(-0.03f, 0, 0.1f) * k;
        glm::mat4 face = At(lw, {0, -18, 0});
        s.Add(Moved(Extrude({{-0.16f * k, -0.3f * k},
                             {0.16f * k, -0.3f * k},
                             {0.18f * k, 0.2f * k},
                             {0.0f, 0.27f * k},
                             {-0.18f * k, 0.2f * k}},
                            0.04f * k, 0.012f * k, P(c.Plate)),
                    face),
              {B::LeftLowerArm}, 10);
        s.Add(Moved(Block(vec3(0.05f, 0.5f, 0.02f) * k, 0.008f * k, P(c.Trim)),
                    face * At(vec3(0, -0.03f, 0.025f) * k)),
              {B::LeftLowerArm}, 10);
        for (int i = 0; i < 3; ++i) {
            for (float x : {-0.13f, 0.13f}) {
                s.Add(Moved(Ball(vec3(x, -0.22f + 0.17f * float(i), 0.025f) * k, vec3(0.011f * k), P(c.Rivet),
                                 3, 4),
                            face),
                      {B::LeftLowerArm}, 10);
            }
        }
    });
    return f;
}

std::shared_ptr<const HumanFigure> ForgeColossus() {
    // The forge itself walking: a black iron furnace for a body, its door swung open on a bed of
    // burning mistite, chimneys smoking over its shoulders, copper pipes to its arms, a forge hammer
    // for one fist and tongs for the other, a hatch in its belly where its spiders nest, a little
    // boiler-cap of a head with two burning eyes, and cracks in its plates that glow.
    Build b{.Height = 2.6f, .Bulk = 1.0f, .Shoulders = 1.82f, .Arms = 1.08f};
    Metal c{.Plate = 0x2e2a28,
            .Trim = 0xc9a25a,
            .Iron = 0x1e1c1c,
            .Rivet = 0x8a7a60,
            .Fire = 0xffa040,
            .Eye = 0xffd070};
    auto f = MakeFigure("forge_colossus", b, [&](Sculpt& s, Sculpt&) {
        float k = s.K;
        auto hull = AddHull(s, c, {.Waist = 0.17f, .Chest = 0.29f, .Depth = 0.24f, .Front = 1.15f});
        auto on = [&](float y, float deg, float out) { return OnSections(hull, y, deg, out); };
        AddShoulders(s, c, 1.45f);
        AddLimbs(s, c, 1.45f, 1.3f, false);
        // The furnace mouth and its open door hinged at the figure's left.
        vec3 mouth = on(s.J(B::Chest).y - 0.02f * k, 0, 0.005f * k);
        M::Grate(s, mouth, 0.13f * k, 0.1f * k, 0x141212, 0xff9a30, 5, {B::Chest, B::Spine});
        glm::mat4 door = At(mouth + vec3(-0.2f, 0, 0.06f) * k, {0, -58, 0});
        s.Add(Moved(Block(vec3(0.26f, 0.24f, 0.025f) * k, 0.01f * k, P(c.Plate)),
                    door * At(vec3(-0.13f, 0, 0) * k)),
              {B::Chest}, 8);
        s.Add(Moved(Block(vec3(0.27f, 0.02f, 0.03f) * k, 0.005f * k, P(c.Trim)),
                    door * At(vec3(-0.13f, 0.08f, 0.005f) * k)),
              {B::Chest}, 8);
        s.Add(Moved(Block(vec3(0.27f, 0.02f, 0.03f) * k, 0.005f * k, P(c.Trim)),
                    door * At(vec3(-0.13f, -0.08f, 0.005f) * k)),
              {B::Chest}, 8);
        s.Add(Moved(Lathe({{0.012f * k, 0}, {0.012f * k, 0.26f * k}}, P(c.Trim), 6),
                    door * At(vec3(0, -0.13f, 0) * k)),
              {B::Chest}, 8);
        // The spiders' hatch in the belly, bolted round.
        vec3 hatch = on(s.J(B::Spine).y + 0.05f * k, 0, 0.01f * k);
        s.Add(
            Moved(
                Lathe({{0.0f, 0.012f * k}, {0.07f * k, 0.012f * k}, {0.09f * k, 0}, {0.095f * k, -0.02f * k}},
                      P(c.Trim), 12),
                At(hatch, {90, 0, 0})),
            {B::Spine});
        M::RivetRing(s, hatch, 0.075f * k, 0.0f, 8, 0.008f * k, 0x141212, {B::Spine});
        s.Add(Moved(Block(vec3(0.1f, 0.016f, 0.02f) * k, 0.004f * k, P(0x141212)),
                    At(hatch + vec3(0, 0, 0.015f) * k)),
              {B::Spine});
        // The head: a small boiler cap on the collar, two burning eyes and a steam whistle.
        vec3 hp = s.J(B::Head) + vec3(0, -0.06f, 0.02f) * k;
        s.Add(Moved(Lathe({{0.0f, -0.01f * k},
                           {0.1f * k, 0},
                           {0.11f * k, 0.08f * k},
                           {0.09f * k, 0.13f * k},
                           {0.04f * k, 0.15f * k},
                           {0.0f, 0.155f * k}},
                          P(c.Plate), 12),
                    At(hp)),
              {B::Head});
        s.Add(Symmetric(Ball(hp + vec3(0.04f, 0.07f, 0.095f) * k, vec3(0.022f, 0.016f, 0.01f) * k,
                             Shine(c.Eye), 3, 6)),
              {B::Head});
        s.Add(Moved(Block(vec3(0.16f, 0.015f, 0.03f) * k, 0.005f * k, P(c.Iron)),
                    At(hp + vec3(0, 0.095f, 0.095f) * k, {-15, 0, 0})),
              {B::Head});
        s.Add(
            Moved(Lathe({{0.015f * k, 0}, {0.015f * k, 0.06f * k}, {0.025f * k, 0.07f * k}, {0.0f, 0.1f * k}},
                        P(c.Trim), 8),
                  At(hp + vec3(0, 0.14f, -0.01f) * k)),
            {B::Head});
        // Chimneys over the shoulders with fire in their mouths, and the bellows at the back.
        for (float x : {-1.0f, 1.0f}) {
            M::Stack(s, on(s.J(B::Chest).y + 0.12f * k, 180 - x * 35, -0.06f * k), 0.06f * k, 0.7f * k,
                     c.Iron, 0xff7a30, {B::Chest});
        }
        vec3 back = on(s.J(B::Spine).y + 0.08f * k, 180, -0.02f * k);
        std::vector<Section> bellows;
        for (int i = 0; i <= 6; ++i) {
            float u = float(i) / 6;
            bellows.push_back({back + vec3(0, (u - 0.5f) * 0.24f * k, -0.05f * k),
                               (i % 2 == 0 ? 0.16f : 0.13f) * k, (i % 2 == 0 ? 0.06f : 0.045f) * k, 2.6f});
        }
        s.Add(Loft(bellows, P(0x3a2a1e), {.Sides = 10, .CapStart = true, .CapEnd = true}),
              {B::Spine, B::Chest}, 4);
        // Copper pipes from the back round the shoulders into the upper arms.
        for (float x : {-1.0f, 1.0f}) {
            vec3 arm = s.J(x > 0 ? B::RightUpperArm : B::LeftUpperArm);
            vec3 from = on(s.J(B::Chest).y + 0.02f * k, 180 - x * 70, 0.0f);
            s.Add(Loft({{from, 0.022f * k, 0.022f * k},
                        {arm + vec3(x * 0.02f, 0.12f, -0.12f) * k, 0.022f * k, 0.022f * k},
                        {arm + vec3(x * 0.1f, -0.05f, -0.06f) * k, 0.022f * k, 0.022f * k},
                        {arm + vec3(x * 0.08f, -0.25f, 0.0f) * k, 0.02f * k, 0.02f * k}},
                       P(0xb06a3a), {.Sides = 6}),
                  {x > 0 ? B::RightUpperArm : B::LeftUpperArm, B::Chest}, 6);
        }
        // Gauges either side of the furnace, and the cracks in the plate where the heat shows.
        for (float x : {-1.0f, 1.0f}) {
            M::Gauge(s, on(s.J(B::Chest).y + 0.16f * k, x * 38, 0.01f * k), {0, x * 38, 0}, 0.045f * k,
                     c.Trim, x > 0 ? 0xffe0a0 : 0xf0e8c8, {B::Chest});
        }
        const vec3 cracks[] = {
            {-0.2f, 0.02f, 60}, {0.24f, -0.08f, -50}, {-0.16f, -0.22f, 110}, {0.18f, 0.14f, 20}};
        for (const vec3& cr : cracks) {
            vec3 a = on(s.J(B::Chest).y + cr.y * k, cr.x * 180, 0.003f * k);
            vec3 b2 = on(s.J(B::Chest).y + (cr.y - 0.08f) * k, cr.x * 180 + cr.z * 0.3f, 0.003f * k);
            s.Add(Loft({{a, 0.006f * k, 0.004f * k},
                        {glm::mix(a, b2, 0.5f) + vec3(0.01f * k, 0, 0), 0.008f * k, 0.004f * k},
                        {b2, 0.002f * k, 0.002f * k}},
                       Shine(0xff6a20), {.Sides = 4}),
                  {B::Chest, B::Spine});
        }
        // The forge hammer for a right fist: a thick iron wrist ending in a drum of a head lying
        // across, banded in brass, its striking faces hot.
        vec3 rw = s.J(B::RightHand);
        s.Add(Moved(Lathe({{0.07f * k, 0}, {0.075f * k, -0.04f * k}, {0.06f * k, -0.14f * k}}, P(c.Iron), 10),
                    At(rw + vec3(0.01f, 0.02f, 0) * k)),
              {B::RightHand}, 10);
        glm::mat4 head = At(rw + vec3(0.01f, -0.22f, 0.0f) * k, {0, 0, 90});
        s.Add(Moved(Lathe({{0.0f, -0.2f * k},
                           {0.1f * k, -0.2f * k},
                           {0.115f * k, -0.17f * k},
                           {0.115f * k, 0.17f * k},
                           {0.1f * k, 0.2f * k},
                           {0.0f, 0.2f * k}},
                          P(c.Iron), 12),
                    head),
              {B::RightHand}, 10);
        for (float y : {-0.15f, 0.15f}) {
            s.Add(Moved(Lathe({{0.117f * k, -0.02f * k}, {0.122f * k, 0}, {0.117f * k, 0.02f * k}}, P(c.Trim),
                              12),
                        head * At(vec3(0, y, 0) * k)),
                  {B::RightHand}, 10);
        }
        for (float y : {-0.205f, 0.205f}) {
            s.Add(Moved(Ball({0, 0, 0}, vec3(0.085f, 0.008f, 0.085f) * k, Shine(0xff7a30), 3, 8),
                        head * At(vec3(0, y, 0) * k)),
                  {B::RightHand}, 10);
        }
        // Tongs for the left: two long jaws past the claw.
        vec3 lw = s.J(B::LeftHand);
        for (float z : {-1.0f, 1.0f}) {
            s.Add(Loft({{lw + vec3(0, -0.08f, z * 0.03f) * k, 0.025f * k, 0.02f * k, 3},
                        {lw + vec3(0, -0.26f, z * 0.06f) * k, 0.022f * k, 0.018f * k, 3},
                        {lw + vec3(0, -0.38f, z * 0.02f) * k, 0.016f * k, 0.014f * k, 3},
                        {lw + vec3(0, -0.42f, -z * 0.01f) * k, 0.004f * k, 0.004f * k}},
                       P(0x4a4440), {.Sides = 6}),
                  {B::LeftHand}, 10);
        }
        // Vents at the knees that breathe the furnace's light.
        for (float x : {-1.0f, 1.0f}) {
            vec3 knee = s.J(x > 0 ? B::RightLowerLeg : B::LeftLowerLeg);
            s.Add(Moved(Block(vec3(0.08f, 0.03f, 0.02f) * k, 0.006f * k, Shine(0xff8a30)),
                        At(knee + vec3(0, 0.1f, 0.1f) * k)),
                  {x > 0 ? B::RightUpperLeg : B::LeftUpperLeg});
        }
    });
    return f;
}

} // namespace

std::shared_ptr<const HumanFigure> Automaton(std::string_view key) {
    static Shelf<HumanFigure> shelf;
    return shelf.Get(key, {{"factory_guard", FactoryGuard},
                           {"siege_automaton", SiegeAutomaton},
                           {"forge_colossus", ForgeColossus}});
}

} // namespace Taluma::Art::Models
