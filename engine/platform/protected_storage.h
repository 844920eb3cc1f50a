// Protected storage for small secrets (passwords, session tokens), by key.
//
// Where the desktop has a keyring it is used; otherwise secrets go to an owner-only file in
// the data folder. The folder remembers which of the two it uses, so that a keyring that
// later cannot be reached is reported (KeyringUnavailable) instead of reading as "no secret":
// a missing password would make the game sign up a new guest over the player's account.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Taluma::Engine {

// Secrets cannot be read now: show it, and never take it for "no secret".
class SecretsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyringUnavailable : public SecretsUnavailable {
public:
    using SecretsUnavailable::SecretsUnavailable;
};

// The desktop keyring, behind an interface so tests never touch a real one.
class IKeyring {
public:
    virtual ~IKeyring() = default;
    virtual bool Reachable() = 0;
    // Throw KeyringUnavailable when the keyring cannot be asked.
    virtual std::optional<std::string> Lookup(const std::string& key) = 0;
    virtual void Store(const std::string& key, const std::string& secret) = 0;
    virtual void Clear(const std::string& key) = 0;
};

// The keyring of the desktop session through the Secret Service.
std::unique_ptr<IKeyring> DesktopKeyring();

class ProtectedStorage {
public:
    enum class Backend { Keyring, File };
    static constexpr const char* MarkerName = "secrets.backend";
    static constexpr const char* FileName = "secrets.json";

    // Chooses (first time) or recalls the backend for the folder. Throws KeyringUnavailable
    // when the folder uses the keyring and it cannot be reached, and SecretsUnavailable when
    // the record of the choice cannot be read (guessing again could hide stored secrets).
    static std::unique_ptr<ProtectedStorage> Open(const std::filesystem::path& folder,
                                                  std::unique_ptr<IKeyring> keyring);

    Backend Which() const { return _backend; }
    // Null when there is no secret under the key. Throws KeyringUnavailable when the keyring
    // stops answering, and SecretsUnavailable when the file cannot be read.
    std::optional<std::string> Get(const std::string& key);
    void Set(const std::string& key, const std::string& secret);
    void Remove(const std::string& key);

private:
    ProtectedStorage() = default;
    std::filesystem::path _folder;
    Backend _backend = Backend::File;
    std::unique_ptr<IKeyring> _keyring;
};

} // namespace Taluma::Engine
