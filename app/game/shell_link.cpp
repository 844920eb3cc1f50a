// Routes the flow's requests to the shell's face, gate and navigation, and the shell's events
// back to the flow.
#include "app/game/shell_link.h"

#include "core/rules/items/inventory.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_ui.h"
#include "game/shell/gate/gate_view.h"
#include "game/shell/hero/hero_texts.h"

namespace Taluma::App {

namespace Shell = Game::Shell;
namespace Service = Game::Service;
using Game::Flow::CharacterSummary;
using Game::Flow::Refused;

// Puts the shell's gate view behind the IGate interface that the flow talks to. It keeps no state
// of its own, only a reference, so the view must outlive it.
class ShellLink::Gateway final : public IGate {
public:
    explicit Gateway(Shell::GateView& gate) : _gate(gate) {}

    void Show(const std::string& status) override { _gate.Show(status); }
    void Fail(const std::string& why, std::function<void()> retry, std::function<void()> offline,
              bool update) override {
        _gate.Fail(why, std::move(retry), std::move(offline), update);
    }
    void AskForCharacter(Create create, std::function<void()> back) override {
        // The wrapper owns create, so the callback can run long after this call has returned.
        // Calling it does not use create up: after a refused name the same wrapper can serve
        // another try, with a new refused handler passed along each time.
        _gate.AskForCharacter([create = std::move(create)](
                                  const std::string& name, bool female, WeaponPath weapon,
                                  Refused refused) { create(name, female, weapon, std::move(refused)); },
                              std::move(back));
    }
    void Choose(const std::vector<CharacterSummary>& characters, int32_t lastPlayed, bool canMakeMore,
                Enter enter, std::function<void()> makeNew, Delete remove,
                const std::optional<std::string>& note) override {
        // Enter and makeNew are handed over as they are; remove is wrapped as create is above, and
        // stays usable after a refused deletion.
        _gate.Choose(
            characters, lastPlayed, canMakeMore, std::move(enter), std::move(makeNew),
            [remove = std::move(remove)](int32_t id, const std::string& typed, Refused refused) {
                remove(id, typed, std::move(refused));
            },
            note);
    }
    void ShowGoogle(bool on) override { _gate.ShowGoogle(on); }
    void AskGoogleSwitch() override { _gate.AskGoogleSwitch(); }
    void GoogleNote(const std::string& text, bool refusal) override { _gate.GoogleNote(text, refusal); }
    void Hide() override { _gate.Hide(); }
    bool Visible() const override { return _gate.Visible(); }
    bool Back() override { return _gate.Back(); }
    // The view has one slot for this press, so a second call replaces the handler set before.
    void OnGoogle(std::function<void(bool)> pressed) override { _gate.GooglePressed = std::move(pressed); }

private:
    Shell::GateView& _gate;
};

// The handlers capture this, so the link must stay at one address while the shell can call them.
ShellLink::ShellLink(Shell::ShellUi& shell) : _shell(shell), _gate(std::make_unique<Gateway>(shell.Gate())) {
    // The flow sets its handlers later; these read them at the time of the press.
    _subs.push_back(
        _shell.StagePressed.Subscribe([this](int32_t stage) { Service::Call(StagePressed, stage); }));
    _subs.push_back(_shell.RiftPressed.Subscribe([this] { Service::Call(RiftPressed); }));
    _subs.push_back(
        _shell.ChangeCharacterPressed.Subscribe([this] { Service::Call(ChangeCharacterPressed); }));
    _subs.push_back(_shell.GoogleLinkPressed.Subscribe([this] { Service::Call(GoogleLinkPressed); }));
    _subs.push_back(_shell.DeleteAccountPressed.Subscribe([this] { Service::Call(DeleteAccountPressed); }));
    _subs.push_back(_shell.HeroRedressed.Subscribe([this] { Service::Call(HeroRedressed); }));
    // A plain slot rather than a subscription: assigning it replaces what was there, and nothing
    // in _subs stands for it.
    _shell.PlaySound = [this](const std::string& key) { Service::Call(PlaySound, key); };
}

// PlaySound has to be emptied by hand because it is not among _subs. The shell is only referenced
// here and can outlive the link, and a sound asked for afterwards would otherwise call through a
// dead this.
ShellLink::~ShellLink() {
    _shell.PlaySound = nullptr;
}

IGate& ShellLink::Gate() {
    return *_gate;
}

// Static on ShellUi, so it needs no bound game and can be called before Bind.
void ShellLink::LoadSettings() {
    Shell::ShellUi::LoadSettings();
}

// Keeps a pointer without owning the service, for the calls below that read the character or the
// weapon path. The service must live until another one is bound or those calls have stopped.
void ShellLink::Bind(Service::IGameService& game) {
    _game = &game;
    _shell.Bind(game);
}

void ShellLink::ShowMap(int32_t stage) {
    _shell.ShowMap(stage);
}

void ShellLink::Hide() {
    _shell.Hide();
}

bool ShellLink::Back() {
    return _shell.Back();
}

ShellTab ShellLink::Tab() const {
    return _shell.Tab();
}

// Goes through the navigation in the shell's context, as ShowForge does, so Nav must be set before
// either is called.
void ShellLink::Open(ShellTab tab) {
    _shell.Context().Nav->Open(tab);
}

void ShellLink::Toast(const std::string& text) {
    _shell.Toast(text);
}

void ShellLink::Deny(const std::string& text) {
    _shell.Deny(text);
}

void ShellLink::ShowSettings(bool instant) {
    _shell.ShowSettings(instant);
}

void ShellLink::Celebrate(int32_t stage) {
    _shell.Celebrate(stage);
}

void ShellLink::ShowRift() {
    _shell.ShowRift();
}

// Looks the item up by uid at each call instead of keeping a pointer, so an item that has left the
// inventory since is simply not found.
void ShellLink::ShowItemOverFight(int32_t uid) {
    // Nothing for an item the character does not own.
    if (!_game || !_game->Character())
        return;
    if (const auto* item = Core::Items::Inventory::Find(*_game->Character(), uid))
        _shell.ShowItemOverFight(*item);
}

bool ShellLink::CardOverFight() const {
    return _shell.CardOverFight();
}

// The function is moved on to the shell, so whatever it captures must live as long as the shell
// may ask it.
void ShellLink::KeepToastsClearOf(std::function<std::optional<float>()> top) {
    _shell.KeepToastsClearOf(std::move(top));
}

void ShellLink::ShowWardrobe(const std::string& outfit) {
    _shell.ShowWardrobe(outfit);
}

bool ShellLink::TryingOn() const {
    return _shell.TryingOn();
}

void ShellLink::ShowStats() {
    _shell.ShowStats();
}

// Takes the path from the bound game at the time of the call, while ShowTree is told which path to
// show. Does nothing while no game is bound.
void ShellLink::ShowSkills() {
    if (_game)
        _shell.ShowSkills(_game->Path());
}

void ShellLink::ShowTree(WeaponPath path) {
    _shell.ShowTree(path);
}

// Turns the flow's plain number into an optional: uid 7 is passed on as item 7, while 0 or a
// negative uid becomes nullopt, a forge opened without a chosen item.
void ShellLink::ShowForge(int32_t uid, std::optional<ShellTab> back) {
    _shell.Context().Nav->ShowForge(uid > 0 ? std::optional<int32_t>(uid) : std::nullopt, back);
}

void ShellLink::Update(double dt) {
    _shell.Update(dt);
}

// Needs neither the shell nor a bound game: the line is made from the reward alone.
std::optional<std::string> ShellLink::MasteryLine(const Service::StageReward& reward) const {
    return Shell::HeroText::MasteryLine(&reward);
}

// Reads the hook anew at each call, so it does not matter whether the page filled it before or
// after this link was made.
std::optional<std::string> ShellLink::QuestsDoneLine(const std::vector<std::string>& quests) const {
    // The quests page fills the shell's hook; without it the panel names no quests.
    const auto& line = _shell.Context().QuestsDoneLine;
    return line ? line(quests) : std::nullopt;
}

} // namespace Taluma::App
