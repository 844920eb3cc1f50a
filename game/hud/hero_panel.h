// The hero panel at the bottom: health with shield and trail, zeal, the path's own row
// (drum rounds, wounds on the target or the guard bar), the elixir mark, statuses and the
// automatic-play switch; and the red vignette's strength.
#pragma once

#include <array>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class HeroPanel {
public:
    explicit HeroPanel(CombatHud& hud) : _hud(hud) {}
    void Build(Node& bottom);
    void AttachTips();
    void Render(const HudState& s, float dt);
    float VignetteAlpha(const HudState& s) const;

    // Rounds shown in the drum: it refills during a reload.
    static int RoundsShown(const HudState& s);
    // Width of one round, of one wound pip, for that many.
    static float RoundWidth(int ammoMax);
    static float WoundSize(int woundsMax);

private:
    bool HealthPulse(const HudState& s) const;

    CombatHud& _hud;
    BarView _hp, _zeal;
    Engine::Ui::Image* _hpShield = nullptr;
    Engine::Ui::Label* _hpText = nullptr;
    Engine::Ui::Label* _zealText = nullptr;
    Node* _ammoRow = nullptr;
    Node* _woundRow = nullptr;
    std::array<Node*, 8> _ammo{};
    std::array<Node*, 7> _wounds{};
    std::array<Node*, 4> _heroStatuses{};
    Node* _elixirMark = nullptr;
    Engine::Ui::Image* _elixirIcon = nullptr;
    std::string _elixirShown;
    Node* _garda = nullptr;
    Node* _gardaFill = nullptr;
    Engine::Ui::Label* _gardaLabel = nullptr;
    Node* _autoTrack = nullptr;
    Engine::Ui::Label* _autoLabel = nullptr;
};

} // namespace Taluma::Game::Hud
