// The flow's test bench: a shell and gate that record what the flow asks of them, a presenter
// with no scene, and the stand-in server in memory behind links that can be cut.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/combat/combat_presenter.h"
#include "game/flow/flow_shell.h"
#include "game/flow/game_flow.h"
#include "game/flow/local_combat.h"
#include "game/net/net_client.h"
#include "tests/game/net/fake_connection.h"
#include "tests/game/service/server_link.h"
#include "tests/game/service/service_fixture.h"

namespace Taluma::Game::Flow::Testing {

// Each request from the flow overwrites the box and keeps the callbacks it came with; a test then
// plays the user by calling those callbacks. They stay set after the box changes or hides, so
// check Box before calling one, or it may belong to an earlier screen.
class FakeGate final : public IGate {
public:
    // What the gate shows: "", "wait", "fail", "create" or "choose".
    std::string Box;
    // Written by Show and Fail only, so in the "create" and "choose" boxes it still holds the last
    // status or error.
    std::string Text;
    // Set by Fail alone and kept until the next failure.
    bool Update = false;
    bool GoogleShown = false;
    // Goes true on the first request and is not reset here; a test that expects a second one has
    // to clear it.
    bool Switching = false;
    // Every note in the order it came, with true beside the ones that are refusals.
    std::vector<std::pair<std::string, bool>> Notes;
    // Empty until the flow hands them over; calling an empty one throws std::bad_function_call.
    std::function<void()> Retry, Offline, BackTo;
    Create MakeCharacter;
    Enter EnterCharacter;
    Delete DeleteCharacter;
    std::function<void()> MakeNew;
    std::vector<CharacterSummary> Listed;
    std::optional<std::string> Note;
    std::function<void(bool)> Google;
    // Tells a second failure from the first, which Box cannot do as it reads "fail" after both.
    int Fails = 0;

    void Show(const std::string& status) override {
        Box = "wait";
        Text = status;
    }
    void Fail(const std::string& why, std::function<void()> retry, std::function<void()> offline,
              bool update) override {
        Box = "fail";
        Text = why;
        Retry = std::move(retry);
        Offline = std::move(offline);
        Update = update;
        ++Fails;
    }
    void AskForCharacter(Create create, std::function<void()> back) override {
        Box = "create";
        MakeCharacter = std::move(create);
        BackTo = std::move(back);
    }
    // The two unnamed arguments are dropped, so a test cannot see them here. The list is copied
    // and stays readable after the call.
    void Choose(const std::vector<CharacterSummary>& characters, int32_t, bool, Enter enter,
                std::function<void()> makeNew, Delete remove,
                const std::optional<std::string>& note) override {
        Box = "choose";
        Listed = characters;
        EnterCharacter = std::move(enter);
        MakeNew = std::move(makeNew);
        DeleteCharacter = std::move(remove);
        Note = note;
    }
    void ShowGoogle(bool on) override { GoogleShown = on; }
    void AskGoogleSwitch() override { Switching = true; }
    void GoogleNote(const std::string& text, bool refusal) override { Notes.emplace_back(text, refusal); }
    // Clears the box and nothing else; Visible follows from Box, so there is no second flag to
    // keep in step.
    void Hide() override { Box.clear(); }
    bool Visible() const override { return !Box.empty(); }
    bool Back() override {
        if (Box == "create" && BackTo) {
            // Called through a copy, because going back may make the flow ask again and assign
            // BackTo, which would destroy the function while it is still running.
            auto back = BackTo;
            back();
            return true;
        }
        // Any other box, or a "create" box with no way back, leaves the press to the caller.
        return false;
    }
    void OnGoogle(std::function<void(bool)> pressed) override { Google = std::move(pressed); }
};

class FakeShell final : public FlowShell {
public:
    FakeGate GateView;
    // Not owned, and null until the flow binds a game; tests wait on it to know that a sign-in is
    // through.
    Service::IGameService* Bound = nullptr;
    bool Shown = false;
    // The stage of the last ShowMap; -1 before the first.
    int32_t MapStage = -1;
    // Counts the calls, since showing the same stage twice leaves MapStage unchanged.
    int Maps = 0;
    ShellTab Current = ShellTab::Map;
    // Opened logs the screens as words in call order, with the number joined on: item 7 gives
    // "item7". Tests mostly read its last entry. The map is not logged here but in MapStage and
    // Maps.
    std::vector<std::string> Toasts, Denials, Opened;
    std::vector<int32_t> Celebrated;
    // Presses of the back key the shell takes for itself.
    int BackTaken = 0;
    bool Trying = false;
    // Set by ShowItemOverFight. Nothing in this class clears it, so a test closes the card by
    // setting it to false.
    bool CardOver = false; // the item card is open over the fight

    IGate& Gate() override { return GateView; }
    void LoadSettings() override {}
    void Bind(Service::IGameService& game) override { Bound = &game; }
    void ShowMap(int32_t stage) override {
        Shown = true;
        MapStage = stage;
        ++Maps;
        Current = ShellTab::Map;
    }
    // Only the flag falls; MapStage and Current keep their last values.
    void Hide() override { Shown = false; }
    bool Back() override {
        // With BackTaken at 1 the first press is taken and the second is passed on to the flow.
        if (BackTaken <= 0)
            return false;
        --BackTaken;
        return true;
    }
    ShellTab Tab() const override { return Current; }
    void Open(ShellTab tab) override {
        Current = tab;
        Opened.push_back("tab" + std::to_string(static_cast<int>(tab)));
    }
    void Toast(const std::string& text) override { Toasts.push_back(text); }
    void Deny(const std::string& text) override { Denials.push_back(text); }
    void ShowSettings(bool) override { Opened.push_back("settings"); }
    void Celebrate(int32_t stage) override { Celebrated.push_back(stage); }
    void ShowRift() override { Opened.push_back("rift"); }
    void ShowItemOverFight(int32_t uid) override {
        Opened.push_back("item" + std::to_string(uid));
        CardOver = true;
    }
    bool CardOverFight() const override { return CardOver; }
    void ShowWardrobe(const std::string& outfit) override { Opened.push_back("wardrobe " + outfit); }
    bool TryingOn() const override { return Trying; }
    void ShowStats() override { Opened.push_back("stats"); }
    void ShowSkills() override { Opened.push_back("skills"); }
    void ShowTree(WeaponPath path) override {
        Opened.push_back("tree" + std::to_string(static_cast<int>(path)));
    }
    void ShowForge(int32_t uid, std::optional<ShellTab>) override {
        Opened.push_back("forge" + std::to_string(uid));
    }
    void Update(double) override {}
    // A fixed word stands for the text, so a test can see whether the line is there but not how it
    // is worded. No mastery gained means no line.
    std::optional<std::string> MasteryLine(const Service::StageReward& r) const override {
        return r.MasteryGained > 0 ? std::optional<std::string>("mastery") : std::nullopt;
    }
    std::optional<std::string> QuestsDoneLine(const std::vector<std::string>& quests) const override {
        return quests.empty() ? std::nullopt : std::optional<std::string>("quests");
    }
};

// A presenter with no scene, HUD or sound: it still keeps the view record and the fight's end.
struct PresenterRig {
    // The order of the members matters: the presenter refers to the world and the runner to both,
    // so they are built in this order and destroyed in reverse.
    Engine::Scene::World World;
    Combat::CombatPresenter Presenter{World, Combat::PresenterParts{}};
    LocalCombat Runner{Presenter, &World};
};

// A link to the in-memory server that the test can cut, as a lost network would.
class CuttableLink final : public Net::IConnection {
public:
    CuttableLink(Server::Testing::World& world, const std::string& url) : _inner(world, url) {}
    const std::string& Url() const override { return _inner.Url(); }
    // After a cut this reads Closed whatever the inner link says.
    Net::ConnectionState Status() const override {
        return _cut ? Net::ConnectionState::Closed : _inner.Status();
    }
    // No reason is ever given, so the flow has to word a lost connection by itself.
    std::optional<std::string> Error() const override { return std::nullopt; }
    // A message sent after the cut vanishes without an error.
    void Send(const Core::Net::NetMessage& m) override {
        if (!_cut)
            _inner.Send(m);
    }
    std::vector<std::unique_ptr<Core::Net::NetMessage>> Poll() override {
        // Messages the server had already queued are lost with the cut as well.
        if (_cut)
            return {};
        return _inner.Poll();
    }
    // An orderly close leaves _cut alone, so the status still comes from the inner link.
    void Close() override { _inner.Close(); }
    // The network goes: the server sees the client leave, the client finds out on its next poll.
    void Cut() {
        // The flag is never taken back: a reconnect needs a new link, which the flow gets from its
        // Connect function.
        _cut = true;
        _inner.Close();
    }
    // Lets a test look at what was sent through the link, for example to count the messages of one
    // type.
    Service::Testing::ServerLink& Inner() { return _inner; }

private:
    Service::Testing::ServerLink _inner;
    bool _cut = false;
};

} // namespace Taluma::Game::Flow::Testing
