// Combat presenter: the player's commands sent to the fight, with the dodge move shown at once.
#include <algorithm>
#include <cmath>

#include "engine/scene/space.h"
#include "game/avatar/hero_view.h"
#include "game/combat/combat_camera.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/enemy_view.h"
#include "game/hud/combat_hud.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;

// Turns the player's input into commands raised on Command, which whoever runs the fight listens
// to. The handlers check the HUD state first, and most play a click or a refusal before they call
// Send. Costs are not paid here: zeal and potion counts stay as they are, and just the dodge
// cooldown and the auto switch change at once. Send drops a command when the fight has ended or
// nobody listens.
void CombatPresenter::Send(CombatCommandKind kind, int arg) {
    if (Ended || Command.Empty()) {
        return;
    }
    Command.Raise(CombatCommand{kind, arg});
}

void CombatPresenter::OnSkill(int i) {
    if (i < 0 || i > 3) {
        return;
    }
    Hud::HudSkill& card = _s->Skills[size_t(i)];
    const SkillDef* skill = _skills[size_t(i)];
    // Zeal equal to the cost is enough.
    if (skill && card.Cooldown <= 0 && _s->Zeal >= float(card.Cost)) {
        card.Pressed = 0.9f;
        PlayUi("click", 1);
        Send(CombatCommandKind::Skill, i);
    } else {
        PlayUi("deny", 1);
    }
}

void CombatPresenter::OnUltimate() {
    if (_s->Ultimate.Charge >= 1) {
        _s->Ultimate.Pressed = 0.9f;
        PlayUi("click", 1);
        Send(CombatCommandKind::Ultimate, 0);
    } else {
        PlayUi("deny", 1);
    }
}

void CombatPresenter::OnDodge() {
    // Ended is tested here as well as in Send, because the move is shown before the command goes
    // out. The cooldown set below stops a second press from showing another dodge.
    if (_s->DodgeCooldown <= 0 && !Ended) {
        ShowDodge();
        _s->DodgeCooldown = _s->DodgeCooldownMax;
        Send(CombatCommandKind::Dodge, 0);
    }
}

void CombatPresenter::OnPotion(int i) {
    if (i < 0 || i > 1) {
        return;
    }
    if (_s->PotionCooldown <= 0 && _s->PotionCounts[size_t(i)] > 0) {
        Send(CombatCommandKind::Potion, i);
    } else {
        PlayUi("deny", 1);
    }
}

void CombatPresenter::OnAuto() {
    _s->Auto = !_s->Auto;
    PlayUi("click", 1);
    Send(CombatCommandKind::Auto, _s->Auto ? 1 : 0);
}

void CombatPresenter::OnEnemy(int id) {
    if (Enemy(id)) {
        PlayUi("click", 1);
        Send(CombatCommandKind::Target, id);
    }
}

void CombatPresenter::OnSpeed() {
    if (_s->CanSpeedUp) {
        PlayUi("click", 1);
        // Asks for the other speed but leaves _s->Speed alone; the state changes elsewhere.
        Send(CombatCommandKind::Speed, _s->Speed < 2 ? 2 : 1);
    } else {
        PlayUi("deny", 1);
    }
}

// Picks a side and a length for the sidestep from the blows now under way, then plays it on the
// hero.
void CombatPresenter::ShowDodge() {
    _dodgeShownAt = _time;
    PlayUi("dodge", 1);
    if (!_hero) {
        return;
    }
    int a = 0;
    for (auto& v : _enemies) {
        if (v->View && (v->Striking || v->HeavyPlaying) && std::abs(v->View->Home.x) >= 0.3f) {
            // Each attacker pushes the hero to the opposite side. Two on the right and one on the
            // left give -2 + 1 = -1, a step to the left; enemies within 0.3 of the middle don't
            // count.
            a -= v->View->Home.x > 0 ? 1 : -1;
        }
    }
    // With no side favoured, dodges alternate.
    if (a == 0) {
        _dodgeSide = -_dodgeSide;
        a = _dodgeSide;
    }
    float seconds = (float(_dodgeWindow) * 0.1f - 0.1f) / Speed;
    for (auto& v : _enemies) {
        if (!v->View) {
            continue;
        }
        float left = (float(v->LandsAt) - _simTicks) * TickSec();
        if (left > -0.05f && Dodgeable(*v) && left <= TickSec() * float(_dodgeWindow) + 0.05f) {
            // Keeps the hero aside until a quarter second after a blow this dodge can avoid. At
            // speed 1 a window of 5 ticks gives 0.4 s, and a blow landing in 0.4 s stretches it to
            // 0.65 s.
            seconds = std::max(seconds, left + 0.25f / Speed);
        }
    }
    float side = a >= 0 ? 1.0f : -1.0f;
    _hero->Sidestep({side * 1.15f, 0, -0.25f}, seconds, _firearm);
    if (!_firearm) {
        Engine::Scene::Animator* anim = _hero->Anim();
        const char* state = side > 0 ? "DodgeR" : "DodgeL";
        if (UnitAnimator::Has(anim, state)) {
            UnitAnimator::Play(anim, state, 0, 0.05f);
            _ready = false;
            _easeUntil = _time + 0.5f / Speed;
        }
    }
    if (_fxp && _hero->Root()) {
        _fxp->Spawn("dust_dash", _hero->Root()->Position(),
                    Engine::Scene::LookRotation({-side, 0, 0}, Engine::Scene::Up));
    }
}

} // namespace Taluma::Game::Combat
