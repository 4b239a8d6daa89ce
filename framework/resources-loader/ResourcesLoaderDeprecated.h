#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/resources-loader/ResourcesWrapper.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Atlas;
class Texture;
class UISprite;
class UITexture;
} // namespace engine

namespace orvanta {

// The older per-widget loader: while enabled, a texture widget holds the texture at
// PathForLoading, or a sprite widget the atlas there (an atlas is a folder of pictures);
// disabling releases it. Misconfigurations give one error line naming the object.
class ResourcesLoaderDeprecated : public engine::Component {
public:
    enum class PathStatus {
        EmptyPath = 0,
        CorrectPath = 1,
        FileDoesNotExist = 2,
        OutsideOfResources = 3
    };
    enum class ResourceType { Texture, SceneObject };

    engine::Ref<engine::UITexture> TargetTexture;
    engine::Ref<engine::UISprite> TargetSprite;
    std::string PathForLoading; // in the resources folder, without extension
    std::string FullPath;       // the file in the project (see UpdatePathForLoad)
    PathStatus CurrentPathStatus = PathStatus::EmptyPath;
    ResourceType TypeOfResource = ResourceType::Texture;

    void Load();
    void Unload();
    void InitTypeOfResource();
    bool TextureOrSpriteAssigned() const;
    // PathForLoading from FullPath: the part after the "Resources" folder, without extension.
    void UpdatePathForLoad();
    void RemoveResourceFromInspector();
    void SetResource(const std::shared_ptr<engine::Texture>& resource);
    void SetResource(const std::shared_ptr<engine::Atlas>& resource);

    const std::shared_ptr<engine::Texture>& GetLoadedTexture() const { return _loadedTexture; }

protected:
    void OnEnable() override { Load(); }
    void OnDisable() override { Unload(); }

private:
    void Fail(const std::string& what);

    std::optional<ResourcesWrapper> _wrapper;
    std::shared_ptr<engine::Texture> _loadedTexture;
    std::shared_ptr<engine::Atlas> _loadedTemplate;
};

} // namespace orvanta
