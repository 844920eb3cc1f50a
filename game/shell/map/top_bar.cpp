// The top bar's build, counting and flyers.
#include "game/shell/map/top_bar.h"

#include <cmath>
#include <numbers>

#include "core/text/loc.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Shell {

using Frame::Center;
using Frame::Top;
using Kit::UiSkin;

// Builds the hero's bar and keeps it moving. Build must come first, since Redraw does nothing
// until the labels exist. Each frame Redraw passes the character's numbers to the count and copies
// what it returns into the widgets. TakeReward launches flyers and releases a held count;
// TickFlyers moves them, and a landing coin sets the punch time that Redraw turns into the coin's
// scale. Flyers also need the layer given by SetFxLayer.
void TopBar::Build() {
    const ShellKit& kit = *_ctx.Kit;
    Node& safe = *_ctx.Layers.Safe;
    Node& portrait = kit.Pic("Portrait", safe, "portrait_frame", Top, {-432, -108}, {184, 184});
    ShellContext* ctx = &_ctx;
    Kit::Press(portrait, [ctx] { ctx->Nav->Open(ShellTab::Character); });
    // Only the head and its backing are children of the mask, so they are cut to the circle. The
    // level seal hangs from the portrait itself and may stick out over the edge.
    Node& mask = kit.Box("Mask", portrait, Center, {0, 0}, {142, 142});
    mask.Mask = std::make_unique<Engine::Ui::ShapeMask>();
    mask.Mask->Sprite = ShellKit::CircleSprite();
    Node& back = kit.Box("HeadBack", mask, Center, {0, 0}, {142, 142});
    back.AddImage().Color = UiSkin::Hex("23303a");
    Node& head = kit.Box("Head", mask, Center, {0, -4}, {150, 150});
    head.AddImage().Color = {1, 1, 1, 0}; // no picture until the first render
    _head = head.Handle();
    Node& seal = kit.Pic("Level", portrait, "level_seal", Center, {64, -62}, {78, 78});
    _levelSeal = seal.Handle();
    _heroLevel = &kit.Text("Number", seal, kit.Skin().Number, 32, UiSkin::Cream, Center, {0, 2}, {70, 40});
    Kit::Outline(*_heroLevel, 0.2f, UiSkin::Soot);

    _heroName = &kit.Text("Name", safe, kit.Skin().Title, 48, UiSkin::Cream, Top, {-130, -84}, {400, 56},
                          Engine::Text::HAlign::Left);
    Kit::Outline(*_heroName, 0.2f, UiSkin::Soot);
    _xpFill = kit.Bar("Xp", safe, Top, {-142, -136}, {380, 34}).Handle();
    Node& gold = kit.Pic("Gold", safe, "label_tab", Top, {365, -104}, {300, 92}, true);
    _coin = kit.Pic("Coin", gold, "coin", Center, {-104, 0}, {70, 70}).Handle();
    _goldText = &kit.Text("Amount", gold, kit.Skin().Number, 40, UiSkin::GoldLight, Center, {34, 2},
                          {190, 50}, Engine::Text::HAlign::Right);
    Kit::Outline(*_goldText, 0.2f, UiSkin::Soot);
}

// Before Build there is no label and the name is dropped, not kept for later, so set it after
// Build.
void TopBar::SetName(const std::string& name) {
    if (_heroName != nullptr)
        _heroName->Text = Engine::Text::Literal(name);
}

void TopBar::Redraw(const Core::Game::CharacterState& c) {
    if (_heroLevel == nullptr)
        return;
    const double now = Now();
    const auto shown = _count.Step(now, c.Gold, TopMath::XpPoint(c));
    // The first step after a reset reports LevelChanged without LevelUp: the number is written,
    // but the seal neither punches nor sounds.
    if (shown.LevelChanged) {
        if (shown.LevelUp) {
            _sealPunchAt = now;
            _ctx.Sound("ready");
        }
        _heroLevel->Text = std::to_string(shown.Level);
    }
    _xpFill->Image->FillAmount = shown.Fill;
    if (shown.GoldChanged)
        _goldText->Text = Core::Texts::Loc::Grouped(shown.Gold);
    // The seal swells to 1.4 and back within 0.35 s, the coin to 1.22 within 0.16 s. The punch
    // times start at -10, so a clock starting at 0 shows no punch at first.
    const float seal = TopMath::Punch(now, _sealPunchAt, 0.35, 0.4f);
    _levelSeal->Scale = {seal, seal};
    const float coin = TopMath::Punch(now, _coinPunchAt, 0.16, 0.22f);
    _coin->Scale = {coin, coin};
}

void TopBar::TakeReward(const Service::ChestReward& r, Node* origin) {
    glm::vec2 from{0, 0};
    if (origin != nullptr)
        from = origin->ToCanvasPoint({0, 0});
    bool flies = false;
    if (r.Contents.Gold > 0 && _coin) {
        for (int i = 0; i < 8; ++i)
            Fly("coin", from, *_coin.Get(), 0.05 * i, 0.6, 54, true);
        flies = true;
    }
    if (r.Contents.Xp > 0 && _xpFill) {
        for (int i = 0; i < 7; ++i)
            Fly("sparkle", from, *_xpFill.Get(), 0.025 + 0.05 * i, 0.6, 64, false);
        flies = true;
    }
    if (flies)
        _ctx.Sound("coins");
    // The delay equals one flight, so the numbers begin to move as the first coin lands. When
    // nothing flies the count starts at once.
    if (_count.Held())
        Release(flies ? 0.6 : 0.0);
}

void TopBar::Fly(std::string_view sprite, glm::vec2 fromCanvas, Node& target, double delay, double duration,
                 float size, bool gold) {
    if (!_fx)
        return;
    Node& fx = *_fx.Get();
    Node& image = _ctx.Kit->Pic("Flyer", fx, sprite, Center, {0, 0}, {size, size});
    // Hidden until its delay has passed; TickFlyers switches it on.
    image.Active = false;
    Flyer f;
    f.Rt = image.Handle();
    // Positions on the effects layer, whose centre is the node's origin.
    f.From = fx.FromCanvasPoint(fromCanvas);
    // Aims at the middle of the target's rectangle, wherever its origin lies, going through canvas
    // space because target and flyer have different parents.
    f.To = fx.FromCanvasPoint(target.ToCanvasPoint(target.LocalRect().Min + target.RectSize() * 0.5f));
    std::uniform_real_distribution<float> angle(20, 160);
    std::uniform_real_distribution<float> reach(170, 300);
    // Between 20 and 160 degrees the sine is at least 0.34, so the middle point always lies at
    // least 58 units above the start and the path arcs upwards.
    const float a = angle(_random) * std::numbers::pi_v<float> / 180;
    const float r = reach(_random);
    f.Mid = f.From + r * glm::vec2(std::cos(a), std::sin(a));
    f.At = Now() + delay;
    f.Duration = duration;
    f.Size = size;
    f.Gold = gold;
    _flyers.push_back(f);
}

void TopBar::TickFlyers() {
    const double now = Now();
    // Runs from the back so that erasing entry k moves only entries already handled.
    for (size_t k = _flyers.size(); k-- > 0;) {
        Flyer& f = _flyers[k];
        Node* image = f.Rt.Get();
        // Negative while the flyer waits: with a 0.3 s delay and a 0.6 s flight it starts at -0.5.
        const auto u = static_cast<float>((now - f.At) / f.Duration);
        if (image == nullptr || u >= 1) {
            if (image != nullptr)
                _ctx.Tree->Destroy(*image);
            // Copied out first, because the erase below ends the life of what f refers to.
            const bool gold = f.Gold;
            _flyers.erase(_flyers.begin() + static_cast<std::ptrdiff_t>(k));
            // An image destroyed elsewhere is only forgotten: no punch and no sound, since nothing
            // landed.
            if (image == nullptr)
                continue;
            if (gold)
                _coinPunchAt = now;
            // A burst of landings gives at most one sound per 0.09 s.
            if (now - _lastLandSound > 0.09) {
                _ctx.Sound(gold ? "coin" : "spark");
                _lastLandSound = now;
            }
            continue;
        }
        if (u < 0) {
            image->Active = false;
            continue;
        }
        image->Active = true;
        image->Pos = TopMath::FlyerAt(f.From, f.Mid, f.To, u);
        const float s = TopMath::FlyerScale(u);
        image->Scale = {s, s};
        image->Rotation = f.Gold ? 0 : u * 140;
    }
}

// Flyers removed here do not count as landed, so they cause no punch or sound.
void TopBar::DropFlyers() {
    for (auto& f : _flyers)
        if (f.Rt)
            _ctx.Tree->Destroy(f.Rt);
    _flyers.clear();
    _count.Unhold();
    _count.StartNow(Now());
}

} // namespace Taluma::Game::Shell
