// The item card: one item in full (picture, name, rarity, level and slot, base number, traits
// with the quality of their rolls, legendary effect), what putting it on would change, and its
// actions. One card serves the whole shell: own items from the gear slots and the bag, items
// just gained, and market offers that are not the player's.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/rules/game/character_state.h"
#include "core/rules/items/hero_sheet.h"
#include "engine/ui/node.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class ItemCard : public ShellView {
public:
    static constexpr float Width = 900;
    static constexpr float Inner = 780;
    static constexpr float TraitRow = 48;
    static constexpr float ReasonRow = 34;
    static constexpr float CellRow = 42;
    static constexpr float ButtonRow = 108;
    static constexpr int MaxCells = 9;
    static constexpr int MaxTraits = 4;
    static constexpr int MaxNotes = 5;

    // Builds hidden; the root covers the whole shell, the card is seated in the safe area.
    explicit ItemCard(ShellContext& ctx);

    // An own item, worn in slot or as if it went there.
    void Open(const Core::Items::ItemState& item, Core::Items::EquipSlot slot, bool worn);
    // An item that is not the player's, measured against the player's worn gear.
    void OpenForeign(const Core::Items::ItemState& item, ForeignItem foreign);
    // The foreign item shown now takes new words, state and actions without opening again.
    void UpdateForeign(ForeignItem foreign);
    // The uid of an own item in the character: as worn in its slot, else as for the bag.
    // Nothing for an item or base that cannot be found.
    bool OpenOwned(int32_t uid);
    // The item worn in a slot, as worn; nothing for an empty slot.
    bool OpenWorn(Core::Items::EquipSlot slot);
    void Close() override;

    // The presses, also reached by tests and other screens.
    void Act();
    void Act2();
    void ToggleLock();
    void Swap();
    void ChooseFinger(int finger);
    void SellOnMarket();

    // What the card shows now.
    const std::optional<Core::Items::ItemState>& Item() const { return _item; }
    Core::Items::EquipSlot Slot() const { return _slot; }
    bool Worn() const { return _worn; }
    bool Foreign() const { return _probe.has_value(); }
    Core::Items::EquipSlot Finger() const { return _finger; }
    bool TwoRings() const { return _twoRings; }
    Node* Card() const { return _card.Get(); }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    struct Trait {
        Engine::Ui::NodeHandle Root, Text, Reason;
        std::array<Engine::Ui::NodeHandle, 4> Bars;
    };

    void Build();
    void Show(const Core::Items::ItemState& item, Core::Items::EquipSlot slot, bool worn);
    void Seat();
    void Draw();
    void Layout(int cells, int notes);
    const Core::Game::CharacterState& GearState() const;
    const Core::Game::CharacterState& CharacterNow() const;
    bool Pending() const;

    Engine::Ui::NodeHandle _card, _head, _rule, _rule2, _buttons;
    Engine::Ui::NodeHandle _icon, _glow, _lock, _lockButton, _primary, _secondary;
    Engine::Ui::NodeHandle _name, _kind, _ref, _base, _effect, _compareHead, _hint, _market, _sell;
    std::array<Engine::Ui::NodeHandle, 2> _fingers;
    std::array<Engine::Ui::NodeHandle, 2> _fingerWords;
    std::array<Trait, MaxTraits> _traits;
    std::array<Engine::Ui::NodeHandle, MaxCells> _cellNames, _cellValues;
    std::array<Core::Items::SheetLine, MaxCells> _cellLines;
    std::array<Engine::Ui::NodeHandle, MaxNotes> _notes;

    std::optional<Core::Items::ItemState> _item;
    Core::Items::EquipSlot _slot = Core::Items::EquipSlot::Weapon;
    bool _worn = false;
    std::optional<Core::Items::ItemState> _from;
    Core::Items::EquipSlot _fromSlot = Core::Items::EquipSlot::Weapon;
    Core::Items::EquipSlot _finger = Core::Items::EquipSlot::Ring1;
    bool _twoRings = false;
    Service::CharacterPtr _drawnFor;
    Service::CharacterPtr _gearFor; // keeps the gear state drawn against alive
    CardOpening _opening;
    SecondTap _confirm;
    std::optional<Core::Game::CharacterState> _probe;
    ForeignItem _foreign;
};

} // namespace Taluma::Game::Shell
