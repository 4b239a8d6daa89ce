/*
 * Chooses between the localized and the English picture for a path, loads it, and returns the
 * texture with the path it was asked for under.
 */
#include "game/localization/LocalizedPicture.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"
#include "game/localization/Localization.h"

namespace game {

LocalizedPicture::Choice LocalizedPicture::Load(const engine::Component& asker, const std::string& path) {
    using Load = orvanta::EntryPointBase::ResourcesLoadType;
    const auto& loader = orvanta::EntryPointBase::ResourcesLoader;
    const orvanta::EntryPointBase* app = orvanta::EntryPointBase::Current.Get();
    // Without a loader or a path there is nothing to choose, and the result is empty.
    if (!loader || path.empty()) return {};
    if (Localization::IsLocalized()) {
        const std::string localized = Localization::Localized(path);
        if (auto texture = loader->Load<engine::Texture>(localized)) return {localized, std::move(texture)};
        asker.GetScene().GetLog().Warning("no localized picture " + localized + "; the English one is shown",
                                          asker.GetName());
        // The English path is returned even if this load finds nothing, so a caller should check
        // the texture.
        return {path, loader->Load<engine::Texture>(path)};
    }
    // In English a picture is loaded here only when the application loads its resources as bytes;
    // otherwise the result is empty.
    if (app && app->LoadType == Load::Bytes) return {path, loader->Load<engine::Texture>(path)};
    return {};
}

} // namespace game
