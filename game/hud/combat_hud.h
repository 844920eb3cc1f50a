// The in-fight interface: built once in code on the 1080-wide canvas, then redrawn from the
// view record HudState after each frame's updates. Presses become events for the presenter
// and the flow; the HUD never changes game state itself.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/platform/event.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tree.h"
#include "game/hud/hud_records.h"
#include "game/kit/ui_skin.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Hud {

using Engine::Ui::Node;
using Kit::Color;
using Kit::UiSkin;

class TopBar;
class HeroPanel;
class FloatingTexts;
class ActionRow;
class EnemyPlates;
class BossBarView;
class TipView;
class LessonView;
class PauseView;
class ReportView;
class ResultView;
class IntroView;

// A framed horizontal bar whose trail lags behind falls of its value.
class BarView {
public:
    Node* Root = nullptr;
    Node* Channel = nullptr;
    void Bind(Node& root, Engine::Ui::Image& trail, Engine::Ui::Image& fill);
    void Set(float value, float dt);
    void Snap(float value);
    float Value() const;
    float Trail() const { return _ghostValue; }

private:
    Engine::Ui::Image* _fill = nullptr;
    Engine::Ui::Image* _ghost = nullptr;
    float _ghostValue = 1;
    float _hold = 0;
};

struct FramedBarParts {
    Node* Box = nullptr;
    Engine::Ui::Image* Trail = nullptr;
    Engine::Ui::Image* Fill = nullptr;
};

class CombatHud {
public:
    static constexpr float W = 1080;
    static constexpr float PlateGap = 10;
    static constexpr const char* GuardSprite = "crossed_sabres";
    static const Color WoundRed;
    static const Color HotRound;

    explicit CombatHud(Engine::Ui::UiTree& tree);
    ~CombatHud();
    CombatHud(const CombatHud&) = delete;
    CombatHud& operator=(const CombatHud&) = delete;

    // Nothing is built until a skin is set.
    std::shared_ptr<const UiSkin> Skin;
    // The record to draw; null draws nothing but the floating texts age.
    std::shared_ptr<HudState> State;
    // The screen's safe area, from the window each frame.
    Engine::SafeInsets SafeArea;

    Engine::Event<int> SkillPressed;
    Engine::Event<int> PotionPressed;
    Engine::Event<int> EnemyPressed;
    Engine::Event<> UltimatePressed;
    Engine::Event<> DodgePressed;
    Engine::Event<> AutoToggled;
    Engine::Event<> PausePressed;
    Engine::Event<> SpeedPressed;
    Engine::Event<> NextPressed;
    Engine::Event<> RetryPressed;
    Engine::Event<> LeavePressed;
    Engine::Event<> StartPressed;
    Engine::Event<int> LootPressed;
    Engine::Event<std::string> BoostPressed;
    Engine::Event<std::string> OutfitPressed;

    void Next() { NextPressed.Raise(); }
    void Retry() { RetryPressed.Raise(); }
    void Leave() { LeavePressed.Raise(); }
    void StartFight() { StartPressed.Raise(); }
    void Loot(int uid) { LootPressed.Raise(uid); }
    void Boost(const std::string& id) { BoostPressed.Raise(id); }
    void TryOn(const std::string& id) { OutfitPressed.Raise(id); }
    void TapEnemy(int id) { EnemyPressed.Raise(id); }

    // After each frame's updates, with the real frame time.
    void LateUpdate(double dt);
    // One manual step: build if possible, render State, tick the floating texts.
    void Redraw(double dt);
    void TogglePause();
    bool Paused() const;
    bool ReportOpen() const;
    void CloseReport();
    // Shows the fight report over the result panel; nothing for none.
    void OpenReport(const HudReport* report);
    static float CanvasHeight(float aspect);

    // Floating texts at a viewport point (0..1 from the bottom left); dropped before the build.
    void Float(float x, float y, const std::string& text, FloatKind kind);
    void ClearFloats();
    // A new fight's units may reuse the last fight's ids: their plates start afresh.
    void ClearPlates();
    // The result panel's top edge as a fraction of the screen's height from its bottom, while
    // the result shows: what lies over the fight keeps clear of its title.
    std::optional<float> ResultTop() const;
    void ScaleFloats(float byX, float byY);
    const FloatingTexts* Floating() const { return _floating.get(); }
    ActionRow* Actions() const { return _actions.get(); }
    EnemyPlates* PlateViews() const { return _plateViews.get(); }
    BossBarView* BossBar() const { return _bossBar.get(); }
    TipView* Tip() const { return _tip.get(); }
    LessonView* Lesson() const { return _lesson.get(); }
    PauseView* Pause() const { return _pause.get(); }
    ReportView* Report() const { return _report.get(); }
    ResultView* Result() const { return _result.get(); }
    IntroView* Intro() const { return _intro.get(); }

    bool Built() const { return _built; }
    Engine::Ui::UiTree& Tree() { return _tree; }
    const HudState* Drawn() const { return _drawn; }
    float Clock() const { return _clock; }

    // Builder helpers for the panels.
    glm::vec2 AnchorFor(const Node& parent) const;
    Node& Box(std::string name, Node& parent, glm::vec2 pos, glm::vec2 size);
    Node& Img(std::string name, Node& parent, std::string_view sprite, glm::vec2 pos, glm::vec2 size,
              Engine::Ui::ImageType type = Engine::Ui::ImageType::Simple);
    Engine::Ui::Label& Text(std::string name, Node& parent, const std::shared_ptr<Engine::Text::Font>& font,
                            float size, Color color, glm::vec2 pos, glm::vec2 box);
    Engine::Ui::Image& FillImage(Node& parent, std::string_view sprite, Color color);
    FramedBarParts FramedBar(std::string name, Node& parent, std::string_view frame, std::string_view fill,
                             glm::vec2 pos, glm::vec2 size, glm::vec4 inset, Color trailColor);
    Engine::Ui::Label& Badge(std::string name, Node& parent, glm::vec2 pos, float size, Color textColor);
    Node& WordButton(std::string name, Node& parent, const std::string& word, glm::vec2 pos, glm::vec2 size,
                     Color color, std::function<void()> onClick);
    Node& LacquerButton(std::string name, Node& parent, const std::string& word, glm::vec2 pos,
                        glm::vec2 size, std::function<void()> onClick);
    void AddTip(Node& target, Kit::HoldTip::Say say);
    void ShowTip(Node& from, const std::string& title, const std::string& text);
    void HideTip(Node& from);
    // The tooltip's title while one is up.
    const std::string& TipTitle() const;

    const UiSkin& Sk() const { return *Skin; }
    Node* Safe() const { return _safe.Get(); }
    Node* Top() const { return _top.Get(); }
    Node* Bottom() const { return _bottom.Get(); }
    Node* Plates() const { return _plates.Get(); }
    Node* Floats() const { return _floats.Get(); }

private:
    void TryBuild();
    void ApplySafeArea();
    void Render(HudState& state, float dt);

    Engine::Ui::UiTree& _tree;
    Engine::Ui::NodeHandle _vignette, _plates, _floats, _safe, _top, _bottom;
    std::unique_ptr<TopBar> _topBar;
    std::unique_ptr<HeroPanel> _heroPanel;
    std::unique_ptr<FloatingTexts> _floating;
    std::unique_ptr<ActionRow> _actions;
    std::unique_ptr<EnemyPlates> _plateViews;
    std::unique_ptr<BossBarView> _bossBar;
    std::unique_ptr<LessonView> _lesson;
    std::unique_ptr<ResultView> _result;
    std::unique_ptr<ReportView> _report;
    std::unique_ptr<PauseView> _pause;
    std::unique_ptr<IntroView> _intro;
    std::unique_ptr<TipView> _tip;
    HudState* _drawn = nullptr;
    Engine::SafeInsets _lastSafe{-1, -1, -1, -1};
    Engine::PixelRect _lastScreen{-1, -1, -1, -1};
    bool _built = false;
    float _clock = 0;
    float _covered = 0;
};

} // namespace Taluma::Game::Hud
