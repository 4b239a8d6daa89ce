/*
 * Reports an empty bundle list whatever the app, exercise or parameters.
 */
#include "game/sorting-core/ModuleStarter.h"

namespace game {

std::vector<std::string>
ModuleStarter::GetModuleAssetBundles(const std::string&, const std::string&, const std::string&) {
    return {};
}

} // namespace game
