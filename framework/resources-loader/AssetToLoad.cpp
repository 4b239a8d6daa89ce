/*
 * Reduces a path to folder and bare file name, with forward slashes whatever the input used.
 */
#include "framework/resources-loader/AssetToLoad.h"

#include <algorithm>

namespace orvanta {

std::string AssetToLoad::PathWithoutExtension() const {
    std::string path = Path;
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last dot counts: "Art/sea.v2.png" gives "Art/sea.v2". A name that merely starts
    // with a dot is kept.
    if (const std::size_t dot = file.find_last_of('.'); dot != std::string::npos && dot > 0)
        file.erase(dot);
    return directory + "/" + file;
}

} // namespace orvanta
