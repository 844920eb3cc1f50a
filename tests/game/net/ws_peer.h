// Runs a child process for one test (the outside WebSocket peer, or our own server) and
// reads the lines it prints.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace NetTest {

// Starts a program with its standard output on a pipe, which Line reads. The object owns the
// process and the read end, so it cannot be copied; destroying it stops the program.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> all) {
        int out[2];
        if (pipe(out) != 0)
            return;
        // The pointers lead into the strings of all, which must stay unchanged until posix_spawn
        // has returned. The first entry is the program's path, as posix_spawn does not search
        // PATH.
        std::vector<char*> argv;
        argv.reserve(all.size() + 1);
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // The destructor signals only a pid above 0; kill with -1 would reach every process the
        // user may signal.
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its write end, or read would never see the end of the output
        // after the child exits.
        close(out[1]);
        _out = out[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            // Waiting collects the exit status, so no zombie stays behind; it blocks until the
            // child is gone.
            waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0)
            close(_out);
    }

    // The next line the peer prints, or "" after the time-out.
    std::string Line(double seconds = 5) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            // A read may bring part of a line or several. With "one\ntw" in the buffer, "one" is
            // returned and "tw" waits for the next call.
            const size_t nl = _buffer.find('\n');
            if (nl != std::string::npos) {
                std::string line = _buffer.substr(0, nl);
                _buffer.erase(0, nl + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return "";
            pollfd p{_out, POLLIN, 0};
            // A time-out or an interrupted poll goes round again, where the time left is worked
            // out afresh.
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char chunk[256];
            const ssize_t n = read(_out, chunk, sizeof chunk);
            // The end of the output or a read error also gives "", without waiting for the
            // time-out; an unfinished last line is not returned.
            if (n <= 0)
                return "";
            _buffer.append(chunk, static_cast<size_t>(n));
        }
    }

private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
};

// The outside WebSocket peer; it prints "PORT <n>" once listening.
class WsPeer : public ChildProcess {
public:
    explicit WsPeer(std::vector<std::string> args) : ChildProcess(With(std::move(args))) {
        // Port stays 0 if no "PORT " line comes first within ten seconds.
        const std::string first = Line(10);
        if (first.starts_with("PORT "))
            Port = std::stoi(first.substr(5));
    }

    int Port = 0;

private:
    // Static, because it builds the command before the base class exists: interpreter, script,
    // then the test's own arguments.
    static std::vector<std::string> With(std::vector<std::string> args) {
        std::vector<std::string> all{TALUMA_PYTHON, TALUMA_WS_PEER};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
};

} // namespace NetTest
