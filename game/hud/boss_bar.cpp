// Building and drawing the boss bar.
#include "game/hud/boss_bar.h"

#include <algorithm>
#include <cmath>

#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "game/kit/polish_text.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
using Engine::Render::Clamp01;
using Engine::Render::WithAlpha;
using Engine::Ui::ImageType;

namespace {

// A top-centre child at depth y below the root's top edge.
void Hang(Node& n, float y) {
    // Both anchors sit on the middle of the top edge and y grows upwards, so a depth of 60 becomes
    // -60.
    n.AnchorMin = n.AnchorMax = {0.5f, 1};
    n.Pos = {0, -y};
}
} // namespace

BossBarView::BossBarView(CombatHud& hud, Node& top) {
    const UiSkin& sk = hud.Sk();
    _root = &Kit::Rect("BossBar", top, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    _root->Opacity = 0;
    _root->SubtreeHits = false;
    _frame = &Kit::Rect("Frame", *_root, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {Width, Height});
    Hang(*_frame, FrameY);
    auto& frame = _frame->AddImage();
    frame.Sprite = sk.Get("boss_bar");
    frame.Type = ImageType::Sliced;
    // Scales the sliced sprite's borders to the bar: a sprite twice as tall as Height gives 2. A
    // missing sprite falls back to 1.
    frame.PixelsPerUnitMultiplier = frame.Sprite ? frame.Sprite->Size.y / Height : 1;
    _channel = &Kit::Rect("Channel", *_frame, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Offsets: 88 in at the left, 89 at the right, 20 at the bottom, 27 at the top.
    _channel->Size = {-(88 + 89), -(20 + 27)};
    _channel->Pos = {(88 - 89) / 2.0f, (20 - 27) / 2.0f};
    _fill = &hud.FillImage(*_channel, "fill_crimson", {1, 1, 1, 1});
    _shield = &hud.FillImage(*_channel, "fill_teal", {1, 1, 1, 0.7f});
    _shield->FillAmount = 0;
    _flash = &hud.FillImage(*_channel, "fill_crimson", {1, 0.85f, 0.75f, 0});
    // Goes by the order of the FillImage calls above: health 0, shield 1, flash 2. Reordering them
    // would swap the names.
    _channel->Children()[1]->Name = "Shield";
    _channel->Children()[2]->Name = "Flash";
    Node& name = Kit::Rect("Name", *_root, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {560, 50});
    Hang(name, NameY);
    _name = &name.AddLabel();
    _name->Style.Font = sk.Title;
    _name->Style.Size = 40;
    _name->Color = UiSkin::GoldLight;
    _name->Preprocessor = Kit::PolishText::Instance();
    Kit::CombatBorder(*_name, 0.22f, UiSkin::Soot);
    Node& next = Kit::Rect("Next", *_root, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {900, 38});
    Hang(next, NextY);
    _next = &next.AddLabel();
    _next->Style.Font = sk.Body;
    _next->Style.Size = 28;
    _next->Color = UiSkin::Cream;
    _next->Preprocessor = Kit::PolishText::Instance();
    Kit::CombatBorder(*_next, 0.25f, UiSkin::Soot);
}

void BossBarView::Lay(const HudBoss& b) {
    // The marks belong to the previous boss and their number may differ, so the old nodes are
    // destroyed before new ones are made.
    for (Node* m : _marks) {
        m->Tree().Destroy(*m);
    }
    _marks.clear();
    _name->Text = b.Name.str();
    for (float share : b.Marks) {
        // Anchored at its share of the channel's width, so a mark at 0.5 stays in the middle at
        // any width. It stands 12 taller than the channel.
        Node& m = Kit::Rect("Mark", *_channel, {share, 0}, {share, 1}, {0.5f, 0.5f}, {0, 0}, {4, 12});
        m.AddImage();
        _marks.push_back(&m);
    }
}

void BossBarView::Render(const HudState& s, float dt) {
    const float target = (s.Boss && !s.Intro && !s.Result) ? 1.0f : 0.0f;
    // Fades in or out in a third of a second; min and max stop it from overshooting the target.
    _in = target > _in ? std::min(target, _in + 3 * dt) : std::max(target, _in - 3 * dt);
    // With no boss there is nothing to draw while fading, so the bar vanishes at once. Clearing
    // _shown makes the next boss be laid out anew.
    if (!s.Boss) {
        _shown = nullptr;
        _root->Opacity = 0;
        return;
    }
    const HudBoss& b = *s.Boss;
    const float share = Clamp01(b.Hp / b.MaxHp);
    if (s.Boss != _shown) {
        _shown = s.Boss;
        Lay(b);
        // A new boss starts at its true health instead of sliding there from the last one's.
        _hp = share;
    }
    _root->Opacity = b.Away ? _in * 0.6f : _in;
    // Closes the gap at the same pace at any frame rate: after 0.1 seconds about 63% of it is
    // gone.
    _hp += (share - _hp) * Clamp01(1 - std::exp(-10 * dt));
    _fill->FillAmount = _hp;
    _shield->FillAmount = Clamp01(b.Shield / b.MaxHp);
    _flash->FillAmount = _hp;
    _flash->Color = {1, 0.85f, 0.75f, b.HitPulse * 0.45f};
    int next = -1;
    // Finds the first mark in the list still below the true health, not the eased bar: with 0.6
    // left and marks at 0.75, 0.5 and 0.25, that is the second. Marks already passed are dimmed.
    for (size_t i = 0; i < _marks.size() && i < b.Marks.size(); ++i) {
        const bool ahead = share > b.Marks[i];
        _marks[i]->Image->Color = ahead ? UiSkin::GoldLight : WithAlpha(UiSkin::Gold, 0.35f);
        if (ahead && next < 0) {
            next = static_cast<int>(i);
        }
    }
    if (b.Away) {
        _next->Text = std::string(Loc::T("Poza zasięgiem: pokonaj wezwanych, a wróci"));
    } else if (next >= 0) {
        // Rounded, not cut: 0.35 stored as a float is slightly less, and cutting would show 34.
        const auto pct = static_cast<int64_t>(
            Core::Num::RoundHalfEven(static_cast<double>(b.Marks[static_cast<size_t>(next)]) * 100));
        const std::string name = static_cast<size_t>(next) < b.MarkNames.size()
                                     ? b.MarkNames[static_cast<size_t>(next)].str()
                                     : "";
        _next->Text = Loc::F("Przy {0}%: {1}", pct, name);
    } else {
        _next->Text.clear();
    }
}

std::optional<float> BossBarView::Floor(const Node& layer) const {
    // A bar that is practically invisible takes no room, so the caller gets no value.
    if (_root->Opacity <= 0.01f) {
        return std::nullopt;
    }
    const Node* nextNode = _next ? _root->Child("Next") : nullptr;
    // The lower line counts only while it has text; otherwise the bar's frame is the lowest part.
    const Node& lowest = (nextNode && nextNode->Active && !_next->Text.empty()) ? *nextNode : *_frame;
    const float bottom = lowest.CanvasBounds().Min.y;
    // Height above the layer's own bottom edge, less a gap of 14: a bottom at 300 in a layer
    // starting at -500 gives 786.
    return layer.FromCanvasPoint({0, bottom}).y - layer.LocalRect().Min.y - 14;
}

} // namespace Taluma::Game::Hud
