// Obtains a Google ID token through the platform's credential manager and hands the outcome
// back to the main thread, where the caller's callback always runs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/rules/values.h"
#include "game/net/credential_provider.h"

namespace Taluma::Game::Net::GoogleSignIn {

// (token, null) on success, (null, text) on failure, (null, null) when the player cancelled.
using Done =
    std::function<void(const std::optional<std::string>& token, const std::optional<std::string>& error)>;

// The client id the server sent; empty when it sent none.
const std::string& ClientId();
bool Available();
// A request is in progress.
bool Busy();
bool Supported();

// Every welcome from the server passes its client id here; null becomes empty.
void FromServer(const Core::Text& clientId);
// Development builds (TALUMA_DEVELOPMENT) only: fake an available client id ("preview").
// Elsewhere it does nothing.
void Preview(bool on);

// Starts a sign-in; `done` is called once, from Update. A call while one is in progress is
// ignored and its callback never runs.
void Request(Done done);

// The runner's per-frame step on the main thread: delivers a waiting outcome.
void Update();

// The platform's credential manager; the desktop's by default.
void SetProvider(std::shared_ptr<ICredentialProvider> provider);

// The failure text for an answer without a token, tagged as the outcome.
std::string NoToken();

// Back to the state at start-up (tests).
void Reset();

} // namespace Taluma::Game::Net::GoogleSignIn
