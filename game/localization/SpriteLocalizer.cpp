/*
 * On start, sizes a toolkit sprite from its atlas entry over the scale coefficient, then switches
 * it to the localized entry if the atlas has one.
 */
#include "game/localization/SpriteLocalizer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UISprite.h"
#include "game/localization/Localization.h"

#include <cmath>

namespace game {

void SpriteLocalizer::Start() {
    auto* sprite = GetComponent<engine::UISprite>();
    if (!sprite || !sprite->GetAtlas()) return;
    engine::Atlas& atlas = *sprite->GetAtlas();
    const float c = Localization::Coefficient(*this);
    // Measured before the name changes, so the localized picture fills the same box; with c = 2,
    // 101 by 50 becomes 50 by 25.
    if (const auto size = atlas.GetSpriteSize(sprite->GetSpriteName()))
        sprite->SetDimensions(std::trunc(size->x / c), std::trunc(size->y / c));
    if (!Localization::IsLocalized()) return;
    const std::string localized = Localization::Localized(sprite->GetSpriteName());
    if (!atlas.HasSprite(localized)) {
        GetScene().GetLog().Warning("no localized picture " + localized + "; the English one is shown", GetName());
        return;
    }
    sprite->SetSpriteName(localized);
}

} // namespace game
