#pragma once

#include <functional>
#include <memory>
#include <variant>

namespace engine {
class Atlas;
class Component;
class Sprite;
class Texture;
} // namespace engine

namespace orvanta {

// What a page hands to a receiver: nothing (when it unloads), a texture, a sprite, an atlas
// (our materials), or a picture hold (an SVG the receiver rasterises at the scale it is drawn
// at: true takes the hold, false lets it go).
struct PictureHold {
    bool held = false;
};
using LoadedResource = std::variant<std::monostate, std::shared_ptr<engine::Texture>,
                                    std::shared_ptr<engine::Sprite>, std::shared_ptr<engine::Atlas>,
                                    PictureHold>;

// A receiver served without looking up fields by name.
struct AccessResources {
    enum class Kind { Texture, Sprite, Material, Picture };
    std::function<void(engine::Component&, const LoadedResource&)> SetResources;
    std::function<LoadedResource(const engine::Component&)> GetResources; // for tooling
    Kind Type = Kind::Texture;
};

} // namespace orvanta
