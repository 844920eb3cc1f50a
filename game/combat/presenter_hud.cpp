// Combat presenter: the HUD record kept current — skill cards, the hero's gauges from each frame,
// the enemies' per-frame upkeep with danger and guard marks, the boss bar and the plates' anchors.
#include <algorithm>
#include <cmath>

#include "core/rules/combat/glossary.h"
#include "core/text/loc.h"
#include "engine/scene/space.h"
#include "game/avatar/hero_view.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/enemy_view.h"
#include "game/hud/combat_hud.h"
#include "game/hud/enemy_plates.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;
namespace Loc = Core::Texts::Loc;
using Engine::Scene::Up;

// Fills the four cards and the ultimate from the hero's setup. A slot without a known skill is
// blanked, so nothing from an earlier setup remains. The skills are kept for MarkIntoGuard, which
// judges them every frame.
void CombatPresenter::Arm(const HeroSetup& h) {
    for (size_t i = 0; i < 4; ++i) {
        const SkillDef* skill = i < h.Skills.size() ? SkillDB::Get(h.Skills[i].str()) : nullptr;
        _skills[i] = skill;
        Hud::HudSkill& card = _s->Skills[i];
        card.Icon = skill ? Core::Text(skill->Id) : Core::Text::Null();
        card.Name = skill ? Core::Text(skill->Name()) : Core::Text::Null();
        card.Cost = skill ? skill->Cost : 0;
        card.Cooldown = 0;
        card.Pressed = 0;
        card.Used = 0;
        // Ten ticks make a second, so 45 ticks show as 4.5.
        card.CooldownMax = skill ? float(skill->CooldownTicks) / 10.0f : 0.0f;
        card.Garda = skill && skill->GardaBonus > 0;
        double rank = i < h.SkillRanks.size() ? h.SkillRanks[i] : 0.0;
        card.Tip = skill ? Core::Text(Tip(*skill, rank)) : Core::Text::Null();
    }
    _ultSkill = SkillDB::Get(h.Ultimate.str());
    Hud::HudSkill& ult = _s->Ultimate;
    ult.Name = _ultSkill ? Core::Text(_ultSkill->Name()) : Core::Text::Null();
    // The fifth rank belongs to the ultimate; a shorter list leaves it at rank 0.
    double rank = h.SkillRanks.size() >= 5 ? h.SkillRanks[4] : 0.0;
    ult.Tip = _ultSkill ? Core::Text(Tip(*_ultSkill, rank)) : Core::Text::Null();
    ult.Icon = h.Ultimate;
    _s->TonicTip = Glossary::Tonic(h.PotionBonus);
}

// Writes the rules' own values over those that Tick counts down between frames, so the drift of
// the shown timers is corrected with each frame.
void CombatPresenter::ApplyFrame(const HeroFrame& f) {
    Hud::HudState& s = *_s;
    s.Hp = float(f.Hp);
    // The frame rounds health up and its maximum down, so a full hero of 923.6 comes as 924 of
    // 923; the shown maximum is never below the shown health.
    s.MaxHp = float(std::max({f.MaxHp, f.Hp, 1}));
    s.Shield = float(f.Shield);
    s.Zeal = float(f.Zeal);
    // During a reload the drum shows empty, and 15 ticks left read as 1.5 s.
    if (f.ReloadLeft > 0) {
        s.Ammo = 0;
        s.AmmoMax = f.Drum;
        s.Reload = float(f.ReloadLeft) / 10.0f;
    } else {
        s.Ammo = f.Ammo;
        s.AmmoMax = f.Drum;
        // A reload already under way in the presenter keeps its countdown even if this frame
        // reports none left.
        if (!_reloading) {
            s.Reload = 0;
        }
    }
    // The charge comes in thousandths: 650 fills the gauge to 0.65.
    s.Ultimate.Charge = float(f.Ult) / 1000.0f;
    s.DodgeWindow = f.DodgeWindow;
    s.DodgeCooldown = float(f.DodgeCooldown) / 10.0f;
    s.PotionCooldown = float(f.PotionCooldown) / 10.0f;
    for (size_t i = 0; i < 4; ++i) {
        s.Skills[i].Cooldown = i < f.Cooldowns.size() ? float(f.Cooldowns[i]) / 10.0f : 0.0f;
    }
    for (size_t i = 0; i < 2; ++i) {
        s.PotionCounts[i] = i < f.Potions.size() ? f.Potions[i] : 0;
    }
    s.Auto = f.Auto;
    float left = f.Garda ? float(f.GardaLeft) / 10.0f : 0.0f;
    // The frame tells only the time left, so the longest seen serves as the full length. Starting
    // at 3 s, the maximum stays 3 while the time falls to 2, and becomes 4 if it is extended to 4.
    // This must come before s.Garda is overwritten, as the old value tells a new Garda from a
    // running one.
    if (!s.Garda || left > s.GardaMax) {
        s.GardaMax = std::max(left, 0.1f);
    }
    s.Garda = f.Garda;
    s.GardaLeft = left;
    _targetId = f.TargetId;
    for (auto& v : _enemies) {
        v->Hud.Targeted = v->Id == f.TargetId;
    }
}

// An unavoidable intent is ruled out first, even a heavy one. A heavy blow needs no definition to
// count, while a cast counts only if its definition deals damage.
bool CombatPresenter::Dodgeable(const EnemyView& v) {
    if (v.IntentDef && v.IntentDef->Unavoidable) {
        return false;
    }
    auto kind = IntentKind(v.Intent);
    if (kind == IntentKind::Heavy) {
        return true;
    }
    return kind == IntentKind::Cast && v.IntentDef && v.IntentDef->Multiplier > 0;
}

void CombatPresenter::TickEnemies(float dt) {
    Hud::HudState& s = *_s;
    // Stun and guard run on fight time, scaled by Speed; the hit pulse is a screen effect and
    // fades on real time.
    float sim = dt * Speed;
    float danger = 0;
    EnemyView* target = nullptr;
    for (size_t i = 0; i < _enemies.size(); ++i) {
        // Held by a copy: the upkeep never removes an enemy, but a view's arrival may run code.
        std::shared_ptr<EnemyView> keep = _enemies[i];
        EnemyView& v = *keep;
        v.Hud.HitPulse = std::max(0.0f, v.Hud.HitPulse - 5 * dt);
        v.Hud.StunLeft = std::max(0.0f, v.Hud.StunLeft - sim);
        v.Hud.Guard = std::max(0.0f, v.Hud.Guard - sim);
        // A walk-in whose move was taken over (a rise from the ground, a dive) never calls back:
        // once the unit stands still it has arrived, and its plate shows.
        if (!v.Arrived && v.View && !v.View->Moving()) {
            Arrive(v);
        }
        v.Hud.Visible = v.Arrived && !v.Under;
        Tie(v);
        // Ticks until the intent lands, fractional between ticks and negative once it is overdue,
        // which is why the uses below clamp it.
        float left = float(v.LandsAt) - _simTicks;
        auto kind = v.Hud.Intent;
        if (kind == Hud::IntentKind::Heavy || kind == Hud::IntentKind::Cast ||
            kind == Hud::IntentKind::Buff || kind == Hud::IntentKind::Heal) {
            // With a Total of 20 and 5 ticks left the bar stands at 0.75 and shows 0.5 s. The
            // floor of 0.02 keeps a sliver visible at the start.
            v.Hud.Cast = std::clamp(1 - left / float(v.Total), 0.02f, 1.0f);
            v.Hud.LandsIn = std::max(0.0f, left / 10);
        } else {
            v.Hud.Cast = 0;
            v.Hud.LandsIn = 0;
        }
        if (v.Id == _targetId) {
            target = &v;
        }
        TickEnemy(v, left, dt);
        if (Dodgeable(v) && v.Hud.StunLeft <= 0) {
            // Danger rises over the last 12 ticks: none at 12, 0.75 at 3 and full at 0. The most
            // pressing enemy decides, and a stunned one adds nothing.
            danger = std::max(danger, std::clamp(1 - left / 12, 0.0f, 1.0f));
        }
    }
    s.Danger = Ended ? 0 : danger;
    MarkIntoGuard(target);
    // Set after the computed danger, so a held lesson overrides it and the dodge stays lit while
    // the clock stands.
    if (_lessonHeld) {
        s.Danger = 1;
        s.DodgeWindow = true;
    }
    if (s.Lesson && s.Lesson->Praise > 0) {
        s.Lesson->Praise = std::max(0.0f, s.Lesson->Praise - dt);
    }
    // The bar mirrors the enemy by id. Once that enemy is no longer found the bar stays, but
    // empty.
    if (s.Boss) {
        if (EnemyView* boss = Enemy(s.Boss->Id)) {
            s.Boss->Hp = boss->Hud.Hp;
            s.Boss->Shield = boss->Hud.Shield;
            s.Boss->HitPulse = boss->Hud.HitPulse;
            s.Boss->Away = boss->Under;
        } else {
            s.Boss->Hp = 0;
        }
    }
    // Attached once and kept until the danger falls to 0.05 or less. StopDanger drops the handle,
    // so the next threat can attach it anew.
    if (s.Danger > 0.05f && !_dangerFx && _hero && _fxp) {
        _dangerFx = _fxp->Attach("danger_zone", _hero->Root(), Up * 0.04f, 1);
    }
    if (s.Danger <= 0.05f) {
        StopDanger();
    }
    // Tried every frame, because the hero may be bound later than the aura is set; the handle
    // prevents a second one.
    if (_aura > 0 && !_auraFx && _hero && !Ended && _fxp) {
        _auraFx = _fxp->Attach(_aura > 1 ? "aura_legendary" : "aura_epic", _hero->Root(), Up * 0.03f, 1);
    }
}

void CombatPresenter::TickEnemy(EnemyView& v, float left, float dt) {
    if (!v.View) {
        return;
    }
    UnitView& view = *v.View;
    Engine::Scene::Node* root = v.Root();
    if (Engine::Scene::Animator* anim = view.Anim()) {
        anim->Rate = NormalRate();
    }
    // A unit that is under or swelling skips the walk home, the heavy wind-up and the usual
    // warning, and returns early.
    if (v.Under || v.Swelling) {
        float grow = 1;
        if (v.Swelling) {
            // b runs from 0 to 1 over SwellFor. Halfway the glow is at 0.675 and the size swings
            // around 1.16 by 0.02; the wobble widens and quickens toward the end.
            float b = std::clamp((_time - v.SwellAt) / v.SwellFor, 0.0f, 1.0f);
            view.Glow(glm::mix(glm::vec4(1), AcidGlow, std::clamp(0.35f + 0.65f * b, 0.0f, 1.0f)));
            grow = 1 + 0.32f * b + 0.04f * b * std::sin(_time * (14 + 22 * b));
            if (!v.Warned && left <= float(_dodgeWindow)) {
                v.Warned = true;
                if (_fxp) {
                    _fxp->Spawn("warning", OverPlate(v, 0.3f));
                }
                Sound("warning", 1);
            }
        }
        if (root) {
            root->SetLocalScale(glm::vec3(grow * v.Scale * view.Swell()));
        }
        view.Tick(dt);
        return;
    }
    // A BackAt below zero means no return is pending. When it comes due the strike flags are
    // cleared, so the next heavy clip can start.
    if (v.BackAt >= 0 && v.BackAt <= _time) {
        v.Striking = v.HeavyPlaying = false;
        v.BackAt = -1;
        glm::vec3 d = view.Position() - view.Home;
        // The distance is squared: a unit within 0.1 of its place doesn't walk.
        if (glm::dot(d, d) > 0.01f) {
            v.Returning = true;
            int id = v.Id;
            // The callback looks the enemy up by id, because it may have been removed before the
            // walk ends.
            view.MoveTo(view.Home, 0.3f / Speed, v.Creature, [this, id] {
                if (EnemyView* e = Enemy(id)) {
                    e->Returning = false;
                }
            });
        }
    }
    if (v.Hud.Intent == Hud::IntentKind::Heavy && v.Hud.StunLeft <= 0 && v.Arrived) {
        float p = std::clamp(1 - left / float(v.Total), 0.0f, 1.0f);
        if (!v.Striking) {
            glm::vec4 base = v.Enraged ? Rage : glm::vec4(1);
            // The glow beats between half of p and all of it, faster as the blow nears. A strike
            // in progress keeps its own colour.
            float k = std::clamp(p * (0.75f + 0.25f * std::sin((10 * p + 8) * _time)), 0.0f, 1.0f);
            view.Glow(glm::mix(base, glm::vec4(2.2f, 0.75f, 0.6f, 1), k));
        }
        UnitAnimator::Cue cue = BlowOf(v, true);
        if (cue.Ok() && !v.HeavyPlaying && !v.Striking) {
            float lead = TickSec() * left;
            // The clip starts once the time left fits its wind-up, skipping what is already late.
            // With Impact 0.8 and Speed 2 it waits for 0.4 s; caught at 0.35 s it starts 0.1 s in.
            // HeavyPlaying stops it from restarting every frame.
            if (lead > 0.05f && lead <= cue.Impact / Speed) {
                v.HeavyPlaying = true;
                UnitAnimator::Play(view.Anim(), cue.State, std::max(0.0f, cue.Impact - lead * Speed), 0.1f);
            }
        }
    }
    // One warning per Warned flag. A stunned enemy leaves the flag unset, so the warning can still
    // come if the stun ends in time.
    if (!v.Warned && left <= float(_dodgeWindow) && v.Hud.StunLeft <= 0 && Dodgeable(v)) {
        v.Warned = true;
        if (_fxp) {
            _fxp->Spawn("warning", OverPlate(v, 0.3f));
        }
        Sound("warning", 1);
    }
    if (root) {
        root->SetLocalScale(glm::vec3(v.Scale * view.Swell()));
    }
    if (v.Grip) {
        v.Grip->Tick(dt);
    }
    view.Tick(dt);
}

// Collects the health shares at which the boss changes. Shares of 0 or less and of 1 or more get
// no mark, as they would sit on the bar's ends.
std::shared_ptr<Hud::HudBoss> CombatPresenter::BossBar(const EnemyDef& def, const Hud::HudEnemy& hud) {
    std::vector<std::pair<double, std::string>> marks;
    for (const PhaseDef& p : def.Phases) {
        if (p.Below > 0 && p.Below < 1) {
            std::string name = p.Name();
            marks.emplace_back(p.Below, name.empty() ? std::string(Loc::T("nowa faza")) : name);
        }
    }
    if (def.EnrageBelow > 0 && def.EnrageBelow < 1) {
        marks.emplace_back(def.EnrageBelow, std::string(Loc::T("Szał")));
    }
    // Highest first, the order in which falling health meets them. The sort is stable, so a phase
    // stays ahead of an enrage at the same share.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    auto boss = std::make_shared<Hud::HudBoss>();
    boss->Id = hud.Id;
    boss->Name = hud.Name;
    boss->Hp = hud.Hp;
    boss->MaxHp = std::max(hud.MaxHp, 1.0f);
    boss->Shield = hud.Shield;
    for (auto& [at, name] : marks) {
        boss->Marks.push_back(float(at));
        boss->MarkNames.emplace_back(name);
    }
    return boss;
}

// Marks the cards whose blow would meet a guard. A single-target skill asks about the target; one
// aimed at all needs every enemy in reach guarding, the target included. Starting allGuard from
// the target also makes it false when there is no target.
void CombatPresenter::MarkIntoGuard(const EnemyView* target) {
    bool aimGuards = target && target->Hud.Guard > 0;
    bool allGuard = aimGuards;
    for (auto& v : _enemies) {
        if (v->Arrived && !v->Under && v->Hud.Guard <= 0) {
            allGuard = false;
        }
    }
    auto mark = [&](Hud::HudSkill& card, const SkillDef* skill) {
        // Skills that interrupt, gain from OpenPerStack or touch only the hero carry no mark.
        if (!skill || skill->Interrupts || skill->OpenPerStack > 0 || skill->SelfOnly()) {
            card.IntoGuard = Core::Text::Null();
            return;
        }
        bool all = skill->Target == SkillTarget::All;
        card.IntoGuard =
            (all ? allGuard : aimGuards) ? Core::Text(Glossary::IntoGuard(!all)) : Core::Text::Null();
    };
    for (size_t i = 0; i < 4; ++i) {
        if (_skills[i]) {
            mark(_s->Skills[i], _skills[i]);
        }
    }
    if (_ultSkill) {
        mark(_s->Ultimate, _ultSkill);
    }
}

// Finds the world point behind the plate's place on the screen, at the unit's own depth. It needs
// the Depth that UpdateAnchors stores; until that is positive, or without a camera, it falls back
// to a point above the unit's top.
glm::vec3 CombatPresenter::OverPlate(const EnemyView& v, float up) const {
    Engine::Scene::Camera* cam = _parts.MainCamera;
    if (cam && v.Depth > 0) {
        glm::vec2 a = Above(v);
        Engine::Scene::Ray ray = cam->ViewportRay(a, _parts.Aspect);
        // The ray's length along the view axis gives the depth the viewport point was taken at.
        glm::vec3 axis = cam->Owner()->ForwardAxis();
        float along = glm::dot(ray.Direction, axis);
        // Depth is measured along the view axis, but the ray runs at a slant: depth 10 with along
        // 0.8 needs a length of 12.5. The check avoids dividing by nearly zero.
        float t = std::abs(along) > 1e-5f ? v.Depth / along : v.Depth;
        return ray.Origin + ray.Direction * t + Up * up;
    }
    glm::vec3 top = v.View ? v.View->Top() : glm::vec3(0);
    return top + Up * (up + 0.45f);
}

// Tick calls this after the units and the camera have moved, so the plates match the picture of
// this frame. The canvas height must be set before the loop, as both the anchors and Separate
// divide by it.
void CombatPresenter::UpdateAnchors() {
    Engine::Scene::Camera* cam = _parts.MainCamera;
    if (!cam) {
        return;
    }
    _canvasHeight = Hud::CombatHud::CanvasHeight(_parts.Aspect);
    for (auto& v : _enemies) {
        if (!v->View) {
            continue;
        }
        UnitView& view = *v->View;
        // An arrived unit's plate hangs over its Home, so it doesn't follow lunges; before that it
        // walks in with the unit.
        glm::vec3 at = (v->Arrived ? view.Home : view.Position()) + Up * view.Plate;
        glm::vec3 p = cam->WorldToViewport(at, _parts.Aspect);
        v->Hud.Anchor = {p.x, p.y + 10 / _canvasHeight};
        v->Depth = p.z;
        glm::vec3 body = cam->WorldToViewport(view.Chest(), _parts.Aspect);
        v->Hud.Body = {body.x, body.y};
    }
    Separate();
}

// The plates settle apart once more under the boss bar's floor, by the same measures.
static_assert(CombatPresenter::PlateW == Hud::EnemyPlates::PlateWidth);

// Settles the plates from the lowest up, moving each only against those already placed. The list
// holds pointers into the enemies, so it is rebuilt on each call.
void CombatPresenter::Separate() {
    _order.clear();
    for (auto& v : _enemies) {
        _order.push_back(&v->Hud);
    }
    std::stable_sort(_order.begin(), _order.end(), [](const Hud::HudEnemy* a, const Hud::HudEnemy* b) {
        return a->Anchor.y < b->Anchor.y;
    });
    for (size_t i = 1; i < _order.size(); ++i) {
        Hud::HudEnemy& p = *_order[i];
        // Lifting a plate off one neighbour may push it into another, so the check repeats until
        // nothing moves, at most once per plate.
        for (size_t pass = 0; pass < _order.size(); ++pass) {
            bool moved = false;
            for (size_t j = 0; j < i; ++j) {
                const Hud::HudEnemy& q = *_order[j];
                float below = q.Anchor.y - (p.PlateHeight() + Hud::EnemyPlates::PlateSpace) / _canvasHeight;
                float above = q.Anchor.y + (q.PlateHeight() + Hud::EnemyPlates::PlateSpace) / _canvasHeight;
                if (std::abs(p.Anchor.x - q.Anchor.x) < PlateW && below < p.Anchor.y && p.Anchor.y < above) {
                    // On a canvas 1000 high, with a height and space of 60, a plate at 0.52 over
                    // one at 0.50 goes to 0.56. The strict comparisons then count it as clear.
                    p.Anchor.y = above;
                    moved = true;
                }
            }
            if (!moved) {
                break;
            }
        }
    }
}

void CombatPresenter::StopDanger() {
    if (_dangerFx && _fxp) {
        _fxp->Stop(_dangerFx, 0.3f);
    }
    _dangerFx = {};
}

} // namespace Taluma::Game::Combat
