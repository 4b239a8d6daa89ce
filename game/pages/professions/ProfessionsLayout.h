#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game::professions {

// The professions page's designer numbers (layout units), read from Layouts/professions.json:
// where the workers stand and the things wait, each worker's trade, skin and the places of its
// three kinds of things (beside, on the head bone, in the hand bone), and the thing templates
// with their trade, place type and depth.
struct ProfessionsLayout {
    static constexpr const char* FileName = "Layouts/professions.json";
    static constexpr int WorkersCount = 4;
    static constexpr int PlaceTypesCount = 3;

    struct Place {
        engine::Vector2 position;
        int rotationZ = 0;
    };
    struct WorkerTemplate {
        int profession = 0; // ProfessionsPage::Profession
        std::string skin;
        std::vector<Place> data; // indexed by ProfessionItem::PlaceType
    };
    struct ThingTemplate {
        std::string sprite;
        int profession = 0;
        int type = 0; // ProfessionItem::PlaceType
        int targetDepth = 1;
    };

    std::vector<engine::Vector2> StartWorkersPositions;
    std::vector<engine::Vector2> StartItemsPositions;
    std::vector<WorkerTemplate> Workers;
    std::vector<ThingTemplate> Things;

    // The layout the game ships with, for when the file cannot be used.
    static ProfessionsLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static ProfessionsLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static ProfessionsLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and templates fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game::professions
