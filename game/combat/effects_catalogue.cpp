// The effects catalogue's lookups, built once from its lists.
#include "game/combat/effects_catalogue.h"

namespace Taluma::Game::Combat {

namespace {
// Entries with an empty key are skipped; of two with the same key the later wins.
template <class T>
void Index(const std::vector<T>& list, std::unordered_map<std::string, size_t>& map) {
    map.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].Key.empty()) {
            map[list[i].Key] = i;
        }
    }
}
} // namespace

const CombatFx::Vfx* CombatFx::GetVfx(const Core::Text& key) const {
    if (key.IsNull()) {
        return nullptr;
    }
    if (!_vfxBuilt) {
        Index(VfxEntries, _vfx);
        _vfxBuilt = true;
    }
    auto it = _vfx.find(key.str());
    if (it == _vfx.end() || it->second >= VfxEntries.size()) {
        return nullptr;
    }
    const Vfx& entry = VfxEntries[it->second];
    return entry.Model ? &entry : nullptr;
}

const CombatFx::Sound* CombatFx::GetSound(const Core::Text& key) const {
    if (key.IsNull()) {
        return nullptr;
    }
    if (!_soundsBuilt) {
        Index(Sounds, _sounds);
        _soundsBuilt = true;
    }
    auto it = _sounds.find(key.str());
    return it == _sounds.end() || it->second >= Sounds.size() ? nullptr : &Sounds[it->second];
}

void CombatFx::OnEnable() {
    _vfxBuilt = false;
    _soundsBuilt = false;
    _vfx.clear();
    _sounds.clear();
}

} // namespace Taluma::Game::Combat
