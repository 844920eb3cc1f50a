// The sample fight, its fake combat step, the answers to presses and the showcase frame.
#include "game/dev/hud_demo_driver.h"

#include <algorithm>
#include <cmath>

#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "engine/scene/camera.h"

namespace Taluma::Game::Dev {

namespace Loc = Core::Texts::Loc;

using Hud::FloatKind;
using Hud::HudEnemy;
using Hud::IntentKind;
using Hud::StatusKind;

// Plays a fight by changing one HudState in place; the HUD holds the same shared pointer, so
// nothing has to be copied to it. Step moves the timers, shots, intents and hurts, while the HUD's
// press events call UseSkill, UseUltimate, Dodge and Drink, which check their own conditions and
// ignore a press that fails them. Damage to enemies goes through Hit and damage to the hero
// through Hurt. Random values come from one seeded generator, so the order of the draws is part of
// the result. Setup must fill the state before the HUD gets it.
HudDemoDriver::HudDemoDriver(Hud::CombatHud& hud, uint64_t seed) : _hud(hud), _rng(seed, 103) {
    Setup();
    _hud.State = _s;
    _subs.push_back(_hud.SkillPressed.Subscribe([this](int slot) { UseSkill(slot); }));
    _subs.push_back(_hud.UltimatePressed.Subscribe([this] { UseUltimate(); }));
    _subs.push_back(_hud.DodgePressed.Subscribe([this] { Dodge(); }));
    _subs.push_back(_hud.PotionPressed.Subscribe([this](int slot) { Drink(slot); }));
    _subs.push_back(_hud.AutoToggled.Subscribe([this] { _s->Auto = !_s->Auto; }));
}

// Fills a skill slot and makes it ready at once. The slot indexes Skills unchecked, so it must be
// 0 to 3; UseSkill later reads Cost and CooldownMax from here.
void HudDemoDriver::Skill(int slot, const char* icon, int cost, float cooldown) {
    Hud::HudSkill& k = _s->Skills[static_cast<size_t>(slot)];
    k.Icon = icon;
    k.CooldownMax = cooldown;
    k.Cost = cost;
    k.Cooldown = 0;
}

// Can run again, as Showcase does: the enemy list is cleared and rebuilt, while values not
// assigned here, such as Auto, Danger and the driver's own timers, keep what they had.
void HudDemoDriver::Setup() {
    Hud::HudState& s = *_s;
    s.StageName = std::string(Loc::T("Mgliste Zaułki")) + "  1-7";
    s.Wave = 2;
    s.Waves = 3;
    s.BossWave = true;
    s.Elapsed = 34;
    s.Hp = 846;
    s.MaxHp = 1000;
    s.Zeal = 64;
    s.Ammo = 4;
    s.AmmoMax = 6;
    Skill(0, "skill_hex_shot", 20, 6);
    Skill(1, "skill_explosive_round", 35, 10);
    Skill(2, "skill_fan_the_hammer", 25, 8);
    Skill(3, "skill_smoke_grenade", 70, 14);
    s.Ultimate.Icon = "skill_dead_eye";
    s.Ultimate.Charge = 0.62f;
    s.PotionCounts = {3, 1};
    s.Enemies.clear();
    auto add = [&](int id, const std::string& name, IntentKind intent, float hp, float maxHp, float shield,
                   glm::vec2 at, bool targeted, bool elite) {
        HudEnemy e;
        e.Id = id;
        e.Name = name;
        e.Intent = intent;
        e.Hp = hp;
        e.MaxHp = maxHp;
        e.Shield = shield;
        // Plate and body share one sample point until UpdateAnchors gets separate points for them.
        e.Anchor = at;
        e.Body = at;
        e.Targeted = targeted;
        e.Elite = elite;
        s.Enemies.push_back(std::move(e));
    };
    // The order counts: EnemyPoints is asked by index, and Step gives heavy blows only to index 1,
    // the second enemy added here.
    add(1, std::string(Loc::T("Akolita Kultu")), IntentKind::Cast, 610, 900, 0, {0.373f, 0.665f}, false,
        false);
    add(2, std::string(Loc::T("Szczur z Kanałów")), IntentKind::Heavy, 1400, 1400, 350, {0.535f, 0.53f}, true,
        true);
    add(3, std::string(Loc::T("Akolita Kultu")), IntentKind::Attack, 420, 900, 0, {0.643f, 0.665f}, false,
        false);
    // Puts the rebuilt enemies back on their models when EnemyPoints is set; in the constructor it
    // is still empty and the sample points stay.
    UpdateAnchors();
}

void HudDemoDriver::UpdateAnchors() {
    if (!EnemyPoints) {
        return;
    }
    for (size_t i = 0; i < _s->Enemies.size(); ++i) {
        glm::vec2 anchor, body;
        // The two points are read only after a true answer, so the callback may leave them unset
        // when it returns false.
        if (EnemyPoints(static_cast<int>(i), anchor, body)) {
            _s->Enemies[i].Anchor = anchor;
            _s->Enemies[i].Body = body;
        }
    }
}

void HudDemoDriver::FollowBodies(std::vector<Engine::Scene::NodeHandle> bodies,
                                 const Engine::Scene::NodeHandle& camera, float aspect) {
    // The handles are kept by value and resolved at every call, so a node that goes away later
    // gives false instead of a stale pointer. The aspect is fixed here: after a change of the
    // screen's shape FollowBodies has to be called again.
    EnemyPoints = [bodies = std::move(bodies), camera, aspect](int i, glm::vec2& anchor, glm::vec2& body) {
        Engine::Scene::Node* eye = camera.Get();
        const auto* cam = eye ? eye->Get<Engine::Scene::Camera>() : nullptr;
        Engine::Scene::Node* model =
            i < static_cast<int>(bodies.size()) ? bodies[static_cast<size_t>(i)].Get() : nullptr;
        Engine::Scene::Node* plate = model ? model->FindDeep("PlateAnchor") : nullptr;
        if (!cam || !plate) {
            return false;
        }
        const glm::vec3 top = plate->Position();
        const glm::vec3 a = cam->WorldToViewport(top, aspect);
        // Viewport points are fractions of the screen, so the 10 canvas units are divided by the
        // canvas height: at a height of 2000 they would add 0.005.
        anchor = {a.x, a.y + 10 / Hud::CombatHud::CanvasHeight(aspect)};
        // The 55 % is taken in world space and only then projected, so perspective is respected:
        // with the model at height 0 and its plate at 2, the point projected lies at 1.1.
        const glm::vec3 b =
            cam->WorldToViewport(model->Position() + (top - model->Position()) * 0.55f, aspect);
        body = {b.x, b.y};
        return true;
    };
    UpdateAnchors();
}

// Takes the first enemy marked as targeted, else the first in the list, and null when the list is
// empty. The pointer goes into the Enemies vector, so it must not be kept across a Setup.
HudEnemy* HudDemoDriver::Target() {
    for (HudEnemy& e : _s->Enemies) {
        if (e.Targeted) {
            return &e;
        }
    }
    return _s->Enemies.empty() ? nullptr : &_s->Enemies.front();
}

// The shield takes damage first and the rest goes to health. Shield 350 and damage 100 leave
// shield 250 and a rest of 0; shield 50 and damage 120 leave no shield and take 70 health.
void HudDemoDriver::Hit(HudEnemy& enemy, int damage, bool critical) {
    float dmg = static_cast<float>(damage);
    const float absorbed = std::min(enemy.Shield, dmg);
    enemy.Shield -= absorbed;
    // Only whole points are taken off, so the rest stays a whole number for the text even if the
    // shield had a fraction.
    dmg -= std::floor(absorbed);
    enemy.Hp -= dmg;
    // A beaten enemy starts over at full health, which keeps the list and its indices unchanged.
    // Surplus damage is dropped and the shield is not refilled.
    if (enemy.Hp <= 0) {
        enemy.Hp = enemy.MaxHp;
    }
    const glm::vec2 at = enemy.Anchor + glm::vec2{0, -0.12f};
    // Nothing left means the shield took the whole blow, so a word is shown in place of a zero.
    if (dmg <= 0) {
        _hud.Float(at.x, at.y, std::string(Loc::T("Tarcza")), FloatKind::Resist);
    } else {
        _hud.Float(at.x, at.y, std::to_string(static_cast<int64_t>(dmg)),
                   critical ? FloatKind::Crit : FloatKind::Damage);
    }
}

void HudDemoDriver::Hurt(int damage) {
    Hud::HudState& s = *_s;
    // Health stops at 1, so the fake fight has no defeat: 50 health and a blow of 140 give 1.
    s.Hp = std::max(1.0f, s.Hp - static_cast<float>(damage));
    s.Zeal = std::min(s.ZealMax, s.Zeal + 4);
    _hud.Float(HeroAt.x + 0.08f, HeroAt.y + 0.04f, "-" + std::to_string(damage), FloatKind::Hurt);
}

void HudDemoDriver::Step(float dt) {
    Hud::HudState& s = *_s;
    s.Elapsed += dt;
    // Comes before the shots, so that their floating numbers start from this step's plate
    // positions.
    UpdateAnchors();
    // The presenter lowers the press and glow feedback by real time; so does the driver.
    for (Hud::HudSkill* k : {&s.Skills[0], &s.Skills[1], &s.Skills[2], &s.Skills[3], &s.Ultimate}) {
        k->Cooldown = std::max(0.0f, k->Cooldown - dt);
        // Pressed falls by 1 a second and Used by 3, so a Used of 1 is gone after a third of a
        // second.
        k->Pressed = std::max(0.0f, k->Pressed - dt);
        k->Used = std::max(0.0f, k->Used - 3 * dt);
    }
    s.DodgeCooldown = std::max(0.0f, s.DodgeCooldown - dt);
    s.PotionCooldown = std::max(0.0f, s.PotionCooldown - dt);

    // _reload is the driver's own countdown and may drop below zero; the HUD gets a clamped copy.
    // The shot timer rests meanwhile, so the first shot after a reload comes 0.6 s later.
    if (_reload > 0) {
        _reload -= dt;
        s.Reload = std::max(0.0f, _reload);
        s.ReloadMax = 1.5f;
        if (_reload <= 0) {
            _reload = 0;
            s.Ammo = s.AmmoMax;
        }
    } else {
        _nextShot -= dt;
        if (_nextShot <= 0) {
            _nextShot = 0.6f;
            if (HudEnemy* t = Target()) {
                const bool crit = _rng.Chance(0.15);
                const int roll = _rng.Range(90, 139);
                // Halves go to the even neighbour: a critical roll of 99 gives 148.5 and so 148,
                // one of 101 gives 151.5 and so 152.
                const int damage = static_cast<int>(Core::Num::RoundHalfEven(roll * (crit ? 1.5 : 1.0)));
                Hit(*t, damage, crit);
                s.Zeal = std::min(s.ZealMax, s.Zeal + 8);
                s.Ultimate.Charge = std::min(1.0f, s.Ultimate.Charge + 0.02f);
            }
            s.Ammo = std::max(0, s.Ammo - 1);
            if (s.Ammo == 0) {
                // The countdown and both HUD values are set together, so the reload shows in the
                // step that fired the last round.
                _reload = 1.5f;
                s.Reload = 1.5f;
                s.ReloadMax = 1.5f;
            }
        }
    }

    // Worked out afresh in every step: the window closes by itself once no heavy cast is far
    // enough along. Presses handled between steps see the last step's answer.
    s.DodgeWindow = false;
    // _intentTime has three entries, so enemies past the third would get no intents.
    const size_t n = std::min<size_t>(3, s.Enemies.size());
    for (size_t i = 0; i < n; ++i) {
        HudEnemy& e = s.Enemies[i];
        _intentTime[i] -= dt;
        if (_intentTime[i] <= 0) {
            const bool attack = _rng.Chance(0.5);
            if (attack) {
                e.Intent = IntentKind::Attack;
                e.CastName = "";
            } else if (i == 1) {
                e.Intent = IntentKind::Heavy;
                e.CastName = std::string(Loc::T("Rozszarpanie"));
            } else {
                e.Intent = IntentKind::Cast;
                e.CastName = std::string(Loc::T("Klątwa Mgły"));
            }
            e.Cast = 0;
            // The wait of at least 2.5 s outlasts the 2.4 s cast, so a cast chosen here lands
            // before the next choice unless a skill or dodge sets it back.
            _intentTime[i] = 2.5f + static_cast<float>(_rng.Value()) * 1.5f;
        }
        if (e.Intent == IntentKind::Heavy || e.Intent == IntentKind::Cast) {
            // Cast is the filled share of a 2.4 s bar and LandsIn the seconds left: at 0.75 that
            // is 0.6 s, the moment after which a heavy blow can be dodged.
            e.Cast = std::min(1.0f, e.Cast + dt / 2.4f);
            e.LandsIn = (1 - e.Cast) * 2.4f;
            if (e.Intent == IntentKind::Heavy && e.Cast > 0.75f) {
                s.DodgeWindow = true;
            }
            if (e.Cast >= 1) {
                Hurt(e.Intent == IntentKind::Heavy ? 140 : 90);
                // Falling back to Attack stops the bar until the next choice; otherwise the same
                // cast would start again at once.
                e.Intent = IntentKind::Attack;
                e.Cast = 0;
            }
        }
    }

    _nextHurt -= dt;
    if (_nextHurt <= 0) {
        _nextHurt = 1.2f + static_cast<float>(_rng.Value()) * 0.8f;
        const int damage = _rng.Range(20, 44);
        Hurt(damage);
    }
    // Runs last, so it decides on this step's cooldowns, zeal and dodge window.
    if (s.Auto) {
        AutoPlay();
    }
}

void HudDemoDriver::AutoPlay() {
    Hud::HudState& s = *_s;
    for (int i = 0; i < 4; ++i) {
        Hud::HudSkill& k = s.Skills[static_cast<size_t>(i)];
        // Keeps 15 zeal in reserve: a skill that costs 35 waits for 50. Lower slots come first,
        // and the break allows one skill a step.
        if (k.Cooldown <= 0 && s.Zeal >= static_cast<float>(k.Cost + 15)) {
            UseSkill(i);
            k.Used = 1;
            break;
        }
    }
    if (s.DodgeWindow && s.DodgeCooldown <= 0) {
        // Drawn per step, not per second: at 60 steps a second a window of 0.6 s gives about 36
        // tries, or roughly a 52 % chance to dodge.
        const bool dodge = _rng.Chance(0.02);
        if (dodge) {
            Dodge();
        }
    }
}

void HudDemoDriver::UseSkill(int slot) {
    if (slot < 0 || slot > 3) {
        return;
    }
    Hud::HudState& s = *_s;
    Hud::HudSkill& k = s.Skills[static_cast<size_t>(slot)];
    if (k.Cooldown > 0 || s.Zeal < static_cast<float>(k.Cost)) {
        return;
    }
    k.Cooldown = k.CooldownMax;
    s.Zeal -= static_cast<float>(k.Cost);
    if (HudEnemy* t = Target()) {
        // Drawn into locals one after the other, because the order in which call arguments are
        // evaluated is not fixed and would change the seeded sequence.
        const int damage = _rng.Range(300, 519);
        const bool crit = _rng.Chance(0.3);
        Hit(*t, damage, crit);
    }
    // The last slot sends the cast bars back to 0 but keeps the intents, so a cast starts over;
    // Dodge in its window ends heavy ones.
    if (slot == 3) {
        for (HudEnemy& e : s.Enemies) {
            e.Cast = 0;
        }
    }
}

void HudDemoDriver::UseUltimate() {
    Hud::HudState& s = *_s;
    if (s.Ultimate.Charge < 1) {
        return;
    }
    s.Ultimate.Charge = 0;
    // Every enemy gets its own roll, shown as critical. The charge is already spent, and only the
    // shots in Step build it up again, by 0.02 each.
    for (HudEnemy& e : s.Enemies) {
        const int damage = _rng.Range(900, 1299);
        Hit(e, damage, true);
    }
}

void HudDemoDriver::Dodge() {
    Hud::HudState& s = *_s;
    if (s.DodgeCooldown > 0) {
        return;
    }
    // The cooldown starts for a mistimed dodge too; only one inside the window stops heavy blows
    // and earns 15 zeal.
    s.DodgeCooldown = s.DodgeCooldownMax;
    if (s.DodgeWindow) {
        for (HudEnemy& e : s.Enemies) {
            if (e.Intent == IntentKind::Heavy) {
                e.Cast = 0;
                e.Intent = IntentKind::Attack;
            }
        }
        _hud.Float(HeroAt.x, HeroAt.y + 0.08f, std::string(Loc::T("Unik!")), FloatKind::Notice);
        s.Zeal = std::min(s.ZealMax, s.Zeal + 15);
    } else {
        _hud.Float(HeroAt.x, HeroAt.y + 0.08f, std::string(Loc::T("Unik")), FloatKind::Resist);
    }
}

void HudDemoDriver::Drink(int slot) {
    Hud::HudState& s = *_s;
    // The slot is tested before it is used as an index. Both potions share one cooldown, and an
    // empty slot does not start it.
    if (slot < 0 || slot > 1 || s.PotionCooldown > 0 || s.PotionCounts[static_cast<size_t>(slot)] == 0) {
        return;
    }
    s.PotionCounts[static_cast<size_t>(slot)] -= 1;
    s.PotionCooldown = s.PotionCooldownMax;
    if (slot == 0) {
        // Healing is capped: 846 health becomes 1000, not 1096.
        s.Hp = std::min(s.MaxHp, s.Hp + 250);
        _hud.Float(HeroAt.x - 0.06f, HeroAt.y + 0.06f, "+250", FloatKind::Heal);
    } else {
        s.Zeal = s.ZealMax;
    }
}

// Builds a still picture: the values are set by hand and hold until the next Step, which would
// move the timers and, with Auto on, use skills.
void HudDemoDriver::Showcase() {
    _hud.ClearFloats();
    Setup();
    Hud::HudState& s = *_s;
    s.Skills[1].Cooldown = 6.4f;
    // Below the 70 that the last skill costs, so one slot shows a skill the hero cannot pay for.
    s.Zeal = 64;
    s.Skills[0].Pressed = 0.9f;
    HudEnemy& e0 = s.Enemies[0];
    e0.CastName = std::string(Loc::T("Klątwa Mgły"));
    e0.Cast = 0.45f;
    e0.LandsIn = 1.6f;
    e0.Statuses = {StatusKind::Burn, StatusKind::Bleed};
    HudEnemy& e1 = s.Enemies[1];
    e1.CastName = std::string(Loc::T("Rozszarpanie"));
    // Past the 0.75 at which Step opens the dodge window, in keeping with the DodgeWindow set
    // below.
    e1.Cast = 0.82f;
    e1.LandsIn = 0.5f;
    e1.Statuses = {StatusKind::Acid};
    HudEnemy& e2 = s.Enemies[2];
    e2.Statuses = {StatusKind::Frost, StatusKind::Shock};
    s.DodgeWindow = true;
    s.Danger = 0.95f;
    s.HeroStatuses = {StatusKind::Curse};
    s.ParSeconds = 45;
    s.CanSpeedUp = true;
    s.Shield = 90;
    s.Auto = true;
    _hud.State = _s;
    // The anchors are read after Setup, so these numbers also follow the models when EnemyPoints
    // is set.
    _hud.Float(e2.Anchor.x + 0.02f, e2.Anchor.y - 0.14f, "1850", FloatKind::Crit);
    _hud.Float(e0.Anchor.x - 0.02f, e0.Anchor.y - 0.13f, "245", FloatKind::Damage);
    _hud.Float(HeroAt.x - 0.13f, HeroAt.y + 0.1f, "+120", FloatKind::Heal);
    _hud.Float(HeroAt.x + 0.14f, HeroAt.y + 0.07f, "-64", FloatKind::Hurt);
    _hud.Float(HeroAt.x - 0.3f, HeroAt.y + 0.03f, std::string(Loc::T("Przeklęty Strzał")), FloatKind::Skill);
    _hud.Float(0.5f, 0.8f, std::string(Loc::T("Przerwano!")), FloatKind::Notice);
}

} // namespace Taluma::Game::Dev
