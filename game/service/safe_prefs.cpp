// Every platform call inside a guard that swallows its failure, and logs nothing.
#include "game/service/safe_prefs.h"

#include "engine/platform/settings.h"

namespace Taluma::Game::Service::SafePrefs {

namespace {
// Not owned: nothing here deletes it, so whoever binds settings must bind others, or null, before
// destroying them.
Engine::Settings* bound = nullptr;
}

void Bind(Engine::Settings* settings) {
    bound = settings;
}

Engine::Settings* Bound() {
    return bound;
}

// Null settings and a throwing read both end in the fallback, so a caller can't tell a failure
// from a key that was never stored.
int GetInt(Engine::Settings* settings, const std::string& key, int fallback) {
    try {
        return settings ? settings->GetInt(key, fallback) : fallback;
    } catch (...) {
        return fallback;
    }
}

void SetInt(Engine::Settings* settings, const std::string& key, int value) {
    try {
        if (settings)
            settings->SetInt(key, value);
    } catch (...) {
    }
}

std::string GetString(Engine::Settings* settings, const std::string& key, const std::string& fallback) {
    try {
        return settings ? settings->GetString(key, fallback) : fallback;
    } catch (...) {
        return fallback;
    }
}

void SetString(Engine::Settings* settings, const std::string& key, const std::string& value) {
    try {
        if (settings) {
            // Both calls share one guard: if the write throws, the flush is skipped too.
            settings->SetString(key, value);
            settings->Save();
        }
    } catch (...) {
    }
}

// The calls without settings read the bound pointer anew each time, so a later Bind takes effect
// at once.
int GetInt(const std::string& key, int fallback) {
    return GetInt(bound, key, fallback);
}

void SetInt(const std::string& key, int value) {
    SetInt(bound, key, value);
}

// Floats have no version over given settings, so the guard is repeated here instead of forwarded.
float GetFloat(const std::string& key, float fallback) {
    try {
        return bound ? bound->GetFloat(key, fallback) : fallback;
    } catch (...) {
        return fallback;
    }
}

void SetFloat(const std::string& key, float value) {
    try {
        if (bound)
            bound->SetFloat(key, value);
    } catch (...) {
    }
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return GetString(bound, key, fallback);
}

void SetString(const std::string& key, const std::string& value) {
    SetString(bound, key, value);
}

} // namespace Taluma::Game::Service::SafePrefs
