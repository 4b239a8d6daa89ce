/*
 * Extends the base table of receivers with two widget types, so that image loads and unloads reach
 * them by direct calls instead of through reflection. A texture widget has one access for loaded
 * textures and one for SVG pictures, while a sprite widget only reports its atlas.
 */
#include "framework/resources-loader/ResourcesLoaderSettingsUi.h"

#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

#include <typeinfo>

namespace orvanta {

void ResourcesLoaderSettingsUi::InitComponentsWithoutReflection() {
    // Has to come first, because it empties the table.
    ResourcesLoaderSettingsBase::InitComponentsWithoutReflection();
    // A texture widget takes a loaded texture, or holds the SVG picture it draws.
    AccessResources texture;
    texture.Type = AccessResources::Kind::Texture;
    texture.SetResources = [](engine::Component& c, const LoadedResource& value) {
        const auto* t = std::get_if<std::shared_ptr<engine::Texture>>(&value);
        static_cast<engine::UITexture&>(c).SetMainTexture(t ? *t : nullptr);
    };
    texture.GetResources = [](const engine::Component& c) {
        return LoadedResource{static_cast<const engine::UITexture&>(c).GetMainTexture()};
    };
    AccessResources picture;
    picture.Type = AccessResources::Kind::Picture;
    // Hold and Release have to balance: LoadImages sends PictureHold{true} and ResetImages
    // PictureHold{false}, once per receiver of an entry. Anything but a true hold counts as a
    // release.
    picture.SetResources = [](engine::Component& c, const LoadedResource& value) {
        auto& widget = static_cast<engine::UITexture&>(c);
        const auto* hold = std::get_if<PictureHold>(&value);
        if (hold && hold->held)
            widget.Hold();
        else
            widget.Release();
    };
    picture.GetResources = [](const engine::Component& c) {
        return LoadedResource{PictureHold{static_cast<const engine::UITexture&>(c).HoldCount() > 0}};
    };
    ComponentsWithoutReflection[std::type_index(typeid(engine::UITexture))] = {texture, picture};
    // A sprite widget's material is its atlas (nothing when it has none).
    AccessResources material;
    material.Type = AccessResources::Kind::Material;
    // ResetImages calls this setter as well, so it must exist; doing nothing leaves the widget's
    // atlas alone.
    material.SetResources = [](engine::Component&, const LoadedResource&) {};
    material.GetResources = [](const engine::Component& c) {
        return LoadedResource{static_cast<const engine::UISprite&>(c).GetAtlasShared()};
    };
    ComponentsWithoutReflection[std::type_index(typeid(engine::UISprite))] = {material};
}

} // namespace orvanta
