// Filling and laying out the fight report.
#include "game/hud/report_view.h"

#include <algorithm>
#include <cmath>

#include "core/text/loc.h"

namespace Taluma::Game::Hud {

namespace Loc = Core::Texts::Loc;
using Engine::Ui::ImageType;

// Builds the report panel once with fixed pools of rows, then refills and restacks it on each
// Open. Open writes the texts, Fill shows or hides rows to match the data, and Layout measures
// what is left visible and sizes the panel around it. That order is needed, because Layout reads
// the rows' Active flags and the facts' text. Closing only hides the root, so the old contents
// stay until the next Open.
ReportView::ReportView(CombatHud& hud, Node& parent) : _hud(hud) {
    const UiSkin& sk = hud.Sk();
    // The safe area and 300 more left and right, 600 above and below.
    _root = &Kit::Rect("Report", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {600, 1200});
    _root->AddImage().Color = {0.02f, 0.015f, 0.02f, 0.8f};
    _root->AddHandlers().Click = [this](const Engine::Ui::PointerEvent&) { Close(); };
    _panel = &hud.Img("Panel", *_root, "plate", {0, 0}, {Width, 1200}, ImageType::Sliced);
    _panel->Image->PixelsPerUnitMultiplier = 1.5f;
    _panel->HitTarget = true; // its presses climb to the backdrop, which closes the report
    _title = &hud.Text("Title", *_panel, sk.Title, 72, UiSkin::GoldLight, {0, 0}, {Inner, 90});
    _title->Text = std::string(Loc::T("Przebieg walki"));
    Kit::CombatBorder(*_title, 0.2f, UiSkin::Soot);
    _sub = &hud.Text("Sub", *_panel, sk.Label, 30, UiSkin::CreamDim, {0, 0}, {Inner, 40});
    _dealtHead = &hud.Text("DealtHead", *_panel, sk.Label, 32, UiSkin::GoldLight, {0, 0}, {Inner, 44});
    _dealtHead->Style.Align = Engine::Text::HAlign::Left;
    for (int i = 0; i < DealtRows; ++i) {
        // The pool's size is the limit on sources shown; rows are reused and not created later.
        _dealt.push_back(MakeRow("Dealt" + std::to_string(i), "fill_teal"));
    }
    _takenHead = &hud.Text("TakenHead", *_panel, sk.Label, 32, UiSkin::Danger, {0, 0}, {Inner, 44});
    _takenHead->Style.Align = Engine::Text::HAlign::Left;
    for (int i = 0; i < TakenRows; ++i) {
        _taken.push_back(MakeRow("Taken" + std::to_string(i), "fill_crimson"));
    }
    _facts = &hud.Text("Facts", *_panel, sk.Body, 30, UiSkin::Cream, {0, 0}, {Inner, 80});
    _facts->Style.Wrap = true;
    _close = &hud.WordButton("Close", *_panel, std::string(Loc::T("Zamknij")), {0, 0}, {360, 108},
                             UiSkin::Cream, [this] { Close(); });
    _root->Active = false;
}

ReportView::Row ReportView::MakeRow(std::string name, std::string_view fill) {
    const UiSkin& sk = _hud.Sk();
    Row row;
    // The row's position is left at zero here; Layout sets it.
    row.Root = &_hud.Box(std::move(name), *_panel, {0, 0}, {Inner, RowHeight});
    row.Name = &_hud.Text("Name", *row.Root, sk.Body, 30, UiSkin::Cream, {-120, 10}, {500, 38});
    row.Name->Style.Align = Engine::Text::HAlign::Left;
    row.Name->Style.Overflow = Engine::Text::Overflow::Ellipsis;
    row.Amount = &_hud.Text("Amount", *row.Root, sk.Number, 30, UiSkin::Cream, {260, 10}, {220, 38});
    row.Amount->Style.Align = Engine::Text::HAlign::Right;
    Kit::Outline(*row.Amount, 0.2f, UiSkin::Soot);
    row.Track = _hud.Img("Track", *row.Root, "", {0, -20}, {Inner, 12}).Image.get();
    row.Track->Color = {0, 0, 0, 0.45f};
    Node& f = _hud.Img("Fill", *row.Root, fill, {0, -20}, {Inner, 12}, ImageType::Filled);
    f.Image->PreserveAspect = false;
    f.Image->Fill = Engine::Ui::FillMethod::Horizontal;
    row.Fill = f.Image.get();
    return row;
}

// Pairs rows with lines by index. Lines past the pool are dropped, so seven lines in five rows
// show the first five, and spare rows are hidden with their old text.
void ReportView::Fill(std::vector<Row>& rows, const std::vector<HudReport::Line>& lines) {
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        row.Root->Active = i < lines.size();
        if (row.Root->Active) {
            row.Name->Text = lines[i].Name.str();
            row.Amount->Text = Kit::Grouped(lines[i].Amount);
            row.Fill->FillAmount = std::clamp(lines[i].Share, 0.0f, 1.0f);
        }
    }
}

// A null report leaves the view as it was.
void ReportView::Open(const HudReport* r) {
    if (!r) {
        return;
    }
    _root->Active = true;
    _root->SetAsLastSibling();
    // Whole seconds, rounded down and not below nought: 125.9 becomes 125 and reads 2:05.
    const int whole = static_cast<int>(std::floor(std::max(0.0f, r->Seconds)));
    _sub->Text = std::to_string(whole / 60) + ":" + (whole % 60 < 10 ? "0" : "") + std::to_string(whole % 60);
    std::string dealt = Loc::F("Zadane  ·  {0}", Kit::Grouped(r->DealtTotal));
    // At a second or less the rate is left out, which also keeps a zero time from being a divisor.
    // 12000 over 8 s gives 1500.
    if (r->Seconds > 1) {
        const auto rate = static_cast<int64_t>(static_cast<float>(r->DealtTotal) / r->Seconds);
        dealt += Loc::F("  ({0} na sekundę)", Kit::Grouped(rate));
    }
    _dealtHead->Text = dealt;
    _takenHead->Text = Loc::F("Otrzymane  ·  {0}", Kit::Grouped(r->TakenTotal));
    Fill(_dealt, r->Dealt);
    Fill(_taken, r->Taken);
    _facts->Text = r->Facts.str();
    Layout();
}

void ReportView::Layout() {
    struct Entry {
        Node* Rect;
        float Height, Gap;
    };
    // Rows from top to bottom, each with the gap that follows it; both passes below walk the same
    // list, so the height and the positions agree.
    std::vector<Entry> entries;
    auto add = [&](Node* n, float h, float gap) {
        // A null node is a spacer and is kept; a hidden node takes no room.
        if (!n || n->Active) {
            entries.push_back({n, h, gap});
        }
    };
    // Looked up by the names given in the constructor, as the fields hold labels and not their
    // nodes. Rename both together.
    add(_panel->Child("Title"), 90, 0);
    add(_panel->Child("Sub"), 40, 26);
    add(_panel->Child("DealtHead"), 44, 8);
    for (Row& r : _dealt) {
        add(r.Root, RowHeight, 4);
    }
    // Adds 18 to the gap of 4 already left by the last row.
    add(nullptr, 0, 18);
    add(_panel->Child("TakenHead"), 44, 8);
    for (Row& r : _taken) {
        add(r.Root, RowHeight, 4);
    }
    add(nullptr, 0, 18);
    Node* facts = _panel->Child("Facts");
    // The facts wrap, so their height depends on the text Open has just set.
    const float h = std::ceil(_facts->PreferredHeight(Inner)) + 6;
    facts->Size = {Inner, h};
    add(facts, h, 30);
    add(_close, 108, 0);
    // 56 of margin above and 56 below. With all nine rows and facts 80 high the panel comes to
    // 1220.
    float height = 112;
    for (const Entry& e : entries) {
        height += e.Height + e.Gap;
    }
    _panel->Size = {Width, height};
    float y = 56;
    for (const Entry& e : entries) {
        if (e.Rect) {
            // Turns a distance from the top into a centre measured upwards from the panel's
            // middle. In a 1220 panel the title, 90 high at 56, lands at 610 - 101 = 509.
            e.Rect->Pos = {0, height / 2 - (y + e.Height / 2)};
        }
        y += e.Height + e.Gap;
    }
}

} // namespace Taluma::Game::Hud
