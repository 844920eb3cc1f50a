// The dodge lesson of the early stages: while the fight is held it darkens the bottom of the
// screen, lifts the dodge seal above the darkness, circles it with a pulsing halo, points at
// it with a bobbing arrow and shows a note; after a successful dodge, a short praise.
#pragma once

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class SealView;

class LessonView {
public:
    LessonView(CombatHud& hud, Node& bottom, SealView& seal, glm::vec2 sealAt, float sealSize);
    void Show(bool on);
    void Render(const HudLesson* l, float dt, float t);

    const Node& Dark() const { return *_dim; }
    const std::string& Title() const { return _title->Text; }

private:
    SealView& _seal;
    Node* _dim = nullptr;
    Node* _arrow = nullptr;
    Node* _note = nullptr;
    Node* _haloNode = nullptr;
    Engine::Ui::Image* _dimImage = nullptr;
    Engine::Ui::Image* _halo = nullptr;
    Engine::Ui::Label* _title = nullptr;
    Engine::Ui::Label* _text = nullptr;
    glm::vec2 _sealAt;
    float _sealSize;
    float _dark = 0;
    float _shown = 0;
    bool _praising = false;
    bool _fronted = false;
};

} // namespace Taluma::Game::Hud
