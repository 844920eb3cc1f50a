// The people of the docks: smugglers with their shields and rifles, the dockers, the drowned the
// harbour gives back, the boatswain, the witch of the holds and Captain Glass Eye.

#include "art/models/enemies_parts.h"
#include "art/models/outfits.h"
#include "art/models/props_harbour.h"
#include "art/models/wardrobe.h"

namespace Taluma::Art::Models {

namespace {

namespace W = Wardrobe;
using B = HumanBone;
using glm::vec3;

// A coil of rope over the left shoulder and across to the right hip.
void AddRopeCoil(Sculpt& s, unsigned rope, float size) {
    float k = s.K;
    for (int i = 0; i < 3; ++i) {
        std::vector<Section> loop;
        for (int j = 0; j <= 14; ++j) {
            float a = glm::two_pi<float>() * float(j) / 14.0f;
            float up = (0.5f + 0.5f * std::cos(a));
            float deg = -110.0f + 200.0f * float(j) / 14.0f;
            float y = s.J(B::Spine).y + (0.04f + 0.36f * up) * k;
            loop.push_back({OnTrunk(s, y, -deg, (0.025f + 0.012f * float(i)) * k * size), 0.014f * k * size,
                            0.014f * k * size});
        }
        s.Add(Loft(loop, P(Shade(rope, 1.0f - 0.08f * float(i))), {.Sides = 5}), {B::Chest, B::Spine}, 4);
    }
}

// Strands of weed hanging from the shoulders and arms.
void AddWeed(Sculpt& s, int count, unsigned colour) {
    float k = s.K;
    for (int i = 0; i < count; ++i) {
        float deg = -160.0f + 320.0f * float(i) / float(count - 1);
        vec3 top = OnTrunk(s, s.J(B::Chest).y + 0.12f * k, deg, 0.02f * k);
        float len = (0.16f + 0.05f * float(i % 3)) * k;
        s.Add(Loft({{top, 0.014f * k, 0.004f * k},
                    {top + vec3(0.01f * k, -len * 0.5f, 0.01f * k), 0.011f * k, 0.004f * k},
                    {top + vec3(-0.01f * k, -len, 0), 0.002f, 0.002f}},
                   P(Shade(colour, 0.85f + 0.1f * float(i % 3))), {.Sides = 4, .Through = {0, 0, 1}}),
              {B::Chest}, 4);
    }
}

// Barnacles crusted on the shoulders.
void AddBarnacles(Sculpt& s, int count) {
    float k = s.K;
    for (int i = 0; i < count; ++i) {
        float deg = 60.0f + 40.0f * float(i % 4) + (i % 2 == 0 ? 0.0f : 120.0f);
        vec3 at = OnTrunk(s, s.J(B::Chest).y + (0.1f + 0.03f * float(i % 3)) * k, i % 2 == 0 ? deg : -deg,
                          0.005f * k);
        s.Add(Moved(Lathe({{0.014f, 0}, {0.012f, 0.012f}, {0.005f, 0.016f}, {0, 0.014f}}, P(0xd8cdb0), 6),
                    At(at, {0, 0, 0}, vec3(k))),
              {B::Chest});
    }
}

// Epaulettes of gold with a fringe.
void AddEpaulettes(Sculpt& s, unsigned gold) {
    float k = s.K;
    vec3 at = s.J(B::RightUpperArm) + vec3(-0.01f, 0.05f, 0) * k;
    s.AddPair(Ball(at, vec3(0.065f, 0.018f, 0.055f) * k, P(gold), 3, 10), {B::RightUpperArm, B::Chest});
    for (int i = 0; i < 7; ++i) {
        float a = glm::radians(-80.0f + 160.0f * float(i) / 6.0f);
        vec3 e = at + vec3(std::sin(a) * 0.06f + 0.02f, -0.005f, std::cos(a) * 0.05f) * k;
        s.AddPair(
            Loft({{e, 0.005f * k, 0.005f * k}, {e + vec3(0.008f, -0.05f, 0) * k, 0.004f * k, 0.004f * k}},
                 P(gold), {.Sides = 4}),
            {B::RightUpperArm});
    }
}

std::shared_ptr<const HumanFigure> Smuggler() {
    Build b{.Height = 1.78f, .Bulk = 0.6f, .Shoulders = 1.05f, .Skin = 0xc49a7c};
    Dress d;
    // Night-dark clothes, a clear step darker than the lit quay, the red kerchief and cap
    // standing out against them.
    d.Torso = P(0x1a222c);
    d.Sleeves = P(0x141a24);
    d.Legs = P(0x121110);
    d.Boots = P(0x2a1f18);
    d.TallBoots = true;
    d.Hair = 0x2a1e16;
    d.Moustache = true;
    auto f = MakeHuman("smuggler", b, d, [](Sculpt& s) {
        // A short pea jacket, a red kerchief at the throat, a knit cap and a bag of contraband.
        W::AddCoat(s, {P(0x141a24), 1.7f, 1.0f, true, true, 0x6a6a66, false});
        W::AddScarf(s, P(0x8a2420));
        W::AddBelt(s, s.J(B::Hips).y + 0.05f * s.K, P(0x2a1f18), 0x6a6a66);
        W::AddSatchel(s, P(0x3a2e1e));
        W::AddHat(s, {W::HatStyle::Knit, P(0x6a2a24), 0, 0});
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::Cutlass(0xb8bcc0, 0x8a6a3a)));
    // Strapped to the forearm with its face to the front, where it covers him, not lying flat in the
    // hanging hand.
    f->Props.push_back(Carried(LeftHandSocket, "Shield",
                               Moved(Props::LidShield(0x7a5a38, 0x3a3836),
                                     At({-0.03f, 0.13f, 0.06f}, {0, -18, 0}) * At({0, 0, 0}, {90, 0, 0}))));
    return f;
}

std::shared_ptr<const HumanFigure> Marksman() {
    Build b{.Height = 1.84f, .Bulk = 0.3f, .Shoulders = 0.98f, .Skin = 0xb89478};
    Dress d;
    d.Torso = d.Sleeves = P(0x3a4232);
    d.Legs = P(0x2e2a24);
    d.Boots = P(0x1e1814);
    d.TallBoots = true;
    d.Gloves = 0x2a2018;
    d.Hair = 0x1e1612;
    auto f = MakeHuman("marksman", b, d, [](Sculpt& s) {
        // A long oilcloth coat, a wide hat pulled low, the face wrapped, cartridges across him.
        W::AddCoat(s, {P(0x3a4232), 0.55f, 1.5f, true, true, 0x4a4a44, true});
        W::AddBandolier(s, P(0x3a2a1e), 0xc9a25a);
        W::AddBelt(s, s.J(B::Hips).y + 0.06f * s.K, P(0x2a1f18), 0xc9a25a);
        W::AddMask(s, W::MaskStyle::Scarf, P(0x4a4236), 0);
        W::AddHat(s, {W::HatStyle::WideBrim, P(0x2a2620), 0x4a3a2a, 10});
    });
    f->Props.push_back(Carried(RightHandSocket, "Gun", Props::LongRifle(0x4a3020, 0x4a4c50, 0xc9a25a),
                               {{"Muzzle", {0, 0.05f, 0.86f}}}));
    return f;
}

std::shared_ptr<const HumanFigure> Docker() {
    Build b{.Height = 1.96f, .Bulk = 1.0f, .Shoulders = 1.28f, .Skin = 0xb07a5c};
    Dress d;
    d.Torso = P(0x8a7e66);
    d.Sleeves = P(0xb07a5c);
    d.Legs = P(0x3a3a44);
    d.Boots = P(0x2a1f18);
    d.Gloves = 0x5a4a36;
    d.Beard = true;
    d.Hair = 0x3a2418;
    auto f = MakeHuman("docker", b, d, [](Sculpt& s) {
        // Sleeves rolled off huge forearms, braces, a leather apron, a flat cap and a sack of
        // coal on his shoulder.
        W::AddBraces(s, P(0x3a2a20));
        W::AddApron(s, P(0x4a3426), s.J(B::RightLowerLeg).y + 0.1f * s.K);
        W::AddBelt(s, s.J(B::Hips).y + 0.07f * s.K, P(0x2a1f18), 0x6a6a66);
        W::AddGauntlets(s, P(0x5a4a36));
        W::AddHat(s, {W::HatStyle::FlatCap, P(0x3a3430), 0, 6});
        float k = s.K;
        vec3 top = s.J(B::LeftUpperArm) + vec3(0.02f, 0.1f, -0.02f) * k;
        s.Add(Loft({{top + vec3(0.02f, -0.02f, 0.2f) * k, 0.06f * k, 0.05f * k},
                    {top + vec3(0, 0.04f, 0.1f) * k, 0.13f * k, 0.1f * k},
                    {top + vec3(-0.02f, 0.06f, -0.05f) * k, 0.15f * k, 0.11f * k},
                    {top + vec3(-0.02f, 0.02f, -0.2f) * k, 0.12f * k, 0.09f * k},
                    {top + vec3(0, -0.04f, -0.26f) * k, 0.04f * k, 0.04f * k}},
                   P(0x8a7a58), {.Sides = 12, .Through = {0, 1, 0}}),
              {B::LeftUpperArm, B::Chest}, 4);
        s.Add(Ball(top + vec3(0.02f, -0.03f, 0.22f) * k, vec3(0.03f) * k, P(0x6a5a40), 3, 6),
              {B::LeftUpperArm, B::Chest}, 4);
        // An anchor tattooed on the right forearm.
        vec3 arm = glm::mix(s.J(B::RightLowerArm), s.J(B::RightHand), 0.4f);
        s.Add(Ball(arm + vec3(0.0f, 0, 0.04f) * k, vec3(0.012f, 0.03f, 0.006f) * k, P(0x2a3a5a), 3, 6),
              {B::RightLowerArm});
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::CargoHook(0x8a8c90, 0x5a3a22)));
    return f;
}

std::shared_ptr<const HumanFigure> Drowned() {
    unsigned skin = 0x6a8490;
    Build b{.Height = 1.8f, .Bulk = 0.5f, .Shoulders = 1.0f, .Arms = 1.12f, .Skin = skin};
    Dress d;
    d.Torso = P(0x3a444a);
    // Cloth soaked black, a clear step darker than the lit quay he walks on.
    d.Sleeves = P(0x121820);
    d.Legs = P(0x10161c);
    d.Boots = P(Shade(skin, 0.8f));
    d.Style = Hair::Long;
    d.Hair = 0x2a4a2a;
    auto f = MakeHuman("drowned", b, d, [=](Sculpt& s) {
        // A sailor the harbour gave back: a torn, sodden pea coat, weed in his hair and on his
        // shoulders, barnacles, a length of anchor chain round him and the risen's light in his eyes.
        W::AddCoat(s, {P(0x121820), 1.0f, 1.3f, true, true, 0x5a5a50, false});
        AddWeed(s, 9, 0x3a5a2a);
        AddBarnacles(s, 10);
        float k = s.K;
        for (int i = 0; i < 9; ++i) {
            float deg = -160.0f + 40.0f * float(i);
            vec3 at = OnTrunk(s, s.J(B::Spine).y + (0.05f + 0.012f * float(i)) * k, deg, 0.03f * k);
            s.Add(Moved(Lathe({{0.012f, -0.006f}, {0.02f, 0}, {0.012f, 0.006f}}, P(0x4a4440), 6),
                        At(at, {0, -deg, i % 2 == 0 ? 90.0f : 0.0f}, vec3(k))),
                  {B::Spine});
        }
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        AddEyesOver(s, s, P(0x3fd6c6), {0.013f, 0.01f, 0.006f});
        // The jaw hanging slack.
        s.Add(Ball(hp + vec3(0, 0.0f, 0.095f) * h, vec3(0.02f, 0.012f, 0.006f) * h, P(0x1a1414), 3, 6),
              {B::Head});
    });
    return f;
}

std::shared_ptr<const HumanFigure> Boatswain() {
    Build b{.Height = 1.9f, .Bulk = 0.85f, .Shoulders = 1.18f, .Skin = 0xb8886a};
    Dress d;
    // An undyed linen shirt, kept dull so that it does not glare under the lamps.
    d.Torso = P(0x948c7c);
    d.Sleeves = P(0x1e2438);
    d.Legs = P(0x1e2438);
    d.Boots = P(0x141010);
    d.TallBoots = true;
    d.Beard = true;
    d.Moustache = true;
    d.Hair = 0x6a5a4a;
    d.Gloves = 0x1a1412;
    auto f = MakeHuman("boatswain", b, d, [](Sculpt& s) {
        // Navy reefer jacket with brass buttons, a peaked cap, a bosun's call on a chain, a coil of
        // rope over his shoulder and a belaying pin for the slow.
        W::AddCoat(s, {P(0x1e2438), 1.35f, 1.2f, true, true, 0xc9a25a, false});
        W::AddWaistcoat(s, P(0x1e2438), 0xc9a25a);
        W::AddBelt(s, s.J(B::Hips).y + 0.06f * s.K, P(0x1a1412), 0xc9a25a);
        W::AddShoulderPads(s, P(0x2a3048));
        AddRopeCoil(s, 0xa8946a, 1.0f);
        W::AddHat(s, {W::HatStyle::Peaked, P(0x1a1e2e), 0xc9a25a, 2});
        float k = s.K;
        vec3 at = OnTrunk(s, s.J(B::Chest).y + 0.04f * k, 22, 0.03f * k);
        s.Add(Moved(Lathe({{0.0f, 0.0f}, {0.007f, 0.0f}, {0.009f, 0.06f}, {0.016f, 0.07f}, {0.0f, 0.075f}},
                          P(0xd8d8d0), 8),
                    At(at, {30, 0, -20}, vec3(k))),
              {B::Chest});
        for (int i = 0; i < 5; ++i) {
            s.Add(Ball(OnTrunk(s, s.J(B::Chest).y + (0.06f + 0.03f * float(i)) * k, 22 - 8 * float(i),
                               0.03f * k),
                       vec3(0.005f * k), P(0xd8d8d0), 3, 4),
                  {B::Chest});
        }
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::BelayingPin(0x6a4a2a, 0xc9a25a)));
    return f;
}

std::shared_ptr<const HumanFigure> HoldWitch() {
    Build b{.Height = 1.68f, .Female = true, .Bulk = 0.5f, .Shoulders = 0.92f, .Skin = 0xb8a090};
    Dress d;
    d.Torso = d.Sleeves = P(0x3a4a44);
    d.Legs = P(0x2a3430);
    d.Boots = P(0x1a1612);
    d.Style = Hair::Long;
    d.Hair = 0xb8b8b0;
    auto f = MakeHuman("hold_witch", b, d, [](Sculpt& s) {
        // Skirts to the ground in sea green, a fishing net for a shawl, shells and knotted cords
        // round her neck, a violet hood and the fog she sells glowing at her staff's head.
        W::AddCoat(s, {P(0x2a4a44), 0.12f, 1.8f, false, false, 0, false});
        W::AddMantle(s, P(0x5a4a6a), 0.45f);
        W::AddSash(s, P(0x9b5cf0));
        float k = s.K;
        // The net over her shoulders: cords both ways.
        for (int i = 0; i < 7; ++i) {
            float deg = -150.0f + 50.0f * float(i);
            vec3 top = OnTrunk(s, s.J(B::Neck).y - 0.02f * k, deg, 0.03f * k);
            vec3 low = OnTrunk(s, s.J(B::Chest).y - 0.1f * k, deg + 15, 0.06f * k);
            s.Add(Loft({{top, 0.004f * k, 0.004f * k}, {low, 0.004f * k, 0.004f * k}}, P(0x8a8a70),
                       {.Sides = 3}),
                  {B::Chest});
        }
        for (int j = 0; j < 3; ++j) {
            std::vector<Section> ring;
            for (int i = 0; i <= 12; ++i) {
                float deg = -160.0f + 320.0f * float(i) / 12.0f;
                ring.push_back({OnTrunk(s, s.J(B::Chest).y + (0.08f - 0.07f * float(j)) * k, deg,
                                        (0.045f + 0.01f * float(j)) * k),
                                0.004f * k, 0.004f * k});
            }
            s.Add(Loft(ring, P(0x8a8a70), {.Sides = 3}), {B::Chest});
        }
        // Shells and charms on a string.
        for (int i = 0; i < 7; ++i) {
            float deg = -50.0f + 100.0f * float(i) / 6.0f;
            vec3 at = OnTrunk(s, s.J(B::Chest).y + (0.05f - 0.03f * std::cos(glm::radians(deg * 1.6f))) * k,
                              deg, 0.05f * k);
            unsigned c = i % 3 == 0 ? 0xe0c8b0 : i % 3 == 1 ? 0xc9a25a : 0x8fdcc8;
            s.Add(Ball(at, vec3(0.014f, 0.018f, 0.008f) * k, P(c), 3, 6), {B::Chest});
        }
        W::AddHat(s, {W::HatStyle::Hood, P(0x3a2e4a), 0, 0});
        // Eyes pale as the fog.
        AddEyesOver(s, s, P(0xc8d6e4), {0.012f, 0.009f, 0.006f});
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::WitchStaff(0x6a5a48, 0x8a8a70, 0xc8d6e4)));
    return f;
}

std::shared_ptr<const HumanFigure> GlassEye() {
    Build b{.Height = 1.96f, .Bulk = 0.72f, .Shoulders = 1.16f, .Skin = 0xa8785a};
    Dress d;
    d.Torso = P(0xc8c0a8);
    d.Sleeves = P(0x1a2434);
    d.Legs = P(0xb8ae94);
    d.Boots = P(0x141010);
    d.TallBoots = true;
    d.Beard = true;
    d.Moustache = true;
    d.Hair = 0x2a2420;
    d.Gloves = 0x2a1f18;
    auto f = MakeHuman("glass_eye", b, d, [](Sculpt& s) {
        // A colonial captain: a long navy greatcoat lined in red with gold buttons and epaulettes, a
        // gold-laced tricorne, a red sash, a boat cloak, a patch over the right eye and the glass left
        // one that shines in the fog, a spyglass and a cutlass at his belt.
        W::AddCoat(s, {P(0x1a2434), 0.35f, 1.9f, true, true, 0xf0d58c, true});
        W::AddWaistcoat(s, P(0x7e1f1d), 0xf0d58c);
        W::AddSash(s, P(0xb8342c));
        W::AddBelt(s, s.J(B::Hips).y + 0.07f * s.K, P(0x141010), 0xf0d58c);
        W::AddMantle(s, P(0x141a26), 0.5f);
        AddEpaulettes(s, 0xf0d58c);
        W::AddHat(s, {W::HatStyle::Tricorne, P(0x141a26), 0xf0d58c, 3});
        float k = s.K;
        float h = k * s.S.Build.HeadSize;
        vec3 hp = s.J(B::Head);
        // The patch and its strap on the right, the glass eye on the left.
        s.Add(
            Ball(hp + vec3(0.034f, 0.075f, 0.098f) * h, vec3(0.022f, 0.018f, 0.008f) * h, P(0x0e0c0c), 3, 8),
            {B::Head});
        s.Add(Loft({{hp + vec3(0.05f, 0.08f, 0.09f) * h, 0.003f * h, 0.003f * h},
                    {hp + vec3(0.085f, 0.1f, 0.02f) * h, 0.003f * h, 0.003f * h},
                    {hp + vec3(0.07f, 0.13f, -0.07f) * h, 0.003f * h, 0.003f * h}},
                   P(0x0e0c0c), {.Sides = 3}),
              {B::Head});
        s.Add(Ball(hp + vec3(-0.033f, 0.074f, 0.1f) * h, vec3(0.016f, 0.014f, 0.008f) * h, P(0xc8e8ff), 4, 8),
              {B::Head});
        s.Add(Moved(Lathe({{0.017f, -0.002f}, {0.02f, 0}, {0.017f, 0.002f}}, P(0xf0d58c), 10),
                    At(hp + vec3(-0.033f, 0.074f, 0.104f) * h, {90, 0, 0}, vec3(h))),
              {B::Head});
        // The spyglass at the left hip and the cutlass's scabbard at the right.
        vec3 hip = OnTrunk(s, s.J(B::Hips).y + 0.02f * k, -95, 0.03f * k);
        s.Add(Moved(Lathe({{0.018f, 0},
                           {0.02f, 0.02f},
                           {0.02f, 0.12f},
                           {0.016f, 0.13f},
                           {0.016f, 0.22f},
                           {0.012f, 0.23f},
                           {0.0f, 0.23f}},
                          P(0xc9a25a), 10),
                    At(hip, {0, 0, 180}, vec3(k))),
              {B::Hips, B::LeftUpperLeg}, 6);
        vec3 right = OnTrunk(s, s.J(B::Hips).y + 0.03f * k, 120, 0.03f * k);
        s.Add(Loft({{right, 0.02f * k, 0.008f * k},
                    {right + vec3(0.02f, -0.3f, -0.12f) * k, 0.024f * k, 0.008f * k},
                    {right + vec3(0.03f, -0.55f, -0.26f) * k, 0.01f * k, 0.006f * k}},
                   P(0x2a1f18), {.Sides = 6}),
              {B::Hips, B::RightUpperLeg}, 6);
        s.Add(Ball(right + vec3(0, 0.03f, 0.01f) * k, vec3(0.03f, 0.035f, 0.012f) * k, P(0xf0d58c), 3, 8),
              {B::Hips});
        // Braided beard points.
        for (float x : {-1.0f, 1.0f}) {
            for (int i = 0; i < 3; ++i) {
                s.Add(Ball(hp + vec3(x * 0.02f, -0.03f - 0.025f * float(i), 0.085f - 0.005f * float(i)) * h,
                           vec3(0.012f - 0.002f * float(i)) * h, P(0x2a2420), 3, 5),
                      {B::Head});
            }
        }
    });
    f->Props.push_back(Carried(RightHandSocket, "Gun", Props::HarpoonGun(0x4a2e1c, 0x3a3c40, 0xc9a25a),
                               {{"Muzzle", {0, 0.05f, 0.72f}}}));
    return f;
}

} // namespace

std::shared_ptr<const HumanFigure> DocksPerson(std::string_view key) {
    static Shelf<HumanFigure> shelf;
    return shelf.Get(key, {{"smuggler", Smuggler},
                           {"marksman", Marksman},
                           {"docker", Docker},
                           {"drowned", Drowned},
                           {"boatswain", Boatswain},
                           {"hold_witch", HoldWitch},
                           {"glass_eye", GlassEye}});
}

} // namespace Taluma::Art::Models
