// The top bar over every tab: the hero's head in its round frame with the level seal, the name,
// the experience bar and the gold counter, counting towards the character's numbers; and the
// coins and sparkles that fly from a taken reward to the counters.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/map/top_count.h"

namespace Taluma::Game::Shell {

class TopBar {
public:
    explicit TopBar(ShellContext& ctx) : _ctx(ctx) {}
    TopBar(const TopBar&) = delete;
    TopBar& operator=(const TopBar&) = delete;

    void Build();
    // The flyers' layer, made with the reward card and kept in front of it.
    void SetFxLayer(Node& fx) { _fx = fx.Handle(); }
    // The head picture's image, which the portraits fill every frame.
    Node* Head() const { return _head.Get(); }

    // Shown literally: the player chose it.
    void SetName(const std::string& name);
    // Every frame, on every tab.
    void Redraw(const Core::Game::CharacterState& c);
    // A new binding: the next redraw jumps to the new character's numbers.
    void Reset() { _count.Reset(); }

    void Hold() { _count.Hold(); }
    void Release(double delay) { _count.Release(Now(), delay); }
    void Unhold() { _count.Unhold(); }
    bool Held() const { return _count.Held(); }

    // Flyers from origin to the counters; the bar counts as the first ones land.
    void TakeReward(const Service::ChestReward& r, Node* origin);
    void Fly(std::string_view sprite, glm::vec2 fromCanvas, Node& target, double delay, double duration,
             float size, bool gold);
    // Every frame, after the views' ticks.
    void TickFlyers();
    // A tab switch or a new binding: flyers gone, numbers free.
    void DropFlyers();
    size_t Flying() const { return _flyers.size(); }

    Node* XpFill() const { return _xpFill.Get(); }
    Label* GoldText() const { return _goldText; }

private:
    struct Flyer {
        Engine::Ui::NodeHandle Rt;
        glm::vec2 From{0, 0}, Mid{0, 0}, To{0, 0};
        double At = 0;
        double Duration = 0.6;
        float Size = 54;
        bool Gold = true;
    };
    double Now() const { return _ctx.Now ? _ctx.Now() : 0; }

    ShellContext& _ctx;
    TopCount _count;
    Engine::Ui::NodeHandle _head, _levelSeal, _xpFill, _coin, _fx;
    Label* _heroLevel = nullptr;
    Label* _heroName = nullptr;
    Label* _goldText = nullptr;
    double _sealPunchAt = -10;
    double _coinPunchAt = -10;
    double _lastLandSound = -10;
    std::vector<Flyer> _flyers;
    std::minstd_rand _random{20260101};
};

} // namespace Taluma::Game::Shell
