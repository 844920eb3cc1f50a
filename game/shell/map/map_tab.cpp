// The Map tab's build, rebuild, focus, per-frame work, celebration, chest claim and badge.
#include "game/shell/map/map_tab.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/rules/combat/campaign.h"
#include "core/rules/game/quests.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/service/locked_words.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/map/daily_words.h"
#include "game/shell/map/map_plan.h"
#include "game/shell/map/region_paths.h"

namespace Taluma::Game::Shell {

namespace Campaign = Core::Combat::Campaign;
using Core::Texts::Loc::T;
using Engine::Render::WithAlpha;
using Frame::Bottom;
using Frame::Center;
using Frame::Top;
using Kit::UiSkin;

// Sets up two parallel trees on the map layer: the scroll content with the picture, and a separate
// clipped layer for road and nodes. Rebuild does nothing until the handles kept here exist.
void MapTab::BuildMap() {
    const ShellKit& kit = *_ctx.Kit;
    Node& layer = *_ctx.Layers.MapLayer;
    const glm::vec2 pic = MapPlan::PictureSize();
    // A transparent image so that a drag anywhere on the layer scrolls.
    layer.AddImage().Color = {0, 0, 0, 0};
    layer.HitTarget = true;
    layer.Scroll = std::make_unique<Engine::Ui::ScrollView>();
    layer.Scroll->Vertical = true;
    layer.Scroll->Horizontal = false;
    layer.Scroll->DecelerationRate = 0.12f;
    layer.Scroll->WheelStep = 40;

    // The bottom padding here is only a starting value. FitPadding replaces the height once the
    // nodes and the band are known.
    Node& content =
        kit.Box("Content", layer, Top, {0, 0}, {pic.x, pic.y + MapPlan::MapPadTop + MapPlan::MapPadBottom});
    content.Pivot = Top;
    layer.Scroll->Content = content.Handle();
    _content = content.Handle();
    Node& plan = kit.Pic("Plan", content, "", Top, {0, -MapPlan::MapPadTop}, pic);
    plan.Pivot = Top;
    _mapImage = plan.Handle();
    for (const bool top : {true, false}) {
        Node& fade = kit.Box(top ? "FadeTop" : "FadeBottom", plan, top ? Top : Bottom,
                             {0, top ? -130.0f : 130.0f}, {0, 260});
        // The anchors span the plan's width, so the size's 0 adds nothing to it and the fade
        // follows the picture.
        fade.AnchorMin.x = 0;
        fade.AnchorMax.x = 1;
        kit.Shade(fade, top, 1);
    }

    // This layer is a sibling of the scroll content, not its child, so scrolling does not move it.
    // SyncMarks copies the scroll offset over to keep the nodes on the picture.
    Node& marks = kit.Full("Marks", layer);
    marks.Clip = std::make_unique<Engine::Ui::Clip>();
    marks.Clip->Softness = {0, 36};
    _marksRoot = marks.Handle();
    Node& marksContent = kit.Box("Content", marks, Top, {0, 0}, content.Size);
    marksContent.Pivot = Top;
    _marksContent = marksContent.Handle();
    // Same size, anchor and offset as the picture's node. Positions from OnPlan count from the
    // picture's centre, so a change to one of the two has to be made to the other.
    Node& nodes = kit.Box("Plan", marksContent, Top, {0, -MapPlan::MapPadTop}, pic);
    nodes.Pivot = Top;
    _marks = nodes.Handle();
}

// Texts and visibility are left for RedrawFrame to fill in. The layout matters beyond looks: Band
// measures from the stars plate's lower edge, and MarksView takes the plate's parent as the whole
// header.
void MapTab::BuildMapHeader() {
    const ShellKit& kit = *_ctx.Kit;
    Node& header = kit.Box("MapHeader", *_ctx.Layers.MapHeader, Top, {0, -272}, {1080, 160});
    Node& ribbon = kit.Pic("Ribbon", header, "ribbon_light", Center, {0, 0}, {700, 182});
    _regionName = &kit.Text("Name", ribbon, kit.Skin().Title, 58, Frame::Ink(), Center,
                            ShellKit::OnRibbon(182), {520, 70});
    Node& stars = kit.Pic("Stars", header, "label_tab", Center, {0, -112}, {236, 62}, true);
    _starsPlate = stars.Handle();
    kit.Pic("Star", stars, "star_gold", Center, {-64, 1}, {40, 40});
    _regionStars =
        &kit.Text("Count", stars, kit.Skin().Number, 30, UiSkin::Cream, Center, {20, 2}, {140, 40});
    // One picture serves both arrows: step -1 puts it at x = -452 and mirrors it, step 1 puts it
    // at 452 as drawn.
    for (const int32_t step : {-1, 1}) {
        Node& arrow = kit.Pic(step < 0 ? "Prev" : "Next", header, "arrow_seal", Center,
                              {static_cast<float>(step) * 452, 4}, {112, 112});
        if (step < 0)
            arrow.Scale.x = -1;
        Kit::Press(arrow, [this, step] { Arrow(step); });
        (step < 0 ? _regionPrev : _regionNext) = arrow.Handle();
    }
    Node& lock = kit.Pic("Locked", header, "label_tab", Center, {0, -200}, {820, 76}, true);
    _regionLockPlate = lock.Handle();
    _regionLock = &kit.Text("Text", lock, kit.Skin().Body, 32, UiSkin::Cream, Center, {0, 2}, {780, 50});
    lock.Active = false;
}

// Band, MarksView and BuildFastLoot reach the bar as the fight button's parent, and ChestButton
// finds the panel as the icon's parent, so both must stay direct children.
void MapTab::BuildMapActions() {
    const ShellKit& kit = *_ctx.Kit;
    Node& bar = kit.Box("MapActions", *_ctx.Layers.MapActions, Bottom, {0, 322}, {1080, 260});
    Node& fight = kit.Pic("Fight", bar, "button_fight", Center, {-232, 0}, {590, 231});
    _fight = fight.Handle();
    Kit::Press(fight, [this] {
        // The character is looked up at the press, so the button follows progress made since the
        // build and does nothing while no character is loaded.
        if (auto* game = Game(); game != nullptr && game->Character())
            _ctx.Nav->StagePressed(MapPlan::NextStage(*game->Character()));
    });
    _fightWord = &kit.Text("Word", fight, kit.Skin().Label, 50, UiSkin::Cream, Center, {98, 4}, {340, 64});
    Kit::Outline(*_fightWord, 0.22f, UiSkin::Soot);

    Node& chest = kit.Pic("Chest", bar, "label_tab", Center, {300, 0}, {430, 206}, true);
    Kit::Press(chest, [this] { Claim(false); });
    Node& glow = kit.Box("Glow", chest, Center, {-122, 6}, {210, 210});
    glow.AddImage().Sprite = ShellKit::DotSprite();
    _chestSpark = glow.Handle();
    _chestIcon = kit.Pic("Icon", chest, "chest_closed", Center, {-122, 6}, {170, 150}).Handle();
    auto& title = kit.Text("Title", chest, kit.Skin().Title, 38, UiSkin::Cream, Center, {72, 56}, {240, 46});
    title.Text = std::string(T("Skrzynia"));
    Kit::Outline(title, 0.2f, UiSkin::Soot);
    _chestXp = &kit.Text("Xp", chest, kit.Skin().Number, 30, UiSkin::GoldLight, Center, {72, 12}, {240, 36});
    Kit::Outline(*_chestXp, 0.2f, UiSkin::Soot);
    _chestGold =
        &kit.Text("Gold", chest, kit.Skin().Number, 26, UiSkin::CreamDim, Center, {72, -22}, {240, 32});
    Kit::Outline(*_chestGold, 0.2f, UiSkin::Soot);
    _chestFill = kit.Bar("Fill", chest, Center, {70, -62}, {240, 30}).Handle();
    Node& lock = kit.Pic("Lock", chest, "padlock", Center, {-122, 0}, {72, 72});
    lock.Active = false;
    _chestLock = lock.Handle();
}

// Only the region number changes here. The nodes stay those of the earlier region until Rebuild
// runs, and NodesStale does not compare regions.
void MapTab::BindTo(const Core::Game::CharacterState& c) {
    _region = MapPlan::OpeningRegion(c);
}

// Throws away the drawn road, nodes and flag and builds those of the current region from the
// character's state. Header and scroll position are untouched, so Arrow follows it with
// RedrawFrame and FocusStage.
void MapTab::Rebuild() {
    auto* game = Game();
    if (game == nullptr || !game->Character() || !_marks)
        return;
    for (auto& n : _nodes)
        if (n.Root)
            _ctx.Tree->Destroy(n.Root);
    _nodes.clear();
    Node& layer = *_marks.Get();
    // Clears what _nodes does not list, such as the road and the flag. The loop walks a copy of
    // the child list, so removing children cannot upset it.
    for (Node* child : std::vector<Node*>(layer.Children()))
        _ctx.Tree->Destroy(*child);
    // Redraw tests this handle before swaying the flag. It stays empty when no node of the region
    // is the next stage.
    _flag = {};

    const auto c = game->Character();
    // Kept for NodesStale: stars won on a stage that was already cleared change the total without
    // changing which node is next.
    _nodesStars = MapPlan::StarsTotal(*c);
    const bool open = Campaign::RegionOpen(*c, _region);
    const bool fallback = !MapPlan::HasPicture(_region);
    auto& picture = *_mapImage->Image;
    picture.Sprite = _ctx.Skin->Get(MapPlan::RegionPicture(_region));
    // Being closed wins over lacking a picture: a closed region gets the darkest tint either way,
    // and the middle tint marks an open region that borrows the first region's picture.
    picture.Color = !open      ? Color{0.36f, 0.34f, 0.36f, 1}
                    : fallback ? Color{0.6f, 0.58f, 0.64f, 1}
                               : Color{1, 1, 1, 1};
    // The arrows can reach a region without stages. It shows its tinted picture only, and _nodes
    // stays empty, which makes FocusStage return early.
    if (!Campaign::IsWritten(_region)) {
        _ctx.MarkDirty();
        return;
    }

    const auto line = RegionPaths::Of(_region);
    const auto spots = RegionPaths::Spread(line, Campaign::StagesPerRegion, RegionPaths::BossGap(_region));
    const glm::vec2 drawn = _mapImage->Size;
    Node& road = _ctx.Kit->Box("Road", layer, Center, {0, 0}, {0, 0});
    StageNodes::Road(_ctx, road, line, spots, MapPlan::LastOpen(*c, _region), drawn);
    // Spot i belongs to the region's stage i + 1, so nodes are stored in stage order. FocusStage
    // relies on this when it takes the last one as the boss.
    for (int32_t i = 0; i < Campaign::StagesPerRegion; ++i)
        _nodes.push_back(StageNodes::Build(_ctx, layer, *c, MapPlan::FirstStage(_region) + i,
                                           MapPlan::OnPlan(spots[static_cast<size_t>(i)], drawn)));
    for (const auto& n : _nodes)
        if (n.Next) {
            // Puts the flag up and to the right of the node: for a size of 108 that is 76 right
            // and 50 up from its centre.
            const glm::vec2 at = n.Root->Pos + glm::vec2(n.Size / 2 + 22, n.Size / 2 - 4);
            _flag = _ctx.Kit->Pic("Flag", layer, "pin_flag", Center, at, {60, 116}).Handle();
        }
    _ctx.MarkDirty();
}

// Compares what was drawn with the state now. If stage 5 was drawn as next and has since been
// cleared, its flag no longer matches and the nodes count as stale. Rebuild refreshes both the
// flags and the star total, so the answer then turns false.
bool MapTab::NodesStale(const Core::Game::CharacterState& c) const {
    for (const auto& n : _nodes)
        if (n.Next != (Campaign::IsOpen(c, n.Stage) && !Campaign::IsCleared(c, n.Stage)))
            return true;
    return MapPlan::StarsTotal(c) != _nodesStars;
}

void MapTab::RedrawFrame(const Core::Game::CharacterState& c) {
    // The clamp keeps the index inside the name table: a region past the last one shows the last
    // name.
    _regionName->Text =
        Campaign::RegionNames()[static_cast<size_t>(std::clamp(_region, 1, Campaign::Regions) - 1)];
    _regionStars->Text = MapPlan::StarsText(c, _region);
    _regionPrev->Active = _region > 1;
    _regionNext->Active = _region < MapPlan::LastShown;
    const auto lock = MapPlan::LockText(c, _region);
    _regionLockPlate->Active = lock.has_value();
    if (lock)
        _regionLock->Text = *lock;
    _fightWord->Text = MapPlan::FightWord(c);
    // Nodes are rebuilt only while the Map tab is open. The IsWritten test comes before the empty
    // test because a region without stages has no nodes even after a rebuild, and would otherwise
    // be rebuilt at each redraw.
    if (_ctx.Nav->Tab() == ShellTab::Map && Campaign::IsWritten(_region) && (_nodes.empty() || NodesStale(c)))
        Rebuild();
}

void MapTab::Arrow(int32_t step) {
    const int32_t next = MapPlan::Step(_region, step);
    auto* game = Game();
    // Step stays within its limits, so at either end it returns the same region and the press
    // changes nothing.
    if (next == _region || game == nullptr || !game->Character())
        return;
    _region = next;
    Rebuild();
    RedrawFrame(*game->Character());
    FocusStage(MapPlan::NextStage(*game->Character()));
}

// Goes through canvas coordinates so that edges of nodes under different parents can be compared
// on one scale, with y up.
float MapTab::LayerY(const Node& n, float localY) const {
    return _ctx.Layers.MapLayer->FromCanvasPoint(n.ToCanvasPoint({0, localY})).y;
}

// Runs from 12 below the stars plate to just under the upper edge of the rift's row, or of the bar
// when the rift is not shown. Header and bar must be built and laid out first.
std::pair<float, float> MapTab::Band() const {
    Node& stars = *_starsPlate.Get();
    const float top = LayerY(stars, stars.LocalRect().Min.y) - 12;
    Node* bar = _fight->Parent();
    // The row is found by its node name, so renaming that node would make the band fall back to
    // the bar's edge.
    Node* rift = bar->Child("Rift");
    // The rift's row is drawn by its own tick, a moment after the map first focuses on a stage:
    // its rule, not its look, says whether it will stand over the map.
    bool riftShown = rift != nullptr && rift->Active;
    if (auto* game = Game(); rift != nullptr && game != nullptr && game->Character())
        riftShown = DailyWords::RiftButtonOf(*game->Character(), game->RiftUnlocked(), game->RiftToday().Day,
                                             game->RiftResetMs())
                        .Shown;
    const float bottom =
        riftShown ? LayerY(*rift, rift->LocalRect().Max.y) - 8 : LayerY(*bar, bar->LocalRect().Max.y) - 20;
    return {top, bottom};
}

// Wider than Band: this is where nodes may be seen while scrolling, from just above the header to
// just below the bar's upper edge, while Band is where a focused node should come to rest.
std::pair<float, float> MapTab::MarksView() const {
    Node& header = *_starsPlate->Parent();
    Node* bar = _fight->Parent();
    return {LayerY(header, header.LocalRect().Max.y) + 10, LayerY(*bar, bar->LocalRect().Max.y) - 4};
}

void MapTab::FitPadding(float bandBottom) {
    const glm::vec2 pic = _mapImage->Size;
    std::optional<float> lowest;
    // The first node replaces the 1e9 start value; without nodes the optional stays empty. A node
    // at y = -700 with size 108 gives a lowest edge of -754.
    for (const auto& n : _nodes)
        lowest = std::min(lowest.value_or(1e9f), n.Root->Pos.y - n.Size / 2);
    const float layerBottom = _ctx.Layers.MapLayer->LocalRect().Min.y;
    const float pad = MapPlan::FitPadding(lowest, bandBottom - layerBottom, pic.y);
    const glm::vec2 size{pic.x, pic.y + MapPlan::MapPadTop + pad};
    _content->Size = size;
    // Both contents need the same size, or the node layer would no longer line up with the
    // picture.
    _marksContent->Size = size;
}

void MapTab::FocusStage(int32_t stage) {
    // A stage from elsewhere falls back to the first stage of the shown region: with stage 25 next
    // and region 1 on view, the focus goes to stage 1.
    const int32_t wanted = Campaign::Region(stage) == _region ? stage : MapPlan::FirstStage(_region);
    const auto target =
        std::find_if(_nodes.begin(), _nodes.end(), [&](const auto& n) { return n.Stage == wanted; });
    if (target == _nodes.end())
        return;
    // Band reads laid-out rectangles, and Arrow gets here right after building new nodes, so the
    // layout has to be brought up to date first.
    _ctx.Tree->ApplyLayout();
    const auto [bandTop, bandBottom] = Band();
    // Has to precede the input below, which reads the content height that this call sets.
    FitPadding(bandBottom);
    Node& layer = *_ctx.Layers.MapLayer;
    const float picHalf = _mapImage->Size.y / 2;
    const float layerTop = layer.LocalRect().Max.y;
    MapPlan::FocusInput in;
    // Turns a height from the picture's centre, y up, into a depth from the content's top. With a
    // picture 2000 high, a node at y = 300 lies 1000 + 380 - 300 = 1080 down.
    in.TargetDepth = picHalf + MapPlan::MapPadTop - target->Root->Pos.y;
    in.TargetSize = target->Size;
    const auto& boss = _nodes.back();
    // The list cannot be empty here because the target was found in it. The boss is left out when
    // it is itself the target.
    if (boss.Stage != target->Stage && Campaign::IndexInRegion(boss.Stage) == 20) {
        in.BossDepth = picHalf + MapPlan::MapPadTop - boss.Root->Pos.y;
        in.BossSize = boss.Size;
    }
    in.BandTop = layerTop - bandTop;
    in.BandBottom = layerTop - bandBottom;
    in.ContentHeight = _content->Size.y;
    in.ViewportHeight = layer.RectSize().y;
    _content->Pos = {0, MapPlan::FocusScroll(in)};
    // Stops a glide left over from a drag, which would carry the map away from the focused stage.
    layer.Scroll->Velocity = {0, 0};
    // Moves the nodes along at once instead of leaving them behind until the next Redraw.
    SyncMarks();
}

// Fits the clip between header and bar, then gives the node layer the scroll content's position.
// Redraw calls it each frame, since a drag moves only the scroll content.
void MapTab::SyncMarks() {
    if (!_marksRoot || !_content)
        return;
    Node& layer = *_ctx.Layers.MapLayer;
    Node& marks = *_marksRoot.Get();
    float fromTop = 0;
    float fromBottom = 0;
    // Until header and bar exist there is nothing to measure, and both insets stay 0.
    if (_fight && _starsPlate) {
        const auto [top, bottom] = MarksView();
        const Engine::Render::Rect2 r = layer.LocalRect();
        // Clamping at 0 keeps the clip from growing beyond the layer.
        fromBottom = std::max(0.0f, bottom - r.Min.y);
        fromTop = std::max(0.0f, r.Max.y - top);
    }
    // The size is relative to the layer, so a negative height is an inset. With 300 off the top
    // and 500 off the bottom the height shrinks by 800 and the centre moves up 100, which puts
    // both edges where they belong.
    marks.Size = {0, -(fromTop + fromBottom)};
    marks.Pos = {0, (fromBottom - fromTop) / 2};
    // The node layer hangs from the clip's top, which moved down by fromTop.
    _marksContent->Pos = _content->Pos + glm::vec2(0, fromTop);
}

void MapTab::RedrawChest() {
    auto* game = Game();
    if (game == nullptr)
        return;
    const auto p = MapPlan::Chest(game->ChestUnlocked(), game->PeekChest(), _chestBusy);
    _chestXp->Text = p.Xp;
    _chestXp->Color = p.XpDim ? UiSkin::CreamDim : UiSkin::GoldLight;
    _chestGold->Text = p.Gold;
    auto& fill = *_chestFill->Image;
    fill.FillAmount = p.Fill;
    fill.Color = p.FillFull ? UiSkin::GoldLight : Color{1, 1, 1, 1};
    _chestIcon->Image->Color = p.Unlocked ? Color{1, 1, 1, 1} : Color{0.55f, 0.52f, 0.5f, 1};
    _chestLock->Active = !p.Unlocked;
    // A claimed chest stays open and glowing while _chestBusy holds, even if its contents no
    // longer count as ready.
    const bool open = p.Ready || _chestBusy;
    _chestIcon->Image->Sprite = _ctx.Skin->Get(open ? "chest_open" : "chest_closed");
    _chestSpark->Active = open;
    RedrawFastLoot();
}

// Must run after BuildMapActions, because the bar is found through the fight button.
void MapTab::BuildFastLoot() {
    const ShellKit& kit = *_ctx.Kit;
    Node& bar = *_fight->Parent();
    Node& button = kit.Pic("FastLoot", bar, "brass_button", Center, {469, 134}, {92, 92});
    Kit::Press(button, [this] { _ctx.Nav->OfferFastLoot(); });
    kit.Pic("Icon", button, "hourglass", Center, {0, 1}, {36, 58}).Image->Color = Frame::Ink();
    Node& seal = kit.Pic("Left", button, "level_seal", Center, {32, -30}, {52, 52});
    _fastCount = &kit.Text("Count", seal, kit.Skin().Number, 26, UiSkin::Cream, Center, {0, 1}, {44, 34});
    Kit::Outline(*_fastCount, 0.2f, UiSkin::Soot);
    _fastSeal = seal.Handle();
    _fastButton = button.Handle();
}

// The button appears together with the chest's unlocking. With none left it loses its seal and is
// dimmed, but stays visible and its press still opens the offer.
void MapTab::RedrawFastLoot() {
    auto* game = Game();
    if (game == nullptr || !_fastButton)
        return;
    const int32_t left = game->FastLootLeft();
    _fastButton->Active = game->ChestUnlocked();
    _fastSeal->Active = left > 0;
    _fastCount->Text = std::to_string(left);
    _fastButton->Image->Color = left <= 0 ? Color{0.62f, 0.58f, 0.55f, 1} : Color{1, 1, 1, 1};
}

void MapTab::Redraw(double dt) {
    SyncMarks();
    const double now = Now();
    // A closing time of -1 means none is set, so the claimed state lasts until EndChestClaim gives
    // one. Zeroing the tick makes the panel redraw in this same call.
    if (_chestBusy && _chestCloseAt >= 0 && now >= _chestCloseAt) {
        _chestBusy = false;
        _chestCloseAt = -1;
        _chestTick = 0;
    }
    _chestTick -= dt;
    if (_chestTick <= 0) {
        // Set to 1 rather than increased by 1, so a long frame causes one redraw and not several
        // to catch up.
        _chestTick = 1;
        RedrawChest();
    }
    // Half a sine wave over 0.3 seconds: the icon peaks at 1.16 after 0.15 seconds and is back at
    // 1 by the end. The initial punch time of -10 keeps it still at the start.
    const float punch = [&] {
        const double u = (now - _chestPunchAt) / 0.3;
        return u >= 0 && u < 1 ? 1 + 0.16f * static_cast<float>(std::sin(3.14159265358979 * u)) : 1.0f;
    }();
    _chestIcon->Scale = {punch, punch};
    // Swings between 0 and 1 about every two seconds. The chest glow and the next node's glow
    // share it, so they pulse in step.
    const auto f = static_cast<float>(0.5 + 0.5 * std::sin(3.2 * now));
    if (_chestSpark->Active)
        _chestSpark->Image->Color = WithAlpha(UiSkin::TealGlow, 0.15f + 0.25f * f);
    for (auto& n : _nodes) {
        if (!n.Root)
            continue;
        if (n.Next && n.Glow) {
            n.Glow->Image->Color = WithAlpha(UiSkin::TealGlow, 0.25f + 0.35f * f);
            const float s = 0.92f + 0.12f * f;
            n.Glow->Scale = {s, s};
        }
        // The scale is written each frame, and PopScale gives 1 outside its range, so a finished
        // pop settles without _pop being cleared. At 0.35 seconds the input is 0.5.
        float scale = 1;
        if (n.Stage == _pop && _popAt >= 0)
            scale = MapPlan::PopScale(static_cast<float>((now - _popAt) / 0.7));
        n.Root->Scale = {scale, scale};
    }
    if (_flag) {
        _flag->Rotation = 3 * static_cast<float>(std::sin(2.1 * now));
        const float s = 1 + 0.03f * static_cast<float>(std::sin(4.2 * now));
        _flag->Scale = {s, s};
    }
}

// Only the stage and time are recorded; Redraw matches them against the nodes. The pop therefore
// carries over a Rebuild, and shows nothing if the stage is not in the region on view.
void MapTab::Celebrate(int32_t stage) {
    _pop = stage;
    _popAt = Now();
    auto* game = Game();
    _ctx.Toast(MapPlan::CelebrationText(stage, game != nullptr && game->Online()));
}

// An empty result means keep the badge as it is, while false means take it off. The tick starts at
// 0, so the first call already gives an answer.
std::optional<bool> MapTab::RedrawBadge(double dt, bool mapOpen) {
    _mapBadgeTick -= dt;
    if (_mapBadgeTick > 0)
        return std::nullopt;
    _mapBadgeTick = 1;
    auto* game = Game();
    if (game == nullptr || !game->Character() || mapOpen)
        return false;
    const bool quests = game->QuestsUnlocked();
    const auto today = quests ? Core::Game::Quests::Of(*game->Character(), game->Today())
                              : std::vector<Core::Game::QuestProgress>{};
    return MapPlan::BadgeWanted(game->ChestUnlocked(), game->PeekChest(), quests, today);
}

// The flag for a running request lives in Nav, not here, so a claim begun elsewhere also blocks
// this one. A locked chest is refused before the flag is set, which leaves nothing to undo.
void MapTab::Claim(bool fast) {
    auto* game = Game();
    if (game == nullptr || _ctx.Nav->ClaimInFlight())
        return;
    if (!game->ChestUnlocked()) {
        _ctx.Deny(Service::LockedWords::ChestLockedWords());
        return;
    }
    // Set before the request goes out, so that a reply arriving during the call itself still finds
    // the flag to clear.
    _ctx.Nav->SetClaimInFlight(true);
    _ctx.Nav->HoldTop();
    // Both callbacks must test this before they touch the captured this pointer, which is no
    // longer valid once the tab is destroyed.
    std::weak_ptr<int> alive = _alive;
    game->ClaimChest(
        fast,
        [this, alive](const Service::ChestReward& got) {
            if (alive.expired())
                return;
            _ctx.Nav->SetClaimInFlight(false);
            _chestTick = 0;
            _chestCloseAt = -1;
            // Fast loot leaves the panel closed and skips the punch. For an ordinary claim the -1
            // above keeps the chest open until a closing time is set.
            _chestBusy = !got.Fast;
            if (!got.Fast)
                _chestPunchAt = Now();
            _ctx.Nav->ShowReward(got);
        },
        [this, alive](const std::string& text) {
            if (alive.expired())
                return;
            // A failed claim gives back both the flag and the hold, and the chest's state stays as
            // it was.
            _ctx.Nav->SetClaimInFlight(false);
            _ctx.Nav->ReleaseTop();
            _ctx.Deny(text);
        });
}

// Null when the next stage lies outside the region on view, since only that region's nodes are
// held.
Node* MapTab::NextNode() const {
    for (const auto& n : _nodes)
        if (n.Next)
            return n.Root.Get();
    return nullptr;
}

} // namespace Taluma::Game::Shell
