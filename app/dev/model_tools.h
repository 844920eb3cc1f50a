// The tools over the scene: the outfit line-up and the hero show in a window, the model
// close-ups and the arena report, which need no display.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/window.h"

namespace Taluma::App::DevTools {

// Live: frames 0 runs until the window is closed; shot, when given, saves the last frame.
int Lineup(Engine::Window& window, int frames, const std::filesystem::path& shot);
int HeroShow(Engine::Window& window, int frames, const std::filesystem::path& shot);
// Strips of close-ups of the keys (all when none), one file per key in the folder; with face,
// of their heads.
int CaptureModels(const std::filesystem::path& out, const std::vector<std::string>& keys,
                  const std::vector<float>& yaws, int tile, bool face);
// The keys on the fight's enemy spots, five to a picture, with the hero's model on its own spot,
// through the fight's camera.
int CaptureFight(const std::filesystem::path& out, const std::vector<std::string>& keys,
                 const std::string& hero, const std::string& name);
// A strip of six poses through each clip of the key's model, one file per clip; with a weapon's
// key, an outfit's figure holds it in the right hand, a blade turned as in a fight.
int CaptureClip(const std::filesystem::path& out, const std::string& key,
                const std::vector<std::string>& clips, const std::string& hold = "");
// The readability table (readable.tsv) and a contact sheet a region of the enemies on their slots
// in their arenas; printed as the table too.
int CaptureReadable(const std::filesystem::path& out, const std::vector<std::string>& keys);
int Arena(const std::string& id);

} // namespace Taluma::App::DevTools
