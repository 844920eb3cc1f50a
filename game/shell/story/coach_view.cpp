// The coach's table of hints, its choice five times a second and its drawing every frame.
#include "game/shell/story/coach_view.h"

#include <algorithm>

#include "core/rules/items/forge.h"
#include "core/text/line_breaks.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/render/per_context.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/kit/widgets.h"
#include "game/service/safe_prefs.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::Game::Shell {

using Engine::Render::WithAlpha;
using Frame::Center;
using Kit::UiSkin;

namespace {

// Kept for the GL context its texture was made in.
SpritePtr GlowFrame() {
    static Engine::Render::PerContext<SpritePtr> sprite([] {
        auto tex =
            Engine::Render::Texture::FromImage(Coach::GlowFrameImage(), {.Linear = true, .Repeat = false});
        auto s = Engine::Render::Sprite::Whole(tex, "glow_frame");
        // The outer 36 pixels on each side keep their thickness when the ring is drawn sliced, so
        // one texture frames targets of any size without thick or thin edges.
        s->Border = {36, 36, 36, 36};
        s->PixelsPerUnit = 1; // a pixel a canvas unit: the border stays 36 units
        return std::shared_ptr<const Engine::Render::Sprite>(s);
    });
    return sprite.Get();
}

} // namespace

// Builds the whole overlay once and leaves it hidden; later frames move, resize and fade these
// nodes. ctx.Kit, ctx.Layers.Shell and ctx.Nav must be set beforehand: BuildHints keeps the Nav
// pointer it finds now, while the game is looked up again on each call.
CoachView::CoachView(ShellContext& ctx) : _ctx(ctx) {
    const ShellKit& kit = *ctx.Kit;
    Node& root = kit.Full("Coach", *ctx.Layers.Shell);
    root.SubtreeHits = true;
    _root = root.Handle();
    Node& ring = kit.Box("Ring", root, Center, {0, 0}, {100, 100});
    auto& ringImage = ring.AddImage();
    ringImage.Sprite = GlowFrame();
    ringImage.Type = Engine::Ui::ImageType::Sliced;
    _ring = ring.Handle();
    Node& arrow = kit.Pic("Arrow", root, "chevron_up", Center, {0, 0}, {64, 64});
    arrow.Image->Color = UiSkin::TealGlow;
    _arrow = arrow.Handle();
    Node& note = kit.Pic("Note", root, "label_tab", Center, {0, 0}, {Coach::NoteWidth, 110}, true);
    ShellKit::Tap(note, [this] { CloseHint(); });
    _note = note.Handle();
    // The width of 520 must match the width Draw measures with, or the note's height will not fit
    // the wrapped lines. The text sits 26 left of centre to leave room for the close seal at x
    // 276.
    _text = &kit.Text("Text", note, kit.Skin().Body, 32, UiSkin::Cream, Center, {-26, 0}, {520, 90},
                      Engine::Text::HAlign::Left);
    _text->Style.Wrap = true;
    _text->Style.LineSpacing = -12;
    Node& close = kit.Pic("Close", note, "seal_close", Center, {276, 0}, {64, 64});
    Kit::Press(close, [this] { CloseHint(); });
    // Matches _in = 0, so nothing shows until Draw has an active target.
    root.Opacity = 0;
    root.Active = false;
    BuildHints();
}

// Without a character the answer is "seen", so no hint is offered while there is nobody to
// remember it for. A mark that was not stored reads as 0, which means not seen.
bool CoachView::HintSeen(const std::string& key) const {
    auto* game = _ctx.Game ? _ctx.Game() : nullptr;
    if (game == nullptr || !game->Character())
        return true;
    return Service::SafePrefs::GetInt(Coach::HintKey(game->Character()->Id, key), 0) != 0;
}

void CoachView::MarkHint(const std::string& key) const {
    auto* game = _ctx.Game ? _ctx.Game() : nullptr;
    if (game == nullptr || !game->Character())
        return;
    Service::SafePrefs::SetInt(Coach::HintKey(game->Character()->Id, key), 1);
}

// Each entry holds a key, the condition that calls for the hint, the condition that ends it, and
// its steps. The lambdas outlive this function, so they capture pointers and other lambdas by
// value; a reference to a local here would dangle. The step texts are handed to Loc::T in Draw,
// when a step comes up.
void CoachView::BuildHints() {
    INavigation* nav = _ctx.Nav;
    ShellContext* ctx = &_ctx;
    const auto game = [ctx]() { return ctx->Game ? ctx->Game() : nullptr; };
    // True while the given tab is current and no pages lie over it.
    const auto on = [nav](ShellTab tab) {
        return [nav, tab] { return nav->Tab() == tab && !nav->PagesShown(); };
    };
    // The node is looked up on each call, so a rebuilt element is found again and a missing one
    // gives null. Just the pointer to the key is captured, so pass string literals.
    const auto target = [nav](const char* key) { return [nav, key] { return nav->CoachTarget(key); }; };
    // The count is 0 when there is no game, no connection or no character, so the conditions below
    // can compare it without checks of their own.
    const auto better = [game]() {
        auto* g = game();
        if (g == nullptr || !g->Online() || !g->Character())
            return 0;
        return HeroText::BetterCount(*g->Character(), true);
    };
    // Without a character this is 0, which passes upper bounds such as "< 10"; a condition using
    // it must check for the character or the connection as well.
    const auto highest = [game] {
        auto* g = game();
        return g != nullptr && g->Character() ? g->Character()->HighestStage : 0;
    };
    const auto online = [game] {
        auto* g = game();
        return g != nullptr && g->Online();
    };

    // For early play: stage 4 still qualifies, stage 5 does not. Unlike the other three hints it
    // does not ask for a connection. Showing the chest card ends it.
    _hints.push_back(
        {"chest",
         [game, highest] {
             auto* g = game();
             return g != nullptr && g->ChestUnlocked() && highest() < 5;
         },
         [nav] { return nav->Shown("chest_card"); },
         {{.Here = on(ShellTab::Map),
           .Target = target("chest"),
           .Text = "Skrzynia napełnia się złotem i doświadczeniem, także gdy nie grasz. Zaglądaj do "
                   "niej co jakiś czas.",
           .Avoid = target("next_node")}}});
    // The steps follow the player's way: the Character tab's button on the map, the bag button,
    // then the best item in the open bag. The hint ends when no better item is left, however the
    // items were put on.
    _hints.push_back({"better",
                      [online, highest, better] { return online() && highest() < 10 && better() > 0; },
                      [better] { return better() == 0; },
                      {{.Here = on(ShellTab::Map),
                        .Target = target("tab_character"),
                        .Text = "Masz przedmiot lepszy od noszonego. Zajrzyj do Postaci.",
                        .Centered = true,
                        .Lift = 470,
                        .Avoid = target("next_node")},
                       {.Here = on(ShellTab::Character),
                        .Target = target("bag_button"),
                        .Text = "Zielona strzałka: w torbie czeka coś lepszego.",
                        .Centered = true},
                       {.Here = [nav] { return nav->Shown("bag"); },
                        .Target = target("bag_best"),
                        .Text = "Jedno dotknięcie zakłada wszystko, co lepsze.",
                        .Above = false}}});
    _hints.push_back({"stats",
                      [online, game] {
                          // g is not checked for null here because online() is false for a null
                          // game and is evaluated first. Keep it at the front of the condition.
                          auto* g = game();
                          return online() && g->Character() && g->Character()->Level < 5 &&
                                 g->Character()->UnspentPoints > 0;
                      },
                      [nav] { return nav->Shown("stats"); },
                      {{.Here = on(ShellTab::Map),
                        .Target = target("tab_character"),
                        .Text = "Nowy poziom: masz punkty statystyk do rozdania w Postaci.",
                        .Centered = true,
                        .Lift = 470,
                        .Avoid = target("next_node")},
                       {.Here = on(ShellTab::Character),
                        .Target = target("stats_button"),
                        .Text = "Tu rozdasz punkty. „Zalecane” rozłoży je za ciebie.",
                        .Centered = true}}});
    _hints.push_back({"smith",
                      [online, game, highest] {
                          // As in the stats hint, online() comes first and guards the use of g.
                          // Stage 9 still qualifies, stage 10 does not.
                          auto* g = game();
                          return online() && highest() <= 9 && g->Character() &&
                                 Core::Items::Forge::Unlocked(*g->Character());
                      },
                      [nav] { return nav->Shown("smith"); },
                      {{.Here = on(ShellTab::Map),
                        .Target = target("tab_city"),
                        .Text = "Kowal otworzył warsztat w Mieście: ulepszy twoją broń.",
                        .Centered = true,
                        .Lift = 470,
                        .Avoid = target("next_node")},
                       {.Here = on(ShellTab::City),
                        .Target = target("smith_sign"),
                        .Text = "Tu ulepszysz broń i zbroję za materiały z rozebranych łupów.",
                        .Above = false}}});
}

// Clearing the countdown makes the next Tick choose at once instead of waiting out the rest of the
// interval.
void CoachView::CloseHint() {
    _picker.Close(_hints, [this](const std::string& k) { MarkHint(k); });
    _check = 0;
}

void CoachView::Tick(double dt) {
    auto* game = _ctx.Game ? _ctx.Game() : nullptr;
    if (game == nullptr || !game->Character() || _hints.empty())
        return;
    // Choosing runs on a countdown, while drawing runs on each tick so that the ring follows a
    // moving target. The countdown restarts from the full interval, so one long frame leads to one
    // check, not several in a row.
    _check -= dt;
    if (_check <= 0) {
        _check = Coach::CheckSeconds;
        _picker.Pick(
            _hints, [this](const std::string& k) { return HintSeen(k); },
            [this](const std::string& k) { MarkHint(k); }, _ctx.Nav->CoachBlocked());
    }
    Draw(_picker.CurrentStep(_hints), dt, _ctx.Now ? _ctx.Now() : 0);
}

// Fades the overlay towards shown or hidden and lays it out around the step's target. A null step,
// a missing target or a hidden one all count as inactive and fade it out.
void CoachView::Draw(const Coach::Step* step, double dt, double t) {
    Node* target = step != nullptr && step->Target ? step->Target() : nullptr;
    const bool active = target != nullptr && target->ActiveInTree();
    // A full fade takes a quarter of a second: at dt 0.05 the value moves by 0.2 a frame, so five
    // frames go from 0 to 1.
    const float speed = 4 * static_cast<float>(dt);
    _in = active ? std::min(1.0f, _in + speed) : std::max(0.0f, _in - speed);
    // Nothing of the coach shows over the gate, not even a note fading out: drawn in front of
    // everything, it would lie over the character boxes.
    if (Node* gate = _ctx.Layers.Shell->Child("Gate"); gate != nullptr && gate->Active)
        _in = 0;
    Node& root = *_root.Get();
    root.Active = _in > 0;
    if (_in <= 0) {
        // Forgetting the step makes its text and height be set afresh when it next appears, even
        // if it is the same step.
        _shown = nullptr;
        return;
    }
    Node& note = *_note.Get();
    // Translating and measuring happen when the step changes, not on each frame. Comparing
    // pointers works because _hints is not changed after BuildHints. During a fade-out the old
    // text stays.
    if (active && step != _shown) {
        _shown = step;
        _text->Text = Core::Texts::ShortTailsKeepTheirWord(Core::Texts::Loc::T(step->Text));
        const float h = Coach::NoteHeight(_text->PreferredHeight(520));
        note.Size.y = h;
        if (Node* box = note.Child("Text"))
            box->Size = {520, h - 20};
    }
    // Each call moves its node in front of its siblings, so the order matters: the coach first,
    // then the toasts, then an active busy cover.
    root.SetAsLastSibling();
    if (_ctx.Layers.ToastLayer != nullptr)
        _ctx.Layers.ToastLayer->SetAsLastSibling();
    if (Node* busy = _ctx.Layers.Shell->Child("Busy"); busy != nullptr && busy->Active)
        busy->SetAsLastSibling();
    root.Opacity = _in;
    // While fading out the target may be null or hidden, so the ring, arrow and note stay where
    // they were last placed.
    if (!active)
        return;
    // Canvas bounds are turned into the root's own space, as the positions set below are relative
    // to the root.
    const auto bounds = [&root](const Node& n) {
        const auto r = n.CanvasBounds();
        return Coach::Rect2{root.FromCanvasPoint(r.Min), root.FromCanvasPoint(r.Max)};
    };
    std::optional<Coach::Rect2> avoid;
    if (step->Avoid)
        if (Node* a = step->Avoid(); a != nullptr && a->ActiveInTree())
            avoid = bounds(*a);
    // Uses the note's height, so it must come after the block that resizes the note for a new
    // step.
    const auto p = Coach::Place(bounds(*target), step->Above, step->Centered, step->Lift, note.Size.y,
                                root.RectSize().x, avoid, t);
    Node& ring = *_ring.Get();
    ring.Pos = p.RingCentre;
    ring.Size = p.RingSize;
    ring.Image->Color = WithAlpha(UiSkin::TealGlow, p.RingAlpha);
    _arrow->Pos = p.Arrow;
    _arrow->Rotation = p.ArrowRotation;
    note.Pos = p.Note;
}

} // namespace Taluma::Game::Shell
