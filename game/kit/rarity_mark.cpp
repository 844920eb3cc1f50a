// Rarity stones: diamonds in dark settings with a coloured light inside.
#include "game/kit/rarity_mark.h"

#include <algorithm>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "game/kit/widgets.h"

namespace Taluma::Game::Kit::RarityMark {

// Draws a rarity as a row of small turned squares, each with a tinted light inside. Add builds the
// full set of stones once and hands over to Set, which shows, spaces and tints them, so a later
// change of rarity needs only Set. Out-of-range rarities are clamped for both count and colour.
Color Light(int rarity) {
    static const char* hex[] = {"bfb196", "8fdc7a", "6fb4ff", "c08cff", "ffb347"};
    return UiSkin::Hex(hex[std::clamp(rarity, 0, 4)]);
}

Engine::Ui::Node& Add(Engine::Ui::Node& parent, glm::vec2 at, int rarity, float size) {
    Engine::Ui::Node& row =
        Rect("Rarity", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {6 * size, 1.6f * size});
    for (int i = 0; i < Most; ++i) {
        Engine::Ui::Node& stone = Rect("Stone" + std::to_string(i), row, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {0.5f, 0.5f}, {0, 0}, {size, size});
        stone.Rotation = 45;
        stone.AddImage().Color = Setting;
        Engine::Ui::Node& light =
            Rect("Light", stone, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size - 5, size - 5});
        light.AddImage();
    }
    Set(row, rarity, size);
    return row;
}

// Pass the size given to Add: it sets only the spacing here, and the stones are not resized.
void Set(Engine::Ui::Node& row, int rarity, float size) {
    const int count = std::clamp(rarity, 0, Most);
    for (int i = 0; i < Most; ++i) {
        Engine::Ui::Node* stone = row.Child("Stone" + std::to_string(i));
        if (!stone) {
            continue;
        }
        stone->Active = i < count;
        // Centres the visible stones: three at size 20 sit at -30, 0 and 30, two at -15 and 15.
        stone->Pos = {1.5f * size * (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2), 0};
        if (Engine::Ui::Node* light = stone->Child("Light"); light && light->Image) {
            light->Image->Color = Light(rarity);
        }
    }
}

} // namespace Taluma::Game::Kit::RarityMark
