// The coaching hints on screen: a glowing ring around the element a hint points at, a bobbing
// arrow and a note with a close seal, over a usable screen. The hint table names four early
// discoveries; each is shown until done or closed, then never again for that character.
#pragma once

#include <vector>

#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/story/coach_plan.h"

namespace Taluma::Game::Shell {

class CoachView {
public:
    explicit CoachView(ShellContext& ctx);
    CoachView(const CoachView&) = delete;
    CoachView& operator=(const CoachView&) = delete;

    // Every frame after the fades.
    void Tick(double dt);
    // A new binding: no hint stays current for another character.
    void Clear() { _picker.Clear(); }
    // The note's close: the hint is seen for good and another is chosen on the next frame.
    void CloseHint();

    bool HintSeen(const std::string& key) const;
    void MarkHint(const std::string& key) const;
    const Coach::Step* Step() const { return _picker.CurrentStep(_hints); }
    Node* Root() const { return _root.Get(); }
    Node* Note() const { return _note.Get(); }
    float Shown() const { return _in; }

private:
    void BuildHints();
    void Draw(const Coach::Step* step, double dt, double t);

    ShellContext& _ctx;
    std::vector<Coach::Hint> _hints;
    Coach::Picker _picker;
    double _check = 0;
    Engine::Ui::NodeHandle _root, _ring, _arrow, _note;
    Label* _text = nullptr;
    const Coach::Step* _shown = nullptr;
    float _in = 0;
};

} // namespace Taluma::Game::Shell
