#pragma once

#include <string>

namespace game {
class Application;
}

namespace app {
class FrameLoop;
}

namespace app::automation {

// Wires the command line's automation into a built game scene: the test mini-game when asked
// for, opening a mini-game directly, and the auto player with its finger events.
class Automation {
public:
    struct Request {
        std::string game; // empty: no page is opened directly
        int level = 0;
        int difficulty = 1;
        bool autoplay = false;
        std::string resources; // the game's resources folder
    };
    static void Attach(FrameLoop& loop, game::Application& application, const Request& request);
};

} // namespace app::automation
