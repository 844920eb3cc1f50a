// taluma-load: a crowd of clients against a game server started for the run, over loopback.
// Accounts are made beforehand in a fresh data folder; the clients resume by token and fight
// stage 1 over and over, pinging once a second, while new players may register at once. It
// reports sign-ins, request latency, how late fight batches come and the server's memory and
// CPU, then stops the server. Bounded by its client count and its seconds.
#include <algorithm>
#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "server/game_server.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ws = beast::websocket;
using tcp = asio::ip::tcp;
using namespace Taluma::Core::Net;
using Steady = std::chrono::steady_clock;

// Run writes accounts into a temporary folder, starts the server binary as a child process over it
// and drives Bot clients from a few threads. A Bot is a chain of asynchronous steps: connect,
// handshake, hello, sign in, enter the world, then fights and pings until it is stopped. Each
// thread runs one io_context whose bots share a Tally, so nothing is locked; the tallies are
// summed once the threads are joined. The order matters: accounts before the server, threads
// joined before the server stops, and the folder removed last.
double MsSince(Steady::time_point t) {
    return std::chrono::duration<double, std::milli>(Steady::now() - t).count();
}

// One prepared player: a token to resume with and a character to play.
struct Account {
    std::string Token;
    // Zero means none: Prepare refuses such an account, and a Bot with it signs in but neither
    // enters the world nor pings.
    int32_t Character = 0;
};

// Registers the accounts on the server core over the folder, with weak hashing, before the
// server under test opens it.
std::vector<Account> Prepare(const std::filesystem::path& folder, int count) {
    using namespace Taluma::Server;
    Options o;
    o.FastHashing = true;
    // Local to Prepare, so this server is gone before the one under test opens the folder.
    GameServer server(Storage::Open(folder), SystemNowMs, o);
    std::vector<Account> accounts;
    int32_t next = 0;
    // Hands one message in and returns the decoded replies at once, with no socket between. Only
    // requests get a number; the hello has none. The whole outgoing queue is taken, which works
    // because one connection is open at a time.
    auto ask = [&](ConnId id, auto m) {
        if constexpr (std::is_base_of_v<Request, decltype(m)>)
            m.RequestId = ++next;
        server.Receive(id, Wire::Encode(m));
        std::vector<std::unique_ptr<NetMessage>> out;
        for (auto& x : server.TakeOutgoing())
            if (!x.Close)
                out.push_back(Wire::Decode(x.Bytes));
        return out;
    };
    for (int i = 0; i < count; ++i) {
        const ConnId id = server.Connect();
        HelloMsg h;
        h.Fingerprint = Wire::Fingerprint();
        ask(id, h);
        RegisterMsg r;
        r.User = "crowd_" + std::to_string(i);
        r.Password = "password-crowd";
        Account a;
        for (auto& m : ask(id, r))
            if (auto* ok = dynamic_cast<AuthOkMsg*>(m.get()))
                a.Token = ok->Token.str();
        CreateCharacterMsg c;
        std::string name = "Tropiciel";
        // Writes i in base 26 as letters, lowest digit first, so names hold no digits: 0 adds
        // nothing, 1 adds b, 26 adds ab. The last letter added is never a, so no two numbers give
        // the same name.
        for (int k = i; k > 0; k /= 26)
            name += static_cast<char>('a' + k % 26);
        c.Name = name;
        for (auto& m : ask(id, c))
            if (auto* made = dynamic_cast<CharacterCreatedMsg*>(m.get()))
                a.Character = made->Character.Id;
        server.Disconnect(id);
        // A missing token or character ends the run here, before the server under test is started.
        if (a.Token.empty() || a.Character == 0)
            throw std::runtime_error("could not prepare account " + std::to_string(i));
        accounts.push_back(a);
    }
    return accounts;
}

// What one thread's clients saw.
struct Tally {
    std::vector<double> SignIns;  // ms from connecting to being signed in
    std::vector<double> Requests; // ms from a request to its reply
    std::vector<double> Late;     // ms each fight batch came after its time
    int Failed = 0;               // not signed in within the client's silence limit
    int Errors = 0;               // refusals other than expected ones
    int Fights = 0;
};

// One client: signs in (by token, or registering), plays its character, fights stage 1 again
// and again and pings once a second.
class Bot : public std::enable_shared_from_this<Bot> {
public:
    // An account with a token resumes; an empty one makes the bot register newUser. The socket and
    // the timer share one io_context, so all handlers run on its single thread.
    Bot(asio::io_context& io, tcp::endpoint at, Tally& tally, Account account, std::string newUser)
        : _ws(io), _ping(io), _at(at), _tally(tally), _account(std::move(account)),
          _user(std::move(newUser)) {}

    // The bot must already be owned by a shared_ptr. Each handler holds self, which keeps the bot
    // alive while an operation is pending. The clock starts before the connect, so the sign-in
    // time includes the connection and the handshake.
    void Start() {
        _began = Steady::now();
        auto self = shared_from_this();
        beast::get_lowest_layer(_ws).async_connect(_at, [self](beast::error_code ec) {
            if (ec)
                return self->Fail();
            self->_ws.async_handshake("127.0.0.1", "/ws", [self](beast::error_code e) {
                if (e)
                    return self->Fail();
                // A websocket stream sends text unless told otherwise, and encoded messages are
                // raw bytes.
                self->_ws.binary(true);
                HelloMsg h;
                h.Fingerprint = Wire::Fingerprint();
                self->Send(h);
                self->Read();
            });
        });
    }
    // Must run on the bot's own thread. The flag is set first, so that handlers woken by the
    // cancel and the close neither count a failure nor start new work. The socket is closed
    // without a websocket goodbye.
    void Stop() {
        _stopped = true;
        beast::error_code ignored;
        _ping.cancel();
        beast::get_lowest_layer(_ws).socket().close(ignored);
    }
    // Counted at the end: a client still not signed in has failed.
    bool SignedIn() const { return _signedIn; }

private:
    // Counts a client once at most, and only if it had not signed in; a connection lost later or
    // closed by Stop does not count.
    void Fail() {
        if (!_stopped && !_signedIn && !_failed) {
            _failed = true;
            ++_tally.Failed;
        }
    }
    // Remembers only the latest request: asking again before the reply replaces the number and the
    // start time, and the earlier reply is then not timed.
    template <class M>
    void Ask(M m) {
        m.RequestId = ++_nextId;
        _asked = Steady::now();
        _waiting = m.RequestId;
        Send(m);
    }
    // The stream allows one write at a time. The message being written stays at the front of the
    // queue, so a size of 1 after the push means that none is under way; otherwise the handler in
    // Write sends this one in its turn.
    void Send(const NetMessage& m) {
        _writes.push_back(Wire::Encode(m));
        if (_writes.size() == 1)
            Write();
    }
    void Write() {
        auto self = shared_from_this();
        // The buffer only points at the front message, so that is popped in the handler and not
        // before. After a failed write it stays, and Send starts no further writes.
        _ws.async_write(asio::buffer(_writes.front()), [self](beast::error_code ec, size_t) {
            if (ec)
                return;
            self->_writes.pop_front();
            if (!self->_writes.empty())
                self->Write();
        });
    }
    // The next read starts only after the message is handled, so there is one read at a time and
    // messages are handled in order.
    void Read() {
        auto self = shared_from_this();
        _ws.async_read(_buffer, [self](beast::error_code ec, size_t) {
            if (ec)
                return self->Fail();
            const auto d = self->_buffer.cdata();
            auto m = Wire::Decode(std::span(static_cast<const uint8_t*>(d.data()), d.size()));
            // Only after decoding, since d points into this buffer. It must be emptied, because
            // the next read appends to what is left.
            self->_buffer.consume(self->_buffer.size());
            if (m)
                self->On(*m);
            if (!self->_stopped)
                self->Read();
        });
    }
    void On(const NetMessage& m) {
        // Numbers start at 1, so 0 means that nothing is awaited. This comes before the branches
        // below, as they may ask again and set a new number.
        if (const auto* r = dynamic_cast<const Reply*>(&m); r && r->RequestId == _waiting && _waiting != 0) {
            _tally.Requests.push_back(MsSince(_asked));
            _waiting = 0;
        }
        if (dynamic_cast<const WelcomeMsg*>(&m)) {
            if (!_account.Token.empty()) {
                ResumeMsg r;
                r.Token = _account.Token;
                Ask(r);
            } else {
                RegisterMsg r;
                r.User = _user;
                r.Password = "password-" + _user;
                Ask(r);
            }
        } else if (dynamic_cast<const AuthOkMsg*>(&m)) {
            _signedIn = true;
            _tally.SignIns.push_back(MsSince(_began));
            // Bots that registered have no character and stop here, so they measure the sign-in
            // alone.
            if (_account.Character != 0) {
                EnterWorldMsg e;
                e.CharacterId = _account.Character;
                Ask(e);
                Pings();
            }
        } else if (const auto* c = dynamic_cast<const CharacterMsg*>(&m); c && c->RequestId != 0) {
            // Only a CharacterMsg that answers a request starts a fight; one that carries 0 is
            // passed over.
            Fight();
        } else if (dynamic_cast<const CombatStartMsg*>(&m)) {
            _fightStart = Steady::now();
            _batches = 0;
            ++_tally.Fights;
        } else if (dynamic_cast<const CombatEventsMsg*>(&m)) {
            ++_batches;
            // Batch n is due 100 * n ms after the fight's start message arrived. The third one
            // coming at 345 ms is 45 ms late; an early one counts as 0.
            _tally.Late.push_back(std::max(0.0, MsSince(_fightStart) - 100.0 * _batches));
        } else if (dynamic_cast<const CombatEndMsg*>(&m)) {
            Fight();
        } else if (dynamic_cast<const ErrorMsg*>(&m) || dynamic_cast<const KickedMsg*>(&m)) {
            ++_tally.Errors;
        }
    }
    void Fight() {
        if (_stopped)
            return;
        StartStageMsg s;
        s.Stage = 1;
        Ask(s);
    }
    // Rearms itself from its own handler until stopped. The second is counted from that moment, so
    // a slow thread spaces pings out and does not bunch them.
    void Pings() {
        auto self = shared_from_this();
        _ping.expires_after(std::chrono::milliseconds(1000));
        _ping.async_wait([self](beast::error_code ec) {
            if (ec || self->_stopped)
                return;
            // A ping skipped here is not made up; the timer goes on regardless.
            if (self->_waiting == 0) // one request at a time, as the game asks
                self->Ask(PingMsg());
            self->Pings();
        });
    }

    ws::stream<beast::tcp_stream> _ws;
    asio::steady_timer _ping;
    tcp::endpoint _at;
    // Shared with the other bots of the same thread. Run sizes the vectors of tallies beforehand
    // and does not resize them, so the reference stays valid.
    Tally& _tally;
    Account _account;
    std::string _user;
    beast::flat_buffer _buffer;
    std::deque<std::vector<uint8_t>> _writes;
    Steady::time_point _began, _asked, _fightStart;
    int32_t _nextId = 0;
    int32_t _waiting = 0;
    int _batches = 0;
    bool _signedIn = false;
    bool _failed = false;
    bool _stopped = false;
};

// The server under test, started on a free port over the folder; its output is drained.
struct ServerProcess {
    pid_t Pid = -1;
    uint16_t Port = 0;
    std::thread Drain;

    // Returns once the server has printed its first line, from which the port is read; whatever
    // else that line says makes it throw.
    ServerProcess(const std::string& binary, const std::filesystem::path& folder) {
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("no pipe");
        Pid = fork();
        if (Pid < 0) {
            close(out[0]);
            close(out[1]);
            throw std::runtime_error("cannot start the server");
        }
        if (Pid == 0) {
            dup2(out[1], 1);
            dup2(out[1], 2);
            // Port 0 lets the system choose a free one, so runs do not collide.
            execl(binary.c_str(), binary.c_str(), "--listen", "127.0.0.1:0", "--data-dir", folder.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl failed. _exit leaves the handlers and output buffers copied
            // from the parent alone; the parent then reads an empty line and throws.
            _exit(127);
        }
        // While the parent held its own write end, reading would not see the end of the pipe after
        // the child's exit, and the drain thread would not finish.
        close(out[1]);
        std::string line;
        char ch = 0;
        while (read(out[0], &ch, 1) == 1 && ch != '\n')
            line += ch;
        const auto colon = line.rfind(':');
        if (line.rfind("listening on", 0) != 0 || colon == std::string::npos) {
            // No destructor runs for a constructor that throws: the child is stopped here.
            kill(Pid, SIGTERM);
            waitpid(Pid, nullptr, 0);
            close(out[0]);
            throw std::runtime_error("the server did not start: " + line);
        }
        Port = static_cast<uint16_t>(std::stoi(line.substr(colon + 1)));
        // A full pipe would block the server at its next print, so the output is read and dropped.
        // The thread ends when the child's end closes, and it owns the descriptor.
        Drain = std::thread([fd = out[0]] {
            char chunk[4096];
            while (read(fd, chunk, sizeof chunk) > 0) {
            }
            close(fd);
        });
    }
    ~ServerProcess() {
        // The drain thread ends only once the child is gone, so the join comes last.
        kill(Pid, SIGTERM);
        waitpid(Pid, nullptr, 0);
        Drain.join();
    }
    // VmRSS and VmHWM in MB.
    std::pair<double, double> Memory() const {
        std::ifstream f("/proc/" + std::to_string(Pid) + "/status");
        std::string key;
        double rss = 0, peak = 0;
        // Walks the file word by word; a number is read only after one of the two labels. 204800
        // kB gives 200 MB, and a missing label leaves 0.
        while (f >> key) {
            double kb = 0;
            if (key == "VmRSS:" && f >> kb)
                rss = kb / 1024;
            else if (key == "VmHWM:" && f >> kb)
                peak = kb / 1024;
        }
        return {rss, peak};
    }
    // User and system CPU so far, in seconds.
    double Cpu() const {
        std::ifstream f("/proc/" + std::to_string(Pid) + "/stat");
        std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The second field is the program's name in parentheses, which may itself hold spaces or
        // parentheses. Reading therefore starts after the last closing one, at field 3; fields 14
        // and 15 are user and system time in clock ticks.
        std::istringstream rest(all.substr(all.rfind(')') + 2));
        std::string field;
        double utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14)
                utime = std::stod(field);
            if (i == 15)
                stime = std::stod(field);
        }
        return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
};

// Takes a copy because it sorts. The value is the one at index p * size, held to the last: of 200
// values, p 0.99 picks index 198. No values give 0.
double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void Report(const char* what, const std::vector<double>& v) {
    std::printf("  %-10s %8zu   p50 %7.1f ms   p99 %7.1f ms   max %7.1f ms\n", what, v.size(),
                Percentile(v, 0.5), Percentile(v, 0.99),
                v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()));
}

struct Args {
    std::string Server;
    int Clients = 1000;
    int Registrations = 0;
    double Seconds = 30;
    double RegisterAfter = 3;
    double Ramp = 0; // seconds over which the clients' starts are spread
    int Threads = 2;
};

int Run(const Args& args) {
    // Every client is a descriptor here and one in the server, which inherits the limit.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t want = static_cast<rlim_t>(args.Clients + args.Registrations) * 2 + 256;
    // Never lowers the limit and never passes the hard one. 1000 clients without registrations
    // want 2256. It is set before the server starts, so that the child gets it too.
    files.rlim_cur = std::min(files.rlim_max, std::max(files.rlim_cur, want));
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < want)
        std::fprintf(stderr, "taluma-load: only %llu descriptors; fewer clients will sign in\n",
                     static_cast<unsigned long long>(files.rlim_cur));

    const auto folder = std::filesystem::temp_directory_path() / ("taluma-load-" + std::to_string(getpid()));
    // An earlier process with the same id may have left a folder behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto accounts = Prepare(folder, args.Clients);

    // Declared outside the block, whose end stops the server; the report is printed after that.
    double cpuStart = 0, cpuEnd = 0, seconds = 0;
    std::pair<double, double> memory;
    std::vector<Tally> tallies(static_cast<size_t>(args.Threads));
    // Kept apart from the crowd's tallies, so that registering does not blur the resume times.
    std::vector<Tally> joins(static_cast<size_t>(args.Threads));
    int signedIn = 0, registered = 0;
    {
        ServerProcess server(args.Server, folder);
        const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), server.Port);
        const auto idle = server.Memory();
        cpuStart = server.Cpu();
        // Declared before the bots and timers that run on them, and so destroyed after them.
        std::vector<std::unique_ptr<asio::io_context>> ios;
        std::vector<std::shared_ptr<Bot>> bots, joiners;
        for (int t = 0; t < args.Threads; ++t)
            ios.push_back(std::make_unique<asio::io_context>(1));
        for (int i = 0; i < args.Clients; ++i) {
            // Bot i belongs to context i % Threads. The start timers and the stopping loops below
            // count on the same rule to stay on the bot's own thread.
            const size_t t = static_cast<size_t>(i % args.Threads);
            bots.push_back(
                std::make_shared<Bot>(*ios[t], at, tallies[t], accounts[static_cast<size_t>(i)], ""));
        }
        const auto began = Steady::now();
        // Each thread starts its clients at their moments of the ramp.
        std::vector<std::unique_ptr<asio::steady_timer>> starts;
        for (size_t i = 0; i < bots.size(); ++i) {
            auto& io = *ios[i % ios.size()];
            starts.push_back(std::make_unique<asio::steady_timer>(io));
            // Spread evenly: with 1000 clients and a ramp of 10 s, client 250 starts at 2.5 s. A
            // ramp of 0 makes all of them due at once.
            starts.back()->expires_at(
                began + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(
                            args.Ramp * static_cast<double>(i) / static_cast<double>(bots.size()))));
            starts.back()->async_wait([b = bots[i]](beast::error_code ec) {
                if (!ec)
                    b->Start();
            });
        }
        std::vector<std::thread> threads;
        for (auto& io : ios)
            threads.emplace_back([&io] {
                // Keeps run from returning while a thread has nothing to do, such as one still
                // waiting for registrations to be posted.
                auto work = asio::make_work_guard(*io);
                io->run();
            });
        if (args.Registrations > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(args.RegisterAfter));
            for (int i = 0; i < args.Registrations; ++i) {
                const size_t t = static_cast<size_t>(i % args.Threads);
                joiners.push_back(
                    std::make_shared<Bot>(*ios[t], at, joins[t], Account{}, "joiner_" + std::to_string(i)));
                // Posted, not called, since a bot may only be touched on its context's thread.
                asio::post(*ios[t], [b = joiners.back()] { b->Start(); });
            }
        }
        // Counted from the same moment as the ramp; if the registrations already took longer, this
        // returns at once.
        std::this_thread::sleep_until(began + std::chrono::duration<double>(args.Seconds));
        // Measured while the clients are still connected.
        memory = server.Memory();
        cpuEnd = server.Cpu();
        seconds = MsSince(began) / 1000;
        // Each thread stops its own bots. The index is captured by value because the loop moves
        // on; the rest may be captured by reference, as the threads are joined inside this block.
        for (size_t t = 0; t < ios.size(); ++t)
            asio::post(*ios[t], [&, t] {
                for (size_t i = t; i < bots.size(); i += ios.size())
                    bots[i]->Stop();
                for (size_t i = t; i < joiners.size(); i += ios.size())
                    joiners[i]->Stop();
                // Ends run in spite of the work guard and of handlers still pending.
                ios[t]->stop();
            });
        // From here on the tallies and sign-in flags can be read without a lock.
        for (auto& th : threads)
            th.join();
        for (auto& b : bots)
            signedIn += b->SignedIn();
        for (auto& b : joiners)
            registered += b->SignedIn();
        std::printf("server %s\n  idle rss %.1f MB\n", args.Server.c_str(), idle.first);
    }
    std::filesystem::remove_all(folder);

    Tally all, joined;
    for (const auto& pair : {std::pair{&tallies, &all}, std::pair{&joins, &joined}})
        for (auto& t : *pair.first) {
            pair.second->SignIns.insert(pair.second->SignIns.end(), t.SignIns.begin(), t.SignIns.end());
            pair.second->Requests.insert(pair.second->Requests.end(), t.Requests.begin(), t.Requests.end());
            pair.second->Late.insert(pair.second->Late.end(), t.Late.begin(), t.Late.end());
            pair.second->Failed += t.Failed;
            pair.second->Errors += t.Errors;
            pair.second->Fights += t.Fights;
        }
    std::printf(
        "  %d clients started over %.1f s, fighting until %.1f s: %d signed in, %d fights, %d refusals\n",
        args.Clients, args.Ramp, seconds, signedIn, all.Fights, all.Errors);
    Report("sign-in", all.SignIns);
    Report("requests", all.Requests);
    Report("batch late", all.Late);
    if (args.Registrations > 0) {
        std::printf("  %d registrations at once after %.1f s: %d signed in\n", args.Registrations,
                    args.RegisterAfter, registered);
        Report("register", joined.SignIns);
    }
    // The share is CPU time over elapsed time: 45 s of CPU in a 30 s run prints 150%, one and a
    // half cores.
    std::printf("  server rss %.1f MB, peak %.1f MB; cpu %.2f s (%.0f%% of a core)\n", memory.first,
                memory.second, cpuEnd - cpuStart, 100 * (cpuEnd - cpuStart) / seconds);
    // Success means that every client and every registration signed in; refusals and late batches
    // do not change the exit code.
    return signedIn == args.Clients && registered == args.Registrations ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Args args;
    // Options come as pairs of key and value. Numbers out of range are pulled to the nearest bound
    // and not refused: 50000 clients become 20000.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--server")
            args.Server = value;
        else if (key == "--clients")
            args.Clients = std::clamp(std::stoi(value), 0, 20000);
        else if (key == "--registrations")
            args.Registrations = std::clamp(std::stoi(value), 0, 1000);
        else if (key == "--seconds")
            args.Seconds = std::clamp(std::stod(value), 1.0, 600.0);
        else if (key == "--register-after")
            args.RegisterAfter = std::clamp(std::stod(value), 0.0, 60.0);
        else if (key == "--ramp")
            args.Ramp = std::clamp(std::stod(value), 0.0, 60.0);
        else if (key == "--threads")
            args.Threads = std::clamp(std::stoi(value), 1, 16);
        else {
            std::fprintf(stderr, "taluma-load: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (args.Server.empty()) {
        std::fprintf(stderr,
                     "usage: taluma-load --server PATH [--clients 1000] [--registrations 0] [--seconds 30]\n"
                     "                   [--ramp 0] [--register-after 3] [--threads 2]\n");
        return 2;
    }
    // A failed account or a server that did not start ends here with 1; wrong usage gives 2.
    try {
        return Run(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "taluma-load: %s\n", e.what());
        return 1;
    }
}
