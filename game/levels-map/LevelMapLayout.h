#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

// The level map's designer data: which mini-game and difficulty each level opens (the level
// table), and where the icons, the mascot's stands, the path, the map's tiles, its front
// pieces and the clouds lie. Map positions are layout units from the map's left edge (x) and
// its middle (y, up).
class LevelMapLayout {
public:
    struct Level {
        std::string game; // the mini-game page's game name
        int difficulty = 1;
    };
    struct Icon {
        engine::Vector2 position{};
        engine::Vector2 stand{};
        int depth = 0;
        float rotationX = 1;
    };
    struct Anchor {
        engine::Vector2 position{};
        engine::Vector2 handleIn{};
        engine::Vector2 handleOut{};
    };
    struct Picture {
        std::string file; // relative to the resources folder
        engine::Vector2 position{}; // the picture's centre (tiles: x is the left edge)
        float width = 0;
        float height = 0;
    };
    struct Cloud {
        std::string sprite;
        engine::Vector2 position{}; // on the screen, layout units from its centre
    };

    float mapWidth = 0;
    float mapHeight = 1536;
    std::vector<Level> levels;
    std::vector<Icon> icons;
    std::vector<Anchor> anchors; // anchor 0 before the first icon, anchor i + 1 at icon i
    std::vector<Picture> tiles;
    std::vector<Picture> front;
    std::vector<Cloud> clouds;

    // Reads both texts; a problem is one log line naming the file, and what is missing stays
    // empty (a level without a valid row opens the toys at difficulty 1). An empty text stands
    // for a file that could not be read, which its reader has already said.
    static LevelMapLayout Parse(std::string_view levelsText, std::string_view mapText,
                                engine::Log& log);
    // The game name and difficulty of a level, toys at 1 when the table has no such row.
    Level LevelAt(int index) const;
};

} // namespace game
