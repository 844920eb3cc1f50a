// Weapons modelled with the grip at the origin and the barrel or blade along +z.
#include "art/models/weapons.h"

#include <map>
#include <mutex>

namespace Taluma::Art::Models {

namespace {

using glm::vec2;
using glm::vec3;

// Builds weapon meshes from simple shapes and hands them out as shared, cached props. WeaponModel
// matches a look key to one builder, which merges its lathed, extruded and block parts into a
// single mesh. Each part's place is a literal number, so parts that meet, and the markers on them,
// have to be moved together. The finished prop goes into a static map behind a mutex, and later
// calls for that key get the same pointer.
const unsigned Steel = 0xb8bcc0, DarkSteel = 0x4a4c50, Wood = 0x5a3a22, Brass = 0xc9a25a, Leather = 0x2a1f18;

// A lathed part turned from its y axis onto +z, starting at z0.
Mesh Along(const std::vector<vec2>& profile, const Paint& p, float z0 = 0, int sides = 12) {
    // The quarter turn about x sends the profile's +y to +z, so a point at height h ends at z0 +
    // h.
    return Moved(Lathe(profile, p, sides), At({0, 0, z0}, {90, 0, 0}));
}

// A flat outline (x along the blade, y across it) laid along +z, thin along x.
Mesh BladeOf(const std::vector<vec2>& outline, float thickness, const Paint& p, float z0) {
    // Turning by -90 about y sends outline x to +z and leaves y alone. With z0 0.055 the
    // broadsword's tip at x 0.86 lands at z 0.915.
    return Moved(Extrude(outline, thickness, thickness * 0.45f, p), At({0, 0, z0}, {0, -90, 0}));
}

Mesh Revolver() {
    Mesh m;
    // Grip below and behind the hand's centre, the frame above it, the barrel forward.
    Add(m,
        Extrude({{-0.02f, 0.0f}, {0.015f, 0.0f}, {-0.015f, -0.1f}, {-0.05f, -0.1f}}, 0.03f, 0.008f, P(Wood)),
        At({0, 0.0f, 0.0f}, {0, -90, 0}));
    Add(m, Block({0.032f, 0.045f, 0.09f}, 0.006f, P(DarkSteel)), At({0, 0.035f, 0.035f}));
    Add(m,
        Along({{0, 0}, {0.022f, 0}, {0.024f, 0.006f}, {0.024f, 0.05f}, {0.022f, 0.056f}, {0, 0.056f}},
              P(Steel), 0.04f, 12),
        At({0, 0.035f, 0}));
    // The Muzzle marker in WeaponModel follows this part: the axis is at y 0.048 and the front at
    // 0.09 + 0.186 = 0.276, just short of the marker's 0.28.
    Add(m,
        Along({{0.0f, 0},
               {0.011f, 0},
               {0.011f, 0.17f},
               {0.013f, 0.175f},
               {0.013f, 0.185f},
               {0.006f, 0.186f},
               {0, 0.186f}},
              P(DarkSteel), 0.09f, 10),
        At({0, 0.048f, 0}));
    Add(m, Block({0.008f, 0.02f, 0.012f}, 0.002f, P(DarkSteel)), At({0, 0.066f, 0.26f}));
    Add(m, Block({0.01f, 0.03f, 0.012f}, 0.003f, P(DarkSteel)), At({0, 0.065f, -0.005f}, {-30, 0, 0}));
    // This profile never touches the axis, so it lathes into an open ring. The turn about z lays
    // that axis along x and stands the ring upright in the plane of the barrel.
    Add(m, Moved(Lathe({{0.016f, -0.003f}, {0.02f, 0}, {0.016f, 0.003f}}, P(Brass), 10),
                 At({0, 0.0f, 0.035f}, {0, 0, 90})));
    return m;
}

Mesh Carbine() {
    Mesh m;
    Add(m,
        Extrude({{-0.36f, -0.07f},
                 {-0.36f, 0.02f},
                 {-0.1f, 0.03f},
                 {0.05f, 0.035f},
                 {0.3f, 0.03f},
                 {0.3f, 0.0f},
                 {0.04f, 0.0f},
                 {0.0f, -0.03f},
                 {-0.08f, -0.02f}},
                0.036f, 0.01f, P(Wood)),
        At({0, 0.0f, 0.0f}, {0, -90, 0}));
    Add(m, Block({0.034f, 0.05f, 0.14f}, 0.006f, P(DarkSteel)), At({0, 0.04f, 0.06f}));
    // The axis at y 0.05 and the end at 0.12 + 0.54 = 0.66 give the carbine's Muzzle marker.
    Add(m,
        Along({{0, 0}, {0.012f, 0}, {0.012f, 0.52f}, {0.014f, 0.53f}, {0.008f, 0.54f}, {0, 0.54f}},
              P(DarkSteel), 0.12f, 10),
        At({0, 0.05f, 0}));
    Add(m, Moved(Lathe({{0.018f, -0.004f}, {0.024f, 0}, {0.018f, 0.004f}}, P(Brass), 10),
                 At({0, 0.035f, 0.32f}, {90, 0, 0})));
    // The loading lever under the action.
    Add(m, Moved(Lathe({{0.025f, -0.004f}, {0.03f, 0}, {0.025f, 0.004f}}, P(DarkSteel), 10),
                 At({0, -0.02f, 0.06f}, {0, 0, 90})));
    return m;
}

// Shared by the sabre, broadsword and dagger. The guard argument is half the bar's length along y,
// and the bar sits near z 0.05 because those blades start at 0.05 or 0.055.
Mesh Hilt(float guard, unsigned metal) {
    Mesh m = Along({{0.0f, 0}, {0.018f, 0}, {0.02f, 0.02f}, {0.016f, 0.1f}, {0.02f, 0.11f}, {0, 0.115f}},
                   P(Leather), -0.08f, 10);
    Add(m, Ball({0, 0, -0.09f}, vec3(0.022f), P(metal), 4, 8));
    // The guard: a bar across, curled at the ends.
    Add(m, Loft({{{0, -guard, 0.045f}, 0.006f, 0.006f},
                 {{0, -guard * 0.3f, 0.05f}, 0.009f, 0.01f},
                 {{0, guard * 0.3f, 0.05f}, 0.009f, 0.01f},
                 {{0, guard, 0.045f}, 0.006f, 0.006f},
                 {{0, guard * 1.05f, 0.03f}, 0.004f, 0.004f}},
                P(metal), {.Sides = 8, .Through = {1, 0, 0}}));
    return m;
}

Mesh Sabre() {
    // The 0.05 has to agree with the knuckle bow further down, whose first section sits at y
    // -0.05, z 0.045, on the end of this guard.
    Mesh m = Hilt(0.05f, Brass);
    std::vector<vec2> edge;
    for (int i = 0; i <= 8; ++i) {
        float t = float(i) / 8.0f;
        edge.push_back({t * 0.78f, -0.018f + 0.05f * t * t});
    }
    std::vector<vec2> back;
    // The back edge returns from i = 7, not 8, so the outline closes on one tip point at (0.78,
    // 0.032). Both edges share the 0.05 * t * t bend, while the 0.012 * t term narrows the blade
    // from 0.036 at the hilt to about 0.026 at the last pair of points.
    for (int i = 7; i >= 0; --i) {
        float t = float(i) / 8.0f;
        back.push_back({t * 0.78f, 0.018f + 0.05f * t * t - 0.012f * t});
    }
    edge.insert(edge.end(), back.begin(), back.end());
    Add(m, BladeOf(edge, 0.007f, P(Steel), 0.055f));
    // A knuckle bow from the guard to the pommel.
    Add(m, Loft({{{0, -0.05f, 0.045f}, 0.005f, 0.005f},
                 {{0, -0.06f, -0.02f}, 0.005f, 0.005f},
                 {{0, -0.03f, -0.09f}, 0.005f, 0.005f}},
                P(Brass), {.Sides = 6}));
    return m;
}

Mesh Broadsword() {
    Mesh m = Hilt(0.09f, DarkSteel);
    Add(m, BladeOf({{0, -0.028f}, {0.78f, -0.022f}, {0.86f, 0.0f}, {0.78f, 0.022f}, {0, 0.028f}}, 0.01f,
                   P(Steel), 0.055f));
    // A basket over the hand.
    Add(m,
        Lathe({{0.0f, 0.06f}, {0.045f, 0.055f}, {0.06f, 0.02f}, {0.062f, -0.01f}, {0.058f, -0.015f}},
              P(DarkSteel), 12),
        At({0, 0, 0.05f}, {-90, 0, 0}));
    return m;
}

Mesh RazorBlade() {
    Mesh m = BladeOf({{0, -0.012f}, {0.11f, -0.016f}, {0.125f, -0.005f}, {0.12f, 0.012f}, {0, 0.01f}}, 0.006f,
                     P(Steel), 0.05f);
    Add(m, BladeOf({{-0.12f, -0.01f}, {0.01f, -0.012f}, {0.02f, 0.0f}, {0.01f, 0.012f}, {-0.12f, 0.01f}},
                   0.014f, P(0x1e1a18), 0.0f));
    Add(m, Ball({0, 0, 0.05f}, vec3(0.008f), P(Brass), 3, 6));
    return m;
}

Mesh DaggerBlade() {
    Mesh m = Hilt(0.035f, DarkSteel);
    Add(m, BladeOf({{0, -0.018f}, {0.2f, -0.008f}, {0.24f, 0.0f}, {0.2f, 0.008f}, {0, 0.018f}}, 0.008f,
                   P(Steel), 0.05f));
    return m;
}

Mesh Buckler() {
    // Its face looks along +y; the strap grip turns that forward.
    Mesh m = Lathe({{0.0f, 0.0f},
                    {0.17f, 0.0f},
                    {0.185f, 0.015f},
                    {0.17f, 0.03f},
                    {0.1f, 0.045f},
                    {0.05f, 0.05f},
                    {0.045f, 0.075f},
                    {0.0f, 0.085f}},
                   P(DarkSteel), 20);
    Add(m, Lathe({{0.172f, 0.028f}, {0.186f, 0.016f}, {0.19f, 0.024f}, {0.174f, 0.036f}}, P(Brass), 20));
    for (int i = 0; i < 8; ++i) {
        float a = glm::radians(45.0f * float(i));
        // The face at radius 0.14 is about 0.036 high, so a stud of radius 0.009 centred at 0.034
        // is sunk by roughly half and doesn't float off the metal.
        Add(m, Ball({std::sin(a) * 0.14f, 0.034f, std::cos(a) * 0.14f}, vec3(0.009f), P(Brass), 3, 6));
    }
    return m;
}

std::shared_ptr<const Engine::Scene::Material> Tier(const char* name, glm::vec3 tint, float smooth,
                                                    float metal) {
    auto m = std::make_shared<Engine::Scene::Material>();
    m->Name = name;
    m->BaseColor = glm::vec4(tint, 1);
    m->Smoothness = smooth;
    m->Metallic = metal;
    return m;
}

} // namespace

// Each key here needs its own branch in WeaponModel, which compares the strings separately; a key
// added only here would get a null model.
const std::vector<std::string>& WeaponKeys() {
    static const std::vector<std::string> keys{"revolver", "carbine", "sabre",  "broadsword",
                                               "razor",    "dagger",  "buckler"};
    return keys;
}

std::shared_ptr<const HeldProp> WeaponModel(std::string_view key) {
    static std::mutex lock;
    // The transparent std::less<> lets find take the string_view as it is, without building a
    // std::string for each lookup.
    static std::map<std::string, std::shared_ptr<const HeldProp>, std::less<>> made;
    // Held for the whole call, so two threads asking for a new weapon can't both build it or touch
    // the map at once.
    std::scoped_lock guard(lock);
    if (auto it = made.find(key); it != made.end()) {
        return it->second;
    }
    auto prop = std::make_shared<HeldProp>();
    prop->Socket = RightHandSocket;
    prop->Name = "Weapon";
    Mesh mesh;
    if (key == "revolver") {
        mesh = Revolver();
        prop->Name = "Gun";
        prop->Markers = {{"Muzzle", {0, 0.048f, 0.28f}}};
    } else if (key == "carbine") {
        mesh = Carbine();
        prop->Name = "Gun";
        prop->Markers = {{"Muzzle", {0, 0.05f, 0.66f}}};
    } else if (key == "sabre") {
        mesh = Sabre();
    } else if (key == "broadsword") {
        mesh = Broadsword();
    } else if (key == "razor") {
        mesh = RazorBlade();
    } else if (key == "dagger") {
        mesh = DaggerBlade();
    } else if (key == "buckler") {
        mesh = Buckler();
        prop->Socket = LeftHandSocket;
        prop->Name = "Shield";
    } else {
        // Leaves before the insert, so unknown keys never fill the map.
        return nullptr;
    }
    mesh.Name = std::string(key);
    mesh.Uvs.clear();
    mesh.RecalculateBounds();
    prop->Shape = std::make_shared<const Mesh>(std::move(mesh));
    made.emplace(std::string(key), prop);
    return prop;
}

// The key is ignored: every weapon gets the same three materials, built once on the first call.
const std::vector<std::shared_ptr<const Engine::Scene::Material>>& WeaponTiers(std::string_view) {
    static const std::vector<std::shared_ptr<const Engine::Scene::Material>> tiers{
        FigureMaterial(), Tier("Blued", {0.72f, 0.8f, 0.95f}, 0.55f, 0.6f),
        Tier("Gilded", {1.0f, 0.86f, 0.58f}, 0.65f, 0.8f)};
    return tiers;
}

} // namespace Taluma::Art::Models
