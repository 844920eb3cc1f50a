// The settings card: effect and music volumes, the language, the account with its Google
// link, character change and deletion, the chronicle and help, two links and the version;
// and the gear button on the map that opens it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/text/language.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/overlay.h"

namespace Taluma::Game::Shell {

// One volume row: a word, an eleven-step slider over a bar, and the level in per cent.
class VolumeRow {
public:
    VolumeRow(const ShellKit& kit, Node& card, const std::string& name, const std::string& word, float y,
              std::function<void(float)> set);
    // Shows a level 0..1 without passing it on.
    void Show(float level);
    // The slider moved to a number of tenths.
    void Changed(float tenths);
    Node& Strip() const { return *_strip.Get(); }

private:
    Engine::Ui::NodeHandle _strip, _fill, _value;
    std::function<void(float)> _set;
    bool _quiet = false;
    Engine::Subscription _moved;
};

class SettingsView : public Overlay {
public:
    static constexpr float CardWidth = 900;
    static constexpr float HeadWidth = 740;

    explicit SettingsView(ShellContext& ctx);
    // The gear button of the map's corner, in the safe layer.
    static Node& BuildButton(ShellContext& ctx, std::function<void()> open);

    VolumeRow& Sounds() const { return *_sounds; }
    VolumeRow& Music() const { return *_music; }

protected:
    void Fill() override;

private:
    void Lay(bool online, bool google);
    Node& IconButton(const std::string& name, const std::string& icon, const std::string& word,
                     std::function<void()> action);
    Node& LanguageButton(const std::string& name, const std::string& word, Core::Texts::Language language,
                         float x);

    std::unique_ptr<VolumeRow> _sounds, _music;
    Engine::Ui::NodeHandle _account, _note, _google, _change, _chronicle, _help, _community, _privacy,
        _delete, _version;
};

} // namespace Taluma::Game::Shell
