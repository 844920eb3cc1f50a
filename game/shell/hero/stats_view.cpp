// The stat points card: building, the preview and the three presses.
#include "game/shell/hero/stats_view.h"

#include "core/text/loc.h"
#include "game/kit/widgets.h"
#include "game/shell/hero/card_widgets.h"

namespace Taluma::Game::Shell {

namespace Loc = Core::Loc;
using namespace CardWidgets;
using Engine::Text::HAlign;

// Builds the card once, hidden, and keeps handles to the parts that change later. The points set
// aside live in _spend: Open clears it, Step and Suggest alter it, and each of them ends in
// Refresh, which repaints the card from the character and the spread. Confirm is the one place
// that sends anything to the game, as a single request with the whole spread.
StatsView::StatsView(ShellContext& ctx) : ShellView(ctx) {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& skin = kit.Skin();
    auto [root, card] =
        LedgerCard(kit, "Stats", *Ctx().Layers.Shell, {0, 40}, {940, 1120}, [this] { Close(); });
    SetRoot(root);
    _card = card.Handle();
    Text(kit, "Head", card, skin.Title, 64, Frame::Ink(), Frame::Center, {-60, 470}, {560, 80}).Label->Text =
        Loc::T("Statystyki");
    Node& seal = kit.Pic("Points", card, "level_seal", Frame::Center, {300, 480}, {112, 112});
    _left =
        Text(kit, "Left", seal, skin.Number, 44, UiSkin::Cream, Frame::Center, {0, 0}, {100, 60}).Handle();
    Text(kit, "ToSpend", card, skin.Label, 26, Frame::Ink(), Frame::Center, {300, 404}, {220, 34})
        .Label->Text = Loc::T("do rozdania");
    Node& close = kit.Pic("Close", card, "seal_close", Frame::Center, {420, 520}, {84, 84});
    Kit::Press(close, [this] { Close(); });

    // The row number is also the attribute index, used for the icon, the handles and _spend. Rows
    // go down by 112, from 306 to -254, which leaves the last one above the rule at -350. Names,
    // hints and values are filled in by Refresh.
    for (int k = 0; k < 6; k++) {
        // The first row keeps clear of the "Suggested" button above it.
        const float y = 306.0f - 112.0f * k;
        const std::string n = std::to_string(k);
        Node& icon = kit.Pic("Icon" + n, card, StatPoints::Icon(k), Frame::Center, {-384, y}, {64, 64});
        icon.Image->Color = Frame::Ink();
        _names[k] = Text(kit, "Name" + n, card, skin.Label, 36, Frame::Ink(), Frame::Center, {-196, y + 12},
                         {300, 44}, HAlign::Left)
                        .Handle();
        _hints[k] = Text(kit, "Hint" + n, card, skin.Body, 27, Ink(0.78f), Frame::Center, {-196, y - 24},
                         {300, 34}, HAlign::Left)
                        .Handle();
        _values[k] = Text(kit, "Value" + n, card, skin.Number, 40, Frame::Ink(), Frame::Center, {60, y},
                          {110, 50}, HAlign::Right)
                         .Handle();
        _plus[k] = Text(kit, "Plus" + n, card, skin.Number, 32, Frame::Good(), Frame::Center, {176, y},
                        {60, 44}, HAlign::Left)
                       .Handle();
        // The lambda copies k, because the press comes long after the loop variable is gone.
        _minus[k] = RoundButton(
                        kit, card, 268, y, "\u2212", [this, k] { Step(k, -1); }, 84)
                        .Handle();
        _minus[k]->Name = "Minus" + n;
        _more[k] = RoundButton(
                       kit, card, 370, y, "+", [this, k] { Step(k, 1); }, 84)
                       .Handle();
        _more[k]->Name = "More" + n;
        for (const H& b : {_minus[k], _more[k]})
            if (Node* glyph = b->Child("Glyph"))
                glyph->Label->Style.Size = 48;
    }
    Node& rule = kit.Box("Rule", card, Frame::Center, {0, -350}, {800, 3});
    rule.AddImage().Color = Ink(0.35f);
    Node& summary =
        Text(kit, "Summary", card, skin.Body, 32, Frame::Ink(), Frame::Center, {0, -400}, {840, 80});
    summary.Label->Style.Wrap = true;
    _summary = summary.Handle();

    _suggest = kit.Secondary("Suggest", card, Frame::Center, {-300, 404}, {250, 76}, Loc::T("Zalecane"),
                             [this] { Suggest(); })
                   .Handle();
    kit.Secondary("AllNumbers", card, Frame::Center, {-210, -490}, {400, 108}, Loc::T("Wszystkie liczby"),
                  [this] { Ctx().Nav->ShowSheet({}); });
    _confirm = kit.Primary("Confirm", card, Frame::Center, {210, -490}, {400, 112}, Loc::T("Zatwierdź"),
                           [this] { Confirm(); })
                   .Handle();
    // The card stays hidden until Open.
    root.Active = false;
}

void StatsView::Open() {
    // Each opening starts from an empty spread, so points left unconfirmed last time don't come
    // back.
    _spend = {};
    Node* root = Root();
    // The root has to be active before Refresh below, which returns early while the view isn't
    // visible.
    root->Active = true;
    Raise();
    root->SetAsLastSibling();
    _opening.Start(Ctx().Seat ? Ctx().Seat(*_card.Get()) : 1.0f);
    // A step of zero time runs the opening on the card at once, without waiting for the first
    // timed tick.
    TickTimers(0);
    Refresh();
    Ctx().Sound("card");
}

void StatsView::TickTimers(double dt) {
    if (Node* card = _card.Get())
        _opening.Step(*Root(), *card, dt);
}

void StatsView::Redraw() {
    if (Visible())
        Refresh();
}

void StatsView::Refresh() {
    auto* game = Game();
    if (!game || !game->Character() || !Visible())
        return;
    const auto& c = *game->Character();
    // The character's points may have dropped since the last redraw, so the spread is trimmed
    // before anything is computed from it. The count left, the row values and the summary then
    // agree.
    StatPoints::Fit(_spend, c.UnspentPoints);
    const int32_t left = c.UnspentPoints - Spent();
    SetText(_left.Get(), std::to_string(left));
    const int primary = static_cast<int>(StatPoints::Primary(c));
    for (int k = 0; k < 6; k++) {
        // A character with fewer than six stored stats shows 0 for the rest instead of reading
        // past the end.
        const int32_t stat = k < static_cast<int>(c.Stats.size()) ? c.Stats[static_cast<size_t>(k)] : 0;
        // Shows the stat as it would be after confirming: a stat of 10 with 2 set aside reads 12,
        // with "+2" beside it.
        SetText(_values[k].Get(), std::to_string(stat + _spend[k]));
        SetText(_plus[k].Get(), _spend[k] >= 1 ? "+" + std::to_string(_spend[k]) : std::string());
        SetText(_names[k].Get(), StatPoints::Name(k));
        SetColor(_names[k].Get(), k == primary ? Frame::RarityInk(4) : Frame::Ink());
        // The hint is worked out from the character alone, without the spread, so setting points
        // aside doesn't change it. The summary is the text that follows the spread.
        SetText(_hints[k].Get(), StatPoints::Hint(c, k));
        ShellKit::Enable(*_more[k].Get(), left > 0);
        ShellKit::Enable(*_minus[k].Get(), _spend[k] > 0);
    }
    SetText(_summary.Get(), StatPoints::Summary(c, _spend));
    ShellKit::Enable(*_confirm.Get(), Spent() > 0);
    ShellKit::Enable(*_suggest.Get(), left > 0);
}

// Public, so it checks the range and the points left itself and doesn't rely on the buttons being
// disabled.
void StatsView::Step(int stat, int d) {
    auto* game = Game();
    if (!game || !game->Character() || stat < 0 || stat >= 6)
        return;
    // Asks only whether a point is left. A step larger than the remainder is cut back by the Fit
    // in Refresh: with 4 of 5 set aside, a step of 3 makes 7 and is trimmed to 5.
    if (d > 0 && Spent() >= game->Character()->UnspentPoints) {
        Ctx().Deny(Loc::T("Nie ma więcej punktów: każdy poziom daje 5."));
        return;
    }
    // Taking from an attribute with nothing set aside leaves it at 0, so the spread can't lower a
    // stat the character already has.
    _spend[stat] = std::max(0, _spend[stat] + d);
    Refresh();
}

void StatsView::Suggest() {
    auto* game = Game();
    if (!game || !game->Character())
        return;
    const auto& c = *game->Character();
    if (c.UnspentPoints - Spent() <= 0) {
        Ctx().Deny(Loc::T("Nie ma punktów do rozdania: każdy poziom daje 5."));
        return;
    }
    // Adds to what the player has placed and doesn't replace it. With 5 unspent and 2 placed, the
    // three added take positions 2, 3 and 4 of the pattern, all primary.
    StatPoints::Suggest(_spend, c.UnspentPoints, StatPoints::Primary(c));
    Refresh();
}

// Without a game it returns with the card open and the spread kept.
void StatsView::Confirm() {
    auto* game = Game();
    if (!game)
        return;
    if (Spent() <= 0) {
        Ctx().Deny(Loc::T("Najpierw rozdaj punkty."));
        return;
    }
    // The points are copied before the spread is cleared, since the request goes out last. By then
    // the card is closed and the spread empty, so a refusal doesn't bring the points back; it goes
    // to the handler from the context.
    const std::vector<int32_t> points(_spend.begin(), _spend.end());
    _spend = {};
    Close();
    game->AllocateStats(points, Ctx().Refusal());
}

} // namespace Taluma::Game::Shell
