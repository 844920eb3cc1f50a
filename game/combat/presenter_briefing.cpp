// Combat presenter: the pre-fight card hung on the state, and the briefing's text builders.
#include "game/combat/briefing.h"
#include "game/combat/combat_presenter.h"
#include "game/combat/threat_warnings.h"

namespace Taluma::Game::Combat {

using namespace Core::Combat;

// Hangs the pre-fight card on the HUD state and passes the text building on to Briefing and
// ThreatWarnings. Offer lays out the whole field through Begin and then adds the card; Brief fills
// in that same card later, so it does nothing until a card exists.
const std::array<const char*, 6> CombatPresenter::DamageIcons = Briefing::DamageIcons;
const std::array<const char*, 6> CombatPresenter::DamageWords = Briefing::DamageWords;
const std::array<const char*, 5> CombatPresenter::FoundWords = Briefing::FoundWords;
const std::array<const char*, 5> CombatPresenter::WeaponWords = Briefing::WeaponWords;

void CombatPresenter::Offer(const CombatSetup& setup, const StageForecast* forecast, int stars,
                            bool canSpeedUp) {
    Begin(setup, canSpeedUp);
    // Begin has just set Started to true and Intro to null, so both are set after it; in the other
    // order the card would be lost.
    Started = false;
    _s->Intro = Briefing::Card(setup, forecast, stars);
}

void CombatPresenter::Brief(const StageBrief* b, const StageForecast* forecast,
                            const std::vector<Hud::HudBoost>* boosts, const SkillSwap* made,
                            const StageDef* st, const HeroSetup* hero) {
    Hud::HudIntro* card = _s->Intro.get();
    if (!card || !b) {
        return;
    }
    // Once the fight has started the buttons are left alone, even if a late brief brings another
    // loadout.
    if (st && hero && !Started) {
        // The fight buttons under the card show a changed loadout at once.
        Arm(*hero);
    }
    Briefing::Complete(*card, *b, forecast, boosts, made, st, hero);
}

void CombatPresenter::Warn(Hud::HudIntro& intro, const StageDef& st, const HeroSetup& hero) {
    ThreatWarnings::Warn(intro, st, hero);
}

std::string CombatPresenter::Bosses(int n) {
    return Briefing::Bosses(n);
}

std::string CombatPresenter::Tip(const SkillDef& s, double rank) {
    return Briefing::Tip(s, rank);
}

std::shared_ptr<Hud::HudRule> CombatPresenter::Rule(const Core::Text& id) {
    return Briefing::Rule(id);
}

std::shared_ptr<Hud::HudRift> CombatPresenter::RiftHud(const StageDef& st) {
    return Briefing::RiftHud(st);
}

} // namespace Taluma::Game::Combat
