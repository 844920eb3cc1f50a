// Building, filling, stacking and opening the result panel.
#include "game/hud/result_view.h"

#include <algorithm>
#include <cmath>

#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "game/kit/rarity_mark.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
using Engine::Render::WithAlpha;
using Engine::Ui::ImageType;
using Engine::Ui::Label;

namespace {
// Shows a finished fight's result: Render watches the state, and a new result object goes through
// Take, which sets the title, stars and time and restarts the delay. Results can also change in
// place, so a signature of their fields is compared on each frame, and a difference sends the
// result through Refill. Refill decides which rows are visible, what they say and which button is
// the main one, then calls Layout to stack the visible ones. Loot tiles are only marked as due
// there and are built by Render once the panel is on screen. Button callbacks read the result held
// at the moment of the press.
const Color StarDim{0.25f, 0.21f, 0.18f, 0.9f};
const Color MedalDim{0.2f, 0.18f, 0.2f, 0.85f};

// Minutes and two-digit seconds of a whole count.
std::string Clock(int64_t whole) {
    // Expects nought or more; Take clamps before calling. 125 splits into 2 and 5 and reads 2:05.
    const int64_t s = whole % 60;
    return std::to_string(whole / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// FNV-1a over the bytes of each value, so any change of a listed field moves the signature.
struct Mix {
    uint64_t H = 14695981039346656037ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            H = (H ^ b[i]) * 1099511628211ull;
        }
    }
    void Num(int64_t v) { Bytes(&v, sizeof v); }
    void Text(const Core::Text& t) {
        // The length goes in first, so "ab" then "c" differs from "a" then "bc". A null text
        // counts as -1, which sets it apart from an empty one.
        Num(t.IsNull() ? -1 : static_cast<int64_t>(t.str().size()));
        Bytes(t.str().data(), t.str().size());
    }
};
} // namespace

Node& ResultView::Line(std::string name, const std::shared_ptr<Engine::Text::Font>& font, float size,
                       Color color, glm::vec2 box) {
    _hud.Text(std::move(name), *_panel, font, size, color, {0, 0}, box);
    // Relies on Text having just added its node as the panel's last child, and returns that node
    // because callers need Active and Pos besides the label.
    return *_panel->Children().back();
}

ResultView::ResultView(CombatHud& hud, Node& parent) : _hud(hud) {
    const UiSkin& sk = hud.Sk();
    // The safe area and 300 more left and right, 600 above and below; it takes every press.
    _root = &Kit::Rect("Result", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {600, 1200});
    _root->AddImage().Color = {0.02f, 0.015f, 0.02f, 0.62f};
    _root->AddHandlers();
    _panel = &hud.Img("Panel", *_root, "plate", {0, 40}, {Width, 1036}, ImageType::Sliced);
    _panel->Image->PixelsPerUnitMultiplier = 1.5f;

    _title = &Line("Title", sk.Title, 104, UiSkin::GoldLight, {780, 130});
    Kit::CombatBorder(*_title->Label, 0.22f, UiSkin::Soot);
    for (int i = 0; i < 3; ++i) {
        // Centres at -230, 0 and 230; Layout uses the same formula again, so change both together.
        const float x = 230.0f * static_cast<float>(i) - 230;
        Node& back = hud.Img("StarBack" + std::to_string(i), *_panel, "slot_round", {x, 0}, {140, 140});
        hud.Img("Ring", back, "roundel", {0, 0}, {152, 152}).Image->Color = UiSkin::Gold;
        // A child of the round back, so Layout moves only the back and the star follows.
        _stars[i] = &hud.Img("Star", back, "", {0, 2}, {96, 96});
        _stars[i]->Image->Sprite = Kit::StarSprite();
        _starBacks[i] = &back;
    }
    for (int i = 0; i < 3; ++i) {
        _starLabels[i] = &Line("StarLabel" + std::to_string(i), sk.Label, 32, UiSkin::Cream, {230, 40});
        // With no par time yet the third label reads as a plain phrase; Take writes the real
        // limit.
        _starLabels[i]->Label->Text = StarWord(i, 0);
    }
    _time = &Line("Time", sk.Number, 44, UiSkin::Cream, {700, 60});
    // Lets one-line rows shrink between the two sizes to fit a long text, since Layout gives them
    // a fixed height.
    auto autoSized = [](Node& n, float lo, float hi) {
        n.Label->Style.AutoSize = true;
        n.Label->Style.MinSize = lo;
        n.Label->Style.MaxSize = hi;
    };
    _riftLine = &Line("Rift", sk.Label, 32, UiSkin::Cream, {780, 44});
    autoSized(*_riftLine, 26, 32);
    _reward = &Line("Reward", sk.Number, 36, UiSkin::GoldLight, {760, 54});
    autoSized(*_reward, 28, 36);
    _loot = &hud.Box("Loot", *_panel, {0, 0}, {780, Tile});
    _level = &Line("Level", sk.Body, 36, UiSkin::Cream, {780, 46});
    _mastery = &Line("Mastery", sk.Body, 34, UiSkin::Cream, {780, 44});
    autoSized(*_mastery, 26, 34);
    _quests = &Line("Quests", sk.Body, 34, UiSkin::Heal, {780, 44});
    autoSized(*_quests, 26, 34);
    _outfit = &Line("Outfit", sk.Body, 36, UiSkin::GoldLight, {780, 46});
    autoSized(*_outfit, 26, 36);
    _tryOn = &hud.WordButton("TryOn", *_panel, std::string(Loc::T("Przymierz")), {0, 0}, {360, 84},
                             UiSkin::GoldLight, [this] {
                                 // Checked at the press, as the button outlives each result it is
                                 // shown for.
                                 if (_shown && !_shown->NewOutfitId.IsNull()) {
                                     _hud.TryOn(_shown->NewOutfitId.str());
                                 }
                             });
    _hints = &Line("Hints", sk.Body, 38, UiSkin::Cream, {740, 60});
    _hints->Label->Style.Wrap = true;
    _hints->Label->Style.Vertical = Engine::Text::VAlign::Top;
    _boostHead = &Line("BoostHead", sk.Label, 30, UiSkin::GoldLight, {740, 40});
    _boostHead->Label->Text = std::string(Loc::T("Wzmocnij się"));
    for (int k = 0; k < 3; ++k) {
        _boosts[k] = &hud.WordButton("Boost" + std::to_string(k), *_panel, "", {0, 0}, {620, 84},
                                     UiSkin::Cream, [this, k] {
                                         // The id comes from the last Refill, which nulls the ids
                                         // of unused slots.
                                         if (!_boostIds[k].IsNull()) {
                                             _hud.Boost(_boostIds[k].str());
                                         }
                                     });
        _boostWords[k] = _boosts[k]->Child("Word")->Label.get();
    }
    _reportLink = &hud.WordButton("ReportLink", *_panel, std::string(Loc::T("Przebieg walki")), {0, 0},
                                  {420, 78}, UiSkin::CreamDim, [this] {
                                      if (_shown && _shown->Report) {
                                          _hud.OpenReport(_shown->Report.get());
                                      }
                                  });
    _retry = &hud.WordButton("Retry", *_panel, std::string(Loc::T("Powtórz")), {0, 0}, {360, 116},
                             UiSkin::Cream, [this] { _hud.Retry(); });
    _retryWord = _retry->Child("Word")->Label.get();
    _next = &hud.WordButton("Next", *_panel, std::string(Loc::T("Dalej")), {0, 0}, {360, 116},
                            UiSkin::GoldLight, [this] {
                                if (_shown && _shown->Won) {
                                    _hud.Next();
                                } else {
                                    _hud.Leave();
                                }
                            });
    _nextWord = _next->Child("Word")->Label.get();
    _root->Active = false;
}

std::string ResultView::StarWord(int i, float parSeconds) {
    if (i == 0) {
        return std::string(Loc::T("Wygrana"));
    }
    if (i == 1) {
        return std::string(Loc::T("bez toników"));
    }
    // Rounded before the split, so minutes and seconds come from one whole number: 65 gives "w
    // 1:05". A par that rounds to nought falls back to the wording without a time.
    const double p = Core::Num::RoundHalfEven(static_cast<double>(parSeconds));
    if (p <= 0) {
        return std::string(Loc::T("w czasie"));
    }
    const auto whole = static_cast<int64_t>(p);
    return Loc::F("w {0}:{1:00}", whole / 60, whole % 60);
}

std::string ResultView::MaterialsWord(int64_t n) {
    // The three Polish plural forms: 1 materiał, 2 materiały, 5 materiałów.
    return std::string(Loc::Plural(n, "materiał", "materiały", "materiałów"));
}

// Sums up the fields that may change while the same result object stays up. A field that Refill
// reads and that can change in place has to be mixed in here, or the panel keeps its old contents.
uint64_t ResultView::Signature(const HudResult& r) {
    Mix m;
    m.Num(r.Xp);
    m.Num(r.Gold);
    m.Num(r.Items);
    m.Num(r.Salvaged);
    m.Num(static_cast<int64_t>(r.Loot.size()));
    m.Text(r.Mastery);
    m.Text(r.LevelUp);
    m.Text(r.Quests);
    m.Text(r.NewOutfit);
    if (r.Rift) {
        m.Num(r.Rift->TriesLeft);
        m.Num(r.Rift->Rank);
        m.Num(r.Rift->Materials);
        m.Num(r.Rift->Medal);
        m.Num(r.Rift->Settled ? 1 : 0);
    } else {
        // A marker in place of the rift's numbers, so that a result gaining a rift moves the
        // signature.
        m.Num(-7);
    }
    m.Num(r.Unsaved ? 1 : 0);
    // Stands for the contents of the loot, of which only the count is mixed in above.
    m.Num(r.LootVersion);
    m.Text(r.Next);
    m.Num(static_cast<int64_t>(r.Boosts.size()));
    for (const HudBoost& b : r.Boosts) {
        m.Text(b.Word);
    }
    m.Num(r.Report ? 1 : 0);
    m.Num(static_cast<int64_t>(r.Hints.size()));
    for (const Core::Text& hint : r.Hints) {
        m.Text(hint);
    }
    return m.H;
}

void ResultView::Render(const HudState& s, float dt) {
    // The briefing card wins over a result. Dropping _shown means that the same result, if it is
    // still there afterwards, is taken again with its delay and opening.
    if (s.Intro || !s.Result) {
        if (_shown) {
            _shown = nullptr;
            _root->Active = false;
        }
        return;
    }
    // A new result is recognised by its pointer; changes inside the same object are left to the
    // signature below.
    if (s.Result != _shown) {
        Take(*s.Result, s);
        _shown = s.Result;
    }
    const auto sig = static_cast<int64_t>(Signature(*_shown));
    if (sig != _paid) {
        _paid = sig;
        Refill(*_shown);
    }
    // Texts are already filled in during the wait, so a late change is in place before the panel
    // appears.
    if (_wait > 0) {
        _wait -= dt;
        return;
    }
    // Covered, it keeps its place, so that toasts stay clear of where it will show again.
    _root->SubtreeHits = !_cover;
    if (_cover) {
        _root->Opacity = 0;
        // Starts the opening over, so the panel fades in again once uncovered.
        _open = 0;
        return;
    }
    _root->Active = true;
    // Built here rather than in Refill, so several refills during the wait cost one build.
    if (_tilesDue) {
        _tilesDue = false;
        Tiles(*_shown);
    }
    // Opens in a quarter of a second.
    _open = std::min(1.0f, _open + 4 * dt);
    // Fast at first, then slowing: halfway through, _open 0.5 gives an opacity of 0.75 and a scale
    // of 0.975.
    const float t = 1 - (1 - _open) * (1 - _open);
    _root->Opacity = t;
    const float scale = 0.9f + 0.1f * std::clamp(t, 0.0f, 1.0f);
    _panel->Scale = {scale, scale};
}

// Sets what belongs to the result as a whole. It must run before Refill, which repaints medals and
// may dim the stars over what is set here.
void ResultView::Take(const HudResult& r, const HudState& s) {
    _wait = Delay;
    _open = 0;
    const UiSkin& sk = _hud.Sk();
    _title->Label->Text = std::string(Loc::T(r.Won ? "Zwycięstwo" : "Porażka"));
    _title->Label->Color = r.Won ? UiSkin::GoldLight : UiSkin::Danger;
    for (int i = 0; i < 3; ++i) {
        bool earned = false;
        if (r.Rift) {
            // Medals add up: a Medal of 2 lights the first two places.
            earned = r.Rift->Medal > i;
        } else {
            // The second and third stars need the win as well: a lost fight without potions earns
            // none.
            earned = i == 0 ? r.Won : (i == 1 ? r.Won && r.NoPotions : r.Won && r.InTime);
        }
        Engine::Ui::Image& img = *_stars[i]->Image;
        // Both branches set sprite, size and position, since the same nodes serve rift and
        // ordinary results in turn.
        if (r.Rift) {
            img.Sprite = sk.Get(Kit::MedalSprite(i + 1));
            _stars[i]->Size = {124, 124};
            _stars[i]->Pos = {0, 0};
            img.Color = earned ? Color{1, 1, 1, 1} : MedalDim;
        } else {
            img.Sprite = Kit::StarSprite();
            _stars[i]->Size = {96, 96};
            _stars[i]->Pos = {0, 2};
            img.Color = earned ? UiSkin::GoldLight : StarDim;
        }
        img.PreserveAspect = true;
        _starLabels[i]->Label->Color = earned ? UiSkin::Cream : WithAlpha(UiSkin::CreamDim, 0.6f);
        if (!r.Rift) {
            _starLabels[i]->Label->Text = StarWord(i, s.ParSeconds);
        } else if (i == 0) {
            _starLabels[i]->Label->Text = std::string(Loc::T("Wygrana"));
        } else {
            // Only places 1 and 2 get here: silver, then gold.
            const float limit = i == 1 ? r.Rift->SilverSeconds : r.Rift->GoldSeconds;
            _starLabels[i]->Label->Text = Loc::F("do {0}", Kit::Tenths(limit));
        }
    }
    if (r.Rift) {
        _time->Label->Text = Kit::Tenths(r.Seconds);
    } else {
        // A negative time cannot be shown as minutes and seconds; it reads as nought.
        _time->Label->Text = Clock(static_cast<int64_t>(std::floor(std::max(0.0f, r.Seconds))));
    }
    // Makes Render call Refill in this same pass, even if the new result's signature equals the
    // last one's.
    _paid = -1;
}

// Fills all that may arrive or change after the panel was taken, and may run many times for one
// result. Each row's Active flag is set anew on each run, because Layout stacks by it.
void ResultView::Refill(const HudResult& r) {
    // The presenter's advice may be replaced by the flow's own a frame or more later.
    const bool hints = !r.Won && !r.Hints.empty();
    _hints->Active = hints;
    if (hints) {
        std::string joined;
        for (size_t i = 0; i < r.Hints.size(); ++i) {
            joined += (i ? "\n" : "") + r.Hints[i].str();
        }
        _hints->Label->Text = joined;
    }

    const bool rift = r.Rift != nullptr;
    const int64_t materials = r.Salvaged + (rift ? r.Rift->Materials : 0);
    const bool gained = r.Xp > 0 || r.Gold > 0 || r.Items > 0 || materials > 0;
    // A rift run shows its gains even when lost; an ordinary fight only when won.
    const bool reward = rift ? gained : r.Won && gained;
    _reward->Active = reward;
    if (reward) {
        std::string line = Loc::F("+{0} XP  ·  +{1} złota", Kit::Grouped(r.Xp), Kit::Grouped(r.Gold));
        // Names the item count only when the list holds fewer items than were won, for example 3
        // items with an empty list.
        if (static_cast<int64_t>(r.Loot.size()) < r.Items) {
            line += Loc::F("  ·  łup: {0}", r.Items);
        }
        if (materials >= 1) {
            line += "  ·  +" + Kit::Grouped(materials) + " " + MaterialsWord(materials);
        }
        _reward->Label->Text = line;
    }

    bool retry = true;
    if (rift) {
        const HudRiftResult& rr = *r.Rift;
        // Painted again because the medal can change after Take has run.
        for (int i = 0; i < 3; ++i) {
            _stars[i]->Image->Color = i < rr.Medal ? Color{1, 1, 1, 1} : MedalDim;
        }
        // Gathered first and joined after, so that separators stand only between parts that are
        // present.
        std::vector<std::string> parts;
        if (rr.Settled && rr.Best) {
            parts.emplace_back(Loc::T("Najlepszy czas dnia"));
        }
        if (rr.Settled && rr.Rank >= 1 && rr.Entries >= 1) {
            parts.push_back(Loc::F("miejsce {0} z {1}", rr.Rank, rr.Entries));
        }
        // Explains a won, saved medal that brought no materials: the medal already held is at
        // least as good.
        if (rr.Settled && r.Won && !r.Unsaved && rr.Materials == 0 && rr.Held >= rr.Medal) {
            parts.emplace_back(Loc::T("medal już dziś nagrodzony"));
        }
        if (rr.Settled) {
            parts.push_back(rr.TriesLeft < 1 ? std::string(Loc::T("to była ostatnia próba"))
                                             : Loc::F("zostało prób: {0}", rr.TriesLeft));
        }
        std::string line;
        for (size_t i = 0; i < parts.size(); ++i) {
            line += (i ? "  ·  " : "") + parts[i];
        }
        _riftLine->Label->Text = line;
        // Until the run is settled the tries left are not relied on, and retrying stays on offer.
        retry = !rr.Settled || rr.TriesLeft > 0;
        _nextWord->Text = std::string(Loc::T("Dalej"));
        _riftLine->Active = rr.Settled && !line.empty();
    } else {
        _nextWord->Text = !r.Won ? std::string(Loc::T("Mapa"))
                                 : (!r.Next.empty() ? r.Next.str() : std::string(Loc::T("Dalej")));
        _riftLine->Active = false;
    }
    _retry->Active = retry;

    _loot->Active = reward && !r.Loot.empty();
    // Set on each refill, so the tiles are rebuilt even when only the loot's contents changed, and
    // a pending build is dropped when there is nothing to show.
    _tilesDue = _loot->Active;
    auto line = [reward](Node& n, const Core::Text& text) {
        n.Active = reward && !text.empty();
        n.Label->Text = text.str();
    };
    line(*_level, r.LevelUp);
    line(*_mastery, r.Mastery);
    line(*_quests, r.Quests);
    _outfit->Active = reward && !r.NewOutfit.empty() && !r.Unsaved;
    _outfit->Label->Text = r.NewOutfit.str();
    // Follows the outfit's row, so it has to come after that row's flag is set.
    _tryOn->Active = _outfit->Active && !r.NewOutfitId.IsNull();
    _reportLink->Active = r.Report != nullptr;

    // Boosts are offered only after a lost ordinary fight, and at most three fit the buttons.
    const int boosts = !rift && !r.Won ? static_cast<int>(std::min<size_t>(3, r.Boosts.size())) : 0;
    _boostHead->Active = boosts > 0;
    for (int k = 0; k < 3; ++k) {
        _boosts[k]->Active = k < boosts;
        if (k < boosts) {
            _boostIds[k] = r.Boosts[k].Id;
            _boostWords[k]->Text = r.Boosts[k].Word.str();
        } else {
            _boostIds[k] = Core::Text::Null();
        }
    }

    // Comes after the usual filling because it overrides it: the hints row appears even after a
    // win, and the next button's word is replaced.
    if (r.Unsaved) {
        // Rift medals keep their colours here; only an ordinary result's stars go dim.
        if (!rift) {
            for (Node* star : _stars) {
                star->Image->Color = StarDim;
            }
        }
        _hints->Active = true;
        const char* first = rift ? "Serwer nie zapisał tego przebiegu." : "Serwer nie zapisał tej wygranej.";
        const char* second = rift ? "Nagroda za niego przepadła." : "Etap czeka: spróbuj jeszcze raz.";
        _hints->Label->Text =
            Engine::Text::Colored(Kit::UpperHexOf(UiSkin::Danger), std::string(Loc::T(first))) + "\n" +
            std::string(Loc::T(second));
        _nextWord->Text = std::string(Loc::T("Mapa"));
    }

    // Exactly one of the two buttons is main. A saved win puts Next forward and a loss puts Retry
    // forward, unless no retry is left, when Next takes over.
    const bool nextMain = (r.Won && !r.Unsaved) || !retry;
    Main(*_next, *_nextWord, nextMain, UiSkin::GoldLight);
    Main(*_retry, *_retryWord, !nextMain, UiSkin::Cream);
    // Last, since it reads the flags and the hints' text set above.
    Layout();
}

// Paints a button as the main one or a plain one. The plain word colour is passed in because the
// two buttons differ in it.
void ResultView::Main(Node& plate, Label& word, bool main, Color plainWord) {
    plate.Image->Sprite = _hud.Sk().Get(main ? "button_plain" : "plate");
    plate.Image->PixelsPerUnitMultiplier = main ? 2.0f : 2.4f;
    word.Color = main ? UiSkin::Cream : plainWord;
}

void ResultView::Layout() {
    struct Entry {
        Node* Rect;
        float Height, Gap;
    };
    std::vector<Entry> rows;
    auto add = [&rows](Node* n, float h, float gap) {
        if (n->Active) {
            rows.push_back({n, h, gap});
        }
    };
    Node& hints = *_hints;
    // Wrapped text is measured at the row's own width and held between 60 and HintsMost: a
    // preferred height of 95.2 gives 96 + 8 = 104.
    const float h = std::clamp(std::ceil(_hints->Label->PreferredHeight(740)) + 8, 60.0f, HintsMost);
    hints.Size = {740, h};
    // Listed in the order they stand; each gap follows its row, so a hidden row takes its gap away
    // with it.
    add(_time, 60, 13);
    add(_riftLine, 44, 13);
    add(_reward, 54, 13);
    add(_loot, Tile, 16);
    add(_level, 46, 4);
    add(_mastery, 44, 4);
    add(_quests, 44, 4);
    add(_outfit, 46, 6);
    add(_tryOn, 84, 10);
    add(&hints, h, 4);
    add(_boostHead, 40, 6);
    for (Node* b : _boosts) {
        add(b, 84, 8);
    }
    add(_reportLink, 78, 0);
    // The fixed parts: 426 down to the first row, 42 before the buttons, 116 for them and 46
    // below. Keep it in step with the 426, 42 and 116 used further down.
    float height = 630;
    for (const Entry& e : rows) {
        height += e.Height + e.Gap;
    }
    _panel->Size = {Width, height};
    // Takes a distance from the panel's top and gives a centre measured upwards from its middle.
    // In a bare 630 panel the title lands at 315 - (55 + 65) = 195.
    auto place = [height](Node& n, float x, float top, float rowHeight) {
        n.Pos = {x, height / 2 - (top + rowHeight / 2)};
    };
    place(*_title, 0, 55, 130);
    for (int i = 0; i < 3; ++i) {
        const float x = 230.0f * static_cast<float>(i) - 230;
        // The backs end at 350 and the labels run from 354 to 394, which leaves 32 before the
        // first row.
        place(*_starBacks[i], x, 210, 140);
        place(*_starLabels[i], x, 354, 40);
    }
    float y = 426;
    for (const Entry& e : rows) {
        place(*e.Rect, 0, y, e.Height);
        y += e.Height + e.Gap;
    }
    const float buttons = y + 42;
    place(*_retry, -200, buttons, 116);
    // Alone, it moves to the middle; beside Retry it stands 200 to the right.
    place(*_next, _retry->Active ? 200.0f : 0.0f, buttons, 116);
}

void ResultView::Tiles(const HudResult& r) {
    Engine::Ui::UiTree& tree = _hud.Tree();
    // The old tiles go first, or each rebuild would stack a new set over them in the same box.
    for (const auto& handle : _tiles) {
        tree.Destroy(handle);
    }
    _tiles.clear();
    const int n = static_cast<int>(std::min<size_t>(r.Loot.size(), 5));
    const UiSkin& sk = _hud.Sk();
    // Centre of the first tile in a row centred on nought: one tile sits at 0, and three start one
    // tile and one gap to the left.
    const float from = -(static_cast<float>(n) * Tile + static_cast<float>(n - 1) * TileGap) / 2 + Tile / 2;
    for (int k = 0; k < n; ++k) {
        const HudLoot& item = r.Loot[k];
        Node& tile = _hud.Img("Item" + std::to_string(k), *_loot, "item_tile",
                              {from + (Tile + TileGap) * static_cast<float>(k), 0}, {Tile, Tile});
        tile.Image->Color = UiSkin::RarityRim(item.Rarity);
        _hud.Img("Icon", tile, item.Icon.str(), {0, 3}, {Tile * 0.72f, Tile * 0.72f});
        Kit::RarityMark::Add(tile, {0, 54}, item.Rarity, 14);
        Label& level = _hud.Text("Level", tile, sk.Number, 26, UiSkin::Cream, {-40, -42}, {60, 34});
        level.Text = std::to_string(item.Level);
        Kit::Outline(level, 0.25f, UiSkin::Soot);
        if (item.Better) {
            _hud.Img("Better", tile, "chevron_up", {40, 40}, {36, 36}).Image->Color = UiSkin::Heal;
        }
        // Only items with a positive Uid can be pressed.
        if (item.Uid > 0) {
            // Copied out, because the press comes later, when the loot entry behind the reference
            // may be gone.
            const int uid = item.Uid;
            Kit::Press(tile, [this, uid] { _hud.Loot(uid); });
        }
        // Kept as a handle for the Destroy at the start of the next build.
        _tiles.push_back(tile.Handle());
    }
}

} // namespace Taluma::Game::Hud
