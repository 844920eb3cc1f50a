// The hero's sheet of numbers: columns, the picked number's detail and its sources bar.
#include "game/shell/hero/sheet_view.h"

#include <algorithm>
#include <cmath>

#include "core/rules/combat/campaign.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/items/build_power.h"
#include "core/rules/items/gear.h"
#include "core/text/loc.h"
#include "engine/render/per_context.h"
#include "game/kit/widgets.h"
#include "game/shell/hero/card_widgets.h"

namespace Taluma::Game::Shell {

namespace Loc = Core::Loc;
namespace Sheet = Core::Items::HeroSheet;
using namespace CardWidgets;
using Core::Items::SheetGroup;
using Core::Items::SheetLine;
using Core::Items::SheetSources;
using Engine::Text::HAlign;

namespace {

// Indexed by source number, so the order has to follow the sources as they are numbered in a Parts
// array. The bar segments and the dots beside the term names both take their colour from here.
constexpr std::array<const char*, 6> SourceInkHex = {"9c8c72", "b7832a", "2f5f8f",
                                                     "b0502a", "4f7a35", "7b4592"};
// Corner border of the pill sprite in sprite pixels. Dividing it by half the drawn height gives
// the multiplier that scales the corners to that height: a 44 high row gets 63 / 22 = 2.86, which
// brings the 63 border back to 22, a true half circle.
constexpr float PillRadius = 63;
constexpr float NameBox = 290;

// The circle sprite sliced so that its ends stay half circles; kept for the GL context of the
// circle's texture.
Kit::SpritePtr PillSprite() {
    // The sprite is a copy, because setting a border on the shared circle itself would slice it
    // for the term dots as well, which draw that same circle.
    static Engine::Render::PerContext<Kit::SpritePtr> pill([] {
        auto sprite = std::make_shared<Engine::Render::Sprite>(*ShellKit::CircleSprite());
        sprite->Name = "pill";
        sprite->Border = {PillRadius, PillRadius, PillRadius, PillRadius};
        sprite->PixelsPerUnit = 1;
        return Kit::SpritePtr(sprite);
    });
    return pill.Get();
}

// Starts fully transparent: a hit pill is a tap target first, and ShowPicked tints it when its
// number is the picked one. The height must not be zero, as it divides the radius.
Node& Pill(const ShellKit& kit, std::string name, Node& parent, glm::vec2 pos, glm::vec2 size) {
    Node& box = kit.Box(std::move(name), parent, Frame::Top, pos, size);
    auto& image = box.AddImage();
    image.Sprite = PillSprite();
    image.Type = Engine::Ui::ImageType::Sliced;
    image.PixelsPerUnitMultiplier = PillRadius / (size.y / 2);
    image.Color = {0, 0, 0, 0};
    return box;
}

// Resizes a pill built by Pill. The multiplier depends on the height, so changing Size alone could
// leave the ends with the wrong curve.
void SetPillSize(Node& pill, glm::vec2 size) {
    pill.Size = size;
    pill.Image->PixelsPerUnitMultiplier = PillRadius / (size.y / 2);
}

} // namespace

Kit::Color SheetView::SourceInk(int source) {
    // An out of range source is pulled to the nearest valid one, so -1 gives the first colour.
    return UiSkin::Hex(SourceInkHex[static_cast<size_t>(std::clamp(source, 0, SheetSources::Count - 1))]);
}

// Compute indexes this list with the numeric value of SheetGroup, so the order here must match the
// enum and not the order of the columns.
std::vector<std::string> SheetView::GroupNames() {
    return {Loc::T("Podstawowe"), Loc::T("Atak"),    Loc::T("Obrona"),
            Loc::T("Odporności"), Loc::T("Żywioły"), Loc::T("Ścieżka")};
}

// Works on byte offsets and returns the meaning untouched whenever a check fails: no ": ", one at
// the very start or beyond byte 40, or nothing after it. With the name "Atak bazowy" and the
// meaning "Atak: ile zadajesz", a is 4, the first word "Atak" matches, and the result is "Ile
// zadajesz".
std::string SheetView::Unnamed(const std::string& meaning, const std::string& name) {
    const size_t a = meaning.find(": ");
    if (a == std::string::npos || a == 0 || a > 40 || a + 2 >= meaning.size())
        return meaning;
    // A name without a space or colon gives npos, and substr then takes the whole name as the
    // first word.
    const size_t end = name.find_first_of(" :");
    const std::string first = name.substr(0, end);
    if (first.empty() || meaning.compare(0, first.size(), first) != 0)
        return meaning;
    // The check on a + 2 above leaves at least one character here, which is what makes reading
    // rest[0] valid.
    std::string rest = meaning.substr(a + 2);
    // Upper-case the first letter: ASCII, or a Polish small letter.
    static constexpr std::pair<std::string_view, std::string_view> Polish[] = {
        {"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"}, {"ł", "Ł"}, {"ń", "Ń"},
        {"ó", "Ó"}, {"ś", "Ś"}, {"ź", "Ź"}, {"ż", "Ż"}};
    if (rest[0] >= 'a' && rest[0] <= 'z') {
        rest[0] = static_cast<char>(rest[0] - 'a' + 'A');
    } else {
        // These letters take two bytes in UTF-8, so they are matched and replaced as strings. Text
        // starting with anything else, such as a digit or a capital, stays as it is.
        for (const auto& [low, up] : Polish)
            if (rest.compare(0, low.size(), low) == 0) {
                rest.replace(0, low.size(), up);
                break;
            }
    }
    return rest;
}

// Fractions are cut towards zero, not rounded: -12.7 becomes "−12", with the typographic minus
// instead of a hyphen. The first part is the base the others add to or take from, so it gets no
// plus.
std::string SheetView::Signed(double v, bool first) {
    const auto whole = static_cast<int64_t>(std::trunc(v));
    if (first)
        return Loc::Grouped(whole);
    const std::string sign = v > 0 ? "+" : (v < 0 ? "\u2212" : "");
    return sign + Loc::Grouped(std::abs(whole));
}

// Builds the whole node tree once, with the full number of rows and terms. Later calls create
// nothing: Compute fills, places and hides the rows, ShowPicked does the same for the detail.
// Nodes placed at {0, 0} here wait for those two.
SheetView::SheetView(ShellContext& ctx) : ShellView(ctx) {
    const ShellKit& kit = *Ctx().Kit;
    const UiSkin& skin = kit.Skin();
    auto [root, card] =
        LedgerCard(kit, "Sheet", *Ctx().Layers.Shell, {0, 30}, {Width, 900}, [this] { Close(); });
    SetRoot(root);
    _card = card.Handle();

    Node& title = Text(kit, "Title", card, skin.Title, 60, Frame::Ink(), Frame::Top, {0, -78}, {800, 72});
    title.Label->Text = Loc::T("Liczby bohatera");
    _title = title.Handle();
    Node& hit = Pill(kit, "MocHit", card, {0, -134}, {400, 50});
    ShellKit::Tap(hit, [this] { Pick(SheetSources::Moc); });
    _subHit = hit.Handle();
    _sub = Text(kit, "Sub", card, skin.Label, 30, Ink(0.8f), Frame::Top, {0, -134}, {860, 40}).Handle();
    Node& close = kit.Pic("Close", card, "seal_close", Frame::Top, {424, -56}, {84, 84});
    Kit::Press(close, [this] { Close(); });

    for (int g = 0; g < 6; g++)
        _heads[g] = Text(kit, "Head" + std::to_string(g), card, skin.Label, 30, UiSkin::Hex("8a5a1c"),
                         Frame::Top, {0, 0}, {Column, 40}, HAlign::Left)
                        .Handle();
    for (int c = 0; c < 2; c++)
        for (int r = 0; r < MaxRows; r++) {
            const std::string at = std::to_string(c) + "_" + std::to_string(r);
            Node& pill = Pill(kit, "Hit" + at, card, {0, 0}, {434, Row});
            // The line is looked up at the moment of the tap, because Compute puts different lines
            // into the same slot over time.
            ShellKit::Tap(pill, [this, c, r] {
                if (_lines[c][r])
                    Pick(_lines[c][r]->Key);
            });
            _hits[c][r] = pill.Handle();
            _names[c][r] = Text(kit, "Name" + at, card, skin.Body, 28, Frame::Ink(), Frame::Top, {0, 0},
                                {NameBox, Row}, HAlign::Left)
                               .Handle();
            _values[c][r] = Text(kit, "Value" + at, card, skin.Number, 28, Frame::Ink(), Frame::Top, {0, 0},
                                 {130, Row}, HAlign::Right)
                                .Handle();
        }

    Node& detail = kit.Box("Detail", card, Frame::Top, {0, 0}, {Inner, DetailHeight});
    // Hung by its top edge, so Compute can place it directly under the longer column.
    detail.Pivot = {0.5f, 1};
    _detail = detail.Handle();
    Node& rule = kit.Box("Rule", detail, Frame::Top, {0, -2}, {Inner, 3});
    rule.AddImage().Color = Ink(0.3f);
    _dName = Text(kit, "Name", detail, skin.Label, 34, Frame::Ink(), Frame::Top, {-130, -40}, {600, 48},
                  HAlign::Left)
                 .Handle();
    _dValue = Text(kit, "Value", detail, skin.Number, 36, Frame::Ink(), Frame::Top, {300, -40}, {260, 48},
                   HAlign::Right)
                  .Handle();
    Node& meaning = Text(kit, "Meaning", detail, skin.Body, 26, Ink(0.82f), Frame::Top, {0, -106},
                         {Inner, MeaningHeight}, HAlign::Left);
    meaning.Label->Style.Wrap = true;
    meaning.Label->Style.Vertical = Engine::Text::VAlign::Top;
    _dMeaning = meaning.Handle();
    // Takes the same room as the bar and the terms, from 154 to 264 below the detail's top. They
    // don't collide, since this text shows just when no source is shown, and then the bar and
    // terms are hidden.
    Node& where = Text(kit, "Where", detail, skin.Body, 26, Ink(0.72f), Frame::Top, {0, -209}, {Inner, 110},
                       HAlign::Left);
    where.Label->Style.Wrap = true;
    where.Label->Style.Italic = true;
    where.Label->Style.Vertical = Engine::Text::VAlign::Top;
    _dWhere = where.Handle();
    Node& bar = Pill(kit, "Bar", detail, {0, -BarY}, {Inner, BarHeight});
    bar.Image->Color = Ink(0.1f);
    _bar = bar.Handle();
    for (int s = 0; s < SheetSources::Count; s++) {
        const std::string n = std::to_string(s);
        Node& part = kit.Box("Part" + n, bar, {0, 0.5f}, {0, 0}, {0, BarHeight});
        // The pivot on the left edge lets LayBar use a running offset as the segment's position.
        part.Pivot = {0, 0.5f};
        part.AddImage().Color = SourceInk(s);
        _segments[s] = part.Handle();
        Node& term = kit.Box("Term" + n, detail, Frame::Top, {0, 0}, {430, TermHeight});
        term.AddImage().Color = {0, 0, 0, 0};
        ShellKit::Tap(term, [this, s] { Ctx().Toast(SheetSources::Meanings()[static_cast<size_t>(s)]); });
        _terms[s] = term.Handle();
        _termValues[s] =
            Text(kit, "Value", term, skin.Number, 32, Frame::Ink(), Frame::Top, {0, -22}, {430, 44}).Handle();
        // Shifted right by 11, half of DotRoom, so that name and dot together look centred in the
        // term.
        _termNames[s] =
            Text(kit, "Name", term, skin.Body, 26, Ink(0.78f), Frame::Top, {11, -62}, {430, 34}).Handle();
        Node& dot = kit.Pic("Dot", term, "", Frame::Top, {0, -62}, {14, 14});
        dot.Image->Sprite = ShellKit::CircleSprite();
        dot.Image->Color = SourceInk(s);
        _termDots[s] = dot.Handle();
    }
    Node& hint = Text(kit, "Hint", card, skin.Body, 26, Ink(0.55f), Frame::Top, {0, 0}, {Inner, 34});
    hint.Label->Text = Loc::T("Dotknij liczby albo jej części, żeby zobaczyć, co znaczy.");
    _hint = hint.Handle();
    root.Active = false;
}

// The key is set before Compute, which checks it against the hero's lines. _picked is set to 1
// before ShowPicked, so the detail appears complete and the bar doesn't grow as it does after a
// tap.
void SheetView::Open(std::string_view line) {
    Node* root = Root();
    root->Active = true;
    Raise();
    AboveAllButToasts(*root, Ctx());
    // If Compute has to give up for want of a character or gear, this stays null and Refresh tries
    // again once the character is there.
    _computedFor = nullptr;
    _key = line.empty() ? std::string(SheetSources::Moc) : std::string(line);
    Compute();
    _picked = 1;
    ShowPicked();
    _opening.Start(Ctx().Seat ? Ctx().Seat(*_card.Get()) : 1.0f);
    TickTimers(0);
    Ctx().Sound("card");
}

// Compares pointers, not contents: the sheet is rebuilt when the game returns another character
// object. The picked key survives, unless Compute finds its line gone.
void SheetView::Refresh() {
    auto* game = Game();
    if (!game || !game->Character() || game->Character() == _computedFor)
        return;
    Compute();
    ShowPicked();
}

// Two characters are in play: the lines and the build come from the gear one, while the other
// supplies the region and is what the power is measured on. After this the detail still shows old
// data until ShowPicked runs, so callers run both in that order.
void SheetView::Compute() {
    auto* game = Game();
    if (!game || !game->Character() || !game->Gear())
        return;
    const Service::CharacterPtr where = game->Character();
    const Service::CharacterPtr gear = game->Gear();
    _computedFor = where;
    const auto setup = Core::Combat::HeroBuilder::From(*gear);
    _path = setup.Path;
    _sources = Sheet::Sources(*gear, where.get());
    _moc = Core::Items::Gear::Moc(*where, setup);

    const auto& regions = Core::Combat::Campaign::RegionNames();
    const int d = Core::Items::BuildPower::RegionOf(*where);
    // Regions count from 1 and the names from 0, so region 3 reads index 2. The clamp needs at
    // least one name in the list.
    const int index = std::clamp(d, 1, static_cast<int>(regions.size())) - 1;
    Node* sub = _sub.Get();
    sub->Label->Text = Loc::F("Moc {0}", Loc::Grouped(_moc)) + "  ·  " + regions[static_cast<size_t>(index)];
    // Has to follow the text, whose width it measures; the extra 48 leaves 24 on both sides.
    SetPillSize(*_subHit.Get(), {sub->Label->PreferredWidth() + 48, 50});

    const auto lines = Sheet::Of(setup);
    // The power score is not among the lines, so it is exempt from the search. A key whose line
    // has vanished falls back to it, leaving the detail with something to show.
    if (_key != SheetSources::Moc &&
        std::none_of(lines.begin(), lines.end(), [&](const SheetLine& l) { return l.Key == _key; }))
        _key = SheetSources::Moc;

    const auto groupNames = GroupNames();
    const SheetGroup columns[2][3] = {{SheetGroup::Main, SheetGroup::Attack, SheetGroup::Defence},
                                      {SheetGroup::Resist, SheetGroup::Element, SheetGroup::Path}};
    // Heights run downwards from the card's top and are negated when placed. A first group of
    // three lines takes 50 + 3 * 44 + 12, so the next one starts at 196 + 194 = 390. An empty
    // group takes no height.
    float bottom = Top0;
    for (int c = 0; c < 2; c++) {
        const float x = c == 0 ? -225.0f : 225.0f;
        float y = Top0;
        int k = 0;
        for (SheetGroup group : columns[c]) {
            const int g = static_cast<int>(group);
            std::vector<const SheetLine*> of;
            for (const auto& l : lines)
                if (l.Group == group)
                    of.push_back(&l);
            Node* head = _heads[g].Get();
            head->Active = !of.empty();
            if (of.empty())
                continue;
            head->Label->Text = groupNames[static_cast<size_t>(g)];
            head->Pos = {x, -(y + 25)};
            y += HeadRow;
            for (const SheetLine* l : of) {
                // A column has MaxRows prepared slots; lines past them are not drawn.
                if (k >= MaxRows)
                    break;
                const float cy = -(y + 22);
                const Color ink = Ink(l->Value == 0 ? 0.55f : 1.0f);
                Node* name = _names[c][k].Get();
                Node* value = _values[c][k].Get();
                Node* pill = _hits[c][k].Get();
                name->Active = value->Active = pill->Active = true;
                name->Label->Text = l->Name;
                name->Label->Color = ink;
                // Widened from 270 to the right, into the gap before the value: the longest
                // names of our fonts need 285.
                name->Pos = {x - 70 + (NameBox - 270) / 2, cy};
                value->Label->Text = Sheet::Format(l->Value, *l);
                value->Label->Color = ink;
                value->Pos = {x + 140, cy};
                pill->Pos = {x, cy};
                // Stored as a copy, because the pointers in `of` lead into a list that ends with
                // this call.
                _lines[c][k] = *l;
                k++;
                y += Row;
            }
            y += 12;
        }
        // Slots left over from a longer list are emptied as well as hidden; otherwise ShowPicked
        // could still match a stale line by its key.
        for (int r = k; r < MaxRows; r++) {
            _names[c][r]->Active = _values[c][r]->Active = _hits[c][r]->Active = false;
            _lines[c][r].reset();
        }
        bottom = std::max(bottom, y);
    }
    // The detail ends at bottom + 272, the hint is centred at bottom + 306, and the card closes at
    // bottom + 369, so its height follows the longer column.
    _detail->Pos = {0, -(bottom + 6)};
    _hint->Pos = {0, -(bottom + 306)};
    _card->Size = {Width, bottom + 369};
    _opening.Refit(Ctx().Seat ? Ctx().Seat(*_card.Get()) : 1.0f);
    // During the opening animation the scale is left to its own steps; once it is over, the new
    // fit is applied here.
    if (_opening.Opacity() >= 1)
        _card->Scale = {_opening.Fit(), _opening.Fit()};
}

void SheetView::Pick(std::string_view key) {
    // Tapping the number already shown must not restart the bar's animation.
    if (key == _key)
        return;
    _key = std::string(key);
    // Zero hands the bar to TickTimers, which grows it over the next frames; ShowPicked lays it
    // out at once just when this is 1.
    _picked = 0;
    ShowPicked();
}

// Fills the detail for _key. When no row holds that key, picked stays null, and that stands for
// the power score throughout the method. The pointer leads into _lines and holds until Compute
// rewrites them.
void SheetView::ShowPicked() {
    const SheetLine* picked = nullptr;
    for (int c = 0; c < 2; c++)
        for (int r = 0; r < MaxRows; r++) {
            const bool on = _lines[c][r] && _lines[c][r]->Key == _key;
            if (on)
                picked = &*_lines[c][r];
            _hits[c][r]->Image->Color = on ? Ink(0.09f) : Color{0, 0, 0, 0};
        }
    _subHit->Image->Color = picked ? Color{0, 0, 0, 0} : Ink(0.09f);
    const SheetSources::Parts* parts =
        _sources.Of(picked ? std::string_view(picked->Key) : SheetSources::Moc);

    SetText(_dName.Get(), picked ? picked->Name : Loc::T("Moc").str());
    SetText(_dValue.Get(), picked ? Sheet::Format(picked->Value, *picked) : Loc::Grouped(_moc));
    const std::string meaning = picked ? Sheet::Meaning(*picked) : std::string(Sheet::MocMeaning());
    SetText(_dMeaning.Get(), Unnamed(meaning, picked ? picked->Name : Loc::T("Moc").str()));

    std::array<bool, SheetSources::Count> shown{};
    int count = 0;
    // The base part is shown even at zero, the others when they are not zero: parts of 100, 0 and
    // 25 give two terms. A line whose value is zero shows none, which opens the way for the text
    // on where it could come from.
    if (parts && (!picked || picked->Value != 0))
        for (int s = 0; s < SheetSources::Count; s++)
            if (s == 0 || (*parts)[static_cast<size_t>(s)] != 0) {
                shown[static_cast<size_t>(s)] = true;
                count++;
            }
    std::optional<std::string> where;
    if (picked && count == 0)
        where = Sheet::WhereFrom(picked->Key, static_cast<Core::Items::WeaponPath>(_path));
    _dWhere->Active = where.has_value();
    if (where)
        SetText(_dWhere.Get(), Loc::T("Na razie nic tego nie daje.") + " " + *where);

    // Picks how the bar is read. With no negative part, the segments are shares of the sum: 100,
    // 50 and 50 give 430, 215 and 215 of the 860.
    bool sharesMode = true;
    double sum = 0;
    bool otherPositive = false;
    for (int s = 0; s < SheetSources::Count; s++)
        if (shown[static_cast<size_t>(s)]) {
            const double v = (*parts)[static_cast<size_t>(s)];
            sharesMode = sharesMode && v >= 0;
            sum += v;
            if (s > 0 && v > 0)
                otherPositive = true;
        }
    const double basePart = parts ? (*parts)[0] : 0;
    // For a number that is better low and is just reduced, the full bar stands for the base. A
    // base of 10 with -2 and -3 sums to 5: the first segment is 5 / 10 of 860 = 430, the cuts 172
    // and 258, and together they fill the bar.
    const bool lowerMode = picked && picked->LowerIsBetter && basePart > 0 && !otherPositive;
    // Other mixes of plus and minus have no sensible shares, and a single part has nothing to
    // split, so the bar is hidden.
    _bar->Active = sum > 0 && (sharesMode || lowerMode) && count > 1;
    for (int s = 0; s < SheetSources::Count; s++) {
        float width = 0;
        if (shown[static_cast<size_t>(s)] && sum > 0) {
            const double v = (*parts)[static_cast<size_t>(s)];
            if (sharesMode && !lowerMode)
                width = static_cast<float>(v / sum * Inner);
            else if (lowerMode)
                width = static_cast<float>(s == 0 ? sum / basePart * Inner : -v / basePart * Inner);
        }
        _segmentWidth[static_cast<size_t>(s)] = width;
        Color color = SourceInk(s);
        if (lowerMode && s > 0)
            color.a = 0.45f;
        _segments[s]->Image->Color = color;
    }
    // TickTimers leaves a finished bar alone, so new widths have to be laid out here when no
    // animation is running.
    if (_picked >= 1)
        LayBar(1);

    // Terms share the room left equally.
    const auto names = SheetSources::Names();
    std::array<float, SheetSources::Count> natural{};
    float total = 0;
    for (int s = 0; s < SheetSources::Count; s++) {
        Node* term = _terms[s].Get();
        term->Active = shown[static_cast<size_t>(s)];
        if (!term->Active)
            continue;
        const double v = (*parts)[static_cast<size_t>(s)];
        std::string value;
        if (picked)
            value = s == 0 ? Sheet::Format(v, *picked) : Sheet::Signed(v, *picked);
        else
            value = Signed(v, s == 0);
        Node* valueNode = _termValues[s].Get();
        Node* nameNode = _termNames[s].Get();
        valueNode->Label->Text = value;
        nameNode->Label->Text = names[static_cast<size_t>(s)];
        const float nameWidth = nameNode->Label->PreferredWidth();
        // The texts are set first because their widths are measured here. A term needs the wider
        // of its value and its name with the dot, plus 16 of spacing.
        natural[static_cast<size_t>(s)] =
            std::max(valueNode->Label->PreferredWidth(), nameWidth + DotRoom) + 16;
        total += natural[static_cast<size_t>(s)];
        nameNode->Size = {nameWidth + 4, 34};
        // Keeps the dot just left of the name: for a width of 100 the name's box starts at -41 and
        // the dot, centred at -54, ends at -47.
        _termDots[s]->Pos = {-nameWidth / 2 - 4, -62};
    }
    // Natural widths of 200 and 260 leave 400, so both terms gain 200 and fill the 860 exactly. If
    // the texts need more than that, the share turns negative and the terms shrink alike. With no
    // terms the division is skipped.
    const float share = count > 0 ? (Inner - total) / count : 0;
    float x = -Inner / 2;
    for (int s = 0; s < SheetSources::Count; s++) {
        Node* term = _terms[s].Get();
        if (!term->Active)
            continue;
        const float w = natural[static_cast<size_t>(s)] + share;
        term->Size = {w, TermHeight};
        term->Pos = {x + w / 2, -(TermsY + TermHeight / 2)};
        _termValues[s]->Size = {w, 44};
        x += w;
    }
    if (_picked >= 1)
        _detail->Opacity = 1;
}

// Scales offsets and widths by the same e, so the segments grow from the left without gaps. At
// 0.5, widths of 430 and 215 cover 0 to 215 and 215 to 322.5.
void SheetView::LayBar(float e) {
    float x = 0;
    for (int s = 0; s < SheetSources::Count; s++) {
        Node* part = _segments[s].Get();
        part->Pos = {e * x, 0};
        part->Size = {e * _segmentWidth[static_cast<size_t>(s)], BarHeight};
        x += _segmentWidth[static_cast<size_t>(s)];
    }
}

// Runs the 0.22 second reveal after a pick, fast at first and slowing down: halfway in time e is
// 0.75 and the opacity 0.825. The min makes the last step land on exactly 1, which lays the bar at
// full width and ends the reveal.
void SheetView::TickTimers(double dt) {
    if (_picked < 1) {
        _picked = std::min(1.0f, _picked + static_cast<float>(dt / 0.22));
        const float e = 1 - (1 - _picked) * (1 - _picked);
        _detail->Opacity = 0.3f + 0.7f * e;
        LayBar(e);
    }
    if (Node* card = _card.Get())
        _opening.Step(*Root(), *card, dt);
}

} // namespace Taluma::Game::Shell
