// The seeded monkey: presses, drags, typing, editing keys and back presses at random on the real
// game, online through a bad network (replies delayed, requests refused, the connection cut and
// turned away). Nothing may crash, and after every burst a scripted way must reach the map.
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "core/rules/rng.h"
#include "engine/ui/label.h"
#include "game/combat/combat_presenter.h"
#include "game/flow/remote_combat.h"
#include "game/hud/combat_hud.h"
#include "game/shell/gate/gate_view.h"
#include "tests/play/fault_proxy.h"
#include "tests/play/journey_fixture.h"

namespace Taluma::App::Testing {
namespace {

using Core::Game::ErrorCode;
using Engine::InputEvent;
using Engine::InputKind;
namespace Net = Core::Net;

// Eight seeds side by side, of 250 steps each (2,000 in all) in an optimised build and of 2,500
// (20,000 in all) under the sanitizers, where a fault that corrupts memory shows at once.
#ifndef TALUMA_MONKEY_STEPS
#define TALUMA_MONKEY_STEPS 250
#endif
constexpr int Steps = TALUMA_MONKEY_STEPS;
constexpr int Burst = 250;
const auto Seeds = ::testing::Values(20261229u, 7u, 1234567u, 42u, 99991u, 31337u, 271828u, 161803u);

// One refusal seam a request type, so that any screen's request can meet a refusal.
const std::array<std::function<void(Server::GameServer&, ErrorCode)>, 16> RefuseNext = {
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::EquipMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::EquipBestMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::UnequipMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::StartStageMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::StartRiftMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::ChestClaimMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::ChestPeekMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::QuestClaimMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::MarketOpenMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::MarketSearchMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::UpgradeItemMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::SalvageMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::AllocateStatsMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::RiftPeekMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::ResumeMsg>(c); },
    [](Server::GameServer& s, ErrorCode c) { s.RefuseNext<Net::EnterWorldMsg>(c); },
};
const std::array<ErrorCode, 4> Codes = {ErrorCode::ServerBusy, ErrorCode::BadRequest,
                                        ErrorCode::NotEnoughGold, ErrorCode::ItemNotFound};
const std::array<const char*, 6> Typed = {"a", "Ędward", "1234567", "   ", "żółć<b>", "x'; DROP"};

// Where the game stands, on one line: what a failure says before the shown texts.
std::string Where(JourneyBench& bench) {
    auto& game = *bench.Game;
    auto& flow = game.Flow();
    std::string out = "clock " + std::to_string(static_cast<int>(bench.Clock.Now())) + " s; shell ";
    out += game.Shell().Enabled() ? "on" : "off";
    out += ", tab " + std::to_string(static_cast<int>(game.Shell().Tab()));
    if (game.Shell().Gate().Visible())
        out += ", gate shown";
    out += flow.ShowingCombat() ? "; fight shown" : "; no fight shown";
    if (flow.InFight())
        out += ", in fight";
    const auto& presenter = flow.Presenter();
    out += std::string(", presenter ") + (presenter.Started ? "started" : "not started") +
           (presenter.Ended ? " ended" : "");
    if (game.Hud().Paused())
        out += ", paused";
    if (game.Hud().ReportOpen())
        out += ", report open";
    if (const auto* remote = dynamic_cast<const Game::Flow::RemoteCombat*>(flow.Fights())) {
        out += ", fight id " + std::to_string(remote->FightId());
        if (remote->Starting())
            out += " starting";
    }
    if (flow.Game() != nullptr && !flow.Game()->Online())
        out += "; playing offline";
    if (const auto* net = flow.Net()) {
        static constexpr std::array<const char*, 3> Phases = {"connecting", "ready", "closed"};
        out += std::string("; net ") + Phases[static_cast<size_t>(net->State())];
        if (net->Awaiting())
            out += ", awaiting for " + std::to_string(static_cast<int>(net->AwaitingFor())) + " s";
        if (net->Error())
            out += ", error \"" + *net->Error() + "\"";
    }
    if (game.QuitAsked())
        out += "; quit asked";
    return out;
}

class Monkey {
public:
    Monkey(JourneyBench& bench, FaultProxy& proxy, uint64_t seed)
        : _bench(bench), _proxy(proxy), _rng(seed, 0x6d6f6e6b6579ull) {}

    // One random act of a finger, a keyboard or the network.
    void Act() {
        ++_count;
        Hands& hands = *_bench.Play;
        const auto size = _bench.Game->Window().PixelSize();
        const auto anywhere = [&] {
            const int x = _rng.Next(size.x);
            const int y = _rng.Next(size.y);
            return glm::vec2(static_cast<float>(x), static_cast<float>(y));
        };
        const int roll = _rng.Next(100);
        if (roll < 45) {
            // Mostly what a player would press: something shown that takes presses. A few
            // picks of the shown buttons find one in front far cheaper than sorting them all.
            const auto buttons = hands.Buttons();
            std::string pressed = "none in front";
            for (int pick = 0; pick < 4 && !buttons.empty(); ++pick) {
                auto* button = buttons[static_cast<size_t>(_rng.Next(static_cast<int>(buttons.size())))];
                if (hands.Reachable(*button)) {
                    pressed = button->Name;
                    Tap(hands.Centre(*button));
                    break;
                }
            }
            Note("press " + pressed);
        } else if (roll < 55) {
            const glm::vec2 at = anywhere();
            Note("tap " + Pixel(at));
            Tap(at);
        } else if (roll < 65) {
            const glm::vec2 from = anywhere();
            const glm::vec2 to = anywhere();
            const int steps = _rng.Range(1, 3);
            Note("drag " + Pixel(from) + " to " + Pixel(to));
            hands.Drag(from, to, steps);
        } else if (roll < 72) {
            const char* typed = Typed[static_cast<size_t>(_rng.Next(static_cast<int>(Typed.size())))];
            Note(std::string("type \"") + typed + "\"");
            hands.Type(typed);
        } else if (roll < 76) {
            const int key = _rng.Range(1, 11);
            Note("key " + std::to_string(key));
            hands.Key(static_cast<Engine::Key>(key));
        } else if (roll < 84) {
            Note("back");
            hands.Back();
        } else if (roll < 87) {
            Note("cut the connections");
            _proxy.Drop();
        } else if (roll < 90) {
            const int ms = _rng.Range(0, 900);
            Note("delay " + std::to_string(ms) + " ms");
            _proxy.Delay(ms);
        } else if (roll < 94) {
            const int kind = _rng.Next(static_cast<int>(RefuseNext.size()));
            const int code = _rng.Next(static_cast<int>(Codes.size()));
            Note("refuse request kind " + std::to_string(kind) + " with code " +
                 std::to_string(static_cast<int>(Codes[static_cast<size_t>(code)])));
            _bench.Server->Call([&](Server::GameServer& s) {
                RefuseNext[static_cast<size_t>(kind)](s, Codes[static_cast<size_t>(code)]);
            });
        } else if (roll < 96) {
            const bool hold = _rng.Next(2) == 0;
            Note(hold ? "hold replies" : "release replies");
            _bench.Server->Call([hold](Server::GameServer& s) { s.HoldReplies(hold); });
        } else if (roll < 98) {
            const bool refuse = _rng.Next(2) == 0;
            Note(refuse ? "turn connections away" : "let connections in");
            _proxy.Refuse(refuse);
        } else {
            const int seconds = _rng.Range(1, 3);
            Note("wait " + std::to_string(seconds) + " s");
            hands.Wait(seconds);
        }
        hands.Frames(_rng.Range(0, 1));
    }

    // The last acts, oldest first, with their numbers; the last steps of the way back.
    std::string Acts() const { return Joined(_acts); }
    std::string WayTaken() const { return Joined(_way); }

    // A quick tap: down and up within one frame.
    void Tap(glm::vec2 at) {
        _bench.Play->Step({InputEvent{.Kind = InputKind::PointerDown, .Position = at},
                           InputEvent{.Kind = InputKind::PointerUp, .Position = at}});
    }

    // The network heals; then the way a player would take back to the map. True once there.
    bool BackToMap() {
        _proxy.Delay(0);
        _proxy.Refuse(false);
        _bench.Server->Call([](Server::GameServer& s) { s.HoldReplies(false); });
        _way.clear();
        // By the buttons' names, which hold in either language the monkey may have chosen.
        const auto press = [&](const char* name) {
            if (!_bench.Play->Press(name))
                return false;
            Way(name);
            return true;
        };
        // Tries that end with the game waiting on the server are not counted, but for the
        // ceiling of real time: a busy machine gets more of them, a way that never opens not.
        const auto until = std::chrono::steady_clock::now() + _bench.Play->Ceiling;
        int lastBack = -10;
        for (int tries = 0; tries < 80; ++tries) {
            if (_bench.Play->Waiting && _bench.Play->Waiting() && std::chrono::steady_clock::now() < until) {
                --tries;
                --lastBack;
            }
            if (_bench.Game->QuitAsked()) {
                // Two backs on the map quit: the player starts the game again.
                ++Restarts;
                Way("restart the game");
                _bench.Open();
            }
            Hands& hands = *_bench.Play;
            hands.Wait(0.5);
            if (OnMap())
                return true;
            // A name the server turned down (the one offered may be taken): another one, as a
            // player would type, before the card is pressed again.
            const auto* error = hands.Find("Error");
            if (error != nullptr && error->Label && !error->Label->Text.empty() &&
                hands.Find("CreateButton") && hands.Press("Name")) {
                hands.Key(Engine::Key::SelectAll);
                std::string name = "Marzanna";
                for (int letter = 0; letter < 6; ++letter)
                    name += static_cast<char>('a' + _rng.Next(26));
                Way("type " + name);
                hands.Type(name);
            }
            // In a fight the way out is the pause menu's "Leave" or the result's "Next"; its
            // "Retry" would start the fight again and its "Back" would return to it.
            if (_bench.Game->Flow().ShowingCombat()) {
                if (press("Leave") || press("Next"))
                    continue;
            } else if (press("Retry") || press("Marzanna") || press("CreateButton") || press("Back") ||
                       press("Next") || press("Done") || press("TabMap")) {
                continue;
            }
            // Backs 3 s apart: two within 2 s on the map would quit the game.
            if (tries - lastBack >= 6) {
                lastBack = tries;
                Way("back");
                hands.Back();
            }
        }
        return OnMap();
    }

    bool OnMap() {
        auto& game = *_bench.Game;
        return game.Shell().Enabled() && !game.Flow().ShowingCombat() &&
               _bench.Play->Find("Fight") != nullptr;
    }

    int Restarts = 0;

private:
    static constexpr size_t Remembered = 12;

    void Note(std::string act) { Remember(_acts, std::to_string(_count) + " " + std::move(act)); }
    void Way(std::string step) {
        Remember(_way, std::to_string(static_cast<int>(_bench.Clock.Now())) + " s " + std::move(step));
    }
    static void Remember(std::deque<std::string>& list, std::string entry) {
        list.push_back(std::move(entry));
        if (list.size() > Remembered)
            list.pop_front();
    }
    static std::string Joined(const std::deque<std::string>& list) {
        std::string out;
        for (const auto& entry : list)
            out += (out.empty() ? "" : "; ") + entry;
        return out;
    }
    static std::string Pixel(glm::vec2 at) {
        return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
    }

    JourneyBench& _bench;
    FaultProxy& _proxy;
    Core::Rng _rng;
    int _count = 0;
    std::deque<std::string> _acts;
    std::deque<std::string> _way;
};

class MonkeyTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyTest, NeverCrashesAndTheMapCanAlwaysBeReachedAgain) {
    JourneyBench bench("taluma-monkey");
    // The game's clock runs on while the bad network makes it wait.
    bench.Patience = std::chrono::milliseconds(0);
    bench.StartServer();
    FaultProxy proxy(bench.Server->Port());
    bench.ServerUrl = proxy.Url();

    // A hero made by presses, then prepared to have opened the whole first region.
    Hands& first = bench.Open();
    ASSERT_TRUE(first.WaitFor("STWÓRZ POSTAĆ", 10)) << Where(bench) << "\n" << first.Seen();
    ASSERT_TRUE(first.Press("Name"));
    first.Key(Engine::Key::SelectAll);
    first.Type("Marzanna");
    ASSERT_TRUE(first.Press("STWÓRZ POSTAĆ"));
    ASSERT_TRUE(first.WaitFor("Dalej", 10)) << Where(bench) << "\n" << first.Seen();
    const int32_t heroId = bench.Hero().Id;
    bench.Close();
    bench.Prepare(heroId, [](Core::Game::CharacterState& c) {
        c.HighestStage = 20;
        c.Level = 18;
        c.Gold = 200000;
        c.Materials = 500;
    });
    bench.Open();

    Monkey monkey(bench, proxy, GetParam());
    for (int step = 0; step < Steps; step += Burst) {
        for (int i = 0; i < Burst; ++i)
            monkey.Act();
        ASSERT_TRUE(monkey.BackToMap())
            << "seed " << GetParam() << ": no way back to the map after step " << step + Burst << "; "
            << Where(bench) << "\nlast acts: " << monkey.Acts() << "\nway back: " << monkey.WayTaken()
            << "\nshown:\n"
            << bench.Play->Seen();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, Seeds);

} // namespace
} // namespace Taluma::App::Testing
