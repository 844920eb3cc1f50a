// taluma: the game. Reads the command line and runs the game's loop on the system clock.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/game/game_app.h"
#include "app/game/launch_options.h"
#include "engine/platform/clock.h"

int main(int argc, char** argv) {
    using namespace Taluma;
    const auto launch = App::ParseLaunch(std::vector<std::string>(argv + 1, argv + argc), App::Build());
    if (!launch.Options) {
        (launch.Exit == 0 ? std::cout : std::cerr) << launch.Text;
        return launch.Exit;
    }
    try {
        Engine::SystemClock clock;
        App::GameApp game({.Options = *launch.Options}, clock);
        return game.Run();
    } catch (const std::exception& e) {
        std::cerr << "taluma: " << e.what() << "\n";
        return 1;
    }
}
