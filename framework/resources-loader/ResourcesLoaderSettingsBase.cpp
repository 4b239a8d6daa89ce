/*
 * Loads the art listed for a page when its component is enabled and lets it go when it is
 * disabled. Atlases are held and, where the page's scale can be worked out, prepared ahead of the
 * first draw; images are loaded or held and handed to their receiving components, through a table
 * of exact types or else through reflection. One flag pairs loads with unloads, and the entry
 * counts noted by a load bound what the next unload releases, so the lists should keep their order
 * in between.
 */
#include "framework/resources-loader/ResourcesLoaderSettingsBase.h"

#include "engine/anim/FieldRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/ReflectionLoader.h"
#include "framework/layout/Scaler.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace orvanta {

namespace {

ResourcesLoaderBase* Loader() {
    return EntryPointBase::ResourcesLoader.get();
}

// SVG pictures are made by their receivers at the scale they are drawn at, not loaded whole.
bool IsPicture(const AssetToLoad& entry) {
    const std::string& p = entry.Path;
    // The length test keeps a bare ".svg" from counting. Only all-lower and all-upper endings
    // match: "map.SVG" is a picture, while "map.Svg" is loaded as a texture.
    return p.size() > 4 && (p.ends_with(".svg") || p.ends_with(".SVG"));
}

// The page's scale on screen, from its scaler (0 without one).
float PageScale(const Scaler* scaler) {
    if (!scaler) return 0;
    // The scaler's own current scale is not read: ScaledSize takes its place, and the parent
    // supplies what lies above. A parent scale of 0.5 and a scaled x of 1.2 give 0.6; the absolute
    // values keep a mirrored page positive.
    const engine::Transform* parent = scaler->GetTransform().GetParent();
    const float outer = parent ? std::abs(parent->GetLossyScale().x) : 1.0f;
    return outer * std::abs(scaler->ScaledSize().x);
}

// The scale an atlas will be drawn at: the page's, times the largest scale the objects that draw
// with it have within the page's scaled content (a popup's own animated scale is the scaler's
// and left out); 0 when the page's scale is not known.
float DrawnScale(const AssetToLoad& entry, const Scaler* scaler, float page) {
    if (page <= 0) return 0;
    const engine::Transform* content = &scaler->GetTransform();
    float largest = 0;
    // Each drawer's scale is the product of the local scales from itself up to, but not including,
    // the scaler's object. With local x scales of 2 and 1.5 on the way the product is 3, and a
    // page scale of 0.5 then gives 1.5.
    for (const engine::Ref<engine::SceneObject>& drawer : entry.AdditionalSceneObjects) {
        const engine::SceneObject* object = drawer.Get();
        if (!object) continue;
        float scale = 1;
        const engine::Transform* t = &object->GetTransform();
        for (; t && t != content; t = t->GetParent())
            scale *= std::abs(t->GetLocalScale().x);
        // Only what the scaler scales is known before it is laid out.
        if (t == content) largest = std::max(largest, scale);
    }
    // largest stays 0 when no drawer sits under the scaler, because a walk that runs out of
    // parents is not counted; the page's scale alone is used then.
    return largest > 0 ? page * largest : page;
}

// Null when there is no loader, no loaded texture or no sprite of exactly this name. If two share
// the name, the first wins.
std::shared_ptr<engine::Sprite> SpriteNamed(ResourcesLoaderBase* loader, const AssetToLoad& entry,
                                            const std::string& name) {
    if (!loader || !entry.LoadedTexture) return nullptr;
    for (const auto& sprite : loader->ExtractSprites(entry.Path, entry.LoadedTexture))
        if (sprite && sprite->GetName() == name) return sprite;
    return nullptr;
}

} // namespace

// This and the three hooks below raise their event only when it has listeners. They are virtual,
// so an override that does not call up keeps the event from being raised.
void ResourcesLoaderSettingsBase::OnLoadStarted() {
    if (!LoadStarted.Empty()) LoadStarted.Invoke();
}
void ResourcesLoaderSettingsBase::OnLoadFinished() {
    if (!LoadFinished.Empty()) LoadFinished.Invoke();
}
void ResourcesLoaderSettingsBase::OnUnloadStarted() {
    if (!UnloadStarted.Empty()) UnloadStarted.Invoke();
}
void ResourcesLoaderSettingsBase::OnUnloadFinished() {
    if (!UnloadFinished.Empty()) UnloadFinished.Invoke();
}

// Starts from an empty table, so an override has to call this first and add its own entries
// afterwards. The key is the exact type, which is what lets the setter cast the component without
// checking it.
void ResourcesLoaderSettingsBase::InitComponentsWithoutReflection() {
    ComponentsWithoutReflection.clear();
    AccessResources sprite;
    sprite.Type = AccessResources::Kind::Sprite;
    sprite.SetResources = [](engine::Component& c, const LoadedResource& value) {
        auto& renderer = static_cast<engine::SpriteRenderer&>(c);
        const auto* s = std::get_if<std::shared_ptr<engine::Sprite>>(&value);
        renderer.SetSprite(s ? std::shared_ptr<const engine::Sprite>(*s) : nullptr);
    };
    sprite.GetResources = [](const engine::Component&) { return LoadedResource{}; };
    ComponentsWithoutReflection[std::type_index(typeid(engine::SpriteRenderer))] = {sprite};
}

const engine::FieldRegistry& ResourcesLoaderSettingsBase::GetFields() {
    if (!Fields) Fields = std::make_shared<engine::FieldRegistry>();
    return *Fields;
}

void ResourcesLoaderSettingsBase::OnEnable() {
    if (LoadOnEnable) LoadAssets();
}

// With UnloadOnDisable off the art stays loaded and _loaded stays true, so the next enable loads
// nothing again.
void ResourcesLoaderSettingsBase::OnDisable() {
    if (UnloadOnDisable) UnloadAssets();
}

// Keeps one entry per atlas, matched by pointer and not by folder. Listing an atlas for three
// objects gives one entry with three drawers, so a load holds it once and DrawnScale can pick the
// largest scale.
void ResourcesLoaderSettingsBase::ListAtlas(const std::shared_ptr<engine::Atlas>& atlas,
                                            engine::SceneObject* drawnBy) {
    if (!atlas) return;
    const auto listsIt = [&](const AssetToLoad& entry) {
        return std::any_of(entry.ObjectsToLoading.begin(), entry.ObjectsToLoading.end(),
                           [&](const ObjectToAttach& o) { return o.Material == atlas; });
    };
    const auto listed = std::find_if(MaterialsToLoad.begin(), MaterialsToLoad.end(), listsIt);
    AssetToLoad* entry = listed != MaterialsToLoad.end() ? &*listed : nullptr;
    if (!entry) {
        AssetToLoad added;
        added.Path = atlas->GetFolder();
        ObjectToAttach receiver;
        receiver.Material = atlas;
        added.ObjectsToLoading.push_back(std::move(receiver));
        entry = &MaterialsToLoad.emplace_back(std::move(added));
    }
    if (drawnBy) entry->AdditionalSceneObjects.emplace_back(*drawnBy);
}

void ResourcesLoaderSettingsBase::ListPicture(engine::UITexture& picture) {
    AssetToLoad entry;
    entry.Path = picture.GetSvgPath();
    ObjectToAttach receiver;
    receiver.Component = picture;
    entry.ObjectsToLoading.push_back(std::move(receiver));
    ImagesToLoad.push_back(std::move(entry));
}

void ResourcesLoaderSettingsBase::LoadAssets() {
    if (_loaded) return;
    // Set before the work, so a LoadStarted listener that calls LoadAssets again returns at once
    // instead of holding everything twice.
    _loaded = true;
    OnLoadStarted();
    LoadMaterials();
    LoadImages();
    OnLoadFinished();
}

void ResourcesLoaderSettingsBase::UnloadAssets() {
    if (!_loaded) return;
    _loaded = false;
    OnUnloadStarted();
    ResetMaterials();
    ResetImages();
    OnUnloadFinished();
}

// Loading first makes sure the holds exist even if nothing was loaded yet. The flag is then
// cleared so that an unload triggered by the removal returns early.
void ResourcesLoaderSettingsBase::RemoveSafely() {
    LoadAssets();
    // Nothing unloads the textures any more: the holds stay for good.
    _loaded = false;
    // Comes last, since no member may be used once the component has been destroyed.
    GetScene().DestroyImmediate(*this);
}

// Each entry adds two lines with a line break in front of both: "ui/a.png" gives
// "Assets/Resources/ui/a.png" and the same path with ".meta" added.
std::string ResourcesLoaderSettingsBase::GetLoadUnloadRules() const {
    std::string rules;
    for (const auto* list : {&MaterialsToLoad, &ImagesToLoad})
        for (const AssetToLoad& entry : *list)
            rules += "\n" + std::string(PathToResources) + entry.Path + "\n" + PathToResources +
                     entry.Path + ".meta";
    return rules;
}

bool ResourcesLoaderSettingsBase::IsPreparing() const {
    for (const AssetToLoad& entry : MaterialsToLoad)
        for (const ObjectToAttach& o : entry.ObjectsToLoading)
            if (o.Material && o.Material->IsPreparing()) return true;
    for (const AssetToLoad& entry : ImagesToLoad)
        for (const ObjectToAttach& o : entry.ObjectsToLoading)
            if (const auto* t = dynamic_cast<const engine::UITexture*>(o.Component.Get());
                t && t->IsPreparing())
                return true;
    return false;
}

void ResourcesLoaderSettingsBase::LoadMaterials() {
    // ResetMaterials goes no further than this count, so an entry listed after the load is not
    // released without having been held.
    _loadedMaterials = MaterialsToLoad.size();
    const Scaler* scaler = GetSceneObject().GetComponentInChildren<Scaler>(true);
    const float page = PageScale(scaler);
    for (AssetToLoad& entry : MaterialsToLoad) {
        if (entry.Path.empty()) continue;
        const float scale = DrawnScale(entry, scaler, page);
        // An atlas makes its own pages; a loaded texture is only for materials of other kinds.
        for (const ObjectToAttach& o : entry.ObjectsToLoading) {
            if (!o.Material) {
                GetScene().GetLog().Error("Missing material! " + entry.Path, GetName());
                continue;
            }
            // Taken whether or not the scale is known, since ResetMaterials releases the atlases
            // without looking at the scale.
            o.Material->Hold();
            // Shown for the first time: packed on a worker at the page's scale while the
            // page waits to come in, not on the frame that first draws it.
            if (scale > 0) o.Material->PrepareAt(scale);
        }
    }
}

void ResourcesLoaderSettingsBase::ResetMaterials() {
    // The smaller size keeps the index in range if the list got shorter after the load. The skips
    // below mirror those in LoadMaterials, which keeps each Release matched to one Hold.
    const std::size_t count = std::min(_loadedMaterials, MaterialsToLoad.size());
    for (std::size_t i = 0; i < count; ++i) {
        AssetToLoad& entry = MaterialsToLoad[i];
        if (entry.Path.empty()) continue;
        for (const ObjectToAttach& o : entry.ObjectsToLoading) {
            if (!o.Material) {
                GetScene().GetLog().Error("Missing material! " + entry.Path, GetName());
                continue;
            }
            o.Material->Release();
        }
        if (auto texture = std::move(entry.LoadedTexture); texture && Loader())
            Loader()->Unload(texture);
    }
    for (AssetToLoad& entry : DetectedMaterials)
        entry.LoadedTexture.reset();
}

void ResourcesLoaderSettingsBase::LoadImages() {
    _loadedImages = ImagesToLoad.size();
    ResourcesLoaderBase* loader = Loader();
    for (AssetToLoad& entry : ImagesToLoad) {
        if (entry.Path.empty() || entry.ObjectsToLoading.empty()) continue;
        const bool picture = IsPicture(entry);
        if (!picture) {
            entry.LoadedTexture =
                loader ? loader->Load<engine::Texture>(entry.PathWithoutExtension()) : nullptr;
            if (!entry.LoadedTexture)
                GetScene().GetLog().Error("cannot load the page's texture " + entry.Path +
                                              "; shown without it",
                                          GetName());
        }
        for (const ObjectToAttach& o : entry.ObjectsToLoading) {
            engine::Component* component = o.Component.Get();
            if (!component) continue;
            // typeid on the dereferenced component gives its run-time type, so a class derived
            // from a listed one is not found here and takes the reflection path.
            const auto known = ComponentsWithoutReflection.find(std::type_index(typeid(*component)));
            if (known == ComponentsWithoutReflection.end()) {
                ReflectionLoader::SetImageWithReflection(o, entry, GetFields(), loader,
                                                         GetScene().GetLog());
                continue;
            }
            for (const AccessResources& access : known->second) {
                // A type may have several accesses, and the kind of entry picks among them.
                // Without the check on the texture access, an SVG entry would set a null texture
                // on its widget.
                switch (access.Type) {
                case AccessResources::Kind::Texture:
                    if (!picture) access.SetResources(*component, entry.LoadedTexture);
                    break;
                case AccessResources::Kind::Picture:
                    if (picture) access.SetResources(*component, PictureHold{true});
                    break;
                case AccessResources::Kind::Sprite:
                    access.SetResources(*component, SpriteNamed(loader, entry, o.SpriteName));
                    break;
                case AccessResources::Kind::Material:
                    break;
                }
            }
        }
    }
}

void ResourcesLoaderSettingsBase::ResetImages() {
    const std::size_t count = std::min(_loadedImages, ImagesToLoad.size());
    for (std::size_t i = 0; i < count; ++i) {
        AssetToLoad& entry = ImagesToLoad[i];
        if (entry.Path.empty() || entry.ObjectsToLoading.empty()) continue;
        const bool picture = IsPicture(entry);
        // Receivers are cleared before the texture goes back to the loader, so that those served
        // from the table no longer refer to it when it is unloaded.
        for (const ObjectToAttach& o : entry.ObjectsToLoading) {
            engine::Component* component = o.Component.Get();
            if (!component) continue;
            const auto known = ComponentsWithoutReflection.find(std::type_index(typeid(*component)));
            if (known == ComponentsWithoutReflection.end()) {
                ReflectionLoader::ResetImageWithReflection(o, GetFields(), GetScene().GetLog());
                continue;
            }
            for (const AccessResources& access : known->second) {
                if (access.Type == AccessResources::Kind::Picture) {
                    if (picture) access.SetResources(*component, PictureHold{false});
                } else if (access.Type != AccessResources::Kind::Texture || !picture) {
                    // The empty value tells a setter to clear what it had set. Material accesses
                    // come through here too, although LoadImages skips them.
                    access.SetResources(*component, LoadedResource{});
                }
            }
        }
        if (auto texture = std::move(entry.LoadedTexture); texture && Loader())
            Loader()->Unload(texture);
    }
    for (AssetToLoad& entry : DetectedImages)
        entry.LoadedTexture.reset();
}

} // namespace orvanta
