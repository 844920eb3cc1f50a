// The wardrobe page: the hero turning on a pedestal before the study, a scrolling strip of
// outfits (owned, to earn, to buy), four colour zones, a palette of 19 hues by 7 shades, and the
// model's own colour, random colours and save (or buy, in two taps). Every pick is tried on the
// hero at once; closing unsaved puts the saved look back.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/rng.h"
#include "engine/platform/event.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/frame/shell_view.h"
#include "game/shell/hero/wardrobe_rules.h"

namespace Taluma::Game::Shell {

class DragArea;

class WardrobeView final : public ShellView {
public:
    explicit WardrobeView(ShellContext& ctx);

    // Opens trying on the outfit when it is ready, else the character's own.
    void Open(const std::string& outfit = {});
    void Close() override;
    // The figure's drag is held.
    bool TurnHeld() const;

    void PickOutfit(const std::string& id);
    void PickZone(int zone);
    void PickHue(int hue);
    void PickShade(int row);
    void Original();
    void Randomize();
    void Save();

    const std::string& Outfit() const { return _outfit; }
    const WardrobeRules::Colors& Colors() const { return _colors; }
    int Zone() const { return _zone; }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    struct Card {
        const Core::Game::OutfitDef* Def = nullptr;
        Engine::Ui::NodeHandle Root, Frame, Glow, Portrait, Lock, Shop, New;
    };
    struct ZoneView {
        Engine::Ui::NodeHandle Frame, Glow, Swatch, Hole;
    };

    void Build();
    void BuildFigure(Node& root);
    void BuildPalette(Node& root);
    void BuildCards();
    void MarkSeen(const Core::Game::CharacterState& c, const std::set<std::string>& before);
    void Dress();
    void DressIn(const WardrobeRules::Colors& colors);
    void Redraw();
    void Layout();
    void Wear(const std::string& outfit, const WardrobeRules::Colors& colors, const std::string& said);
    std::vector<std::string> Held() const;
    bool Confirming() const { return _buyTap.Armed(_time); }

    Engine::Ui::NodeHandle _area, _strip, _cards, _study, _figure, _pedestal, _shadow;
    Engine::Ui::NodeHandle _diamondPlate, _save, _saveDiamond, _original;
    Label *_status = nullptr, *_diamonds = nullptr, *_saveWord = nullptr;
    DragArea* _turn = nullptr;
    Engine::Subscription _turning;
    std::vector<Card> _shown;
    std::array<ZoneView, 4> _zones;
    std::array<Engine::Ui::NodeHandle, 19> _hues, _hueRings;
    std::array<Engine::Ui::NodeHandle, 7> _shades, _shadeGlows;

    std::string _outfit;
    WardrobeRules::Colors _colors{-1, -1, -1, -1};
    int _zone = 1;
    int _hue = 0;
    std::string _dressedIn;
    double _flash = -10;
    double _time = 0;
    SecondTap _buyTap;
    bool _busy = false;
    Core::Rng _rng;
    // Replies that arrive after the view is gone find this expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Taluma::Game::Shell
