// The modal cards' base: backdrop, card, title, seal and the 0.2 s opening.
#include "game/shell/frame/overlay.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

// Builds the card as one subtree: the backdrop is the view's root, the card its child, the title
// and the seal children of the card. ctx.Kit and ctx.Layers.Shell are dereferenced at once, so
// both must be set before any card is built.
Overlay::Overlay(ShellContext& ctx, std::string name, float width, const std::string& title)
    : ShellView(ctx), _width(width) {
    ShellKit& kit = *ctx.Kit;
    Node& root = kit.Full(std::move(name), *ctx.Layers.Shell);
    root.AddImage().Color = Frame::CardBackdrop;
    ShellKit::Tap(root, [this] { Close(); });
    SetRoot(root);

    Node& card = kit.Pic("Card", root, "ledger", Frame::Center, {0, 30}, {width, 800}, true);
    // The card lies inside the backdrop, whose tap closes the overlay, so a tap on the card must
    // not count as one on the backdrop.
    ShellKit::KeepTaps(card);
    _card = card.Handle();

    Label& heading =
        kit.Text("Title", card, kit.Skin().Title, 60, Frame::Ink(), Frame::Top, {0, -78}, {width - 200, 72});
    heading.Text = title;
    _heading = FindLabelNode(heading, card);

    // With a width of 900 the seal's centre is 394 right of the middle, so its right edge at 436
    // stays 14 inside the card's edge at 450.
    Node& seal = kit.Pic("Close", card, "seal_close", Frame::Top, {width / 2 - 56, -56}, {84, 84});
    Kit::Press(seal, [this] { Close(); });
}

Engine::Ui::NodeHandle Overlay::FindLabelNode(const Label& label, Node& card) {
    for (Node* c : card.Children()) {
        if (c->Label.get() == &label) {
            return c->Handle();
        }
    }
    return {};
}

void Overlay::Show(bool instant) {
    Raise();
    if (Node* toasts = Ctx().Layers.ToastLayer) {
        toasts->SetAsLastSibling();
    }
    _opening.Start(_opening.Fit());
    Node& root = *Root();
    // A step of 1.0 s outlasts the whole opening and finishes it at once; a step of 0 only applies
    // the starting look.
    _opening.Step(root, Card(), instant ? 1.0 : 0.0);
    if (Ctx().Sound) {
        Ctx().Sound("card");
    }
}

Node& Overlay::Head(std::string name, float width, const std::string& text) {
    ShellKit& kit = *Ctx().Kit;
    Label& h = kit.Text(std::move(name), Card(), kit.Skin().Label, SectionSize, Kit::UiSkin::Hex(SectionHex),
                        Frame::Top, {0, 0}, {width, 40}, Engine::Text::HAlign::Left);
    h.Text = text;
    // Text returns the label and not its node, so the node is taken as the card's last child;
    // nothing may be added to the card in between.
    return *Card().Children().back();
}

void Overlay::Refresh() {
    // Filling comes before seating because the fit depends on the card's height, which new content
    // may change.
    Fill();
    const float fit = Ctx().Seat ? Ctx().Seat(Card()) : 1.0f;
    _opening.Refit(fit);
    if (_opening.Open()) {
        Card().Scale = {fit, fit};
    }
}

void Overlay::TickTimers(double dt) {
    if (Node* root = Root()) {
        _opening.Step(*root, Card(), dt);
    }
}

} // namespace Taluma::Game::Shell
