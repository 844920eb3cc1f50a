// The enemies that are people: each a build, its clothes and what it carries.
#include "art/models/enemies_parts.h"
#include "art/models/outfits.h"
#include "art/models/props.h"
#include "art/models/wardrobe.h"

namespace Taluma::Art::Models {

namespace {

namespace W = Wardrobe;
using B = HumanBone;

// The cult's circled eye, worn on the chest.
void AddEyeEmblem(Sculpt& s, unsigned metal, unsigned eye, float size) {
    float k = s.K;
    // The height is a fixed 1.3 times K and is not read from a bone, so the emblem does not follow
    // the Chest bone's own height. The angle of 0 puts it at the front.
    glm::vec3 at = OnTrunk(s, 1.3f * k, 0, 0.012f * k);
    // The ring and eye below are modelled in plain units, and this one matrix places, turns and
    // sizes them, so their numbers must not be multiplied by K again. With the adept's size of 1.4
    // the outer radius of 0.062 becomes about 0.087 K.
    glm::mat4 face = At(at, {-90, 0, 0}, glm::vec3(size * k));
    s.Add(Moved(Lathe({{0.05f, -0.006f},
                       {0.06f, -0.004f},
                       {0.062f, 0.0f},
                       {0.06f, 0.004f},
                       {0.05f, 0.006f},
                       {0.047f, 0.0f},
                       {0.05f, -0.006f}},
                      P(metal), 16),
                face),
          {B::Chest});
    // The eye reaches 0.034 to either side and the ring's inner radius is 0.047, which leaves a
    // gap of 0.013 between them. A wider eye has to stay under that radius.
    s.Add(Moved(Ball({0, 0, 0}, {0.034f, 0.006f, 0.018f}, P(eye), 3, 10), face), {B::Chest});
    s.Add(Moved(Ball({0, 0.004f, 0}, {0.01f, 0.004f, 0.01f}, P(0x141012), 3, 6), face), {B::Chest});
}

std::shared_ptr<const HumanFigure> Thug() {
    Build b{.Height = 1.78f, .Bulk = 0.85f, .Shoulders = 1.12f, .Skin = 0xc89a80};
    Dress d;
    d.Torso = d.Sleeves = P(0x4a3a2a);
    d.Legs = P(0x4a4640);
    d.Boots = P(0x2a2018);
    d.Beard = true;
    d.Hair = 0x2a2018;
    auto f = MakeHuman("thug", b, d, [](Sculpt& s) {
        W::AddCoat(s, {P(0x4a3a2a), 1.1f, 0.7f, true, true, 0x3a3430, false});
        W::AddScarf(s, P(0x8a2420));
        W::AddBelt(s, s.J(B::Hips).y + 0.04f * s.K, P(0x2a2018), 0x6a6a66);
        W::AddHat(s, {W::HatStyle::FlatCap, P(0x3a3430), 0, 8});
    });
    // Props are hung by socket and not sculpted into the body. They must be added before the
    // return, which hands the figure out as const to be shared.
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::Cudgel(0x6a4a2e)));
    return f;
}

std::shared_ptr<const HumanFigure> ThugBoss() {
    Build b{.Height = 1.94f, .Bulk = 1.0f, .Shoulders = 1.2f, .Skin = 0xc08c72};
    Dress d;
    d.Torso = d.Sleeves = P(0x5a1e1a);
    d.Legs = P(0x2e2a2a);
    d.Boots = P(0x1a1412);
    d.TallBoots = true;
    d.Moustache = true;
    d.Beard = true;
    d.Hair = 0x1a1412;
    d.Gloves = 0x2a1f18;
    auto f = MakeHuman("thug_boss", b, d, [](Sculpt& s) {
        W::AddWaistcoat(s, P(0x2a2420), 0xc9a25a);
        W::AddCoat(s, {P(0x5a1e1a), 0.7f, 1.4f, true, true, 0xc9a25a, false});
        W::AddFurCollar(s, P(0x3a3028));
        W::AddBelt(s, s.J(B::Hips).y + 0.06f * s.K, P(0x1a1412), 0xc9a25a);
        W::AddShoulderPads(s, P(0x3a3430));
        W::AddHat(s, {W::HatStyle::Bowler, P(0x1a1618), 0x5a1e1a, 4});
    });
    f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::Cudgel(0x4a3020)));
    f->Props.push_back(Carried(LeftHandSocket, "Knuckles", Props::Knuckles(0xc9a25a)));
    return f;
}

// One builder serves both ranks, with the flag choosing build, colours, clothes and prop. What
// must stay common to the two belongs outside the choices, as the bald head and the hood do.
std::shared_ptr<const HumanFigure> Cultist(bool adept) {
    Build b{
        .Height = adept ? 1.86f : 1.76f, .Bulk = adept ? 0.45f : 0.25f, .Shoulders = 0.95f, .Skin = 0xb8a090};
    Dress d;
    unsigned robe = adept ? 0x3a1430 : 0x2e2838;
    d.Torso = d.Sleeves = P(robe);
    d.Legs = P(0x221e28);
    d.Boots = P(0x17110d);
    d.Gloves = adept ? 0x1a1418 : 0;
    d.Style = Hair::Bald;
    auto f = MakeHuman(adept ? "cultist_adept" : "cultist", b, d, [=](Sculpt& s) {
        W::AddCoat(s, {P(robe), 0.12f, 1.5f, false, false, 0, false});
        W::AddBelt(s, s.J(B::Hips).y + 0.1f * s.K, P(adept ? 0xc9a25a : 0x8a7a60),
                   adept ? 0xf0d58c : 0x8a7a60);
        if (adept) {
            W::AddMantle(s, P(0x141012), 0.3f);
            W::AddSash(s, P(0x9b5cf0));
            W::AddMask(s, W::MaskStyle::Domino, P(0xc9a25a), 0xc9a25a);
        } else {
            W::AddMask(s, W::MaskStyle::Scarf, P(0x1a1618), 0);
        }
        AddEyeEmblem(s, adept ? 0xf0d58c : 0x8a7a60, adept ? 0x3fd6c6 : 0x9b5cf0, adept ? 1.4f : 1.0f);
        W::AddHat(s, {W::HatStyle::Hood, P(adept ? 0x2a0e24 : 0x26202e), 0, 0});
    });
    // Either rank gets exactly one prop, under the same name and socket, so the two differ only in
    // the mesh. The staff repeats the 0x3fd6c6 of the adept's emblem, so change both together.
    if (adept) {
        f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::EyeStaff(0x2a1f18, 0xc9a25a, 0x3fd6c6)));
    } else {
        f->Props.push_back(Carried(RightHandSocket, "Weapon", Props::RitualKnife(0xc8d6e4, 0x3a2416)));
    }
    return f;
}

} // namespace

// A maker is a plain function pointer, so the flag for Cultist is fixed in lambdas that capture
// nothing. The shelf holds its lock while a maker runs, so a maker must not call back into this
// function.
std::shared_ptr<const HumanFigure> HumanEnemy(std::string_view key) {
    static Shelf<HumanFigure> shelf;
    return shelf.Get(key, {{"thug", Thug},
                           {"thug_boss", ThugBoss},
                           {"cultist", [] { return Cultist(false); }},
                           {"cultist_adept", [] { return Cultist(true); }}});
}

} // namespace Taluma::Art::Models
