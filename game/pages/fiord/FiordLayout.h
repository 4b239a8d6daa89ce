#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game {

// The fiord page's designer numbers (layout units), read from Layouts/fiord.json: where the
// four ships of the easier levels and the five of the hardest lie, where the Vikings wait on
// the shore, a big Viking's pick box, how much smaller a small Viking is drawn, and the
// twenty-four Viking templates (size, colour, figure and skin of the Viking skeleton).
struct FiordLayout {
    static constexpr const char* FileName = "Layouts/fiord.json";
    static constexpr std::size_t EasyShips = 4;
    static constexpr std::size_t HardShips = 5;
    static constexpr std::size_t MaxStartPositions = 12;
    static constexpr std::size_t TemplatesCount = 24; // 2 sizes x 3 colours x 4 figures

    struct VikingTemplate {
        std::string skin;
        int size = 1;  // FiordPage::Size
        int color = 1; // FiordPage::Color
        int type = 1;  // figure 1 to 4
    };

    std::vector<engine::Vector2> EasyShipsPositions;
    std::vector<engine::Vector2> HardShipsPositions;
    std::vector<engine::Vector2> VikingsStartPositions;
    engine::Vector2 VikingSize{}; // a big Viking's pick box
    float SmallScale = 1;         // a small Viking's size, of a big one's
    std::vector<VikingTemplate> Vikings;

    // The layout the game ships with, for when the file cannot be used.
    static FiordLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static FiordLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static FiordLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and templates fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game
