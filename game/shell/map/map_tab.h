// The Map tab: the scrolling region picture with its road and stage nodes on a clipped node
// layer, the header (region name, stars, arrows, lock plate), the action bar (fight button and
// chest panel), the focus on a stage, the per-frame pulse, pop and flag, the celebration of a
// new stage, the chest claim and the Map tab's badge.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/node.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/map/stage_nodes.h"

namespace Taluma::Game::Shell {

class MapTab {
public:
    explicit MapTab(ShellContext& ctx) : _ctx(ctx) {}
    MapTab(const MapTab&) = delete;
    MapTab& operator=(const MapTab&) = delete;

    // Build steps, in the frame's order: the picture on the map layer, then header and bar.
    void BuildMap();
    void BuildMapHeader();
    void BuildMapActions();
    // The fast-loot button on the action bar; its press opens the offer.
    void BuildFastLoot();
    void RedrawFastLoot();

    int32_t Region() const { return _region; }
    void SetRegion(int32_t region) { _region = region; }
    // The region of the next stage, as a new binding shows it.
    void BindTo(const Core::Game::CharacterState& c);

    void Rebuild();
    void FocusStage(int32_t stage);
    void RedrawFrame(const Core::Game::CharacterState& c);
    bool NodesStale(const Core::Game::CharacterState& c) const;
    // Every frame while the Map tab is open.
    void Redraw(double dt);
    // Every frame: once a second, whether the Map tab's button wears its badge (never while
    // that tab is open); nothing between the checks.
    std::optional<bool> RedrawBadge(double dt, bool mapOpen);
    void SyncMarks();
    void Celebrate(int32_t stage);
    // The chest panel's claim (and the fast loot's): one request at a time, shared with quests.
    void Claim(bool fast);
    // The shell's dirty redraw and a finished claim refresh the panel at once.
    void RefreshChestNow() { _chestTick = 0; }
    // The chest panel's claimed state ends after delay seconds; dropping ends it at once.
    void EndChestClaim(double delay) { _chestCloseAt = Now() + delay; }
    // The panel as a successful claim leaves it: claimed, unless it was the fast loot.
    void ShowClaimed(bool fast) {
        _chestTick = 0;
        _chestCloseAt = -1;
        _chestBusy = !fast;
    }
    void DropChestClaim() {
        _chestBusy = false;
        _chestCloseAt = -1;
    }

    const std::vector<NodeView>& Nodes() const { return _nodes; }
    // The node of the next stage, or null.
    Node* NextNode() const;
    Node* ChestButton() const { return _chestIcon ? _chestIcon->Parent() : nullptr; }
    // Where a claimed chest's coins and sparkles rise from.
    Node* ChestIcon() const { return _chestIcon.Get(); }
    Node* Fight() const { return _fight.Get(); }
    Node* FastLootButton() const { return _fastButton.Get(); }

private:
    double Now() const { return _ctx.Now ? _ctx.Now() : 0; }
    Service::IGameService* Game() const { return _ctx.Game ? _ctx.Game() : nullptr; }
    void Arrow(int32_t step);
    void RedrawChest();
    // The band a focused node sits in, in the map layer's coordinates.
    std::pair<float, float> Band() const;
    std::pair<float, float> MarksView() const;
    void FitPadding(float bandBottom);
    float LayerY(const Node& n, float localY) const;

    ShellContext& _ctx;
    int32_t _region = 1;
    Engine::Ui::NodeHandle _content, _marksRoot, _marksContent, _marks, _mapImage;
    Engine::Ui::NodeHandle _starsPlate, _regionPrev, _regionNext, _regionLockPlate, _flag, _fight;
    Engine::Ui::NodeHandle _chestIcon, _chestFill, _chestSpark, _chestLock, _fastButton, _fastSeal;
    Label* _fastCount = nullptr;
    Label* _regionName = nullptr;
    Label* _regionStars = nullptr;
    Label* _regionLock = nullptr;
    Label* _fightWord = nullptr;
    Label* _chestXp = nullptr;
    Label* _chestGold = nullptr;
    std::vector<NodeView> _nodes;
    int32_t _nodesStars = -1;
    double _chestTick = 0;
    int32_t _pop = 0;
    double _popAt = -1;
    double _mapBadgeTick = 0;
    bool _chestBusy = false;
    double _chestCloseAt = -1;
    double _chestPunchAt = -10;
    // Callbacks of requests hold this weakly: a reply after the tab is gone does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Shell
