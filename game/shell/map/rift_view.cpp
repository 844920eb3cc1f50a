// The rift button and page.
#include "game/shell/map/rift_view.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/rift.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/service/locked_words.h"
#include "game/shell/map/daily_words.h"

namespace Taluma::Game::Shell {

namespace Rift = Core::Combat::Rift;
using Core::Texts::Loc::T;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;
using Frame::Bottom;
using Frame::Center;
using Frame::Top;
using Kit::UiSkin;

namespace {
Color Hex(const char* h) {
    return UiSkin::Hex(h);
}
} // namespace

// Builds the bar button and the page once: the rift card with its two rules, the medals, the table
// frame and the enter button. Refresh fills in the day's values, Table creates the player rows and
// Clock keeps the time and the enter button current. The page stays hidden until Open.
RiftView::RiftView(ShellContext& ctx, Node& actionBar) : DailyView(ctx) {
    const ShellKit& kit = *ctx.Kit;
    const auto& skin = kit.Skin();
    BuildButton(std::make_unique<BarButton>(kit, actionBar, "Rift", -318, "rift_emblem", 138,
                                            std::string(T("Wyrwa")), [this] { Ctx().Nav->ShowRift(); }));

    // The page, on the safe layer; the frame places it right after the Character tab's pages.
    const DailyPage page = BuildDailyPage(kit, *ctx.Layers.Safe, "RiftPage", {0.055f, 0.045f, 0.07f, 1},
                                          std::string(T("Wyrwa")), 56, {400, 66}, [this] { Close(); });
    Node& root = *page.Root;
    SetRoot(root);
    _clock = page.Clock;

    const Color ink = Frame::Ink();
    Node& card = kit.Pic("Card", root, "ledger", Top, {0, -607}, {1000, CardHeight}, true);
    kit.Pic("Emblem", card, "rift_emblem", Center, {-380, 172}, {156, 156});
    _region = &kit.Text("Region", card, skin.Title, 52, ink, Center, {100, 204}, {740, 64}, HAlign::Left);
    _about = &kit.Text("About", card, skin.Label, 30, ink, Center, {100, 150}, {740, 40}, HAlign::Left);
    _about->Style.AutoSize = true;
    _about->Style.MinSize = 26;
    _about->Style.MaxSize = 30;
    _enemies = &kit.Text("Enemies", card, skin.Body, 30, ink, Center, {0, 50}, {880, 76}, HAlign::Left);
    _enemies->Style.Vertical = Engine::Text::VAlign::Top;
    _enemies->Style.Wrap = true;
    _enemies->Style.LineSpacing = -12;
    kit.Box("Rule", card, Center, {0, 4}, {880, 3}).AddImage().Color = WithAlpha(ink, 0.3f);
    // Row 0 is the curse and row 1 the boon, at y -62 and -174. Refresh lists the ids in the same
    // order, so the ink colours chosen here match only while both places agree.
    for (int v = 0; v < 2; ++v) {
        const float y = -62.0f - 112.0f * static_cast<float>(v);
        const auto i = static_cast<size_t>(v);
        Node& slot = kit.Pic("RuleSlot" + std::to_string(v), card, "slot_round", Center, {-396, y}, {96, 96});
        // This sprite is only a starting picture. Refresh replaces it with the icon of the day's
        // rule.
        _ruleIcons[i] = kit.Pic("Icon", slot, "rift_curse_fever", Center, {0, 0}, {66, 66}).Handle();
        _ruleNames[i] = &kit.Text("RuleName" + std::to_string(v), card, skin.Title, 40,
                                  Hex(v == 0 ? DailyWords::CurseInk : DailyWords::BoonInk), Center,
                                  {70, y + 24}, {800, 48}, HAlign::Left);
        _ruleTexts[i] = &kit.Text("RuleText" + std::to_string(v), card, skin.Body, 30, ink, Center,
                                  {70, y - 22}, {800, 40}, HAlign::Left);
        _ruleTexts[i]->Style.AutoSize = true;
        _ruleTexts[i]->Style.MinSize = 26;
        _ruleTexts[i]->Style.MaxSize = 30;
    }

    Node& medals = kit.Pic("Medals", root, "plate", Top, {0, -1064}, {1000, MedalsHeight}, true);
    medals.Image->PixelsPerUnitMultiplier = 1.4f;
    _best = &kit.Text("Best", medals, skin.Label, 34, UiSkin::Cream, Center, {0, 132}, {900, 44});
    Kit::Outline(*_best, 0.2f, UiSkin::Soot);
    // The medals stand at x -310, 0 and 310. Sprites are numbered from 1 while the arrays count
    // from 0, hence m + 1.
    for (int m = 0; m < 3; ++m) {
        const float x = 310.0f * static_cast<float>(m) - 310;
        const auto i = static_cast<size_t>(m);
        _medals[i] =
            kit.Pic("Medal" + std::to_string(m), medals, Kit::MedalSprite(m + 1), Center, {x, 38}, {124, 124})
                .Handle();
        _medalTimes[i] = &kit.Text("Time" + std::to_string(m), medals, skin.Number, 32, UiSkin::Cream, Center,
                                   {x, -52}, {300, 40});
        Kit::Outline(*_medalTimes[i], 0.2f, UiSkin::Soot);
        _medalPays[i] = &kit.Text("Pay" + std::to_string(m), medals, skin.Body, 28, UiSkin::GoldLight, Center,
                                  {x, -114}, {300, 66});
        _medalPays[i]->Style.Wrap = true;
        _medalPays[i]->Style.LineSpacing = -18;
        Kit::Outline(*_medalPays[i], 0.2f, UiSkin::Soot);
    }

    Node& table = kit.Full("Table", root);
    table.AnchorMin = {0, 0};
    table.AnchorMax = {1, 1};
    // The table stretches with the page, so Size is what it gives up: 40 on either side, 364 at
    // the bottom and 1256 at the top. Pos then moves the centre by half the difference, -446, so
    // that the margins land on the right edges. The two lines must use the same numbers.
    table.Size = {-80, -(364 + 1256)};
    table.Pos = {0, (364.0f - 1256.0f) / 2};
    auto& plate = table.AddImage();
    plate.Sprite = ctx.Skin->Get("plate");
    plate.Type = Engine::Ui::ImageType::Sliced;
    plate.PixelsPerUnitMultiplier = 1.4f;
    _tableHead =
        &kit.Text("Head", table, skin.Label, 30, UiSkin::Gold, Top, {-190, -46}, {520, 40}, HAlign::Left);
    Kit::Outline(*_tableHead, 0.2f, UiSkin::Soot);
    _tablePlace =
        &kit.Text("Place", table, skin.Label, 30, UiSkin::Cream, Top, {250, -46}, {400, 40}, HAlign::Right);
    Kit::Outline(*_tablePlace, 0.2f, UiSkin::Soot);
    Node& view = kit.Full("View", table);
    // The same scheme inside the table: 26 free at the bottom and 78 at the top, where the head
    // line sits. That line is centred at -46 and 40 high, so it ends at -66, clear of the rows.
    view.Size = {-56, -(26 + 78)};
    view.Pos = {0, (26.0f - 78.0f) / 2};
    view.Clip = std::make_unique<Engine::Ui::Clip>();
    view.AddImage().Color = {0, 0, 0, 0};
    view.HitTarget = true;
    view.Scroll = std::make_unique<Engine::Ui::ScrollView>();
    // Pinned to the top edge with its pivot there, so when Table changes the height the content
    // grows downwards and the first row stays in place.
    Node& rows = kit.Box("Rows", view, Top, {0, 0}, {0, 0});
    rows.AnchorMin = {0, 1};
    rows.AnchorMax = {1, 1};
    rows.Pivot = Top;
    view.Scroll->Content = rows.Handle();
    _rows = rows.Handle();
    _view = view.Handle();
    ScrollHint::Add(view, UiSkin::Soot);
    // The note hangs on the view and not on the rows, so it doesn't scroll with them. Table finds
    // it again by the name "Note", which has to stay the same in both places.
    _tableNote = &kit.Text("Note", view, skin.Body, 32, UiSkin::CreamDim, Center, {0, 0}, {860, 90});
    _tableNote->Style.Wrap = true;

    // The word given here is provisional, as Clock sets it again from the number of tries left.
    _enter =
        kit.Primary("Enter", root, Bottom, {0, 288}, {700, 120}, std::string(T("Wejdź")), [this] { Enter(); })
            .Handle();
    root.Active = false;
}

BarButtonLook RiftView::ButtonLook(Service::IGameService& game, const Core::Game::CharacterState& c) {
    const auto b = DailyWords::RiftButtonOf(c, game.RiftUnlocked(), game.RiftToday().Day, game.RiftResetMs());
    // The alpha swings by 0.14 around 0.26, so between 0.12 and 0.40, and is 0 without a glow.
    const float alpha = b.Glow ? 0.26f + 0.14f * static_cast<float>(std::sin(2.2 * Now())) : 0.0f;
    return {
        .Shown = b.Shown, .Locked = b.Locked, .Sub = b.Sub, .Dim = b.Dim, .Glow = {0.62f, 0.45f, 1, alpha}};
}

// A locked rift ends here without a request. Otherwise each opening asks for the status anew, and
// the guard has to be cleared before Ask, which returns at once while it is set.
void RiftView::Open() {
    auto* game = Game();
    if (game == nullptr || !OpenPage(game->RiftUnlocked(), Service::LockedWords::RiftLockedWords()))
        return;
    _asked = false;
    Ask();
}

// Requests the rift status at most once until the guard is cleared, by Open or by a change of day.
// The reply's content isn't read here: it only marks the page for a redraw, and Table then takes
// the status from the game service.
void RiftView::Ask() {
    auto* game = Game();
    if (_asked || game == nullptr)
        return;
    // Set before the request goes out, so calls made while the answer is pending don't send
    // another. A failed request leaves it set as well.
    _asked = true;
    // The reply may come after the view is gone, so the callback tests this before it uses the
    // view. The error callback captures nothing and needs no such test.
    std::weak_ptr<int> alive = _alive;
    game->PeekRift(
        [this, alive](const Core::Net::RiftStatusMsg&) {
            if (!alive.expired())
                MarkDirty();
        },
        [](const std::string&) {});
}

// Runs its work when the countdown in _tick runs out, not on every call. _tick is set back to 1,
// so any overshoot is dropped and not carried into the next round.
void RiftView::TickTimers(double dt) {
    auto* game = Game();
    if (game == nullptr)
        return;
    _tick -= dt;
    if (_tick <= 0) {
        _tick = 1;
        // _day is the day last drawn by Refresh. A new day brings another rift and another table,
        // so the page needs both a redraw and a fresh status, and the guard is lifted to let Ask
        // send.
        if (game->RiftToday().Day != _day) {
            MarkDirty();
            _asked = false;
            Ask();
        }
        Clock();
    }
}

// Redraws the page for today's rift and ends with Table and Clock, so one call leaves all parts
// showing the same day. Without a character it changes nothing.
void RiftView::Refresh() {
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return;
    const auto c = game->Character();
    const auto r = game->RiftToday();
    _day = r.Day;
    namespace Campaign = Core::Combat::Campaign;
    // Regions count from 1 and the names from 0. The clamp comes before the subtraction, so a
    // region of 0 reads the first name and one past the end reads the last.
    _region->Text =
        Campaign::RegionNames()[static_cast<size_t>(std::clamp(r.Region, 1, Campaign::Regions) - 1)];
    _about->Text = DailyWords::RiftAbout(c->Level, r.Waves.size());
    _enemies->Text = DailyWords::RiftEnemies(r);
    // Curse first, boon second, to match the rows built in the constructor.
    const std::string ids[] = {r.Curse, r.Boon};
    for (size_t v = 0; v < 2; ++v)
        if (const auto* m = Core::Combat::RiftDB::Get(ids[v])) {
            auto& icon = *_ruleIcons[v]->Image;
            icon.Sprite = Ctx().Skin->Get("rift_" + m->Id);
            icon.Color = Kit::RuleTint(m->Boon);
            _ruleNames[v]->Text = m->Name();
            _ruleTexts[v]->Text = m->Text();
        }
    // The par depends on the character's level and path as well as on the rift, so the medal times
    // below differ between players.
    const int32_t par = Rift::Par(r, c->Level, game->Path());
    const int32_t best = Rift::Best(*c, r.Day);
    const auto earned = static_cast<int32_t>(Rift::Earned(*c, r.Day));
    _best->Text = DailyWords::RiftBest(best);
    _best->Color = best < 1 ? UiSkin::CreamDim : UiSkin::Cream;
    // Medals are earned in order, so a plain count is enough: with two earned, medals 0 and 1 are
    // lit and medal 2 stays grey.
    for (int32_t i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        const bool got = i < earned;
        _medals[k]->Image->Color = got ? Color{1, 1, 1, 1} : Color{0.7f, 0.68f, 0.72f, 1};
        _medalTimes[k]->Text = DailyWords::MedalTime(i, par);
        _medalPays[k]->Text = DailyWords::MedalPay(i, c->Level, got);
        _medalPays[k]->Color = got ? UiSkin::Heal : UiSkin::GoldLight;
    }
    Table();
    Clock();
}

// Rebuilds the player rows from the last known status. It uses the game without a check of its own
// and relies on Refresh, which calls it after making that check.
void RiftView::Table() {
    auto* game = Game();
    // The old rows are destroyed before new ones are made, as they would otherwise remain under
    // the content node. The handles are cleared afterwards because they no longer lead to
    // anything.
    for (auto& l : _lines)
        if (l)
            Ctx().Tree->Destroy(l);
    _lines.clear();
    const auto r = game->RiftToday();
    _tableHead->Text = DailyWords::TableHead(r.Tier);
    const auto status = game->RiftStatus();
    _tablePlace->Text = DailyWords::TablePlace(status, r.Day);
    const auto rows = DailyWords::TableRows(status, r.Day);
    const auto note = DailyWords::TableNote(status, r.Day, game->Online());
    _tableNote->Text = note.value_or("");
    _tableNote->Style.Font = Ctx().Skin->Body;
    // The note is switched off when there is nothing to say, so it doesn't lie over the rows.
    if (Node* n = _view->Child("Note"))
        n->Active = note.has_value();
    const ShellKit& kit = *Ctx().Kit;
    const auto& skin = kit.Skin();
    Node& content = *_rows.Get();
    // The content's width comes from stretching to its parent, so it has to be laid out before it
    // is measured.
    Ctx().Tree->ApplyLayout();
    // The fallback is the width on a page 1080 wide: 1080 - 80 for the table's margins - 56 for
    // the view's = 944. The columns are then placed from the edges at -472 and 472.
    const float w = content.RectSize().x > 0 ? content.RectSize().x : 944;
    const float left = -w / 2;
    const float right = w / 2;
    for (size_t n = 0; n < rows.size(); ++n) {
        const auto& s = rows[n];
        Node& row = kit.Box("Row" + std::to_string(n), content, Top,
                            {0, -(RowHeight * static_cast<float>(n) + 22)}, {0, RowHeight});
        // The row spans the full width of the content, so its zero in Size.x means no margin, not
        // no width.
        row.AnchorMin = {0, 1};
        row.AnchorMax = {1, 1};
        if (s.You) {
            Node& you = kit.Full("You", row);
            you.Size = {0, -4};
            you.AddImage().Color = WithAlpha(UiSkin::TealGlow, 0.09f);
        }
        const Color main = s.You ? UiSkin::GoldLight : UiSkin::Cream;
        // The first three places are drawn in gold.
        auto& rank = kit.Text("Rank", row, skin.Number, 32, s.Rank < 4 ? UiSkin::GoldLight : UiSkin::CreamDim,
                              Center, {left + 44, 1}, {70, 40});
        rank.Text = std::to_string(s.Rank);
        // The path is used as an index, so the clamp keeps it from 0 to 5 whatever the status
        // holds: a 9 would show icon 5.
        const auto path = static_cast<size_t>(std::clamp(static_cast<int32_t>(s.Path), 0, 5));
        kit.Pic("Path", row, Frame::PathIcons[path], Center, {left + 116, 0}, {40, 40});
        auto& name =
            kit.Text("Name", row, skin.Body, 32, main, Center, {left + 360, 1}, {420, 40}, HAlign::Left);
        name.Text = Engine::Text::Literal(s.Name.str()); // another player's name, shown as written
        name.Style.AutoSize = true;
        name.Style.MinSize = 26;
        name.Style.MaxSize = 32;
        kit.Text("Level", row, skin.Label, 26, UiSkin::CreamDim, Center, {right - 250, 0}, {120, 34},
                 HAlign::Right)
            .Text = Core::Texts::Loc::F("poz. {0}", s.Level);
        // Ten ticks make one unit of the time shown, so 1234 ticks are passed on as 123.4.
        kit.Text("Time", row, skin.Number, 32, main, Center, {right - 90, 1}, {160, 40}, HAlign::Right).Text =
            Kit::Tenths(s.Ticks / 10.0);
        // Kept so that the next call can destroy this row.
        _lines.push_back(row.Handle());
    }
    // The height follows the number of rows and so sets how far the view can scroll. With no rows
    // it is zero.
    content.Size.y = RowHeight * static_cast<float>(rows.size());
}

// Updates the countdown and the enter button together, because the tries left belong to a day and
// can change when the clock runs over. It is called from both Refresh and TickTimers, so the
// button follows a spent try without a full redraw.
void RiftView::Clock() {
    auto* game = Game();
    if (game == nullptr || !game->Character() || _clock == nullptr)
        return;
    _clock->Text = DailyWords::Clock(game->RiftResetMs());
    const int32_t left = Rift::TriesLeft(*game->Character(), game->RiftToday().Day);
    if (Label* w = ShellKit::WordOf(*_enter.Get()))
        w->Text = DailyWords::EnterWord(left);
    ShellKit::Enable(*_enter.Get(), left > 0);
}

void RiftView::Enter() {
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return;
    // The tries are checked again although Clock disables the button, since the count or the day
    // may have changed since it last ran. A refusal shows its reason, and otherwise Nav takes
    // over.
    if (Rift::TriesLeft(*game->Character(), game->RiftToday().Day) <= 0) {
        Ctx().Deny(Service::LockedWords::RiftNoTriesWords());
        return;
    }
    Ctx().Nav->RiftPressed();
}

} // namespace Taluma::Game::Shell
