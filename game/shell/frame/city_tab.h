// The City tab: the town square with four hanging shop signs (smith, guild, market,
// alchemist) that swing gently, the square's name on a ribbon, the signs' open or locked
// looks, and the seen-marks that light the tab's badge for a newly opened shop.
#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/ui/node_handle.h"
#include "game/service/game_service.h"
#include "game/shell/frame/shell_kit.h"

namespace Taluma::Game::Shell {

// One hanging sign: its Polish name, emblem, the notice of a sign with no screen, the hook
// point in pixels of the town picture from its top left, and whether it hangs from the right.
struct Shop {
    const char* Name;
    const char* Emblem;
    const char* Toast; // null for a sign that opens a screen
    glm::vec2 At;
    bool FromRight;
};

// The shops with a screen, in the order of their seen-marks.
enum class ShopPage { Smith = 0, Alchemist = 1, Market = 2 };

class CityTab {
public:
    static constexpr std::array<Shop, 4> Shops = {{
        {"Kowal", "emblem_smith", nullptr, {300, 1080}, false},
        {"Gildia", "emblem_guild", "Gildia otworzy się z gildiami i rajdami.", {780, 700}, true},
        {"Rynek", "emblem_market", nullptr, {330, 690}, false},
        {"Alchemik", "emblem_alchemist", nullptr, {790, 1100}, true},
    }};
    static constexpr const char* SmithSeenKey = "taluma.ui.smithSeen.";
    static constexpr const char* AlchemistSeenKey = "taluma.ui.alchemistSeen.";
    static constexpr const char* MarketSeenKey = "taluma.ui.marketSeen.";
    static constexpr float SignSwing = 1.1f; // degrees
    // The boxes of a sign's name and of its notice.
    static constexpr glm::vec2 NameBox = {196, 52};
    static constexpr glm::vec2 SoonBox = {230, 34};

    struct Actions {
        std::function<void(ShopPage)> Open;            // a sign with a screen was pressed
        std::function<void(const std::string&)> Toast; // a sign without one
    };

    // The picture with its signs in the City layer, then the header in the safe layer's
    // "CityUi" (made here and returned by Ui()).
    CityTab(const ShellKit& kit, Node& cityLayer, Node& safe, const Actions& actions);

    Node& Ui() const { return *_cityUi.Get(); }
    // Open looks, seals and the badge from the bound service; returns whether the badge shows.
    bool RedrawFrame(Service::IGameService* game);
    // Every frame on the City tab: the boards swing on the shell's clock.
    void Swing(double time);
    // A shop page opened: its mark is stored for the bound character.
    static void Seen(ShopPage page, Service::IGameService* game);
    static const char* SeenKey(ShopPage page);
    // The sign's node of a shop (for the coach's hints), or null.
    Node* Sign(ShopPage page) const;

private:
    struct Status {
        // The words (emblem, name, soon) stand aside for the seal while the shop is closed.
        std::array<Engine::Ui::NodeHandle, 3> Words;
        Engine::Ui::NodeHandle Soon, Seal, Sign;
        float Side = 1;
    };
    Engine::Ui::NodeHandle _cityUi;
    std::array<Status, 3> _shops;
    std::vector<Engine::Ui::NodeHandle> _boards;
};

} // namespace Taluma::Game::Shell
