// Protected storage over the keyring or an owner-only file.
#include "engine/platform/protected_storage.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace Taluma::Engine {

namespace fs = std::filesystem;

namespace {

// Stores secrets by key, either in a keyring or in a JSON file inside a folder. Open settles which
// one and records it in a marker file; Get, Set and Remove then follow that choice. With the file
// backend each call reads the whole file afresh, and changes are written back as a whole through
// WriteFileAtomically. Files that cannot be read end in SecretsUnavailable.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SecretsUnavailable("Cannot read " + path.string());
    }
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json ReadSecrets(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        return nlohmann::json::object();
    }
    struct stat st {};
    // The mask picks out the group and other bits: 0644 leaves 044 and is narrowed, 0600 leaves 0
    // and is left alone.
    if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
        // Someone widened the permissions; narrow them again before reading.
        ::chmod(path.c_str(), 0600);
    }
    try {
        nlohmann::json j = nlohmann::json::parse(ReadText(path));
        if (j.is_object()) {
            return j;
        }
    } catch (const nlohmann::json::exception&) {
    }
    // Reached on a parse error and on valid JSON that is not an object. Returning an empty object
    // here would let the next Set overwrite the file and lose the other secrets.
    throw SecretsUnavailable("The secrets file " + path.string() + " cannot be read");
}

} // namespace

std::unique_ptr<ProtectedStorage> ProtectedStorage::Open(const fs::path& folder,
                                                         std::unique_ptr<IKeyring> keyring) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::unique_ptr<ProtectedStorage> store(new ProtectedStorage());
    store->_folder = folder;
    store->_keyring = std::move(keyring);
    const fs::path marker = folder / MarkerName;
    std::string chosen;
    if (fs::exists(marker, ec)) {
        std::string text = ReadText(marker);
        // The marker is written with a newline, so "keyring\n" must be trimmed before it can equal
        // "keyring".
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
            text.pop_back();
        }
        chosen = text;
    }
    if (chosen == "keyring") {
        // A recorded keyring is binding. Falling back to the file would make secrets stored
        // earlier look absent.
        if (!store->_keyring || !store->_keyring->Reachable()) {
            throw KeyringUnavailable(
                "The desktop keyring that holds the account's password cannot be reached");
        }
        store->_backend = Backend::Keyring;
    } else if (chosen == "file") {
        store->_backend = Backend::File;
    } else if (fs::exists(marker, ec)) {
        // A marker with other content, even an empty one, is refused rather than replaced by a new
        // choice.
        throw SecretsUnavailable("The record of where the account's secrets are kept cannot be read");
    } else {
        const bool keyring = store->_keyring && store->_keyring->Reachable();
        store->_backend = keyring ? Backend::Keyring : Backend::File;
        if (!keyring) {
            Log::Info("No desktop keyring; secrets are kept in an owner-only file");
        }
        // Recorded on the first opening, so a store that began with the file stays there even if a
        // keyring turns up later.
        WriteFileAtomically(marker, keyring ? "keyring\n" : "file\n");
    }
    return store;
}

std::optional<std::string> ProtectedStorage::Get(const std::string& key) {
    if (_backend == Backend::Keyring) {
        return _keyring->Lookup(key);
    }
    const nlohmann::json secrets = ReadSecrets(_folder / FileName);
    auto it = secrets.find(key);
    // A value that is not a string counts as absent.
    if (it == secrets.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

void ProtectedStorage::Set(const std::string& key, const std::string& secret) {
    if (_backend == Backend::Keyring) {
        _keyring->Store(key, secret);
        return;
    }
    nlohmann::json secrets = ReadSecrets(_folder / FileName);
    secrets[key] = secret;
    WriteFileAtomically(_folder / FileName,
                        secrets.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
}

void ProtectedStorage::Remove(const std::string& key) {
    if (_backend == Backend::Keyring) {
        _keyring->Clear(key);
        return;
    }
    nlohmann::json secrets = ReadSecrets(_folder / FileName);
    // Removing an unknown key erases nothing, so the file is not rewritten.
    if (secrets.erase(key) > 0) {
        WriteFileAtomically(_folder / FileName,
                            secrets.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
    }
}

} // namespace Taluma::Engine
