// Each outfit as a short description: a build, what is worn next to the body, and the pieces
// over it. The four dye zones are the hat, the coat, the trousers and the boots.
#include "art/models/outfits.h"

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <mutex>

#include "art/models/body.h"
#include "art/models/wardrobe.h"

namespace Taluma::Art::Models {

namespace {

namespace W = Wardrobe;
using B = HumanBone;

// Turns an outfit id and a sex into a skinned figure with its controller, built once and then
// shared. OutfitFigure turns unknown ids away and, under a lock, has a missing figure made:
// Describe fills a Look, MakeHuman lays the dressed body and then the pieces over it, and
// MakeFigure supplies the rig and splits the sculpted result into meshes. MakeFigure can also be
// called directly for figures without a human body. A new outfit needs both an entry in OutfitIds
// and a branch in Describe.
struct Look {
    Build Body;
    Dress Wear;
    // Runs after the body has been laid, on the same sculpt, so it can place pieces by the joints
    // of the finished rig. May be empty.
    std::function<void(Sculpt&)> Over;
};

// Starts from defaults that depend on the sex and lets the branch for the id override them. The
// Over closures capture by value because they run after this function has returned. An id without
// a branch comes back with the defaults and an empty Over.
Look Describe(std::string_view id, bool f) {
    Look l;
    l.Body.Female = f;
    l.Body.Height = f ? 1.72f : 1.8f;
    l.Wear.Style = f ? Hair::Bun : Hair::Short;
    // These four tag a colour with its dye zone. A colour passed through plain P has no zone and
    // stays as painted under any dye, so the choice between them decides what a dye reaches.
    auto head = [](unsigned c) { return P(c, Zone::Head); };
    auto body = [](unsigned c) { return P(c, Zone::Body); };
    auto legs = [](unsigned c) { return P(c, Zone::Legs); };
    auto boots = [](unsigned c) { return P(c, Zone::Boots); };
    // A reference into the Look, so what the branches set here is what gets returned.
    Dress& d = l.Wear;
    if (id == "worker") {
        // A faded blue work shirt: it must not read as bare arms from the fight camera.
        d.Torso = d.Sleeves = P(0x5f6f80);
        d.Legs = legs(0x4a4238);
        d.Boots = boots(0x3a2a1e);
        d.Moustache = !f;
        l.Over = [=](Sculpt& s) {
            // The shirt has no zone, so the waistcoat is what carries the body dye in this outfit.
            W::AddWaistcoat(s, body(0x4a3a2c), 0x8a7a60);
            W::AddBraces(s, P(0x2a1f18));
            // Belt heights are offsets from the hip joint scaled by K, so they follow the build
            // instead of sitting at a fixed height.
            W::AddBelt(s, s.J(B::Hips).y + 0.03f * s.K, P(0x2a1f18), 0x8a7a60);
            if (f) {
                // The hem is set as a share of the lower leg joint's height: with the joint at 0.5
                // it hangs at 0.55, just above it. The stoker's 0.8 brings it down to 0.40, below
                // the joint.
                W::AddApron(s, P(0xbfb196), s.J(B::RightLowerLeg).y * 1.1f);
            }
            W::AddHat(s, {W::HatStyle::FlatCap, head(0x5a4d40), 0x5a4d40, 4});
        };
    } else if (id == "hunter") {
        d.Torso = d.Sleeves = body(0x3a2c22);
        d.Legs = legs(0x2e2a26);
        d.Boots = boots(0x24190f);
        d.TallBoots = true;
        d.Gloves = 0x2a1f18;
        d.Style = f ? Hair::Braid : Hair::Short;
        d.Beard = !f;
        d.Hair = f ? 0x7a4526 : 0x3b2a1e;
        l.Over = [=](Sculpt& s) {
            // Hers flares wider below a belt drawn in at the waist.
            W::AddCoat(s, {body(0x3a2c22), 0.55f, f ? 2.4f : 1.7f, true, true, 0xc9a25a, false});
            W::AddBelt(s, s.J(B::Hips).y + (f ? 0.1f : 0.08f) * s.K, P(0x24190f), 0xc9a25a);
            W::AddBandolier(s, P(0x4a3020), 0xc9a25a);
            W::AddScarf(s, P(0x7e1f1d));
            // Tipped back: a brim pulled low hides the eyes from a camera a little above.
            W::AddHat(s, {W::HatStyle::WideBrim, head(0x2a2220), 0x7e1f1d, -4});
        };
    } else if (id == "sewer") {
        d.Torso = d.Sleeves = body(0x56603e);
        d.Legs = legs(0x3a3f2c);
        d.Boots = boots(0x2c3024);
        d.TallBoots = true;
        d.Gloves = 0x2c3024;
        l.Over = [=](Sculpt& s) {
            W::AddCoat(s, {body(0x56603e), 1.0f, 1.2f, true, false, 0x6a6a5a, false});
            W::AddBelt(s, s.J(B::Hips).y + 0.06f * s.K, P(0x2a2418), 0x8a7a60);
            W::AddBeltLantern(s, 0x8a7a60, 0xf0d58c);
            W::AddMask(s, W::MaskStyle::Goggles, P(0x2a2418), 0x8a7a60);
            W::AddHat(s, {W::HatStyle::Hood, head(0x4a5236), 0, 0});
        };
    } else if (id == "docker") {
        d.Torso = d.Sleeves = body(0x2e3a4a);
        d.Legs = legs(0x5a5044);
        d.Boots = boots(0x3a2a1e);
        d.Beard = !f;
        // Build values go into MakeSkeleton before anything is sculpted, so the pieces laid in
        // Over find their joints on the altered rig.
        l.Body.Bulk = f ? 0.55f : 0.85f;
        l.Body.Shoulders = f ? 1.0f : 1.1f;
        l.Over = [=](Sculpt& s) {
            W::AddCoat(s, {body(0x2e3a4a), 1.15f, 0.6f, true, true, 0x3a3a3a, false});
            W::AddScarf(s, P(0x8a7d68));
            W::AddHat(s, {W::HatStyle::Knit, head(0x6a2a24), 0, 0});
        };
    } else if (id == "stoker") {
        d.Torso = P(0x6a5e50);
        d.Sleeves = P(0x6a5e50);
        d.Legs = legs(0x3a3430);
        d.Boots = boots(0x2a1f18);
        d.Moustache = !f;
        l.Body.Bulk = 0.7f;
        l.Over = [=](Sculpt& s) {
            // The shirt and sleeves are painted without a zone, so the body dye shows on the
            // apron.
            W::AddApron(s, body(0x5a3a22), s.J(B::RightLowerLeg).y * 0.8f);
            W::AddGauntlets(s, P(0x4a3020));
            W::AddMask(s, W::MaskStyle::Goggles, P(0x2a1f18), 0xc9a25a);
            W::AddHat(s, {W::HatStyle::FlatCap, head(0x3a3430), 0, 2});
        };
    } else if (id == "gravedigger") {
        d.Torso = d.Sleeves = body(0x3a3832);
        d.Legs = legs(0x2a2826);
        d.Boots = boots(0x2a2420);
        d.Gloves = 0x4a4038;
        d.Style = f ? Hair::Long : Hair::Swept;
        d.Hair = 0x5a5450;
        l.Body.Bulk = 0.3f;
        l.Over = [=](Sculpt& s) {
            W::AddCoat(s, {body(0x3a3832), 0.4f, 1.5f, true, true, 0x2a2826, false});
            W::AddScarf(s, P(0x4a4a42));
            W::AddHat(s, {W::HatStyle::TopHat, head(0x262422), 0x3a3832, 8});
        };
    } else if (id == "lamplighter") {
        d.Torso = d.Sleeves = body(0x24304a);
        d.Legs = legs(0x2a2e38);
        d.Boots = boots(0x1e1a18);
        d.TallBoots = true;
        d.Gloves = 0x1e1a18;
        l.Over = [=](Sculpt& s) {
            W::AddCoat(s, {body(0x24304a), 0.6f, 1.4f, true, false, 0xc9a25a, false});
            W::AddMantle(s, body(0x1e2840), 0.26f);
            W::AddBelt(s, s.J(B::Hips).y + 0.08f * s.K, P(0x1e1a18), 0xc9a25a);
            W::AddBeltLantern(s, 0xc9a25a, 0xf0d58c);
            W::AddHat(s, {W::HatStyle::Peaked, head(0x24304a), 0xc9a25a, 3});
        };
    } else if (id == "plague") {
        d.Torso = d.Sleeves = body(0x221c1a);
        d.Legs = legs(0x221c1a);
        d.Boots = boots(0x181412);
        d.TallBoots = true;
        d.Gloves = 0x3a2a20;
        // Only this outfit and the diver switch the face off; both cover the head, with a beak
        // mask here and a helmet there.
        d.Face = false;
        l.Over = [=](Sculpt& s) {
            W::AddCoat(s, {body(0x221c1a), 0.4f, 1.9f, true, false, 0, false});
            W::AddBelt(s, s.J(B::Hips).y + 0.1f * s.K, P(0x3a2a20), 0x8a7a60);
            W::AddMask(s, W::MaskStyle::Beak, P(0x8a6a4a), 0xc9a25a);
            W::AddHat(s, {W::HatStyle::WideBrim, head(0x181412), 0x3a2a20, 2});
        };
    } else if (id == "socialite") {
        d.Torso = d.Sleeves = body(0x1e1a24);
        d.Legs = legs(0x1e1a24);
        d.Boots = boots(0x141012);
        d.Gloves = 0xeadfc8;
        d.Style = f ? Hair::Bun : Hair::Swept;
        d.Moustache = !f;
        l.Over = [=](Sculpt& s) {
            if (f) {
                // Her coat and the dark torso under it differ in colour but share the body zone,
                // so one dye acts on both.
                W::AddCoat(s, {body(0x4a1a2e), 0.05f, 2.4f, true, false, 0xc9a25a, false});
                W::AddHat(s, {W::HatStyle::Feathered, head(0x4a1a2e), 0xc9a25a, 8});
            } else {
                // Painted without a zone, so the waistcoat stays red while the coat over it takes
                // the body dye.
                W::AddWaistcoat(s, P(0x7e1f1d), 0xc9a25a);
                W::AddCoat(s, {body(0x1e1a24), 1.0f, 0.8f, true, true, 0, true});
                W::AddHat(s, {W::HatStyle::TopHat, head(0x141012), 0x7e1f1d, 2});
            }
        };
    } else if (id == "diver") {
        d.Torso = d.Sleeves = body(0x8a7d60);
        d.Legs = legs(0x8a7d60);
        d.Boots = boots(0x3a3430);
        d.TallBoots = true;
        d.Breeches = 0.12f;
        d.Gloves = 0x4a4038;
        d.Face = false;
        l.Body.Bulk = 0.75f;
        l.Over = [=](Sculpt& s) {
            W::AddShoulderPads(s, P(0xc9a25a));
            W::AddBelt(s, s.J(B::Hips).y + 0.06f * s.K, P(0x4a3020), 0xc9a25a);
            W::AddGauntlets(s, P(0x4a4038));
            W::AddHat(s, {W::HatStyle::DiverHelmet, head(0xb08a48), 0x8a6a3a, 0});
        };
    } else if (id == "northman") {
        d.Torso = d.Sleeves = body(0x5a4a3a);
        d.Legs = legs(0x3a3a3a);
        d.Boots = boots(0x4a3a2a);
        d.TallBoots = true;
        d.Gloves = 0x6a5a48;
        d.Beard = !f;
        d.Hair = f ? 0xb09060 : 0x8a6a40;
        d.Style = f ? Hair::Braid : Hair::Short;
        l.Over = [=](Sculpt& s) {
            W::AddCoat(s, {body(0x5a4a3a), 0.7f, 1.3f, false, false, 0x8a7a60, false});
            W::AddFurCollar(s, P(0x9a8a70));
            W::AddBandolier(s, P(0x3a2a1e), 0x9aa0a6);
            W::AddBelt(s, s.J(B::Hips).y + 0.07f * s.K, P(0x3a2a1e), 0x9aa0a6);
            W::AddHat(s, {W::HatStyle::FurHat, head(0x9a8a70), 0, 0});
        };
    } else if (id == "razor") {
        d.Torso = d.Sleeves = P(0xbfb196);
        d.Legs = legs(0x3a3a40);
        d.Boots = boots(0x1a1614);
        d.Style = f ? Hair::Bun : Hair::Swept;
        l.Body.Bulk = 0.35f;
        l.Over = [=](Sculpt& s) {
            // As with the worker, the pale shirt keeps its colour and the waistcoat takes the body
            // dye.
            W::AddWaistcoat(s, body(0x3a3a40), 0x9aa0a6);
            W::AddBraces(s, P(0x1a1614));
            W::AddScarf(s, P(0x2a2a30));
            W::AddHat(s, {W::HatStyle::Bowler, head(0x1e1c1e), 0x3a3a40, 3});
        };
    } else if (id == "inquisitor") {
        d.Torso = d.Sleeves = body(0x1a1416);
        d.Legs = legs(0x1a1416);
        d.Boots = boots(0x141012);
        d.TallBoots = true;
        d.Gloves = 0x3a1212;
        d.Style = f ? Hair::Long : Hair::Short;
        l.Over = [=](Sculpt& s) {
            W::AddCoat(s, {body(0x1a1416), 0.3f, 1.8f, true, true, 0xc9a25a, false});
            // The mantle and sash carry no zone, so their reds hold against any dye of the coat.
            W::AddMantle(s, P(0x7e1f1d), 0.2f);
            W::AddSash(s, P(0xb8342c));
            W::AddHat(s, {W::HatStyle::Tricorne, head(0x141012), 0xc9a25a, 3});
        };
    }
    return l;
}

// The suffix keeps the two sexes' mesh names apart; MakeFigure builds the names of the split-off
// meshes on it.
std::shared_ptr<const HumanFigure> Make(std::string_view id, bool female) {
    Look look = Describe(id, female);
    return MakeHuman(std::string(id) + (female ? "_f" : "_m"), look.Body, look.Wear, look.Over);
}

} // namespace

// Ignores the second sculpt, so a figure made here gets no glow mesh. Capturing by reference is
// fine because MakeFigure runs the function before it returns.
std::shared_ptr<HumanFigure> MakeHuman(std::string name, const Build& build, const Dress& dress,
                                       const std::function<void(Sculpt&)>& over) {
    return MakeFigure(std::move(name), build, [&](Sculpt& s, Sculpt&) {
        AddBody(s, dress);
        // Calling an empty std::function throws, and a figure with nothing over its clothes is
        // allowed.
        if (over) {
            over(s);
        }
    });
}

// Works in a fixed order: rig, sculpting, bind poses, splitting off the shining and fine parts,
// measuring the head, controller. Each step uses what the ones before it left, and the body mesh
// can only be frozen once the last triangles have been taken out.
std::shared_ptr<HumanFigure> MakeFigure(std::string name, const Build& build,
                                        const std::function<void(Sculpt& body, Sculpt& glow)>& sculpt) {
    auto figure = std::make_shared<HumanFigure>();
    figure->Rig = MakeSkeleton(build);
    Sculpt s(figure->Rig);
    Sculpt glow(figure->Rig);
    sculpt(s, glow);
    // Finishes a sculpted mesh for skinning. It appends one bind pose per bone, so it must run
    // just once on a mesh.
    auto bind = [&](Mesh& m, std::string meshName) {
        m.Name = std::move(meshName);
        m.Uvs.clear();
        for (int i = 0; i < BoneCount; ++i) {
            // Bones rest unrotated, so a bind pose only shifts a vertex into the bone's own space:
            // with a bone resting at y = 1.5, a vertex at y = 1.6 becomes 0.1.
            m.BindPoses.push_back(glm::translate(glm::mat4(1), -figure->Rig.Rest[size_t(i)]));
        }
        m.RecalculateBounds();
        m.Changed();
    };
    // Must come before the body is bound, since the name is copied here and moved away there. An
    // empty glow sculpt leaves Glow unset.
    if (!glow.M.Positions.empty()) {
        bind(glow.M, name + "_glow");
        figure->Glow = std::make_shared<const Mesh>(std::move(glow.M));
    }
    // Binding precedes the split so that the parts taken out carry the bind poses along.
    bind(s.M, std::move(name));
    // The shining and the fine parts become meshes of their own beside the body.
    auto apart = [&](Mesh part, const char* suffix) -> std::shared_ptr<const Mesh> {
        // Nothing was taken out, so the body is unchanged and the figure holds null for this part.
        if (part.Positions.empty()) {
            return nullptr;
        }
        part.RecalculateBounds();
        part.Name = s.M.Name + suffix;
        // The triangles left the body when the argument was evaluated, so its bounds and changed
        // state need refreshing too.
        s.M.RecalculateBounds();
        s.M.Changed();
        return std::make_shared<const Mesh>(std::move(part));
    };
    // Both takes must precede the move of s.M into the figure, after which there would be no mesh
    // to take from and no name to extend.
    figure->Shine = apart(TakeShine(s.M), "_shine");
    figure->Features = apart(TakeFine(s.M), "_features");
    float k = s.K;
    figure->Body = std::make_shared<const Mesh>(std::move(s.M));
    // How far the hat (or hair) reaches round the back and sides of the head, so that a figure
    // lying down rests on its brim.
    float room = 0.1f;
    glm::vec3 head = figure->Rig.At(B::Head);
    for (size_t i = 0; i < figure->Body->Positions.size(); ++i) {
        glm::vec3 d = figure->Body->Positions[i] - head;
        // Counts vertices held mainly by the head and lying behind or beside it; the z limit
        // leaves out the face and a front brim. Only the first bone slot is read, so a head weight
        // in another slot is passed over.
        if (figure->Body->BoneIndices[i][0] == int(B::Head) && figure->Body->BoneWeights[i][0] > 0.5f &&
            d.z < 0.05f) {
            // Height is ignored and the reach is divided by the figure's scale: an offset of x
            // 0.12 and z -0.16 at scale 1 gives 0.2. The starting value of 0.1 is the least room a
            // head gets.
            room = std::max(room, glm::length(glm::vec2(d.x, d.z)) / k);
        }
    }
    figure->Controller = HumanController(figure->Rig, room);
    return figure;
}

// The list is built on the first call and lives as long as the program, so the returned reference
// stays good.
const std::vector<std::string>& OutfitIds() {
    static const std::vector<std::string> ids{
        "worker", "hunter",    "sewer", "docker",   "stoker", "gravedigger", "lamplighter",
        "plague", "socialite", "diver", "northman", "razor",  "inquisitor"};
    return ids;
}

// Returns the shared figure for an id and sex. The first request pays for the whole build; later
// ones only look it up.
std::shared_ptr<const HumanFigure> OutfitFigure(std::string_view id, bool female) {
    bool known = false;
    for (const auto& o : OutfitIds()) {
        known = known || o == id;
    }
    // Checked before the map is touched, so an unknown id neither builds a default figure nor
    // leaves an entry behind.
    if (!known) {
        return nullptr;
    }
    static std::mutex lock;
    static std::map<std::pair<std::string, bool>, std::shared_ptr<const HumanFigure>> made;
    // Held during the build as well, so two threads asking for the same figure cannot both make
    // it; the price is that requests for other outfits wait too.
    std::scoped_lock guard(lock);
    // Indexing creates a null slot for a new pair. If the build throws, the slot stays null and
    // the next request tries again.
    auto& slot = made[{std::string(id), female}];
    if (!slot) {
        slot = Make(id, female);
    }
    return slot;
}

} // namespace Taluma::Art::Models
