// Every platform call inside a guard that swallows its failure, and logs nothing.
#include "game/service/safe_prefs.h"

#include "engine/platform/settings.h"

namespace Taluma::Game::Service::SafePrefs {

namespace {
Engine::Settings* bound = nullptr;
}

void Bind(Engine::Settings* settings) {
    bound = settings;
}

Engine::Settings* Bound() {
    return bound;
}

int GetInt(const std::string& key, int fallback) {
    try {
        return bound ? bound->GetInt(key, fallback) : fallback;
    } catch (...) {
        return fallback;
    }
}

void SetInt(const std::string& key, int value) {
    try {
        if (bound)
            bound->SetInt(key, value);
    } catch (...) {
    }
}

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
    try {
        return bound ? bound->GetString(key, fallback) : fallback;
    } catch (...) {
        return fallback;
    }
}

void SetString(const std::string& key, const std::string& value) {
    try {
        if (bound) {
            bound->SetString(key, value);
            bound->Save();
        }
    } catch (...) {
    }
}

} // namespace Taluma::Game::Service::SafePrefs
