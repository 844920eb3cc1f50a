// Volumes and language, read from and stored in the guarded settings.
#include "game/shell/cards/shell_settings.h"

#include "core/text/loc.h"
#include "engine/render/color.h"
#include "game/service/safe_prefs.h"

#ifndef TALUMA_VERSION
#define TALUMA_VERSION "1.0"
#endif

namespace Taluma::Game::Shell::ShellSettings {
using Engine::Render::Clamp01;

namespace {
namespace Loc = Core::Texts::Loc;
// Both levels hold their defaults until LoadSettings runs.
float sfx = DefaultVolume;
float music = DefaultMusic;
} // namespace

float SfxVolume() {
    return sfx;
}
float MusicVolume() {
    return music;
}

// The value is in place before the event, so a listener that reads SfxVolume gets the new one.
// Setting the same level again still raises it.
void SetSfxVolume(float v) {
    sfx = Clamp01(v);
    VolumesChanged().Raise();
}

void SetMusicVolume(float v) {
    music = Clamp01(v);
    VolumesChanged().Raise();
}

Engine::Event<>& VolumesChanged() {
    // Made on the first call, so it can be subscribed to at any point of the start.
    static Engine::Event<> e;
    return e;
}

void LoadSettings() {
    // Both levels are read before the single event, so no listener sees one new and one old.
    sfx = Clamp01(Service::SafePrefs::GetFloat(VolumeKey, DefaultVolume));
    music = Clamp01(Service::SafePrefs::GetFloat(MusicKey, DefaultMusic));
    VolumesChanged().Raise();
}

void LoadLanguage(std::string_view systemLanguage) {
    // Used only while no language is stored.
    const std::string fallback = systemLanguage == "pl" ? "pl" : "en";
    Loc::SetLanguage(Loc::Parse(Service::SafePrefs::GetString(LanguageKey, fallback)));
}

void SetLanguage(Core::Texts::Language language) {
    if (language == Loc::CurrentLanguage()) {
        return;
    }
    // The order matters: Code is read after the change, so it is the new language's code that is
    // stored, and listeners are told last, when both are done.
    Loc::SetLanguage(language);
    Service::SafePrefs::SetString(LanguageKey, std::string(Loc::Code()));
    LanguageChanged().Raise();
}

Engine::Event<>& LanguageChanged() {
    static Engine::Event<> e;
    return e;
}

std::string Version() {
    return TALUMA_VERSION;
}

namespace {
std::string& Community() {
    static std::string link;
    return link;
}
std::string& Privacy() {
    static std::string link;
    return link;
}
} // namespace

const std::string& CommunityLink() {
    return Community();
}

const std::string& PrivacyLink() {
    return Privacy();
}

void SetLinks(std::string community, std::string privacy) {
    Community() = std::move(community);
    Privacy() = std::move(privacy);
}

} // namespace Taluma::Game::Shell::ShellSettings
