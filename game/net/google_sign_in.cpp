// The sign-in bridge's state. The platform's threads only ever post the tagged outcome; the
// main thread owns the caller's callback and clears both when it delivers.
#include "game/net/google_sign_in.h"

#include <mutex>

#include "core/text/loc.h"
#include "engine/platform/log.h"

namespace Taluma::Game::Net::GoogleSignIn {

using Core::Texts::Loc::T;

namespace {

#ifdef TALUMA_DEVELOPMENT
// Without the development define, Preview does nothing.
constexpr bool Development = true;
#else
constexpr bool Development = false;
#endif

// One request at a time passes through here: Request fills Waiting, a callback posts Result, and
// Update hands it over. The lock guards Result alone, so the other fields must stay on the main
// thread.
struct Bridge {
    std::string ClientId;
    bool Preview = false;
    // Main thread only.
    Done Waiting;
    bool Runner = false;
    std::shared_ptr<ICredentialProvider> Provider;

    // Outcome from any thread: "t:" + token, "e:" + text, or "c:".
    std::mutex Lock;
    std::optional<std::string> Result;

    // There is one slot: a second outcome posted before Update replaces the first.
    void Post(std::string result) {
        std::lock_guard lock(Lock);
        Result = std::move(result);
    }
    std::optional<std::string> Take() {
        std::lock_guard lock(Lock);
        auto r = std::move(Result);
        // Moving from an optional leaves it holding an emptied string, so without the reset
        // HasResult would go on returning true.
        Result.reset();
        return r;
    }
    bool HasResult() {
        std::lock_guard lock(Lock);
        return Result.has_value();
    }
};

Bridge& State() {
    static Bridge bridge;
    return bridge;
}

// What the platform calls back on its own thread.
class Callback final : public ICredentialCallback {
public:
    void OnResult(std::string_view token) override {
        // A credential without a token is reported as a failure, so a token outcome is never
        // empty.
        if (token.empty())
            State().Post(NoToken());
        else
            State().Post("t:" + std::string(token));
    }
    void OnUnreadable(std::string_view why) override {
        Engine::Log::Warn("[google] " + std::string(why));
        State().Post(NoToken());
    }
    void OnError(std::string_view errorClass, std::string_view description) override {
        Engine::Log::Info("[google] " + std::string(description));
        // Matches part of the class name. A cancellation carries no text, so the caller can tell
        // it from a failure.
        if (errorClass.find("Cancellation") != std::string_view::npos)
            State().Post("c:");
        else if (errorClass.find("NoCredential") != std::string_view::npos)
            State().Post("e:" +
                         T("Na telefonie nie ma konta Google. Dodaj je w ustawieniach telefonu.").str());
        else
            State().Post("e:" + T("Logowanie przez Google się nie udało. Spróbuj ponownie.").str());
    }
};

} // namespace

const std::string& ClientId() {
    return State().ClientId;
}
bool Available() {
    return !State().ClientId.empty();
}
// True from an accepted Request until Update delivers its outcome or Reset drops it.
bool Busy() {
    return static_cast<bool>(State().Waiting);
}
bool Supported() {
    return true;
}

void FromServer(const Core::Text& clientId) {
    // While the preview is on, the server's id does not overwrite the preview one.
    if (!State().Preview)
        State().ClientId = clientId.str();
}

void Preview(bool on) {
    if (!Development)
        return;
    State().Preview = on;
    State().ClientId = on ? "preview" : "";
}

std::string NoToken() {
    return "e:" + T("Google nie dało tokenu logowania.").str();
}

void Request(Done done) {
    Bridge& bridge = State();
    if (!Available()) {
        if (done)
            done(std::nullopt, T("Logowanie przez Google nie działa w tej wersji gry.").str());
        return;
    }
    // A request made while another is pending is dropped, and its callback is not called.
    if (bridge.Waiting)
        return;
    // Waiting doubles as the busy flag, so an empty callback is replaced by one that does nothing.
    bridge.Waiting = done ? std::move(done) : Done([](const auto&, const auto&) {});
    // Discards an outcome left from before, which Update would otherwise deliver as the answer to
    // this request.
    bridge.Take();
    bridge.Runner = true;
    try {
        if (!bridge.Provider)
            bridge.Provider = std::make_shared<DesktopCredentials>();
        bridge.Provider->Begin(bridge.ClientId, std::make_shared<Callback>());
    } catch (const std::exception& e) {
        Engine::Log::Warn("[google] " + std::string(e.what()));
        // A failed start is posted like any other outcome, so the caller hears of it from Update
        // and not inside this call.
        bridge.Post("e:" + T("Logowanie przez Google nie działa na tym telefonie.").str());
    }
}

void Update() {
    Bridge& bridge = State();
    if (!bridge.Runner || !bridge.Waiting || !bridge.HasResult())
        return;
    // Taking happens here on the main thread, so the outcome just seen cannot vanish in between.
    const std::string result = *bridge.Take();
    // The bridge is free again before the callback runs.
    Done done = std::move(bridge.Waiting);
    // A moved-from std::function may still hold something; clearing it lets the callback start a
    // new Request at once.
    bridge.Waiting = nullptr;
    // "t:abc" delivers the token "abc", "e:" delivers an error text, and a cancellation delivers
    // neither.
    if (result.starts_with("t:"))
        done(result.substr(2), std::nullopt);
    else if (result.starts_with("e:"))
        done(std::nullopt, result.substr(2));
    else
        done(std::nullopt, std::nullopt);
}

void SetProvider(std::shared_ptr<ICredentialProvider> provider) {
    State().Provider = std::move(provider);
}

// A pending callback is dropped without being called. An outcome that arrives afterwards waits in
// the slot until the next Request discards it.
void Reset() {
    Bridge& bridge = State();
    bridge.ClientId.clear();
    bridge.Preview = false;
    bridge.Waiting = nullptr;
    bridge.Runner = false;
    bridge.Provider.reset();
    bridge.Take();
}

} // namespace Taluma::Game::Net::GoogleSignIn
