// One enemy on the field as the presenter keeps it: its plate record, model view, attack state
// and the effects attached to it. Private to the presenter's files.
#pragma once

#include <map>
#include <memory>

#include "core/rules/combat/enemy_def.h"
#include "engine/scene/trail.h"
#include "game/avatar/blade_grip.h"
#include "game/avatar/hero_view.h"
#include "game/avatar/unit_view.h"
#include "game/combat/effects_player.h"
#include "game/hud/hud_records.h"

namespace Taluma::Game::Combat {

struct EnemyView {
    int Id = 0;
    Hud::HudEnemy Hud;
    // Null when the arena gave no model; a gunner's view is its Shooter.
    std::unique_ptr<UnitView> View;
    HeroView* Shooter = nullptr;
    const Core::Combat::EnemyDef* Def = nullptr;
    float Scale = 1;
    bool Creature = false;
    bool Arrived = false;
    bool Enraged = false;
    float Depth = 0;
    bool Struck = false;
    bool LastThrust = false;
    int Bleed = 0;
    std::unique_ptr<BladeGrip> Grip;
    int LandsAt = 0;
    int Total = 1;
    int Intent = 0;
    const Core::Combat::IntentDef* IntentDef = nullptr;
    bool Striking = false;
    bool HeavyPlaying = false;
    bool Warned = false;
    bool Returning = false;
    bool Harries = false;
    float BackAt = -1;
    // A gunner's shot waiting to be shown: 0 none, 1 a plain shot, 2 a cast.
    int PendingShot = 0;
    FxHandle CastFx, SwellFx, HeatFx, GuardFx, Aura;
    bool Swelling = false;
    float SwellAt = 0;
    float SwellFor = 0;
    bool Under = false;
    bool Overheated = false;
    int MasterId = 0;
    bool Risen = false;
    float ParryWordAt = -9;
    float GuardWordAt = -9;
    Engine::Scene::LineRenderer* Tie = nullptr;
    glm::vec4 Tint{1, 1, 1, 1};
    std::map<Hud::StatusKind, FxHandle> StatusFx;
    // Where the record sits in the field's plates, kept by the presenter.
    bool Gone = false;

    bool Gunner() const { return Shooter != nullptr; }
    Engine::Scene::Node* Root() const { return View ? View->Root() : nullptr; }
    bool Dead() const { return View && View->Dead(); }
};

} // namespace Taluma::Game::Combat
