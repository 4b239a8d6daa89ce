#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Atlas;
class SceneObject;
class Texture;
} // namespace engine

namespace orvanta {

// A receiver of a page's texture: a component and its field, the positions of a list field
// that get it, the sprite to cut from it, or a material. Our materials are atlases: a sprite
// widget draws with its atlas, and the atlas makes its own pages.
struct ObjectToAttach {
    engine::Ref<engine::Component> Component;
    std::string FieldName;
    std::vector<bool> PositionsInCollection;
    std::string SpriteName;
    std::shared_ptr<engine::Atlas> Material;
};

// One texture a page loads when it is shown and releases when it is left, with its receivers.
struct AssetToLoad {
    std::vector<ObjectToAttach> ObjectsToLoading;
    std::vector<engine::Ref<engine::SceneObject>> AdditionalSceneObjects;
    std::string Path; // resource path, relative to the resources folder
    std::shared_ptr<engine::Texture> LoadedTexture;
    bool IsExpandedInInspector = false;

    // The directory, "/", the file name without its extension; platform separators as "/".
    std::string PathWithoutExtension() const;
};

} // namespace orvanta
