// Stored settings that can never break their caller: a failing read gives the caller's
// fallback, a failing write is dropped. Only SetString flushes to disk; int and float writes
// go out with the next flush.
#pragma once

#include <string>

namespace Taluma::Engine {
class Settings;
}

namespace Taluma::Game::Service::SafePrefs {

// The settings every call below goes to; with none bound, reads give the fallback and writes
// do nothing. Main thread only.
void Bind(Engine::Settings* settings);
Engine::Settings* Bound();

// The same guards over given settings, for callers that keep their own.
int GetInt(Engine::Settings* settings, const std::string& key, int fallback);
void SetInt(Engine::Settings* settings, const std::string& key, int value);
std::string GetString(Engine::Settings* settings, const std::string& key, const std::string& fallback);
void SetString(Engine::Settings* settings, const std::string& key, const std::string& value);

int GetInt(const std::string& key, int fallback);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float fallback);
void SetFloat(const std::string& key, float value);
std::string GetString(const std::string& key, const std::string& fallback);
void SetString(const std::string& key, const std::string& value);

} // namespace Taluma::Game::Service::SafePrefs
