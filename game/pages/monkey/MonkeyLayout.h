#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game::monkey {

// The monkey page's designer numbers (layout units), read from Layouts/monkey.json: the four
// monkeys with their kinds, work loops and the bones that carry their Movable objects, the
// start places where objects wait, and the object templates with their kind and where each
// sits on its monkey (on the bone when Movable) and at what depth.
struct MonkeyLayout {
    static constexpr const char* FileName = "Layouts/monkey.json";
    static constexpr int KindsCount = 4;

    struct Monkey {
        int type = 0; // MonkeyPage::MonkeyType
        engine::Vector2 position;
        std::string idleAnimation;
        std::string bone;
    };
    struct Object {
        std::string sprite;
        int type = 0;
        engine::Vector2 targetPosition; // monkey-local, or bone-local when movable
        int targetDepth = 1;
        bool movable = false;
    };

    std::vector<Monkey> Monkeys;
    std::vector<engine::Vector2> StartItemsPositions;
    std::vector<Object> Objects;

    // The layout the game ships with, for when the file cannot be used.
    static MonkeyLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static MonkeyLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static MonkeyLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and templates fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game::monkey
