// Combat presenter: the end of a fight — the result record with its stars and loss hints — and the
// return to rest when the flow leaves the fight scene.
#include <cmath>
#include <limits>

#include "core/rules/combat/rift.h"
#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "game/arena/arena_layout.h"
#include "game/avatar/hero_view.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/enemy_view.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;
namespace Loc = Core::Texts::Loc;
namespace Layout = Arena::ArenaLayout;

// Ended is set first: from then on Tick leaves the stance alone and swings still waiting in the
// queue do nothing.
void CombatPresenter::Finish(bool won, int stars, int tick) {
    Hud::HudState& s = *_s;
    Ended = true;
    s.DodgeWindow = false;
    s.Danger = 0;
    StopDanger();
    Float({0.5f, 0.62f}, std::string(won ? Loc::T("Zwycięstwo!") : Loc::T("Porażka")),
          won ? Hud::FloatKind::Big : Hud::FloatKind::Crit);
    Sound(won ? "victory" : "defeat", 1);

    auto r = std::make_shared<Hud::HudResult>();
    // Judged on the tick, as the star itself is: summed frame time drifts after a stall.
    r->InTime = won && _parTicks > 0 && tick <= _parTicks;
    r->Stars = stars;
    r->Won = won;
    r->Seconds = float(tick) / 10.0f;
    // A win gives one star and a win in time another, so a star beyond those stands for no
    // potions. Two stars with InTime give false, two without it give true.
    r->NoPotions = won && stars > 1 + (r->InTime ? 1 : 0);
    if (_rift) {
        auto rift = std::make_shared<Hud::HudRiftResult>();
        // A lost rift has medal 0, but the gold and silver times are still filled in.
        rift->Medal = won ? int(Rift::Medal(tick, _parTicks)) : 0;
        rift->GoldSeconds = float(Rift::Threshold(RiftMedal::Gold, _parTicks)) / 10.0f;
        rift->SilverSeconds = float(Rift::Threshold(RiftMedal::Silver, _parTicks)) / 10.0f;
        r->Rift = rift;
    }
    if (!won) {
        Advise(*r);
    }
    s.Result = r;

    if (!_hero) {
        return;
    }
    _hero->Aim(std::nullopt);
    _ready = false;
    Engine::Scene::Animator* anim = _hero->Anim();
    if (!won) {
        UnitAnimator::Die(anim);
        return;
    }
    if (_fxp && _hero->Root()) {
        _fxp->Spawn("victory", _hero->Root()->Position());
    }
    // A time never reached, so a late attack event can't pull the hero out of his victory pose.
    // Rest sets it back to 0.
    _easeUntil = std::numeric_limits<float>::max();
    if (_firearm) {
        UnitAnimator::Cue flourish = UnitAnimator::Of(anim, UnitAction::Flourish);
        if (flourish.Ok()) {
            UnitAnimator::Play(anim, flourish.State, 0, 0.25f);
        } else {
            UnitAnimator::Locomotion(anim, false, 0.25f);
        }
    } else if (UnitAnimator::Has(anim, "Salute")) {
        UnitAnimator::Play(anim, "Salute", 0, 0.25f);
    } else {
        UnitAnimator::Locomotion(anim, false, 0.25f);
    }
}

// Looks for the source that took the most health and names it only if it made up at least a fifth
// of the total. Damage without a name counts in the total but can't be the worst: with 60, 25 and
// an unnamed 15, the hint says 60%.
void CombatPresenter::Advise(Hud::HudResult& r) const {
    float total = 0;
    const std::pair<std::string, float>* worst = nullptr;
    for (const auto& entry : _taken) {
        total += entry.second;
        if (!entry.first.empty() && (!worst || entry.second > worst->second)) {
            worst = &entry;
        }
    }
    if (worst && worst->second >= 0.2f * total) {
        double share = 100.0 * double(worst->second) / double(std::max(total, 1.0f));
        int percent = int(Core::Num::RoundHalfEven(share));
        r.Hints.emplace_back(
            Loc::F("„{0}” zabrało {1}% zdrowia: zrób Unik, gdy pieczęć zaświeci, albo przerwij rzucanie.",
                   worst->first, percent));
    }
    if (_s->PotionCounts[0] > 0) {
        r.Hints.emplace_back(
            std::string(Loc::T("Toniki zostały w torbie: wypij, zanim zdrowie spadnie do zera.")));
    }
    // Used when neither hint above applied, so a loss shows at least one.
    if (r.Hints.empty()) {
        r.Hints.emplace_back(std::string(
            Loc::T("Wrogowie biją mocniej, niż leczy czas: lepszy pancerz albo więcej Witalności.")));
    }
}

// Returns the presenter and the hero to their state outside a fight. _atRest makes NormalRate give
// 1 whatever the Speed.
void CombatPresenter::Rest() {
    Hud::HudState& s = *_s;
    Ended = true;
    _atRest = true;
    _rateHeld = false;
    // Makes any release still queued by HoldRate stale.
    ++_rateSerial;
    ClearField();
    s.Elixir = s.ElixirTip = Core::Text::Null();
    s.DodgeWindow = false;
    s.Danger = 0;
    // The last fight's result, card and boss bar would show again while an online rift waits.
    s.Result = nullptr;
    s.Intro = nullptr;
    s.Boss = nullptr;
    StopDanger();
    if (_fxp) {
        _fxp->Clear();
    }
    _aura = 0;
    // The effects were cleared above, so the handle is dropped too; otherwise TickEnemies would
    // take the aura for still attached.
    _auraFx = {};
    if (!_hero) {
        return;
    }
    _easeUntil = 0;
    _hero->Place(Layout::Hero);
    _hero->Aim(std::nullopt);
    _hero->Reload(false);
    _hero->SnapFacing(Layout::Hero + Engine::Scene::Forward);
    Engine::Scene::Animator* anim = _hero->Anim();
    if (UnitAnimator::Usable(anim)) {
        // A hero who fell in the last fight would otherwise stay in his death pose.
        anim->SetBool("Dead", false);
        anim->Rate = 1;
        UnitAnimator::Locomotion(anim, false, 0);
    }
    _ready = true;
    Stance(false);
}

} // namespace Taluma::Game::Combat
