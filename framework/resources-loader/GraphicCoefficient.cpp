/*
 * Finds the resource name inside a project path, loads that JSON and reads the scale from it,
 * falling back to 1 when there is nothing to read.
 */
#include "framework/resources-loader/GraphicCoefficient.h"

#include "engine/assets/AssetFileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvanta {

float GraphicCoefficient::GetCoefficient(const engine::AssetFileSystem& assets, engine::Log& log,
                                         std::string_view jsonPath) {
    constexpr std::string_view Marker = "Resources/";
    // The default path leaves "ScalingRules.json" after the marker, and "ScalingRules" once the
    // extension is off.
    const std::size_t at = jsonPath.find(Marker);
    if (at == std::string_view::npos) {
        log.Error("GraphicCoefficient.GetCoefficient:Insert correct path for jsonPath.");
        return 1;
    }
    std::string rest(jsonPath.substr(at + Marker.size()));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    const std::string name = ResourcesLoaderBase::WithoutExtension(rest);
    const auto json = assets.LoadJson(name);
    if (!json) return 1;
    const auto it = json->find("scaleCoeff");
    // A bare JSON number is refused as well, since the value must be a text.
    if (it == json->end() || !it->is_string())
        throw std::invalid_argument(name + ": \"scaleCoeff\" is missing or not a text");
    try {
        // "1,25" gives 1.25. A parse error is thrown again with the resource name in front.
        return engine::NumberFormat{','}.ParseFloat(it->get<std::string>());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(name + ": \"scaleCoeff\": " + e.what());
    }
}

} // namespace orvanta
