// The account-deletion card.
#include "game/shell/cards/delete_account_view.h"

#include "core/text/loc.h"

namespace Taluma::Game::Shell {

namespace {
namespace Loc = Core::Texts::Loc;
}

// Builds the nodes once, all at zero offset; Fill gives them their places when the text's height
// can be measured.
DeleteAccountView::DeleteAccountView(ShellContext& ctx)
    : Overlay(ctx, "DeleteAccount", CardWidth, Loc::T("Usunąć konto?")) {
    ShellKit& kit = *ctx.Kit;
    Node& card = Card();
    Label& text =
        kit.Text("Text", card, kit.Skin().Body, 30, Frame::Ink(), Frame::Top, {0, 0}, {TextWidth, 40});
    text.Text =
        Loc::T("Konto zniknie z serwera na zawsze, a z nim wszystkie postacie, przedmioty, złoto, stroje i "
               "diamenty, oferty na rynku i czasy w Wyrwie. Tego nie da się cofnąć.");
    text.Style.Wrap = true;
    text.Style.Vertical = Engine::Text::VAlign::Top;
    // Text returns the label, not its node, so the node is fetched as the card's newest child.
    // This must stay ahead of the buttons, or the handle would point to one of them.
    _text = card.Children().back()->Handle();
    _confirm = kit.Primary("Confirm", card, Frame::Top, {0, 0}, {500, 112}, Loc::T("Usuń na zawsze"),
                           [this] {
                               // The card only closes itself and passes the press on to the
                               // navigation.
                               Close();
                               Ctx().Nav->DeleteAccountPressed();
                           })
                   .Handle();
    _cancel = kit.Secondary("Cancel", card, Frame::Top, {0, 0}, {500, 104}, Loc::T("Zostaw konto"),
                            [this] { Close(); })
                  .Handle();
    Close();
}

// Everything below the text follows its height: at h = 200 the buttons go to 450 and 582 and the
// card is 692 high.
void DeleteAccountView::Fill() {
    Node& text = *_text.Get();
    const float h = text.Label->PreferredHeight(TextWidth);
    text.Size = {TextWidth, h};
    Place(text, 0, h / 2 + 160);
    const float y = h + 250;
    Place(*_confirm.Get(), 0, y);
    Place(*_cancel.Get(), 0, y + 132);
    Card().Size = {CardWidth, y + 242};
}

} // namespace Taluma::Game::Shell
