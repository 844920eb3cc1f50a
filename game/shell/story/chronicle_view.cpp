// The chronicle card and its button.
#include "game/shell/story/chronicle_view.h"

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

using Core::Texts::Loc::T;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;
using Frame::Center;
using Frame::Top;
using Kit::UiSkin;

namespace {
// Shows the chronicle on a card whose labels are made once and reused. The constructor creates a
// fixed pool of heads, names and values for each column, all at the origin; Fill fetches the
// sections and has Lay write and place them. The deeper column then decides where the note and the
// atlas button go and how tall the card is. These are the column centres: two columns of 410 with
// 40 between them lie 225 either side of the middle.
constexpr float ColumnX[2] = {-225, 225};
} // namespace

ChronicleView::ChronicleView(ShellContext& ctx) : Overlay(ctx, "Chronicle", 960, std::string(T("Kronika"))) {
    const ShellKit& kit = *ctx.Kit;
    const auto& skin = kit.Skin();
    const Color ink = Frame::Ink();
    Node& card = Card();
    _sub = &kit.Text("Sub", card, skin.Label, 30, WithAlpha(ink, 0.8f), Top, {0, -134}, {860, 40});
    for (size_t col = 0; col < 2; ++col) {
        for (int h = 0; h < MaxHeads; ++h)
            _heads[col][static_cast<size_t>(h)] =
                Head("Head" + std::to_string(col) + std::to_string(h), Column, "").Handle();
        for (int r = 0; r < Rows; ++r) {
            const auto i = static_cast<size_t>(r);
            auto& name = kit.Text("Name" + std::to_string(col) + "_" + std::to_string(r), card, skin.Body, 28,
                                  ink, Top, {0, 0}, {280, 40}, HAlign::Left);
            // A long name first shrinks from 28 to 26 and only then is cut with an ellipsis.
            name.Style.AutoSize = true;
            name.Style.MinSize = 26;
            name.Style.MaxSize = 28;
            name.Style.Overflow = Engine::Text::Overflow::Ellipsis;
            // kit.Text returns the label, not its node, so the node is taken as the card's last
            // child; nothing else may be added to the card between the two calls.
            _names[col][i] = card.Children().back()->Handle();
            kit.Text("Value" + std::to_string(col) + "_" + std::to_string(r), card, skin.Number, 28, ink, Top,
                     {0, 0}, {170, 40}, HAlign::Right);
            _values[col][i] = card.Children().back()->Handle();
        }
    }
    _note = &kit.Text("Note", card, skin.Body, 26, WithAlpha(ink, 0.75f), Top, {0, 0}, {860, 70});
    _note->Style.Wrap = true;
    _note->Style.Vertical = Engine::Text::VAlign::Top;
    _atlas = kit.Secondary("Atlas", card, Top, {0, 0}, {380, 90}, std::string(T("Atlas łowcy")),
                           [this] { Ctx().Nav->ShowAtlas(0); })
                 .Handle();
    Close();
}

void ChronicleView::BuildButton(Node& charUi) {
    const ShellKit& kit = *Ctx().Kit;
    // The icon and the plate are children of the ring, so they move with it and one press handler
    // on the ring serves the button. The plate's top edge is at -78 + 23 = -55, just under the
    // ring's lower edge at -54.
    Node& ring = kit.Pic("Chronicle", charUi, "slot_ring", Top, {432, -250}, {108, 108});
    kit.Pic("Icon", ring, "chronicle", Center, {0, 2}, {72, 72});
    Node& plate = kit.Pic("Plate", ring, "label_tab", Center, {0, -78}, {170, 46}, true);
    kit.Text("Word", plate, kit.Skin().Label, 27, UiSkin::Cream, Center, {0, 0}, {160, 34}).Text =
        std::string(T("Kronika"));
    Kit::Press(ring, [this] { Show(false); });
}

// Returns the depth reached below the last section. Each section takes 50 for its head, 40 a line
// and 12 after it, so 17 lines in three sections from 196 end at 196 + 150 + 680 + 36 = 1062.
float ChronicleView::Lay(size_t column, const std::vector<ChronicleLines::Section>& sections, float top) {
    const float x = ColumnX[column];
    // Runs on across the sections without a reset, because all of a column's sections share one
    // pool of rows.
    size_t row = 0;
    for (size_t s = 0; s < _heads[column].size(); ++s) {
        Node& head = *_heads[column][s].Get();
        head.Active = s < sections.size();
        if (s >= sections.size())
            continue;
        head.Label->Text = sections[s].Head;
        Place(head, x, top + 25);
        top += HeadRow;
        for (const auto& line : sections[s].Lines) {
            // Lines beyond the pool are not shown; without this stop the handle arrays would be
            // read past their end.
            if (row >= static_cast<size_t>(Rows))
                break;
            Node& name = *_names[column][row].Get();
            Node& value = *_values[column][row].Get();
            Color color = line.Rarity ? Frame::RarityInk(*line.Rarity) : Frame::Ink();
            if (line.Dim())
                color.a = 0.58f;
            name.Label->Text = line.Name;
            name.Label->Color = color;
            value.Label->Text = line.Value;
            value.Label->Color = color;
            // With widths of 280 and 170 the outer edges fall at x - 205 and x + 205, the full 410
            // of the column.
            Place(name, x - 65, top + 20);
            Place(value, x + 120, top + 20);
            name.Active = true;
            value.Active = true;
            top += Row;
            ++row;
        }
        top += 12;
    }
    // Hides the rows this filling did not use, which may still hold text from an earlier, longer
    // one.
    for (; row < static_cast<size_t>(Rows); ++row) {
        _names[column][row]->Active = false;
        _values[column][row]->Active = false;
    }
    return top;
}

void ChronicleView::Fill() {
    auto* game = Game();
    // Without a character the card keeps its last contents and size.
    if (game == nullptr || !game->Character())
        return;
    const auto c = game->Character();
    _sub->Text = Core::Texts::Loc::F("{0}  ·  poziom {1}", Engine::Text::Literal(c->Name.str()), c->Level);
    const auto cols = ChronicleLines::Of(c->Chronicle);
    const float l = std::max(Lay(0, cols[0], 196), Lay(1, cols[1], 196)) + 8;
    _note->Text = ChronicleLines::Note(game->Online());
    // Found by the name the constructor gave it, so the two must agree. The note is 70 tall and
    // centred at l + 35; the button starts 8 below it.
    Place(*Card().Child("Note"), 0, l + 35);
    Place(*_atlas.Get(), 0, l + 78 + 45);
    Card().Size = {Width(), l + 78 + 90 + 40};
}

} // namespace Taluma::Game::Shell
