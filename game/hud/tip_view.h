// The hold-to-read tooltip: a plate with a title and an optional rich-text body that opens
// above (or below) the held element and fades out after release.
#pragma once

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class TipView {
public:
    static constexpr float Width = 640, Pad = 26;

    TipView(CombatHud& hud, Node& parent);
    void Show(Node& from, const std::string& title, const std::string& text);
    void Hide(Node& from);
    void Tick(float dt);

    bool Visible() const { return _root->Active; }
    // Whether an element still holds the tip up.
    bool Holding() const { return static_cast<bool>(_from); }
    float Alpha() const { return _root->Opacity; }
    const Node& Plate() const { return *_plate; }
    const std::string& Title() const { return _title->Text; }

private:
    void Place(float height);

    Node* _root = nullptr;
    Node* _plate = nullptr;
    Engine::Ui::Label* _title = nullptr;
    Engine::Ui::Label* _text = nullptr;
    Engine::Ui::NodeHandle _from;
    float _in = 0;
};

} // namespace Taluma::Game::Hud
