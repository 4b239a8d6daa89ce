/*
 * Swaps a button's normal and pressed sprite names for localized ones once, at the start, and only
 * as a pair.
 */
#include "game/localization/ImageButtonLocalizer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UISprite.h"
#include "framework/pages/UIImageButtonSimple.h"
#include "game/localization/Localization.h"

namespace game {

void ImageButtonLocalizer::Start() {
    if (!Button || !Localization::IsLocalized()) return;
    const std::string normal = Localization::Localized(Button->NormalSpriteName);
    const std::string pressed = Localization::Localized(Button->PressedSpriteName);
    engine::UISprite* sprite = Button->TargetUiSprite.Get();
    // The atlas the sprite draws from is preferred to the button's own; with neither, the names
    // are taken unchecked.
    engine::Atlas* atlas = sprite && sprite->GetAtlas() ? sprite->GetAtlas() : Button->Atlas.get();
    // One missing picture rejects both, so a press never switches between languages.
    if (atlas && (!atlas->HasSprite(normal) || !atlas->HasSprite(pressed))) {
        GetScene().GetLog().Warning("no localized picture " + normal + "; the button stays in English", GetName());
        return;
    }
    if (sprite) sprite->SetSpriteName(normal);
    Button->NormalSpriteName = normal;
    Button->PressedSpriteName = pressed;
}

} // namespace game
