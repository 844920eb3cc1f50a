// The atlas page, its turning and the showing of newly opened pages.
#include "game/shell/story/page_view.h"

#include <cmath>

#include "core/rules/game/lore.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/label.h"
#include "game/kit/widgets.h"
#include "game/service/safe_prefs.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

using Core::Texts::Loc::T;
using Engine::Text::HAlign;
using Frame::Top;
namespace Lore = Core::Game::Lore;
using Engine::Render::WithAlpha;

// Creates the parts once; most vertical positions are placeholders, since Fill places them
// according to the length of each page's text.
PageView::PageView(ShellContext& ctx) : Overlay(ctx, "LorePage", 900, "") {
    const ShellKit& kit = *ctx.Kit;
    const auto& skin = kit.Skin();
    const Color ink = Frame::Ink();
    Node& card = Card();
    _sub = &kit.Text("Sub", card, skin.Label, 30, WithAlpha(ink, 0.75f), Top, {0, -146}, {Inner, 40});
    _clueHead = Head("ClueHead", Inner, std::string(T("Trop"))).Handle();
    // Adds a wrapped paragraph and returns its node. kit.Text gives back the label, so the node is
    // taken as the card's last child; nothing may be added to the card between the two.
    const auto body = [&](const char* name, bool italic) {
        auto& l = kit.Text(name, card, skin.Body, 32, ink, Top, {0, 0}, {Inner, 40}, HAlign::Left);
        l.Style.Wrap = true;
        l.Style.Italic = italic;
        l.Style.Vertical = Engine::Text::VAlign::Top;
        return card.Children().back()->Handle();
    };
    _clue = body("Clue", true);
    _letterHead = Head("LetterHead", Inner, std::string(T("List z Zakonu"))).Handle();
    _letter = body("Letter", false);
    auto& sign =
        kit.Text("Sign", card, skin.Body, 28, WithAlpha(ink, 0.8f), Top, {0, 0}, {640, 40}, HAlign::Right);
    sign.Style.Italic = true;
    _sign = card.Children().back()->Handle();
    _seal = kit.Pic("Seal", card, "wax_stamp", Top, {0, 0}, {76, 76}).Handle();
    for (const int32_t step : {-1, 1}) {
        Node& arrow = kit.Pic(step < 0 ? "Prev" : "Next", card, "arrow_seal", Top, {0, 0}, {96, 96});
        if (step < 0)
            arrow.Scale.x = -1;
        Kit::Press(arrow, [this, step] { Turn(step); });
        (step < 0 ? _prev : _next) = arrow.Handle();
    }
    _done = kit.Primary("Done", card, Top, {0, 0}, {400, 104}, std::string(T("Dalej")), [this] { Done(); })
                .Handle();
    Overlay::Close(); // built hidden: nothing was shown, so nothing closed
}

// Sets the text, measures it wrapped to Inner and returns its bottom edge for the next part to
// build on. Place takes a centre, hence top + h / 2: a preferred height of 99.2 at top 248 gives h
// 104, centre 300 and bottom 352.
float PageView::Text(Node& label, const std::string& text, float top) {
    label.Label->Text = text;
    const float h = std::ceil(label.Label->PreferredHeight(Inner)) + 4;
    label.Size = {Inner, h};
    Place(label, 0, top + h / 2);
    return top + h;
}

// Lays the page out from top to bottom. The count of open pages is read again first, so the arrows
// are right even if a page was unlocked while the card was up.
void PageView::Fill() {
    auto* game = Game();
    if (game != nullptr && game->Character())
        _turn.SetOpen(Lore::Unlocked(*game->Character()));
    const auto* page = Lore::Page(_turn.Index());
    if (page == nullptr)
        page = Lore::Page(0);
    Heading().Text = std::string(page->Title());
    _sub->Text = Core::Texts::Loc::F("Atlas łowcy  ·  strona {0}", LoreMarks::Roman(_turn.Index()));
    // Without a clue the letter starts from here. With one, y follows the clue's bottom: a clue
    // ending at 352 gives y 378, so the letter's heading sits at 398 and its text starts at 430.
    float y = 196;
    const auto clue = page->Clue();
    _clueHead->Active = clue.has_value();
    _clue->Active = clue.has_value();
    if (clue) {
        Place(*_clueHead.Get(), 0, 216);
        y = Text(*_clue.Get(), std::string(*clue), 248) + 26;
    }
    Place(*_letterHead.Get(), 0, y + 20);
    const float b = Text(*_letter.Get(), std::string(page->Letter()), y + 52) + 6;
    _sign->Label->Text = std::string(Lore::Signature());
    Place(*_sign.Get(), -50, b + 26);
    Place(*_seal.Get(), 332, b + 22);
    _prev->Active = _turn.PrevShown();
    _next->Active = _turn.NextShown();
    if (Label* w = ShellKit::WordOf(*_done.Get()))
        w->Text = _turn.MainWord();
    // The buttons share this centre line. The card ends 108 below it, which leaves 56 under the
    // main button's half height of 52.
    const float d = b + 138;
    Place(*_done.Get(), 0, d);
    Place(*_prev.Get(), -268, d);
    Place(*_next.Get(), 268, d);
    Card().Size = {Width(), b + 246};
}

void PageView::Open(int32_t index, int32_t chainTo, bool instant) {
    auto* game = Game();
    // Without a character one page counts as open, so the card still has something to show.
    const int32_t open = game != nullptr && game->Character() ? Lore::Unlocked(*game->Character()) : 1;
    _turn.Open(index, chainTo, open);
    Show(instant);
}

void PageView::Browse(bool instant) {
    auto* game = Game();
    const int32_t open = game != nullptr && game->Character() ? Lore::Unlocked(*game->Character()) : 1;
    // A chainTo of -1 lies below any index, so the main button closes the card instead of turning
    // on.
    Open(open - 1, -1, instant);
}

void PageView::Turn(int32_t step) {
    if (!_turn.Turn(step))
        return;
    MarkDirty();
    Ctx().Sound("page");
}

void PageView::Done() {
    if (_turn.Done()) {
        MarkDirty();
        Ctx().Sound("page");
        return;
    }
    Close();
}

void PageView::Close() {
    // Read before the base closes, as the card no longer shows afterwards. Nav is told just when a
    // showing page went away, not on a repeated close.
    const bool was = Visible();
    Overlay::Close();
    if (was)
        Ctx().Nav->LorePageClosed();
}

bool PageView::Pending() const {
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return false;
    const auto& c = *game->Character();
    return LoreMarks::Pending(Service::SafePrefs::GetInt(LoreMarks::SeenKey(c), 0), c);
}

// Calling again while pages are pending starts the delay over.
void PageView::Queue() {
    if (Pending())
        _due = LoreMarks::PageDelay;
}

// The delay is used up once. If something stands in the way when it runs out, the result is false
// and the next try needs another Queue; the stored mark is untouched, so the pages stay pending.
std::optional<bool> PageView::TickPending(double dt, bool up, bool blocked) {
    if (_due <= 0)
        return std::nullopt;
    _due -= dt;
    if (_due > 0)
        return std::nullopt;
    _due = 0;
    auto* game = Game();
    if (game == nullptr || !game->Character() || blocked || !Pending() || up)
        return false;
    const auto& c = *game->Character();
    const std::string key = LoreMarks::SeenKey(c);
    // Must be read before the mark is raised, as it tells where the run starts: with seen 2 and
    // open 4 the pages at index 2 and 3 are shown.
    const int32_t seen = Service::SafePrefs::GetInt(key, 0);
    const int32_t open = Lore::Unlocked(c);
    // Raised as the run starts, so a run closed half-way is not offered again.
    Service::SafePrefs::SetInt(key, open);
    _turn.Run(seen, open);
    Show(false);
    return true;
}

} // namespace Taluma::Game::Shell
