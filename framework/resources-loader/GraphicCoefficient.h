#pragma once

#include <string_view>

namespace engine {
class AssetFileSystem;
class Log;
} // namespace engine

namespace orvanta {

// The graphic scale coefficient of the build, read from the JSON text "ScalingRules" in the
// resources folder on every call: {"scaleCoeff": "1,25"}, a comma as the decimal separator
// and a dot as a group separator (ignored).
class GraphicCoefficient {
public:
    static constexpr std::string_view DefaultJsonPath = "./Assets/Resources/ScalingRules.json";

    // 1 for a path without "Resources/" (with one log line) or a missing text. A "scaleCoeff"
    // that is missing or not a number throws std::invalid_argument naming the text.
    static float GetCoefficient(const engine::AssetFileSystem& assets, engine::Log& log,
                                std::string_view jsonPath = DefaultJsonPath);
};

} // namespace orvanta
