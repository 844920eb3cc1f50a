// The platform's credential manager as the sign-in bridge uses it: start a request for a
// Google ID token, and later report its outcome from the platform's own thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Taluma::Game::Net {

// What the platform calls back, once per request, on any thread.
class ICredentialCallback {
public:
    virtual ~ICredentialCallback() = default;
    // The credential came back; `token` is the ID token read from it (empty when it had none).
    virtual void OnResult(std::string_view token) = 0;
    // The credential came back but could not be read.
    virtual void OnUnreadable(std::string_view why) = 0;
    // The request failed: the platform's error class name and its description.
    virtual void OnError(std::string_view errorClass, std::string_view description) = 0;
};

class ICredentialProvider {
public:
    virtual ~ICredentialProvider() = default;
    // Starts asking for an ID token for the client id; throws when it cannot be started.
    virtual void Begin(const std::string& clientId, std::shared_ptr<ICredentialCallback> callback) = 0;
};

// The desktop has no credential manager: starting always fails.
class DesktopCredentials final : public ICredentialProvider {
public:
    void Begin(const std::string& clientId, std::shared_ptr<ICredentialCallback> callback) override;
};

} // namespace Taluma::Game::Net
