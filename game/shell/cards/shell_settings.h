// The shell's stored settings: the effect and music volumes and the language. The volumes
// live here for the audio to read; a new language is stored and a rebuild is asked for.
#pragma once

#include <string>
#include <string_view>

#include "core/text/language.h"
#include "engine/platform/event.h"

namespace Taluma::Game::Shell::ShellSettings {

inline constexpr const char* VolumeKey = "taluma.sfx.volume";
inline constexpr const char* MusicKey = "taluma.music.volume";
inline constexpr const char* LanguageKey = "taluma.language";
inline constexpr float DefaultVolume = 0.8f;
inline constexpr float DefaultMusic = 0.6f;

// The community's invite and the legal and privacy page, opened in the browser. The build
// names them; an empty one opens nothing.
const std::string& CommunityLink();
const std::string& PrivacyLink();
void SetLinks(std::string community, std::string privacy);

// Loudness of all sound effects and of the music, 0 to 1.
float SfxVolume();
float MusicVolume();
// Set in memory (clamped) and announced; the settings card stores them.
void SetSfxVolume(float v);
void SetMusicVolume(float v);
// Raised after either volume changed; the audio copies them.
Engine::Event<>& VolumesChanged();

// Reads both volumes from the stored settings, clamped to 0..1.
void LoadSettings();
// Sets the language from the stored one, whose default is Polish on a Polish system and
// English on any other. Runs once at start, before anything is built.
void LoadLanguage(std::string_view systemLanguage);
// Nothing for the language in use. Otherwise sets it, stores its code at once and raises
// LanguageChanged: the game then builds its flow, shell and HUD anew between two frames,
// never inside the press that asked.
void SetLanguage(Core::Texts::Language language);
Engine::Event<>& LanguageChanged();

// The application's version, for the settings card.
std::string Version();

} // namespace Taluma::Game::Shell::ShellSettings
