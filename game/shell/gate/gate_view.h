// The entry gate: the full-screen layer over the whole shell while the game connects, signs
// in, lets the player pick, make or delete a character, or reports that the connection failed.
// It holds no game logic: the flow decides what it shows and hands it the callbacks to run;
// the gate shows one box at a time, checks what it can and calls them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/rules/game/character_state.h"
#include "engine/ui/node_handle.h"
#include "game/service/game_service.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

class GateView {
public:
    using Refused = Service::Refused;
    using CreateFn =
        std::function<void(const std::string& name, bool female, Core::Items::WeaponPath weapon, Refused)>;
    using EnterFn = std::function<void(int32_t id, Refused)>;
    using DeleteFn = std::function<void(int32_t id, const std::string& typed, Refused)>;
    enum class Box { Hidden, Wait, Fail, Create, Choose, Delete };

    static constexpr float RowHeight = 148;
    static constexpr int MaxCharacters = Core::Game::GameRules::MaxCharactersPerAccount;
    static constexpr int MinName = 3;
    static constexpr int MaxName = 16;
    // Refusal notes are written in this colour.
    static const Color& Refusal();
    // Six name suggestions of each sex, in the language in use.
    static std::vector<std::string> MaleNames();
    static std::vector<std::string> FemaleNames();
    // "Kampania ukończona", or the region and the stage to play next.
    static std::string Where(int32_t highest);

    // showShell readies the shell under each box: its drawing on (the gate may be asked for
    // while the shell is hidden) and the notices of the game left behind gone.
    GateView(ShellContext& ctx, std::function<void()> showShell);

    bool Visible() const;
    Box Showing() const;

    void Show(const std::string& status);
    void Fail(const std::string& why, std::function<void()> retry, std::function<void()> offline,
              bool newerBuild);
    void AskForCharacter(CreateFn create, std::function<void()> back = {});
    void Choose(std::vector<Core::Game::CharacterSummary> characters, int32_t last, bool canMakeMore,
                EnterFn enter, std::function<void()> makeNew, DeleteFn remove,
                const std::optional<std::string>& note = {});
    void ShowGoogle(bool show);
    void AskGoogleSwitch();
    void GoogleNote(const std::optional<std::string>& text, bool refusal);
    void Note(const std::optional<std::string>& text, bool refusal);
    void Hide();
    // The back key while the gate is up; true when it used the key.
    bool Back();
    void Tick(double dt);

    // Run when the Google link is tapped, with whether it is in switch mode; set by the flow.
    std::function<void(bool switchAccount)> GooglePressed;

    // The highlighted character, or null; whether the typed name confirms its deletion.
    const Core::Game::CharacterSummary* Picked() const;
    bool NameTyped() const;
    void TypeDeleteName(const std::string& text);
    bool Busy() const { return _busy; }
    bool Female() const { return _isFemale; }
    Core::Items::WeaponPath Weapon() const { return _weapon; }
    Node& Root() const { return *_root.Get(); }
    // Where the gate's controls near the edges sit; the shell keeps it on the screen's safe area.
    Node* SafeHolder() const { return _safe.Get(); }
    // The suggestions' draws; fixed for repeatable tests.
    void Seed(uint32_t seed) { _rng.seed(seed); }

    // The presses, as the player makes them.
    void Pick(bool female);
    void Arm(Core::Items::WeaponPath weapon);
    void Create();
    void Play();
    void PickCharacter(int32_t id);
    void AskToDelete();
    void ConfirmDelete();
    void CloseDelete();

private:
    void BuildScreen();
    void BuildWait();
    void BuildFail();
    void BuildCreate();
    void BuildChoose();
    void BuildDelete();
    Node& BoxNode(const char* name, float height, float above);
    Node& BoxCard(Node& box, const std::string& heading);
    Node& GoogleLink(Node& box);
    Node& Plate(Node& parent, const Core::Game::CharacterSummary& c, glm::vec2 pos);
    void Row(int index, const Core::Game::CharacterSummary& c);
    void NewRow(int index);
    void Mode(Box box);
    void LightDelete();
    void TapPlate(int32_t id);
    void GoogleTapped();
    static void Chosen(Node& button, bool chosen);

    ShellContext& _ctx;
    std::function<void()> _showShell;
    Engine::Ui::NodeHandle _root, _safe, _waitBox, _failBox, _createBox, _chooseBox, _rows, _deleteBox,
        _deleteCard;
    Engine::Ui::NodeHandle _status, _failText, _retryWord, _createError, _weaponLine, _chooseCount,
        _chooseNote, _deleteAsk, _deleteError, _googleCreate, _googleChoose;
    Engine::Ui::NodeHandle _name, _deleteName;
    Engine::Ui::NodeHandle _male, _female, _gun, _sabre, _blades, _createBack, _deleteButton, _deletePlate;
    std::function<void()> _retry, _offline, _back, _makeNew;
    CreateFn _create;
    EnterFn _enter;
    DeleteFn _delete;
    std::vector<Core::Game::CharacterSummary> _characters;
    struct Card {
        int32_t Id;
        Engine::Ui::NodeHandle Plate, Rim, Name;
    };
    std::vector<Card> _cards;
    int32_t _picked = 0;
    bool _isFemale = false;
    bool _busy = false;
    bool _googleSwitch = false;
    Core::Items::WeaponPath _weapon = Core::Items::WeaponPath::Firearm;
    double _t = 0;
    std::string _baseStatus;
    std::mt19937 _rng{std::random_device{}()};
    Engine::Subscription _typed;
    // Refusals may come back after the gate is gone (a new language builds a new one).
    std::weak_ptr<bool> Alive() const { return _alive; }
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Taluma::Game::Shell
