// The people of the factories: the workers the mistite turned, the boiler master with his shovel
// and tank, the steam thrower in his fireproof suit, the foreman with a brass arm, and the heretic
// engineer who builds mistite into men.
#include "art/models/enemies_parts.h"
#include "art/models/machine_parts.h"
#include "art/models/outfits.h"
#include "art/models/props_factory.h"
#include "art/models/wardrobe.h"

namespace Taluma::Art::Models {

namespace {

namespace W = Wardrobe;
namespace M = Machine;
using B = HumanBone;
using glm::vec3;

// An upright tank with domed ends, its foot at the point.
void AddTank(Sculpt& s, vec3 foot, float r, float h, const Paint& paint, unsigned band) {
    s.Add(Moved(Lathe({{0.0f, 0},
                       {r * 0.7f, 0.02f * h},
                       {r, 0.12f * h},
                       {r, 0.88f * h},
                       {r * 0.7f, 0.98f * h},
                       {0.0f, h}},
                      paint, 12),
                At(foot)),
          {B::Chest, B::Spine}, 4);
    for (float u : {0.25f, 0.75f}) {
        s.Add(Moved(Lathe({{r * 1.0f, -0.02f * h}, {r * 1.05f, 0}, {r * 1.0f, 0.02f * h}}, P(band), 12),
                    At(foot + vec3(0, u * h, 0))),
              {B::Chest, B::Spine}, 4);
    }
}

// Crystals of mistite grown out through the skin, glowing at their points.
void AddCrystals(Sculpt& s, int count, unsigned stone, unsigned glow, float size) {
    float k = s.K * size;
    for (int i = 0; i < count; ++i) {
        const int round = i / 3;
        float deg =
            140.0f + 80.0f * float(i % 3) - 40.0f * static_cast<float>(round) + (i % 2 == 0 ? 0.0f : 60.0f);
        float y = s.J(B::Chest).y + (0.16f - 0.05f * float(i % 4)) * s.K;
        vec3 at = OnTrunk(s, y, deg, -0.005f * s.K);
        vec3 out = glm::normalize(vec3(at.x, 0, at.z)) + vec3(0, 0.9f, 0);
        float l = (0.07f + 0.03f * float(i % 3)) * k;
        s.Add(Loft({{at, 0.018f * k, 0.016f * k, 2, 1, 0}, {at + out * l * 0.6f, 0.014f * k, 0.012f * k}},
                   P(stone), {.Sides = 5}),
              {B::Chest});
        s.Add(Loft({{at + out * l * 0.6f, 0.014f * k, 0.012f * k}, {at + out * l, 0.001f, 0.001f}},
                   Shine(glow), {.Sides = 5}),
              {B::Chest});
    }
}

std::shared_ptr<const HumanFigure> Husk() {
    unsigned skin = 0x8a8a84;
    Build b{
        .Height = 1.76f, .Bulk = 0.55f, .Shoulders = 1.06f, .HeadSize = 0.95f, .Arms = 1.08f, .Skin = skin};
    Dress d;
    d.Torso = P(0x6a645a);
    d.Sleeves = P(skin);
    d.Legs = P(0x3a3630);
    d.Boots = P(0x1e1a16);
    d.Style = Hair::Bald;
    auto f = MakeHuman("husk", b, d, [=](Sculpt& s) {
        // A night-shift worker the mistite has turned: ash-grey skin, a scorched leather apron over a
        // torn shirt, his cap still on, teal crystals grown out of his back and shoulders, and the
        // same light in his eyes and in the veins of his bare arms.
        W::AddApron(s, P(0x4a3424), s.J(B::RightLowerLeg).y + 0.05f * s.K);
        W::AddBelt(s, s.J(B::Hips).y + 0.04f * s.K, P(0x2a1f18), 0x5a5a56);
        W::AddHat(s, {W::HatStyle::FlatCap, P(0x3a3632), 0, 10});
        AddCrystals(s, 7, 0x2a5a5a, 0x3fd6c6, 1.0f);
        // Eyes lit from inside.
        AddEyesOver(s, s, Shine(0x3fd6c6), {0.013f, 0.009f, 0.006f}, 0.098f);
        float k = s.K;
        for (B lower : {B::RightLowerArm, B::LeftLowerArm}) {
            vec3 e = s.J(lower), w = s.J(lower == B::RightLowerArm ? B::RightHand : B::LeftHand);
            float x = e.x > 0 ? 1.0f : -1.0f;
            s.Add(Loft({{e + vec3(x * 0.005f, -0.02f, 0.045f) * k, 0.004f * k, 0.003f * k},
                        {glm::mix(e, w, 0.5f) + vec3(x * 0.012f, 0, 0.042f) * k, 0.005f * k, 0.003f * k},
                        {w + vec3(0, 0.03f, 0.035f) * k, 0.002f * k, 0.002f * k}},
                       Shine(0x3fd6c6), {.Sides = 4}),
                  {lower}, 8);
        }
        // Soot on the apron's bib and a burn through the shirt.
        s.Add(Ball(OnTrunk(s, s.J(B::Chest).y + 0.02f * k, 20, 0.004f * k), vec3(0.05f, 0.04f, 0.01f) * k,
                   P(0x2a2622), 3, 6),
              {B::Chest});
    });
    f->Props.push_back(MakeProp(RightHandSocket, "Weapon", Props::Sledgehammer(0x5a4028, 0x4a4c50)));
    return f;
}

std::shared_ptr<const HumanFigure> BoilerMaster() {
    Build b{.Height = 1.82f, .Bulk = 0.95f, .Shoulders = 1.16f, .Skin = 0xb8866a};
    Dress d;
    // Soot-black shirt and trousers and arms grimed with coal, a clear step darker than the
    // lit floor of the works, so the copper tank and its gauge stand out on him.
    d.Torso = P(0x2e2620);
    d.Sleeves = P(0x6a4a38);
    d.Legs = P(0x161412);
    d.Boots = P(0x1a1410);
    d.Gloves = 0x5a3a22;
    d.Moustache = true;
    d.Hair = 0x2a1e16;
    auto f = MakeHuman("boiler_master", b, d, [](Sculpt& s) {
        // The man who keeps the boilers: bare sooty arms, a leather apron to the shins, stoker's
        // gauntlets, goggles on a leather cap, a copper pressure tank on his back with its gauge
        // alight and a hose to the oil can at his belt.
        float k = s.K;
        W::AddApron(s, P(0x2a1a10), s.J(B::RightLowerLeg).y - 0.06f * k);
        W::AddBelt(s, s.J(B::Hips).y + 0.05f * k, P(0x2a1f18), 0xc9a25a);
        W::AddGauntlets(s, P(0x5a3a22));
        W::AddHat(s, {W::HatStyle::Knit, P(0x3a2a1e), 0, 0});
        W::AddMask(s, W::MaskStyle::Goggles, P(0x2a2420), 0xc9a25a);
        vec3 back = OnTrunk(s, s.J(B::Spine).y + 0.02f * k, 180, 0.1f * k);
        AddTank(s, back, 0.11f * k, 0.5f * k, P(0xb06a3a), 0x6a4a2a);
        M::Gauge(s, back + vec3(0.09f, 0.36f, 0.02f) * k, {0, 60, 0}, 0.035f * k, 0xc9a25a, 0xf0e0b0,
                 {B::Chest});
        M::Pipe(s,
                {back + vec3(0.0f, 0.5f, 0.0f) * k, back + vec3(0.0f, 0.58f, 0.06f) * k,
                 OnTrunk(s, s.J(B::Chest).y + 0.14f * k, 150, 0.03f * k)},
                0.015f * k, P(0x8a8a88), {B::Chest});
        M::Pipe(s,
                {back + vec3(-0.08f, 0.05f, 0.0f) * k,
                 OnTrunk(s, s.J(B::Hips).y + 0.06f * k, -110, 0.04f * k),
                 OnTrunk(s, s.J(B::Hips).y + 0.02f * k, -70, 0.08f * k)},
                0.012f * k, P(0x2a2622), {B::Spine, B::Hips});
        // The oil can hung at the left hip, and the straps over the shoulders that carry the tank.
        s.Add(Moved(Lathe({{0.0f, 0},
                           {0.05f * k, 0},
                           {0.05f * k, 0.05f * k},
                           {0.02f * k, 0.09f * k},
                           {0.008f * k, 0.16f * k},
                           {0.0f, 0.16f * k}},
                          P(0xc9a25a), 10),
                    At(OnTrunk(s, s.J(B::Hips).y - 0.06f * k, -70, 0.06f * k), {0, 0, 20})),
              {B::Hips, B::LeftUpperLeg}, 6);
        W::AddBraces(s, P(0x2a1f18));
        // Soot on the forearms and the brow.
        for (B lower : {B::RightLowerArm, B::LeftLowerArm}) {
            s.Add(Ball(s.J(lower) + vec3(0, -0.1f, 0.02f) * k, vec3(0.04f, 0.07f, 0.035f) * k, P(0x4a3a30), 3,
                       6),
                  {lower});
        }
    });
    f->Props.push_back(MakeProp(RightHandSocket, "Weapon", Props::StokerShovel(0x6a4a2a, 0x3a3a3a)));
    return f;
}

std::shared_ptr<const HumanFigure> SteamThrower() {
    Build b{.Height = 1.8f, .Bulk = 0.75f, .Shoulders = 1.1f, .Skin = 0xb89478};
    Dress d;
    d.Torso = d.Sleeves = P(0x6a6a58);
    d.Legs = P(0x5a5a4a);
    d.Boots = P(0x1a1816);
    d.TallBoots = true;
    d.Gloves = 0x3a3a30;
    d.Face = false;
    auto f = MakeHuman("steam_thrower", b, d, [](Sculpt& s) {
        // Sealed in a grey asbestos suit against his own fire: a hood with a round-eyed gas mask, two
        // oxblood fuel tanks on his back, a hose to the lance, and scorch marks up the sleeves.
        float k = s.K;
        W::AddCoat(s, {P(0x6a6a58), 1.2f, 1.1f, true, false, 0x3a3a30, false});
        W::AddBelt(s, s.J(B::Hips).y + 0.05f * k, P(0x2a2420), 0x8a8a80);
        W::AddGauntlets(s, P(0x3a3a30));
        W::AddHat(s, {W::HatStyle::Hood, P(0x5a5a4a), 0, 0});
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // The mask: a dark face plate, two brass-rimmed glass eyes lit by the pilot flame, a snout.
        s.Add(Ball(hp + vec3(0, 0.05f, 0.085f) * h, vec3(0.075f, 0.08f, 0.03f) * h, P(0x2a2a26), 4, 10),
              {B::Head});
        for (float x : {-1.0f, 1.0f}) {
            vec3 eye = hp + vec3(x * 0.035f, 0.08f, 0.108f) * h;
            s.Add(Moved(Lathe({{0.02f * h, 0}, {0.024f * h, 0.006f * h}, {0.02f * h, 0.012f * h}},
                              P(0xc9a25a), 10),
                        At(eye, {90, 0, 0})),
                  {B::Head});
            s.Add(Ball(eye + vec3(0, 0, 0.006f * h), vec3(0.018f, 0.018f, 0.005f) * h, Shine(0xffb060), 3, 8),
                  {B::Head});
        }
        s.Add(
            Moved(
                Lathe({{0.03f * h, 0}, {0.028f * h, 0.03f * h}, {0.034f * h, 0.04f * h}, {0.0f, 0.045f * h}},
                      P(0x3a3a34), 10),
                At(hp + vec3(0, 0.01f, 0.11f) * h, {90, 0, 0})),
            {B::Head});
        vec3 back = OnTrunk(s, s.J(B::Spine).y, 180, 0.09f * k);
        for (float x : {-1.0f, 1.0f}) {
            AddTank(s, back + vec3(x * 0.075f, 0, 0), 0.065f * k, 0.46f * k, P(0x7e1f1d), 0xc9a25a);
        }
        M::Pipe(s,
                {back + vec3(0.075f, 0.0f, 0.0f) * k, OnTrunk(s, s.J(B::Hips).y + 0.02f * k, 120, 0.06f * k),
                 s.J(B::RightLowerArm) + vec3(0.05f, -0.12f, 0.02f) * k},
                0.014f * k, P(0x2a2622), {B::Spine, B::RightUpperArm}, 4);
        for (B lower : {B::RightLowerArm, B::LeftLowerArm}) {
            s.Add(Ball(s.J(lower) + vec3(0, -0.02f, 0.03f) * k, vec3(0.045f, 0.06f, 0.02f) * k, P(0x2a2622),
                       3, 6),
                  {lower});
        }
    });
    f->Props.push_back(MakeProp(RightHandSocket, "Gun", Props::FireLance(0xc9a25a, 0x3a3a3a, 0x6fb0ff),
                                {{"Muzzle", Props::FireLanceMouth}}));
    return f;
}

std::shared_ptr<const HumanFigure> Foreman() {
    Build b{.Height = 1.95f, .Bulk = 0.95f, .Shoulders = 1.2f, .Skin = 0xc8927a};
    Dress d;
    // The checked waistcoat is what shows of his trunk under the open duster; the sleeves are shirt.
    d.Torso = P(0x6a4a2e);
    d.Sleeves = P(0xa49a86);
    d.Legs = P(0x3a3430);
    d.Boots = P(0x1a1410);
    d.TallBoots = true;
    d.Beard = false;
    d.Moustache = true;
    d.Hair = 0x4a3428;
    auto f = MakeHuman("foreman", b, d, [](Sculpt& s) {
        // The shift's master: a brown duster over a checked waistcoat, a bowler, a watch chain, a red
        // armband, and a brass arm with pistons in place of the left he lost to a press, its gauge
        // alight; a monkey wrench in the right.
        float k = s.K;
        W::AddCoat(s, {P(0x5a4030), 0.75f, 1.3f, true, true, 0xc9a25a, false});
        W::AddBelt(s, s.J(B::Hips).y + 0.06f * k, P(0x2a1f18), 0xc9a25a);
        W::AddHat(s, {W::HatStyle::Bowler, P(0x1e1a18), 0x3a2a20, 2});
        // Mutton chops.
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        s.Add(Symmetric(Ball(hp + vec3(0.07f, 0.02f, 0.05f) * h, vec3(0.025f, 0.05f, 0.035f) * h, P(0x4a3428),
                             3, 6)),
              {B::Head});
        // The watch chain across the waistcoat.
        std::vector<Section> chain;
        for (int i = 0; i <= 8; ++i) {
            float deg = -35.0f + 60.0f * float(i) / 8.0f;
            float y = s.J(B::Spine).y + (0.06f - 0.04f * std::sin(glm::pi<float>() * float(i) / 8.0f)) * k;
            chain.push_back({OnTrunk(s, y, deg, 0.03f * k), 0.004f * k, 0.004f * k});
        }
        s.Add(Loft(chain, P(0xf0d58c), {.Sides = 4}), {B::Spine});
        // The armband on the right sleeve.
        vec3 arm = glm::mix(s.J(B::RightUpperArm), s.J(B::RightLowerArm), 0.45f);
        s.Add(Moved(Lathe({{0.058f * k, -0.03f * k}, {0.062f * k, 0}, {0.058f * k, 0.03f * k}}, P(0xb8342c),
                          10),
                    At(arm)),
              {B::RightUpperArm});
        // The brass arm: a shoulder cap, a cylinder with two pistons to the elbow, a riveted
        // forearm and an iron claw.
        vec3 sh = s.J(B::LeftUpperArm), el = s.J(B::LeftLowerArm), wr = s.J(B::LeftHand);
        s.Add(Ball(sh + vec3(-0.02f, 0.02f, 0) * k, vec3(0.09f, 0.08f, 0.085f) * k, P(0xc9a25a), 4, 10),
              {B::LeftUpperArm, B::Chest}, 8);
        M::Limb(s, sh + vec3(0, -0.04f, 0) * k, el, 0.058f * k, 0.05f * k, P(0xb08a48), {B::LeftUpperArm}, 1);
        for (float z : {-1.0f, 1.0f}) {
            M::Pipe(s, {sh + vec3(-0.06f, -0.06f, z * 0.04f) * k, el + vec3(-0.06f, 0.05f, z * 0.04f) * k},
                    0.01f * k, P(0xd8d8d0), {B::LeftUpperArm});
        }
        s.Add(Ball(el, vec3(0.055f * k), P(0x3a3c42), 4, 8), {B::LeftUpperArm, B::LeftLowerArm});
        M::Limb(s, el, wr + vec3(0, 0.02f, 0) * k, 0.062f * k, 0.055f * k, P(0xb08a48), {B::LeftLowerArm}, 1);
        M::Gauge(s, glm::mix(el, wr, 0.4f) + vec3(-0.02f, 0, 0.06f) * k, {0, -10, 0}, 0.028f * k, 0xe0c880,
                 0xf0e0b0, {B::LeftLowerArm});
        M::ClawHand(s, B::LeftHand, 1.1f, P(0x3a3c42), P(0xc9a25a));
    });
    f->Props.push_back(MakeProp(RightHandSocket, "Weapon", Props::MonkeyWrench(0x5a5c60, 0xc9a25a)));
    return f;
}

std::shared_ptr<const HumanFigure> HereticEngineer() {
    Build b{.Height = 1.9f, .Bulk = 0.3f, .Shoulders = 1.0f, .Skin = 0xc0a898};
    Dress d;
    d.Torso = d.Sleeves = P(0x2a2422);
    d.Legs = P(0x2a2624);
    d.Boots = P(0x141010);
    d.TallBoots = true;
    d.Gloves = 0x1a1616;
    d.Style = Hair::Bald;
    auto f = MakeHuman("heretic_engineer", b, d, [](Sculpt& s) {
        // A gaunt engineer in a long black leather coat, teal-lensed welding goggles, a brass plate
        // bolted to his skull, the cult's circled eye in brass on his breast, and on his back a
        // frame holding a glass heart of burning mistite, with two brass arms of his own making
        // reaching over his shoulders.
        float k = s.K;
        W::AddCoat(s, {P(0x1e1a1a), 0.3f, 1.6f, true, true, 0xc9a25a, true});
        W::AddBelt(s, s.J(B::Hips).y + 0.07f * k, P(0x3a2416), 0xc9a25a);
        W::AddMask(s, W::MaskStyle::Goggles, P(0x2a2420), 0xc9a25a);
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        s.Add(Symmetric(Ball(hp + vec3(0.034f, 0.078f, 0.104f) * h, vec3(0.02f, 0.018f, 0.006f) * h,
                             Shine(0x3fd6c6), 3, 8)),
              {B::Head});
        s.Add(Ball(hp + vec3(0.03f, 0.17f, 0.0f) * h, vec3(0.06f, 0.03f, 0.07f) * h, P(0xb08a48), 3, 8),
              {B::Head});
        M::RivetRing(s, hp + vec3(0.03f, 0.18f, 0) * h, 0.055f * h, 0.065f * h, 6, 0.006f * h, 0x4a3a2a,
                     {B::Head});
        // The circled eye.
        vec3 at = OnTrunk(s, s.J(B::Chest).y + 0.06f * k, -22, 0.03f * k);
        s.Add(
            Moved(Lathe({{0.04f * k, -0.004f * k}, {0.048f * k, 0}, {0.04f * k, 0.004f * k}, {0.036f * k, 0}},
                        P(0xf0d58c), 14),
                  At(at, {90, -22, 0})),
            {B::Chest});
        s.Add(Ball(at, vec3(0.024f, 0.013f, 0.006f) * k, Shine(0x3fd6c6), 3, 8), {B::Chest});
        // The frame and the glass heart.
        vec3 back = OnTrunk(s, s.J(B::Chest).y - 0.04f * k, 180, 0.1f * k);
        for (float x : {-1.0f, 1.0f}) {
            M::Pipe(s, {back + vec3(x * 0.08f, -0.2f, 0.02f) * k, back + vec3(x * 0.08f, 0.26f, 0.0f) * k},
                    0.014f * k, P(0xb08a48), {B::Chest, B::Spine});
        }
        s.Add(Moved(Lathe({{0.0f, 0}, {0.06f * k, 0}, {0.06f * k, 0.03f * k}, {0.045f * k, 0.035f * k}},
                          P(0xb08a48), 10),
                    At(back + vec3(0, -0.15f, 0) * k)),
              {B::Chest, B::Spine});
        s.Add(Moved(Lathe({{0.045f * k, 0.2f * k},
                           {0.06f * k, 0.205f * k},
                           {0.06f * k, 0.235f * k},
                           {0.0f, 0.24f * k}},
                          P(0xb08a48), 10),
                    At(back + vec3(0, -0.15f, 0) * k)),
              {B::Chest});
        s.Add(Moved(Lathe({{0.04f * k, 0.035f * k}, {0.045f * k, 0.1f * k}, {0.04f * k, 0.2f * k}},
                          Shine(0x3fd6c6), 10),
                    At(back + vec3(0, -0.15f, 0) * k)),
              {B::Chest});
        for (int i = 0; i < 4; ++i) {
            s.Add(Moved(Lathe({{0.047f * k, -0.005f * k}, {0.05f * k, 0}, {0.047f * k, 0.005f * k}},
                              P(0xb06a3a), 10),
                        At(back + vec3(0, -0.09f + 0.035f * float(i), 0) * k)),
                  {B::Chest});
        }
        // The brass arms: each a jointed strut up from the frame, over the shoulder and down, ending
        // in pincers.
        for (float x : {-1.0f, 1.0f}) {
            vec3 root = back + vec3(x * 0.08f, 0.22f, 0.0f) * k;
            vec3 elbow = root + vec3(x * 0.12f, 0.22f, 0.06f) * k;
            vec3 tip = elbow + vec3(x * 0.1f, -0.14f, 0.2f) * k;
            s.Add(Loft({{root, 0.018f * k, 0.018f * k}, {elbow, 0.015f * k, 0.015f * k}}, P(0xc9a25a),
                       {.Sides = 6}),
                  {B::Chest});
            s.Add(Ball(elbow, vec3(0.024f * k), P(0x3a3c42), 3, 6), {B::Chest});
            s.Add(Loft({{elbow, 0.014f * k, 0.014f * k}, {tip, 0.011f * k, 0.011f * k}}, P(0xc9a25a),
                       {.Sides = 6}),
                  {B::Chest});
            for (float z : {-1.0f, 1.0f}) {
                s.Add(Loft({{tip, 0.008f * k, 0.008f * k},
                            {tip + vec3(z * 0.02f, -0.02f, 0.04f) * k, 0.006f * k, 0.006f * k},
                            {tip + vec3(z * 0.005f, -0.03f, 0.07f) * k, 0.001f, 0.001f}},
                           P(0x8a8c90), {.Sides = 4}),
                      {B::Chest});
            }
        }
    });
    f->Props.push_back(MakeProp(RightHandSocket, "Weapon", Props::CoilStaff(0x2e2c2c, 0xb06a3a, 0x3fd6c6)));
    return f;
}

} // namespace

std::shared_ptr<const HumanFigure> FactoryPerson(std::string_view key) {
    static Shelf<HumanFigure> shelf;
    return shelf.Get(key, {{"husk", Husk},
                           {"boiler_master", BoilerMaster},
                           {"steam_thrower", SteamThrower},
                           {"foreman", Foreman},
                           {"heretic_engineer", HereticEngineer}});
}

} // namespace Taluma::Art::Models
