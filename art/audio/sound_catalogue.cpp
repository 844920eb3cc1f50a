// Reading the baked sound descriptions.
#include "art/audio/sound_catalogue.h"

#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Taluma::Art::Audio {

// Sound descriptions become entries in a map sorted by key, and clips are loaded from them in a
// separate step. Load collects paths and settings without opening any audio; LoadTakes later turns
// one entry's paths into clips, and LoadMusic goes by file name without the catalogue. Bad files
// do not stop the work: Load notes them as problems, while the two loaders leave them out or
// return null.
SoundCatalogue SoundCatalogue::Load(const std::filesystem::path& folder) {
    SoundCatalogue catalogue;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.path().extension() != ".json")
            continue;
        try {
            std::ifstream file(item.path());
            const auto j = nlohmann::json::parse(file);
            SoundEntry entry;
            entry.Key = item.path().stem().string();
            // A field that is absent takes its default, but one of the wrong type throws and costs
            // the whole description, as does a missing "takes".
            entry.Volume = j.value("volume", 0.7f);
            entry.PitchJitter = j.value("pitchJitter", 0.04f);
            entry.Skip = j.value("skip", 0.0f);
            entry.Kind = j.value("kind", std::string("Hit"));
            for (const auto& take : j.at("takes")) {
                // Takes are plain file names beside the description; nothing may reach outside.
                const std::filesystem::path name = take.get<std::string>();
                if (name.has_parent_path() || name.filename() != name)
                    throw std::runtime_error("bad take name");
                entry.Takes.push_back(folder / name);
            }
            // std::move alone moves nothing, so entry.Key is still whole when it picks the slot.
            catalogue._entries[entry.Key] = std::move(entry);
        } catch (const std::exception& e) {
            catalogue._problems.push_back(item.path().filename().string() + ": " + e.what());
        }
    }
    if (error)
        catalogue._problems.push_back(folder.string() + ": " + error.message());
    return catalogue;
}

// The pointer leads into the map, so it must not outlive the catalogue.
const SoundEntry* SoundCatalogue::Find(const std::string& key) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundCatalogue::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _entries)
        keys.push_back(key);
    return keys;
}

// Order is kept but gaps close up, so a clip's index may differ from its path's index in
// entry.Takes.
std::vector<std::shared_ptr<const Engine::Audio::AudioClip>> LoadTakes(const SoundEntry& entry) {
    std::vector<std::shared_ptr<const Engine::Audio::AudioClip>> takes;
    for (const auto& path : entry.Takes) {
        try {
            takes.push_back(Engine::Audio::AudioClip::LoadWav(path));
        } catch (const std::exception&) {
            // A missing take leaves the others; a key with none plays nothing.
        }
    }
    return takes;
}

std::shared_ptr<const Engine::Audio::AudioClip> LoadMusic(const std::filesystem::path& audio,
                                                          const std::string& key) {
    // Keys name files: only plain names are looked up.
    if (key.empty() || key.find_first_of("/\\.") != std::string::npos)
        return nullptr;
    // The key "town" leads to music/town.wav; the extension is added here, which is why a key
    // needs no dot.
    const auto path = MusicFile(audio, key);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return nullptr;
    try {
        return Engine::Audio::AudioClip::LoadWav(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace Taluma::Art::Audio
