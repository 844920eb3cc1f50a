// The help card's topics and their layout.
#include "game/shell/cards/help_view.h"

#include <algorithm>
#include <string_view>

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"

namespace Taluma::Game::Shell {

namespace {

namespace Loc = Core::Texts::Loc;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;

// Line-art icons, drawn in the card's ink.
constexpr std::array<std::string_view, 4> Glyphs = {"crossed_sabres", "stat_dodge", "stat_zeal",
                                                    "emblem_smith"};

// White leaves a picture's own colours unchanged, so an icon that is neither line art nor the
// chevron needs no entry here. A new line-art icon must be added to Glyphs to get the ink.
Color IconTint(std::string_view icon) {
    if (std::find(Glyphs.begin(), Glyphs.end(), icon) != Glyphs.end()) {
        return Frame::Ink();
    }
    if (icon == "chevron_up") {
        return Frame::RarityInk(1);
    }
    return {1, 1, 1, 1};
}

} // namespace

// The constructor and Fill both walk this table, so a topic's index means the same in both. Adding
// a topic also means raising the count in the type, here and in the declaration. The strings are
// kept untranslated and go through Loc::T when the labels are made.
const std::array<HelpView::Topic, 9>& HelpView::Topics() {
    static const std::array<Topic, 9> topics = {{
        {"crossed_sabres", "Walka",
         "Na Auto bohater sam używa umiejętności według twoich reguł i sam unika, ale tylko co drugiego "
         "mocnego "
         "ciosu. Bez Auto wszystko jest w twoich rękach."},
        {"stat_dodge", "Unik ręką",
         "Przed mocnym ciosem wokół Uniku zamyka się pierścień. Dotknij, gdy zrobi się turkusowy: cios "
         "chybi, a "
         "bohater zyska Zapał."},
        {"stat_zeal", "Zapał i ultimate",
         "Zapał rośnie z ciosów, przyjętych trafień i uników, a umiejętności go wydają. Ultimate ładuje się "
         "osobno, "
         "z zadanych obrażeń."},
        {"star_gold", "Gwiazdki",
         "Wygrana daje gwiazdkę, walka bez toników drugą, a szybka wygrana trzecią."},
        {"chevron_up", "Moc i szewrony",
         "Moc mówi, ile wart jest twój zestaw w regionie, w którym walczysz. Zielony szewron: przedmiot "
         "podniesie "
         "Moc. Złoty: najlepszy na to miejsce."},
        {"chest_closed", "Skrzynia",
         "Napełnia się złotem i doświadczeniem także wtedy, gdy nie grasz, do 12 godzin. Raz dziennie Szybki "
         "łup "
         "daje od razu 2 godziny."},
        {"emblem_smith", "Kowal",
         "Ulepsza przedmioty do +15 za materiały z rozebranych łupów. Wyższe ulepszenia mogą się nie udać, a "
         "każda "
         "porażka podnosi szansę następnej próby."},
        {"rift_emblem", "Wyrwa",
         "Codziennie nowy loch na czas, z klątwą i darem. Trzy próby dziennie, medale za czas i tabela "
         "ligi."},
        {"quest_board", "Zlecenia",
         "Trzy zadania dnia, za komplet szkatułka. Jedno zadanie można raz dziennie wymienić."},
    }};
    return topics;
}

HelpView::HelpView(ShellContext& ctx) : Overlay(ctx, "Help", CardWidth, Loc::T("Pomoc")) {
    ShellKit& kit = *ctx.Kit;
    Node& card = Card();
    const auto& topics = Topics();
    for (size_t i = 0; i < topics.size(); ++i) {
        // The index becomes part of the node names, as in Icon0, Title0 and Text0. Fill finds the
        // nodes by these names, so they must change together.
        const std::string n = std::to_string(i);
        Node& icon = kit.Pic("Icon" + n, card, topics[i].Icon, Frame::Top, {0, 0}, {IconSize, IconSize});
        icon.Image->Color = IconTint(topics[i].Icon);
        Label& title = kit.Text("Title" + n, card, kit.Skin().Label, 32, Frame::Ink(), Frame::Top, {0, 0},
                                {TextWidth, 40}, HAlign::Left);
        title.Text = Loc::T(topics[i].Title);
        const Color ink = Frame::Ink();
        // The height of 40 is only a start; Fill replaces it with the measured height of the
        // wrapped text.
        Label& text = kit.Text("Text" + n, card, kit.Skin().Body, 27, WithAlpha(ink, 0.85f), Frame::Top,
                               {0, 0}, {TextWidth, 40}, HAlign::Left);
        text.Text = Loc::T(topics[i].Text);
        text.Style.Wrap = true;
        text.Style.Vertical = Engine::Text::VAlign::Top;
    }
    Close();
}

void HelpView::Fill() {
    // The texts are set only in the constructor, so one layout is enough and later calls return at
    // once.
    if (_laid) {
        return;
    }
    _laid = true;
    Node& card = Card();
    float y = 150;
    for (size_t i = 0; i < Topics().size(); ++i) {
        const std::string n = std::to_string(i);
        // The child is used without a null check, which relies on the constructor having made one
        // for every topic.
        Node& text = *card.Child("Text" + n);
        const float h = text.Label->PreferredHeight(TextWidth);
        text.Size = {TextWidth, h};
        Place(*card.Child("Icon" + n), -374, y + 40);
        Place(*card.Child("Title" + n), 42, y + 20);
        // Half the height is added so that the text's top edge stays at y + 44, under the title,
        // however many lines it wraps to.
        Place(text, 42, y + 44 + h / 2);
        // A row is at least 82 high, with a gap of 22 after it. A text of 100 moves y by 144 + 22
        // = 166, while one of 30 would need only 74 and so moves it by 82 + 22 = 104.
        y += std::max(82.0f, h + 44) + 22;
    }
    // y already includes the gap after the last row, so 72 is left below that row.
    card.Size = {CardWidth, y + 50};
}

} // namespace Taluma::Game::Shell
