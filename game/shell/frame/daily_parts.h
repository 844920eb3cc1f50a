// What the map's two daily pages share: their button on the map's action bar (an emblem with
// a pulsing glow, a title, a status line and a padlock), their page over the safe layer with
// its header of a back seal, a ribbon title and a clock plate, and their opening and closing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

// How the button looks after a redraw.
struct BarButtonLook {
    bool Shown = false;
    bool Locked = false;
    std::string Sub;
    bool Dim = false;
    Color Glow{0, 0, 0, 0};
};

class BarButton {
public:
    // A label_tab plate of 404 × 104 at (x, 236) on the bar, built hidden.
    BarButton(const ShellKit& kit, Node& bar, const std::string& name, float x, const std::string& emblem,
              float emblemSize, const std::string& title, std::function<void()> press);

    // Hidden when not shown; then nothing else changes.
    void Draw(const BarButtonLook& look);
    Node* Root() const { return _button.Get(); }

private:
    Engine::Ui::NodeHandle _button, _glow, _emblem, _lock;
    Label* _sub = nullptr;
};

struct DailyPage {
    Node* Root = nullptr;
    Label* Title = nullptr;
    Label* Clock = nullptr;
};

// A page stretched over the safe layer; its backdrop reaches 300 past the sides and 600 past
// the top and the bottom, so the whole screen behind is covered. The back seal runs back.
DailyPage BuildDailyPage(const ShellKit& kit, Node& safe, const std::string& name, Color backdrop,
                         const std::string& title, float titleSize, glm::vec2 titleBox,
                         std::function<void()> back);

// The map's header and action bar make way while a daily page shows, and come back when it
// closes over the Map tab.
void ShowMapBars(ShellContext& ctx, bool on);

// A daily page's view: it opens in place of the other daily page, with the map's bars out of
// its way, and gives them back as it closes over the Map tab. Its button on the action bar
// redraws itself once a second.
class DailyView : public ShellView {
public:
    using ShellView::ShellView;
    void Close() override;

    // Every frame while the Map tab is open; once a second it redraws the button.
    void RedrawButton(double dt);
    void ResetButton() { _buttonTick = 0; }
    Node* Button() const { return _button->Root(); }

protected:
    // Built once, by the view's constructor.
    void BuildButton(std::unique_ptr<BarButton> button) { _button = std::move(button); }
    // The button's look, asked for only while there is a character.
    virtual BarButtonLook ButtonLook(Service::IGameService& game, const Core::Game::CharacterState& c) = 0;
    // While the page is locked, refuses with the words and returns false. Otherwise closes the
    // other daily page, shows this one where it was built (under the top bar, the tabs and the
    // cards), draws it, fades it in with "page" and returns true.
    bool OpenPage(bool unlocked, const std::string& locked);
    virtual void CloseOther() = 0;

private:
    std::unique_ptr<BarButton> _button;
    double _buttonTick = 0;
};

} // namespace Taluma::Game::Shell
