/*
 * Puts the pictures chosen at run time into a popup that RewardPopupScene has built: a medal
 * sprite picked by name from its atlas and a mascot texture loaded by path. Both setters log an
 * error and return when they have nothing to draw on.
 */
#include "game/levels-map/RewardPopup.h"

#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <string>

namespace game {

void RewardPopup::SetLevelBadge(int level) {
    if (!Badge) {
        GetScene().GetLog().Error("RewardPopup: no badge to show", GetName());
        return;
    }
    Badge->SetSpriteName(BadgePrefix + std::to_string(level));
}

void RewardPopup::SetPlimoView(int index) {
    const std::string path = PlimoViewPath + std::to_string(index);
    auto& loader = orvanta::EntryPointBase::ResourcesLoader;
    std::shared_ptr<engine::Texture> texture = loader ? loader->Load<engine::Texture>(path) : nullptr;
    if (!texture || !PlimoView) {
        // The reason logged is the first that holds: no view, then no loader, then no texture at
        // the path.
        GetScene().GetLog().Error("RewardPopup: cannot show " + path +
                                      (PlimoView ? (loader ? " (not found)" : " (no resource loader)")
                                                 : " (no view)"),
                                  GetName());
        return;
    }
    PlimoView->SetMainTexture(std::move(texture));
}

} // namespace game
