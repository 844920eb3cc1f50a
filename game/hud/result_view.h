// The end-of-fight panel: victory or defeat, three stars or three medals with their
// conditions, the time, rewards and loot tiles, the level, mastery, quest and outfit lines,
// hints and boosts after a defeat, the report link, and the retry and next buttons.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class ResultView {
public:
    static constexpr float Width = 860, Tile = 124, TileGap = 14, BoostRow = 92;
    // Seconds between the fight's end and the panel fading in.
    static constexpr float Delay = 1.3f;
    // The tallest the hints may grow: two of the flow's longer hints take six lines of our body
    // font, more than the 260 first planned.
    static constexpr float HintsMost = 360;

    ResultView(CombatHud& hud, Node& parent);
    void Render(const HudState& s, float dt);

    // The campaign condition under star i.
    static std::string StarWord(int i, float parSeconds);
    static std::string MaterialsWord(int64_t n);
    // Changes whenever a field that the refill shows changes.
    static uint64_t Signature(const HudResult& r);

    void Tiles(const HudResult& r);
    void Layout();

    // Unseen and untouchable while a card stands in its place; it fades back in afterwards.
    void Cover(bool on) { _cover = on; }
    bool Visible() const { return _root->Active; }
    float Alpha() const { return _root->Opacity; }
    const Node& Panel() const { return *_panel; }
    // The panel's widgets by their names ("Title", "Reward", "Next"...).
    Node& Part(std::string_view name) const { return *_panel->Child(name); }
    const Engine::Ui::Image& Star(int i) const { return *_stars[i]->Image; }
    const std::vector<Engine::Ui::NodeHandle>& BuiltTiles() const { return _tiles; }

private:
    void Take(const HudResult& r, const HudState& s);
    void Refill(const HudResult& r);
    void Main(Node& plate, Engine::Ui::Label& word, bool main, Color plainWord);
    // A text on the panel, centred at first; returns its node.
    Node& Line(std::string name, const std::shared_ptr<Engine::Text::Font>& font, float size, Color color,
               glm::vec2 box);

    CombatHud& _hud;
    Node* _root = nullptr;
    Node* _panel = nullptr;
    Node* _title = nullptr;
    Node* _time = nullptr;
    Node* _reward = nullptr;
    Node* _level = nullptr;
    Node* _mastery = nullptr;
    Node* _quests = nullptr;
    Node* _hints = nullptr;
    Node* _outfit = nullptr;
    Node* _riftLine = nullptr;
    Node* _boostHead = nullptr;
    Node* _tryOn = nullptr;
    std::array<Node*, 3> _stars{};
    std::array<Node*, 3> _starBacks{};
    std::array<Node*, 3> _starLabels{};
    std::array<Node*, 3> _boosts{};
    std::array<Engine::Ui::Label*, 3> _boostWords{};
    std::array<Core::Text, 3> _boostIds{Core::Text::Null(), Core::Text::Null(), Core::Text::Null()};
    Engine::Ui::Label* _nextWord = nullptr;
    Engine::Ui::Label* _retryWord = nullptr;
    Node* _loot = nullptr;
    Node* _retry = nullptr;
    Node* _next = nullptr;
    Node* _reportLink = nullptr;
    std::vector<Engine::Ui::NodeHandle> _tiles;
    std::shared_ptr<const HudResult> _shown;
    bool _cover = false;
    bool _tilesDue = false;
    float _wait = 0;
    float _open = 0;
    int64_t _paid = -1;
};

} // namespace Taluma::Game::Hud
