// The fight's effect catalogue: every key the game asks for resolves to an effect that shows, a
// sheet of all of them at their peak, and each as seen from the fight camera.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "art/effects/fx_catalogue.h"
#include "core/rules/combat/campaign.h"
#include "core/rules/combat/reference_hero.h"
#include "core/rules/combat/skill_def.h"
#include "engine/audio/mixer.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/primitives.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/space.h"
#include "game/arena/arena_layout.h"
#include "game/avatar/hero_view.h"
#include "game/combat/effects_player.h"
#include "game/combat/skill_look.h"
#include "tests/engine/render/headless_fixture.h"
#include "tests/game/combat/fight_fixture.h"

using namespace Taluma::Engine::Scene;
using namespace Taluma::Game::Combat;
using Taluma::Core::Text;
namespace Combat = Taluma::Core::Combat;

namespace {

// Every effect key the combat scene asks for.
const std::vector<std::string> Requested = {
    "aura_epic",   "aura_legendary", "blood",       "blunt",         "blunt_heavy", "bolt_acid",
    "bolt_mist",   "bolt_occult",    "burn",        "burst_acid",    "cast_acid",   "cast_mist",
    "cast_occult", "cast_support",   "claw",        "crumble",       "curse",       "danger_zone",
    "death_soul",  "dodge_perfect",  "drain",       "dust",          "dust_dash",   "dust_slam",
    "enrage",      "explosion_fire", "flame_jet",   "frost",         "grenade",     "guard",
    "guard_break", "gunsmoke",       "heal",        "hit_acid",      "hit_blade",   "hit_bullet",
    "hit_crit",    "hit_curse",      "hit_fire",    "hit_frost",     "hit_occult",  "hit_shock",
    "interrupt",   "knife",          "lament",      "muzzle",        "muzzle_big",  "muzzle_occult",
    "oil",         "overheat",       "parry_spark", "potion_health", "potion_zeal", "raise",
    "repair",      "seal_burst",     "seal_circle", "seal_shatter",  "shadow_step", "shells",
    "shield",      "slash",          "slash_heavy", "smoke_bomb",    "splash",      "steam_burst",
    "stun",        "summon",         "swell",       "ult_charge",    "victory",     "warning",
    "wound_burst"};

// Effects that are shown in flight. The first sheet pushes them along by hand and the fight camera
// test sends them through Missile; both give them a peak of their own, whether or not they loop.
const std::set<std::string> Projectiles = {"bolt_acid", "bolt_mist", "bolt_occult", "grenade", "knife"};
// Flashes that are over within a tenth of a second peak earlier than the rest.
const std::set<std::string> Quick = {"muzzle",      "muzzle_big", "muzzle_occult", "hit_shock",
                                     "parry_spark", "hit_bullet", "hit_blade"};
// Smoke and dust swell for a while before they are at their fullest.
const std::set<std::string> Slow = {"gunsmoke",   "dust",    "dust_dash", "steam_burst",
                                    "smoke_bomb", "crumble", "shells"};

// One looping particle system anywhere in the model is enough. A model without particle systems
// does not count as looping.
bool Loops(const Node& model) {
    auto systems = model.GetInChildren<ParticleSystem>(true);
    return std::any_of(systems.begin(), systems.end(), [](auto* ps) { return ps->Main.Looping; });
}

} // namespace

TEST(EffectsCatalogue, EveryRequestedKeyResolvesAndShows) {
    World templates;
    CombatFx fx = Taluma::Art::Effects::BuildCatalogue(templates);
    EXPECT_EQ(Requested.size(), 73u);
    // The vectors are compared element by element, so the order counts too: a new effect has to be
    // entered in Requested at the same position as in the catalogue.
    EXPECT_EQ(Taluma::Art::Effects::EffectKeys(), Requested);
    ASSERT_NE(fx.TracerMaterial, nullptr);

    World world;
    FxPlayer player(world, &fx);
    for (const std::string& key : Requested) {
        // The key is checked before it is spawned, so a missing effect is reported by name and not
        // as an empty handle.
        ASSERT_TRUE(player.Has(key)) << key;
        FxHandle h = player.Spawn(key, {0, 0, 0});
        ASSERT_TRUE(h) << key;
        world.Step(0.1f);
        size_t particles = 0;
        // The particles of all the systems in the effect are added up, so a single system may
        // still be empty after 0.1 s as long as another one shows something.
        for (auto* ps : h.Get()->GetInChildren<ParticleSystem>()) {
            particles += ps->ParticleCount();
        }
        EXPECT_GT(particles, 0u) << key << " shows nothing at its start";
        player.Stop(h, 0);
    }

    // Every key a skill look or an enemy hit can name is in the catalogue.
    std::vector<const Combat::SkillDef*> skills = Combat::SkillDB::All();
    // A null skill stands for the basic attack, which has a look of its own, so it is checked
    // along with the listed skills.
    skills.push_back(nullptr);
    for (const Combat::SkillDef* s : skills) {
        const SkillLook& l = SkillLook::Of(s);
        for (const Text& key : {l.Muzzle, l.Impact, l.Area, l.Arc, l.Cut, l.SelfFx}) {
            // A null key means that the look has no effect in that slot, which is allowed. Only a
            // key that is set has to be found.
            EXPECT_TRUE(key.IsNull() || player.Has(key)) << (s ? s->Id : "basic") << ": " << key.str();
        }
    }
    for (int t = 0; t < Combat::DamageTypeCount; ++t) {
        // The two low bits run through the four combinations of the two flags: 0 sets neither, 1
        // the first, 2 the second and 3 both.
        for (int bits = 0; bits < 4; ++bits) {
            Text key = SkillLook::EnemyImpact(Combat::DamageType(t), bits & 1, bits & 2).first;
            EXPECT_TRUE(player.Has(key)) << key.str();
        }
    }
}

TEST(EffectsCatalogue, EverySoundTheFightNamesIsBakedAndPlays) {
    World templates;
    CombatFx fx = Taluma::Art::Effects::BuildCatalogue(templates);
    auto sounds = Taluma::Art::Audio::SoundCatalogue::Load(Taluma::Art::Audio::SoundFolder(TALUMA_AUDIO_DIR));
    // Checked before the keys, so that trouble in loading the sounds is seen as such and not just
    // as a row of missing keys below.
    EXPECT_TRUE(sounds.Problems().empty());
    Taluma::Art::Effects::AddSounds(fx, sounds);
    const char* requested[] = {
        "bite",     "blade_crit",  "blade_hit",    "blunt",         "blunt_heavy", "bullet_hit",
        "burst",    "cast_charge", "cast_release", "click",         "death",       "defeat",
        "deny",     "dodge",       "enrage",       "explosion",     "fire_hit",    "frost_hit",
        "guard",    "guard_break", "gunshot",      "gunshot_heavy", "heal",        "heavy_windup",
        "hit_crit", "interrupt",   "knife_hit",    "knife_throw",   "occult_hit",  "occult_shot",
        "page",     "parry",       "potion",       "ready",         "reload",      "reload_done",
        "shield",   "smoke_bomb",  "stun",         "submerge",      "summon",      "surface",
        "swell",    "swing",       "swing_heavy",  "throw",         "ult",         "victory",
        "warning",  "wave",        "wound"};
    EXPECT_EQ(std::size(requested), 51u);
    for (const char* key : requested) {
        const CombatFx::Sound* s = fx.GetSound(key);
        // This has to be an ASSERT, as the next line reads through the pointer. An entry can also
        // exist without a single take, which is why Takes is checked separately.
        ASSERT_NE(s, nullptr) << key;
        EXPECT_FALSE(s->Takes.empty()) << key;
    }
    std::vector<const Combat::SkillDef*> skills = Combat::SkillDB::All();
    skills.push_back(nullptr);
    for (const Combat::SkillDef* skill : skills) {
        const SkillLook& l = SkillLook::Of(skill);
        for (const Text& key :
             {l.ShotSound, l.HitSound, l.AreaSound, l.StartSound, l.SwingSound, l.CutSound, l.SelfSound}) {
            EXPECT_TRUE(key.IsNull() || fx.GetSound(key)) << key.str();
        }
    }

    // Played through the sound-effects pool: a voice starts.
    Taluma::Engine::Audio::Mixer mixer;
    // The clock stands still at 10. The lambda refers to this variable, so it has to be declared
    // before sfx and live longer.
    double now = 10;
    Taluma::Game::Audio::Sfx sfx(
        mixer, [&] { return now; }, 7);
    // The sound goes from the player through this adapter to sfx, and from there to the mixer.
    // Each is built on the one before it, so the order of the declarations matters.
    SfxSound through(sfx);
    FxPlayer player(templates, &fx, nullptr, &through);
    player.Play("gunshot");
    EXPECT_TRUE(sfx.VoiceAt(0).Valid());
}

class EffectsSheet : public Taluma::Engine::Testing::GpuTest {};

// All effects at their peak, in catalogue order, nine to a row, seen from a little above.
TEST_F(EffectsSheet, AllEffectsAtTheirPeak) {
    World templates;
    CombatFx fx = Taluma::Art::Effects::BuildCatalogue(templates);
    World world;
    world.Environment.AmbientSky = {0.3f, 0.32f, 0.4f};
    world.Environment.AmbientGround = {0.1f, 0.09f, 0.08f};
    world.Environment.Post.BloomIntensity = 0.8f;

    const int columns = 9;
    const float cell = 2.2f;
    // Rounded up, so that a row that is only partly filled is counted: 73 effects in nine columns
    // give (73 + 8) / 9 = 9 rows, where plain division would give 8.
    const int rows = int((Requested.size() + columns - 1) / columns);
    auto wet = std::make_shared<Material>();
    wet->BaseColor = {0.09f, 0.08f, 0.075f, 1};
    wet->Smoothness = 0.85f;
    Node& moon = world.Create("Moon");
    moon.SetLocalRotation(Euler(50, 30, 0));
    auto& light = moon.Add<Light>();
    light.Type = LightType::Directional;
    light.Color = {0.7f, 0.78f, 0.95f};
    light.Intensity = 0.6f;

    // The node stays empty until the effect is started, which is how the loop below knows what is
    // still waiting. It is a handle, looked up again on each tick, and not a bare pointer.
    struct Cell {
        std::string key;
        glm::vec3 at;
        float peak;
        NodeHandle node;
    };
    std::vector<Cell> cells;
    for (size_t i = 0; i < Requested.size(); ++i) {
        int c = int(i) % columns, r = int(i) / columns;
        // The columns are centred on x = 0, from -8.8 to 8.8, and the rows are counted from the
        // top: with nine rows the first lies at 17.6 and the last at 0.
        glm::vec3 at{(float(c) - (columns - 1) * 0.5f) * cell, float(rows - 1 - r) * cell, 0};
        Node& tile = world.Create("Tile");
        tile.SetLocal(at + glm::vec3(0, -0.03f, 0), glm::quat(1, 0, 0, 0),
                      {cell * 0.92f, 0.05f, cell * 0.92f});
        auto& mr = tile.Add<MeshRenderer>();
        mr.Mesh = Primitives::Box();
        mr.Material = wet;
        const Node* model = fx.GetVfx(Requested[i])->Model;
        // The first match wins, so a projectile gets 0.4 even if its model loops. The peak is the
        // age in seconds at which the effect is pictured.
        float peak = Projectiles.count(Requested[i]) ? 0.4f
                     : Loops(*model)                 ? 1.0f
                     : Quick.count(Requested[i])     ? 0.05f
                                                     : 0.12f;
        cells.push_back({Requested[i], at, peak, {}});
    }

    const float end = 1.0f, dt = 1 / 60.0f;
    for (float t = 0; t < end; t += dt) {
        for (Cell& c : cells) {
            // The effects start at different times so that they all reach their peak together at
            // the end. One with a peak of 0.12 starts at about 0.88 and a looping one at 0. The
            // small margin absorbs the rounding error that builds up in t.
            if (!c.node && t >= end - c.peak - 1e-4f) {
                Node& n = world.Instantiate(*fx.GetVfx(c.key)->Model);
                // The copy is made straight from the model, without an FxPlayer, so it has to be
                // switched on, placed and played by hand.
                n.SetActive(true);
                // Blows travel along +z; turned a little so their direction reads on the sheet.
                n.SetPositionAndRotation(c.at + glm::vec3(0, 0.5f, 0), Euler(0, 60, 0));
                if (Projectiles.count(c.key)) {
                    // It starts one unit left of the cell's middle. At 3.2 units a second for 0.4
                    // s it covers 1.28, so it is pictured about 0.28 to the right of the middle.
                    n.SetPositionAndRotation(c.at + glm::vec3(-1.0f, 0.7f, 0), Euler(0, 90, 0));
                }
                for (auto* ps : n.GetInChildren<ParticleSystem>()) {
                    ps->Play(false);
                }
                c.node = n.Handle();
            }
            if (Node* n = c.node.Get(); n && Projectiles.count(c.key)) {
                n->SetPosition(n->Position() + glm::vec3(3.2f * dt, 0, 0));
            }
        }
        world.Step(dt);
    }

    Node& eye = world.Create("Camera");
    auto& cam = eye.Add<Camera>();
    cam.FieldOfView = 30;
    cam.Far = 200;
    cam.Background = {0.078f, 0.067f, 0.063f, 1};
    float width = columns * cell, height = rows * cell;
    const int pixelsWide = 1920, pixelsHigh = 1920 * rows / columns;
    float half = std::tan(glm::radians(cam.FieldOfView * 0.5f));
    // The distances needed to fit the height and the width are worked out separately and the
    // larger one is used, with a tenth added as a margin. For nine rows both are 9.9 / tan(15°),
    // about 37, which gives a distance of about 40.6, well within the far plane.
    float distance = 1.1f * std::max(height * 0.5f / half, width * 0.5f / (half * pixelsWide / pixelsHigh));
    glm::quat look = Euler(18, 0, 0);
    glm::vec3 centre{0, height * 0.5f - cell * 0.1f, 0};
    // The eye is moved back from the centre along its own line of sight, so the centre of the
    // sheet stays in the middle of the picture whatever the tilt.
    eye.SetPositionAndRotation(centre - look * Forward * distance, look);
    cam.Target = std::make_shared<RenderTexture>(pixelsWide, pixelsHigh);

    SceneRenderer renderer;
    renderer.Render(world, cam);
    std::filesystem::path dir = TALUMA_CAPTURE_DIR;
    std::filesystem::create_directories(dir);
    auto picture = cam.Target->ReadPixels();
    picture.SavePng(dir / "sheet.png");

    // Each cell shows something brighter than its ground.
    float aspect = float(picture.Width()) / float(picture.Height());
    for (const Cell& c : cells) {
        glm::vec3 v = cam.WorldToViewport(c.at + glm::vec3(0, 0.6f, 0), aspect);
        int bright = 0;
        // This takes 21 by 21 samples, four pixels apart. A cell is roughly 190 pixels wide, so 40
        // pixels to either side stay clear of the neighbouring effects; widening the window much
        // could count their light.
        for (int dy = -40; dy <= 40; dy += 4) {
            for (int dx = -40; dx <= 40; dx += 4) {
                int x = std::clamp(int(v.x * float(picture.Width())) + dx, 0, picture.Width() - 1);
                // The viewport's y runs upwards while the rows of the picture run downwards, hence
                // 1 - v.y.
                int y = std::clamp(int((1 - v.y) * float(picture.Height())) + dy, 0, picture.Height() - 1);
                auto p = picture.At(x, y);
                // The brightest channel decides, so a pure red or blue effect counts as much as a
                // white one.
                bright += std::max({p.R, p.G, p.B}) > 60;
            }
        }
        EXPECT_GT(bright, 3) << c.key;
    }
}

namespace {

// Where the game plays an effect: on the foe (its chest, its feet, over it), on the hero (its feet,
// its gun, its muzzle), or flying between them.
enum class Place { FoeChest, FoeFeet, OverFoe, FromFoe, HeroFeet, HeroChest, Gun, Muzzle, Flight };

// Projectiles are sorted out first, then the table is asked. A key in neither, such as hit_fire or
// slash, falls back to the foe's chest, so a new effect that belongs elsewhere needs an entry
// here.
Place PlaceOf(const std::string& key) {
    static const std::map<std::string, Place> places = {
        {"aura_epic", Place::HeroFeet},     {"aura_legendary", Place::HeroFeet},
        {"danger_zone", Place::HeroFeet},   {"dodge_perfect", Place::HeroFeet},
        {"dust_dash", Place::HeroFeet},     {"heal", Place::HeroFeet},
        {"shield", Place::HeroFeet},        {"potion_health", Place::HeroFeet},
        {"potion_zeal", Place::HeroFeet},   {"ult_charge", Place::HeroFeet},
        {"victory", Place::HeroFeet},       {"shadow_step", Place::HeroFeet},
        {"drain", Place::HeroChest},        {"shells", Place::Gun},
        {"gunsmoke", Place::Muzzle},        {"muzzle", Place::Muzzle},
        {"muzzle_occult", Place::Muzzle},   {"muzzle_big", Place::FromFoe},
        {"flame_jet", Place::FromFoe},      {"warning", Place::OverFoe},
        {"burn", Place::FoeFeet},           {"frost", Place::FoeFeet},
        {"curse", Place::OverFoe},          {"oil", Place::FoeFeet},
        {"guard", Place::FoeFeet},          {"seal_circle", Place::FoeFeet},
        {"swell", Place::FoeFeet},          {"overheat", Place::FoeFeet},
        {"repair", Place::FoeFeet},         {"enrage", Place::FoeFeet},
        {"summon", Place::FoeFeet},         {"raise", Place::FoeFeet},
        {"dust", Place::FoeFeet},           {"splash", Place::FoeFeet},
        {"crumble", Place::FoeFeet},        {"burst_acid", Place::FoeFeet},
        {"seal_burst", Place::FoeFeet},     {"seal_shatter", Place::FoeFeet},
        {"death_soul", Place::FoeFeet},     {"dust_slam", Place::FoeFeet},
        {"cast_acid", Place::FoeFeet},      {"cast_mist", Place::FoeFeet},
        {"cast_occult", Place::FoeFeet},    {"cast_support", Place::FoeFeet},
        {"steam_burst", Place::FoeFeet},    {"stun", Place::OverFoe},
        {"lament", Place::FoeChest},        {"smoke_bomb", Place::FoeFeet},
        {"explosion_fire", Place::FoeFeet},
    };
    if (Projectiles.count(key)) {
        return Place::Flight;
    }
    auto it = places.find(key);
    return it == places.end() ? Place::FoeChest : it->second;
}

class EffectsInTheArena : public Taluma::Testing::FightTest {
protected:
    void SetUp() override {
        // The window is made first, so that it is already there for whatever the fight fixture
        // sets up.
        Taluma::Engine::Testing::HeadlessWindow();
        Taluma::Testing::FightTest::SetUp();
    }
};

} // namespace

// Each effect as the player sees it: from the fight camera, in a plain stage's arena, on the foe or
// the hero where the game plays it, at its peak. Small shots, nine to a row, in catalogue order.
TEST_F(EffectsInTheArena, EachEffectFromTheFightCamera) {
    constexpr int W = 270, H = 480, Columns = 9;
    Combat::CombatSetup setup;
    setup.Stage = Combat::Campaign::Stage(7);
    setup.Hero =
        Combat::HeroBuilder::Reference(setup.Stage.PlayerLevel, Taluma::Core::Items::WeaponPath::Firearm);
    // The arena is built separately from the stage handed to the simulation above, so a change to
    // one of them does not carry over to the other.
    Scene->Build("1-7");
    Scene->MainCamera().Far = 80;
    auto& p = P();
    p.SetManual(true);
    p.Speed = 1;
    p.Begin(setup, true);
    // The fixed seed gives the same fight on each run, so the foes and the hero stand the same way
    // in the pictures.
    Combat::CombatSim sim(setup, 91u);
    std::vector<Combat::CombatEvent> events;
    // Into the fight: the walk-in is over and the foes stand on their slots.
    while (sim.Tick < 40 && sim.Outcome == Combat::CombatOutcome::Running) {
        sim.Step();
        // The events and the frame belong to the tick just stepped, so both are taken and applied
        // before the next Step.
        sim.TakeEvents(events);
        const Combat::HeroFrame* frame = sim.TakeFrame();
        p.Apply(sim.Tick, &events, frame);
        Scene->Frame(0.1f);
    }
    FxPlayer& fx = *p.Effects();
    // Effects left over from the fight would otherwise show up in the first pictures.
    fx.Clear();
    const glm::vec3 foe = Taluma::Game::Arena::ArenaLayout::EnemySlots[0];
    const glm::vec3 foeChest = foe + glm::vec3(0, 1.1f, 0);
    const glm::vec3 hero = Taluma::Game::Arena::ArenaLayout::Hero;
    const glm::vec3 heroChest = hero + glm::vec3(0, 1.2f, 0);
    auto* view = p.Hero();
    ASSERT_NE(view, nullptr);

    SceneRenderer renderer;
    const int rows = int((Requested.size() + Columns - 1) / Columns);
    Taluma::Engine::Render::Image sheet(W * Columns, H * rows);
    Camera& cam = Scene->MainCamera();
    cam.Target = std::make_shared<RenderTexture>(W, H);
    for (size_t i = 0; i < Requested.size(); ++i) {
        const std::string& key = Requested[i];
        // Has is asked first because GetVfx is read through straight away. An unknown key becomes
        // a null model, and the ASSERT below then names it.
        const Node* model = fx.Has(key) ? Art.Fx.GetVfx(key)->Model : nullptr;
        ASSERT_NE(model, nullptr) << key;
        // As on the other sheet the first match wins. The 0.45 for projectiles is half of the 0.9
        // handed to Missile below. Smoke and dust get 0.35 here.
        float peak = Projectiles.count(key) ? 0.45f
                     : Loops(*model)        ? 1.0f
                     : Quick.count(key)     ? 0.05f
                     : Slow.count(key)      ? 0.35f
                                            : 0.12f;
        glm::quat towardsFoe = LookRotation(foe - hero, Up);
        switch (PlaceOf(key)) {
        case Place::FoeChest:
            fx.Spawn(key, foeChest, towardsFoe);
            break;
        case Place::FoeFeet:
            fx.Spawn(key, foe);
            break;
        case Place::OverFoe:
            fx.Spawn(key, foe + glm::vec3(0, 2.2f, 0));
            break;
        case Place::FromFoe:
            // Turned the other way from towardsFoe, so that what the foe fires points at the hero.
            fx.Spawn(key, foeChest, LookRotation(hero - foe, Up));
            break;
        case Place::HeroFeet:
            fx.Spawn(key, hero);
            break;
        case Place::HeroChest:
            fx.Spawn(key, heroChest);
            break;
        case Place::Gun:
            // The hero may have no gun node; the effect is then played at chest height.
            fx.Spawn(key, view->Gun() ? view->Gun()->Position() : heroChest);
            break;
        case Place::Muzzle:
            fx.Spawn(key, view->Muzzle(), towardsFoe);
            break;
        case Place::Flight:
            // The target is a callback that refers to foeChest, which therefore has to outlive the
            // missile.
            fx.Missile(
                key, heroChest, [&] { return foeChest; }, 0.9f, nullptr);
            break;
        }
        for (float t = 0; t < peak; t += 1 / 60.0f) {
            // The player and the world are advanced by the same step, so flights and particles
            // keep in time. The loop rounds up to whole steps: a peak of 0.12 takes eight.
            fx.Tick(1 / 60.0f);
            World.Step(1 / 60.0f);
        }
        renderer.Render(World, cam);
        auto shot = cam.Target->ReadPixels();
        int cx = int(i) % Columns, cy = int(i) / Columns;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                // The render target is exactly one cell in size, so the pixels are copied without
                // scaling. Effect 10, for example, goes to column 1 of row 1, starting at pixel
                // 270, 480.
                sheet.Set(cx * W + x, cy * H + y, shot.At(x, y));
            }
        }
        // Each effect is removed before the next one is spawned, so a picture shows one effect
        // only. This also makes the final live count zero.
        fx.Clear();
    }
    std::filesystem::path dir = TALUMA_CAPTURE_DIR;
    std::filesystem::create_directories(dir);
    sheet.SavePng(dir / "fight_camera.png");
    EXPECT_EQ(fx.LiveCount(), 0u);
}
