// The settings card and its volume rows.
#include "game/shell/cards/settings_view.h"

#include <algorithm>

#include "core/rules/numbers.h"
#include "core/text/loc.h"
#include "engine/render/color.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"
#include "game/net/google_sign_in.h"
#include "game/service/safe_prefs.h"
#include "game/shell/cards/shell_settings.h"

namespace Taluma::Game::Shell {

namespace {

namespace Loc = Core::Texts::Loc;
using Core::Texts::Language;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;
using Kit::UiSkin;

// Tint of the button for the language not in use.
constexpr Color OtherLanguage{0.42f, 0.39f, 0.36f, 0.8f};
constexpr Color DeleteInk{0x8e / 255.0f, 0x2a / 255.0f, 0x1e / 255.0f, 1};
// Account names that begin with this are shown as guests.
constexpr const char* GuestPrefix = "gosc_";

} // namespace

// The slider runs over whole tenths, 0 to 10, and each change reaches Changed through the
// subscription. That callback holds this row's address, so a row must not be moved or copied once
// built; the settings card keeps each one behind a unique_ptr for its whole life.
VolumeRow::VolumeRow(const ShellKit& kit, Node& card, const std::string& name, const std::string& word,
                     float y, std::function<void(float)> set)
    : _set(std::move(set)) {
    Label& w = kit.Text(name + "Word", card, kit.Skin().Body, 32, Frame::Ink(), Frame::Top, {-270, -y},
                        {200, 44}, HAlign::Left);
    w.Text = Loc::T(word);
    Node& strip = kit.Box(name, card, Frame::Top, {60, -y}, {400, 60});
    strip.AddImage().Color = {0, 0, 0, 0};
    _strip = strip.Handle();
    Node& fill = kit.Bar("Bar", strip, Frame::Center, {0, 0}, {400, 40});
    _fill = fill.Handle();
    Node& knobs = kit.Full("Knobs", strip);
    // The knob's track is 40 narrower than the strip, so the knob's centre stops 20 short of
    // either end.
    knobs.Size = {-40, 0};
    Node& knob = kit.Pic("Knob", knobs, "brass_button", {0, 0.5f}, {0, 0}, {58, 58});
    auto& slider = Engine::Ui::Slider::Attach(strip);
    slider.Min = 0;
    slider.Max = 10;
    slider.WholeNumbers = true;
    slider.Fill = fill.Handle();
    slider.Knob = knob.Handle();
    _moved = slider.Changed.Subscribe([this](float v) { Changed(v); });
    Label& value = kit.Text(name + "Value", card, kit.Skin().Number, 32, Frame::Ink(), Frame::Top, {315, -y},
                            {110, 44}, HAlign::Right);
    value.Text = "";
    _value = card.Children().back()->Handle();
}

// The slider is set without its own notice and Changed is called directly, so the bar and the
// number are redrawn even when the position is the same. The quiet flag keeps that call from
// reaching the setter, which would store the level again. A level between steps goes to a whole
// tenth: 0.25 becomes 2.5, then 2, and shows as 20%.
void VolumeRow::Show(float level) {
    _quiet = true;
    auto& slider = *Strip().Slider;
    slider.SetValue(static_cast<float>(Core::Num::RoundHalfEven(level * 10.0)), false);
    Changed(slider.Value());
    _quiet = false;
}

void VolumeRow::Changed(float tenths) {
    // A position of 7 becomes 0.7, and anything outside the range is held to 0 or 1.
    const float v = std::clamp(tenths / 10, 0.0f, 1.0f);
    if (Node* fill = _fill.Get()) {
        fill->Image->FillAmount = v;
    }
    // Zero shows a word instead of a number. The rounding matters: 0.7 as a float times 100 falls
    // just under 70, and a plain cast would print 69.
    if (Node* value = _value.Get()) {
        value->Label->Text =
            v <= 0 ? std::string(Loc::T("wył.")) : std::to_string(Core::Num::RoundInt(v * 100.0)) + "%";
    }
    if (!_quiet && _set) {
        // The copy keeps the function alive until it returns, even if the call ends up destroying
        // this row.
        auto set = _set;
        set(v);
    }
}

// Builds everything once. The lower buttons, the delete line and the version start at zero because
// Lay gives them their places, which depend on the account; the parts above them never move.
SettingsView::SettingsView(ShellContext& ctx) : Overlay(ctx, "Settings", CardWidth, Loc::T("Ustawienia")) {
    ShellKit& kit = *ctx.Kit;
    Node& card = Card();
    Place(Head("SoundHead", HeadWidth, Loc::T("Dźwięk")), 0, 160);
    _sounds = std::make_unique<VolumeRow>(kit, card, "Sounds", "Dźwięki", 226, [this](float v) {
        // The volume is set before the click is played, so the click already has the new level.
        // This runs for each step the slider passes, and each step is stored.
        ShellSettings::SetSfxVolume(v);
        Service::SafePrefs::SetFloat(ShellSettings::VolumeKey, v);
        if (Ctx().Sound) {
            Ctx().Sound("click"); // the new loudness is heard at once
        }
    });
    _music = std::make_unique<VolumeRow>(kit, card, "Music", "Muzyka", 306, [](float v) {
        ShellSettings::SetMusicVolume(v);
        Service::SafePrefs::SetFloat(ShellSettings::MusicKey, v);
    });
    // The highlight of these two buttons is decided while they are built. Nothing here refreshes
    // it, because a change of language has the whole shell built anew.
    Place(Head("LanguageHead", HeadWidth, Loc::T("Język")), 0, 396);
    LanguageButton("Polish", "Polski", Language::Polish, -190);
    LanguageButton("English", "English", Language::English, 190);
    Place(Head("AccountHead", HeadWidth, Loc::T("Konto")), 0, 566);

    kit.Text("Account", card, kit.Skin().Body, 32, Frame::Ink(), Frame::Top, {0, -626}, {740, 44},
             HAlign::Left);
    _account = card.Children().back()->Handle();
    Label& note = kit.Text("AccountNote", card, kit.Skin().Body, 27, WithAlpha(Frame::Ink(), 0.75f),
                           Frame::Top, {0, -690}, {740, 72}, HAlign::Left);
    note.Style.Wrap = true;
    note.Style.Vertical = Engine::Text::VAlign::Top;
    _note = card.Children().back()->Handle();

    _google = kit.Secondary("Google", card, Frame::Top, {0, 0}, {500, 104}, Loc::T("Połącz z Google"),
                            [this] { Ctx().Nav->GoogleLinkPressed(); })
                  .Handle();
    // Character change, the chronicle and account deletion close this card before they go on; help
    // and the Google link leave it open.
    _change = kit.Secondary("Change", card, Frame::Top, {0, 0}, {500, 104}, Loc::T("Zmień postać"),
                            [this] {
                                Close();
                                Ctx().Nav->ChangeCharacterPressed();
                            })
                  .Handle();
    _chronicle = IconButton("Chronicle", "chronicle", Loc::T("Kronika"), [this] {
                     Close();
                     Ctx().Nav->ShowChronicle();
                 }).Handle();
    _help = IconButton("Help", "help", Loc::T("Pomoc"), [this] { Ctx().Nav->ShowHelp(); }).Handle();
    _community = kit.Secondary("Community", card, Frame::Top, {0, 0}, {340, 104}, Loc::T("Discord"),
                               [this] {
                                   // The link is read at the moment of the press, so one set after
                                   // the card was built still works.
                                   if (Ctx().OpenLink && !ShellSettings::CommunityLink().empty()) {
                                       Ctx().OpenLink(ShellSettings::CommunityLink());
                                   }
                               })
                     .Handle();
    _privacy = kit.Secondary("Privacy", card, Frame::Top, {0, 0}, {340, 104}, Loc::T("Prywatność"),
                             [this] {
                                 if (Ctx().OpenLink && !ShellSettings::PrivacyLink().empty()) {
                                     Ctx().OpenLink(ShellSettings::PrivacyLink());
                                 }
                             })
                   .Handle();
    Label& del =
        kit.Text("DeleteAccount", card, kit.Skin().Body, 28, DeleteInk, Frame::Top, {0, 0}, {400, 50});
    del.Text = "<u>" + Loc::T("Usuń konto") + "</u>";
    Node& delNode = *card.Children().back();
    // The tap goes on the node, not on the label that Text returned, which is why the node is
    // fetched as the newest child just above.
    ShellKit::Tap(delNode, [this] {
        Close();
        Ctx().Nav->ShowDeleteAccount();
    });
    _delete = delNode.Handle();
    kit.Text("Version", card, kit.Skin().Label, 26, WithAlpha(Frame::Ink(), 0.75f), Frame::Top, {0, 0},
             {740, 36});
    _version = card.Children().back()->Handle();
    Close();
}

// The button lives in the safe layer and not on the card, so it stays when the card closes. It
// needs no SettingsView; the caller supplies what opens one.
Node& SettingsView::BuildButton(ShellContext& ctx, std::function<void()> open) {
    ShellKit& kit = *ctx.Kit;
    Node& button = kit.Pic("Settings", *ctx.Layers.Safe, "slot_ring", Frame::Top, {132, -104}, {96, 96});
    kit.Pic("Icon", button, "gear", Frame::Center, {0, 0}, {60, 60});
    Kit::Press(button, std::move(open));
    return button;
}

Node& SettingsView::IconButton(const std::string& name, const std::string& icon, const std::string& word,
                               std::function<void()> action) {
    ShellKit& kit = *Ctx().Kit;
    Node& b = kit.Secondary(name, Card(), Frame::Top, {0, 0}, {340, 104}, word, std::move(action));
    // Narrows the word and moves it right to make room for the icon: it now runs from -80 to 140,
    // with the icon centred at -104. The child is used without a null check, so Secondary has to
    // go on naming it "Word".
    Node* w = b.Child("Word");
    w->Pos = {30, 2};
    w->Size = {220, 56};
    kit.Pic("Icon", b, icon, Frame::Center, {-104, 1}, {56, 56});
    return b;
}

Node& SettingsView::LanguageButton(const std::string& name, const std::string& word, Language language,
                                   float x) {
    ShellKit& kit = *Ctx().Kit;
    Node& b = kit.Secondary(name, Card(), Frame::Top, {x, -466}, {340, 104}, word,
                            [language] { ShellSettings::SetLanguage(language); });
    const bool current = Loc::CurrentLanguage() == language;
    b.Image->Color = current ? Color{1, 1, 1, 1} : OtherLanguage;
    Label* w = ShellKit::WordOf(b);
    w->Color = current ? UiSkin::GoldLight : WithAlpha(UiSkin::CreamDim, 0.55f);
    return b;
}

// Here y is the centre line of the next row, and rows are 124 apart, which leaves 20 between
// buttons 104 high. Offline, the pairs sit at 806 and 930, the version at 1034, and the card is
// 1100 high. Online with the Google button, that one is at 806, the character change at 930, the
// pairs at 1054 and 1178, the delete line at 1274, the version at 1354, and the card is 1420 high.
void SettingsView::Lay(bool online, bool google) {
    Node& google_ = *_google.Get();
    Node& change = *_change.Get();
    Node& del = *_delete.Get();
    google_.Active = google;
    change.Active = online;
    del.Active = online;
    float y = 806;
    if (google) {
        Place(google_, 0, 806);
        y = 930;
    }
    if (online) {
        Place(change, 0, y);
        y += 124;
    }
    Place(*_chronicle.Get(), -190, y);
    Place(*_help.Get(), 190, y);
    y += 124;
    Place(*_community.Get(), -190, y);
    Place(*_privacy.Get(), 190, y);
    if (online) {
        Place(del, 0, y + 96);
        y += 72;
    }
    Place(*_version.Get(), 0, y + 104);
    Card().Size = {CardWidth, y + 170};
}

void SettingsView::Fill() {
    // The volumes go in through Show, so opening the card stores nothing and plays no click.
    _sounds->Show(ShellSettings::SfxVolume());
    _music->Show(ShellSettings::MusicVolume());
    Service::IGameService* game = Game();
    // With no game bound this is false, and the checks that follow stop there before touching the
    // pointer.
    const bool online = game != nullptr && game->Online();
    const bool linked = online && game->Google();
    // The Google button is offered only to an online account that is not linked yet, and only
    // where the sign-in is available.
    Lay(online, online && !linked && Net::GoogleSignIn::Available());
    Label& account = *_account.Get()->Label;
    Label& note = *_note.Get()->Label;
    if (online) {
        const std::string name = game->Account().value_or("");
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix.
        const bool guest = name.rfind(GuestPrefix, 0) == 0;
        // A linked account is named as Google even if its name still has the guest prefix; the
        // note below follows the same order.
        account.Text = std::string(Loc::T(linked ? "Konto Google" : guest ? "Gość" : "Konto"));
        if (!name.empty()) {
            // These labels understand tags, as the underlined delete line shows, so the name is
            // passed through Literal before it joins the text.
            account.Text += "  ·  " + Engine::Text::Literal(name);
        }
        note.Text = Loc::T(
            linked  ? "Postacie są na serwerze i wracają na każdym telefonie po zalogowaniu przez Google."
            : guest ? "Postać jest na serwerze, a konto gościa zapisane w grze na tym urządzeniu."
                    : "Postać jest na serwerze.");
    } else {
        account.Text = Loc::T("Gra offline");
        note.Text = Loc::T("Postęp jest tylko na tym urządzeniu. Serwer go nie zna i nie liczy Kroniki.");
    }
    _version.Get()->Label->Text = Loc::F("Taluma Online  ·  wersja {0}  ·  {1}", ShellSettings::Version(),
                                         std::string(Loc::T(online ? "połączono z serwerem" : "offline")));
}

} // namespace Taluma::Game::Shell
