// The hero's sheet of numbers: every line of the hero in two columns of groups under the power
// score; a tapped number opens its detail with its meaning, a bar splitting it into its six
// sources, and for a number still zero where it could come from.
#pragma once

#include <array>
#include <string>

#include "core/rules/items/hero_sheet.h"
#include "engine/ui/node.h"
#include "engine/ui/node_handle.h"
#include "game/shell/frame/shell_view.h"

namespace Taluma::Game::Shell {

class SheetView : public ShellView {
public:
    static constexpr float Width = 960;
    static constexpr float Inner = 860;
    static constexpr float Column = 410;
    static constexpr float Gap = 40;
    static constexpr float Row = 44;
    static constexpr float HeadRow = 50;
    static constexpr float Top0 = 196;
    static constexpr int MaxRows = 18;
    static constexpr float MeaningHeight = 72;
    static constexpr float BarY = 162;
    static constexpr float BarHeight = 16;
    static constexpr float TermsY = 184;
    static constexpr float TermHeight = 82;
    static constexpr float DetailHeight = 266;
    static constexpr float DotRoom = 22;

    explicit SheetView(ShellContext& ctx);

    static std::vector<std::string> GroupNames();
    // The colour of each of the six sources, in source order.
    static Kit::Color SourceInk(int source);
    // Drops a leading "name: " from a meaning that starts with the name's first word.
    static std::string Unnamed(const std::string& meaning, const std::string& name);
    // A part of the power score: the first whole, the others signed.
    static std::string Signed(double v, bool first);

    // At a line key; empty opens the power score.
    void Open(std::string_view line);
    void Pick(std::string_view key);
    const std::string& Key() const { return _key; }
    Node* Card() const { return _card.Get(); }

protected:
    void Refresh() override;
    void TickTimers(double dt) override;

private:
    using H = Engine::Ui::NodeHandle;
    void Compute();
    void ShowPicked();
    void LayBar(float e);

    H _card, _title, _sub, _subHit, _hint, _detail, _dName, _dValue, _dMeaning, _dWhere, _bar;
    std::array<H, 6> _heads;
    std::array<std::array<H, MaxRows>, 2> _names, _values, _hits;
    std::array<std::array<std::optional<Core::Items::SheetLine>, MaxRows>, 2> _lines;
    std::array<H, 6> _segments, _terms, _termValues, _termNames, _termDots;
    std::array<float, 6> _segmentWidth{};
    float _picked = 1;
    CardOpening _opening;
    Service::CharacterPtr _computedFor;
    std::string _key = "moc";
    Core::Items::SheetSources _sources;
    int32_t _moc = 0;
    int _path = 3;
};

} // namespace Taluma::Game::Shell
