// The game's real socket, with a way for the test to wait for the server's answer. The game's
// clock is moved by hand while the server answers in real time: on a busy machine an answer
// could take more game seconds than a test allows, so while the game waits for one the test
// waits too, and the game sees the answer on the next frame however slow the machine is.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/net/connection.h"
#include "game/net/remote_connection.h"

namespace Taluma::App::Testing {

class PatientLink {
public:
    using Messages = std::vector<std::unique_ptr<Core::Net::NetMessage>>;

    // Connections that the game makes through this factory answer to Await.
    Game::Net::ConnectionFactory Factory() {
        return [this](const std::string& url) -> std::unique_ptr<Game::Net::IConnection> {
            auto line = std::make_shared<Line>(std::make_unique<Game::Net::RemoteConnection>(url));
            _latest = line;
            return std::make_unique<Connection>(line);
        };
    }

    // Waits, at most `most` of real time, until the game's newest connection has something to
    // read, has opened or has closed. After a wait in vain the game's clock runs on again, a
    // moment a frame, until something comes: a server that holds its replies back does not
    // stall every frame.
    void Await(std::chrono::milliseconds most) {
        const auto line = _latest.lock();
        if (!line)
            return;
        if (line->GaveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return;
        }
        const auto until = std::chrono::steady_clock::now() + most;
        while (!line->Ready()) {
            if (std::chrono::steady_clock::now() >= until) {
                line->GaveUp = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

private:
    // One connection and what was read of it ahead of the game.
    struct Line {
        explicit Line(std::unique_ptr<Game::Net::IConnection> inner) : Inner(std::move(inner)) {}
        bool Ready() {
            for (auto& m : Inner->Poll())
                Early.push_back(std::move(m));
            const auto now = Inner->Status();
            const bool moved = now != Seen;
            Seen = now;
            return !Early.empty() || moved || now == Game::Net::ConnectionState::Closed;
        }
        std::unique_ptr<Game::Net::IConnection> Inner;
        Messages Early;
        Game::Net::ConnectionState Seen = Game::Net::ConnectionState::Connecting;
        bool GaveUp = false;
    };

    class Connection final : public Game::Net::IConnection {
    public:
        explicit Connection(std::shared_ptr<Line> line) : _line(std::move(line)) {}
        const std::string& Url() const override { return _line->Inner->Url(); }
        Game::Net::ConnectionState Status() const override { return _line->Inner->Status(); }
        std::optional<std::string> Error() const override { return _line->Inner->Error(); }
        void Send(const Core::Net::NetMessage& message) override { _line->Inner->Send(message); }
        Messages Poll() override {
            Messages out = std::move(_line->Early);
            _line->Early.clear();
            for (auto& m : _line->Inner->Poll())
                out.push_back(std::move(m));
            if (!out.empty())
                _line->GaveUp = false;
            return out;
        }
        void Close() override { _line->Inner->Close(); }

    private:
        std::shared_ptr<Line> _line;
    };

    std::weak_ptr<Line> _latest;
};

} // namespace Taluma::App::Testing
