// The plates over the enemies: health with shield and trail, the prepared move with its cast
// bar, name and seconds to land, the guard ring, statuses, the elite's name and the target's
// outline. The plate and an area over the body take taps and holds.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class PlateView {
public:
    static constexpr float PW = 216;
    Node* Root = nullptr;

    PlateView(CombatHud& hud, Node& layer, int id);
    ~PlateView();
    void Render(const HudEnemy& e, float dt, float clock, float w, float h);

    float Alpha() const { return _shown; }
    int StatusesShown() const;
    float HealthFill() const { return _hpFill->FillAmount; }
    float ShieldFill() const { return _shield->FillAmount; }
    const Engine::Ui::Label& Lands() const { return *_lands; }
    const Engine::Ui::Label& CastName() const { return *_castName; }
    const Engine::Ui::Image& CastFill() const { return *_castFill; }
    const Engine::Ui::Image& IntentIcon() const { return *_intent; }

    // The tooltip of an enemy: its name and rank, guard, move, stun and statuses.
    static std::pair<std::string, std::string> Tip(const HudEnemy& e);

private:
    CombatHud& _hud;
    Node* _body = nullptr;
    Node* _statusRow = nullptr;
    Node* _castRow = nullptr;
    Node* _guard = nullptr;
    Node* _nameNode = nullptr;
    Node* _intentBack = nullptr;
    Engine::Ui::Image* _glow = nullptr;
    Engine::Ui::Image* _guardGlow = nullptr;
    Engine::Ui::Image* _guardTime = nullptr;
    Engine::Ui::Image* _intent = nullptr;
    Engine::Ui::Image* _castFill = nullptr;
    Engine::Ui::Image* _hpFill = nullptr;
    Engine::Ui::Image* _hpGhost = nullptr;
    Engine::Ui::Image* _shield = nullptr;
    Engine::Ui::Label* _castName = nullptr;
    Engine::Ui::Label* _name = nullptr;
    Engine::Ui::Label* _lands = nullptr;
    std::array<Node*, 6> _statuses{};
    float _ghost = 1;
    float _hold = 0;
    float _shown = 0;
    int _shownIntent = -1;
    bool _shownGuard = false;
    bool _steelFill = false;
};

class EnemyPlates {
public:
    // Viewport width and canvas units within which two plates would cover each other: the
    // presenter keeps plates apart by them, and so do the plates pushed under the floor (the
    // presenter's PlateW is held to PlateWidth).
    static constexpr float PlateWidth = 0.21f;
    static constexpr float PlateSpace = 6;

    explicit EnemyPlates(CombatHud& hud) : _hud(hud) {}
    // floor: the height in the Plates layer under which plates stay, while the boss bar shows;
    // plates it lowers onto others are stacked down under them.
    void Render(HudState& s, float dt, std::optional<float> floor);
    PlateView* Plate(int id);
    size_t Count() const { return _plateViews.size(); }
    void Clear() { _plateViews.clear(); }

private:
    CombatHud& _hud;
    std::map<int, std::unique_ptr<PlateView>> _plateViews;
    std::set<int> _seen;
    std::vector<int> _gone;
    // Records the floor lowered, with their anchor height before; all records in settling order.
    std::vector<std::pair<float, HudEnemy*>> _lowered;
    std::vector<std::pair<float, HudEnemy*>> _order;

    void SettleUnderFloor(HudState& s, float h);
};

} // namespace Taluma::Game::Hud
