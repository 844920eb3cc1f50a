// Damage numbers, heals, dodges and notices that rise from a point, pop, drift and fade.
// Quick repeats of a number at one spot merge into one growing number; crowded texts step
// aside; finished texts wait in a pool per font.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/rng.h"
#include "game/hud/hud_records.h"
#include "game/kit/ui_skin.h"

namespace Taluma::Engine::Ui {
class Node;
class Label;
} // namespace Taluma::Engine::Ui

namespace Taluma::Game::Hud {

class CombatHud;

struct FloatStyle {
    int Font = 0; // 0 number, 1 title, 2 label
    float Size = 56;
    Kit::Color Color{1, 1, 1, 1};
    float Outline = 0.34f;
    Kit::Color OutlineColor{0, 0, 0, 1};
    float Life = 0.9f;
    float Rise = 92;
    bool Drifts = true;
};
FloatStyle StyleOf(FloatKind kind);

// A whole number with an optional sign; spaces, commas, no-break spaces and "+" are ignored and
// the minus sign counts as "-". Anything else is not a number.
std::optional<int64_t> ParseFloatNumber(std::string_view text);

class FloatText {
public:
    std::shared_ptr<Engine::Text::Font> Font;
    glm::vec2 Origin{0, 0};
    Engine::Ui::Node* Node = nullptr;

    bool Young() const { return _age < 0.45f; }
    bool Offer(glm::vec2 p, std::string_view text, FloatKind kind);
    void Start(glm::vec2 p, const std::string& text, FloatKind kind, Core::Rng& rng);
    // False once finished.
    bool Tick(float dt);
    void End() { _age += 1000; }
    void Scale(glm::vec2 by);
    const std::string& Shown() const;

private:
    // Moves the start point so that the whole text, drift included, stays on its layer: a word
    // over an enemy at the screen's edge would be cut.
    void KeepInside();

    FloatKind _kind = FloatKind::Damage;
    glm::vec2 _from{0, 0};
    float _age = 0;
    float _life = 0.9f;
    float _rise = 92;
    float _drift = 0;
    float _pop = 0;
    int64_t _sum = 0;
    bool _number = false;
};

class FloatingTexts {
public:
    explicit FloatingTexts(CombatHud& hud) : _hud(hud), _rng(0x5eed, 107) {}
    void Float(float x, float y, const std::string& text, FloatKind kind);
    void Clear();
    void Scale(glm::vec2 by);
    void Tick(float dt);
    const std::vector<std::unique_ptr<FloatText>>& Live() const { return _live; }
    size_t Pooled() const;

private:
    CombatHud& _hud;
    Core::Rng _rng;
    std::vector<std::unique_ptr<FloatText>> _live;
    std::map<const Engine::Text::Font*, std::vector<std::unique_ptr<FloatText>>> _pool;
};

} // namespace Taluma::Game::Hud
