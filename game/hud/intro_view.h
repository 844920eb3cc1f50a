// The briefing card between picking a stage and the fight: title and tag, the waves, damage
// chips, warnings, rewards, star goals, power, forecast, advice, the elixir line, boosts and
// the back and fight buttons, stacked top to bottom and scaled to fit a short screen.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/hud/combat_hud.h"

namespace Taluma::Game::Hud {

class ElixirListView;

class IntroView {
public:
    static constexpr int MaxWaves = 4, MaxThreats = 3, MaxBoosts = 3;
    static constexpr float Width = 920, Inner = 820, StarGap = 240;
    // The root reaches this far past the safe area, above and below together.
    static constexpr float Reach = 1200;
    // A boost's word box: room for two lines of its smallest size inside the 80-high button.
    static constexpr float BoostWordHeight = 72;

    // One piece of a centred strip: an icon when Icon is set, else a text.
    struct Piece {
        std::string Icon;
        std::string Words;
        float Size = 0;
        Kit::Color Color{1, 1, 1, 1};
        std::shared_ptr<Engine::Text::Font> Font;
        float Gap = 0; // before this piece; ignored for a strip's first
    };

    IntroView(CombatHud& hud, Node& parent);
    ~IntroView();
    void Render(const HudState& s, float dt);

    // Content (drawn whenever a new card or a new version arrives), ending with the layout.
    void Draw(const HudIntro& r);
    void Layout();

    // The tint of a chip's icon.
    static Color IconColor(std::string_view icon);
    static Color RarityLight(int rarity);
    // The forecast's line with its percentage, and its colour.
    static std::pair<std::string, Color> Forecast(float chance, bool boosted);
    // The height of a row of one line, or 40 more once it wraps.
    static float RowHeight(int lines, float one) { return lines >= 2 ? one + 40 : one; }
    // A warning that wraps into a third line in our fonts grows by 40 more.
    static float ThreatHeight(int lines) { return RowHeight(lines, 64) + (lines >= 3 ? 40.0f : 0.0f); }
    // The advice row, which grows the same way: some swaps' advice wraps into a third line.
    static float AdviceHeight(int lines) { return RowHeight(lines, 64) + 8 + (lines >= 3 ? 40.0f : 0.0f); }

    Piece Icon(std::string sprite, float size, float gap) const;
    Piece Words(std::string words, const std::shared_ptr<Engine::Text::Font>& font, float size, Color color,
                float gap) const;
    float PieceWidth(const Piece& p);
    float Measure(const std::vector<Piece>& pieces);
    void Strip(Node& parent, float y, const std::vector<Piece>& pieces);
    void Clear(Node& block);

    bool Visible() const { return _root->Active; }
    float Fit() const { return _fit; }
    float ChipsHeight() const { return _chipsHeight; }
    float RewardHeight() const { return _rewardHeight; }
    float NoteHeight() const { return _noteHeight; }
    const Node& Panel() const { return *_panel; }
    // The card's widgets by their names ("Stage", "Wave0", "Forecast"...).
    Node& Part(std::string_view name) const { return *_panel->Child(name); }
    Node& Chips() const { return *_chips; }
    Node& Reward() const { return *_reward; }
    Node& BoostButton(int k) const { return *_boosts[k]; }
    Node& ThreatHead() const { return *_threatHead; }
    ElixirListView& Elixirs() const { return *_elixirList; }

private:
    void Build(Node& parent);
    Node& Line(std::string name, const std::shared_ptr<Engine::Text::Font>& font, float size, Color color,
               float left, float width);
    Node& Head(const std::string& word);
    Node& Slot(std::string name, glm::vec2 at, float size, std::string_view icon, float iconSize, float ring);
    void DrawChips(const HudIntro& r);
    void DrawReward(const HudIntro& r);
    // The stack walk: measures only, or places as well; returns the height stacked.
    float Walk(bool place, float top);
    int Lines(Node& text);

    CombatHud& _hud;
    Node* _root = nullptr;
    Node* _panel = nullptr;
    Node* _title = nullptr;
    Node* _stage = nullptr;
    Node* _epithet = nullptr;
    Node* _moc = nullptr;
    Node* _forecast = nullptr;
    Node* _threatHead = nullptr;
    Node* _lootNote = nullptr;
    Node* _advice = nullptr;
    Node* _elixir = nullptr;
    Node* _elixirMore = nullptr;
    Node* _adviceIcon = nullptr;
    Node* _elixirIcon = nullptr;
    Node* _elixirButton = nullptr;
    Node* _adviceBack = nullptr;
    Node* _elixirBack = nullptr;
    std::array<Node*, 4> _waveLabels{};
    std::array<Node*, 4> _waves{};
    std::array<Node*, 3> _threats{};
    std::array<Node*, 3> _threatBacks{};
    std::array<Node*, 3> _threatIcons{};
    std::array<Node*, 3> _stars{};
    std::array<Node*, 3> _starWords{};
    std::array<Node*, 3> _boosts{};
    std::array<int, 4> _waveLines{};
    std::array<int, 3> _threatLines{};
    int _adviceLines = 0;
    int _elixirLines = 0;
    std::array<Core::Text, 3> _boostIds{Core::Text::Null(), Core::Text::Null(), Core::Text::Null()};
    std::array<Node*, 4> _rules{};
    Node* _waveHead = nullptr;
    Node* _chips = nullptr;
    Node* _reward = nullptr;
    Node* _boostRow = nullptr;
    Node* _back = nullptr;
    Node* _fight = nullptr;
    std::unique_ptr<ElixirListView> _elixirList;
    // Measures the width of strip texts without a node.
    Engine::Ui::Label _spare;
    std::shared_ptr<const HudIntro> _shown;
    int _version = 0;
    float _open = 0;
    float _epithetHeight = 0, _chipsHeight = 0, _rewardHeight = 0, _noteHeight = 0, _forecastHeight = 0;
    float _fit = 1;
};

} // namespace Taluma::Game::Hud
