// The gate's character boxes: making a character, the account's list, and deleting one
// after its name is typed.
#include <algorithm>

#include "core/rules/combat/campaign.h"
#include "core/text/loc.h"
#include "core/text/utf8.h"
#include "engine/render/color.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_tree.h"
#include "game/avatar/character_avatar.h"
#include "game/kit/widgets.h"
#include "game/shell/gate/gate_view.h"

namespace Taluma::Game::Shell {

namespace {

namespace Loc = Core::Texts::Loc;
using Core::Items::WeaponPath;
using Engine::Render::WithAlpha;
using Engine::Text::HAlign;
using Kit::UiSkin;

// Builds and runs the gate's boxes for making, choosing and deleting a character. The Build
// methods create the nodes and store handles, which the other methods mostly use unchecked, so
// they have to run first. AskForCharacter and Choose then reset a box, keep the caller's functions
// and bring the box up. Create, Play and ConfirmDelete each set _busy, call the kept function and
// wait for its reply, which clears _busy and shows the reason given. _picked links the list to the
// delete card and to Play, and 0 in it means nobody.
constexpr Color NotChosen{0.58f, 0.54f, 0.5f, 1};

// Hands back the label it was given, so it can wrap a kit.Text call in place.
Label& Outlined(Label& l) {
    Kit::Outline(l, 0.2f, UiSkin::Soot);
    return l;
}

// Spaces at both ends go, the no-break space among them.
std::string Trimmed(std::string_view s) {
    // Gives the number of bytes the space at this position takes: 1 for the plain ones, 2 for the
    // no-break space in UTF-8, 0 when there is none or the text has ended.
    const auto space = [](std::string_view t, size_t at) -> size_t {
        if (at < t.size() && (t[at] == ' ' || t[at] == '\t' || t[at] == '\n' || t[at] == '\r' ||
                              t[at] == '\f' || t[at] == '\v')) {
            return 1;
        }
        return t.substr(at).starts_with("\xC2\xA0") ? 2 : 0;
    };
    size_t from = 0;
    while (size_t n = space(s, from)) {
        from += n;
    }
    size_t to = s.size();
    // Stops at from, so a text of spaces alone ends up empty. A space, "Ada" and a no-break space
    // make 6 bytes: from becomes 1, to goes from 6 to 4, and "Ada" is left.
    while (to > from) {
        if (s[to - 1] == ' ' || s[to - 1] == '\t' || s[to - 1] == '\n' || s[to - 1] == '\r' ||
            s[to - 1] == '\f' || s[to - 1] == '\v') {
            --to;
        } else if (to - from >= 2 && s.substr(to - 2, 2) == "\xC2\xA0") {
            to -= 2;
        } else {
            break;
        }
    }
    return std::string(s.substr(from, to - from));
}

bool Blank(std::string_view s) {
    return Trimmed(s).empty();
}

// Returns the Polish text as it stands. Arm passes it through Loc::T, so a changed wording here is
// also a changed key there.
std::string_view WeaponLine(WeaponPath path) {
    switch (path) {
    case WeaponPath::Sabre:
        return "Szabla i puklerz: walka z bliska.\nUdany unik otwiera Gardę i kontrę.";
    case WeaponPath::Blades:
        return "Brzytwy i sztylety: szybkie cięcia.\nKażdy cios to rana, umiejętności ją otwierają.";
    default:
        return "Broń palna: strzały z dystansu.\nBęben na 6 naboi, potem przeładowanie.";
    }
}

// A plate shows the sabre, the razor or, for every other path, the revolver.
std::string_view PlateIcon(WeaponPath path) {
    switch (path) {
    case WeaponPath::Sabre:
        return "sabre_cavalry";
    case WeaponPath::Blades:
        return "razor_barber";
    default:
        return "revolver_service";
    }
}

} // namespace

// The names offered to a new hunter. Pick also compares the field with this list to tell an
// offered name from one the player typed, so both uses need the same spelling.
std::vector<std::string> GateView::MaleNames() {
    if (Loc::English()) {
        return {"Edmund", "Victor", "Ambrose", "Theodore", "Felix", "Ignatius"};
    }
    return {"Edmund", "Wiktor", "Ambroży", "Teodor", "Feliks", "Ignacy"};
}

std::vector<std::string> GateView::FemaleNames() {
    if (Loc::English()) {
        return {"Ada", "Victoria", "Edith", "Helen", "Josephine", "Beatrice"};
    }
    return {"Ada", "Wiktoria", "Leokadia", "Helena", "Józefina", "Bronisława"};
}

// Describes the stage after the highest one won: 0, or a negative number, leads to stage 1, and
// 119 still leads to 120. Anything above 119 reads as a finished campaign. A region with no entry
// in the names leaves the name empty and does not read past the list.
std::string GateView::Where(int32_t highest) {
    if (highest > 119) {
        return Loc::T("Kampania ukończona");
    }
    const int32_t next = std::max(1, highest + 1);
    const int32_t region = Core::Combat::Campaign::Region(next);
    const auto& names = Core::Combat::Campaign::RegionNames();
    const std::string name = region >= 1 && region <= static_cast<int32_t>(names.size())
                                 ? names[static_cast<size_t>(region - 1)]
                                 : std::string();
    return name + "  ·  " + Loc::F("etap {0}-{1}", region, Core::Combat::Campaign::IndexInRegion(next));
}

Node& GateView::BoxCard(Node& box, const std::string& heading) {
    ShellKit& kit = *_ctx.Kit;
    Node& card = kit.Pic("Card", box, "ledger", Frame::Center, {0, 130}, {900, 740}, true);
    card.AddHandlers();
    kit.Text("Heading", card, kit.Skin().Title, 64, Frame::Ink(), Frame::Center, {0, 292}, {760, 76}).Text =
        heading;
    return card;
}

void GateView::BuildCreate() {
    ShellKit& kit = *_ctx.Kit;
    Node& box = BoxNode("Create", 980, 640);
    _createBox = box.Handle();
    Node& card = BoxCard(box, Loc::T("Nowa postać"));
    Node& back = kit.Pic("Back", card, "arrow_seal", Frame::Center, {-352, 292}, {92, 92});
    // The negative scale mirrors the arrow so that it points the other way.
    back.Scale.x = -1;
    Kit::Press(back, [this] { Back(); });
    // Hidden until AskForCharacter is given a way back.
    back.Active = false;
    _createBack = back.Handle();

    kit.Text("NameWord", card, kit.Skin().Label, 30, Frame::Ink(), Frame::Center, {-260, 200}, {160, 40},
             HAlign::Left)
        .Text = Loc::T("Imię");
    _name = kit.Input("Name", card, {60, 200}, {560, 92}, Loc::T("Imię łowcy"), MaxName).Handle();
    kit.Text("NameHint", card, kit.Skin().Body, 28, WithAlpha(Frame::Ink(), 0.65f), Frame::Center, {60, 134},
             {560, 36})
        .Text = Loc::T("3–16 liter");

    _male = kit.Choice("Male", card, {-196, 52}, Loc::T("Łowca"), [this] { Pick(false); }).Handle();
    _female = kit.Choice("Female", card, {196, 52}, Loc::T("Łowczyni"), [this] { Pick(true); }).Handle();

    Node& rule = kit.Box("Rule", card, Frame::Center, {0, -12}, {760, 3});
    rule.AddImage().Color = WithAlpha(Frame::Ink(), 0.3f);
    kit.Text("WeaponWord", card, kit.Skin().Label, 30, Frame::Ink(), Frame::Center, {0, -44}, {600, 40})
        .Text = Loc::T("Broń na start");
    // These three pictures are the ones PlateIcon gives for the same paths. Change them together,
    // or a character's plate will show another weapon than the one chosen here.
    _gun = kit.WeaponChoice(
                  "Gun", card, {-282, -146}, Loc::T("Rewolwer"), [this] { Arm(WeaponPath::Firearm); },
                  "revolver_service")
               .Handle();
    _sabre = kit.WeaponChoice(
                    "Sabre", card, {0, -146}, Loc::T("Szabla"), [this] { Arm(WeaponPath::Sabre); },
                    "sabre_cavalry")
                 .Handle();
    _blades = kit.WeaponChoice(
                     "Blades", card, {282, -146}, Loc::T("Brzytwa"), [this] { Arm(WeaponPath::Blades); },
                     "razor_barber")
                  .Handle();
    Label& line =
        kit.Text("WeaponLine", card, kit.Skin().Body, 30, Frame::Ink(), Frame::Center, {0, -270}, {780, 76});
    line.Style.Wrap = true;
    line.Style.Vertical = Engine::Text::VAlign::Top;
    // kit.Text returns the label, not its node, so the node is looked up by name to get the handle
    // that Arm writes through.
    _weaponLine = card.Child("WeaponLine")->Handle();
    kit.Text("Error", card, kit.Skin().Body, 30, Refusal(), Frame::Center, {0, -330}, {800, 40});
    _createError = card.Child("Error")->Handle();

    kit.Button(
        "CreateButton", box, {0, -372}, {620, 243}, Loc::T("STWÓRZ POSTAĆ"), [this] { Create(); }, 42);
    _googleCreate = GoogleLink(box).Handle();
}

void GateView::BuildChoose() {
    ShellKit& kit = *_ctx.Kit;
    Node& box = BoxNode("Choose", 980, 640);
    _chooseBox = box.Handle();
    Node& card = BoxCard(box, Loc::T("Postacie"));
    kit.Text("Count", card, kit.Skin().Number, 30, WithAlpha(Frame::Ink(), 0.65f), Frame::Center, {330, 296},
             {120, 40}, HAlign::Right);
    _chooseCount = card.Child("Count")->Handle();
    // The rows have a parent of their own, so Choose can destroy all its children without touching
    // the heading, the count or the note.
    _rows = kit.Box("Rows", card, Frame::Center, {0, 0}, {900, 740}).Handle();
    kit.Text("Note", card, kit.Skin().Body, 30, Frame::Ink(), Frame::Center, {0, -262}, {800, 40});
    _chooseNote = card.Child("Note")->Handle();
    kit.Text("DeleteLink", card, kit.Skin().Body, 30, Refusal(), Frame::Center, {0, -318}, {420, 56}).Text =
        "<u>" + Loc::T("Usuń wybraną postać") + "</u>";
    ShellKit::Tap(*card.Child("DeleteLink"), [this] { AskToDelete(); });
    kit.Button(
        "PlayButton", box, {0, -372}, {620, 243}, Loc::T("GRAJ"), [this] { Play(); }, 42);
    _googleChoose = GoogleLink(box).Handle();
}

void GateView::BuildDelete() {
    ShellKit& kit = *_ctx.Kit;
    // Hangs from the root and not from the choose box, because AskToDelete hides that box while
    // this one shows.
    Node& veil = kit.Full("Delete", Root());
    veil.AddImage().Color = Frame::CardBackdrop;
    ShellKit::Tap(veil, [this] { CloseDelete(); });
    _deleteBox = veil.Handle();
    Node& card = kit.Pic("DeleteCard", veil, "ledger", Frame::Top, {0, -760}, {900, 860}, true);
    card.AddHandlers();
    _deleteCard = card.Handle();
    kit.Text("Title", card, kit.Skin().Title, 60, Frame::Ink(), Frame::Center, {0, 352}, {760, 72}).Text =
        Loc::T("Usunąć postać?");
    Label& warn =
        kit.Text("Warn", card, kit.Skin().Body, 30, Frame::Ink(), Frame::Center, {0, 58}, {780, 120});
    warn.Text = Loc::T(
        "Przepadnie na zawsze: poziom, przedmioty, złoto, eliksiry i cały postęp tej postaci. Stroje i "
        "diamenty zostają na koncie.");
    warn.Style.Wrap = true;
    warn.Style.Vertical = Engine::Text::VAlign::Top;
    kit.Text("Ask", card, kit.Skin().Body, 30, Frame::Ink(), Frame::Center, {0, -34}, {780, 40});
    _deleteAsk = card.Child("Ask")->Handle();
    Node& input = kit.Input("DeleteName", card, {0, -106}, {600, 92}, Loc::T("Imię postaci"), MaxName);
    _deleteName = input.Handle();
    // Each change of the typed name re-evaluates the confirm button. The subscription is kept in
    // _typed.
    _typed = ShellKit::InputOf(input).Changed.Subscribe([this](const std::string&) { LightDelete(); });
    kit.Text("DeleteError", card, kit.Skin().Body, 30, Refusal(), Frame::Center, {0, -180}, {800, 40});
    _deleteError = card.Child("DeleteError")->Handle();
    kit.Secondary("Cancel", card, Frame::Center, {-196, -300}, {352, 116}, Loc::T("Anuluj"),
                  [this] { CloseDelete(); });
    _deleteButton = kit.Primary("Confirm", card, Frame::Center, {196, -300}, {352, 116},
                                Loc::T("Usuń na zawsze"), [this] { ConfirmDelete(); })
                        .Handle();
}

// Draws one character's plate, both for a row of the list and for the delete card. It takes no
// presses itself: Row adds them, and the plate on the delete card stays a plain picture.
Node& GateView::Plate(Node& parent, const Core::Game::CharacterSummary& c, glm::vec2 pos) {
    ShellKit& kit = *_ctx.Kit;
    Node& plate = kit.Pic("Character_" + std::to_string(c.Id), parent, "label_tab", Frame::Center, pos,
                          {800, RowHeight}, true);
    Node& frame = kit.Pic("Frame", plate, "item_tile", Frame::Center, {-316, 0}, {128, 128});
    const OutfitCatalog& catalog = _ctx.Outfits ? *_ctx.Outfits : Game::Outfits();
    // An outfit the catalog does not know, or one with no portrait drawn, shows the tab's figure.
    std::string portrait = catalog.Portrait(c.Outfit.str(), c.Female);
    if (portrait.empty() || !kit.Skin().Get(portrait))
        portrait = "tab_character";
    kit.Pic("Portrait", frame, portrait, Frame::Center, {0, 0}, {112, 112});
    Label& name = Outlined(kit.Text("Name", plate, kit.Skin().Title, 44, UiSkin::Cream, Frame::Center,
                                    {-6, 34}, {460, 54}, HAlign::Left));
    // The player chose this name, so it goes in as literal text and nothing in it is read as rich
    // text tags. AskToDelete does the same in its question.
    name.Text = Engine::Text::Literal(c.Name.str());
    // A long name shrinks from 44 down to 30 to fit the width.
    name.Style.AutoSize = true;
    name.Style.MinSize = 30;
    name.Style.MaxSize = 44;
    kit.Text("Level", plate, kit.Skin().Body, 28, UiSkin::CreamDim, Frame::Center, {-6, -8}, {460, 36},
             HAlign::Left)
        .Text = Loc::F("Poziom {0}", c.Level) + "  ·  " + Loc::T(c.Female ? "Łowczyni" : "Łowca");
    kit.Text("Where", plate, kit.Skin().Body, 28, UiSkin::CreamDim, Frame::Center, {-6, -40}, {460, 36},
             HAlign::Left)
        .Text = Where(c.HighestStage);
    kit.Pic("Weapon", plate, PlateIcon(c.Path), Frame::Center, {318, 0}, {88, 88});
    return plate;
}

void GateView::Row(int index, const Core::Game::CharacterSummary& c) {
    ShellKit& kit = *_ctx.Kit;
    Node& rows = *_rows.Get();
    // Rows are 160 units apart, counted down from 172: the first three sit at 172, 12 and -148.
    // NewRow uses the same formula and must keep to it.
    const glm::vec2 at{0, 172 - 160 * static_cast<float>(index)};
    // The rim is plain gold: the dark plate picture under a gold tint stayed nearly as dark as
    // the plates around it, and the chosen row hardly showed.
    Node& rim = kit.Pic("Rim_" + std::to_string(c.Id), rows, "", Frame::Center, at, {816, 164});
    rim.Image->Color = UiSkin::Gold;
    rim.Active = false;
    // Made after the rim, which is larger than the plate and so shows as a border around it.
    Node& plate = Plate(rows, c, at);
    // The press keeps the id and not the summary, since c refers into a list that the next Choose
    // replaces.
    const int32_t id = c.Id;
    Kit::Press(plate, [this, id] { TapPlate(id); });
    _cards.push_back({id, plate.Handle(), rim.Handle(), plate.Child("Name")->Handle()});
}

// Comes after the last character and is not added to _cards, so PickCharacter never lights it and
// it keeps its dim colour.
void GateView::NewRow(int index) {
    ShellKit& kit = *_ctx.Kit;
    Node& row = kit.Pic("New", *_rows.Get(), "label_tab", Frame::Center,
                        {0, 172 - 160 * static_cast<float>(index)}, {800, RowHeight}, true);
    row.Image->Color = NotChosen;
    Outlined(kit.Text("Word", row, kit.Skin().Title, 44, UiSkin::CreamDim, Frame::Center, {0, 0}, {700, 60}))
        .Text = "+  " + Loc::T("Nowa postać");
    Kit::Press(row, [this] {
        if (!_busy) {
            Service::Call(_makeNew);
        }
    });
}

// Sets both looks each time, so a group is kept to one lit button by calling this for each of its
// buttons, as Pick and Arm do.
void GateView::Chosen(Node& button, bool chosen) {
    button.Image->Color = chosen ? Color{1, 1, 1, 1} : NotChosen;
    if (Label* w = ShellKit::WordOf(button)) {
        w->Color = chosen ? UiSkin::GoldLight : UiSkin::CreamDim;
    }
}

void GateView::AskForCharacter(CreateFn create, std::function<void()> back) {
    _create = std::move(create);
    _back = std::move(back);
    // An empty function means there is nowhere to go back to, so the arrow is hidden.
    _createBack.Get()->Active = static_cast<bool>(_back);
    _busy = false;
    Label& error = *_createError.Get()->Label;
    error.Text.clear();
    error.Color = Refusal();
    // Starts with a random choice of the two. Pick also fills the name, but a name the player
    // typed at an earlier opening stays.
    Pick(std::bernoulli_distribution(0.5)(_rng));
    Arm(WeaponPath::Firearm);
    Mode(Box::Create);
}

void GateView::Pick(bool female) {
    auto& input = ShellKit::InputOf(*_name.Get());
    const std::string typed = input.Text();
    // Reads the list for the choice being left, so it has to come before _isFemale changes below.
    const auto before = _isFemale ? FemaleNames() : MaleNames();
    // Only an empty or offered name is replaced. Going from male to female, "Wiktor" gives way to
    // a name from the other list, while one the player made up stays.
    if (Blank(typed) || std::find(before.begin(), before.end(), typed) != before.end()) {
        const auto names = female ? FemaleNames() : MaleNames();
        // The distribution includes its upper bound, hence size minus one.
        input.SetText(names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(_rng)]);
    }
    _isFemale = female;
    Chosen(*_male.Get(), !female);
    Chosen(*_female.Get(), female);
}

void GateView::Arm(WeaponPath weapon) {
    _weapon = weapon;
    Chosen(*_gun.Get(), weapon == WeaponPath::Firearm);
    Chosen(*_sabre.Get(), weapon == WeaponPath::Sabre);
    Chosen(*_blades.Get(), weapon == WeaponPath::Blades);
    _weaponLine.Get()->Label->Text = Loc::T(WeaponLine(weapon));
}

void GateView::Create() {
    if (_busy || !_create) {
        return;
    }
    Label& error = *_createError.Get()->Label;
    error.Color = Refusal();
    const std::string name = Trimmed(ShellKit::InputOf(*_name.Get()).Text());
    // Counted after trimming and in characters, not bytes: a letter such as "Ł" takes two bytes
    // and would otherwise count twice. Only the lower limit is checked here, as the upper one was
    // given to the input field.
    if (static_cast<int>(Core::Texts::Utf8::Length(name)) < MinName) {
        error.Text = Loc::T("Imię musi mieć co najmniej 3 litery.");
        return;
    }
    // Set before the call, as the reply may come while the call is still running and its clearing
    // of the flag must come last.
    _busy = true;
    error.Text.clear();
    // Called through a copy, so the function stays alive even if the call leads to AskForCharacter
    // and replaces _create. Play and ConfirmDelete do the same.
    auto create = _create;
    // The reply may come after the view has gone. The weak handle is checked before any member is
    // touched, and a late reply then does nothing.
    create(name, _isFemale, _weapon, [this, alive = Alive()](const std::string& why) {
        if (alive.lock()) {
            _busy = false;
            _createError.Get()->Label->Text = why;
        }
    });
}

void GateView::Choose(std::vector<Core::Game::CharacterSummary> characters, int32_t last, bool canMakeMore,
                      EnterFn enter, std::function<void()> makeNew, DeleteFn remove,
                      const std::optional<std::string>& note) {
    _enter = std::move(enter);
    _makeNew = std::move(makeNew);
    _delete = std::move(remove);
    _characters = std::move(characters);
    _busy = false;
    Mode(Box::Choose);
    Note(note, false);
    _chooseCount.Get()->Label->Text =
        std::to_string(_characters.size()) + "/" + std::to_string(MaxCharacters);
    Node& rows = *_rows.Get();
    // Takes the last child each time, and ends only because Destroy removes it from the list at
    // once.
    while (!rows.Children().empty()) {
        _ctx.Tree->Destroy(*rows.Children().back());
    }
    _cards.clear();
    for (size_t i = 0; i < _characters.size(); ++i) {
        Row(static_cast<int>(i), _characters[i]);
    }
    if (canMakeMore) {
        NewRow(static_cast<int>(_characters.size()));
    }
    const bool known =
        std::any_of(_characters.begin(), _characters.end(), [&](const auto& c) { return c.Id == last; });
    // Picks the last character played if it is still in the list, otherwise the first. An empty
    // list gives 0, which Play and Picked treat as no choice.
    PickCharacter(known ? last : _characters.empty() ? 0 : _characters.front().Id);
}

// Goes over all the cards and not just the two that change, so the old choice loses its rim in the
// same pass. An id of 0 leaves them all unlit.
void GateView::PickCharacter(int32_t id) {
    _picked = id;
    for (const Card& c : _cards) {
        const bool on = c.Id == id;
        if (Node* rim = c.Rim.Get()) {
            rim->Active = on;
        }
        if (Node* plate = c.Plate.Get()) {
            plate->Image->Color = on ? Color{1, 1, 1, 1} : NotChosen;
        }
        if (Node* name = c.Name.Get()) {
            name->Label->Color = on ? UiSkin::GoldLight : UiSkin::Cream;
        }
    }
}

// The first tap on a plate chooses it and a tap on the chosen one enters the game. The character
// picked by Choose therefore needs only one tap.
void GateView::TapPlate(int32_t id) {
    if (id == _picked) {
        Play();
    } else {
        PickCharacter(id);
    }
}

void GateView::Play() {
    if (_busy || !_enter || _picked == 0) {
        return;
    }
    _busy = true;
    Note(std::nullopt, false);
    auto enter = _enter;
    enter(_picked, [this, alive = Alive()](const std::string& why) {
        if (alive.lock()) {
            _busy = false;
            Note(why, true);
        }
    });
}

// The pointer leads into _characters, so it must not be kept past the next Choose. Null when
// nothing is picked or the id is not in the list.
const Core::Game::CharacterSummary* GateView::Picked() const {
    for (const auto& c : _characters) {
        if (c.Id == _picked && _picked != 0) {
            return &c;
        }
    }
    return nullptr;
}

bool GateView::NameTyped() const {
    const auto* c = Picked();
    return c != nullptr &&
           Core::Game::GameRules::SameName(ShellKit::InputOf(*_deleteName.Get()).Text(), c->Name);
}

void GateView::TypeDeleteName(const std::string& text) {
    auto& input = ShellKit::InputOf(*_deleteName.Get());
    input.SetText(text);
    // Called directly, so the button matches the text whether or not SetText raises Changed.
    LightDelete();
}

void GateView::AskToDelete() {
    const auto* c = Picked();
    if (_busy || c == nullptr || !_delete) {
        return;
    }
    _chooseBox.Get()->Active = false;
    Node& box = *_deleteBox.Get();
    box.Active = true;
    box.SetAsLastSibling();
    // The plate is built for one character, so the one from an earlier opening is destroyed before
    // the new one takes its place.
    if (Node* old = _deletePlate.Get()) {
        _ctx.Tree->Destroy(*old);
    }
    Node& plate = Plate(*_deleteCard.Get(), *c, {0, 222});
    plate.Child("Name")->Label->Color = UiSkin::GoldLight;
    _deletePlate = plate.Handle();
    _deleteAsk.Get()->Label->Text =
        Loc::F("Wpisz imię „{0}”, żeby potwierdzić:", Engine::Text::Literal(c->Name.str()));
    // Emptied on each opening, so a name typed for one character cannot carry over to the next.
    // LightDelete below then puts the button out.
    ShellKit::InputOf(*_deleteName.Get()).SetText("");
    _deleteError.Get()->Label->Text.clear();
    LightDelete();
}

void GateView::LightDelete() {
    const bool typed = NameTyped();
    ShellKit::Enable(*_deleteButton.Get(), typed);
    // The error goes only once the name matches. Until then a refusal stays readable while the
    // player corrects the text.
    if (typed) {
        _deleteError.Get()->Label->Text.clear();
    }
}

void GateView::ConfirmDelete() {
    if (_busy || Picked() == nullptr) {
        return;
    }
    Label& error = *_deleteError.Get()->Label;
    // The button is lit only for a matching name, but the name is compared again here, right
    // before the request that cannot be undone.
    if (!NameTyped()) {
        error.Text = Loc::T("Wpisz imię postaci tak, jak jest na karcie.");
        if (_ctx.Sound) {
            _ctx.Sound("deny");
        }
        return;
    }
    _busy = true;
    error.Text.clear();
    auto remove = _delete;
    // Passes on the text as typed, not the name from the list.
    remove(_picked, ShellKit::InputOf(*_deleteName.Get()).Text(),
           [this, alive = Alive()](const std::string& why) {
               if (alive.lock()) {
                   _busy = false;
                   _deleteError.Get()->Label->Text = why;
               }
           });
}

void GateView::CloseDelete() {
    // The card stays open while a deletion is awaited, so that its reply has a visible place for
    // the reason.
    if (_busy) {
        return;
    }
    _deleteBox.Get()->Active = false;
    _chooseBox.Get()->Active = true;
}

} // namespace Taluma::Game::Shell
