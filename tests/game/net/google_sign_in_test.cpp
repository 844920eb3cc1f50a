// The sign-in bridge: immediate answers, outcomes posted from another thread, one at a time.
#include <gtest/gtest.h>
#include <thread>

#include "engine/platform/log.h"
#include "game/net/google_sign_in.h"

using namespace Taluma::Game::Net;

namespace {

// A credential manager that answers on its own thread as the test tells it.
class ScriptedProvider final : public ICredentialProvider {
public:
    // Run on a separate thread inside Begin. Left empty, the request stays unanswered until the
    // test uses Held.
    std::function<void(ICredentialCallback&)> Answer;
    int Begun = 0;
    std::string ClientId;
    // The callback of the latest request, kept so that a test can answer late, or again after the
    // request has ended.
    std::shared_ptr<ICredentialCallback> Held;

    void Begin(const std::string& clientId, std::shared_ptr<ICredentialCallback> callback) override {
        ++Begun;
        ClientId = clientId;
        Held = callback;
        // The join makes the test repeatable: the answer comes from a foreign thread, yet it has
        // been posted by the time Begin returns, so a single Update is enough to deliver it.
        if (Answer)
            std::thread([answer = Answer, callback] { answer(*callback); }).join();
    }
};

// Records what a request reported. Both fields empty after one call means that the sign-in was
// cancelled.
struct Outcome {
    int Calls = 0;
    std::optional<std::string> Token;
    std::optional<std::string> Error;
    GoogleSignIn::Done Done() {
        // The callback writes through this, so the object must stay alive and in place until the
        // request is over.
        return [this](const std::optional<std::string>& token, const std::optional<std::string>& error) {
            ++Calls;
            Token = token;
            Error = error;
        };
    }
};

class GoogleSignInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridge's state is static, so a provider, client id or waiting request would
        // otherwise leak from one test into the next.
        GoogleSignIn::Reset();
        Taluma::Engine::Log::SetListener([this](Taluma::Engine::Log::Level level, std::string_view m) {
            logged.push_back((level == Taluma::Engine::Log::Level::Info ? "info " : "warn ") +
                             std::string(m));
        });
    }
    void TearDown() override {
        // The listener writes to this fixture's list and must be removed before the fixture is
        // destroyed.
        Taluma::Engine::Log::SetListener(nullptr);
        GoogleSignIn::Reset();
    }
    std::vector<std::string> logged;
};

} // namespace

TEST_F(GoogleSignInTest, WithoutAClientIdItAnswersAtOnce) {
    EXPECT_FALSE(GoogleSignIn::Available());
    EXPECT_TRUE(GoogleSignIn::Supported());
    Outcome out;
    GoogleSignIn::Request(out.Done());
    // With no client id there is nothing to start, so the answer comes inside Request itself,
    // without an Update.
    EXPECT_EQ(out.Calls, 1);
    EXPECT_EQ(out.Error, "Logowanie przez Google nie działa w tej wersji gry.");
    EXPECT_FALSE(out.Token);
    // A null text from the server counts as an empty client id.
    GoogleSignIn::FromServer(Taluma::Core::Text::Null());
    EXPECT_EQ(GoogleSignIn::ClientId(), "");
}

TEST_F(GoogleSignInTest, TheDesktopCannotStart) {
    GoogleSignIn::FromServer("client-1");
    Outcome out;
    // No provider is set here, so the platform's default one is used and reports that it cannot
    // start.
    GoogleSignIn::Request(out.Done());
    EXPECT_EQ(out.Calls, 0); // delivered by the runner on the main thread
    EXPECT_TRUE(GoogleSignIn::Busy());
    GoogleSignIn::Update();
    EXPECT_EQ(out.Calls, 1);
    EXPECT_EQ(out.Error, "Logowanie przez Google nie działa na tym telefonie.");
    EXPECT_FALSE(GoogleSignIn::Busy());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "warn [google] no credential manager on this platform");
}

TEST_F(GoogleSignInTest, OutcomesFromThePlatform) {
    auto provider = std::make_shared<ScriptedProvider>();
    GoogleSignIn::SetProvider(provider);
    GoogleSignIn::FromServer("client-2");
    struct Case {
        std::function<void(ICredentialCallback&)> Answer;
        std::optional<std::string> Token, Error;
    };
    // Covers each way an answer can end. An empty token and unreadable data give the same text, a
    // cancelled choice gives neither token nor error, so the screen has nothing to complain about,
    // and an unlisted error type falls back to the general text.
    const Case cases[] = {
        {[](ICredentialCallback& c) { c.OnResult("id-token"); }, "id-token", std::nullopt},
        {[](ICredentialCallback& c) { c.OnResult(""); }, std::nullopt, "Google nie dało tokenu logowania."},
        {[](ICredentialCallback& c) { c.OnUnreadable("bad data"); }, std::nullopt,
         "Google nie dało tokenu logowania."},
        {[](ICredentialCallback& c) {
             c.OnError("androidx.credentials.exceptions.GetCredentialCancellationException", "x");
         },
         std::nullopt, std::nullopt},
        {[](ICredentialCallback& c) {
             c.OnError("androidx.credentials.exceptions.NoCredentialException", "y");
         },
         std::nullopt, "Na telefonie nie ma konta Google. Dodaj je w ustawieniach telefonu."},
        {[](ICredentialCallback& c) { c.OnError("", "z"); }, std::nullopt,
         "Logowanie przez Google się nie udało. Spróbuj ponownie."},
    };
    for (const auto& test : cases) {
        provider->Answer = test.Answer;
        Outcome out;
        GoogleSignIn::Request(out.Done());
        // Delivers the outcome and also frees the bridge; without it the next case's request would
        // be ignored.
        GoogleSignIn::Update();
        EXPECT_EQ(out.Calls, 1);
        EXPECT_EQ(out.Token, test.Token);
        EXPECT_EQ(out.Error, test.Error);
    }
    EXPECT_EQ(provider->ClientId, "client-2");
    // Six cases leave four lines: OnResult logs nothing, even for an empty token. Unreadable data
    // is a warning, while provider errors are logged as information.
    EXPECT_EQ(logged, (std::vector<std::string>{"warn [google] bad data", "info [google] x",
                                                "info [google] y", "info [google] z"}));
}

TEST_F(GoogleSignInTest, OneRequestAtATime) {
    auto provider = std::make_shared<ScriptedProvider>();
    GoogleSignIn::SetProvider(provider);
    GoogleSignIn::FromServer("client-3");
    Outcome first, second, third;
    GoogleSignIn::Request(first.Done());
    GoogleSignIn::Request(second.Done()); // ignored: the first still waits
    // The second request never reached the provider, so Held is still the first one's callback.
    EXPECT_EQ(provider->Begun, 1);
    GoogleSignIn::Update();
    EXPECT_EQ(first.Calls, 0);

    std::thread([held = provider->Held] { held->OnResult("t1"); }).join();
    GoogleSignIn::Update();
    EXPECT_EQ(first.Token, "t1");
    EXPECT_EQ(second.Calls, 0);

    // Free again: a new request is taken, and an outcome left over from before is cleared.
    std::thread([held = provider->Held] { held->OnResult("stale"); }).join();
    // The stale result was posted after the first request had ended. Starting a request discards
    // it, so the Update below must not hand it to the third caller.
    GoogleSignIn::Request(third.Done());
    GoogleSignIn::Update();
    EXPECT_EQ(third.Calls, 0);
    // Begin has replaced Held by now, so this answers the third request.
    std::thread([held = provider->Held] { held->OnResult("t3"); }).join();
    GoogleSignIn::Update();
    EXPECT_EQ(third.Token, "t3");
    EXPECT_EQ(first.Calls, 1);
    EXPECT_EQ(second.Calls, 0);
}
