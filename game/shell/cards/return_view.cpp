// The welcome-back card and the away stamp.
#include "game/shell/cards/return_view.h"

#include <chrono>

#include "core/rules/combat/rift.h"
#include "core/rules/game/quests.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "game/service/safe_prefs.h"

namespace Taluma::Game::Shell {

namespace {

namespace Loc = Core::Texts::Loc;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;

} // namespace

// The clock is a replaceable function and NowMinutes calls it on each use, so a replacement takes
// effect at once. It must return Unix seconds and must not be empty, since calling an empty
// std::function throws.
AwayStamp::AwayStamp()
    : UnixSeconds([] {
          return std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
              .count();
      }) {}

// Character 7 gets "taluma.seen.at.7". The prefix is spelled out here as well as in SeenAtKey, so
// the two change together; after a change the old stamps are no longer found and those characters
// count as never seen.
std::string AwayStamp::Key(int32_t characterId) {
    return "taluma.seen.at." + std::to_string(characterId);
}

void AwayStamp::MarkSeen(Service::IGameService* game) const {
    const auto c = game ? game->Character() : nullptr;
    if (c) {
        Service::SafePrefs::SetInt(Key(c->Id), static_cast<int>(NowMinutes()));
    }
}

std::optional<int64_t> AwayStamp::Check(Service::IGameService* game) const {
    const auto c = game ? game->Character() : nullptr;
    if (!c) {
        return std::nullopt;
    }
    // A missing stamp reads as 0, which stands for never seen. The read has to come before
    // MarkSeen, or the difference would be zero.
    const int64_t m = Service::SafePrefs::GetInt(Key(c->Id), 0);
    const int64_t away = m > 0 ? NowMinutes() - m : 0;
    MarkSeen(game);
    // With a stamp of 1000, minute 1059 gives 59 and no result, while minute 1060 gives 60. A
    // clock set back makes the difference negative, which also gives none. The stamp is already
    // renewed in either case, so a second call right after gives nothing.
    if (m <= 0 || away < ReturnAfterMinutes) {
        return std::nullopt;
    }
    return std::max(away, ReturnAfterMinutes);
}

// The countdown starts at 0, which makes the first call due. Overshoot is dropped, not carried
// over: a frame that takes it from 0.2 to -0.3 starts it again at 60, not 59.7.
bool AwayStamp::Tick(double dt) {
    _left -= dt;
    if (_left > 0) {
        return false;
    }
    _left = Every;
    return true;
}

ReturnView::ReturnView(ShellContext& ctx) : ShellView(ctx) {
    ShellKit& kit = *ctx.Kit;
    Node& root = kit.Full("Return", *ctx.Layers.Shell);
    root.AddImage().Color = Frame::CardBackdrop;
    ShellKit::Tap(root, [this] { Close(); });
    SetRoot(root);
    Node& card = kit.Pic("Card", root, "ledger", Frame::Center, {0, 40}, {Width, 800}, true);
    card.AddHandlers();
    _card = card.Handle();
    kit.Text("Title", card, kit.Skin().Title, 60, Frame::Ink(), Frame::Top, {0, -88}, {Inner, 72}).Text =
        Loc::T("Gdy cię nie było");
    kit.Text("Sub", card, kit.Skin().Label, 30, WithAlpha(Frame::Ink(), 0.75f), Frame::Top, {0, -146},
             {Inner, 40});
    // Text returns the label, not its node, so the node is fetched as the card's newest child.
    // Nothing may be added to the card between the two calls.
    _sub = card.Children().back()->Handle();
    for (size_t k = 0; k < _rows.size(); ++k) {
        Node& row = kit.Box("Row" + std::to_string(k), card, Frame::Top, {0, 0}, {Inner, RowHeight});
        RowParts& p = _rows[k];
        p.Root = row.Handle();
        p.Icon = kit.Pic("Icon", row, "", Frame::Center, {-332, 0}, {84, 84}).Handle();
        kit.Text("Word", row, kit.Skin().Label, 34, Frame::Ink(), Frame::Center, {-60, 18}, {420, 44},
                 HAlign::Left);
        p.Word = row.Children().back()->Handle();
        kit.Text("Line", row, kit.Skin().Body, 28, WithAlpha(Frame::Ink(), 0.8f), Frame::Center, {-60, -22},
                 {420, 36}, HAlign::Left);
        p.Line = row.Children().back()->Handle();
        // Each button is tied to its row number, not to an action, so Show can refill the rows
        // without rebuilding them. The number is captured by value because the loop variable is
        // gone by the time of a press.
        const int index = static_cast<int>(k);
        p.Go = kit.Secondary("Go", row, Frame::Center, {270, 0}, {220, 84}, Loc::T("Idź"),
                             [this, index] { Act(index); })
                   .Handle();
    }
    Label& empty =
        kit.Text("Empty", card, kit.Skin().Body, 32, Frame::Ink(), Frame::Top, {0, 0}, {Inner, 90});
    empty.Text = Loc::T("Nic nie czeka: skrzynia napełnia się dalej.");
    empty.Style.Wrap = true;
    _empty = card.Children().back()->Handle();
    _close = kit.Primary("Close", card, Frame::Top, {0, 0}, {400, 104}, Loc::T("Dalej"), [this] { Close(); })
                 .Handle();
    Close();
}

void ReturnView::Show(int64_t awayMinutes) {
    Raise();
    if (Node* toasts = Ctx().Layers.ToastLayer) {
        toasts->SetAsLastSibling();
    }
    _sub.Get()->Label->Text = Loc::F("{0} poza grą", ShellKit::Span(awayMinutes));
    _acts.clear();
    Service::IGameService* game = Game();
    const auto c = game ? game->Character() : nullptr;
    INavigation* nav = Ctx().Nav;
    if (game && c) {
        if (game->ChestUnlocked()) {
            const auto chest = game->PeekChest();
            if (chest.Minutes > 0) {
                // A chest holding 45 minutes shows the closed picture and one holding 60 the open
                // one; the title changes only when it is full.
                Row(chest.Full || chest.Minutes >= 60 ? "chest_open" : "chest_closed",
                    Loc::T(chest.Full ? "Skrzynia pełna" : "Skrzynia"),
                    Loc::F("+{0} XP · +{1} złota", ShellKit::Grouped(chest.Xp),
                           ShellKit::Grouped(chest.Gold)),
                    Loc::T("Odbierz"), [nav] { nav->ClaimChest(); });
            }
            if (game->FastLootLeft() > 0) {
                Row("hourglass", Loc::T("Szybki łup"), Loc::T("darmowy, do odebrania dziś"), Loc::T("Weź"),
                    [nav] { nav->OfferFastLoot(); });
            }
        }
        if (game->QuestsUnlocked()) {
            const auto quests = Core::Game::Quests::Of(*c, game->Today());
            const auto [done, claimed, ready] = Core::Game::Quests::Count(quests);
            const auto show = [nav] { nav->ShowQuests(); };
            // Rewards to collect come first. Otherwise the row shows progress as long as something
            // is unclaimed: with three quests, all claimed, there is no row, and an empty list
            // gives none either.
            if (ready > 0) {
                Row("quest_board", Loc::T("Zlecenia"), Loc::F("do odebrania: {0}", ready), Loc::T("Zobacz"),
                    show);
            } else if (claimed < static_cast<int>(quests.size())) {
                Row("quest_board", Loc::T("Zlecenia dnia"),
                    Loc::F("wykonane: {0}/{1}", done, static_cast<int>(quests.size())), Loc::T("Zobacz"),
                    show);
            }
        }
        if (game->RiftUnlocked() && _acts.size() < _rows.size()) {
            const int tries = Core::Combat::Rift::TriesLeft(*c, game->RiftToday().Day);
            if (tries > 0) {
                Row("rift_emblem", Loc::T("Wyrwa"),
                    Loc::F("próby: {0}/{1}", tries, Core::Combat::Rift::TriesPerDay), Loc::T("Wejdź"),
                    [nav] { nav->ShowRift(); });
            }
        }
    }
    // Rows are reused from one showing to the next, so those an earlier call filled and this one
    // did not must be hidden.
    for (size_t k = _acts.size(); k < _rows.size(); ++k) {
        _rows[k].Root.Get()->Active = false;
    }
    _empty.Get()->Active = _acts.empty();
    Lay();
    Node& card = *_card.Get();
    _opening.Start(Ctx().Seat ? Ctx().Seat(card) : 1.0f);
    _opening.Step(*Root(), card, 0);
    if (Ctx().Sound) {
        Ctx().Sound("card");
    }
}

// The number of stored actions is also the index of the next free row. The action is pushed last,
// so it lands at the index its button passes to Act. A row beyond the fourth is dropped.
void ReturnView::Row(const std::string& icon, const std::string& word, const std::string& line,
                     const std::string& go, std::function<void()> action) {
    if (_acts.size() >= _rows.size()) {
        return;
    }
    RowParts& p = _rows[_acts.size()];
    Node& iconNode = *p.Icon.Get();
    iconNode.Image->Sprite = Ctx().Skin->Get(icon);
    iconNode.Image->PreserveAspect = true;
    // The hourglass is a pale glyph made for tinting: on the paper it is printed in ink, as on
    // the fast-loot button; the other icons keep their own colours.
    iconNode.Image->Color = icon == "hourglass" ? Frame::Ink() : Color{1, 1, 1, 1};
    p.Word.Get()->Label->Text = word;
    p.Line.Get()->Label->Text = line;
    if (Label* w = ShellKit::WordOf(*p.Go.Get())) {
        w->Text = go;
    }
    p.Root.Get()->Active = true;
    _acts.push_back(std::move(action));
}

// Here y is the distance from the card's top to the next free edge, and nodes are placed by their
// centres, hence the added half heights. Two rows sit at 241 and 359, the button at 498, and the
// card becomes 606 high.
void ReturnView::Lay() {
    float y = 186;
    for (size_t k = 0; k < _acts.size(); ++k) {
        _rows[k].Root.Get()->Pos = {0, -(y + 55)};
        y += 118;
    }
    if (_acts.empty()) {
        _empty.Get()->Pos = {0, -(y + 45)};
        y += 90;
    }
    y += 24;
    _close.Get()->Pos = {0, -(y + 52)};
    _card.Get()->Size = {Width, y + 160};
}

void ReturnView::TickTimers(double dt) {
    if (Node* root = Root()) {
        _opening.Step(*root, *_card.Get(), dt);
    }
}

void ReturnView::Act(int row) {
    if (row < 0 || row >= static_cast<int>(_acts.size()) || !_acts[static_cast<size_t>(row)]) {
        return;
    }
    // The action is copied and the card closed before it runs, so a page it opens comes after the
    // closing, and the copy survives even if the action leads to Show clearing the list.
    auto action = _acts[static_cast<size_t>(row)];
    Close();
    action();
}

void ReturnView::Close() {
    ShellView::Close();
}

} // namespace Taluma::Game::Shell
