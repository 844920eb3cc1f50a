// The Character tab: the hero's name, level, power and experience on a ribbon; the turnable
// hero on a pedestal before the study with the set-aura glow and the look plate; the nine gear
// slots; the bag, skills and stats buttons online or the three path tabs offline; the ledger of
// six values that opens the sheet at the pressed line.
#pragma once

#include <array>

#include "core/rules/game/character_state.h"
#include "engine/platform/event.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_context.h"
#include "game/shell/hero/character_ledger.h"

namespace Taluma::Game::Shell {

class CharacterTab {
public:
    static constexpr float StageHeight = 900;
    static constexpr float PedestalTop = 0.297f;
    static constexpr glm::vec2 StudyPicture = Frame::StudyPicture;

    // Builds the study picture on the character layer and the tab in the tab's root.
    explicit CharacterTab(ShellContext& ctx);

    // From the current character; the frame calls it whenever it is dirty.
    void Redraw(const Core::Game::CharacterState& c);
    // Every frame on the Character tab and when it opens.
    void FitStage();
    // Every frame before the portrait draws; held: the wardrobe's turning drag is held.
    void TurnHero(double dt, bool onTab, bool held);
    void TurnHeroTo(float degrees) { _turn.TurnTo(degrees); }
    // A drag step of dx canvas units on the figure or on the wardrobe's hero.
    void TurnBy(float dx);
    float Yaw() const { return _turn.Yaw(); }
    // The portrait's feet in its picture (0..1 from the lower left), for standing it on the pedestal.
    void SetFeet(glm::vec2 feet) { _feet = feet; }
    // The image that shows the portrait's body picture.
    Node* Figure() const { return _figure.Get(); }
    bool FigureHeld() const;
    void PressLedger(glm::vec2 local);

private:
    using H = Engine::Ui::NodeHandle;
    struct SlotView {
        H Ring, Glow, Icon, Better, Level, Plus, Rarity;
        int32_t Uid = 0; // the item worn there when drawn; 0 for none
    };
    struct PathTab {
        H Plate, Word, Lock;
        Core::Items::WeaponPath Path = Core::Items::WeaponPath::Firearm;
    };

    void BuildHeader(Node& ui);
    void BuildStage(Node& ui);
    void BuildSlots(Node& box);
    void BuildButtons(Node& ui);
    void BuildLedger(Node& ui);
    void PressSlot(int slot);
    void RedrawButtons(const Core::Game::CharacterState& c);

    ShellContext& _ctx;
    H _study, _stage, _box, _pedestal, _figure, _auraGlow, _auraLine, _lookPlate, _lookBadge;
    H _name, _level, _xp, _xpFill, _ledger;
    H _bagButton, _bagCount, _bagSeal, _bagBadge, _statsButton, _statsSeal, _statsBadge;
    H _skillsButton, _skillsIcon, _skillsSeal, _skillsBadge;
    std::array<SlotView, 9> _slots;
    std::array<PathTab, 3> _paths;
    std::array<H, 6> _values;
    int32_t _aura = 0;
    CharacterLedger::HeroTurn _turn;
    glm::vec2 _feet{0.5f, 0.06f};
    Engine::Subscription _dragged;
    double _lastDrag = -1;
};

} // namespace Taluma::Game::Shell
