// The HUD frames the captures and the audit look at: the showcase, a running fake fight, and
// the states a sample fight does not reach (a rift, low health, the sabre and wound paths).
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "game/dev/hud_demo_driver.h"

namespace Taluma::Game::Dev {

struct HudScene {
    std::string Name;
    std::vector<glm::ivec2> Sizes;
    // Runs on a built HUD whose driver has set up the sample fight.
    std::function<void(Hud::CombatHud&, HudDemoDriver&)> Prepare;
};

// Every scene: the fight's own, then the panels over it.
const std::vector<HudScene>& HudScenes();
// The fight's own: the showcase, a running fake fight and the states it does not reach.
std::vector<HudScene> FightScenes();
// The result, the briefing card and the elixir list.
std::vector<HudScene> PanelScenes();

} // namespace Taluma::Game::Dev
