/*
 * Loads the picture once, on start, and gives the renderer the first sprite cut from it.
 */
#include "game/localization/SpriteRendererLocalizer.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"
#include "game/localization/LocalizedPicture.h"

namespace game {

void SpriteRendererLocalizer::Start() {
    if (!TargetRenderer) return;
    const LocalizedPicture::Choice picture = LocalizedPicture::Load(*this, SpritePath);
    // Without a texture there is nothing to cut, and the renderer keeps the sprite it had.
    if (!picture.texture) return;
    const auto sprites = orvanta::EntryPointBase::ResourcesLoader->ExtractSprites(picture.path, picture.texture);
    if (!sprites.empty()) TargetRenderer->SetSprite(sprites.front());
}

} // namespace game
