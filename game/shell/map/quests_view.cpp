// The daily quests button and page.
#include "game/shell/map/quests_view.h"

#include <cmath>

#include "core/rules/game/quests.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/kit/widgets.h"
#include "game/service/locked_words.h"
#include "game/shell/map/daily_words.h"

namespace Taluma::Game::Shell {

namespace Quests = Core::Game::Quests;
using Core::Texts::Loc::T;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;
using Frame::Center;
using Frame::Top;
using Kit::UiSkin;

// Builds the bar button and the whole page once, then leaves the page hidden until Open shows it.
// The texts, colours and visibility that depend on the character are filled in by Refresh, so a
// new widget needs its state set there as well. The handles and label pointers stored here are
// what Refresh, Clock and TickTimers write through later, and they assume that this constructor
// has run to its end.
QuestsView::QuestsView(ShellContext& ctx, Node& actionBar) : DailyView(ctx) {
    const ShellKit& kit = *ctx.Kit;
    const auto& skin = kit.Skin();
    BuildButton(std::make_unique<BarButton>(kit, actionBar, "Quests", 318, "quest_board", 132,
                                            std::string(T("Zlecenia")), [this] { Ctx().Nav->ShowQuests(); }));

    const DailyPage page =
        BuildDailyPage(kit, *ctx.Layers.Safe, "QuestsPage", {0.05f, 0.05f, 0.055f, 1},
                       std::string(T("Zlecenia dnia")), 52, {420, 62}, [this] { Close(); });
    Node& root = *page.Root;
    SetRoot(root);
    // The title shrinks between 52 and 40 so that a longer translation still fits its 420 wide
    // box.
    page.Title->Style.AutoSize = true;
    page.Title->Style.MinSize = 40;
    page.Title->Style.MaxSize = 52;
    _clock = page.Clock;
    _note = &kit.Text("Note", root, skin.Body, 28, UiSkin::CreamDim, Top, {0, -364}, {900, 36});
    _note->Style.Italic = true;

    // The height adds up from the parts: three cards of 286 with 14 after each make 900, and the
    // casket's 214 brings it to 1114. Changing a card or casket size means changing this sum too.
    Node& block = kit.Box("Block", root, Top, {0, -Above}, {1080, 1114});
    // With the pivot on the top edge, Pos gives the place of that edge, which is what the offset
    // by Above expects here and in Refresh.
    block.Pivot = Top;
    _block = block.Handle();
    for (size_t i = 0; i < 3; ++i)
        MakeCard(i, block);
    // The casket's centre lies half its height below the cards: 900 + 107 = 1007.
    Node& casket = kit.Pic("Casket", block, "plate", Top, {0, -1007}, {1000, CasketHeight}, true);
    casket.Image->PixelsPerUnitMultiplier = 1.4f;
    _casket = kit.Pic("Picture", casket, "casket", Center, {-366, 2}, {200, 150}).Handle();
    auto& casketTitle =
        kit.Text("Title", casket, skin.Title, 40, UiSkin::Cream, Center, {70, 50}, {720, 48}, HAlign::Left);
    casketTitle.Text = std::string(T("Szkatułka"));
    Kit::Outline(casketTitle, 0.2f, UiSkin::Soot);
    _casketText =
        &kit.Text("Line", casket, skin.Body, 30, UiSkin::CreamDim, Center, {70, 2}, {720, 40}, HAlign::Left);
    _casketText->Style.AutoSize = true;
    _casketText->Style.MinSize = 26;
    _casketText->Style.MaxSize = 30;
    // The pips stand 74 apart, at x -190, -116 and -42. They show how many quests are claimed, not
    // which ones, so pip i has no tie to card i.
    for (size_t i = 0; i < 3; ++i)
        _pips[i] = kit.Pic("Pip" + std::to_string(i), casket, "seal_done", Center,
                           {74.0f * static_cast<float>(i) - 190, -56}, {58, 58})
                       .Handle();
    root.Active = false;
}

// Creates the fixed widgets of one card and keeps handles to those that change. The button
// callbacks capture the index, not a quest id, because Refresh may put another quest on the same
// card. Act and Swap read the id at the moment of the press.
void QuestsView::MakeCard(size_t i, Node& block) {
    const ShellKit& kit = *Ctx().Kit;
    const auto& skin = kit.Skin();
    const Color ink = Frame::Ink();
    Card& c = _cards[i];
    // The step of 300 is CardHeight plus CardGap, 286 + 14, so the centres fall at -143, -443 and
    // -743. It is written as a plain number and has to follow those constants.
    Node& root = kit.Pic("Card" + std::to_string(i), block, "ledger", Top,
                         {0, -(CardHeight / 2 + 300.0f * static_cast<float>(i))}, {1000, CardHeight}, true);
    c.Root = root.Handle();
    Node& slot = kit.Pic("Slot", root, "slot_round", Center, {-398, 40}, {128, 128});
    c.Icon = kit.Pic("Icon", slot, "scroll", Center, {0, 0}, {84, 84}).Handle();
    c.Name = &kit.Text("Name", root, skin.Title, 44, ink, Center, {70, 92}, {760, 52}, HAlign::Left);
    c.Text = &kit.Text("Text", root, skin.Body, 30, ink, Center, {70, 44}, {760, 40}, HAlign::Left);
    c.Text->Style.AutoSize = true;
    c.Text->Style.MinSize = 26;
    c.Text->Style.MaxSize = 30;
    c.Fill = kit.Bar("Bar", root, Center, {-10, -14}, {620, 42}).Handle();
    c.Count = &kit.Text("Count", root, skin.Number, 34, ink, Center, {380, -14}, {160, 44}, HAlign::Right);
    c.Pay = &kit.Text("Pay", root, skin.Label, 30, ink, Center, {-196, -84}, {420, 38}, HAlign::Left);
    c.Pay->Style.AutoSize = true;
    c.Pay->Style.MinSize = 26;
    c.Pay->Style.MaxSize = 30;
    // The word set here is the resting one. TickTimers switches it to the confirm question and
    // back, and uses the same context key so that both places give the same translation.
    c.Swap = kit.Secondary("Swap", root, Center, {122, -84}, {180, 76}, std::string(T("quest", "Zmień")),
                           [this, i] { Swap(i); })
                 .Handle();
    // The label starts empty because its word depends on the quest's state, which Refresh looks
    // up.
    c.Action = kit.Primary("Action", root, Center, {342, -84}, {250, 84}, "", [this, i] { Act(i); }).Handle();
    Node& stamp = kit.Pic("Stamp", root, "seal_done", Center, {392, 76}, {112, 112});
    stamp.Rotation = -12;
    c.Stamp = stamp.Handle();
}

void QuestsView::Open() {
    if (auto* game = Game())
        OpenPage(game->QuestsUnlocked(), Service::LockedWords::QuestsLockedWords());
}

// Redraws the page from the character's current state. It does nothing while no character is
// loaded, so the widgets then keep what they last showed. It also records the day it drew, which
// TickTimers compares against to notice the renewal.
void QuestsView::Refresh() {
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return;
    const auto c = game->Character();
    _block->Pos = {0, -Above};
    _day = game->Today();
    const auto today = Quests::Of(*c, _day);
    const int32_t rerolls = Quests::RerollsLeft(*c, _day);
    const auto pay = Quests::Pay(*c);
    int32_t claimed = 0;
    // Walks the cards, not the quests, so that cards without a quest get hidden. With two quests
    // today the third card goes inactive but keeps its old Id, which is why Tap also checks that a
    // card is active.
    for (size_t i = 0; i < _cards.size(); ++i) {
        Card& card = _cards[i];
        card.Root->Active = i < today.size();
        if (i >= today.size())
            continue;
        const auto& q = today[i];
        claimed += q.Claimed ? 1 : 0;
        card.Id = q.Id.str();
        auto& icon = *card.Icon->Image;
        icon.Sprite = Ctx().Skin->Get(DailyWords::QuestIcon(card.Id));
        icon.Color = {1, 1, 1, q.Claimed ? 0.55f : 1.0f};
        const auto* def = Core::Game::QuestDB::Get(card.Id);
        card.Name->Text = def != nullptr && !def->Name().empty() ? std::string(def->Name()) : card.Id;
        card.Text->Text = Quests::Text(q);
        // A count of 3 out of 4 fills 0.75 of the bar. A count past the target is clamped to a
        // full bar, and a target of zero gives an empty bar instead of a division by zero.
        card.Fill->Image->FillAmount =
            q.Target > 0 ? std::clamp(static_cast<float>(q.Count) / static_cast<float>(q.Target), 0.0f, 1.0f)
                         : 0.0f;
        card.Count->Text = std::to_string(q.Count) + "/" + std::to_string(q.Target);
        card.Pay->Text = DailyWords::QuestPay(q.Claimed, pay);
        card.Stamp->Active = q.Claimed;
        // A finished quest can't be swapped, and the button also goes away once the day's rerolls
        // are used up.
        card.Swap->Active = !q.IsDone() && rerolls > 0;
        // The way to a quest's activity is looked up only while it is unfinished, since a finished
        // one uses the same button for claiming.
        const auto way = q.IsDone() ? DailyWords::Way{} : DailyWords::WayOf(*c, q);
        // Cleared first, so that a card which now holds a quest with no destination doesn't keep
        // the jump of the quest it showed before.
        card.Go = nullptr;
        ShellContext* ctx = &Ctx();
        switch (way.Kind) {
        case DailyWords::WayKind::Stage:
            // The stage is copied into the closure because way is a local that ends with this pass
            // of the loop. The page closes before the navigation starts, as in the other two
            // cases.
            card.Go = [this, ctx, stage = way.Stage] {
                Close();
                ctx->Nav->StagePressed(stage);
            };
            break;
        case DailyWords::WayKind::Rift:
            card.Go = [this, ctx] {
                Close();
                ctx->Nav->ShowRift();
            };
            break;
        case DailyWords::WayKind::Forge:
            card.Go = [this, ctx] {
                Close();
                ctx->Nav->ShowForge(std::nullopt, ShellTab::Map);
            };
            break;
        case DailyWords::WayKind::None:
            break;
        }
        const std::string word = q.IsDone() ? std::string(T("Odbierz")) : way.Word;
        // The button shows for a finished, unclaimed quest and for an unfinished one whose way has
        // a word. A claimed quest, or one with an empty word, has nothing to press.
        card.Action->Active = !q.Claimed && !word.empty();
        if (Label* w = ShellKit::WordOf(*card.Action.Get()))
            w->Text = word;
        card.Action->Image->Sprite = Ctx().Skin->Get(q.IsDone() ? "button_plain" : "label_tab");
    }
    // Lights the pips from the left by count: with two quests claimed, pips 0 and 1 are bright and
    // pip 2 stays dark, whichever cards were claimed.
    for (size_t i = 0; i < _pips.size(); ++i)
        _pips[i]->Image->Color =
            static_cast<int32_t>(i) < claimed ? Color{1, 1, 1, 1} : Color{0.3f, 0.27f, 0.3f, 0.8f};
    const bool paid = Quests::CasketPaid(*c, _day);
    _casket->Image->Color = {1, 1, 1, paid ? 0.55f : 1.0f};
    _casketText->Text = DailyWords::CasketLine(paid);
    _note->Text = DailyWords::SwapNote(rerolls);
    Clock();
}

void QuestsView::Clock() {
    if (auto* game = Game())
        _clock->Text = DailyWords::Clock(game->QuestsResetMs());
}

// Does two jobs at different rates: the clock and the day check run when the countdown in _tick
// runs out, the swap buttons' words on every call. As _tick starts at 0, the first call updates
// the clock at once.
void QuestsView::TickTimers(double dt) {
    auto* game = Game();
    if (game == nullptr)
        return;
    _tick -= dt;
    if (_tick <= 0) {
        _tick = 1;
        // The quests change with the day, so a page left open over the renewal has to be redrawn.
        // Refresh then stores the new day and the comparison goes quiet.
        if (game->Today() != _day)
            MarkDirty();
        Clock();
    }
    const double now = Now();
    for (auto& card : _cards) {
        // Expiry is handled before the armed state is read, so an unanswered question falls back
        // to the normal word in the same call.
        card.Confirm.Expired(now);
        const std::string word =
            card.Confirm.Armed(now) ? std::string(T("Na pewno?")) : std::string(T("quest", "Zmień"));
        // The label is written only when the word differs, as this runs on every tick for each
        // card.
        if (Label* w = ShellKit::WordOf(*card.Swap.Get()); w != nullptr && w->Text != word)
            w->Text = word;
    }
}

// Claims a finished quest or goes to where an unfinished one is played. It looks the quest up
// again instead of relying on what the card shows, so a quest finished since the last Refresh is
// claimed. If the id is no longer among today's quests, the press is ignored.
void QuestsView::Act(size_t i) {
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return;
    Card& card = _cards[i];
    const auto today = Quests::Of(*game->Character(), game->Today());
    const auto q =
        std::find_if(today.begin(), today.end(), [&](const auto& p) { return p.Id.str() == card.Id; });
    if (q == today.end())
        return;
    if (q->IsDone() && !q->Claimed) {
        Claim(card.Id, card.Root.Get());
        return;
    }
    if (card.Go) {
        // Runs a copy because the jump closes the page and navigates. Should that lead to a
        // Refresh, card.Go would be reassigned while its own closure was still running.
        auto go = card.Go;
        go();
    }
}

void QuestsView::Tap(const std::string& id) {
    if (!Visible())
        return;
    for (size_t i = 0; i < _cards.size(); ++i)
        if (_cards[i].Root && _cards[i].Root->Active && _cards[i].Id == id) {
            Act(i);
            return;
        }
}

// Sends the claim and leads to the reward screen. The in-flight flag lives in Nav, so it also
// holds back claims started elsewhere that check it. Both replies clear it, and the error reply
// also releases the top that was held before the request.
void QuestsView::Claim(const std::string& id, Node* from) {
    auto* game = Game();
    if (game == nullptr || Ctx().Nav->ClaimInFlight())
        return;
    Ctx().Nav->SetClaimInFlight(true);
    Ctx().Nav->HoldTop();
    // The replies can arrive after this view is destroyed. _alive dies with the view, so each
    // callback checks this weak pointer before it touches a member.
    std::weak_ptr<int> alive = _alive;
    // A handle, not the raw pointer, is carried across the wait, since the card's node may not
    // outlive the request.
    Engine::Ui::NodeHandle origin = from != nullptr ? from->Handle() : Engine::Ui::NodeHandle{};
    game->ClaimQuest(
        id,
        [this, alive, origin](const Service::ChestReward& got) {
            if (alive.expired())
                return;
            Ctx().Nav->SetClaimInFlight(false);
            // The origin has to be set before ShowReward, which follows straight after.
            Ctx().Nav->SetRewardOrigin(origin.Get());
            Ctx().Nav->ShowReward(got);
            MarkDirty();
        },
        [this, alive](const std::string& text) {
            if (alive.expired())
                return;
            Ctx().Nav->SetClaimInFlight(false);
            Ctx().Nav->ReleaseTop();
            Ctx().Deny(text);
        });
}

// Takes two taps: the first arms the card's confirmation, the second sends the reroll. With no
// rerolls left it refuses before the confirmation is touched, so the card doesn't arm for nothing.
void QuestsView::Swap(size_t i) {
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return;
    if (Quests::RerollsLeft(*game->Character(), game->Today()) <= 0) {
        Ctx().Deny(Service::LockedWords::QuestNoSwapWords());
        return;
    }
    Card& card = _cards[i];
    // Tap stands first so that it registers even while a reroll is pending. _swapping is shared by
    // the three cards, so a second card can't send its own request until the first is answered.
    if (!card.Confirm.Tap(Now()) || _swapping)
        return;
    _swapping = true;
    std::weak_ptr<int> alive = _alive;
    game->RerollQuest(
        card.Id,
        [this, alive] {
            if (alive.expired())
                return;
            _swapping = false;
            MarkDirty();
            Ctx().Sound("page");
        },
        [this, alive](const std::string& text) {
            if (alive.expired())
                return;
            _swapping = false;
            Ctx().Deny(text);
        });
}

// While the quests are locked an empty list is passed on and the character's quests aren't read.
BarButtonLook QuestsView::ButtonLook(Service::IGameService& game, const Core::Game::CharacterState& c) {
    const bool unlocked = game.QuestsUnlocked();
    const auto today = unlocked ? Quests::Of(c, game.Today()) : std::vector<Core::Game::QuestProgress>{};
    const auto b = DailyWords::QuestButtonOf(c, unlocked, today, game.QuestsResetMs());
    // The glow's alpha swings by 0.14 around 0.24, so between 0.10 and 0.38, and is 0 when there
    // is nothing to signal.
    const float alpha = b.Glow ? 0.24f + 0.14f * static_cast<float>(std::sin(2.6 * Now())) : 0.0f;
    return {.Shown = b.Shown,
            .Locked = b.Locked,
            .Sub = b.Sub,
            .Dim = b.Dim,
            .Glow = WithAlpha(UiSkin::TealGlow, alpha)};
}

// Reads the character directly and not the cards, so the answer doesn't depend on the page being
// open or refreshed. Without a game or a character the list is empty.
std::vector<std::string> QuestsView::DoneNow() const {
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return {};
    return DailyWords::DoneIds(Quests::Of(*game->Character(), game->Today()));
}

} // namespace Taluma::Game::Shell
