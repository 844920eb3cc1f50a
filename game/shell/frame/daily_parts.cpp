// The daily pages' button on the map's action bar, their page with its header, and their opening
// and closing.
#include "game/shell/frame/daily_parts.h"

#include "engine/ui/image.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Shell {

using Engine::Text::HAlign;
using Frame::Center;
using Frame::Top;
using Kit::UiSkin;

// Builds the shared parts of the daily pages and runs their opening and closing. A BarButton is
// made hidden, its press wired at once, and shows only after Draw gets a look that says so.
// DailyView asks for that look about once a second through RedrawButton, while OpenPage and Close
// swap the page with the map's bars. BuildDailyPage only assembles nodes and hands back pointers,
// leaving the clock's text for the view to fill.
BarButton::BarButton(const ShellKit& kit, Node& bar, const std::string& name, float x,
                     const std::string& emblem, float emblemSize, const std::string& title,
                     std::function<void()> press) {
    const auto& skin = kit.Skin();
    Node& button = kit.Pic(name, bar, "label_tab", Center, {x, 236}, {404, 104}, true);
    Kit::Press(button, std::move(press));
    _button = button.Handle();
    Node& glow = kit.Box("Glow", button, Center, {-150, 4}, {230, 230});
    auto& glowImage = glow.AddImage();
    glowImage.Sprite = ShellKit::DotSprite();
    glowImage.Color = {0, 0, 0, 0};
    _glow = glow.Handle();
    _emblem = kit.Pic("Emblem", button, emblem, Center, {-150, 4}, {emblemSize, emblemSize}).Handle();
    auto& titleLabel =
        kit.Text("Title", button, skin.Title, 38, UiSkin::Cream, Center, {52, 20}, {250, 46}, HAlign::Left);
    titleLabel.Text = title;
    Kit::Outline(titleLabel, 0.2f, UiSkin::Soot);
    _sub = &kit.Text("Sub", button, skin.Label, 26, UiSkin::GoldLight, Center, {52, -22}, {250, 40},
                     HAlign::Left);
    Kit::Outline(*_sub, 0.2f, UiSkin::Soot);
    _lock = kit.Pic("Lock", button, "padlock", Center, {-150, 2}, {62, 62}).Handle();
    button.Active = false;
}

// The one check of the button covers its parts too, since the glow, emblem, lock and the raw _sub
// label are all its descendants and go when it goes.
void BarButton::Draw(const BarButtonLook& look) {
    Node* button = _button.Get();
    if (button == nullptr) {
        return;
    }
    button->Active = look.Shown;
    if (!look.Shown) {
        return;
    }
    _lock->Active = look.Locked;
    _emblem->Image->Color = look.Locked ? Color{0.42f, 0.4f, 0.44f, 1} : Color{1, 1, 1, 1};
    _sub->Text = look.Sub;
    _sub->Color = look.Dim ? UiSkin::CreamDim : UiSkin::GoldLight;
    _glow->Image->Color = look.Glow;
}

// Creation order matters: the backdrop comes first, so the seal, ribbon and clock are later
// siblings drawn over it. The returned pointers do not own their nodes and are good only while the
// page's tree lives.
DailyPage BuildDailyPage(const ShellKit& kit, Node& safe, const std::string& name, Color backdrop,
                         const std::string& title, float titleSize, glm::vec2 titleBox,
                         std::function<void()> back) {
    const auto& skin = kit.Skin();
    DailyPage page;
    Node& root = kit.Full(name, safe);
    page.Root = &root;
    Node& behind = kit.Full("Page", root);
    behind.Size = {600, 1200};
    behind.AddImage().Color = backdrop;
    behind.HitTarget = true;
    kit.BackSeal(root, std::move(back));
    Node& ribbon = kit.Pic("Ribbon", root, "ribbon_light", Top, {-40, -262}, {560, 146});
    page.Title = &kit.Text("Title", ribbon, skin.Title, titleSize, Frame::Ink(), Center,
                           ShellKit::OnRibbon(146), titleBox);
    page.Title->Text = title;
    Node& clock = kit.Pic("Clock", root, "label_tab", Top, {372, -262}, {252, 84}, true);
    kit.Pic("Icon", clock, "hourglass", Center, {-88, 0}, {30, 48}).Image->Color = UiSkin::Cream;
    page.Clock = &kit.Text("Left", clock, skin.Number, 27, UiSkin::GoldLight, Center, {20, 2}, {176, 40});
    page.Clock->Style.AutoSize = true;
    page.Clock->Style.MinSize = 26;
    page.Clock->Style.MaxSize = 27;
    Kit::Outline(*page.Clock, 0.2f, UiSkin::Soot);
    return page;
}

void ShowMapBars(ShellContext& ctx, bool on) {
    if (ctx.Layers.MapHeader != nullptr)
        ctx.Layers.MapHeader->Active = on;
    if (ctx.Layers.MapActions != nullptr)
        ctx.Layers.MapActions->Active = on;
}

bool DailyView::OpenPage(bool unlocked, const std::string& locked) {
    if (!unlocked) {
        Ctx().Deny(locked);
        return false;
    }
    // The other page must close before the bars are hidden below, because its Close turns them
    // back on over the Map tab.
    CloseOther();
    Root()->Active = true;
    MarkDirty();
    // A tick of zero time, after marking the view dirty, lets it draw its current content before
    // the fade begins.
    Tick(0);
    ShowMapBars(Ctx(), false);
    Ctx().FadeIn(*Root());
    Ctx().Sound("page");
    return true;
}

// The countdown starts at zero, so the first call draws; with dt = 0.25 the next draw comes four
// calls later. It restarts even when there is no character, so that case is tried again a second
// later, or sooner after ResetButton.
void DailyView::RedrawButton(double dt) {
    _buttonTick -= dt;
    if (_buttonTick > 0)
        return;
    _buttonTick = 1;
    auto* game = Game();
    if (game == nullptr || !game->Character())
        return;
    _button->Draw(ButtonLook(*game, *game->Character()));
}

void DailyView::Close() {
    // Closing a page that is not showing must do nothing, or it would bring the bars back over a
    // daily page that is.
    if (!Visible())
        return;
    ShellView::Close();
    ShowMapBars(Ctx(), Ctx().Nav->Tab() == ShellTab::Map);
}

} // namespace Taluma::Game::Shell
