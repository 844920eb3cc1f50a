// The player's controls in a fight: the four skill cards and the ultimate card, the dodge
// seal and the two potion slots. They only show state; the presenter decides what a press does.
#pragma once

#include <array>
#include <memory>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class CardView {
public:
    Node* Frame = nullptr;
    CardView(CombatHud& hud, Node& parent, const std::string& name, std::string_view sprite, glm::vec2 pos,
             glm::vec2 size, bool ultimate);
    void Render(const HudSkill& skill, float zeal, float clock, float dt, bool garda);
    // For the tests: the shade's fill, the cooldown text and the glow's colour.
    float Shade() const;
    const std::string& CooldownText() const;
    Color Glow() const;
    Color IconTint() const;
    bool BadgeShown() const;
    const Engine::Ui::Label& Cost() const { return *_cost; }

private:
    CombatHud& _hud;
    Node* _glow = nullptr;
    Node* _icon = nullptr;
    Node* _shade = nullptr;
    Node* _guard = nullptr;
    Engine::Ui::Label* _cost = nullptr;
    Engine::Ui::Label* _cd = nullptr;
    bool _ultimate = false;
    bool _wasReady = false;
    float _readyPop = 0;
};

class SealView {
public:
    Node* Frame = nullptr;
    SealView(CombatHud& hud, Node& parent);
    void Render(float cooldown, float cooldownMax, bool window, float danger, float clock);
    // The danger ring, the ring and the seal to the front, above the lesson's dimming.
    void ToFront();
    float DangerFill() const;
    const std::string& CooldownText() const;
    Color IconTint() const;

private:
    Node* _ring = nullptr;
    Node* _icon = nullptr;
    Node* _shade = nullptr;
    Node* _danger = nullptr;
    Engine::Ui::Label* _cd = nullptr;
    Engine::Ui::Label* _label = nullptr;
};

class SlotView {
public:
    Node* Frame = nullptr;
    SlotView(CombatHud& hud, Node& parent, int index);
    void Render(const std::string& icon, int count, float cooldown, float cooldownMax);
    Color IconTint() const;
    const std::string& CountText() const;

private:
    CombatHud& _hud;
    Node* _icon = nullptr;
    Node* _shade = nullptr;
    Engine::Ui::Label* _count = nullptr;
};

// The action row as the HUD builds and draws it.
class ActionRow {
public:
    explicit ActionRow(CombatHud& hud) : _hud(hud) {}
    void BuildPotions(Node& bottom);
    void BuildSeal(Node& bottom);
    void BuildCards(Node& bottom);
    void AttachTips();
    void RenderCards(const HudState& s, float dt);
    void RenderPotions(const HudState& s);

    CardView& Card(int k) { return *_cards[static_cast<size_t>(k)]; }
    CardView& Ultimate() { return *_ult; }
    SealView& Seal() { return *_dodge; }
    SlotView& Potion(int k) { return *_potions[static_cast<size_t>(k)]; }

private:
    CombatHud& _hud;
    std::array<std::unique_ptr<CardView>, 4> _cards;
    std::unique_ptr<CardView> _ult;
    std::unique_ptr<SealView> _dodge;
    std::array<std::unique_ptr<SlotView>, 2> _potions;
};

} // namespace Taluma::Game::Hud
