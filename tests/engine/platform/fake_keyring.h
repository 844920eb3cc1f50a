// A keyring in memory for tests: its secrets and whether it can be reached live in a state
// the test owns, so a test can take the keyring away between two opens.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/protected_storage.h"

namespace Taluma::Engine::Testing {

struct FakeKeyringState {
    bool Reachable = true;
    std::map<std::string, std::string> Secrets;
};

class FakeKeyring final : public IKeyring {
public:
    explicit FakeKeyring(FakeKeyringState& state) : _state(state) {}
    bool Reachable() override { return _state.Reachable; }
    std::optional<std::string> Lookup(const std::string& key) override {
        Check();
        auto it = _state.Secrets.find(key);
        return it == _state.Secrets.end() ? std::nullopt : std::optional(it->second);
    }
    void Store(const std::string& key, const std::string& secret) override {
        Check();
        _state.Secrets[key] = secret;
    }
    void Clear(const std::string& key) override {
        Check();
        _state.Secrets.erase(key);
    }

private:
    void Check() {
        if (!_state.Reachable)
            throw KeyringUnavailable("keyring gone");
    }
    FakeKeyringState& _state;
};

} // namespace Taluma::Engine::Testing
