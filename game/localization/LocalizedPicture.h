#pragma once

#include <memory>
#include <string>

namespace engine {
class Component;
class Texture;
} // namespace engine

namespace game {

// The picture a texture or sprite-renderer localizer loads: away from English the localized
// path (the English one, with one log line, when that is missing); in English the path itself
// only with the bytes loader, whose pictures are not in the scene; else nothing.
class LocalizedPicture {
public:
    struct Choice {
        std::string path;                 // empty: keep what the scene gave
        std::shared_ptr<engine::Texture> texture; // loaded through the resource loader
    };
    static Choice Load(const engine::Component& asker, const std::string& path);
};

} // namespace game
