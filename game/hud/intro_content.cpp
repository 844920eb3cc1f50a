// The briefing card's content: every text, icon and colour, the optional rows, the measured
// row heights and the two centred strips of damage chips and rewards.
#include <algorithm>
#include <string>

#include "core/rules/numbers.h"
#include "core/text/line_breaks.h"
#include "core/text/loc.h"
#include "engine/ui/image.h"
#include "game/hud/intro_view.h"
#include "game/hud/result_view.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
using Engine::Ui::Label;

namespace {
const Color StarUnlit{0.52f, 0.45f, 0.36f, 0.85f};

} // namespace

// Tints an icon by its sprite name. Icon() passes each sprite of the strips through here, so a
// name outside this list, such as "coin" or "satchel", comes out cream.
Color IntroView::IconColor(std::string_view icon) {
    if (icon == "status_burn") {
        return UiSkin::Hex("ffa04a");
    }
    if (icon == "status_acid") {
        return UiSkin::Hex("9be35a");
    }
    if (icon == "status_frost") {
        return UiSkin::Hex("9fdcff");
    }
    if (icon == "status_shock") {
        return UiSkin::Hex("ffe46a");
    }
    if (icon == "status_curse") {
        return UiSkin::Hex("c48cff");
    }
    return UiSkin::Cream;
}

// Clamps the rarity, so a value outside 0..4 never reads past the table: 7 takes the last colour,
// and -1 would take the first. DrawReward therefore tests for a negative rarity itself and uses
// cream for it.
Color IntroView::RarityLight(int rarity) {
    static const std::array<Color, 5> lights = {UiSkin::Hex("bfb196"), UiSkin::Hex("8fdc7a"),
                                                UiSkin::Hex("6fb4ff"), UiSkin::Hex("c08cff"),
                                                UiSkin::Hex("ffb347")};
    return lights[static_cast<size_t>(std::clamp(rarity, 0, 4))];
}

// Picks the wording and colour from the raw chance, 0..1, while the number shown is rounded
// afterwards. A chance of 0.896 thus reads "dobre" with 90% beside it. The boosted flag matters
// only below 0.25, where the longer line leads on to the boost buttons under it; both low lines
// keep the Danger colour set at the start.
std::pair<std::string, Color> IntroView::Forecast(float chance, bool boosted) {
    std::string line;
    Color color = UiSkin::Danger;
    if (chance >= 0.9f) {
        line = std::string(Loc::T("Szanse: bardzo dobre"));
        color = UiSkin::Heal;
    } else if (chance >= 0.6f) {
        line = std::string(Loc::T("Szanse: dobre"));
        color = UiSkin::Cream;
    } else if (chance >= 0.25f) {
        line = std::string(Loc::T("Szanse: wyrównane. Unik w porę zrobi różnicę."));
        color = UiSkin::GoldLight;
    } else if (boosted) {
        line = std::string(Loc::T("Szanse: małe. Przegrana nic nie kosztuje, a to pomoże:"));
    } else {
        line = std::string(Loc::T("Szanse: małe. Przegrana nic nie kosztuje."));
    }
    const float percent = chance * 100.0f;
    const auto n = static_cast<int64_t>(Core::Num::RoundHalfEven(static_cast<double>(percent)));
    const std::string share = " (" + std::to_string(n) + "%)";
    // The percentage goes before the first full stop, so it stays with the verdict: "Szanse: małe
    // (12%). Przegrana nic nie kosztuje." A line without a full stop gets it at the end: "Szanse:
    // dobre (72%)". The search runs on the translated line, so a translation's punctuation decides
    // where the number lands.
    const size_t stop = line.find('.');
    if (stop != std::string::npos && stop > 0) {
        line.insert(stop, share);
    } else {
        line += share;
    }
    return {line, color};
}

IntroView::Piece IntroView::Icon(std::string sprite, float size, float gap) const {
    Piece p;
    // The colour has to be looked up before the next line moves the sprite name away.
    p.Color = IconColor(sprite);
    p.Icon = std::move(sprite);
    p.Size = size;
    p.Gap = gap;
    return p;
}

// Makes a text piece. Its gap is the space before the piece, and Measure and Strip both ignore it
// for the first piece of a row.
IntroView::Piece IntroView::Words(std::string words, const std::shared_ptr<Engine::Text::Font>& font,
                                  float size, Color color, float gap) const {
    Piece p;
    p.Words = std::move(words);
    p.Font = font;
    p.Size = size;
    p.Color = color;
    p.Gap = gap;
    return p;
}

// An icon is square, so its size is its width. A piece with no icon name is measured as text by
// lending its font and size to the spare label, which gets its own back afterwards; its text and
// rich setting are simply overwritten by the next measurement.
float IntroView::PieceWidth(const Piece& p) {
    if (!p.Icon.empty()) {
        return p.Size;
    }
    const auto font = _spare.Style.Font;
    const float size = _spare.Style.Size;
    _spare.Style.Font = p.Font;
    _spare.Style.Size = p.Size;
    // Strip draws its words as rich text too, so colour tags must not count towards the width here
    // either.
    _spare.Style.Rich = true;
    _spare.Text = p.Words;
    const float w = _spare.PreferredWidth();
    _spare.Style.Font = font;
    _spare.Style.Size = size;
    return w;
}

// Adds up widths and the gaps between pieces. A 36 wide icon followed by a 100 wide text with a
// gap of 6 gives 142. Strip must advance by the same sums, or its row would no longer be centred.
float IntroView::Measure(const std::vector<Piece>& pieces) {
    float w = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        w += PieceWidth(pieces[i]) + (i > 0 ? pieces[i].Gap : 0);
    }
    return w;
}

// Lays the pieces out from left to right around x = 0. For a row 142 wide, made of a 36 icon, a
// gap of 6 and a 100 wide text, x starts at -71, the icon's centre is at -53, the text's centre at
// 21, and the row ends at 71.
void IntroView::Strip(Node& parent, float y, const std::vector<Piece>& pieces) {
    float x = -Measure(pieces) / 2;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (i > 0) {
            x += p.Gap;
        }
        const float width = PieceWidth(p);
        const float centre = x + width / 2;
        if (!p.Icon.empty()) {
            _hud.Img("Icon", parent, p.Icon, {centre, y}, {p.Size, p.Size}).Image->Color = p.Color;
        } else {
            // The box is 4 wider than the measured text, but x advances by the measured width
            // alone, so the slack doesn't push later pieces along.
            Label& t =
                _hud.Text("Words", parent, p.Font, p.Size, p.Color, {centre, y}, {width + 4, p.Size + 14});
            t.Style.Rich = true;
            t.Text = p.Words;
        }
        x += width;
    }
}

// Empties a strip's box before it is filled again. DrawChips and DrawReward create new nodes at
// each draw, so without this the old pieces would pile up under the new ones.
void IntroView::Clear(Node& block) {
    // A copy, as each Destroy detaches its child from the list.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<Node*> children = block.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->Active = false;
        _hud.Tree().Destroy(**it);
    }
}

// Fills the whole card from one record and notes line counts and heights as it goes. Render sets
// _shown before calling this, because the Layout at the end walks the rows of _shown, not of r.
// Optional rows are switched here and skipped in Walk by matching conditions, so the two must
// change together.
void IntroView::Draw(const HudIntro& r) {
    const UiSkin& sk = _hud.Sk();
    _title->Label->Text = r.Region.str();
    std::string stage = Loc::F("Etap {0}  ·  poziom {1}", r.Stage.str(), r.Level);
    if (!r.Tag.IsNull()) {
        stage += "  ·  " + Kit::Colored(r.Boss ? UiSkin::Danger : UiSkin::GoldLight, r.Tag.str());
    }
    _stage->Label->Text = stage;

    _epithet->Active = !r.Epithet.IsNull();
    _epithetHeight = 0;
    if (_epithet->Active) {
        _epithet->Label->Text = r.Epithet.str();
        // The box is first made tall enough for two lines, since Lines measures against the
        // current size, and then cut down to what was found. One line takes a 46 box in a 52 row,
        // two lines an 84 box in a 90 row, which leaves 6 between rows.
        _epithet->Size = {780, 88};
        const bool two = Lines(*_epithet) >= 2;
        _epithetHeight = two ? 90.0f : 52.0f;
        _epithet->Size = {780, two ? 84.0f : 46.0f};
    }

    // Waves beyond MaxWaves are left out. A hidden row keeps its old line count, which does no
    // harm because Walk stops at the same limits.
    for (int k = 0; k < MaxWaves; ++k) {
        const bool shown = k < static_cast<int>(r.Waves.size());
        _waveLabels[k]->Active = shown;
        _waves[k]->Active = shown;
        if (shown) {
            _waves[k]->Label->Text = r.Waves[k].str();
            _waveLines[k] = Lines(*_waves[k]);
        }
    }

    DrawChips(r);

    // One label serves as heading and as the "nothing to avoid" sentence, so both branches set
    // font, colour and italics; otherwise the look of the previous briefing would stay.
    Label& head = *_threatHead->Label;
    if (r.Threats.empty()) {
        head.Text = std::string(Loc::T("Nic tu nie trzeba unikać ani przerywać."));
        head.Color = UiSkin::CreamDim;
        head.Style.Font = sk.Body;
        head.Style.Italic = true;
    } else {
        head.Text = std::string(Loc::T("Uważaj na"));
        head.Color = UiSkin::Gold;
        head.Style.Font = sk.Label;
        head.Style.Italic = false;
    }
    for (int i = 0; i < MaxThreats; ++i) {
        const bool shown = i < static_cast<int>(r.Threats.size());
        _threats[i]->Active = shown;
        _threatBacks[i]->Active = shown;
        if (!shown) {
            continue;
        }
        const HudThreat& t = r.Threats[i];
        _threats[i]->Label->Text = t.Text.str();
        _threatLines[i] = Lines(*_threats[i]);
        // A threat without its own icon takes the sprite of its intent kind. White leaves a
        // sprite's own colours alone; only the guard sprite is tinted.
        const std::string icon = t.Icon.IsNull() ? Kit::IntentSprite(static_cast<int>(t.Kind)) : t.Icon.str();
        _threatIcons[i]->Image->Sprite = sk.Get(icon);
        _threatIcons[i]->Image->Color = icon == CombatHud::GuardSprite ? UiSkin::Steel : Color{1, 1, 1, 1};
    }

    DrawReward(r);

    for (int i = 0; i < 3; ++i) {
        // With Marks at -1 the count decides: Stars = 2 lights stars 0 and 1. Otherwise each bit
        // stands for one star: Marks = 5, binary 101, lights stars 0 and 2. The words below turn
        // gold only in the second case.
        const bool lit = r.Marks < 0 ? i < r.Stars : ((r.Marks >> i) & 1) != 0;
        _stars[i]->Image->Color = lit ? UiSkin::GoldLight : StarUnlit;
        // A stage without a par time reads "in time", as the result panel says it.
        _starWords[i]->Label->Text = ResultView::StarWord(i, r.ParSeconds);
        _starWords[i]->Label->Color = r.Marks >= 0 && lit ? UiSkin::GoldLight : UiSkin::CreamDim;
    }

    // A recommended value of zero or less hides the row, which also keeps the division below from
    // dividing by zero. 900 against 1000 gives 0.9 and reads cream; 800 gives 0.8 and reads in the
    // Danger colour.
    _moc->Active = r.RecommendedMoc > 0;
    if (_moc->Active) {
        const float q = static_cast<float>(r.Moc) / static_cast<float>(r.RecommendedMoc);
        const Color c = q >= 1 ? UiSkin::Heal : (q >= 0.85f ? UiSkin::Cream : UiSkin::Danger);
        _moc->Label->Text = Loc::F("Moc <color=#{0}>{1}</color>  ·  zalecana {2}", Kit::HexOf(c),
                                   Kit::Grouped(r.Moc), Kit::Grouped(r.RecommendedMoc));
    }

    _forecast->Active = r.WinChance >= 0;
    if (_forecast->Active) {
        const auto [line, color] = Forecast(r.WinChance, !r.Boosts.empty());
        _forecast->Label->Text = Core::Texts::KeepTogether(line);
        _forecast->Label->Color = color;
        // Measured in the two-line box first, like the epithet, as the last draw may have left the
        // box only 48 high.
        _forecast->Size = {800, 88};
        const bool two = Lines(*_forecast) >= 2;
        _forecastHeight = two ? 92.0f : 52.0f;
        _forecast->Size = {800, two ? 88.0f : 48.0f};
    }

    // Null, not empty, is what hides this row: an empty text would still take up its space.
    const bool advice = !r.Advice.IsNull();
    _advice->Active = advice;
    _adviceBack->Active = advice;
    if (advice) {
        _advice->Label->Text = Core::Texts::KeepTogether(r.Advice.str());
        _adviceLines = Lines(*_advice);
        _adviceIcon->Image->Sprite = r.AdviceIcon.empty() ? nullptr : sk.Get(r.AdviceIcon.str());
        _adviceIcon->Image->PreserveAspect = true;
    }

    const bool elixir = !r.Elixir.IsNull();
    _elixir->Active = elixir;
    _elixirBack->Active = elixir;
    _elixirButton->Active = elixir;
    _elixirMore->Active = elixir && r.ElixirMore;
    if (elixir) {
        _elixir->Label->Text = Core::Texts::KeepTogether(r.Elixir.str());
        _elixirLines = Lines(*_elixir);
        _elixirIcon->Image->Sprite = sk.Get(Kit::ElixirSprite(r.ElixirIcon.str()));
        _elixirButton->Child("Word")->Label->Text = r.ElixirButton.str();
    }

    const int n = static_cast<int>(r.Boosts.size());
    const int m = std::min(n, MaxBoosts);
    // Shares the row among the shown buttons with 16 between neighbours, at most 300 each. Three
    // buttons leave (Inner - 32) / 3 for each. With no boosts the width is 0 and the division is
    // skipped.
    const float w =
        m > 0 ? std::min(300.0f, (Inner - (16.0f * static_cast<float>(m) - 16)) / static_cast<float>(m)) : 0;
    for (int k = 0; k < MaxBoosts; ++k) {
        const bool shown = k < n;
        _boosts[k]->Active = shown;
        if (!shown) {
            // A null id makes the button's press handler do nothing.
            _boostIds[k] = Core::Text::Null();
            continue;
        }
        _boostIds[k] = r.Boosts[k].Id;
        Node& word = *_boosts[k]->Child("Word");
        word.Label->Text = Core::Texts::KeepTogether(r.Boosts[k].Word.str());
        _boosts[k]->Size = {w, 80};
        // Centres the group on the row. Two buttons of 300 sit at -158 and 158, three at -316, 0
        // and 316.
        _boosts[k]->Pos = {(w + 16) * (static_cast<float>(k) - static_cast<float>(m - 1) / 2), 0};
        word.Size = {w - 30, BoostWordHeight};
        // One line while the word fits a little above its smallest size; a longer one wraps.
        Engine::Text::TextStyle& style = word.Label->Style;
        // Wrapping and auto size go off first, as the previous draw may have left them on and they
        // would disturb the measurement. The word is then measured at 2 above its smallest size:
        // on a 300 wide button, one that needs more than 270 wraps. The normal size is put back
        // before auto size returns.
        style.Wrap = false;
        style.AutoSize = false;
        const float size = style.Size;
        style.Size = style.MinSize + 2;
        style.Wrap = word.Label->PreferredWidth() > w - 30;
        style.Size = size;
        style.AutoSize = true;
    }

    Layout();
}

// Builds the strip of incoming damage, weaknesses and resistances, on one row if it fits and on
// two if not. _chipsHeight stays 0 when there is nothing to show, and Walk then skips the strip.
void IntroView::DrawChips(const HudIntro& r) {
    const UiSkin& sk = _hud.Sk();
    Clear(*_chips);
    _chipsHeight = 0;
    std::vector<Piece> incoming;
    if (!r.Incoming.empty()) {
        incoming.push_back(Words(std::string(Loc::T("Ich ciosy:")), sk.Label, 28, UiSkin::CreamDim, 0));
        for (const HudChip& c : r.Incoming) {
            incoming.push_back(Icon(c.Icon.str(), 36, 16));
            incoming.push_back(Words(c.Text.str(), sk.Body, 32, UiSkin::Cream, 6));
        }
    }
    std::vector<Piece> resist;
    // Adds a heading and its chips, or nothing for an empty list. The first group's gap of 40
    // parts it from the incoming damage on a shared row; when the group starts a row of its own,
    // the gap is ignored.
    auto group = [&](const std::vector<HudChip>& chips, const char* heading) {
        if (chips.empty()) {
            return;
        }
        resist.push_back(Words(std::string(Loc::T(heading)), sk.Label, 28, UiSkin::CreamDim,
                               resist.empty() ? 40.0f : 30.0f));
        for (const HudChip& c : chips) {
            resist.push_back(Icon(c.Icon.str(), 36, 12));
            resist.push_back(Words(c.Text.str(), sk.Body, 32, UiSkin::Cream, 6));
        }
    };
    group(r.Weak, "Słabi na:");
    group(r.Strong, "Odporni na:");
    if (incoming.empty() && resist.empty()) {
        return;
    }
    // Measure leaves out the first gap of resist, so its 40 is added by hand. Widths of 500 and
    // 400 need 940 on one row; if Inner is less, they go on two rows 50 apart.
    if (!incoming.empty() && !resist.empty() && Measure(incoming) + 40 + Measure(resist) > Inner) {
        Strip(*_chips, 25, incoming);
        Strip(*_chips, -25, resist);
        _chipsHeight = 104;
    } else {
        std::vector<Piece> one = incoming;
        one.insert(one.end(), resist.begin(), resist.end());
        Strip(*_chips, 0, one);
        _chipsHeight = 56;
    }
    _chips->Size = {Inner, _chipsHeight};
}

// Builds the reward strip and the note under it. Both heights start at 0, so after the early
// return Walk leaves out the reward, the note and the rule below them.
void IntroView::DrawReward(const HudIntro& r) {
    const UiSkin& sk = _hud.Sk();
    Clear(*_reward);
    _rewardHeight = 0;
    _noteHeight = 0;
    _lootNote->Active = false;
    if (r.Xp <= 0 && r.Loot.IsNull()) {
        return;
    }
    std::vector<Piece> first = {
        Icon("xp_book", 50, 0),
        Words("+" + Kit::Grouped(r.Xp) + " XP", sk.Number, 34, UiSkin::Cream, 8),
        Icon("coin", 42, 30),
        Words("+" + Kit::Grouped(r.Gold), sk.Number, 34, UiSkin::GoldLight, 8),
    };
    if (!r.Loot.IsNull()) {
        std::vector<Piece> second = {
            Icon("satchel", 46, 0),
            Words(r.Loot.str(), sk.Body, 32,
                  r.LootRarity >= 0 ? RarityLight(std::min(r.LootRarity, 4)) : UiSkin::Cream, 8),
        };
        // The loot joins the first row only if both fit with 30 between them. Its leading gap was
        // 0, so it is set to the same 30 that the test counted; otherwise the joined row would
        // come out narrower than tested. If they don't fit, the rows go 58 apart.
        if (Measure(first) + 30 + Measure(second) <= Inner) {
            second[0].Gap = 30;
            first.insert(first.end(), second.begin(), second.end());
            Strip(*_reward, 0, first);
            _rewardHeight = 60;
        } else {
            Strip(*_reward, 29, first);
            Strip(*_reward, -29, second);
            _rewardHeight = 116;
        }
    } else {
        Strip(*_reward, 0, first);
        _rewardHeight = 60;
    }
    _reward->Size = {Inner, _rewardHeight};
    if (!r.LootNote.IsNull()) {
        _lootNote->Active = true;
        _lootNote->Label->Text = r.LootNote.str();
        // Given plenty of height first, so the count isn't held down by the box of an earlier
        // note. At most three lines are then kept: one line gives a height of 42, three give 110.
        // Empty text still counts as one line.
        _lootNote->Size = {Inner, 400};
        const int n = std::min(Lines(*_lootNote), 3);
        _noteHeight = 34.0f * static_cast<float>(std::max(n, 1)) + 8;
        _lootNote->Size = {Inner, _noteHeight};
    }
}

} // namespace Taluma::Game::Hud
