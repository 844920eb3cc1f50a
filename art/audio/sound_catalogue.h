// The baked sounds by key: each key's takes, level, pitch jitter, skip and mixing class, read from
// the descriptions the bake writes beside the takes; and where each music piece lies.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Taluma::Art::Audio {

struct SoundEntry {
    std::string Key;
    std::vector<std::filesystem::path> Takes;
    float Volume = 0.7f;
    float PitchJitter = 0.04f;
    float Skip = 0;
    std::string Kind = "Hit"; // "Ui", "Hit", "Spell", "World" or "Reward"
};

class SoundCatalogue {
public:
    // Reads every <key>.json in the folder; a description that cannot be read is left out and
    // named in Problems().
    static SoundCatalogue Load(const std::filesystem::path& folder);

    // Null for an unknown key.
    const SoundEntry* Find(const std::string& key) const;
    std::vector<std::string> Keys() const;
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::map<std::string, SoundEntry> _entries;
    std::vector<std::string> _problems;
};

// The baked folders under the build's audio output.
inline std::filesystem::path SoundFolder(const std::filesystem::path& audio) {
    return audio / "sfx";
}
inline std::filesystem::path MusicFile(const std::filesystem::path& audio, const std::string& key) {
    return audio / "music" / (key + ".wav");
}

// The takes of an entry, loaded; a take that cannot be read is left out.
std::vector<std::shared_ptr<const Engine::Audio::AudioClip>> LoadTakes(const SoundEntry& entry);
// A music piece by key, loaded when asked; null when the key has no piece or it cannot be read.
std::shared_ptr<const Engine::Audio::AudioClip> LoadMusic(const std::filesystem::path& audio,
                                                          const std::string& key);

} // namespace Taluma::Art::Audio
