/*
 * On start, puts the loaded picture into the widget and resizes the widget to it.
 */
#include "game/localization/TextureLocalizer.h"

#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/localization/Localization.h"
#include "game/localization/LocalizedPicture.h"

#include <cmath>

namespace game {

void TextureLocalizer::Start() {
    if (!Texture) return;
    LocalizedPicture::Choice picture = LocalizedPicture::Load(*this, TexturePath);
    if (!picture.texture) return;
    const float c = Localization::Coefficient(*this);
    // Both sizes are read now because the next call moves the texture pointer out of picture and
    // leaves it null.
    const float width = static_cast<float>(picture.texture->Width()), height = static_cast<float>(picture.texture->Height());
    Texture->SetMainTexture(std::move(picture.texture));
    Texture->SetDimensions(std::trunc(width / c), std::trunc(height / c));
}

} // namespace game
