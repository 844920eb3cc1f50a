// Pictures of the city screens at 1080 × 1920 for looking at, one folder per language, and
// the text audit of what they show.
#pragma once

#include <filesystem>
#include <string>

#include "core/text/loc.h"
#include "engine/render/batch2d.h"
#include "engine/ui/capture.h"
#include "engine/ui/ui_tree.h"
#include "game/dev/ui_audit.h"

namespace Taluma::Game::Shell::Testing {

// Saves the canvas as captures/<language>/<name>.png and returns the audit's complaints about
// the labels under root (empty when every text fits).
// Under the address sanitizer only the audit runs: its leak check at exit trips over the
// software renderer's thread-local blocks after some drawings, and the pictures to look at
// come from the release build anyway.
inline std::string Shoot(Engine::Ui::UiTree& ui, Engine::Ui::Node& root, const std::string& name) {
    ui.ApplyLayout();
#if !defined(__SANITIZE_ADDRESS__)
    Engine::Render::Batch2D batch;
    const Engine::Render::Image shot = Engine::Ui::CaptureCanvas(ui, batch, {1080, 1920});
    const std::filesystem::path dir = std::filesystem::path(TALUMA_CAPTURE_DIR) / Core::Loc::Code();
    std::filesystem::create_directories(dir);
    shot.SavePng((dir / (name + ".png")).string());
#endif
    return Dev::UiAudit::Texts(root, name);
}

// Runs the body once in Polish and once in English, and leaves the language Polish.
template <class F>
void InBothLanguages(F body) {
    for (Core::Language l : {Core::Language::Polish, Core::Language::English}) {
        Core::Loc::SetLanguage(l);
        body();
    }
    Core::Loc::SetLanguage(Core::Language::Polish);
}

} // namespace Taluma::Game::Shell::Testing
