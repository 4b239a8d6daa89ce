#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class UITexture;
}

namespace game {

// A toolkit texture whose picture carries words: loads its localized picture (see
// LocalizedPicture) and sizes the widget by it over the build's scale coefficient.
class TextureLocalizer final : public engine::Component {
public:
    engine::Ref<engine::UITexture> Texture;
    std::string TexturePath;

protected:
    void Start() override;
};

} // namespace game
