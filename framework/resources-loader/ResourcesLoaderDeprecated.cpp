/*
 * Connects one widget to a texture or an atlas for as long as the component is enabled. Load picks
 * the kind of resource from the assigned target, checks the settings and the shared loader, then
 * fetches the resource and hands it to the widget; each failed check logs an error and stops
 * there. Unload detaches the widget before dropping the component's own references, and then lets
 * the shared loader release what is unused. UpdatePathForLoad prepares the loading path from a
 * project path.
 */
#include "framework/resources-loader/ResourcesLoaderDeprecated.h"

#include "engine/assets/AssetFileSource.h"
#include "engine/assets/AssetFileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <vector>

namespace orvanta {

// The text follows the object's name directly, so callers begin it with their own colon or space.
void ResourcesLoaderDeprecated::Fail(const std::string& what) {
    GetScene().GetLog().Error("ResourcesLoaderDeprecated on " + GetSceneObject().GetName() + what);
}

void ResourcesLoaderDeprecated::InitTypeOfResource() {
    // The sprite is tested last and so decides when both targets are set. With neither set, the
    // type keeps its earlier value.
    if (TargetTexture) TypeOfResource = ResourceType::Texture;
    if (TargetSprite) TypeOfResource = ResourceType::SceneObject;
}

bool ResourcesLoaderDeprecated::TextureOrSpriteAssigned() const {
    return TargetTexture || TargetSprite;
}

void ResourcesLoaderDeprecated::Load() {
    InitTypeOfResource();
    if (!TextureOrSpriteAssigned()) return Fail(": set TargetTexture or TargetSprite.");
    if (PathForLoading.empty()) return Fail(": get correct PathForLoading.");
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader.get();
    if (!loader) return Fail(": there is no resource loader to load " + PathForLoading + " with.");
    // The wrapper is made on the first load that gets this far and is reused by later ones.
    if (!_wrapper) _wrapper.emplace(loader->GetAssets(), GetScene().GetLog());
    if (TypeOfResource == ResourceType::Texture) {
        _loadedTexture = _wrapper->Load(PathForLoading, engine::FilterMode::Bilinear);
        if (!_loadedTexture) return Fail(": Can not load Texture. Get correct PathForLoading.");
        TargetTexture->SetMainTexture(_loadedTexture);
        return;
    }
    // An atlas is a folder of pictures, so an empty listing is treated as a wrong path before any
    // atlas is built.
    if (loader->GetAssets().List(engine::AssetRoot::Resources, PathForLoading, false).empty())
        return Fail(": Can not load Atlas. Get correct PathForLoading.");
    _loadedTemplate = std::make_shared<engine::Atlas>(
        PathForLoading, std::make_shared<engine::AssetFileSource>(loader->GetAssets()),
        GetScene().GetLog());
    TargetSprite->SetAtlas(_loadedTemplate);
}

void ResourcesLoaderDeprecated::Unload() {
    if (TargetTexture)
        TargetTexture->SetMainTexture(nullptr);
    else if (TargetSprite)
        TargetSprite->SetAtlas(nullptr);
    if (_loadedTexture && _wrapper) _wrapper->UnloadAsset(_loadedTexture);
    _loadedTexture.reset();
    _loadedTemplate.reset();
    if (ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader.get())
        loader->UnloadUnusedAssets();
}

void ResourcesLoaderDeprecated::UpdatePathForLoad() {
    // For "Assets/Resources/Art/Buttons/sheet.png" the folders are Assets, Resources, Art and
    // Buttons; what follows Resources is joined with the bare file name to give
    // "Art/Buttons/sheet".
    const std::size_t slash = FullPath.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : FullPath.substr(0, slash);
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= dir.size();) {
        // With no further slash, find returns npos and min cuts it to the end of the text. The
        // last part is then taken and start moves past the size, which ends the loop.
        const std::size_t end = std::min(dir.find('/', start), dir.size());
        parts.push_back(dir.substr(start, end - start));
        start = end + 1;
    }
    const std::string file = ResourcesLoaderBase::FileNameWithoutExtension(FullPath);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The whole folder name must match, including case, and the first match from the left
        // counts; a later "Resources" folder stays part of the path.
        if (parts[i] != "Resources") continue;
        std::string path;
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            path += parts[j] + "/";
        PathForLoading = path + file;
        CurrentPathStatus = PathStatus::CorrectPath;
        return;
    }
    const std::string fileName = slash == std::string::npos ? FullPath : FullPath.substr(slash + 1);
    Fail(" Please place the file " + ResourcesLoaderBase::FileNameWithoutExtension(fileName) +
         " inside the 'Resources' folder");
    // An earlier path must not survive the failure, and an empty one makes Load stop with an
    // error.
    PathForLoading.clear();
    CurrentPathStatus = PathStatus::OutsideOfResources;
}

// Only the widgets are cleared; the loaded texture and atlas remain held by this component until
// Unload.
void ResourcesLoaderDeprecated::RemoveResourceFromInspector() {
    if (TargetTexture) TargetTexture->SetMainTexture(nullptr);
    if (TargetSprite) TargetSprite->SetAtlas(nullptr);
}

// A null texture is ignored here, whereas the atlas overload passes null on to the widget.
void ResourcesLoaderDeprecated::SetResource(const std::shared_ptr<engine::Texture>& resource) {
    if (TargetTexture && resource) TargetTexture->SetMainTexture(resource);
}

void ResourcesLoaderDeprecated::SetResource(const std::shared_ptr<engine::Atlas>& resource) {
    if (TargetSprite) TargetSprite->SetAtlas(resource);
}

} // namespace orvanta
