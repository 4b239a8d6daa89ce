#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/resources-loader/AccessResources.h"
#include "framework/resources-loader/AssetToLoad.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class FieldRegistry;
class SceneObject;
class UITexture;
} // namespace engine

namespace orvanta {

// The big art of a page (or popup), loaded when it is shown and released when it is left. A
// page's scene builder lists it: MaterialsToLoad holds the atlases its sprites draw with,
// ImagesToLoad its pictures and the fields that receive them. An atlas or SVG picture is held
// (made on a worker thread ahead of the first draw when its scale is known) and let go again;
// other images come from the resource loader and go back to it.
//
// Known receivers (ComponentsWithoutReflection, by exact type) are served directly; any other
// gets its texture or sprite in the field named by its ObjectToAttach, through the field
// registry (ReflectionLoader).
//
// A load that is not matched by an unload is not repeated: a second LoadAssets (the page's
// navigation after its enable) holds nothing twice, and an unload releases what was loaded.
class ResourcesLoaderSettingsBase : public engine::Component {
public:
    std::vector<AssetToLoad> DetectedImages;
    std::vector<AssetToLoad> ImagesToLoad;
    std::vector<AssetToLoad> DetectedMaterials;
    std::vector<AssetToLoad> MaterialsToLoad;
    bool LoadOnEnable = true;
    bool UnloadOnDisable = true;
    bool UnloadOnNavigateFromCompleted = false;
    static constexpr const char* PathToResources = "Assets/Resources/";

    engine::Event<> LoadStarted;
    engine::Event<> LoadFinished;
    engine::Event<> UnloadStarted;
    engine::Event<> UnloadFinished;

    std::map<std::type_index, std::vector<AccessResources>> ComponentsWithoutReflection;
    // Where named fields are found; the engine's built-in registry when unset.
    std::shared_ptr<const engine::FieldRegistry> Fields;

    void LoadAssets();
    void UnloadAssets();
    // Loads, then removes this component at once: the textures stay for good.
    void RemoveSafely();
    std::string GetLoadUnloadRules() const;

    bool IsLoaded() const { return _loaded; }
    // True while a held atlas or picture is still being made on a worker.
    bool IsPreparing() const;

    // What page builders write: an atlas the page's sprites draw with (shared atlases are
    // listed by every page that shows them) and an object that draws with it, an SVG picture
    // of the page. The objects that draw with an atlas (its AdditionalSceneObjects) tell the
    // scale it is made at ahead of its first draw.
    void ListAtlas(const std::shared_ptr<engine::Atlas>& atlas, engine::SceneObject* drawnBy = nullptr);
    void ListPicture(engine::UITexture& picture);

protected:
    ResourcesLoaderSettingsBase() = default;

    virtual void OnLoadStarted();
    virtual void OnLoadFinished();
    virtual void OnUnloadStarted();
    virtual void OnUnloadFinished();
    virtual void InitComponentsWithoutReflection();

    void Awake() override { InitComponentsWithoutReflection(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadMaterials();
    void LoadImages();
    void ResetMaterials();
    void ResetImages();
    const engine::FieldRegistry& GetFields();

    bool _loaded = false;
    std::size_t _loadedMaterials = 0; // entries served by the last load
    std::size_t _loadedImages = 0;
};

} // namespace orvanta
