#pragma once

#include <string>

namespace orvanta {

// A text resource as the loaders hand it out: its name (the file name without extension) and
// its bytes, which are UTF-8 text for metadata and JSON and raw bytes for packed images.
struct TextAsset {
    std::string Name;
    std::string Text;
};

} // namespace orvanta
