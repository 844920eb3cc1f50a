// The desktop keyring through libsecret.
#include <libsecret/secret.h>

#include "engine/platform/protected_storage.h"

namespace Taluma::Engine {
namespace {

// Keeps secrets in the desktop's secret service, one entry per key. Lookup, Store and Clear each
// make a blocking libsecret call that matches on this schema and its "key" attribute, so changing
// either cuts the code off from entries already stored. An error from those calls ends in
// Unavailable, which throws KeyringUnavailable, while Reachable answers false instead.
const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.taluma.Secret",
        SECRET_SCHEMA_NONE,
        {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// Takes ownership of the error, which may be null: its text is copied into the message before the
// error is freed.
[[noreturn]] void Unavailable(GError* error) {
    std::string message = "The desktop keyring cannot be reached";
    if (error != nullptr) {
        message += std::string(": ") + error->message;
        g_error_free(error);
    }
    throw KeyringUnavailable(message);
}

class SecretServiceKeyring final : public IKeyring {
public:
    bool Reachable() override {
        GError* error = nullptr;
        SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
        if (service == nullptr) {
            if (error != nullptr) {
                g_error_free(error);
            }
            return false;
        }
        // The call handed over a reference of our own, and the probe needs nothing more from it.
        g_object_unref(service);
        return true;
    }

    std::optional<std::string> Lookup(const std::string& key) override {
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
        // A null secret comes back both on failure and when no entry matches, so the error has to
        // be looked at first.
        if (error != nullptr) {
            Unavailable(error);
        }
        if (secret == nullptr) {
            return std::nullopt;
        }
        std::string value = secret;
        secret_password_free(secret);
        return value;
    }

    void Store(const std::string& key, const std::string& secret) override {
        GError* error = nullptr;
        const std::string label = "Taluma: " + key;
        // The label is only for display; a second store under the same key replaces the first.
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                   nullptr, &error, "key", key.c_str(), nullptr);
        if (error != nullptr) {
            Unavailable(error);
        }
    }

    void Clear(const std::string& key) override {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
        if (error != nullptr) {
            Unavailable(error);
        }
    }
};

} // namespace

std::unique_ptr<IKeyring> DesktopKeyring() {
    return std::make_unique<SecretServiceKeyring>();
}

} // namespace Taluma::Engine
